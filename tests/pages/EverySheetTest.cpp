// Every type code with a sheet through Block Properties, in both controller generations (the
// types only the newer controllers offer included, as a diagram changed to an older controller
// still holds them): the sheet opens, OK writes what the pages hold without a refusal and leaves
// a diagram that stores and loads back to the same bytes, and Cancel changes nothing at all.
// Every number box (plain, decimal and hexadecimal) of those sheets, of File > Properties, of the
// fixed analog output values and of the clock dialogs takes numbers past its bounds, a minus, a
// second point, a third decimal and a paste, holds what was typed or its bound, and OK stores
// what it shows once it is left; the boxes of the pages that are numeric boxes are no plain edits.
// Every stored setting a sheet shows, given a value its control cannot show as it is, is shown
// whole and comes back unchanged from an untouched OK, or brought into range as it was shown.
#include "SheetFixture.h"

#include "blocks/BlockTypes.h"
#include "controller/SummerTimeDlg.h"
#include "document/UndoStore.h"
#include "pages/blocks/AnalogPageIds.h"
#include "pages/blocks/FunctionPageIds.h"
#include "pages/controls/HexTextEdit.h"
#include "pages/controls/NumericEdit.h"
#include "pages/program/ProgramPageIds.h"
#include "pages/program/PropertiesPropSh.h"
#include "pages/sheet/BlockPageRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DataExchange.h"
#include "support/BlockCatalogue.h"
#include "support/QtTestInput.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The hardware codes of a controller of either generation.
constexpr WORD kOlder = 0x4188, kNewer = 0x5288;
// The max/min page's value box (its ids' header clashes with the analog pages').
constexpr int kMaxMinValueBox = 1289;
// The boxes of a main page that are numeric boxes (whole digits, decimals, sign and point under
// the box's own rules), by the types whose sheets show that page.
struct NumericBoxes {
    std::vector<int> types;
    std::vector<int> ids;
};
const NumericBoxes kNumericBoxes[] = {
    {{BT_ACOMP, BT_ATHTRG, BT_AAMP, BT_AWDOG, BT_ADTRG, BT_PWM},
     {IDC_GAIN, IDC_LIMIT1, IDC_LIMIT2, IDC_OFFSET, IDC_RANGE_MIN, IDC_RANGE_MAX}},
    {{BT_ARAMP},
     {IDC_GAIN, IDC_LIMIT1, IDC_LIMIT2, IDC_OFFSET, IDC_RANGE_MIN, IDC_RANGE_MAX, IDC_RAMP_SPEED,
      IDC_RAMP_MAX_OUTPUT, IDC_RAMP_START_STOP}},
    {{BT_PI}, {IDC_GAIN, IDC_PI_KC, IDC_LIMIT1, IDC_LIMIT2, IDC_OFFSET, IDC_RANGE_MIN, IDC_RANGE_MAX}},
    {{BT_QUAD, BT_LOG}, {IDC_AMPLIFICATION}},
    {{BT_MAXMIN, BT_ROL, BT_ROR, BT_SHL, BT_SHR, BT_RAND, BT_WORD2BIT, BT_MOD, BT_REM}, {kMaxMinValueBox}},
};

class EverySheet : public SheetFixture {
protected:
    // The next modal sheet gets nButton once it shows; shown says that it did.
    void PressOnShow(int nButton, bool& bShown)
    {
        CDialog::SetDialogHook([nButton, &bShown](CDialog& dlg) {
            bShown = true;
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), 0);
        });
    }
    // The document's bytes stored and loaded back into a fresh document store the same.
    void ExpectStoresAndLoadsBack()
    {
        const Bytes bytes = SaveToBytes(Doc());
        CVetlaDoc copy;
        ASSERT_FALSE(LoadFails(copy, bytes));
        EXPECT_EQ(SaveToBytes(copy), bytes);
    }

    // A number box on a page of the sheet of a block of that type, or of File > Properties (0).
    struct BoxPlace {
        WORD wHardware;
        int nType, nPage, nID;
    };
    void OpenSheet(int nType) { nType ? Properties(m_pBlock) : Command(ID_FILE_PROPERTIES); }
    // A box of the number classes, or a plain one that shows a number when it opens.
    static bool IsNumberBox(CWnd& control)
    {
        auto* pEdit = dynamic_cast<CEdit*>(&control);
        CString strText;
        control.GetWindowText(strText);
        double dValue = 0;
        return pEdit && control.IsWindowVisible() && control.IsWindowEnabled() && !(pEdit->GetStyle() & ES_READONLY) &&
               (dynamic_cast<CNumericEdit*>(pEdit) || dynamic_cast<CHexTextEdit*>(pEdit) || pEdit->IsNumberBox() ||
                (!strText.Trim().IsEmpty() && AfxParseDouble(strText, dValue)));
    }
    // The sheet's number boxes not yet walked on a page of the same class.
    void FindNumberBoxes(WORD wHardware, int nType, std::set<std::pair<std::string, int>>& walked, std::vector<BoxPlace>& places)
    {
        OnModal([&](CPropertySheet& sheet) {
            for (const NumericBoxes& numeric : kNumericBoxes) {
                if (std::ranges::find(numeric.types, nType) == numeric.types.end())
                    continue;
                for (int nID : numeric.ids)
                    EXPECT_TRUE(dynamic_cast<CNumericEdit*>(sheet.GetPage(0)->GetDlgItem(nID)))
                        << "type " << nType << " box " << nID << " is a numeric box";
            }
            for (int nPage = 0; sheet.SetActivePage(nPage); ++nPage) {
                CWnd* pPage = sheet.GetPage(nPage);
                for (CWnd* pBox = pPage->GetWindow(GW_CHILD); pBox; pBox = pBox->GetWindow(GW_HWNDNEXT)) {
                    if (IsNumberBox(*pBox) && walked.insert({pPage->GetRuntimeClass()->m_lpszClassName, pBox->GetDlgCtrlID()}).second)
                        places.push_back({wHardware, nType, nPage, pBox->GetDlgCtrlID()});
                }
            }
        }, IDCANCEL);
        OpenSheet(nType);
    }
    // Ctrl+A, then the keys, or the text pasted with Ctrl+V: the number the box shows (NaN: none).
    static double Enter(CWnd& box, const char* pszKeys, const char16_t* pszPaste = nullptr)
    {
        QtRetype(box, pszKeys);
        if (pszPaste) {
            CClipboard::SetText(pszPaste);
            QtType(QtWidgetOf(box)->findChild<QLineEdit*>(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        }
        const CString strText = Text(*box.GetParent(), box.GetDlgCtrlID()).Trim();
        double dValue = 0;
        int nHex = 0;
        if (dynamic_cast<CHexTextEdit*>(&box))
            return ParseHexDigits(strText, strText.GetLength(), nHex) && !strText.IsEmpty() ? nHex : std::nan("");
        return AfxParseDouble(strText, dValue) ? dValue : std::nan("");
    }
    // Numbers past the bounds typed and pasted, a minus, a second point, a third decimal and a
    // short number over the full box: each shows the bound or what was typed, its digits kept
    // where a sign or point is refused. Last a number with a third decimal, the box left with
    // Tab: what it shows then.
    static double EnterNumbers(CWnd& box)
    {
        SCOPED_TRACE(testing::Message() << "box " << box.GetDlgCtrlID());
        const bool bHex = dynamic_cast<CHexTextEdit*>(&box);
        const double dHigh = Enter(box, bHex ? "FFFFFFFFF" : "999999999");
        // A numeric box cuts a paste to the digits it holds; a plain or hex one gives its bound.
        const bool bCutsPaste = dynamic_cast<CNumericEdit*>(&box);
        const double dLongPaste = Enter(box, "", u"123456789012345");
        // The digits typed, as a whole number: up to the bound, or as many as the box takes.
        const auto whole = [&](double dShown, const char* pszDigits) {
            char szShown[16] = "";
            std::snprintf(szShown, sizeof szShown, bHex ? "%X" : "%d", int(dShown));
            return (!bHex && dShown == std::min(std::atof(pszDigits), dHigh)) ||
                   (dShown >= 1 && dShown == std::trunc(dShown) && std::string(pszDigits).starts_with(szShown));
        };
        EXPECT_TRUE(bCutsPaste ? whole(dLongPaste, "123456789012345") : dLongPaste == dHigh) << dLongPaste << ": a paste past the bound";
        const double dLow = Enter(box, "-999999999");
        EXPECT_TRUE(dLow < 0 || whole(dLow, "999999999")) << dLow << ": a minus where no negative is allowed";
        const double dNegative = dLow < 0 ? Enter(box, "", u"-123456789012345") : dLow;
        EXPECT_TRUE(dNegative == dLow || (bCutsPaste && whole(-dNegative, "123456789012345"))) << dNegative << ": a negative paste";
        const double dMinus = Enter(box, "-57");
        EXPECT_TRUE(dLow < 0 ? dMinus == std::max(-57.0, dLow) : whole(dMinus, "57")) << dMinus << ": the minus refused, the digits kept";
        // A numeric box's second point takes the caret to the decimals; a plain box refuses it.
        const double dPoint = Enter(box, "3.5.7");
        const bool bJumps = dynamic_cast<CNumericEdit*>(&box);
        const bool bPointShown = bJumps ? dPoint == 3.75 || dPoint == 3.7 : dPoint == 3.57 || dPoint == 3.5;
        EXPECT_TRUE(bPointShown || whole(dPoint, "357")) << dPoint << ": 3.5.7";
        const double dThird = Enter(box, "1.239");
        EXPECT_TRUE(dThird == 1.239 || dThird == 1.23 || dThird == 1.2 || whole(dThird, "1239")) << dThird << ": 1.239";
        const double dPasted = Enter(box, "", u"1.239");
        EXPECT_EQ(dPasted == 1.239, dThird == 1.239) << dPasted << ": 1.239 pasted keeps the decimals typing keeps";
        EXPECT_EQ(Enter(box, "1"), 1) << "Ctrl+A and a short number over the full box";
        return Enter(box, "0.239\t");
    }
    // The numbers into the box, OK, and what the sheet shows when it opens again; a box that
    // checks its range at OK may refuse the last number with the range message.
    void EnterAndStore(const BoxPlace& place)
    {
        double dStored = 0;
        CDialog::SetDialogHook([&](CDialog& dlg) {
            auto& sheet = static_cast<CPropertySheet&>(dlg);
            sheet.SetActivePage(place.nPage);
            dStored = EnterNumbers(*sheet.GetPage(place.nPage)->GetDlgItem(place.nID));
            m_boxes.Clear();
            sheet.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            if (!m_boxes.Boxes().empty()) {
                EXPECT_EQ(m_boxes.Boxes()[0].text.Find(_T("Please enter an integer between")), 0) << m_boxes.Boxes()[0].text.ToUtf8() << Text(*sheet.GetPage(place.nPage), place.nID).ToUtf8();
                sheet.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                dStored = std::nan("");
            }
        });
        OpenSheet(place.nType);
        OnModal([&](CPropertySheet& sheet) {
            sheet.SetActivePage(place.nPage);
            EXPECT_TRUE(std::isnan(dStored) || Enter(*sheet.GetPage(place.nPage)->GetDlgItem(place.nID), "") == dStored)
                << place.nID << " showed " << dStored;
        }, IDCANCEL);
        OpenSheet(place.nType);
    }

    // What every control of every page of the open sheet shows: text, check, choice, state.
    static std::vector<std::string> Shown(CPropertySheet& sheet)
    {
        std::vector<std::string> shown;
        for (int nPage = 0; sheet.SetActivePage(nPage); ++nPage) {
            CWnd* pPage = sheet.GetPage(nPage);
            for (CWnd* pControl = pPage->GetWindow(GW_CHILD); pControl; pControl = pControl->GetWindow(GW_HWNDNEXT)) {
                CString strText;
                pControl->GetWindowText(strText);
                const LRESULT lCheck = dynamic_cast<CButton*>(pControl) ? pControl->SendMessage(BM_GETCHECK) : 0;
                const LRESULT lChoice = dynamic_cast<CComboBox*>(pControl) ? pControl->SendMessage(CB_GETCURSEL) : 0;
                shown.push_back(std::to_string(nPage) + ":" + std::to_string(pControl->GetDlgCtrlID()) + "=" + strText.ToUtf8() + "/" +
                                std::to_string(lCheck) + "/" + std::to_string(lChoice) + "/" +
                                std::to_string(pControl->IsWindowVisible()) + std::to_string(pControl->IsWindowEnabled()));
            }
        }
        return shown;
    }
    // The edits whose line box shows less or other than the edit holds, on every page.
    static std::string CutFromView(CPropertySheet& sheet)
    {
        std::string strCut;
        for (int nPage = 0; sheet.SetActivePage(nPage); ++nPage) {
            CWnd* pPage = sheet.GetPage(nPage);
            for (CWnd* pControl = pPage->GetWindow(GW_CHILD); pControl; pControl = pControl->GetWindow(GW_HWNDNEXT)) {
                auto* pLine = dynamic_cast<CEdit*>(pControl) ? QtWidgetOf(*pControl)->findChild<QLineEdit*>() : nullptr;
                if (pLine && CString(pLine->text().toStdU16String().c_str()) != Text(*pPage, pControl->GetDlgCtrlID()))
                    strCut += " box " + std::to_string(pControl->GetDlgCtrlID()) + " shows " + pLine->text().toStdString();
            }
        }
        return strCut;
    }

    // A block of the type alone in a new diagram of the controllers, the last one closed.
    CBlockObj* NewDiagramWith(int nType, WORD wHardware)
    {
        CDialog::SetDialogHook(nullptr);
        Doc().SetModifiedFlag(FALSE);
        Command(ID_FILE_CLOSE);
        Command(ID_FILE_NEW);
        FreeClosedWidgets();
        Doc().m_wHardwareCode = g_wHardwareCode = wHardware;
        return Block(nType);
    }
    // The widgets of closed windows, freed as the event loop would, so that they do not pile up.
    static void FreeClosedWidgets() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    CBlockObj* m_pBlock = nullptr;
};

TEST_F(EverySheet, OkAndCancelKeepTheDiagramConsistentForEveryTypeOfBothGenerations)
{
    int nOpened = 0;
    for (const WORD wHardware : {kOlder, kNewer}) {
        Command(ID_FILE_NEW);
        Doc().m_wHardwareCode = g_wHardwareCode = wHardware;
        for (const BlockPageRow& type : GetBlockPageRows()) {
            SCOPED_TRACE(testing::Message() << "type " << type.nType << " hardware " << wHardware);
            CBlockObj* pBlock = Block(type.nType, 100 + 20 * (nOpened % 20), 100 + 20 * (nOpened / 20 % 20));
            ++nOpened;
            const int nNumber = pBlock->m_nNumber;
            const size_t nBlocks = size_t(Doc().m_blockList.GetCount());

            const Bytes before = SaveToBytes(Doc());
            const int nSnapshots = Snapshots();
            bool bShown = false;
            PressOnShow(IDCANCEL, bShown);
            Properties(pBlock);
            EXPECT_TRUE(bShown);
            EXPECT_EQ(SaveToBytes(Doc()), before) << "Cancel changed the diagram";
            EXPECT_EQ(Snapshots(), nSnapshots);

            m_boxes.Clear();
            bShown = false;
            PressOnShow(IDOK, bShown);
            Properties(pBlock);
            EXPECT_TRUE(bShown);
            EXPECT_TRUE(m_boxes.Boxes().empty()) << "OK refused a page's own values";
            EXPECT_EQ(Snapshots(), std::min(nSnapshots + 1, UNDO_MAX_INDEX));
            EXPECT_EQ(Doc().FindBlockByNumber(nNumber), pBlock);
            EXPECT_EQ(pBlock->m_nType, type.nType);
            EXPECT_EQ(size_t(Doc().m_blockList.GetCount()), nBlocks);
            for (CBlockObj* pRef : pBlock->m_pRefBlock)
                EXPECT_TRUE(!pRef || Doc().FindBlockByNumber(pRef->m_nNumber) == pRef);
            ExpectStoresAndLoadsBack();
        }
    }
    EXPECT_GT(nOpened, 150) << "both generations' catalogues were walked";
}

TEST_F(EverySheet, EveryNumberBoxHoldsWhatWasTypedOrItsBound)
{
    if (!RunningApp::OnQt())
        GTEST_SKIP() << "keys and the clipboard through the Qt widgets";
    // The boxes are found before the controls are widgets, which is quicker.
    std::set<std::pair<std::string, int>> walked;
    std::vector<BoxPlace> places;
    for (const WORD wHardware : {kOlder, kNewer}) {
        Command(ID_FILE_NEW);
        Doc().m_wHardwareCode = g_wHardwareCode = wHardware;
        FindNumberBoxes(wHardware, 0, walked, places);
        for (const BlockPageRow& type : GetBlockPageRows()) {
            m_pBlock = Block(type.nType);
            FindNumberBoxes(wHardware, type.nType, walked, places);
        }
    }
    InitQtControls();
    for (size_t i = 0; i < places.size(); ++i) {
        const BoxPlace& place = places[i];
        SCOPED_TRACE(testing::Message() << "hardware " << std::hex << place.wHardware << std::dec << " type " << place.nType << " box " << place.nID);
        if (i == 0 || place.nType != places[i - 1].nType || place.wHardware != places[i - 1].wHardware) {
            Command(ID_FILE_NEW);
            Doc().m_wHardwareCode = g_wHardwareCode = place.wHardware;
            m_pBlock = place.nType ? Block(place.nType) : nullptr;
        }
        EnterAndStore(place);
    }
    // The fixed values of the analog outputs, a dialog of the Parameter page.
    Command(ID_FILE_NEW);
    Doc().m_wHardwareCode = g_wHardwareCode = kNewer;
    std::vector<double> shown;
    CDialog::SetDialogHook([&](CDialog& dlg) {
        if (auto* pSheet = dynamic_cast<CPropertiesPropSh*>(&dlg)) {
            pSheet->SetActivePage(&pSheet->m_parameter);
            if (!pSheet->m_parameter.GetDlgItem(IDC_FIXED_VALUE_BUTTON)->IsWindowEnabled())
                static_cast<CButton*>(pSheet->m_parameter.GetDlgItem(IDC_KEEP_AQ_VALUES))->Click();
            static_cast<CButton*>(pSheet->m_parameter.GetDlgItem(IDC_FIXED_VALUE_BUTTON))->Click();
            pSheet->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return;
        }
        for (CWnd* pBox = dlg.GetWindow(GW_CHILD); pBox; pBox = pBox->GetWindow(GW_HWNDNEXT)) {
            if (IsNumberBox(*pBox))
                shown.push_back(EnterNumbers(*pBox));
        }
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    Command(ID_FILE_PROPERTIES);
    ASSERT_EQ(shown.size(), std::size(Doc().m_settings.analog.dAqFixedValue));
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(Doc().m_settings.analog.dAqFixedValue[i], shown[i]) << "AQ " << i;
    CSummerTimeDlg& summer = Frame()->m_dlgSummerTime;
    ASSERT_TRUE(Frame()->m_dlgDeviceClock.Create(Frame()) && summer.Create(Frame()));
    static_cast<CButton*>(summer.GetDlgItem(int(CSummerTimeDlg::IDC_ACTIVE)))->Click();
    static_cast<CComboBox*>(summer.GetDlgItem(int(CSummerTimeDlg::IDC_RULE)))->UserSelect(DST_RULE_FREE);
    for (CDialog* pDialog : {static_cast<CDialog*>(&Frame()->m_dlgDeviceClock), static_cast<CDialog*>(&summer)}) {
        for (CWnd* pBox = pDialog->GetWindow(GW_CHILD); pBox; pBox = pBox->GetWindow(GW_HWNDNEXT)) {
            if (IsNumberBox(*pBox))
                EnterNumbers(*pBox);
        }
    }
    CClipboard::Empty();
    EXPECT_GT(places.size(), 80u) << "the number boxes were found";
}

// Values a file, an upload or a controller may give that a control cannot show as it is: below
// and above a range, an index no list or radio offers, more digits than a box, an exponent form.
constexpr double kGivenValues[] = {-1, 99999, 123.45, 1e-5};

// The stored settings of a block by name: a number each, the name and the parameter text.
struct Settings {
    explicit Settings(CBlockObj& block) : fields(catalogue::FieldsOf(block))
    {
        for (const catalogue::Field& field : fields)
            values.push_back(field.get(block));
        strName = block.m_strLabelSuffix;
        strText = block.m_strParamText;
    }
    size_t Count() const { return fields.size() + 2; }
    std::string Name(size_t i) const { return i < fields.size() ? fields[i].strName : i == fields.size() ? "name" : "text"; }
    // Setting i at the value; false where its member cannot hold it. A text takes the first
    // value as a short text past its box, the second as a long one.
    bool Set(CBlockObj& block, size_t i, double dValue) const
    {
        if (i < fields.size()) {
            fields[i].set(block, dValue);
            return fields[i].get(block) == dValue;
        }
        const CString strGiven = dValue == kGivenValues[0] ? CString(_T("123456789012")) : CString(_T("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd"));
        (i == fields.size() ? block.m_strLabelSuffix : block.m_strParamText) = strGiven;
        return dValue == kGivenValues[0] || dValue == kGivenValues[1];
    }
    void Restore(CBlockObj& block) const
    {
        for (size_t i = 0; i < fields.size(); ++i)
            fields[i].set(block, values[i]);
        block.m_strLabelSuffix = strName;
        block.m_strParamText = strText;
    }

    std::vector<catalogue::Field> fields;
    std::vector<double> values;
    CString strName, strText;
};

// Every block type of the type table that has a sheet, every stored setting that a control of
// the sheet shows, each at the values of the table: the sheet shows what it holds whole, and an
// untouched OK stores the record as it was, without a refusal, or brings the value into range
// visibly: what it stores, the sheet opened again shows just as it showed before, and the
// document is marked changed. The settings no control shows, all at once at a value past every
// range, come back byte for byte: nothing shows them, so a change would be lost data.
// One instance a type and generation, so that ctest spreads the sweep over the cores; an older
// controller's sheet that shows what the newer one's does has its shown settings walked there only.
class UntouchedSheet : public EverySheet, public ::testing::WithParamInterface<std::tuple<WORD, int>> {};

std::vector<int> TypesWithSheets()
{
    std::vector<int> types;
    for (const BlockTypeRow& row : FactoryTypeRows()) {
        if (FindBlockPageRow(row.nType))
            types.push_back(row.nType);
    }
    return types;
}

TEST_P(UntouchedSheet, OkStoresEveryGivenValueAsItWas)
{
    if (!RunningApp::OnQt())
        GTEST_SKIP() << "what the Qt controls show";
    struct Case {
        std::vector<size_t> settings;
        double dValue;
        bool bHidden = false;
    };
    std::vector<Case> cases;
    const auto shown = [&]() {
        std::vector<std::string> controls;
        OnModal([&](CPropertySheet& sheet) { controls = Shown(sheet); }, IDCANCEL);
        Properties(m_pBlock);
        FreeClosedWidgets();
        return controls;
    };
    // The settings a control shows, found before the controls are widgets, which is quicker.
    const auto [wHardware, nType] = GetParam();
    {
        m_pBlock = NewDiagramWith(nType, kNewer);
        const std::vector<std::string> newer = shown();
        m_pBlock = NewDiagramWith(nType, wHardware);
        const Settings settings(*m_pBlock);
        const std::vector<std::string> base = shown();
        // The shown settings of a sheet that shows what the newer one's does are walked there.
        const bool bAsNewer = wHardware != kNewer && base == newer;
        // A setting a control shows shows the value past every range otherwise than its default.
        Case hidden[] = {{{}, kGivenValues[1], true}, {{}, kGivenValues[0], true}};
        for (size_t i = 0; i < settings.Count(); ++i) {
            const bool bShown = settings.Set(*m_pBlock, i, kGivenValues[1]) && shown() != base;
            for (double dValue : kGivenValues) {
                if (bShown && !bAsNewer && settings.Set(*m_pBlock, i, dValue))
                    cases.push_back({{i}, dValue});
            }
            for (Case& c : hidden) {
                if (!bShown && settings.Set(*m_pBlock, i, c.dValue))
                    c.settings.push_back(i);
            }
            settings.Restore(*m_pBlock);
        }
        for (const Case& c : hidden) {
            if (!c.settings.empty())
                cases.push_back(c);
        }
    }
    InitQtControls();
    std::set<std::string> failed;
    int nShownInRange = 0;
    catalogue::Bytes fresh;
    for (const Case& c : cases) {
        if (!m_pBlock) {
            m_pBlock = NewDiagramWith(nType, wHardware);
            fresh = catalogue::Stored(*m_pBlock);
        }
        const Settings settings(*m_pBlock);
        std::string strCase = "type " + std::to_string(nType);
        for (size_t i : c.settings) {
            settings.Set(*m_pBlock, i, c.dValue);
            strCase += " " + settings.Name(i);
        }
        strCase += " = " + std::to_string(c.dValue);
        const catalogue::Bytes before = catalogue::Stored(*m_pBlock);
        m_boxes.Clear();
        std::string strCut;
        std::vector<std::string> seen;
        bool bRefused = false;
        CDialog::SetDialogHook([&](CDialog& dlg) {
            auto& sheet = static_cast<CPropertySheet&>(dlg);
            seen = Shown(sheet);
            strCut = CutFromView(sheet);
            for (int nPage = 0; sheet.SetActivePage(nPage); ++nPage)
                VisitEveryControl(*sheet.GetPage(nPage), nullptr);
            VisitEveryControl(sheet, sheet.GetDlgItem(IDOK));
            bRefused = !PressOrCancel(dlg);
        });
        Properties(m_pBlock);
        FreeClosedWidgets();
        if (!strCut.empty())
            failed.insert(strCase + ":" + strCut);
        else if (bRefused)
            failed.insert(strCase + ": untouched OK refused: " + m_boxes.Boxes()[0].text.ToUtf8());
        else if (c.bHidden) {
            std::string strChanged;
            for (size_t i : c.settings) {
                if (i < settings.fields.size() && settings.fields[i].get(*m_pBlock) != c.dValue)
                    strChanged += " " + settings.Name(i);
            }
            if (catalogue::Stored(*m_pBlock) != before)
                failed.insert(strCase + ": untouched OK changed what no control shows:" + strChanged);
        } else if (catalogue::Stored(*m_pBlock) != before) {
            const std::vector<std::string> again = shown();
            const auto [itSeen, itAgain] = std::ranges::mismatch(seen, again);
            if (!Doc().IsModified() || itSeen != seen.end() || itAgain != again.end())
                failed.insert(strCase + ": untouched OK stored other than the sheet showed: " +
                              (itSeen != seen.end() ? *itSeen : "") + " -> " + (itAgain != again.end() ? *itAgain : ""));
            ++nShownInRange;
        }
        settings.Restore(*m_pBlock);
        if (catalogue::Stored(*m_pBlock) != fresh)
            m_pBlock = nullptr;  // the next case starts from a fresh block
    }
    for (const std::string& strFailed : failed)
        ADD_FAILURE() << strFailed;
    std::printf("%zu settings at a given value, %d brought into range as shown\n", cases.size(), nShownInRange);
}

INSTANTIATE_TEST_SUITE_P(EveryType, UntouchedSheet, ::testing::Combine(::testing::Values(kOlder, kNewer), ::testing::ValuesIn(TypesWithSheets())),
                         [](const auto& info) {
                             return (std::get<0>(info.param) == kOlder ? "Older_T" : "Newer_T") + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
