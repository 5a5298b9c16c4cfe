// The ladder element sheet: the operand lists by element kind and generation, the choice by
// list, search box and double click, a typed operand that begins no entry refused, the exact
// selection of the element's operand, the comment and simulated input kept per operand, and
// Apply of several open sheets in a simulation.
#include "SheetFixture.h"

#include "blocks/BlockIn.h"
#include "blocks/BlockTypes.h"
#include "document/SimScan.h"
#include "editor/DiagramConsistency.h"
#include "pages/blocks/IoPageIds.h"
#include "pages/ladder/LadderOperands.h"
#include "pages/ladder/PropShLadIO.h"
#include "pages/sheet/PageIds.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FrameIds.h"
#include "platform/ui/ListBox.h"
#include "support/QtTestInput.h"

#include <algorithm>
#include <vector>

namespace {

// Two hardware codes the fixture switches between. The first test expects the older code to list
// no F entries and 16 S entries, and the newer code to list 5 F and 64 S. SetUp makes the newer
// code the default for every test.
constexpr WORD kOlder = 0x1188;
constexpr WORD kNewer = 0x5188;

// Keeps only each entry's display text, in list order, so the tests can match by prefix. The
// operand numbers are dropped, so a test that needs them keeps the entries themselves.
std::vector<CString> Texts(const std::vector<LadderOperandEntry>& entries)
{
    std::vector<CString> texts;
    for (const LadderOperandEntry& entry : entries)
        texts.push_back(entry.strText);
    return texts;
}

// Compares the first GetLength() characters of each text with the prefix. A short prefix therefore
// counts every longer name too: "M" counts both "M1[" and "M12[".
int CountPrefix(const std::vector<CString>& texts, LPCTSTR lpszPrefix)
{
    const CString strPrefix = lpszPrefix;
    return int(std::count_if(texts.begin(), texts.end(),
                             [&](const CString& s) { return s.Left(strPrefix.GetLength()) == strPrefix; }));
}

// Returns the position of the first text that begins with the prefix, or -1 if none does. A short
// prefix such as "M12" finds whichever matching text comes first in the list order.
int IndexOf(const std::vector<CString>& texts, LPCTSTR lpszPrefix)
{
    const CString strPrefix = lpszPrefix;
    const auto it = std::find_if(texts.begin(), texts.end(),
                                 [&](const CString& s) { return s.Left(strPrefix.GetLength()) == strPrefix; });
    return it == texts.end() ? -1 : int(it - texts.begin());
}

// Every test starts with a ladder document on the newer hardware code. Operand lists are rebuilt
// from Doc() on each call, so a test that changes m_wHardwareCode sees the other generation at
// once.
class LadderSheet : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        Doc().m_nDocType = DOC_TYPE_LAD;
        Doc().m_wHardwareCode = kNewer;
    }
    // Places a block at x 200 and sets its operand directly, without going through the sheet.
    // Callers pass different y values so that elements placed in one test stay apart.
    CBlockObj* Element(int nType, int nOperand, int y = 100)
    {
        CBlockObj* pElement = Block(nType, 200, y);
        pElement->m_nOperand = nOperand;
        return pElement;
    }
    // nOwn is the element's own operand. The coil test expects the coil's own M7 to stay listed,
    // while M0, which another coil uses, is missing from the list.
    std::vector<CString> List(int nType, int nOwn) const { return Texts(BuildLadderOperandList(Doc(), nType, nOwn)); }
    // The cast is only valid for a sheet opened for a ladder element, which is the only kind of
    // sheet the callers here pass in.
    static CPropPageLadIO& LadPage(CPropertySheet& sheet) { return *static_cast<CPropShLadIO&>(sheet).m_pLadPage; }
    static CListBox& ListBox(CPropertySheet& sheet)
    {
        return *static_cast<CListBox*>(LadPage(sheet).GetDlgItem(IDC_LAD_OPERAND_LIST));
    }
    // Returns an empty string when GetCurSel is negative, so a test can tell "nothing selected"
    // apart from an entry that is selected.
    static CString SelectedText(CPropertySheet& sheet)
    {
        CString str;
        if (ListBox(sheet).GetCurSel() >= 0)
            ListBox(sheet).GetText(ListBox(sheet).GetCurSel(), str);
        return str;
    }
    // FindString(-1, ...) searches from the first item for a text beginning with the prefix. The
    // ASSERT in this void helper only leaves the helper, so the calling test keeps running after
    // the failure is recorded.
    static void Choose(CPropertySheet& sheet, LPCTSTR lpszPrefix)
    {
        const int nIndex = ListBox(sheet).FindString(-1, lpszPrefix);
        ASSERT_GE(nIndex, 0) << CString(lpszPrefix).ToUtf8();
        ListBox(sheet).UserSelect(nIndex);
    }
    // During a simulation, Properties leaves the sheet open. The view registers it under the
    // element's block number, and callers check the result against nullptr.
    CPropShLadIO* OpenModeless(CBlockObj* pElement)
    {
        Properties(pElement);
        return V().OpenLadSheets().Find(pElement->m_nNumber);
    }
};

// Lists a make contact's operands for each generation. The 128 inputs come first, exactly one High
// and one Low entry appear, and the S entries come last.
TEST_F(LadderSheet, ContactListsFollowTheGeneration)
{
    struct Case {
        WORD wHardware;
        int nF;
        int nS;
        LPCTSTR lpszLastS;
    };
    // The older code lists 16 S entries ending at S0.15. The newer code lists 64 entries ending at
    // S3.15, which fits four groups of 16.
    for (const Case& c : {Case{kOlder, 0, 16, _T("S0.15")}, Case{kNewer, 5, 64, _T("S3.15")}}) {
        SCOPED_TRACE(c.wHardware);
        Doc().m_wHardwareCode = c.wHardware;
        const std::vector<CString> texts = List(BT_MAKE, NUM_INPUT);
        EXPECT_EQ(CountPrefix(texts, _T("I")), 128);
        EXPECT_EQ(texts.front(), CString(_T("I000[Input]")));
        EXPECT_EQ(CountPrefix(texts, _T("F")), c.nF);
        EXPECT_EQ(CountPrefix(texts, _T("High")), 1);
        EXPECT_EQ(CountPrefix(texts, _T("Low")), 1);
        EXPECT_EQ(CountPrefix(texts, _T("S")), c.nS);
        EXPECT_EQ(texts.back().Left(CString(c.lpszLastS).GetLength()), CString(c.lpszLastS));
    }
}

// The four AND blocks are placed first so that a block B3 exists. The test expects the S entries,
// then the coils (Q003 before M12), then the blocks.
TEST_F(LadderSheet, AContactReadsCoilsAndBlocksInOrderAndStoresTheCoil)
{
    for (int i = 0; i < 4; ++i)
        Block(BT_AND, 400, 50 + 60 * i);
    CBlockObj* pQCoil = Element(BT_RELAY_COIL, NUM_OUTPUT + 3, 100);
    CBlockObj* pMCoil = Element(BT_RELAY_COIL, NUM_FLAG + 12, 200);
    CBlockObj* pContact = Element(BT_MAKE, NUM_INPUT, 300);
    const std::vector<LadderOperandEntry> entries = BuildLadderOperandList(Doc(), BT_MAKE, NUM_INPUT);
    const std::vector<CString> texts = Texts(entries);
    const int nQ = IndexOf(texts, _T("Q003"));
    const int nM = IndexOf(texts, _T("M12"));
    const int nB3 = IndexOf(texts, _T("B3"));
    ASSERT_GE(nQ, IndexOf(texts, _T("S3.15")));
    EXPECT_LT(nQ, nM);
    EXPECT_LT(nM, nB3);
    // A coil's entry carries the coil block's number as its operand, not its address. Choosing M12
    // therefore stores pMCoil->m_nNumber.
    EXPECT_EQ(entries[size_t(nQ)].nOperand, pQCoil->m_nNumber);
    EditModal(pContact, [](CPropertySheet& sheet) { Choose(sheet, _T("M12")); }, IDOK);
    EXPECT_EQ(pContact->m_nOperand, pMCoil->m_nNumber) << "the coil's number, not 1328";
    EXPECT_TRUE(DiagramIsConsistent(Doc(), &V()));
}

// Other elements take M0 and NUM_OUTPUT + 18. Other tests in this file show NUM_OUTPUT + 16 as
// Q100, so + 18 is Q102. Q707 is listed but Q008 is not, which fits 8 points per module.
TEST_F(LadderSheet, ACoilIsOfferedOnlyAddressesNoOtherElementUses)
{
    Element(BT_RELAY_COIL, NUM_FLAG, 100);
    Element(BT_INV_OUT, NUM_OUTPUT + 16 + 2, 200);
    CBlockObj* pCoil = Element(BT_RELAY_COIL, NUM_FLAG + 7, 300);
    const std::vector<CString> texts = List(BT_RELAY_COIL, pCoil->m_nOperand);
    EXPECT_EQ(texts.front().Left(3), CString(_T("M1[")));
    EXPECT_EQ(CountPrefix(texts, _T("M")), 511);
    EXPECT_EQ(CountPrefix(texts, _T("Q")), 63) << "8 points of 8 modules, one taken";
    EXPECT_EQ(IndexOf(texts, _T("Q102")), -1);
    EXPECT_NE(IndexOf(texts, _T("Q707")), -1);
    EXPECT_EQ(IndexOf(texts, _T("Q008")), -1);
    EXPECT_EQ(CountPrefix(texts, _T("X")), 128);
    CString strSelected;
    // The dialog is only read and then cancelled. The list opens with the coil's own operand, M7,
    // selected.
    EditModal(pCoil, [&](CPropertySheet& sheet) { strSelected = SelectedText(sheet); }, IDCANCEL);
    EXPECT_EQ(strSelected.Left(3), CString(_T("M7[")));
}

// A block counts as an analog source only with bit 0x20 of m_nCapFlags set, so the AND block with
// that bit cleared is left out. AQ comes before AM even though the AM element was placed first, so
// the list follows operand class, not placement order.
TEST_F(LadderSheet, AnAnalogContactListsInputsThenAnalogOutputsThenAnalogBlocks)
{
    Element(BT_AOUT_LAD, NUM_ANALOG_FLAG + 3, 100);
    Element(BT_AOUT_LAD, NUM_ANALOG_OUT + 5, 200);
    CBlockObj* pAnalogBlock = Block(BT_AMATH, 400, 100);
    pAnalogBlock->m_nCapFlags |= 0x20;
    Block(BT_AND, 400, 200)->m_nCapFlags &= BYTE(~0x20);
    const std::vector<CString> texts = List(BT_ACONTACT, NUM_ANALOG_IN);
    // The 64 analog inputs come first, followed by one entry each for the used analog output, the
    // analog flag and the analog block.
    ASSERT_EQ(texts.size(), 64u + 3u);
    EXPECT_EQ(texts[63].Left(5), CString(_T("AI707")));
    EXPECT_EQ(texts[64].Left(5), CString(_T("AQ101")));
    EXPECT_EQ(texts[65].Left(3), CString(_T("AM3")));
    EXPECT_EQ(texts[66].Left(2), CString(_T("B0")));
}

// Thirteen AND blocks exist before one of them is renumbered. Each operand below is set directly
// and OK is pressed without changes, so the selection shows only whether the list finds that exact
// operand.
TEST_F(LadderSheet, TheSelectionIsTheOperandExactlyOrNothing)
{
    for (int i = 0; i < 13; ++i)
        Block(BT_AND, 400, 20 + 30 * i);
    struct Case {
        int nOperand;
        LPCTSTR lpszSelected;  // empty: nothing selected
    };
    // No block B1 exists any more but B12 does; no coil numbered 21005.
    Doc().FindBlockByNumber(9001)->m_nNumber = 9099;
    const Case cases[] = {{1302, _T("F2[")}, {NUM_INPUT + 33, _T("I101[")}, {9001, _T("")}, {21005, _T("")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nOperand);
        CBlockObj* pContact = Element(BT_MAKE, c.nOperand, 300);
        CString strSelected;
        EditModal(pContact, [&](CPropertySheet& sheet) { strSelected = SelectedText(sheet); }, IDOK);
        // With an empty expectation, Left(0) always equals "", so this check alone passes for any
        // selection. The next line catches a stray selection.
        EXPECT_EQ(strSelected.Left(CString(c.lpszSelected).GetLength()), CString(c.lpszSelected));
        EXPECT_EQ(strSelected.IsEmpty(), CString(c.lpszSelected).IsEmpty());
        // OK with an operand the list cannot show keeps that operand rather than storing a nearby
        // entry.
        EXPECT_EQ(pContact->m_nOperand, c.nOperand) << "an unchanged OK keeps the operand";
    }
}

TEST_F(LadderSheet, TheSearchBoxSelectsByPrefixAndADoubleClickConfirms)
{
    CBlockObj* pCoil = Element(BT_RELAY_COIL, NUM_FLAG, 100);
    CString strSelected;
    // Setting the search text runs the search. The lowercase "q1" still selects Q100, so the
    // search ignores case here. The double click then ends the modal sheet as OK, which lets
    // Properties return.
    CDialog::SetDialogHook([&](CDialog& dlg) {
        auto& sheet = static_cast<CPropertySheet&>(dlg);
        LadPage(sheet).GetDlgItem(IDC_LAD_SEARCH)->SetWindowText(_T("q1"));
        strSelected = SelectedText(sheet);
        EXPECT_EQ(ListBox(sheet).GetTopIndex(), ListBox(sheet).GetCurSel()) << "the entry found comes into view";
        ListBox(sheet).UserDoubleClick(ListBox(sheet).GetCurSel());
    });
    Properties(pCoil);
    EXPECT_EQ(strSelected.Left(4), CString(_T("Q100")));
    EXPECT_EQ(pCoil->m_nOperand, NUM_OUTPUT + 16) << "the double click closed the sheet as OK";
}

// Every kind of element and class of operand, typed into the search box after the simulation
// page was shown: a text that begins an entry is what OK stores, and the simulation page shows
// that operand's input; one that begins none is refused with a word, in the editor and in a
// simulation, the sheet open and nothing stored; Cancel after typing stores nothing.
TEST_F(LadderSheet, ATypedOperandIsStoredOrRefusedAndTheSimulationPageFollowsIt)
{
    // The search box is retyped through Qt key input, so the test cannot run on other back ends.
    if (!RunningApp::OnQt())
        GTEST_SKIP() << "keys through the Qt widgets";
    InitQtControls();
    const int nBlock = Block(BT_AND, 400, 100)->m_nNumber;
    const int nQCoil = Element(BT_RELAY_COIL, NUM_OUTPUT + 4, 50)->m_nNumber;
    // One record is stored under each input the cases can store (I003, F2 and AI003). After a
    // typed operand, the simulation page must show exactly these values.
    const OperandSimRecord picked{0, 40, 20, 90, SIM_INPUT_FREQUENCY};
    for (const int nInput : {NUM_INPUT + 3, NUM_FKEY + 2, NUM_ANALOG_IN + 3})
        Doc().m_mapOperandSim.SetAt(nInput, picked);
    // Each case gives the element kind, the operand it opens with, a text that begins an entry and
    // the operand OK stores for it, and a text that begins no entry in that element's list.
    const struct {
        int nType, nOpen;
        const char* pszTyped;
        int nStored;
        const char* pszUnmatched;
    } cases[] = {
        {BT_MAKE, NUM_INPUT, "I003", NUM_INPUT + 3, "B001"},     {BT_MAKE, NUM_INPUT, "B0", nBlock, "Q005"},
        {BT_BREAK, NUM_INPUT, "Q004", nQCoil, "M4"},              {BT_BREAK, NUM_INPUT, "F2", NUM_FKEY + 2, "X1"},
        {BT_ACONTACT, NUM_ANALOG_IN, "AI003", NUM_ANALOG_IN + 3, "AQ000"},
        {BT_RELAY_COIL, NUM_FLAG, "M7", NUM_FLAG + 7, "Q008"},   {BT_INV_OUT, NUM_FLAG, "Q007", NUM_OUTPUT + 7, "I001"},
        {BT_RELAY_COIL, NUM_FLAG, "X5", NUM_OPENX + 5, "B0"},
        {BT_AOUT_LAD, NUM_ANALOG_FLAG, "AQ003", NUM_ANALOG_OUT + 3, "AM512"},
        {BT_AOUT_LAD, NUM_ANALOG_FLAG, "AM9", NUM_ANALOG_FLAG + 9, "AI000"},
    };
    // Each case's element goes 40 below the previous one, the first at y 100.
    int y = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        CBlockObj* pElement = Element(c.nType, c.nOpen, y += 40);
        // Round 0 is the unmatched text with OK, round 1 the matched text with Cancel, and round 2
        // the matched text with OK. Only round 2 may change the document.
        const char* texts[] = {c.pszUnmatched, c.pszTyped, c.pszTyped};
        const int buttons[] = {IDOK, IDCANCEL, IDOK};
        for (int i = 0; i < 3; ++i) {
            // Byte snapshot taken before each round, so rounds 0 and 1 can be shown to leave the
            // whole document unchanged.
            const Bytes before = SaveToBytes(Doc());
            // The recorded message boxes are cleared each round, so the count below belongs to
            // this round only.
            m_boxes.Clear();
            SimInputValues shown{};
            CDialog::SetDialogHook([&](CDialog& dlg) {
                auto& sheet = static_cast<CPropShLadIO&>(dlg);
                // Showing the last page and then returning to the first makes sure the simulation
                // page was already shown before the operand is retyped.
                sheet.SetActivePage(sheet.GetPageCount() - 1);
                sheet.SetActivePage(0);
                QtRetype(*sheet.m_pLadPage->GetDlgItem(IDC_LAD_SEARCH), texts[i]);
                // The values, when the mode buttons show them too (an analog input has none).
                const bool bDigital = c.nType != BT_ACONTACT;
                if (sheet.m_pSimPage && (sheet.m_pSimPage->IsDlgButtonChecked(IDC_SIM_FREQUENCY) != 0) == bDigital)
                    shown = sheet.m_pSimPage->GetValues();
                PressOrCancel(dlg, buttons[i]);
            });
            Properties(pElement);
            // Counts the message boxes that name the typed text. There must be exactly one refusal
            // in round 0 and none in rounds 1 and 2.
            const auto named = std::count_if(m_boxes.Boxes().begin(), m_boxes.Boxes().end(),
                                             [&](const auto& box) { return box.text.Find(CString(texts[i])) >= 0; });
            EXPECT_EQ(named, i == 0 ? 1 : 0) << i;
            EXPECT_EQ(pElement->m_nOperand, i == 2 ? c.nStored : c.nOpen) << i;
            EXPECT_TRUE(i == 2 || SaveToBytes(Doc()) == before) << i;
            // Round 0 is skipped because the refused text leaves the page on the operand it opened
            // with. Operands that are not simulated inputs have no simulation values to show.
            EXPECT_TRUE(i == 0 || !IsLadderSimulatedInput(c.nStored) || shown == FromOperandRecord(picked)) << i;
        }
        // Round 2 stored c.nStored, so the operand is reset before the simulation part checks that
        // nothing changes.
        pElement->m_nOperand = c.nOpen;
        StartSimulation();
        CPropShLadIO* pSheet = OpenModeless(pElement);
        ASSERT_NE(pSheet, nullptr);
        QtRetype(*pSheet->m_pLadPage->GetDlgItem(IDC_LAD_SEARCH), c.pszUnmatched);
        // In a simulation, OK with an unmatched text must leave the modeless sheet registered and
        // the operand unchanged. The next command leaves the simulation again.
        Press(*pSheet, IDOK);
        EXPECT_EQ(V().OpenLadSheets().Find(pElement->m_nNumber), pSheet) << "refused in a simulation";
        EXPECT_EQ(pElement->m_nOperand, c.nOpen);
        Command(ID_TOOLS_SIMULATION);
    }
}

// The simulated input, as the comment, belongs to the operand the same OK chose, in the editor
// and with OK during a simulation: the old operand's record, and so its other contacts, stay as
// they were; a page left as it opened leaves the chosen operand's own record alone.
TEST_F(LadderSheet, OkKeepsCommentAndSimulatedInputUnderTheOperandChosenWithOneUndoStep)
{
    // The two records differ only in mode, so a contact's mode shows which record it reads.
    const OperandSimRecord oldOwn{1, 0, 0, 9999, SIM_INPUT_PUSH_BREAK};
    const OperandSimRecord keptOwn{1, 0, 0, 9999, SIM_INPUT_PUSH_MAKE};
    // The page is filled with min 500, max 100 and value 700. The other tests here place the value
    // second, then min, then max, so the expected record reads as a range of 100 to 500 with the
    // value held at 500.
    const SimInputValues typed{0, 500, 100, 500, SIM_INPUT_FREQUENCY};
    for (const bool bSimulating : {false, true}) {
        SCOPED_TRACE(bSimulating);
        // Each pass uses different inputs (2, 3, 4 in the editor; 8, 9, 10 in a simulation), so
        // the second pass does not meet records the first pass wrote.
        const int nOld = NUM_INPUT + (bSimulating ? 8 : 2);
        const int nTyped = nOld + 1;
        const int nKept = nOld + 2;
        Doc().m_mapOperandSim.SetAt(nOld, oldOwn);
        Doc().m_mapOperandSim.SetAt(nKept, keptOwn);
        CBlockObj* pContact = Element(BT_MAKE, nOld, bSimulating ? 300 : 100);
        CBlockObj* pOther = Element(BT_MAKE, nOld, bSimulating ? 400 : 200);
        // Saves the undo baseline before the byte snapshot. Each OK below must add exactly one
        // undo step, so two undos return to these bytes.
        Doc().m_undo.SaveState(&Doc());
        const Bytes before = SaveToBytes(Doc());
        if (bSimulating)
            StartSimulation();
        // Edits modally in the editor and through a modeless sheet in a simulation. When bTouched
        // is set, the comment and simulation values are entered while the old operand is still
        // chosen, and the operand is chosen last. OK must then store everything under the new
        // operand.
        const auto edit = [&](LPCTSTR lpszOperand, bool bTouched) {
            const auto fill = [&](CPropertySheet& sheet) {
                // The three pages are the operand list, the comment and the simulation page.
                ASSERT_EQ(sheet.GetPageCount(), 3) << "an input operand has its simulation page";
                if (bTouched) {
                    ASSERT_TRUE(sheet.SetActivePage(1));
                    SetText(*sheet.GetActivePage(), IDC_COMMENT_EDIT, _T("door"));
                    ASSERT_TRUE(sheet.SetActivePage(2));
                    CPropertyPage& page = *sheet.GetActivePage();
                    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SIM_FREQUENCY, BN_CLICKED), 0);
                    page.CheckDlgButton(IDC_SIM_AUTO_RANGE, 0);
                    SetText(page, IDC_SIM_MIN, _T("500"));
                    SetText(page, IDC_SIM_MAX, _T("100"));
                    SetText(page, IDC_SIM_VALUE, _T("700"));
                    ASSERT_TRUE(sheet.SetActivePage(0));
                }
                Choose(sheet, lpszOperand);
            };
            if (!bSimulating)
                return EditModal(pContact, fill, IDOK);
            CPropShLadIO* pSheet = OpenModeless(pContact);
            ASSERT_NE(pSheet, nullptr);
            fill(*pSheet);
            Press(*pSheet, IDOK);
        };
        CString strTyped;
        // nTyped - NUM_INPUT is 3 in the editor, giving "I003", and 9 in a simulation, giving
        // "I009".
        strTyped.Format(_T("I%03d"), nTyped - NUM_INPUT);
        edit(strTyped, true);
        EXPECT_EQ(pContact->m_nOperand, nTyped);
        CString strComment;
        EXPECT_FALSE(Doc().m_mapOperandComment.Lookup(nOld, strComment));
        EXPECT_TRUE(Doc().m_mapOperandComment.Lookup(nTyped, strComment) && strComment == _T("door"));
        OperandSimRecord record;
        ASSERT_TRUE(Doc().m_mapOperandSim.Lookup(nTyped, record)) << "the operand chosen";
        EXPECT_EQ(FromOperandRecord(record), typed);
        ASSERT_TRUE(Doc().m_mapOperandSim.Lookup(nOld, record));
        EXPECT_EQ(FromOperandRecord(record), FromOperandRecord(oldOwn)) << "the old operand keeps its own";
        // pOther still reads nOld, so it keeps oldOwn's push-break mode.
        EXPECT_EQ(SimulatedInputMode(Doc(), *pOther), SIM_INPUT_PUSH_BREAK) << "and so does its other contact";
        EXPECT_EQ(SimulatedInputMode(Doc(), *pContact), SIM_INPUT_FREQUENCY);

        CString strKept;
        strKept.Format(_T("I%03d"), nKept - NUM_INPUT);
        // Both pages are left as they opened. Choosing I004 (or I010) must leave keptOwn as it
        // was, so the contact now reads push-make.
        edit(strKept, false);
        ASSERT_TRUE(Doc().m_mapOperandSim.Lookup(nKept, record));
        EXPECT_EQ(FromOperandRecord(record), FromOperandRecord(keptOwn)) << "an untouched page leaves it alone";
        EXPECT_EQ(SimulatedInputMode(Doc(), *pContact), SIM_INPUT_PUSH_MAKE);
        ASSERT_TRUE(Doc().m_mapOperandSim.Lookup(nTyped, record));
        EXPECT_EQ(FromOperandRecord(record), typed);
        // In a simulation, the undo checks are skipped and leaving the simulation closes its
        // sheets.
        if (bSimulating) {
            Command(ID_TOOLS_SIMULATION);
            continue;
        }
        EXPECT_TRUE(DiagramIsConsistent(Doc(), &V()));
        // Two OKs were made, so two undos must restore the snapshot taken after SaveState.
        Command(ID_EDIT_UNDO);
        Command(ID_EDIT_UNDO);
        EXPECT_EQ(SaveToBytes(Doc()), before);
    }
}

// A coil's comment used to be dropped on OK; it lives under its address, where the diagram
// draws it from and where a contact reading the coil finds it. A contact reading a function
// block shows and edits that block's own comment.
TEST_F(LadderSheet, CommentsLiveUnderTheOperandTheDiagramDrawsThemFrom)
{
    // nKey is the map key the comment must end up under. A break contact that reads the coil by
    // block number shares the coil's address key, NUM_FLAG + 5.
    CBlockObj* pCoil = Element(BT_RELAY_COIL, NUM_FLAG + 5, 100);
    CBlockObj* pAnd = Block(BT_AND, 400, 100);
    struct Case {
        int nType;
        int nOperand;
        int nKey;  // -1: the function block's own comment
    };
    const Case cases[] = {
        {BT_MAKE, NUM_INPUT + 3, NUM_INPUT + 3},      {BT_RELAY_COIL, NUM_FLAG + 5, NUM_FLAG + 5},
        {BT_BREAK, pCoil->m_nNumber, NUM_FLAG + 5},   {BT_AOUT_LAD, NUM_ANALOG_FLAG + 3, NUM_ANALOG_FLAG + 3},
        {BT_MAKE, NUM_HIGH, NUM_HIGH},                {BT_MAKE, pAnd->m_nNumber, -1},
    };
    int nComment = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nOperand);
        // The coil case reuses pCoil, so the break contact that follows shows "note 3", which
        // replaced "note 2" under the same key.
        CBlockObj* pElement = c.nType == BT_RELAY_COIL ? pCoil : Element(c.nType, c.nOperand, 300);
        CString strText;
        strText.Format(_T("note %d"), ++nComment);
        const INT_PTR nEntries = Doc().m_mapOperandComment.GetCount();
        EditModal(pElement, [&](CPropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(1));
            SetText(*sheet.GetActivePage(), IDC_COMMENT_EDIT, strText);
        }, IDOK);
        CString strStored;
        if (c.nKey < 0) {
            // A function block's comment goes into the block itself, so the operand map must not
            // grow.
            EXPECT_EQ(Doc().m_mapOperandComment.GetCount(), nEntries);
            strStored = pAnd->m_strComment;
        } else {
            EXPECT_TRUE(Doc().m_mapOperandComment.Lookup(c.nKey, strStored));
        }
        EXPECT_EQ(strStored, strText);
        CString strShown;
        // The sheet is reopened and cancelled only to read what its comment page shows on opening.
        OnModal([&](CPropertySheet& sheet) { strShown = static_cast<CPropShLadIO&>(sheet).m_pageComment.m_strComment; },
                IDCANCEL);
        Properties(pElement);
        EXPECT_EQ(strShown, strText) << "the sheet opens with the comment it stored";
    }
}

// The comment belongs to the operand the sheet chose, in the editor and with OK during a
// simulation; a comment left as it opened leaves the chosen operand's own comment as it was.
TEST_F(LadderSheet, TheCommentGoesToTheOperandTheSheetChose)
{
    struct Case {
        bool bSimulating;
        int nFirst;        // the coil's operand as placed
        LPCTSTR lpszTyped; // chosen with "Pump" typed
        int nTyped;
        LPCTSTR lpszKept;  // chosen next, the comment page left alone
        int nKept;
    };
    const Case cases[] = {{false, NUM_OUTPUT, _T("Q003"), NUM_OUTPUT + 3, _T("Q005"), NUM_OUTPUT + 5},
                          {true, NUM_OUTPUT + 1, _T("Q002"), NUM_OUTPUT + 2, _T("Q006"), NUM_OUTPUT + 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bSimulating);
        // "Valve" is stored in advance under the operand chosen second. Choosing that operand
        // without touching the comment page must keep it.
        Doc().m_mapOperandComment.SetAt(c.nKept, _T("Valve"));
        CBlockObj* pCoil = Element(BT_RELAY_COIL, c.nFirst, c.bSimulating ? 300 : 100);
        if (c.bSimulating)
            StartSimulation();
        // The list deduces std::pair<LPCTSTR, LPCTSTR> from its first element. nullptr in the
        // second pair means the comment page is left as it opened. Unlike the simulated-input
        // test, the operand is chosen here before the comment is typed.
        for (const auto& choice : {std::pair{c.lpszTyped, _T("Pump")}, {c.lpszKept, nullptr}}) {
            const LPCTSTR lpszOperand = choice.first;
            const LPCTSTR lpszComment = choice.second;
            const auto fill = [&](CPropertySheet& sheet) {
                Choose(sheet, lpszOperand);
                ASSERT_TRUE(sheet.SetActivePage(1));
                if (lpszComment)
                    SetText(*sheet.GetActivePage(), IDC_COMMENT_EDIT, lpszComment);
            };
            if (c.bSimulating) {
                CPropShLadIO* pSheet = OpenModeless(pCoil);
                ASSERT_NE(pSheet, nullptr);
                fill(*pSheet);
                Press(*pSheet, IDOK);
            } else {
                EditModal(pCoil, fill, IDOK);
            }
        }
        if (c.bSimulating)
            Command(ID_TOOLS_SIMULATION);
        EXPECT_EQ(pCoil->m_nOperand, c.nKept);
        CString strComment;
        EXPECT_FALSE(Doc().m_mapOperandComment.Lookup(c.nFirst, strComment));
        EXPECT_TRUE(Doc().m_mapOperandComment.Lookup(c.nTyped, strComment) && strComment == _T("Pump"));
        EXPECT_TRUE(Doc().m_mapOperandComment.Lookup(c.nKept, strComment) && strComment == _T("Valve"));
    }
}

TEST_F(LadderSheet, AnInputWithoutSimulatedSettingsOpensWithTheDefaults)
{
    struct Case {
        int nType;
        int nOperand;
        SimInputValues expected;
    };
    // Digital inputs default to switch mode with a range of 0 to 9999. An analog input defaults to
    // frequency mode with a range of 0 to 1000.
    const Case cases[] = {
        {BT_MAKE, NUM_INPUT + 4, {1, 0, 0, 9999, SIM_INPUT_SWITCH}},
        {BT_BREAK, NUM_FKEY + 1, {1, 0, 0, 9999, SIM_INPUT_SWITCH}},
        {BT_ACONTACT, NUM_ANALOG_IN + 1, {1, 0, 0, 1000, SIM_INPUT_FREQUENCY}},
    };
    for (const Case& c : cases) {
        for (const int nButton : {IDCANCEL, IDOK}) {
            // The operand and the button are combined into one trace number. Each element is
            // placed at a y that depends on the button, so the Cancel and OK elements stay apart.
            SCOPED_TRACE(c.nOperand * 10 + nButton);
            CBlockObj* pElement = Element(c.nType, c.nOperand, 100 + 50 * nButton);
            SimInputValues shown;
            OnModal([&](CPropertySheet& sheet) { shown = static_cast<CPropShLadIO&>(sheet).m_pSimPage->GetValues(); },
                    nButton);
            Properties(pElement);
            EXPECT_EQ(shown, c.expected);
            EXPECT_EQ(Doc().m_mapOperandSim.GetCount(), 0) << "Cancel and an untouched OK store nothing";
        }
    }
}

TEST_F(LadderSheet, ApplyOfSeveralOpenSheetsWritesEachItsOwnElement)
{
    CBlockObj* pFirst = Element(BT_MAKE, NUM_INPUT, 100);
    CBlockObj* pSecond = Element(BT_MAKE, NUM_INPUT + 1, 200);
    StartSimulation();
    CPropShLadIO* pSheetA = OpenModeless(pFirst);
    CPropShLadIO* pSheetB = OpenModeless(pSecond);
    ASSERT_NE(pSheetA, nullptr);
    ASSERT_NE(pSheetB, nullptr);
    EXPECT_EQ(OpenModeless(pFirst), pSheetA) << "one sheet per element";
    EXPECT_EQ(V().OpenLadSheets().GetCount(), 2);
    // The current selection is moved to the second element. Apply on sheet A must still write
    // sheet A's own element, NUM_INPUT, and not the selected one.
    V().SetCurrentObjects(pSecond, nullptr, nullptr);
    ASSERT_TRUE(pSheetA->SetActivePage(2));
    CWnd& page = *pSheetA->GetPage(2);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SIM_FREQUENCY, BN_CLICKED), 0);
    SetText(page, IDC_SIM_VALUE, _T("12"));
    const int nSnapshots = Snapshots();
    Press(*pSheetA, ID_APPLY_NOW);
    // One Apply adds exactly one snapshot.
    EXPECT_EQ(Snapshots(), nSnapshots + 1);
    OperandSimRecord record;
    ASSERT_TRUE(Doc().m_mapOperandSim.Lookup(NUM_INPUT, record));
    EXPECT_EQ(FromOperandRecord(record), (SimInputValues{1, 12, 0, 9999, SIM_INPUT_FREQUENCY}));
    EXPECT_FALSE(Doc().m_mapOperandSim.Lookup(NUM_INPUT + 1, record)) << "the selected element is not the target";
    // The untouched maximum still reads 9999 on the page after Apply.
    EXPECT_EQ(Text(page, IDC_SIM_MAX), CString(_T("9999")));
    Command(ID_TOOLS_SIMULATION);
    EXPECT_EQ(V().OpenLadSheets().GetCount(), 0) << "leaving the simulation closes the ladder sheets";
}

TEST_F(LadderSheet, ADoubleClickOpensTheElementsSheetModalOrModeless)
{
    CBlockObj* pCoil = Element(BT_RELAY_COIL, NUM_FLAG, 100);
    // Sends a double click to the view at the coil's centre, packing the coordinates into LPARAM
    // as two WORDs.
    const auto dblClick = [&] {
        CRect rect;
        pCoil->GetRect(&rect);
        const CPoint pt = rect.CenterPoint();
        V().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(WORD(pt.x), WORD(pt.y)));
    };
    int nShown = 0;
    // The hook counts each ladder sheet shown modally and cancels it at once, so the editor double
    // click returns.
    CDialog::SetDialogHook([&](CDialog& dlg) {
        nShown += dlg.IsKindOf(RUNTIME_CLASS(CPropShLadIO)) ? 1 : 0;
        dlg.EndDialog(IDCANCEL);
    });
    dblClick();
    EXPECT_EQ(nShown, 1);
    StartSimulation();
    // In a simulation, the double click opens a modeless sheet registered under the coil's number
    // instead.
    dblClick();
    CPropShLadIO* pSheet = V().OpenLadSheets().Find(pCoil->m_nNumber);
    ASSERT_NE(pSheet, nullptr);
    EXPECT_TRUE(pSheet->IsModeless());
    for (int nID : {IDOK, IDCANCEL, ID_APPLY_NOW})
        EXPECT_TRUE(pSheet->GetDlgItem(nID)->IsWindowVisible()) << nID;
    EXPECT_EQ(pSheet->GetPageCount(), 2) << "a coil has no simulation page";
}

TEST_F(LadderSheet, AnAnalogContactWithoutSourcesGetsAThousandInAutomaticRange)
{
    CBlockObj* pContact = Element(BT_ACONTACT, NUM_ANALOG_IN + 2, 100);
    StartSimulation();
    CPropShLadIO* pSheet = OpenModeless(pContact);
    ASSERT_NE(pSheet, nullptr);
    ASSERT_EQ(pSheet->GetPageCount(), 3);
    // An analog input with no sources gets an automatic range of 0 to 1000. OK on an untouched
    // page closes the sheet and adds no record.
    SimInputValues shown = pSheet->m_pSimPage->GetValues();
    EXPECT_EQ(shown.nMin, 0);
    EXPECT_EQ(shown.nMax, 1000);
    Press(*pSheet, IDOK);
    EXPECT_EQ(V().OpenLadSheets().GetCount(), 0);
    OperandSimRecord record;
    EXPECT_FALSE(Doc().m_mapOperandSim.Lookup(NUM_ANALOG_IN + 2, record)) << "an untouched OK writes nothing";
}

TEST_F(LadderSheet, AnAnalogContactsValueBoxShowsWhatOkKeeps)
{
    if (!RunningApp::OnQt())
        GTEST_SKIP() << "keys through the Qt widgets";
    InitQtControls();
    CBlockObj* pContact = Element(BT_ACONTACT, NUM_ANALOG_IN + 2, 100);
    CString strShown;
    EditModal(pContact, [&](CPropertySheet& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(2));
        // 1239 is above the automatic maximum of 1000, so the box shows 1000. Because the page was
        // touched, OK stores a record with that value.
        QtRetype(*sheet.GetActivePage()->GetDlgItem(IDC_SIM_VALUE), "1239");
        strShown = Text(*sheet.GetActivePage(), IDC_SIM_VALUE);
    }, IDOK);
    EXPECT_EQ(strShown, CString(_T("1000"))) << "no sources: 0 .. 1000";
    OperandSimRecord record;
    ASSERT_TRUE(Doc().m_mapOperandSim.Lookup(NUM_ANALOG_IN + 2, record));
    EXPECT_EQ(record.nValue, 1000);
}

}  // namespace
