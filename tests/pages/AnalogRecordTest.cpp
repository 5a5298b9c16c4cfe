// The analog form of the apply record: the fields an analog page stores, read from a block and
// written back by group, with references looked up by number.
#include "blocks/BlockAnalog.h"
#include "blocks/BlockFactory.h"
#include "blocks/BlockTypes.h"
#include "document/VetlaDoc.h"
#include "pages/blocks/AnalogRecord.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh document. Add builds a block of the given type and adds it to that
// document, so a record's references can be looked up in the same document. The cast is not
// checked, so callers pass only analog type codes.
class AnalogRecordTest : public ::testing::Test {
protected:
    CBlockAnalog* Add(int nType)
    {
        CBlockObj* pBlock = CreateBlockForType(nType, m_slots, &m_doc);
        m_doc.AddBlock(pBlock);
        return static_cast<CBlockAnalog*>(pBlock);
    }

    CVetlaDoc m_doc;
    int m_slots[16] = {};
};

// Each whole-number field is set through its member pointer. One double and one reference slot are
// set too. All of them travel through a record into a fresh block of the same type.
TEST_F(AnalogRecordTest, EveryFieldTravelsFromBlockToBlock)
{
    // Every whole-number field, each at a value other than its default.
    const std::pair<int CBlockAnalog::*, int> fields[] = {
        {&CBlockAnalog::m_nSensor, 2},       {&CBlockAnalog::m_nRangeMin, -5},    {&CBlockAnalog::m_nRangeMax, 795},
        {&CBlockAnalog::m_nOffset, -205},    {&CBlockAnalog::m_nUnit, 1},         {&CBlockAnalog::m_nResolution, 0},
        {&CBlockAnalog::m_nThreshold1, 123}, {&CBlockAnalog::m_nThreshold2, 456}, {&CBlockAnalog::m_nDecimals, 2},
        {&CBlockAnalog::m_nPiParamSet, 6},   {&CBlockAnalog::m_bPiUseTI, 0},      {&CBlockAnalog::m_nPiTIMinutes, 99},
        {&CBlockAnalog::m_nPiTISeconds, 59}, {&CBlockAnalog::m_nPwmOpt, 1},
    };
    CBlockAnalog* pFrom = Add(BT_PI);
    CBlockAnalog* pRef = Add(BT_AAMP);
    for (const auto& [pField, nValue] : fields)
        pFrom->*pField = nValue;
    // The double cannot sit in the table of int member pointers, so it is set and checked on its
    // own.
    pFrom->m_dPiKC = 3.5;
    // Slot 1 holds a block with its used flag set. Slot 0 is left empty, so an empty slot must
    // also arrive empty.
    pFrom->m_pRefBlock[1] = pRef;
    pFrom->m_nParam[BLOCK_REF_USED_PARAM + 1] = 1;

    CBlockAnalog* pTo = Add(BT_PI);
    WriteAnalogRecord(ReadAnalogRecord(*pFrom), *pTo);
    // The index is printed, so a failure names the field by its place in the table.
    for (size_t i = 0; i < std::size(fields); ++i)
        EXPECT_EQ(pTo->*fields[i].first, fields[i].second) << "field " << i;
    EXPECT_DOUBLE_EQ(pTo->m_dPiKC, 3.5);
    EXPECT_EQ(pTo->m_pRefBlock[0], nullptr);
    EXPECT_EQ(pTo->m_nParam[BLOCK_REF_USED_PARAM], 0);
    EXPECT_EQ(pTo->m_pRefBlock[1], pRef);
    EXPECT_EQ(pTo->m_nParam[BLOCK_REF_USED_PARAM + 1], 1);
}

// The record is built by hand, not read from a block. Its nGroups holds only the limits and PWM
// groups, so only their fields should reach the block.
TEST_F(AnalogRecordTest, OnlyTheRecordsGroupsAndReferencesAreWritten)
{
    CBlockAnalog* pBlock = Add(BT_PWM);
    CBlockAnalog* pRef = Add(BT_AAMP);
    pBlock->m_pRefBlock[2] = pRef;
    pBlock->m_nParam[BLOCK_REF_USED_PARAM + 2] = 1;
    pBlock->m_dPiKC = 7.0;
    AnalogRecord record;
    record.nGroups = ANALOG_GROUP_LIMITS | ANALOG_GROUP_PWM;
    // The limits land in m_nThreshold1 and m_nThreshold2, and nFastOutput lands in m_nPwmOpt, as
    // the checks below show.
    record.nLimit1 = -20000;
    record.nLimit2 = 20000;
    record.nFastOutput = 3;
    record.nSensor = 4;
    // With nReferences at 1 only refs[0] is written, so slot 2 must keep pRef and its used flag.
    record.nReferences = 1;
    WriteAnalogRecord(record, *pBlock);
    EXPECT_EQ(pBlock->m_nThreshold1, -20000);
    EXPECT_EQ(pBlock->m_nThreshold2, 20000);
    EXPECT_EQ(pBlock->m_nPwmOpt, 3);
    EXPECT_EQ(pBlock->m_nSensor, 0) << "no scaling group, no sensor written";
    EXPECT_DOUBLE_EQ(pBlock->m_dPiKC, 7.0) << "no PI group";
    EXPECT_EQ(pBlock->m_pRefBlock[2], pRef) << "only the record's first reference is written";
}

// The record is first read from the block, so its other fields write back unchanged. Number 9999
// names no block, so slot 0 ends empty with its used flag at 0. Slot 1 names the block's own
// number but its flag is clear, so it stays empty too.
TEST_F(AnalogRecordTest, AReferenceToABlockThatIsGoneIsNoReference)
{
    CBlockAnalog* pBlock = Add(BT_ACOMP);
    AnalogRecord record = ReadAnalogRecord(*pBlock);
    record.refs[0] = {TRUE, 9999};
    record.refs[1] = {FALSE, pBlock->m_nNumber};
    WriteAnalogRecord(record, *pBlock);
    EXPECT_EQ(pBlock->m_pRefBlock[0], nullptr);
    EXPECT_EQ(pBlock->m_nParam[BLOCK_REF_USED_PARAM], 0);
    EXPECT_EQ(pBlock->m_pRefBlock[1], nullptr) << "a flag that is clear names no block";
    EXPECT_EQ(pBlock->m_nParam[BLOCK_REF_USED_PARAM + 1], 0);
}

}  // namespace
