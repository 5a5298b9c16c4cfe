/*
 * Checks two behaviours of the block factory. Codes that have no class in the type table become
 * plain CBlockObj blocks with four inputs and height 40. Message-text blocks claim the lowest free
 * entry of a slot array the caller passes in, and mark that entry taken.
 */
#include "BlockObjTest.h"

#include "blocks/BlockFactory.h"
#include "blocks/BlockMSGTEXT.h"
#include "blocks/BlockTypeTable.h"
#include "blocks/BlockTypes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

std::unique_ptr<CBlockObj> Create(int nType, int* pSlots = nullptr)
{
    return std::unique_ptr<CBlockObj>(CreateBlockForType(nType, pSlots, nullptr));
}

TEST(BlockFactory, CodesWithoutAClassGivePlainFourInputBlocks)
{
    for (int nType : {BT_CURSOR_KEY, BT_SOFTKEY, BT_MALE, BT_FEMALE, 828, 829, 857, 859, 880, 899,
                      902, 910, 951, 0, -3, 5000}) {
        auto pBlock = Create(nType);
        EXPECT_EQ(pBlock->GetRuntimeClass(), RUNTIME_CLASS(CBlockObj)) << nType;
        EXPECT_EQ(pBlock->m_nType, nType);
        EXPECT_EQ(pBlock->m_nInputs, 4);
        EXPECT_EQ(pBlock->m_nHeight, 40);
    }
    // 828 has no table entry, while 911 has one naming the data-log class.
    EXPECT_EQ(FindBlockType(828), nullptr);
    ASSERT_NE(FindBlockType(911), nullptr);
    EXPECT_STREQ(FindBlockType(911)->cls.pClass->m_lpszClassName, "CBlockDataLog");
}

TEST(BlockFactory, MessageTextsClaimTheLowestFreeSlot)
{
    int slots[MSGTEXT_SLOT_COUNT] = {};
    std::vector<std::unique_ptr<CBlockObj>> blocks;
    for (int i = 0; i < MSGTEXT_SLOT_COUNT; ++i) {
        blocks.push_back(Create(BT_MSGTEXT, slots));
        EXPECT_EQ(blocks.back()->m_nParamEx[MSGTEXT_SLOT_PARAMEX], i);
    }
    auto pSeventeenth = Create(BT_MSGTEXT, slots);
    EXPECT_EQ(pSeventeenth->m_nParamEx[MSGTEXT_SLOT_PARAMEX], -1) << "all taken: the constructor's -1 stays";
    // Clearing entry 3 makes it the lowest free slot, so the next message text takes 3 and sets
    // the entry back to 1.
    slots[3] = 0;
    EXPECT_EQ(Create(BT_MSGTEXT, slots)->m_nParamEx[MSGTEXT_SLOT_PARAMEX], 3);
    EXPECT_EQ(slots[3], 1);

    // Other codes leave the slots alone.
    slots[5] = 0;
    Create(BT_AND, slots);
    EXPECT_EQ(slots[5], 0);
}

}  // namespace
