/*
 * These tests drive the File > Properties sheet through a dialog hook, one page at a time: general
 * texts, protection temperatures, password and analog outputs, COM ports, the hardware tree, and
 * the start-up logo. RunProperties opens the sheet by command, runs the test's action on it, then
 * presses OK or Cancel and reports whether OK really closed it. Dialogs that a page opens in turn
 * are handed to m_nested. UseHardware switches the document and the global hardware code, which
 * the fixture saves in SetUp and restores in TearDown. Results are read from Doc().m_settings, the
 * modified flag, the snapshot count and the recorded message boxes.
 */
#include "PageFixture.h"

#include "blocks/BlockMR.h"
#include "blocks/BlockTypes.h"
#include "document/LogoBitmap.h"
#include "editor/ChildFrame.h"
#include "pages/program/AnalogOutputDlgs.h"
#include "pages/program/ProgramPageIds.h"
#include "pages/program/PropertiesPropSh.h"
#include "platform/core/File.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialogRequest.h"
#include "platform/ui/TreeCtrl.h"
#include "support/ComboLines.h"

#include <climits>

#include <unistd.h>

namespace {

// These are hardware codes for UseHardware. Under k3X the tests expect the analog-output rows and
// LCD lists hidden and 115200 as the top baud. k75X and k77X are the lines the hardware-tree tests
// start from.
constexpr WORD k3X = 0x1188;
constexpr WORD k75X = 0x5188;
constexpr WORD k77X = 0x5288;

class ProgramPropertiesTest : public PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        // UseHardware changes the global g_wHardwareCode, so it is saved here and put back in
        // TearDown for the tests that follow.
        m_wOldCode = g_wHardwareCode;
    }
    void TearDown() override
    {
        g_wHardwareCode = m_wOldCode;
        PageFixture::TearDown();
    }

    // File > Properties: act on the sheet once it shows, then OK (followed by Cancel when OK
    // was refused with a message) or Cancel. Returns whether OK closed the sheet.
    bool RunProperties(std::function<void(CPropertiesPropSh&)> act, bool bOk = true)
    {
        bool bClosedWithOk = false;
        // The hook runs for every modal dialog while the command runs. Any dialog that is not the
        // properties sheet, such as one opened by a page button, goes to m_nested and is otherwise
        // left alone.
        CDialog::SetDialogHook([&](CDialog& dlg) {
            auto* pSheet = dynamic_cast<CPropertiesPropSh*>(&dlg);
            if (!pSheet) {
                if (m_nested)
                    m_nested(dlg);
                return;
            }
            m_pSheet = pSheet;
            act(*pSheet);
            // The box count and OK's enabled state are taken before the press, because pressing OK
            // may destroy the sheet. A disabled OK or a new message box means the sheet refused OK
            // and is still open.
            const size_t nBoxes = m_boxes.Boxes().size();
            const bool bEnabled = pSheet->GetDlgItem(IDOK)->IsWindowEnabled();
            pSheet->SendMessage(WM_COMMAND, MAKEWPARAM(bOk ? IDOK : IDCANCEL, BN_CLICKED), 0);
            bClosedWithOk = bOk && bEnabled && m_boxes.Boxes().size() == nBoxes;
            // This Cancel ends the modal loop of a sheet whose OK was refused, so Command can
            // return.
            if (bOk && !bClosedWithOk)
                pSheet->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        Command(ID_FILE_PROPERTIES);
        // The hook is cleared so that dialogs in later steps are not driven by this action.
        CDialog::SetDialogHook(nullptr);
        return bClosedWithOk;
    }
    // This activates the page and returns it, so a call can chain straight into SetText or Shown
    // on that page.
    static CPropertyPage& Show(CPropertiesPropSh& sheet, CPropertyPage& page)
    {
        sheet.SetActivePage(&page);
        return page;
    }
    // This returns an empty string when no box has been shown, so a test can compare without first
    // checking the count.
    CString LastBox() const { return m_boxes.Boxes().empty() ? CString() : m_boxes.Boxes().back().text; }
    // This sets the document's code, derives its series name and firmware word with
    // GetHardwareSeries, and sets the global code, so that all three agree.
    void UseHardware(WORD wCode)
    {
        Doc().m_wHardwareCode = wCode;
        GetHardwareSeries(wCode, &Doc().m_strHardwareName, &Doc().m_wFirmwareWord);
        g_wHardwareCode = wCode;
    }

    std::function<void(CDialog&)> m_nested;
    CPropertiesPropSh* m_pSheet = nullptr;
    WORD m_wOldCode = 0;
};

// ---- the command ----

TEST_F(ProgramPropertiesTest, OkWritesTheDocumentMarksItModifiedAndTakesOneSnapshot)
{
    // The flag is cleared first, so IsModified afterwards can only come from this OK.
    Doc().SetModifiedFlag(FALSE);
    const int nSnapshots = Snapshots();
    EXPECT_TRUE(RunProperties([](CPropertiesPropSh& sheet) {
        CPropertyPage& page = Show(sheet, sheet.m_general);
        SetText(page, IDC_GENERAL_TEXTS[0], _T("Anna"));
        SetText(page, IDC_GENERAL_TEXTS[8], _T("3.1"));
        // Switching away from the general page before OK shows that a page's edits are still saved
        // after it is left.
        Show(sheet, sheet.m_protect);
    }));
    EXPECT_EQ(Doc().m_settings.strProject[PROJECT_CREATOR].ToUtf8(), "Anna");
    EXPECT_EQ(Doc().m_settings.strProject[PROJECT_VERSION3].ToUtf8(), "3.1");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Snapshots(), nSnapshots + 1);
}

// The hook records which page is active when the sheet shows, then cancels. The status-bar model
// text opens the hardware page. A start page of 2 set on the frame opens the parameter page once
// and is then reset to 0, so later opens go back to the general page.
TEST_F(ProgramPropertiesTest, StatusClickOpensTheHardwarePageOnce)
{
    int nFirstShown = -1;
    CDialog::SetDialogHook([&](CDialog& dlg) {
        auto& sheet = static_cast<CPropertySheet&>(dlg);
        nFirstShown = sheet.GetActiveIndex();
        sheet.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    Command(CStatusBarControls::ID_STATUS_MODEL_TEXT);
    EXPECT_EQ(nFirstShown, CPropertiesPropSh::PAGE_HARDWARE);
    Command(ID_FILE_PROPERTIES);
    EXPECT_EQ(nFirstShown, CPropertiesPropSh::PAGE_GENERAL);
    Frame()->m_nPropertiesStartPage = 2;
    Command(ID_FILE_PROPERTIES);
    EXPECT_EQ(nFirstShown, CPropertiesPropSh::PAGE_PARAMETER);
    EXPECT_EQ(Frame()->m_nPropertiesStartPage, 0);
}

// While g_bShowAtNewFile is 1, a new diagram opens the sheet. Unticking the box and pressing OK
// writes 0 to both the document setting and the global, so the second new diagram opens no sheet.
TEST_F(ProgramPropertiesTest, NewDiagramOpensItsPropertiesWhileShowAtNewFileIsSet)
{
    int nSheets = 0;
    CDialog::SetDialogHook([&](CDialog& dlg) {
        if (auto* pSheet = dynamic_cast<CPropertiesPropSh*>(&dlg)) {
            ++nSheets;
            // Unticked here, the next new diagram opens without it.
            static_cast<CButton*>(pSheet->m_general.GetDlgItem(IDC_SHOW_AT_NEW_FILE))->SetCheck(BST_UNCHECKED);
            pSheet->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }
    });
    g_bShowAtNewFile = 1;
    Command(ID_FILE_NEW);
    EXPECT_EQ(nSheets, 1);
    EXPECT_EQ(Doc().m_settings.bShowAtNewFile, 0);
    EXPECT_EQ(g_bShowAtNewFile, 0);
    Command(ID_FILE_NEW);
    EXPECT_EQ(nSheets, 1);
    CDialog::SetDialogHook(nullptr);
}

// After the diagram is closed, DoUpdate still handles the command but leaves it disabled.
TEST_F(ProgramPropertiesTest, CommandIsEnabledOnlyWithADiagram)
{
    CCmdUI state;
    state.m_nID = ID_FILE_PROPERTIES;
    EXPECT_TRUE(state.DoUpdate(Frame(), FALSE) && state.m_bEnabled);
    Command(ID_FILE_CLOSE);
    ASSERT_EQ(View(), nullptr);
    EXPECT_TRUE(state.DoUpdate(Frame(), FALSE));
    EXPECT_FALSE(state.m_bEnabled);
}

// ---- General and Protect ----

TEST_F(ProgramPropertiesTest, GeneralAndProtectRefuseWhatTheControllerCannotTake)
{
    // One character over GENERAL_TEXT_MAX in text 4 makes OK fail, and the diagram-number field
    // stays empty.
    const CString strLong(_T('x'), GENERAL_TEXT_MAX + 1);
    EXPECT_FALSE(RunProperties([&](CPropertiesPropSh& sheet) {
        SetText(Show(sheet, sheet.m_general), IDC_GENERAL_TEXTS[4], strLong);
    }));
    EXPECT_TRUE(Doc().m_settings.strProject[PROJECT_DIAGRAM_NO].IsEmpty());

    struct Case {
        LPCTSTR lpszHigh;
        LPCTSTR lpszLow;
        bool bAccepted;
    };
    // A high limit equal to the low one is accepted; a high limit one below it is refused with
    // PROTECT_HIGH_BELOW_LOW. The cases run in order against the same document.
    for (const Case& c : {Case{_T("90"), _T("-20"), true}, Case{_T("-20"), _T("-20"), true},
                          Case{_T("-21"), _T("-20"), false}}) {
        m_boxes.Clear();
        const bool bOk = RunProperties([&](CPropertiesPropSh& sheet) {
            CPropertyPage& page = Show(sheet, sheet.m_protect);
            SetText(page, IDC_TEMP_HIGH, c.lpszHigh);
            SetText(page, IDC_TEMP_LOW, c.lpszLow);
        });
        EXPECT_EQ(bOk, c.bAccepted) << CString(c.lpszHigh).ToUtf8();
        if (!c.bAccepted) {
            EXPECT_EQ(LastBox(), CString(PROTECT_HIGH_BELOW_LOW));
        }
    }
    // The refused last case wrote nothing, so the values kept are the -20 and -20 of the second
    // case.
    EXPECT_EQ(Doc().m_settings.nTempHigh, -20);
    EXPECT_EQ(Doc().m_settings.nTempLow, -20);
}

// The temperatures are cut to a word while typed; the password and the name take only their
// characters.
TEST_F(ProgramPropertiesTest, TypingIsCutToWhatTheControllerTakes)
{
    RunProperties(
        [&](CPropertiesPropSh& sheet) {
            CPropertyPage& protect = Show(sheet, sheet.m_protect);
            SetText(protect, IDC_TEMP_HIGH, _T(""));
            // Typing is clamped to a 16-bit word: 40000 becomes 32767 and -40000 becomes -32768.
            EXPECT_EQ(Type(protect, IDC_TEMP_HIGH, u"40000").ToUtf8(), "32767");
            SetText(protect, IDC_TEMP_LOW, _T(""));
            EXPECT_EQ(Type(protect, IDC_TEMP_LOW, u"-40000").ToUtf8(), "-32768");
            CPropertyPage& page = Show(sheet, sheet.m_parameter);
            Type(page, IDC_NEW_PASSWORD, u"ab");
            EXPECT_TRUE(Text(page, IDC_NEW_PASSWORD).IsEmpty());
            EXPECT_EQ(LastBox(), CString(PARAMETER_PASSWORD_LETTERS));
            // The name is cut at the dash, so the "A" after it is lost as well, and a box names
            // the characters allowed.
            SetText(page, IDC_PROGRAM_NAME, _T("PUMP7-A"));
            EXPECT_EQ(Text(page, IDC_PROGRAM_NAME).ToUtf8(), "PUMP7");
            EXPECT_EQ(LastBox(), CString(PARAMETER_NAME_CHARACTERS));
        },
        false);
}

// ---- Parameter ----

TEST_F(ProgramPropertiesTest, PasswordChangesNeedTheCurrentOne)
{
    // The cases share one document and build on each other. The first sets ABC while no password
    // exists. The next two are refused and leave ABC in place. The last, with the right current
    // password and empty new ones, clears it.
    struct Case {
        LPCTSTR lpszCurrent;  // null: no password yet, the box is greyed
        LPCTSTR lpszNew;
        LPCTSTR lpszRepeat;
        LPCTSTR lpszRefusal;  // null: accepted
        const char* pszStored;
    };
    const Case cases[] = {
        {nullptr, _T("ABC"), _T("ABC"), nullptr, "ABC"},
        {_T("ABD"), _T("XY"), _T("XY"), PARAMETER_OLD_PASSWORD_WRONG, "ABC"},
        {_T("ABC"), _T("XY"), _T("XZ"), PARAMETER_PASSWORDS_DIFFER, "ABC"},
        // The right current password with empty new ones clears it.
        {_T("ABC"), _T(""), _T(""), nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << CString(c.lpszCurrent).ToUtf8() << " " << CString(c.lpszNew).ToUtf8());
        const bool bOk = RunProperties([&](CPropertiesPropSh& sheet) {
            CPropertyPage& page = Show(sheet, sheet.m_parameter);
            // The current-password box is enabled exactly when a password is already stored.
            EXPECT_EQ(page.GetDlgItem(IDC_CURRENT_PASSWORD)->IsWindowEnabled() != FALSE, c.lpszCurrent != nullptr);
            if (c.lpszCurrent)
                SetText(page, IDC_CURRENT_PASSWORD, c.lpszCurrent);
            SetText(page, IDC_NEW_PASSWORD, c.lpszNew);
            SetText(page, IDC_REPEAT_PASSWORD, c.lpszRepeat);
        });
        EXPECT_EQ(bOk, c.lpszRefusal == nullptr);
        if (c.lpszRefusal) {
            EXPECT_EQ(LastBox(), CString(c.lpszRefusal));
        }
        EXPECT_EQ(Doc().m_settings.strPassword.ToUtf8(), c.pszStored);
    }
}

// m_nested drives the fixed-value dialog: 12 typed into its sixth box is cut to 10 once the focus
// leaves, and its OK then stores 10. The keep-values click enables the fixed-value button and
// leaves bKeepAqValues at 0 after the sheet's OK. Under k3X every analog-output row is hidden.
TEST_F(ProgramPropertiesTest, AnalogOutputsFollowTheGenerationAndTheirRange)
{
    m_nested = [](CDialog& dlg) {
        CWnd* pEdit = dlg.GetDlgItem(IDC_FIXED_VALUE_FIRST + 5);
        pEdit->SetFocus();
        pEdit->SetWindowText(_T("12"));
        dlg.GetDlgItem(IDC_FIXED_VALUE_FIRST + 6)->SetFocus();
        EXPECT_EQ(Text(dlg, IDC_FIXED_VALUE_FIRST + 5), CString(_T("10")));
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    };
    EXPECT_TRUE(RunProperties([](CPropertiesPropSh& sheet) {
        CPropertyPage& page = Show(sheet, sheet.m_parameter);
        EXPECT_TRUE(Shown(page, IDC_AI0_RANGE));
        Click(page, IDC_KEEP_AQ_VALUES);
        ASSERT_TRUE(page.GetDlgItem(IDC_FIXED_VALUE_BUTTON)->IsWindowEnabled());
        Click(page, IDC_FIXED_VALUE_BUTTON);
    }));
    EXPECT_EQ(Doc().m_settings.analog.dAqFixedValue[5], 10.0);
    EXPECT_EQ(Doc().m_settings.analog.bKeepAqValues, 0);

    UseHardware(k3X);
    RunProperties(
        [](CPropertiesPropSh& sheet) {
            CPropertyPage& page = Show(sheet, sheet.m_parameter);
            for (int nID : {IDC_AI0_RANGE, IDC_AI1_RANGE, IDC_KEEP_AQ_VALUES, IDC_FIXED_VALUE_BUTTON,
                            IDC_VALUE_RANGE_BUTTON, IDC_AQ_STOP_GROUP})
                EXPECT_FALSE(Shown(page, nID)) << nID;
        },
        false);
}

// Cancel drops what the sheet's pages hold, but not what the two dialogs wrote on their OK.
TEST_F(ProgramPropertiesTest, TheAnalogOutputDialogsWriteTheDocumentWhateverClosesTheSheet)
{
    // Whichever of the two analog dialogs opens, it gets one edit and then OK. The sheet itself is
    // cancelled, so the creator text and the keep-values tick are dropped. Each dialog's OK still
    // writes its value, marks the document and adds its own snapshot, which makes two.
    m_nested = [](CDialog& dlg) {
        if (dynamic_cast<CFixedValueDlg*>(&dlg))
            SetText(dlg, IDC_FIXED_VALUE_FIRST + 3, _T("7.5"));
        else
            Combo(dlg, IDC_RANGE_TYPE_FIRST + 2).UserSelect(1);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    };
    Doc().SetModifiedFlag(FALSE);
    const int nSnapshots = Snapshots();
    RunProperties(
        [](CPropertiesPropSh& sheet) {
            SetText(Show(sheet, sheet.m_general), IDC_GENERAL_TEXTS[0], _T("Changed"));
            CPropertyPage& page = Show(sheet, sheet.m_parameter);
            Click(page, IDC_KEEP_AQ_VALUES);
            Click(page, IDC_FIXED_VALUE_BUTTON);
            Click(page, IDC_VALUE_RANGE_BUTTON);
        },
        false);
    EXPECT_TRUE(Doc().m_settings.strProject[PROJECT_CREATOR].IsEmpty());
    const AnalogSettings& analog = Doc().m_settings.analog;
    EXPECT_EQ(analog.dAqFixedValue[3], 7.5);
    EXPECT_EQ(analog.byAqRangeType[2], 1);
    EXPECT_EQ(analog.bKeepAqValues, 1) << "the check is the sheet's OK's to write";
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Snapshots(), nSnapshots + 2);
}

// ---- COM ----

TEST_F(ProgramPropertiesTest, TextPanelFixesAndHidesTheLineSettings)
{
    // Choosing the text panel hides every line setting. Choosing slave again shows baud and
    // address, with the address at 1. After OK every stored field is the value this choice set, so
    // the timeout is 200, not the 900 typed before it.
    EXPECT_TRUE(RunProperties([](CPropertiesPropSh& sheet) {
        CPropertyPage& page = Show(sheet, sheet.m_com[1]);
        SetText(page, IDC_COM_TIMEOUT, _T("900"));
        Combo(page, IDC_COM_MODEL).UserSelect(COM_MODEL_TEXT_PANEL);
        for (int nID : {IDC_COM_ADDRESS, IDC_COM_PROTOCOL, IDC_COM_BAUD, IDC_COM_PARITY, IDC_COM_TIMEOUT,
                        IDC_COM_DELAY, IDC_COM_DATA_REGISTER, IDC_COM_SLAVE_NOTE})
            EXPECT_FALSE(Shown(page, nID)) << nID;
        Combo(page, IDC_COM_MODEL).UserSelect(COM_MODEL_SLAVE);
        EXPECT_TRUE(Shown(page, IDC_COM_BAUD));
        EXPECT_TRUE(Shown(page, IDC_COM_ADDRESS));
        EXPECT_EQ(Text(page, IDC_COM_ADDRESS).ToUtf8(), "1");
    }));
    const ComPortSettings& com = Doc().m_settings.com[1];
    EXPECT_EQ(com.nModel, COM_MODEL_SLAVE);
    EXPECT_EQ(com.nProtocol, 0);
    EXPECT_EQ(com.nBaudIndex, 9);
    EXPECT_EQ(com.nParityDataStop, 0);
    EXPECT_EQ(com.nParity, 0);
    EXPECT_EQ(com.nDataBits, 1);
    EXPECT_EQ(com.nStopBits, 0);
    EXPECT_EQ(com.nTimeout, 200);
    EXPECT_EQ(com.nDelay, 0);
    EXPECT_EQ(com.nDataRegister, 0);
    EXPECT_EQ(com.nAddress, 1);
}

TEST_F(ProgramPropertiesTest, ComListsFollowTheGenerationAndTheRole)
{
    // COM 0 is seeded as a slave with parity 2 and data bits 0, a pairing for which the parity
    // list has no line.
    Doc().m_settings.com[0].nModel = COM_MODEL_SLAVE;
    Doc().m_settings.com[0].nParity = 2;
    Doc().m_settings.com[0].nDataBits = 0;
    RunProperties(
        [](CPropertiesPropSh& sheet) {
            CPropertyPage& page = Show(sheet, sheet.m_com[0]);
            EXPECT_EQ(ComboLines(page, IDC_COM_BAUD).back().ToUtf8(), "921600");
            EXPECT_EQ(ComboLines(page, IDC_COM_PROTOCOL).size(), 2u);
            // "Even,7,1" has no RTU line: the first line is taken.
            EXPECT_EQ(Combo(page, IDC_COM_PARITY).GetCurSel(), 0);
            // As master, the protocol list grows to end with UDC and the address row hides.
            // Protocol 2 hides the data register. Back to slave, the list has two lines again and
            // the selection resets to 0.
            Combo(page, IDC_COM_MODEL).UserSelect(COM_MODEL_MASTER);
            EXPECT_EQ(ComboLines(page, IDC_COM_PROTOCOL).back().ToUtf8(), "UDC");
            EXPECT_FALSE(Shown(page, IDC_COM_ADDRESS));
            Combo(page, IDC_COM_PROTOCOL).UserSelect(2);
            EXPECT_FALSE(Shown(page, IDC_COM_DATA_REGISTER));
            Combo(page, IDC_COM_MODEL).UserSelect(COM_MODEL_SLAVE);
            EXPECT_EQ(ComboLines(page, IDC_COM_PROTOCOL).size(), 2u);
            EXPECT_EQ(Combo(page, IDC_COM_PROTOCOL).GetCurSel(), 0);
            // The address is clamped to the range 1 to 255: 300 becomes 255 and 0 becomes 1.
            SetText(page, IDC_COM_ADDRESS, _T("300"));
            EXPECT_EQ(Text(page, IDC_COM_ADDRESS).ToUtf8(), "255");
            SetText(page, IDC_COM_ADDRESS, _T("0"));
            EXPECT_EQ(Text(page, IDC_COM_ADDRESS).ToUtf8(), "1");
        },
        false);

    // Under k3X the baud list ends at 115200, and master offers only two protocols.
    UseHardware(k3X);
    RunProperties(
        [](CPropertiesPropSh& sheet) {
            CPropertyPage& page = Show(sheet, sheet.m_com[2]);
            EXPECT_EQ(ComboLines(page, IDC_COM_BAUD).back().ToUtf8(), "115200");
            Combo(page, IDC_COM_MODEL).UserSelect(COM_MODEL_MASTER);
            EXPECT_EQ(ComboLines(page, IDC_COM_PROTOCOL).size(), 2u);
        },
        false);
}

// ---- Hardware ----

HTREEITEM FindItem(CTreeCtrl& tree, int nData)
{
    for (HTREEITEM hFamily = tree.GetRootItem(); hFamily; hFamily = tree.GetNextSiblingItem(hFamily)) {
        if (int(tree.GetItemData(hFamily)) == nData)
            return hFamily;
        for (HTREEITEM hLine = tree.GetChildItem(hFamily); hLine; hLine = tree.GetNextSiblingItem(hLine)) {
            if (int(tree.GetItemData(hLine)) == nData)
                return hLine;
        }
    }
    return nullptr;
}

// The hardware page shown, and its tree with the item of that data selected as a click selects
// it (-1: as it is).
CTreeCtrl& HardwareTree(CPropertiesPropSh& sheet, int nData = -1)
{
    sheet.SetActivePage(&sheet.m_hardware);
    auto& tree = *static_cast<CTreeCtrl*>(sheet.m_hardware.GetDlgItem(IDC_HARDWARE_TREE));
    if (nData >= 0)
        tree.UserSelect(FindItem(tree, nData));
    return tree;
}

// An input with operand 16 under k75X makes items 1 and 3 list I016 first and disable OK. Item 9
// re-enables OK and shows the maximum resources. Reselecting item 1 at the end leaves OK disabled,
// so the sheet is refused and the document keeps k75X unmodified.
TEST_F(ProgramPropertiesTest, HardwareRefusesALineTheDiagramCannotRunOn)
{
    UseHardware(k75X);
    CBlockObj* pInput = Block(BT_IN);
    pInput->m_nOperand = 16;
    pInput->m_nNumber = 116;
    Doc().SetModifiedFlag(FALSE);
    EXPECT_FALSE(RunProperties([](CPropertiesPropSh& sheet) {
        CTreeCtrl& tree = HardwareTree(sheet);
        // The tree opens with the item of data 5 selected.
        EXPECT_EQ(int(tree.GetItemData(tree.GetSelectedItem())), 5);
        for (int nItem : {1, 3}) {
            HardwareTree(sheet, nItem);
            EXPECT_EQ(Text(sheet.m_hardware, IDC_HARDWARE_RESOURCES).Left(4).ToUtf8(), "I016") << nItem;
            EXPECT_FALSE(sheet.GetDlgItem(IDOK)->IsWindowEnabled()) << nItem;
        }
        // A double click while OK is disabled does nothing.
        tree.UserDoubleClick(tree.GetSelectedItem());
        HardwareTree(sheet, 9);
        EXPECT_TRUE(sheet.GetDlgItem(IDOK)->IsWindowEnabled());
        EXPECT_GE(Text(sheet.m_hardware, IDC_HARDWARE_RESOURCES).Find(_T("Maximum Resources:")), 0);
        HardwareTree(sheet, 1);
    }));
    EXPECT_EQ(Doc().m_wHardwareCode, k75X);
    EXPECT_FALSE(Doc().IsModified());
}

// A Wi-Fi output block makes items 5 and 9 report "Not supported!" and disable OK.
TEST_F(ProgramPropertiesTest, WifiBlocksKeepTheWifiLine)
{
    UseHardware(k77X);
    Block(BT_WIFI_OUT);
    RunProperties(
        [](CPropertiesPropSh& sheet) {
            for (int nItem : {5, 9}) {
                HardwareTree(sheet, nItem);
                EXPECT_GE(Text(sheet.m_hardware, IDC_HARDWARE_RESOURCES).Find(_T(": Not supported!")), 0) << nItem;
                EXPECT_FALSE(sheet.GetDlgItem(IDOK)->IsWindowEnabled()) << nItem;
            }
        },
        false);
}

TEST_F(ProgramPropertiesTest, ChoosingALineChangesTheDocumentOnlyWhenItDiffers)
{
    UseHardware(k75X);
    // A nonstandard baud index is seeded so that the reset to COM_BAUD_9600 on a real change is
    // visible.
    Doc().m_settings.com[0].nBaudIndex = 12;
    Doc().SetModifiedFlag(FALSE);
    // The document's own line, chosen by a double click, leaves it untouched.
    EXPECT_TRUE(RunProperties([](CPropertiesPropSh& sheet) {
        CTreeCtrl& tree = HardwareTree(sheet, 4);
        tree.UserDoubleClick(tree.GetSelectedItem());
        ASSERT_TRUE(sheet.GetSafeHwnd());
        HardwareTree(sheet, 5);
    }));
    EXPECT_FALSE(Doc().IsModified());

    // Item 3 changes the line: the document and global codes become 0x2188, the COM 0 baud resets,
    // the frame's series text follows and the document is marked modified.
    EXPECT_TRUE(RunProperties([](CPropertiesPropSh& sheet) { HardwareTree(sheet, 3); }));
    EXPECT_EQ(Doc().m_wHardwareCode, 0x2188);
    EXPECT_EQ(g_wHardwareCode, 0x2188);
    EXPECT_EQ(Doc().m_settings.com[0].nBaudIndex, COM_BAUD_9600);
    EXPECT_EQ(Frame()->GetSeriesText().ToUtf8(), "4X Series B1.XX");
    EXPECT_TRUE(Doc().IsModified());
}

// Another line chosen while the diagram simulates ends the simulation first, as leaving it
// does: no run goes on under the new line with its timer and bars, and the Simulation command
// that follows starts a run afresh. The command offers no other way out of a half run.
TEST_F(ProgramPropertiesTest, ALineChosenWhileSimulatingEndsTheSimulationFirst)
{
    // Choosing item 7 during a simulation switches the code to k77X and fully stops the run:
    // select mode, cleared flags, a null simulating view, a stopped timer and no bar. A new
    // simulation then starts and ends normally through ID_TOOLS_SIMULATION.
    UseHardware(k75X);
    Block(BT_AND);
    StartSimulation();
    EXPECT_TRUE(RunProperties([](CPropertiesPropSh& sheet) { HardwareTree(sheet, 7); }));
    EXPECT_EQ(Doc().m_wHardwareCode, k77X);
    CChildFrame* pFrame = V().GetParentFrame();
    EXPECT_EQ(V().EditMode(), EDIT_MODE_SELECT);
    EXPECT_FALSE(Doc().m_bSimulating);
    EXPECT_EQ(g_pSimulatingView, nullptr);
    EXPECT_FALSE(pFrame->IsSimTimerRunning());
    EXPECT_EQ(pFrame->GetSimulationBarDlg(), nullptr);

    StartSimulation();
    EXPECT_TRUE(Doc().m_bSimulating);
    Command(ID_TOOLS_SIMULATION);
    EXPECT_EQ(V().EditMode(), EDIT_MODE_SELECT);
    EXPECT_FALSE(Doc().m_bSimulating);
    EXPECT_FALSE(pFrame->IsSimTimerRunning());
}

// ---- LCD Setting ----

TEST_F(ProgramPropertiesTest, LogoIsTakenFromABmpFileInAnyCase)
{
    // The buffer is zero-filled, and the header bytes are copied over its start.
    std::vector<BYTE> bytes(62 + 64 * 16, 0);
    const BYTE header[] = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0, 40, 0, 0, 0, LOGO_WIDTH, 0, 0, 0, LOGO_HEIGHT, 0, 0, 0, 1, 0, 1};
    std::copy(std::begin(header), std::end(header), bytes.begin());
    bytes[58] = bytes[59] = bytes[60] = 0xFF;  // palette: black, white; every pixel black
    CString strPath;
    // The process id in the file name keeps concurrent test runs from sharing one file.
    strPath.Format(_T("%sproptest-%d-logo.bmp"), GetTempPath(), int(getpid()));
    {
        // The inner scope closes the file before the page reads it.
        CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
        file.Write(bytes.data(), UINT(bytes.size()));
    }
    // The file dialog is answered with this path without showing. The previous handler is returned
    // so it can be restored afterwards.
    const FileDialogHandler previous = AfxSetFileDialogHandler([&](FileDialogRequest& request) {
        request.strFileName = strPath;
        request.fileNames = {strPath};
        return TRUE;
    });
    EXPECT_TRUE(RunProperties([&](CPropertiesPropSh& sheet) {
        CPropertyPage& page = Show(sheet, sheet.m_startUpBmp);
        EXPECT_TRUE(Shown(page, IDC_LCD_CONTRAST));
        Click(page, IDC_LOGO_OPEN);
        EXPECT_TRUE(sheet.m_startUpBmp.GetPreview().IsPixelSet(63, 107));
        EXPECT_EQ(Text(page, IDC_LOGO_FILE), strPath);
        Combo(page, IDC_LCD_CONTRAST).UserSelect(7);
    }));
    AfxSetFileDialogHandler(previous);
    EXPECT_EQ(Doc().m_settings.strLogoFile, strPath);
    EXPECT_EQ(Doc().m_settings.lcd.nContrast, 7);
    CFile::Remove(strPath);

    // A path typed into the box is checked at OK as a chosen file is, not stored unchecked.
    EXPECT_FALSE(RunProperties([&](CPropertiesPropSh& sheet) {
        CPropertyPage& page = Show(sheet, sheet.m_startUpBmp);
        SetText(page, IDC_LOGO_FILE, _T(""));
        Type(page, IDC_LOGO_FILE, u"typed.bmp");
    }));
    EXPECT_EQ(LastBox(), LogoNotFoundMessage(_T("typed.bmp")));
    EXPECT_EQ(Doc().m_settings.strLogoFile, strPath);

    // A file that is gone is named in the refusal; the older controllers have no LCD lists.
    UseHardware(k3X);
    m_boxes.Clear();
    RunProperties(
        [&](CPropertiesPropSh& sheet) {
            CPropertyPage& page = Show(sheet, sheet.m_startUpBmp);
            EXPECT_FALSE(Shown(page, IDC_LCD_CONTRAST));
            EXPECT_FALSE(sheet.m_startUpBmp.GetPreview().HasImage());
        },
        false);
    EXPECT_EQ(LastBox(), LogoNotFoundMessage(strPath));

    // One that is there but cannot be read (a folder; root reads any file) is an open error.
    const CString strFolder = strPath + _T(".bmp");
    ASSERT_TRUE(CreateDirectory(strFolder));
    AfxSetFileDialogHandler([&](FileDialogRequest& request) {
        request.fileNames = {strFolder};
        return TRUE;
    });
    RunProperties([&](CPropertiesPropSh& sheet) { Click(Show(sheet, sheet.m_startUpBmp), IDC_LOGO_OPEN); }, false);
    AfxSetFileDialogHandler(previous);
    RemoveDirectory(strFolder);
    EXPECT_EQ(LastBox(), CString(_T("Open file error!")));
    EXPECT_EQ(m_boxes.Boxes().back().type & MB_ICONMASK, MB_ICONSTOP);
}

} // namespace
