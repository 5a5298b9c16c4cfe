// The relay and conversion page (controls by type and generation, the shift register's free
// indexes, the R/S priority) and the memory page (the source list without the block itself, the
// value names of the chosen source, and the reference flag that follows it).
#include "PageFixture.h"

#include "blocks/BlockExtended.h"
#include "blocks/BlockRelay.h"
#include "blocks/BlockTypes.h"
#include "pages/blocks/MiscBlockIds.h"
#include "pages/blocks/MiscRelay.h"
#include "pages/sheet/PageIds.h"
#include "platform/ui/ComboBox.h"
#include "support/ComboLines.h"

#include <algorithm>
#include <vector>

namespace {

// The two hardware codes the tests put on the document; in the cases below only the newer one adds
// the shift register's index control to the page.
constexpr WORD kOlderHardware = 0x4188;
constexpr WORD kNewerHardware = 0x5188;

class RelayMemPages : public PageFixture {
protected:
    // Creates a BT_SREG block through Block, passing 200 and the given y, and stores the index
    // straight into the extended parameters so a test can start with registers that already hold
    // indexes.
    CBlockObj* ShiftRegister(int nIndex, int y)
    {
        CBlockObj* pBlock = Block(BT_SREG, 200, y);
        pBlock->m_nParamEx[SREG_INDEX_PARAMEX] = nIndex;
        return pBlock;
    }
};

// Each case names which of six type-specific controls must be visible for a block type and
// hardware code, and all others of the six must be hidden. The name control shows for every type,
// and the shift register is checked on both codes: only the newer code adds the index control.
TEST_F(RelayMemPages, EachTypeShowsItsControls)
{
    struct Case {
        int nType;
        WORD wHardware;
        std::vector<int> shown;  // of the retentivity, priority, bit and index controls
    };
    const Case cases[] = {
        {BT_LR, kNewerHardware, {IDC_RETENTIVITY}}, {BT_TDT, kNewerHardware, {IDC_RETENTIVITY}},
        {BT_PR, kNewerHardware, {IDC_RETENTIVITY, IDC_PRIORITY_R, IDC_PRIORITY_S}}, {BT_BCD, kNewerHardware, {}},
        {BT_GCD, kNewerHardware, {}}, {BT_SREG, kOlderHardware, {IDC_RETENTIVITY, IDC_SREG_BIT, IDC_SREG_BIT_LABEL}},
        {BT_SREG, kNewerHardware, {IDC_RETENTIVITY, IDC_SREG_BIT, IDC_SREG_BIT_LABEL, IDC_SREG_INDEX}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        // Set before the block is made and the page opened, since the page picks its controls from
        // the document's hardware code.
        Doc().m_wHardwareCode = c.wHardware;
        CBlockObj* pBlock = Block(c.nType);
        EditShown(pBlock, [&](CPropertyPage& page) {
            EXPECT_TRUE(Shown(page, IDC_BLOCK_NAME));
            // Every case checks all six controls, so hidden ones are tested too; an empty list
            // means none of them may appear.
            for (int nID : {IDC_RETENTIVITY, IDC_PRIORITY_R, IDC_PRIORITY_S, IDC_SREG_BIT, IDC_SREG_BIT_LABEL, IDC_SREG_INDEX})
                EXPECT_EQ(Shown(page, nID), std::ranges::find(c.shown, nID) != c.shown.end()) << nID;
        }, IDCANCEL);
    }
}

// The words behind hidden controls the sheet sweep gives values; a checked retentivity stays set.
TEST_F(RelayMemPages, ACheckedRetentivityComesBackAsItWas)
{
    for (int nType : {BT_LR, BT_PR}) {
        SCOPED_TRACE(nType);
        CBlockObj* pBlock = Block(nType);
        pBlock->m_nParam[BLOCK_RETENTIVE_PARAM] = 1;
        // OK is pressed with no user action, so the two checked words come only from the page's
        // own transfer.
        RunOK(pBlock, [](CPropertyPage&) {});
        EXPECT_EQ(pBlock->m_nParam[BLOCK_RETENTIVE_PARAM], 1);
        // The relay without priority controls still gets its priority word written as 0.
        EXPECT_EQ(pBlock->m_nParamEx[PR_SET_WINS_PARAMEX], 0);
    }
}

TEST_F(RelayMemPages, AShiftRegisterIsOfferedTheIndexesNoOtherUses)
{
    Doc().m_wHardwareCode = kNewerHardware;
    ShiftRegister(0, 100);
    CBlockObj* pTwo = ShiftRegister(2, 200);
    // With indexes 0 and 2 taken, the -1 arguments give 1 and 3; the page of the register on 2
    // lists 1, 2 and 3, its own index added.
    EXPECT_EQ(FreeShiftRegisterIndexes(Doc(), -1, -1), (std::vector<int>{1, 3})) << "for a third register";
    EditShown(pTwo, [&](CPropertyPage& page) {
        EXPECT_EQ(ComboLines(page, IDC_SREG_INDEX), (std::vector<CString>{_T("1"), _T("2"), _T("3")}))
            << "the one on index 2 keeps its own";
        EXPECT_EQ(Selected(page, IDC_SREG_INDEX), CString(_T("2")));
        // Position 2 holds the line "3", so a stored 3 shows the index is read from the line's
        // text rather than its position.
        Combo(page, IDC_SREG_INDEX).SetCurSel(2);
        Combo(page, IDC_SREG_BIT).SetCurSel(9);
    }, IDOK);
    EXPECT_EQ(pTwo->m_nParamEx[SREG_INDEX_PARAMEX], 3) << "the line's number, not its place";
    EXPECT_EQ(pTwo->m_nParamEx[SREG_BIT_PARAMEX], 9);
    // The same list in a simulation's sheet.
    CAllPropertySheet* pSheet = RunningSheet(pTwo);
    ASSERT_NE(pSheet, nullptr);
    EXPECT_EQ(ComboLines(*pSheet->m_pMainPage, IDC_SREG_INDEX), (std::vector<CString>{_T("1"), _T("2"), _T("3")}));
    EXPECT_EQ(Selected(*pSheet->m_pMainPage, IDC_SREG_INDEX), CString(_T("3")));
}

TEST_F(RelayMemPages, OnTheOlderGenerationTheIndexStaysAsStored)
{
    Doc().m_wHardwareCode = kOlderHardware;
    CBlockObj* pReg = ShiftRegister(2, 100);
    // Only the bit is changed; the hidden index control must not overwrite the stored 2.
    EditModal(pReg, [&](CPropertySheet& sheet) { Combo(*sheet.GetActivePage(), IDC_SREG_BIT).SetCurSel(4); }, IDOK);
    EXPECT_EQ(pReg->m_nParamEx[SREG_INDEX_PARAMEX], 2);
    EXPECT_EQ(pReg->m_nParamEx[SREG_BIT_PARAMEX], 4);
}

TEST_F(RelayMemPages, APulseRelayOpensOnItsPriorityAndAClickMarksThePage)
{
    CBlockObj* pRelay = Block(BT_PR);
    pRelay->m_nParamEx[PR_SET_WINS_PARAMEX] = 1;
    EditShown(pRelay, [&](CPropertyPage& page) {
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_PRIORITY_S));
        EXPECT_FALSE(page.IsDlgButtonChecked(IDC_PRIORITY_R));
        // The flag is cleared first so that only the click can set it again.
        page.SetModified(FALSE);
        Click(page, IDC_PRIORITY_R);
        EXPECT_TRUE(page.IsModified());
    }, IDOK);
    EXPECT_EQ(pRelay->m_nParamEx[PR_SET_WINS_PARAMEX], 0);
}

TEST_F(RelayMemPages, ANewMemoryBlockOpensWithTheDashLinesAndStoresNoSource)
{
    CBlockObj* pMem = Block(BT_MEM, 200, 100);
    Block(BT_COUNTER, 200, 200);
    EditShown(pMem, [&](CPropertyPage& page) {
        // A new memory block selects the line of 51 dashes, and its value list holds only a line
        // of 33 dashes; OK then stores no reference, a clear flag and block index 0.
        EXPECT_EQ(Selected(page, IDC_MEM_BLOCK), CString(_T('-'), 51));
        EXPECT_EQ(ComboLines(page, IDC_MEM_INDEX), (std::vector<CString>{CString(_T('-'), 33)}));
        for (const CString& line : ComboLines(page, IDC_MEM_BLOCK)) {
            CString strOwn;
            // Lines naming a block start with "B", the block number less NUM_FUNCTION_BLOCK, and
            // "["; no line may start with the memory block's own name.
            strOwn.Format(_T("B%d["), pMem->m_nNumber - NUM_FUNCTION_BLOCK);
            EXPECT_NE(line.Find(strOwn), 0) << "the block never offers itself";
        }
    }, IDOK);
    EXPECT_EQ(pMem->m_pRefBlock[0], nullptr);
    EXPECT_EQ(pMem->m_nParam[BLOCK_REF_USED_PARAM], 0);
    EXPECT_EQ(pMem->m_nParam[MEM_BLOCK_INDEX_PARAM], 0);
}

TEST_F(RelayMemPages, ChoosingASourceListsItsValuesAndTheFlagFollowsTheChoice)
{
    CBlockObj* pMem = Block(BT_MEM, 200, 100);
    CBlockObj* pSource = Block(BT_MAXMIN, 200, 200);
    EditShown(pMem, [&](CPropertyPage& page) {
        CComboBox& blocks = Combo(page, IDC_MEM_BLOCK);
        ASSERT_GE(blocks.GetCount(), 2);
        blocks.UserSelect(1);
        EXPECT_EQ(ComboLines(page, IDC_MEM_INDEX).size(), 4u);
        EXPECT_EQ(Combo(page, IDC_MEM_INDEX).GetCurSel(), 0);
        Combo(page, IDC_MEM_INDEX).UserSelect(2);
    }, IDOK);
    EXPECT_EQ(pMem->m_pRefBlock[0], pSource);
    EXPECT_EQ(pMem->m_nParam[BLOCK_REF_USED_PARAM], 1);
    EXPECT_EQ(pMem->m_nParam[MEM_BLOCK_INDEX_PARAM], 1);
    EXPECT_EQ(pMem->m_nParam[MEM_VALUE_INDEX_PARAM], 2);
    // Opened again on its source; the dash line takes it away, flag and all, on Apply too.
    CAllPropertySheet* pSheet = RunningSheet(pMem);
    ASSERT_NE(pSheet, nullptr);
    CWnd& page = *pSheet->m_pMainPage;
    EXPECT_EQ(Combo(page, IDC_MEM_BLOCK).GetCurSel(), 1);
    EXPECT_EQ(Combo(page, IDC_MEM_INDEX).GetCurSel(), 2);
    // Choosing the dash line again replaces the value list with one 51-dash line, and Apply alone
    // must clear both the reference and its flag.
    Combo(page, IDC_MEM_BLOCK).UserSelect(0);
    EXPECT_EQ(ComboLines(page, IDC_MEM_INDEX), (std::vector<CString>{CString(_T('-'), 51)}));
    Press(*pSheet, ID_APPLY_NOW);
    EXPECT_EQ(pMem->m_pRefBlock[0], nullptr);
    EXPECT_EQ(pMem->m_nParam[BLOCK_REF_USED_PARAM], 0);
}

}  // namespace
