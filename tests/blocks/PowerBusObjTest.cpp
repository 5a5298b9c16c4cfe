/*
 * Tests the ladder power rail. Both constructors give a CBlockHigh with no pins, number
 * NUM_POWERBUS, output value 1 and a fixed position. Its record round-trips through the shared
 * block layout at schema 1, and it draws as a single polyline.
 */
#include "RecordTestSupport.h"

#include "blocks/BlockTypes.h"
#include "blocks/PowerBusObj.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

class PowerBusObjTest : public RecordTest {
protected:
    // Passes DOC_TYPE_LAD so the fixture's document is a ladder one.
    PowerBusObjTest() : RecordTest(DOC_TYPE_LAD) {}
};

TEST_F(PowerBusObjTest, BothConstructorsGiveTheRailWithoutPins)
{
    CPowerBusObj typed(BT_POWERBUS);
    CPowerBusObj loading;
    for (const CPowerBusObj* pRail : {&typed, &loading}) {
        EXPECT_EQ(pRail->m_nType, BT_POWERBUS);
        EXPECT_EQ(pRail->m_nNumber, NUM_POWERBUS);
        EXPECT_EQ(pRail->m_nInputs, 0);
        EXPECT_EQ(pRail->m_nOutputs, 0);
        EXPECT_EQ(pRail->m_ptPos, CPoint(24, 20));
        EXPECT_EQ(pRail->m_nPinValue[BLOCK_FIRST_OUTPUT], 1) << "a hi block";
        EXPECT_TRUE(pRail->IsKindOf(RUNTIME_CLASS(CBlockHigh)));
    }
}

TEST_F(PowerBusObjTest, RailRoundTripsAsABlockRecord)
{
    CPowerBusObj rail(BT_POWERBUS);
    rail.m_nWidth = 4;
    rail.m_nHeight = 700;
    const Bytes bytes = StoreObject(&rail);
    EXPECT_EQ(ReadU16(bytes, 2), 1u);
    // The record is only the class header, the common block part and its schema-1 tail; the rail
    // stores no fields of its own.
    EXPECT_EQ(bytes.size(), ClassHeaderLength(&rail) + kCommonShortLength + kCommonTailLength);
    auto pLoaded = LoadObjectAs<CPowerBusObj>(bytes, &m_active.Doc());
    ASSERT_TRUE(pLoaded);
    EXPECT_EQ(pLoaded->m_nHeight, 700);
    EXPECT_EQ(StoreObject(pLoaded.get()), bytes);
}

TEST_F(PowerBusObjTest, RailIsAWideLineDownToItsBottom)
{
    CPowerBusObj rail(BT_POWERBUS);
    rail.m_nWidth = 4;
    rail.m_nHeight = 500;
    RecordingSurface surface;
    CDC dc(surface);
    rail.Draw(&m_active.Sim(), &dc, TRUE, RGB(255, 0, 0));
    ASSERT_EQ(surface.Records().size(), 1u);
    const auto& line = surface.Records()[0];
    EXPECT_EQ(line.kind, RecordingSurface::Kind::Polyline);
    EXPECT_EQ(line.state.pen.nWidth, 4);
    EXPECT_EQ(line.state.pen.crColour, RGB(255, 0, 0));
    // The line drops from m_ptPos to y = m_nHeight, so the height is the bottom's y rather than a
    // length: 20 at the top, 500 at the bottom.
    EXPECT_EQ(CPoint(line.points[0]), CPoint(24, 20));
    EXPECT_EQ(CPoint(line.points[1]), CPoint(24, 500));
}

}  // namespace
