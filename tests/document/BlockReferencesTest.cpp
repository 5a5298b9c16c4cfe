// What other blocks keep of a block that goes: parameter references with the words they fed,
// the data log's items, and the message-text elements that show a block.
#include "document/RuleDiagram.h"

#include "blocks/BlockAnalog.h"
#include "blocks/BlockDataLog.h"
#include "blocks/BlockMSGTEXT.h"
#include "blocks/Widget.h"
#include "document/BlockReferences.h"
#include "document/MsgTextReferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- references of a deleted block ----

// A parameter word as the reference table names it: P0-P4, Q0-Q8, A0/A1 of an analog block.
enum class W { P0, P1, P2, P3, P4, Q0, Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8, A0, A1 };

// Returns a reference, so one call can both set a word and read it. P0-P4 map to m_nParam[8..12]
// and Q0-Q8 to m_nParamEx[0..8]; for example W::P3 gives m_nParam[11] and W::Q2 (n = 7) gives
// m_nParamEx[7 - 5] = m_nParamEx[2]. A0 and A1 map to the thresholds of an analog block.
int& WordOf(CBlockObj* pBlock, W w)
{
    const int n = int(w);
    if (w <= W::P4)
        return pBlock->m_nParam[8 + n];
    if (w <= W::Q8)
        return pBlock->m_nParamEx[n - int(W::Q0)];
    auto* pAnalog = dynamic_cast<CBlockAnalog*>(pBlock);
    EXPECT_NE(pAnalog, nullptr);
    return w == W::A0 ? pAnalog->m_nThreshold1 : pAnalog->m_nThreshold2;
}

// A0 and A1 are left out because only analog blocks have them, so a loop over this list is valid
// for any block type.
constexpr W kAllWords[] = {W::P0, W::P1, W::P2, W::P3, W::P4, W::Q0, W::Q1, W::Q2, W::Q3,
                           W::Q4, W::Q5, W::Q6, W::Q7, W::Q8};

// Block, Blocks and Doc come from RuleDiagram; each test here works on the document that Doc
// returns.
class ReferenceTest : public RuleDiagram {
protected:
    // No expected reset value in these tests is 77 (they are 0, 1, 2, 10 and 250), so a word that
    // was reset can always be told apart from one that was kept.
    static constexpr int kMark = 77;

    // A block of the type whose reference k names the source, every word kMark.
    CBlockObj* Referring(int nType, int k, CBlockObj* pSource)
    {
        CBlockObj* pBlock = Block(nType);
        for (W w : kAllWords)
            WordOf(pBlock, w) = kMark;
        // WordOf reaches the thresholds through the analog cast, so they are marked only when that
        // cast succeeds.
        if (dynamic_cast<CBlockAnalog*>(pBlock)) {
            WordOf(pBlock, W::A0) = kMark;
            WordOf(pBlock, W::A1) = kMark;
        }
        // The pointer, the stored number and the use flag are all set, as in a block whose
        // reference k is in use.
        pBlock->m_pRefBlock[k] = pSource;
        pBlock->m_nRefBlock[k] = pSource->m_nNumber;
        pBlock->m_nParam[BLOCK_REF_USED_PARAM + k] = 1;
        return pBlock;
    }
};

// resets holds the expected value of each word that changes. Any word not listed must still hold
// kMark, and the order of the pairs does not matter because each one is looked up.
struct ReferenceCase {
    int nType;
    int k;
    std::vector<std::pair<W, int>> resets;
};

// The words each kind of block falls back to when the block feeding reference k goes; every
// other word keeps its value.
TEST_F(ReferenceTest, DeletingTheSourceResetsTheWordsItFed)
{
    // BT_MAXMIN appears twice: what is reset depends on the reference, with reference 0 resetting
    // P1 and reference 1 resetting the A1 threshold.
    const ReferenceCase cases[] = {
        {BT_MFS, 3, {{W::Q8, 0}, {W::Q7, 0}}},
        {BT_DPR, 0, {{W::P3, 0}, {W::P1, 0}, {W::P0, 0}, {W::P2, 2}}},
        {BT_DDR, 1, {{W::P4, 0}, {W::Q1, 0}, {W::Q0, 0}, {W::Q2, 2}}},
        {BT_SLS, 2, {{W::Q6, 0}, {W::Q5, 0}}},
        {BT_COUNTER, 1, {{W::Q1, 0}}},
        {BT_ENCODER, 0, {{W::P1, 0}}},
        {BT_HCOUNTER, 0, {{W::P1, 0}, {W::P0, 0}}},
        {BT_THTRG, 0, {{W::Q1, 0}, {W::Q0, 0}}},
        {BT_PWM, 0, {{W::P3, 0}, {W::P1, 0}, {W::P0, 0}, {W::P2, 2}}},
        {BT_AMUX, 1, {{W::Q1, 0}}},
        {BT_AMATH, 3, {{W::Q8, 0}}},
        {BT_MAXMIN, 0, {{W::P1, 0}}},
        {BT_MAXMIN, 1, {{W::A1, 0}}},
        {BT_ACOMP, 0, {{W::A0, 0}}},
        {BT_PI, 2, {{W::Q6, 0}}},
        {BT_XORM, 0, {{W::P1, 0}}},
        {BT_WORD2BIT, 0, {{W::P1, 0}}},
        {BT_MEM, 0, {{W::P0, 0}, {W::P1, 0}}},
        {BT_SHR, 0, {{W::P1, 1}}},
        {BT_RAND, 0, {{W::P1, 1}}},
        {BT_PTOE, 0, {{W::Q6, 0}}},
        {BT_SMC, 1, {{W::Q1, 250}}},
        {BT_REM, 0, {{W::P1, 10}}},
        {BT_ROUND, 0, {{W::P2, 0}}},
        {BT_ARRMXIV, 1, {{W::Q1, 0}}},
    };
    // Every case refers to the same pSource. pOther fills a second reference that must survive the
    // clear.
    auto [pSource, pOther] = Blocks(BT_COUNTER, BT_COUNTER);
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.nType) + " reference " + std::to_string(c.k));
        CBlockObj* pBlock = Referring(c.nType, c.k, pSource);
        // The wrap keeps the index inside the reference array and different from k; with k =
        // BLOCK_REF_COUNT - 1 it gives 0. Only the pointer is set there, not the use flag.
        const int kOther = (c.k + 1) % BLOCK_REF_COUNT;
        pBlock->m_pRefBlock[kOther] = pOther;
        ClearReferencesTo(Doc(), pSource);
        EXPECT_EQ(pBlock->m_pRefBlock[c.k], nullptr);
        EXPECT_EQ(pBlock->m_nParam[BLOCK_REF_USED_PARAM + c.k], 0);
        EXPECT_EQ(pBlock->m_pRefBlock[kOther], pOther) << "a reference to another block stays";
        // For each word the expected value is the listed reset, or kMark when the word is not
        // listed.
        for (W w : kAllWords) {
            const auto reset = std::find_if(c.resets.begin(), c.resets.end(), [w](const auto& r) { return r.first == w; });
            EXPECT_EQ(WordOf(pBlock, w), reset == c.resets.end() ? kMark : reset->second) << "word " << int(w);
        }
        // This repeats the check for the listed words so that A0 and A1, which kAllWords leaves
        // out, are checked too.
        for (const auto& [word, nValue] : c.resets)  // the analog thresholds too
            EXPECT_EQ(WordOf(pBlock, word), nValue) << "word " << int(word);
    }
}

// The clock timers and analog blocks without references in their records keep their words;
// the deleted block's address does not stay behind in them either.
TEST_F(ReferenceTest, BlocksWithoutARowKeepTheirWordsButNotTheAddress)
{
    CBlockObj* pSource = Block(BT_COUNTER);
    for (int nType : {BT_WT, BT_AC, BT_AAMP, BT_AND}) {
        SCOPED_TRACE("type " + std::to_string(nType));
        CBlockObj* pBlock = Referring(nType, 0, pSource);
        ClearReferencesTo(Doc(), pSource);
        EXPECT_EQ(pBlock->m_pRefBlock[0], nullptr);
        // For these types the pointer goes to null but the use flag stays 1, and all words keep
        // kMark.
        EXPECT_EQ(pBlock->m_nParam[BLOCK_REF_USED_PARAM], 1) << "the use flag is the block's own";
        for (W w : kAllWords)
            EXPECT_EQ(WordOf(pBlock, w), kMark) << "word " << int(w);
    }
}

// With hardware code 0x2188 only the BT_PLR timer's first reference and the counter are cleared
// with their words. The PWM block and the DPR timer's second reference keep their words and use
// flags, and only lose the pointer.
TEST_F(ReferenceTest, OlderGenerationExaminesOnlyTimersAndTheCounter)
{
    Doc().m_wHardwareCode = 0x2188;
    CBlockObj* pSource = Block(BT_COUNTER);
    CBlockObj* pTimer = Referring(BT_PLR, 0, pSource);
    CBlockObj* pCounter = Referring(BT_COUNTER, 1, pSource);
    CBlockObj* pPwm = Referring(BT_PWM, 0, pSource);
    CBlockObj* pTimer2 = Referring(BT_DPR, 1, pSource);
    ClearReferencesTo(Doc(), pSource);

    EXPECT_EQ(pTimer->m_pRefBlock[0], nullptr);
    EXPECT_EQ(WordOf(pTimer, W::P2), 2);
    EXPECT_EQ(WordOf(pTimer, W::P0), 0);
    EXPECT_EQ(WordOf(pCounter, W::Q1), 0);
    EXPECT_EQ(pCounter->m_nParam[BLOCK_REF_USED_PARAM + 1], 0);
    for (CBlockObj* pKept : {pPwm, pTimer2})
        for (W w : kAllWords)
            EXPECT_EQ(WordOf(pKept, w), kMark) << "word " << int(w);
    EXPECT_EQ(WordOf(pPwm, W::A0), kMark);
    EXPECT_EQ(pPwm->m_nParam[BLOCK_REF_USED_PARAM], 1) << "the PWM block is not examined";
    EXPECT_EQ(pTimer2->m_nParam[BLOCK_REF_USED_PARAM + 1], 1) << "a timer's second reference is not examined";
    EXPECT_NE(pPwm->m_pRefBlock[0], pSource) << "but no pointer to the deleted block stays";
    EXPECT_NE(pTimer2->m_pRefBlock[1], pSource);
}

TEST_F(ReferenceTest, DataLogDropsEveryItemOfTheDeletedBlock)
{
    auto [pSource, pKept] = Blocks(BT_COUNTER, BT_COUNTER);
    auto* pLog = static_cast<CBlockDataLog*>(Block(BT_DATALOG));
    // pSource is added twice, so both of its items must go and only pKept's item stays.
    for (CBlockObj* pItem : {pSource, pKept, pSource}) {
        DataLogItem item;
        item.strItem.Format(_T("B%d"), pItem->m_nNumber - NUM_FUNCTION_BLOCK);
        item.nValue1 = pItem->m_nNumber;
        item.nSpare = pItem;
        pLog->m_arrLogItems.Add(item);
    }
    // The count word starts equal to the three items, and the clear must bring it down to match
    // the one item that remains.
    pLog->m_nParam[DATALOG_COUNT_PARAM] = 3;
    ClearReferencesTo(Doc(), pSource);
    ASSERT_EQ(pLog->m_arrLogItems.GetSize(), 1);
    EXPECT_EQ(pLog->m_arrLogItems[0].nSpare, pKept);
    EXPECT_EQ(pLog->m_nParam[DATALOG_COUNT_PARAM], 1);
}

// ---- message-text elements ----

class MsgTextRefTest : public RuleDiagram {
protected:
    CWidget* AddWidget(CBlockMSGTEXT* pText, int nArray, CBlockObj* pBlock, int nNumber)
    {
        auto* pWidget = new CWidget(10, 10, 60, 16, RGB(0, 0, 0));
        pWidget->m_pBlock = pBlock;
        pWidget->m_nBlockNumber = nNumber;
        pText->WidgetArray(nArray).Add(pWidget);
        return pWidget;
    }
    // Flattens the arrays in index order, not in the order elements were added. For the tests
    // below that gives array 2 (the null entry), then 3, 5 and 7.
    static std::vector<CWidget*> Widgets(CBlockMSGTEXT* pText)
    {
        std::vector<CWidget*> widgets;
        for (int a = 0; a < MSGTEXT_WIDGET_ARRAYS; ++a)
            for (INT_PTR i = 0; i < pText->WidgetArray(a).GetSize(); ++i)
                widgets.push_back(static_cast<CWidget*>(pText->WidgetArray(a)[i]));
        return widgets;
    }
};

TEST_F(MsgTextRefTest, ElementsGoByNumberOrByBlockAndKeepTheirNumbersCurrent)
{
    auto [pCounter, pTimer] = Blocks(BT_COUNTER, BT_DPR);
    auto* pText = static_cast<CBlockMSGTEXT*>(Block(BT_MSGTEXT));
    auto* pText2 = static_cast<CBlockMSGTEXT*>(Block(BT_MSGTEXT));
    // Same number as pPointed but no block pointer, so the removal by number takes only this
    // element.
    AddWidget(pText, 0, nullptr, 9005);  // names its block by number alone
    CWidget* pPointed = AddWidget(pText, 5, pCounter, 9005);
    CWidget* pTimerWidget = AddWidget(pText, 7, pTimer, pTimer->m_nNumber);
    // A null entry must survive both removals and keep its place in the array.
    pText->WidgetArray(2).Add(nullptr);
    CWidget* pOwn = AddWidget(pText2, 1, pText2, pText2->m_nNumber);
    CWidget* pOnText2 = AddWidget(pText, 3, pText2, pText2->m_nNumber);

    RemoveMsgTextRefsByNumber(Doc(), 9005);
    EXPECT_EQ(Widgets(pText), (std::vector<CWidget*>{nullptr, pOnText2, pPointed, pTimerWidget}))
        << "only the element without a block pointer goes";

    // Removes pOnText2 from pText, but leaves the element that pText2 holds itself.
    RemoveMsgTextRefsByBlock(Doc(), pText2);
    EXPECT_EQ(Widgets(pText), (std::vector<CWidget*>{nullptr, pPointed, pTimerWidget}));
    EXPECT_EQ(Widgets(pText2), std::vector<CWidget*>{pOwn}) << "the block's own elements stay";

    // The counter leaves the list and the timer takes its number, as a delete renumbers.
    Doc().m_blockList.RemoveAt(Doc().m_blockList.Find(pCounter));
    // Stands for the renumbering that a delete does: the timer now holds the number the counter
    // had.
    pTimer->m_nNumber = NUM_FUNCTION_BLOCK;
    RefreshMsgTextRefNumbers(Doc());
    EXPECT_EQ(pTimerWidget->m_nBlockNumber, NUM_FUNCTION_BLOCK);
    EXPECT_EQ(pPointed->m_nBlockNumber, 9005) << "a block no longer listed is not read";
    // The counter is freed only after the refresh, because pPointed still points at it.
    delete pCounter;

    // The older controllers' texts keep the element of a deleted block, without its address.
    ForgetMsgTextBlock(Doc(), pTimer);
    EXPECT_EQ(pTimerWidget->m_pBlock, nullptr);
    EXPECT_EQ(pTimerWidget->m_nBlockNumber, NUM_FUNCTION_BLOCK);
    EXPECT_EQ(Widgets(pText), (std::vector<CWidget*>{nullptr, pPointed, pTimerWidget}));
}

} // namespace
