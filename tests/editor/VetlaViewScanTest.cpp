// The simulation scan as the paint runs it, driven by a hand-advanced clock: the stamps moved
// across a pause and a clock jump, blocks outside the paint, and the colours of a stopped run.
#include "editor/SimulationFrame.h"
#include "support/ActiveDocument.h"

#include "blocks/BlockDelay.h"
#include "blocks/BlockIn.h"
#include "blocks/BlockOut.h"
#include "blocks/BlockTypes.h"
#include "editor/ChildFrame.h"
#include "editor/VetlaView.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr int kTrg = 0;

// A running simulation of the active document; each tick advances the clock and paints once.
class ScanTest : public ::testing::Test {
protected:
    ScanTest()
    {
        Frame().SetSimTime(&kSimStart);
        Frame().m_bClockSet = 0;
    }

    CVetlaDoc& Doc() { return m_active.Doc(); }
    CVetlaView& View() { return m_active.View(); }
    CChildFrame& Frame() { return m_active.Frame(); }

    template <class T>
    T* Place(T* pBlock, int nNumber, int nColumn, int nRow)
    {
        pBlock->m_nNumber = nNumber;
        pBlock->m_ptPos = CPoint(60 + 120 * nColumn, 40 + 80 * nRow);
        pBlock->m_nWidth = 25;
        pBlock->m_nHeight = 36;
        return m_active.Add(pBlock);
    }

    static void Connect(const CBlockObj* pSource, CBlockObj* pDest, int nPin)
    {
        pDest->m_nPinSource[nPin] = pSource->m_nNumber;
    }

    void Paint()
    {
        m_surface.Clear();
        View().OnDraw(&m_dc);
    }

    SYSTEMTIME Now()
    {
        SYSTEMTIME st = {};
        Frame().GetSimTime(&st);
        return st;
    }

    std::int64_t ElapsedMs()
    {
        const SYSTEMTIME stNow = Now();
        return SystemTimeToMs(&stNow) - SystemTimeToMs(&m_stRunStart);
    }

    void Start()
    {
        View().OnSimulation();
        m_stRunStart = Now();
        Paint();
    }

    void RunTo(std::int64_t nMs)
    {
        while (ElapsedMs() < nMs) {
            Frame().AdvanceSimTime();
            Paint();
        }
    }

    // A click on the block as the mouse handlers deliver it: press and release.
    void Click(const CBlockObj* pBlock)
    {
        const CPoint pt = pBlock->m_ptPos + CPoint(5, 5);
        View().PressSimulatedInput(pt);
        View().ReleaseSimulatedInput(pt);
        Paint();
    }

    static int State(const CBlockObj* pBlock) { return pBlock->m_nPinValue[BLOCK_FIRST_OUTPUT]; }

    ActiveDocument m_active;
    RecordingSurface m_surface;
    CDC m_dc{m_surface};
    SYSTEMTIME m_stRunStart = {};
};

std::int64_t MsBetween(const SYSTEMTIME& a, const SYSTEMTIME& b) { return SystemTimeToMs(&b) - SystemTimeToMs(&a); }

// A pause and a clock jump move the stamps of function blocks by their length, so that a
// timer's remaining time is kept; a jump of more than 24.8 days must not wrap.
TEST_F(ScanTest, PauseAndClockJumpMoveTheStampsOfFunctionBlocks)
{
    auto* pInput = Place(new CBlockIn(BT_IN), NUM_INPUT, 0, 0);
    auto* pTimer = Place(new CBlockDPR(BT_DPR), NUM_FUNCTION_BLOCK, 1, 0);
    Connect(pInput, pTimer, kTrg);
    pTimer->m_nParam[TIMER_ON_BASE_PARAM] = 1;
    pTimer->m_nParam[TIMER_ON_LOW_PARAM] = 20;
    Start();
    Click(pInput);
    RunTo(1000);
    const SYSTEMTIME stBefore = pTimer->m_stStart;
    const double dRunBefore = pTimer->m_dRunTime;

    Frame().m_nSimRunState = SIM_RUN_SUSPENDED;
    Paint();
    EXPECT_EQ(MsBetween(pTimer->m_stPause, Now()), 0) << "the pause starts at the first suspended scan";
    RunTo(11000);
    Frame().m_nSimRunState = SIM_RUN_RUNNING;
    Paint();
    EXPECT_EQ(MsBetween(stBefore, pTimer->m_stStart), 10000);
    EXPECT_FALSE(pTimer->IsPaused());
    EXPECT_NEAR(pTimer->m_dRunTime, dRunBefore, 25.0) << "the remaining time is kept";

    const SYSTEMTIME stInputBefore = pInput->m_stStart;
    const SYSTEMTIME stTimerBefore = pTimer->m_stStart;
    SYSTEMTIME stJump = {};
    const std::int64_t nJump = std::int64_t(40) * 24 * 3600 * 1000;
    SYSTEMTIME stNow = Now();
    AddMsToSystemTime(&stNow, int(nJump / 2), &stJump);
    AddMsToSystemTime(&stJump, int(nJump / 2), &stJump);
    Frame().SetSimTime(&stJump);
    Paint();
    EXPECT_EQ(MsBetween(stTimerBefore, pTimer->m_stStart), nJump);
    EXPECT_EQ(MsBetween(stInputBefore, pInput->m_stStart), 0) << "only function blocks move";
    EXPECT_EQ(Frame().m_bClockSet, 0) << "one scan shifts";
    Paint();
    EXPECT_EQ(MsBetween(stTimerBefore, pTimer->m_stStart), nJump);
    EXPECT_EQ(State(pTimer), 0) << "20 s have not passed on the timer";
}

// A block far outside the painted area steps all the same; only its drawing is left out.
TEST_F(ScanTest, BlocksOutsideThePaintStillStep)
{
    auto* pInput = Place(new CBlockIn(BT_IN), NUM_INPUT, 0, 0);
    auto* pFar = Place(new CBlockOut(BT_OUT), NUM_OUTPUT, 0, 0);
    pFar->m_ptPos = CPoint(7000, 7000);
    Connect(pInput, pFar, 0);
    Start();
    Click(pInput);
    EXPECT_EQ(State(pFar), 1);
    for (const auto& record : m_surface.Records()) {
        for (const POINT& pt : record.points)
            EXPECT_LT(pt.x, 10000) << "nothing of the far block reaches the surface";
    }
}

TEST_F(ScanTest, StoppedSimulationDrawsBlackAndStampsTheClock)
{
    auto* pTimer = Place(new CBlockDPR(BT_DPR), NUM_FUNCTION_BLOCK, 1, 0);
    auto* pInput = Place(new CBlockIn(BT_IN), NUM_INPUT, 0, 0);
    AddRowWire(Doc(), pInput, BLOCK_FIRST_OUTPUT, pTimer, kTrg, 700);
    Start();
    EXPECT_EQ(StrokeColourAt(m_surface, 700), SIM_COLOUR_OFF);
    Frame().m_nSimRunState = SIM_RUN_STOPPED;
    RunTo(500);
    EXPECT_EQ(MsBetween(pTimer->m_stStart, Now()), 0);
    EXPECT_EQ(StrokeColourAt(m_surface, 700), RGB(0, 0, 0));
    View().OnSimulation();
    Paint();
    EXPECT_EQ(StrokeColourAt(m_surface, 700), View().GetWireColour()) << "editing colour after the simulation";
}

} // namespace
