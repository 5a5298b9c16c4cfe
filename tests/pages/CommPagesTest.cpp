// The Modbus page (commands and their counts, kinds and Auto addresses, Manual data words, the
// coil-state dialog), the user-defined communication page (frame characters typed and pasted,
// number clamps, word counts) and the WiFi page (its lists by type and mode).
#include "PageFixture.h"

#include "blocks/BlockExtended.h"
#include "blocks/BlockMR.h"
#include "blocks/BlockTypes.h"
#include "blocks/BlockWIFI.h"
#include "pages/blocks/MiscBlockIds.h"
#include "pages/blocks/ModbusPropPage.h"
#include "pages/blocks/ModbusTables.h"
#include "pages/blocks/SetCoilStateDlg.h"
#include "pages/blocks/Wifi.h"
#include "pages/sheet/PageIds.h"
#include "platform/ui/ComboBox.h"
#include "support/ComboLines.h"
#include "support/QtTestInput.h"

#include <tuple>
#include <vector>

namespace {

// Fixture for the Modbus, user-defined communication and WiFi page tests; it adds only a typed
// accessor for the Modbus blocks.
class CommPages : public PageFixture {
protected:
    // The cast assumes Block returns a CBlockMR for the two types passed here, BT_MR and BT_MW.
    CBlockMR& Modbus(int nType) { return *static_cast<CBlockMR*>(Block(nType)); }
};

// ManualDataWords keeps only as many bits as the count covers. For the coil functions 5 and 15 the
// count is bits: 15 with count 20 keeps all of the first word and 20 - 16 = 4 bits of the second,
// so 0xFF becomes 0x0F. For the register functions 6 and 16 the count is words: count 1 zeroes the
// second word, and count 2 keeps both.
TEST(ModbusTables, ManualWordsKeepTheCountsBits)
{
    // One row per call: function code, count, the two raw inputs, then the two words expected
    // back.
    struct Case {
        BYTE byFunction;
        int nCount;
        int nFirst;
        int nSecond;
        WORD wFirst;
        WORD wSecond;
    };
    const Case cases[] = {
        {15, 20, 0xFFFF, 0xFF, 0xFFFF, 0x0F}, {15, 4, 0xFFFF, 0xFF, 0x0F, 0},   {5, 1, 0xFFFF, 0xFF, 1, 0},
        {15, 16, 0x1234, 0xFF, 0x1234, 0},    {15, 32, 0x1, 0xFFFF, 1, 0xFFFF}, {6, 1, 0xABCD, 0x11, 0xABCD, 0},
        {16, 2, 0xABCD, 0x11, 0xABCD, 0x11},  {16, 1, 0xABCD, 0x11, 0xABCD, 0},
    };
    for (const Case& c : cases) {
        // The trace names the function and the count, so a failing row can be told apart from the
        // others.
        SCOPED_TRACE(testing::Message() << int(c.byFunction) << " x" << c.nCount);
        const ModbusDataWords words = ManualDataWords(c.byFunction, c.nCount, c.nFirst, c.nSecond);
        EXPECT_EQ(words.wFirst, c.wFirst);
        EXPECT_EQ(words.wSecond, c.wSecond);
    }
    // On the write block's list, function 15 sits at command index 2, which is the "15 Write
    // Multiple Coils" line selected in later tests. The read block's list has no function 15, so
    // the lookup gives -1.
    EXPECT_EQ(ModbusCommandIndex(BT_MW, 15), 2);
    EXPECT_EQ(ModbusCommandIndex(BT_MR, 15), -1);
}

// A single-register write locks the count at 1. The multiple-register write opens the count again,
// with a range that depends on the data kind, and clamps a typed count to it.
TEST_F(CommPages, ASingleWriteForcesCountOneAndAMultipleOneAllowsItsRange)
{
    CBlockMR& write = Modbus(BT_MW);
    RunOK(&write, [&](CPropertyPage& page) {
        // Index 1 on the write block's list is function 06. Selecting it sets the count to 1 and
        // disables the edit, so the user cannot enter another count.
        Combo(page, IDC_COMMAND).UserSelect(1);  // 06 Write Single Register
        EXPECT_EQ(Text(page, IDC_COUNT), CString(_T("1")));
        EXPECT_FALSE(Enabled(page, IDC_COUNT));
        // The register commands offer three data kinds, in this order, and the kind index used
        // below refers to this order.
        EXPECT_EQ(ComboLines(page, IDC_DATA_KIND), (std::vector<CString>{_T("AM"), _T("AQ"), _T("AI")}));
        Combo(page, IDC_COMMAND).UserSelect(3);  // 16 Write Multiple Registers
        EXPECT_TRUE(Enabled(page, IDC_COUNT));
        // The tooltip object is reached through CModbusPropPage, so this line relies on the Modbus
        // block opening that page class.
        const CPageTips& tips = static_cast<CModbusPropPage&>(page).m_tooltip;
        EXPECT_EQ(tips.GetText(IDC_COUNT), CString(_T("Number between 1 and 2")));
        Combo(page, IDC_DATA_KIND).UserSelect(1);
        // After kind 1 (AQ) is selected, the data number tooltip reads 0..31.
        EXPECT_EQ(tips.GetText(IDC_DATA_NUMBER), CString(_T("Number between 0 and 31")));
        // A typed 5 is above the count's upper limit of 2, so the box shows 2. That is also the
        // count stored on OK.
        EXPECT_EQ(Entered(page, IDC_COUNT, _T("5")), CString(_T("2")));
    });
    EXPECT_EQ(write.m_byFunction, 16);
    EXPECT_EQ(write.m_byCommand, 3);
    EXPECT_EQ(write.m_wCount, 2);
}

// In Auto mode the stored first data word is an address worked out from the kind and the number.
// Counts typed out of range are clamped, and the second data word stays 0.
TEST_F(CommPages, AutoAddressesFollowKindAndNumberAndCountsAreClamped)
{
    struct Case {
        int nType;
        int nCommand;
        int nKind;
        LPCTSTR lpszNumber;
        LPCTSTR lpszCount;
        LPCTSTR lpszCountShown;
        WORD wAddress;
    };
    // The rows show clamping both ways. A count of 200 drops to 128, 40 drops to 32, and 0 rises
    // to 1. The addresses follow the pattern written in the rows: Q5 gives 256 + 5 = 261, and AI5
    // gives 500 + 5 = 505.
    const Case cases[] = {
        {BT_MR, 0, 1, _T("5"), _T("200"), _T("128"), 261},  // Q5 of "01 Read Coils(0x)"
        {BT_MR, 2, 0, _T("600"), _T("40"), _T("32"), 596 + 511},
        {BT_MW, 3, 2, _T("5"), _T("2"), _T("2"), 505},  // AI5 of "16 Write Multiple Registers"
        {BT_MW, 2, 2, _T("300"), _T("0"), _T("1"), 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nType << " " << c.nCommand);
        CBlockMR& block = Modbus(c.nType);
        RunOK(&block, [&](CPropertyPage& page) {
            Combo(page, IDC_COMMAND).UserSelect(c.nCommand);
            Combo(page, IDC_DATA_KIND).UserSelect(c.nKind);
            SetText(page, IDC_DATA_NUMBER, c.lpszNumber);
            EXPECT_EQ(Entered(page, IDC_COUNT, c.lpszCount), CString(c.lpszCountShown));
            // Only the write block enables the Auto/Manual mode choice.
            EXPECT_EQ(Enabled(page, IDC_MODE_AUTO), c.nType == BT_MW) << "a read block has no writing mode";
        });
        // On OK, the address worked out from kind and number is stored as the first data word.
        EXPECT_EQ(block.m_wFirstData, c.wAddress);
        EXPECT_EQ(block.m_wSecondData, 0);
        EXPECT_EQ(block.m_nDataKind, c.nKind);
    }
    // A read block given the third kind (I5, by an upload) shows its list's first line: an
    // untouched OK keeps the kind and the address, which would otherwise move to M5.
    CBlockMR& read = Modbus(BT_MR);
    // The three members are set directly, as an upload would leave them, and not through the page.
    std::tie(read.m_nDataKind, read.m_wDataNumber, read.m_wFirstData) = std::tuple(2, WORD(5), WORD(5));
    RunOK(&read, [](CPropertyPage&) {});
    EXPECT_EQ(std::tuple(read.m_nDataKind, read.m_wFirstData), std::tuple(2, WORD(5)));
}

// In Manual mode the typed hex words are stored, cut to the bits the count covers. Hex text that
// cannot be read is refused with one message box.
TEST_F(CommPages, ManualCoilWritesStoreTheDataWordsAndRefuseWhatIsNoHex)
{
    CBlockMR& write = Modbus(BT_MW);
    RunOK(&write, [&](CPropertyPage& page) {
        Combo(page, IDC_COMMAND).UserSelect(2);  // 15 Write Multiple Coils
        // Manual mode enables the coil-setting button and disables the data kind, since the words
        // are then typed rather than computed.
        Click(page, IDC_MODE_MANUAL);
        EXPECT_TRUE(Enabled(page, IDC_SETTING_BUTTON));
        EXPECT_FALSE(Enabled(page, IDC_DATA_KIND));
        // With a count of 20, the second word keeps 4 bits. So "FF" is stored as 0x0F, the same
        // result as the first row of the ManualDataWords table.
        SetText(page, IDC_COUNT, _T("20"));
        SetText(page, IDC_DATA_FIRST, _T("ffff"));
        SetText(page, IDC_DATA_SECOND, _T("FF"));
    });
    EXPECT_EQ(write.m_byMode, 1);
    EXPECT_EQ(write.m_wFirstData, 0xFFFF);
    EXPECT_EQ(write.m_wSecondData, 0x0F);
    // Lowercase input is stored as uppercase text.
    EXPECT_EQ(write.m_strFirstData, CString(_T("FFFF")));
    // The recorded message boxes are cleared, so the count checked next covers only the following
    // run.
    m_boxes.Clear();
    RunOK(&write, [&](CPropertyPage& page) { SetText(page, IDC_DATA_SECOND, _T("0x1")); });
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(write.m_strSecondData, CString(_T("F"))) << "the refused text stored nothing, the kept bits stay";
}

// A single coil keeps one bit of what was typed: OK leaves the box showing that bit, as the
// controller gets it and an upload shows it.
TEST_F(CommPages, ManualDataBoxesShowWhatTheCommandKeeps)
{
    // Typing is driven differently on each platform. On Qt the control is set up and then retyped.
    // On the other platform the box is emptied and the characters are typed one by one.
    if (RunningApp::OnQt())
        InitQtControls();
    CBlockMR& write = Modbus(BT_MW);
    RunOK(&write, [&](CPropertyPage& page) {
        Combo(page, IDC_COMMAND).UserSelect(0);  // 05 Write Single Coil
        Click(page, IDC_MODE_MANUAL);
        if (RunningApp::OnQt()) {
            QtRetype(*page.GetDlgItem(IDC_DATA_FIRST), "ABCD");
        } else {
            SetText(page, IDC_DATA_FIRST, _T(""));
            Type(page, IDC_DATA_FIRST, u"ABCD");
        }
        // While the page is open, the box still shows all four typed characters.
        EXPECT_EQ(Text(page, IDC_DATA_FIRST), CString(_T("ABCD")));
    });
    // On OK, function 05 keeps one bit of 0xABCD. Its low hex digit D is binary 1101, so the
    // stored bit is 1 and the second word text becomes "0".
    EXPECT_EQ(write.m_wFirstData, 1);
    EXPECT_EQ(write.m_strFirstData, CString(_T("1")));
    EXPECT_EQ(write.m_strSecondData, CString(_T("0")));
    CString strShown;
    // Reopening the page shows the stored bit, not the text that was typed earlier.
    RunOK(&write, [&](CPropertyPage& page) { strShown = Text(page, IDC_DATA_FIRST); });
    EXPECT_EQ(strShown, CString(_T("1")));
}

// The coil dialog enables one box per counted coil and checks the boxes from the two data words.
// On OK it writes back only the coils within the count.
TEST_F(CommPages, TheCoilDialogOffersTheCoilsTheCommandWrites)
{
    struct Case {
        int nCommand;
        int nCount;
        int nEnabled;
        LPCTSTR lpszData;
        LPCTSTR lpszData2;
    };
    // Both rows start from 0x8000 and 0x8, which set coils 15 and 19. With a count of 20, checking
    // coils 0 and 16 gives 0x8001 and 0x9. With a count of 1, only coil 0 survives, giving "1" and
    // "0".
    const Case cases[] = {{0, 1, 1, _T("1"), _T("0")}, {2, 20, 20, _T("8001"), _T("9")}};
    for (const Case& c : cases) {
        CSetCoilStateDlg dlg(Frame());
        dlg.m_nCommand = c.nCommand;
        dlg.m_nCount = c.nCount;
        dlg.m_strData = _T("8000");
        dlg.m_strData2 = _T("8");
        // The hook runs when DoModal shows the dialog. It counts the enabled boxes among all
        // COIL_BOXES.
        CDialog::SetDialogHook([&](CDialog& shown) {
            int nEnabled = 0;
            for (int b = 0; b < COIL_BOXES; ++b)
                nEnabled += shown.GetDlgItem(IDC_COIL_FIRST + b)->IsWindowEnabled() ? 1 : 0;
            EXPECT_EQ(nEnabled, c.nEnabled);
            // Coils 15 and 19 show as checked even when the count of 1 leaves them disabled.
            EXPECT_TRUE(shown.IsDlgButtonChecked(IDC_COIL_FIRST + 15));
            EXPECT_TRUE(shown.IsDlgButtonChecked(IDC_COIL_FIRST + 19));
            shown.CheckDlgButton(IDC_COIL_FIRST, 1);
            shown.CheckDlgButton(IDC_COIL_FIRST + 16, 1);
            // OK is sent as a command message, so DoModal returns IDOK and the dialog writes its
            // data.
            shown.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_strData, CString(c.lpszData));
        EXPECT_EQ(dlg.m_strData2, CString(c.lpszData2)) << "coils past the count drop out";
    }
}

// Frame characters are stored as byte values, spread across both parameter arrays, next to their
// on/off flags.
TEST_F(CommPages, UdcCharactersAreTypedPastedAndStoredAsBytes)
{
    CBlockObj* pUdc = Block(BT_UDC);
    pUdc->m_nParam[UDC_TX_START_CHARACTER_PARAM] = 0x2;
    pUdc->m_nParam[UDC_TX_START_FLAG_PARAM] = 1;
    RunOK(pUdc, [&](CPropertyPage& page) {
        EXPECT_EQ(Text(page, IDC_UDC_TX_START), CString(_T("2")));
        // A start character stored with its flag set opens in an enabled edit that shows the byte
        // in hex.
        EXPECT_TRUE(Enabled(page, IDC_UDC_TX_START));
        Click(page, IDC_UDC_TX_START_CHECK);
        EXPECT_FALSE(Enabled(page, IDC_UDC_TX_START)) << "unchecked, the edit is off but keeps its value";
        Click(page, IDC_UDC_TX_END_CHECK);
        SetText(page, IDC_UDC_TX_END, _T(""));
        // Typed characters are shown in uppercase hex, and "0D" is stored as 13.
        EXPECT_EQ(Type(page, IDC_UDC_TX_END, u"0d"), CString(_T("0D")));
        Click(page, IDC_UDC_RX_START_CHECK);
        SetText(page, IDC_UDC_RX_START, _T("d"));  // pasted: read as 0x0D, never as code - 55
        SetText(page, IDC_UDC_TX_WORDS, _T("127"));
    });
    EXPECT_EQ(pUdc->m_nParam[UDC_TX_START_FLAG_PARAM], 0);
    EXPECT_EQ(pUdc->m_nParam[UDC_TX_START_CHARACTER_PARAM], 2);
    EXPECT_EQ(pUdc->m_nParam[UDC_TX_END_FLAG_PARAM], 1);
    EXPECT_EQ(pUdc->m_nParamEx[UDC_TX_END_CHARACTER_PARAMEX], 13);
    EXPECT_EQ(pUdc->m_nParamEx[UDC_RX_START_FLAG_PARAMEX], 1);
    EXPECT_EQ(pUdc->m_nParam[UDC_RX_START_CHARACTER_PARAM], 13);
    EXPECT_EQ(pUdc->m_nParamEx[UDC_TX_WORDS_PARAMEX], 127);
}

// Each refused entry shows one message box and leaves the saved document byte for byte unchanged.
// Values that are only out of a list's range are clamped instead of refused.
TEST_F(CommPages, UdcRefusesBadCountsAndCharactersAndClampsNumbers)
{
    struct Case {
        int nID;
        LPCTSTR lpszText;
    };
    // The refused entries are: 0 and 128 words, a non-hex "G", "1FF" (more than one byte), and a
    // cycle of 10000.
    const Case refused[] = {{IDC_UDC_TX_WORDS, _T("0")}, {IDC_UDC_RX_WORDS, _T("128")}, {IDC_UDC_RX_END, _T("G")},
                            {IDC_UDC_TX_START, _T("1FF")}, {IDC_CYCLE, _T("10000")}};
    CBlockObj* pUdc = Block(BT_UDC);
    for (const Case& c : refused) {
        SCOPED_TRACE(c.nID);
        m_boxes.Clear();
        // The whole document is saved before the run, so the comparison after it catches any
        // member that was changed.
        const Bytes before = SaveToBytes(Doc());
        RunOK(pUdc, [&](CPropertyPage& page) { SetText(page, c.nID, c.lpszText); });
        EXPECT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_EQ(SaveToBytes(Doc()), before);
    }
    RunOK(pUdc, [&](CPropertyPage& page) {
        SetText(page, IDC_UDC_TX_NUMBER, _T("40"));
        // Switching the area to AQ lowers the number's upper limit, so the 40 already typed is
        // clamped to 31.
        Combo(page, IDC_UDC_TX_AREA).UserSelect(1);  // AQ
        EXPECT_EQ(Text(page, IDC_UDC_TX_NUMBER), CString(_T("31")));
        // 600 is above the range of the default area and is held at 511.
        EXPECT_EQ(Entered(page, IDC_UDC_RX_NUMBER, _T("600")), CString(_T("511")));
    });
    EXPECT_EQ(pUdc->m_nParam[UDC_TX_NUMBER_PARAM], 31);
    EXPECT_EQ(pUdc->m_nParamEx[UDC_TX_AREA_PARAMEX], 1);
    EXPECT_EQ(pUdc->m_nParam[UDC_RX_NUMBER_PARAM], 511);
}

// MakeWifiLists builds the ID, type and number lists for each block type and mode. The third
// argument picks which type's numbers fill the list.
TEST(WifiLists, EachTypeAndModeListsItsPoints)
{
    struct Case {
        int nType;
        int nMode;
        int nBlockType;
        size_t nIds;
        size_t nTypes;
        LPCTSTR lpszFirstNumber;
        LPCTSTR lpszLastNumber;
    };
    // In station mode, BT_WIFI_IN with third argument 0 lists I0..I31, and with 1 lists Q0..Q15.
    // VM mode has eight IDs and no types. The analog output lists no IDs. Diagnostic mode lists no
    // numbers and seven types.
    const Case cases[] = {
        {BT_WIFI_IN, WIFI_MODE_STATION, 0, 7, 2, _T("I0"), _T("I31")},
        {BT_WIFI_IN, WIFI_MODE_STATION, 1, 7, 2, _T("Q0"), _T("Q15")},
        {BT_WIFI_OUT, WIFI_MODE_STATION, 0, 7, 1, _T("Q0"), _T("Q15")},
        {BT_WIFI_AI, WIFI_MODE_STATION, 1, 7, 2, _T("AQ0"), _T("AQ3")},
        {BT_WIFI_IN, WIFI_MODE_VM, 0, 8, 0, _T("VM0"), _T("VM31")},
        {BT_WIFI_AOUT, WIFI_MODE_VM, 0, 0, 0, _T("VAM0"), _T("VAM31")},
        {BT_WIFI_IN, WIFI_MODE_DIAGNOSTIC, 0, 0, 7, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nType << " mode " << c.nMode);
        const WifiLists lists = MakeWifiLists(c.nType, c.nMode, c.nBlockType);
        EXPECT_EQ(lists.ids.size(), c.nIds);
        EXPECT_EQ(lists.types.size(), c.nTypes);
        // A row with no first number is the diagnostic case. Its number list is empty, and its
        // last type line is checked instead.
        if (!c.lpszFirstNumber) {
            EXPECT_TRUE(lists.numbers.empty());
            EXPECT_EQ(lists.types.back(), CString(_T("WiFi ID7 communication status")));
            continue;
        }
        // The assert stops the row before front and back are called on an empty list.
        ASSERT_FALSE(lists.numbers.empty());
        EXPECT_EQ(lists.numbers.front(), CString(c.lpszFirstNumber));
        EXPECT_EQ(lists.numbers.back(), CString(c.lpszLastNumber));
    }
}

// Opening the page fills the lists from the block and marks the page modified. Choosing the
// current mode again keeps the current selections, while a new mode resets them. On OK the mode,
// ID and number are stored, and the label suffix is left as it was.
TEST_F(CommPages, WifiModesRefillTheListsAndTheBlockKeepsTheChoice)
{
    auto& wifi = *static_cast<CBlockWIFI*>(Block(BT_WIFI_IN));
    wifi.m_nWifiMode = WIFI_MODE_STATION;
    wifi.m_nWifiId = 3;
    wifi.m_nRemoteKind = 0;
    wifi.m_nRemoteNumber = 5;
    wifi.m_strLabelSuffix = _T("Kept");
    RunOK(&wifi, [&](CPropertyPage& page) {
        EXPECT_EQ(Combo(page, IDC_WIFI_NUMBER).GetCurSel(), 5);
        EXPECT_EQ(Combo(page, IDC_WIFI_NUMBER).GetCount(), 32);
        EXPECT_TRUE(page.IsModified()) << "the lists filled at opening mark the page";
        // The modified flag is cleared here, so the next check shows that a type change sets it
        // again on its own.
        page.SetModified(FALSE);
        Combo(page, IDC_WIFI_TYPE).UserSelect(1);
        EXPECT_EQ(Combo(page, IDC_WIFI_NUMBER).GetCount(), 16) << "Q0 to Q15";
        EXPECT_TRUE(page.IsModified());
        // The same mode again keeps what the lists show: ID 5 with the new type's Q0, then Q9.
        const auto shown = [&page] {
            return std::vector<int>{Combo(page, IDC_WIFI_ID).GetCurSel(), Combo(page, IDC_WIFI_TYPE).GetCurSel(),
                                    Combo(page, IDC_WIFI_NUMBER).GetCurSel()};
        };
        Combo(page, IDC_WIFI_ID).UserSelect(4);
        Click(page, IDC_WIFI_STATION);
        EXPECT_EQ(shown(), (std::vector<int>{4, 1, 0}));
        Combo(page, IDC_WIFI_NUMBER).UserSelect(9);
        Click(page, IDC_WIFI_STATION);
        EXPECT_EQ(shown(), (std::vector<int>{4, 1, 9}));
        Click(page, IDC_WIFI_VM);
        EXPECT_EQ(Combo(page, IDC_WIFI_ID).GetCurSel(), 0) << "a new mode starts at the first lines";
        EXPECT_FALSE(Shown(page, IDC_WIFI_TYPE));
        Combo(page, IDC_WIFI_NUMBER).UserSelect(30);
    });
    EXPECT_EQ(wifi.m_nWifiMode, WIFI_MODE_VM);
    EXPECT_EQ(wifi.m_nWifiId, 0);
    EXPECT_EQ(wifi.m_nRemoteNumber, 30);
    EXPECT_EQ(wifi.m_strLabelSuffix, CString(_T("Kept")));
}

// The analog WiFi output labels its mode "VAM" and its group "Write value to", and has no
// diagnostic choice. The input's diagnostic mode shows a seven-line type list and hides the number
// and ID lists. Both pages are closed with Cancel.
TEST_F(CommPages, AnAnalogWifiOutputWritesToVamWithoutDiagnostic)
{
    CBlockObj* pOut = Block(BT_WIFI_AOUT);
    EditShown(pOut, [&](CPropertyPage& page) {
        EXPECT_EQ(Text(page, IDC_WIFI_VM), CString(_T("VAM")));
        EXPECT_EQ(Text(page, IDC_WIFI_GROUP), CString(_T("Write value to")));
        EXPECT_FALSE(Shown(page, IDC_WIFI_DIAGNOSTIC));
    }, IDCANCEL);
    // The second block is placed at another position, apart from the first.
    CBlockObj* pIn = Block(BT_WIFI_IN, 300, 300);
    EditShown(pIn, [&](CPropertyPage& page) {
        Click(page, IDC_WIFI_DIAGNOSTIC);
        EXPECT_EQ(Combo(page, IDC_WIFI_TYPE).GetCount(), 7);
        EXPECT_EQ(Text(page, IDC_WIFI_TYPE_LABEL), CString(_T("Diagnostic Type")));
        EXPECT_FALSE(Shown(page, IDC_WIFI_NUMBER));
        EXPECT_FALSE(Shown(page, IDC_WIFI_ID));
    }, IDCANCEL);
}

}  // namespace
