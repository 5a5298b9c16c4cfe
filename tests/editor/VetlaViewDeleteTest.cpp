/*
 * Tests Edit > Delete in the view: each test selects objects through the Delete helper, runs
 * OnEditDelete and checks what follows. Deleting a function block renumbers the blocks after it
 * and rewrites the numbers that named them in pin sources, data log items and message text
 * widgets, or releases those references when the block itself goes. Deleting wires reopens pins, a
 * deleted coil takes the contacts that read it, and a deleted connector takes its partner. Undo
 * after a delete and the enabling of Select All are checked as well.
 */
#include "editor/EditDocuments.h"

#include "blocks/BlockComment.h"
#include "blocks/BlockDataLog.h"
#include "blocks/BlockMSGTEXT.h"
#include "blocks/Widget.h"
#include "document/ConnectorSearch.h"
#include "platform/core/CmdTarget.h"

#include <gtest/gtest.h>

namespace {

class DeleteTest : public EditingTest {
protected:
    // Attaches a widget showing pShown to the message text's first widget array and stores both
    // the pointer and the block number, so renumbering can be checked on the stored number.
    static CWidget* ShowBlock(CBlockObj* pText, CBlockObj* pShown)
    {
        auto* pWidget = new CWidget;
        pWidget->m_pBlock = pShown;
        pWidget->m_nBlockNumber = pShown->m_nNumber;
        static_cast<CBlockMSGTEXT*>(pText)->WidgetArray(0).Add(pWidget);
        return pWidget;
    }
    // The objects selected in d and deleted as Edit > Delete deletes them.
    template <class... T>
    static void Delete(EditDocument& d, T*... pObjects)
    {
        (d.Select(pObjects), ...);
        // Each object passed in is selected first, so one OnEditDelete removes them all in a
        // single command.
        d.View().OnEditDelete();
    }
};

TEST_F(DeleteTest, DeletingAFunctionBlockRenumbersTheRestAndEveryoneFollows)
{
    EditDocument& d = NewDocument();
    CBlockObj* pFirst = d.Block(BT_DPR, 100, 100);
    CBlockObj* pAnd = d.Block(BT_AND, 200, 100);
    CBlockObj* pCounter = d.Block(BT_COUNTER, 300, 100);
    CBlockObj* pOut = d.Block(BT_OUT, 450, 100);
    CBlockObj* pText = d.Block(BT_MSGTEXT, 100, 300);
    d.Wire(pAnd, 10, pCounter, 0);
    d.Wire(pCounter, 10, pOut, 0);
    auto* pLog = static_cast<CBlockDataLog*>(d.Block(BT_DATALOG, 100, 400));
    DataLogItem item;
    item.strItem = _T("B2");
    item.nValue1 = pCounter->m_nNumber;
    // The log item keeps the counter both by number in nValue1 and by pointer in nSpare.
    item.nSpare = pCounter;
    pLog->m_arrLogItems.Add(item);
    pLog->m_nParam[DATALOG_COUNT_PARAM] = 1;
    CWidget* pWidget = ShowBlock(pText, pCounter);
    // DPR, AND and counter get 9000 to 9002 in creation order. The output is not in this sequence,
    // since the text ends at 9002 after one deletion.
    ASSERT_EQ(pCounter->m_nNumber, 9002);

    Delete(d, pFirst);

    // Deleting 9000 shifts each later function block down by one: the AND becomes 9000, the
    // counter 9001 and the message text 9002.
    EXPECT_EQ(pAnd->m_nNumber, 9000);
    EXPECT_EQ(pCounter->m_nNumber, 9001);
    EXPECT_EQ(pText->m_nNumber, 9002);
    EXPECT_EQ(pOut->m_nPinSource[0], 9001);
    CString strName;
    g_mapBlockNames.Lookup(BT_COUNTER, strName);
    EXPECT_EQ(pLog->m_arrLogItems[0].nValue1, 9001);
    // The log item's text is rebuilt for the counter's new number as B1 followed by the counter's
    // type name from g_mapBlockNames.
    EXPECT_EQ(pLog->m_arrLogItems[0].strItem, CString(_T("B1")) + strName);
    EXPECT_EQ(pWidget->m_nBlockNumber, 9001);
    EXPECT_TRUE(d.View().Selection().Blocks().IsEmpty());
    EXPECT_TRUE(d.Doc().m_undo.CanUndo());
    EXPECT_TRUE(DiagramIsConsistent(d.Doc(), &d.View()));

    // The counter goes: the data log and the message text let go of it.
    Delete(d, pCounter);
    EXPECT_EQ(pLog->m_arrLogItems.GetSize(), 0);
    EXPECT_EQ(pLog->m_nParam[DATALOG_COUNT_PARAM], 0);
    EXPECT_EQ(static_cast<CBlockMSGTEXT*>(pText)->WidgetArray(0).GetSize(), 0);
    // With the counter gone, the output's pin 0 is open again.
    EXPECT_EQ(pOut->m_nPinSource[0], LINK_OPEN);
    EXPECT_TRUE(DiagramIsConsistent(d.Doc(), &d.View()));
}

TEST_F(DeleteTest, AnInputLeftWithoutWiresIsOpenAgain)
{
    EditDocument& d = NewDocument();
    CBlockObj* pIn = d.Block(BT_IN, 100, 100);
    CBlockObj* pAnd = d.Block(BT_AND, 300, 100);
    CBlockObj* pOr = d.Block(BT_OR, 300, 300);
    CConnectLineObj* pToAnd = d.Wire(pIn, 10, pAnd, 0);
    d.Wire(pIn, 10, pOr, 1);
    // Two wires from the same output pin put a junction dot on at least one of them.
    ASSERT_FALSE(JunctionsOf(pToAnd).empty() && JunctionsOf(d.Lines()[1]).empty());

    Delete(d, pToAnd);
    EXPECT_EQ(pAnd->m_nPinSource[0], LINK_OPEN);
    // The output still feeds the OR; the remaining wire has no dot left.
    EXPECT_EQ(pIn->m_nPinSource[10], pOr->m_nNumber);
    ASSERT_EQ(d.Lines().size(), 1u);
    EXPECT_TRUE(JunctionsOf(d.Lines()[0]).empty());
    EXPECT_TRUE(DiagramIsConsistent(d.Doc(), &d.View()));

    Delete(d, d.Lines()[0]);
    EXPECT_EQ(pOr->m_nPinSource[1], LINK_OPEN);
    // Once the output feeds nothing, its pin 10 holds LINK_OUTPUT again.
    EXPECT_EQ(pIn->m_nPinSource[10], LINK_OUTPUT);
}

TEST_F(DeleteTest, DeletingACoilTakesTheContactsThatReadIt)
{
    EditDocument& d = NewDocument(DOC_TYPE_LAD);
    CBlockObj* pCoil = d.Block(BT_RELAY_COIL, 300, 100);
    CBlockObj* pReads = d.Block(BT_MAKE, 100, 300);
    CBlockObj* pBreak = d.Block(BT_BREAK, 100, 400);
    CBlockObj* pOther = d.Block(BT_MAKE, 100, 500);
    // Both contacts read the coil through m_nOperand, while pOther does not, and pOther is the
    // only block expected to survive.
    pReads->m_nOperand = pCoil->m_nNumber;
    pBreak->m_nOperand = pCoil->m_nNumber;
    d.Wire(d.Rail(), 10, pReads, 0);
    Delete(d, pCoil);
    ASSERT_EQ(d.Blocks().size(), 1u);
    EXPECT_EQ(d.Blocks()[0], pOther);
    // The rung into pReads is removed along with the contact.
    EXPECT_TRUE(d.Lines().empty());
    EXPECT_TRUE(DiagramIsConsistent(d.Doc(), &d.View()));
}

TEST_F(DeleteTest, AConnectorTakesItsPartnerAndThePairsWires)
{
    for (const bool bByWire : {false, true}) {
        EditDocument& d = NewDocument();
        Activate(d);
        const Wired w = Build(d);
        Separate(d, w.pLine);
        // The four blocks are the input, the output, the Female and the Male.
        ASSERT_EQ(d.Blocks().size(), 4u);
        CBlockObj* pMale = d.Doc().FindBlockByNumber(NUM_MALE);
        ASSERT_NE(pMale, nullptr);
        // The selection is cleared so that only the Male or the wire into it is deleted.
        d.View().Selection().Clear(SELECTION_ALL);
        if (bByWire)
            Delete(d, d.Doc().FindLineToConnector(pMale));
        else
            Delete(d, pMale);
        EXPECT_EQ(d.Blocks().size(), 2u) << bByWire;
        EXPECT_TRUE(d.Lines().empty()) << bByWire;
        // The output's pin 0 is left open and is not reconnected to the input.
        EXPECT_EQ(w.pOut->m_nPinSource[0], LINK_OPEN);
        EXPECT_TRUE(DiagramIsConsistent(d.Doc(), &d.View()));
    }
}

TEST_F(DeleteTest, ReferencesAndMessageTextSlotsAreReleased)
{
    EditDocument& d = NewDocument();
    CBlockObj* pCounter = d.Block(BT_COUNTER, 100, 100);
    CBlockObj* pTimer = d.Block(BT_DPR, 300, 100);
    CBlockObj* pText = d.Block(BT_MSGTEXT, 100, 300);
    // The DPR refers to the counter both by pointer and by number, with the used flag set to 1.
    pTimer->m_pRefBlock[0] = pCounter;
    pTimer->m_nRefBlock[0] = pCounter->m_nNumber;
    pTimer->m_nParam[BLOCK_REF_USED_PARAM] = 1;
    Delete(d, pCounter, pText);
    EXPECT_EQ(pTimer->m_pRefBlock[0], nullptr);
    EXPECT_EQ(pTimer->m_nParam[BLOCK_REF_USED_PARAM], 0);
    // The counter, made first, held 9000, so the DPR moves down to 9000.
    EXPECT_EQ(pTimer->m_nNumber, 9000);
    // Deleting the message text frees message text slot 0.
    EXPECT_FALSE(d.View().IsMsgTextSlotUsed(0));
}

TEST_F(DeleteTest, UndoBringsTheDeletedDiagramBack)
{
    EditDocument& d = NewDocument();
    CBlockObj* pIn = d.Block(BT_IN, 100, 100);
    CBlockObj* pAnd = d.Block(BT_AND, 300, 100);
    d.Wire(pIn, 10, pAnd, 0);
    auto* pComment = new CBlockComment;
    d.Doc().AddComment(pComment);
    // The state is saved after the comment is added, so the undo returns to this exact diagram,
    // checked byte for byte.
    d.Doc().m_undo.SaveState(&d.Doc());
    const Bytes before = d.Saved();
    d.View().SelectAll();
    EXPECT_TRUE(DiagramIsConsistent(d.Doc(), &d.View()));
    EXPECT_EQ(d.View().Selection().Comments().GetCount(), 1);
    d.View().OnEditDelete();
    EXPECT_TRUE(d.Blocks().empty());
    EXPECT_TRUE(d.Doc().m_commentList.IsEmpty());
    ASSERT_TRUE(d.Doc().m_undo.Undo());
    EXPECT_EQ(d.Saved(), before);
}

TEST_F(DeleteTest, SelectAllIsOfferedForMoreThanConnectors)
{
    EditDocument& d = NewDocument();
    const auto offered = [&d] {
        CCmdUI ui;
        d.View().OnUpdateEditSelectAll(&ui);
        return ui.m_bEnabled;
    };
    // An empty document offers nothing to select.
    EXPECT_FALSE(offered());
    d.Doc().m_blockList.AddTail(NewConnector(d.Doc(), BT_MALE, nullptr, nullptr));
    EXPECT_FALSE(offered()) << "connectors only";
    d.Doc().AddComment(new CBlockComment);
    EXPECT_TRUE(offered());
}

} // namespace
