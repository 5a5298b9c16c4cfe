// One polling cycle of the I/O status monitor through a controller session's port against the
// simulated controller on a pseudo-terminal: the frames of each view, the values that come
// back, the failures and their log lines, and the slave address afterwards. Then the monitor's
// table: the layout of each view (sizes and labels) and where a cycle's values land, as a user
// reads them off the grid.
#include "controller/IOStatusCycle.h"

#include "platform/comm/SerialPortNames.h"
#include "platform/core/MessageBox.h"
#include "shell/MainFrame.h"
#include "controller/ControllerSession.h"
#include "controller/IOStatusGrid.h"
#include "support/LogLines.h"
#include "support/RunningApp.h"
#include "support/SimulatedLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;
using Fault = SimulatedController::Fault;

class IOStatusCycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSerialPortNumbers();
        ASSERT_TRUE(m_app.Start());
        ASSERT_NE(Frame(), nullptr);
        // The session is built on the frame but owned by the fixture, so TearDown can close its
        // port while the frame still exists; opening it here means each test starts with a live
        // link to the simulated controller.
        m_pLink = std::make_unique<CControllerSession>(*Frame());
        UseSimulatedController(*m_pLink, m_controller);
        ASSERT_TRUE(m_pLink->OpenPort(115200, 8, 0, 0));
        // The log offset is taken after the port opens, so lines written while opening never show
        // up in a test's expectations.
        m_nLogStart = Frame()->m_wndInfoBar.GetLogText().ToUtf8().size();
    }
    void TearDown() override
    {
        // SetUp can stop at a failed assertion before the session exists, so the pointer may still
        // be null here.
        if (m_pLink)
            m_pLink->ClosePort();
        m_app.Close();
        ResetSerialPortNumbers();
    }

    static CMainFrame* Frame() { return AfxGetMainFrame(); }
    CIOStatusCycle::Result Run(IOStatusView view, BYTE byAddress = 0)
    {
        // A new cycle is built on every call, so the cycle itself carries nothing from one run to
        // the next; anything that does carry over, such as the slave address, lives in the
        // session.
        CIOStatusCycle cycle(*m_pLink);
        return cycle.Run(view, byAddress, 10);
    }
    std::vector<std::string> NewLogLines() const
    {
        // Unlike a version that advances the offset, this one leaves m_nLogStart alone, so a test
        // that runs several cycles must move the offset itself, as FailuresNameTheirCause does
        // before each case.
        return LogLinesFrom(Frame()->m_wndInfoBar.GetLogText().ToUtf8(), m_nLogStart);
    }
    // The request headers (slave, function, address, count) the controller received.
    std::vector<Bytes> RequestHeaders()
    {
        std::vector<Bytes> headers;
        for (const Bytes& request : m_controller.Requests())
            headers.emplace_back(request.begin(), request.begin() + std::min<std::size_t>(6, request.size()));
        return headers;
    }

    RunningApp m_app{"qarvo-iocycle", RunningApp::BackendOfTheRun()};
    CMessageBoxRecorder m_boxes;
    SimulatedController m_controller{0x5188};
    std::unique_ptr<CControllerSession> m_pLink;
    std::size_t m_nLogStart = 0;
};

// Address and count go high byte first, so Header(0, 3, 301, 6) gives {0, 3, 0x01, 0x2D, 0, 6}.
Bytes Header(BYTE bySlave, BYTE byFunction, int nAddress, int nCount)
{
    return {bySlave, byFunction, BYTE(nAddress >> 8), BYTE(nAddress), BYTE(nCount >> 8), BYTE(nCount)};
}

TEST_F(IOStatusCycleTest, EachViewReadsTheClockThenItsAreasInAddressOrder)
{
    const struct {
        IOStatusView view;
        std::vector<Bytes> areas;
    } cases[] = {
        {IOStatusView::IoPoints,
         {Header(0, 2, 0, 128), Header(0, 2, 128, 128), Header(0, 1, 256, 128), Header(0, 4, 500, 64),
          Header(0, 3, 564, 32)}},
        {IOStatusView::Flags, {Header(0, 1, 384, 128), Header(0, 1, 512, 128), Header(0, 1, 640, 128),
                               Header(0, 1, 768, 128)}},
        {IOStatusView::AnalogFlags,
         {Header(0, 3, 596, 64), Header(0, 3, 660, 64), Header(0, 3, 724, 64), Header(0, 3, 788, 64),
          Header(0, 3, 852, 64), Header(0, 3, 916, 64), Header(0, 3, 980, 64), Header(0, 3, 1044, 64)}},
    };
    for (const auto& c : cases) {
        // All cases share one controller, whose request list keeps growing, so only the requests
        // added after this point belong to the current view.
        const std::size_t nBefore = m_controller.Requests().size();
        const CIOStatusCycle::Result result = Run(c.view);
        EXPECT_TRUE(result.bOk);
        // Every view starts with the same read of six holding registers at 301, which is the clock
        // that feeds nHour, nMinute and nSecond.
        std::vector<Bytes> expected = {Header(0, 3, 301, 6)};
        expected.insert(expected.end(), c.areas.begin(), c.areas.end());
        const std::vector<Bytes> all = RequestHeaders();
        EXPECT_EQ(std::vector<Bytes>(all.begin() + std::ptrdiff_t(nBefore), all.end()), expected)
            << "view " << int(c.view);
    }
}

TEST_F(IOStatusCycleTest, ValuesComeBackWhereTheControllerKeepsThem)
{
    // Registers 304 to 306 of the clock block come back as hour, minute and second.
    m_controller.SetRegister(304, 13);
    m_controller.SetRegister(305, 5);
    m_controller.SetRegister(306, 42);
    // Discrete input 129 lands in byte 129 / 8 = 16 at bit 129 % 8 = 1, so that byte reads 0x02.
    // Coil 265 is bit 9 of the coil area, which gives byte 1, bit 1.
    m_controller.SetDiscreteInput(129, true);
    m_controller.SetCoil(256 + 9, true);
    // Register values come back high byte first. Input register 63 of the block at 500 fills bytes
    // 126 and 127 with 0xBE and 0xEF, and holding register 565 fills bytes 2 and 3 of the analog
    // outputs.
    m_controller.SetInputRegister(500 + 63, 0xBEEF);
    m_controller.SetRegister(564 + 1, 0x0102);
    CIOStatusCycle::Result result = Run(IOStatusView::IoPoints);
    ASSERT_TRUE(result.bOk);
    EXPECT_EQ(result.nHour, 13);
    EXPECT_EQ(result.nMinute, 5);
    EXPECT_EQ(result.nSecond, 42);
    ASSERT_EQ(result.areas[IOAREA_INPUTS].size(), 32u);
    EXPECT_EQ(result.areas[IOAREA_INPUTS][16], 0x02);
    ASSERT_EQ(result.areas[IOAREA_OUTPUTS].size(), 16u);
    EXPECT_EQ(result.areas[IOAREA_OUTPUTS][1], 0x02);
    ASSERT_EQ(result.areas[IOAREA_ANALOG_INPUTS].size(), 128u);
    EXPECT_EQ(result.areas[IOAREA_ANALOG_INPUTS][126], 0xBE);
    EXPECT_EQ(result.areas[IOAREA_ANALOG_INPUTS][127], 0xEF);
    ASSERT_EQ(result.areas[IOAREA_ANALOG_OUTPUTS].size(), 64u);
    EXPECT_EQ(result.areas[IOAREA_ANALOG_OUTPUTS][2], 0x01);
    EXPECT_EQ(result.areas[IOAREA_ANALOG_OUTPUTS][3], 0x02);

    // The analog flags span 512 registers from 596, so register 511 is the last one; its low byte,
    // 7, is byte 1023.
    m_controller.SetRegister(596 + 511, 7);
    result = Run(IOStatusView::AnalogFlags);
    ASSERT_EQ(result.areas[IOAREA_ANALOG_FLAGS].size(), 1024u);
    EXPECT_EQ(result.areas[IOAREA_ANALOG_FLAGS][1023], 7);
}

TEST_F(IOStatusCycleTest, SilenceAfterTheClockFailsWithTimeOutAndRecovers)
{
    // The fault applies only to the discrete-input function, so the clock read at slave 7 succeeds
    // and the first input request is the one left unanswered.
    m_controller.SetFault(Fault::NoReply, FC_READ_DISCRETE_INPUTS);
    const std::size_t nBefore = m_controller.Requests().size();
    CIOStatusCycle::Result result = Run(IOStatusView::IoPoints, 7);
    EXPECT_FALSE(result.bOk);
    EXPECT_EQ(result.dwError, ERR_TIMEOUT);
    // The clock and three sends of the first input request, nothing after them.
    const std::vector<Bytes> all = RequestHeaders();
    EXPECT_EQ(std::vector<Bytes>(all.begin() + std::ptrdiff_t(nBefore), all.end()),
              (std::vector<Bytes>{Header(7, 3, 301, 6), Header(7, 2, 0, 128), Header(7, 2, 0, 128),
                                  Header(7, 2, 0, 128)}));
    const std::vector<std::string> lines = NewLogLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Read Data Error!");
    EXPECT_EQ(lines.back(), "TimeOut!");
    // Every later transfer goes to address 0 again.
    EXPECT_EQ(m_pLink->Protocol().m_bySlave, 0);

    m_controller.SetFault(Fault::None);
    // A clean cycle and a device-info read after the time-out show that the session stays usable
    // once the fault is cleared.
    result = Run(IOStatusView::IoPoints);
    EXPECT_TRUE(result.bOk);
    BYTE reply[16];
    DWORD dwError = 0;
    EXPECT_TRUE(m_pLink->ReadDeviceInfo(reply, int(sizeof reply), &dwError));
}

TEST_F(IOStatusCycleTest, FailuresNameTheirCause)
{
    const struct {
        Fault fault;
        BYTE byFunction;
        std::vector<std::string> tail;
    } cases[] = {
        // A clock that never answers: three attempts, then the cycle fails.
        {Fault::NoReply, FC_READ_HOLDING_REGISTERS, {"Read Data Error!", "TimeOut!"}},
        // A reply from another device fails its check at once.
        {Fault::WrongSlave, FC_READ_COILS, {"Device ID Error!", "Read Data Error!", "Connection Error!"}},
        {Fault::WrongCrc, FC_READ_INPUT_REGISTERS, {"Read Data Error!", "Connection Error!"}},
    };
    // Each case faults a different function, and the last lines of the log are compared. The
    // offset is reset per case because NewLogLines does not advance it.
    for (const auto& c : cases) {
        m_controller.SetFault(c.fault, c.byFunction);
        m_nLogStart = Frame()->m_wndInfoBar.GetLogText().ToUtf8().size();
        EXPECT_FALSE(Run(IOStatusView::IoPoints, 3).bOk);
        const std::vector<std::string> lines = NewLogLines();
        ASSERT_GE(lines.size(), c.tail.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - std::ptrdiff_t(c.tail.size()), lines.end()), c.tail)
            << "fault on function " << int(c.byFunction);
        // After each failure the session's slave address is back at 0, whatever address the cycle
        // used.
        EXPECT_EQ(m_pLink->Protocol().m_bySlave, 0);
    }
}

std::string Text(const CGridCtrl& grid, int r, int c) { return grid.GetItemText(r, c).ToUtf8(); }
COLORREF Fore(const CGridCtrl& grid, int r, int c) { return grid.GetCell(r, c)->GetTextClr(); }
// The texts of the cells, each given as its row, column and text.
void ExpectTexts(const CGridCtrl& grid, const std::vector<std::tuple<int, int, std::string>>& cells)
{
    for (const auto& [r, c, strText] : cells)
        EXPECT_EQ(Text(grid, r, c), strText) << "cell " << r << "," << c;
}

// The analog column labels carry padding blanks, and these are part of the expected text. Row
// labels name the main unit and extensions 1 to 7, or ranges of one hundred flags.
TEST(IOStatusGridTest, EachViewHasItsShapeAndLabels)
{
    const struct {
        IOStatusView view;
        int nRows, nCols;
        std::vector<std::tuple<int, int, std::string>> labels;
    } cases[] = {
        {IOStatusView::IoPoints, 9, 61,
         {{0, 0, "Index"}, {0, 1, "I0"}, {0, 32, "I31"}, {0, 33, "Q0"}, {0, 48, "Q15"}, {0, 49, " AI0  "},
          {0, 56, " AI7  "}, {0, 57, " AQ0  "}, {0, 60, " AQ3  "}, {1, 0, "Main"}, {2, 0, "Ext 1"}, {8, 0, "Ext 7"}}},
        {IOStatusView::Flags, 7, 101,
         {{0, 0, "Index"}, {0, 1, "M0"}, {0, 100, "M99"}, {1, 0, "0-99"}, {5, 0, "400-499"}, {6, 0, "500-511"}}},
        {IOStatusView::AnalogFlags, 7, 101, {{0, 1, "AM0  "}, {0, 100, "AM99 "}, {3, 0, "200-299"}}},
    };
    for (const auto& c : cases) {
        CIOStatusGrid grid;
        grid.LayOut(c.view);
        EXPECT_EQ(grid.GetRowCount(), c.nRows);
        EXPECT_EQ(grid.GetColumnCount(), c.nCols);
        EXPECT_EQ(grid.GetFixedRowCount(), 1);
        EXPECT_EQ(grid.GetFixedColumnCount(), 1);
        EXPECT_FALSE(grid.IsEditable());
        // The trace is set after the shape checks, so only failures in the label checks report the
        // view number.
        SCOPED_TRACE(int(c.view));
        ExpectTexts(grid, c.labels);
        EXPECT_EQ(Text(grid, 1, 1), "");
        // A cell that has not been filled is empty but already has the value colour.
        EXPECT_EQ(Fore(grid, 1, 1), CIOStatusGrid::kValueText);
    }
    // Only a dialog's first layout names the modules without a blank.
    CIOStatusGrid grid;
    // With TRUE as the second argument, the extension rows are named without the blank that the
    // plain layout uses.
    grid.LayOut(IOStatusView::IoPoints, TRUE);
    EXPECT_EQ(Text(grid, 2, 0), "Ext1");
}

// Per module row there are 4 input bytes, 2 output bytes, 16 analog input bytes and 8 analog
// output bytes. So input byte 5 is Ext 1 at column 16, and analog input bytes 18 and 19 are Ext 1
// AI1 at column 50, giving 0x1234 = 4660.
TEST(IOStatusGridTest, PointValuesLandInTheirModuleRow)
{
    CIOStatusGrid grid;
    grid.LayOut(IOStatusView::IoPoints);
    CIOStatusCycle::Result result;
    result.areas[IOAREA_INPUTS].assign(32, 0);
    result.areas[IOAREA_INPUTS][0] = 0x01;    // Main I0
    result.areas[IOAREA_INPUTS][5] = 0x80;    // Ext 1, second byte, bit 7: I15
    result.areas[IOAREA_OUTPUTS].assign(16, 0);
    result.areas[IOAREA_OUTPUTS][15] = 0x04;  // Ext 7, second byte, bit 2: Q10
    result.areas[IOAREA_ANALOG_INPUTS].assign(128, 0);
    result.areas[IOAREA_ANALOG_INPUTS][18] = 0x12;  // Ext 1 AI1 (register 9)
    result.areas[IOAREA_ANALOG_INPUTS][19] = 0x34;
    result.areas[IOAREA_ANALOG_OUTPUTS].assign(64, 0);
    result.areas[IOAREA_ANALOG_OUTPUTS][62] = 0xFF;  // Ext 7 AQ3 (register 31)
    result.areas[IOAREA_ANALOG_OUTPUTS][63] = 0xFF;
    grid.Fill(IOStatusView::IoPoints, result);
    ExpectTexts(grid, {{1, 1, "1"}, {1, 2, "0"}, {2, 16, "1"}, {8, 33 + 10, "1"}, {2, 50, "4660"},
                       {8, 60, "-1"}, {8, 59, "0"}});
    EXPECT_EQ(Fore(grid, 1, 1), CIOStatusGrid::kValueText);
    // A set point keeps the value colour while a cleared one is drawn black, which lets a user
    // spot active points.
    EXPECT_EQ(Fore(grid, 1, 2), RGB(0, 0, 0));
}

// Flag 250 is byte 31, bit 2, which lands in row 3 (200-299) at column 51, M50. Flag 511 is the
// last one and fills row 6 only up to column 12, so column 13 stays empty.
TEST(IOStatusGridTest, FlagsAndAnalogFlagsGoAHundredARow)
{
    CIOStatusGrid grid;
    grid.LayOut(IOStatusView::Flags);
    CIOStatusCycle::Result result;
    result.areas[IOAREA_FLAGS].assign(64, 0);
    result.areas[IOAREA_FLAGS][250 / 8] = BYTE(1 << (250 % 8));
    result.areas[IOAREA_FLAGS][63] = 0x80;  // flag 511
    grid.Fill(IOStatusView::Flags, result);
    ExpectTexts(grid, {{3, 51, "1"}, {3, 50, "0"}, {6, 12, "1"}, {6, 13, ""}});

    grid.LayOut(IOStatusView::AnalogFlags);
    result.areas[IOAREA_ANALOG_FLAGS].assign(1024, 0);
    // Analog flags are stored high byte first, so register 250's low byte sits at 2 * 250 + 1 and
    // shows as 9 in the same cell as flag 250.
    result.areas[IOAREA_ANALOG_FLAGS][2 * 250 + 1] = 9;
    grid.Fill(IOStatusView::AnalogFlags, result);
    ExpectTexts(grid, {{3, 51, "9"}, {6, 12, "0"}});
}

TEST(IOStatusGridTest, ShortAreasFillOnlyWhatCame)
{
    CIOStatusGrid grid;
    grid.LayOut(IOStatusView::IoPoints);
    CIOStatusCycle::Result result;
    // Three bytes make one whole register, 0x0005, for AI0. The odd trailing byte gives no value,
    // and the areas that are absent leave their cells empty.
    result.areas[IOAREA_ANALOG_INPUTS] = {0x00, 0x05, 0x01};
    grid.Fill(IOStatusView::IoPoints, result);
    ExpectTexts(grid, {{1, 49, "5"}, {1, 50, ""}, {1, 1, ""}});
}

}  // namespace
