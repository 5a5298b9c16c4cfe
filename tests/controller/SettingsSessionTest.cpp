// The settings operation against a simulated controller on a pseudo-terminal: the golden
// frames of every write, the values every read stores in the device dialogs, the selection of
// one bit, the model gate of the WiFi modules and the failures that stop a run at once. The
// session and the dialogs' objects work without a window. Then the byte layouts of the device
// settings beyond those frames: the clock by model code, the calibration's sign byte, the
// summer/winter-time modes and stored record, the WiFi register block and the remote module's
// image with its text terminators and key password entries.
#include "controller/SettingsSession.h"

#include "SessionOnSimulatedLine.h"
#include "controller/DeviceClockDlg.h"
#include "controller/DeviceSettingRecords.h"
#include "controller/RemoteWifiDlg.h"
#include "controller/SummerTimeDlg.h"
#include "controller/WifiSetupDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;
using Fault = SimulatedController::Fault;

// Takes the frame by value, appends the simulated controller's CRC and returns it, so an expected
// frame can be written as a literal and compared with a whole request as the controller received
// it.
Bytes WithCrc(Bytes bytes)
{
    SimulatedController::AppendCrc(bytes);
    return bytes;
}

class SettingsSessionTest : public SessionOnSimulatedLine {
protected:
    // Hides the base Connect so that it also marks the log; NewLogLines then gives only what the
    // settings run wrote, not the lines written while the port opened.
    void Connect(SimulatedController& controller)
    {
        SessionOnSimulatedLine::Connect(controller);
        MarkLog();
    }
    // One run of the settings operation on the dialogs' objects.
    int Settings(UINT nMask)
    {
        // Builds a new CSettingsSession for each call, over the same session and the same four
        // dialog objects, so values stored by one run are still there for the next run in the same
        // test.
        return CSettingsSession(m_session, {m_clock, m_summerTime, m_wifiSetup, m_remoteWifi}, nMask).Run();
    }

    // The dialogs are used without windows: a read stores its values in these objects and a write
    // takes its values from them.
    CDeviceClockDlg m_clock;
    CSummerTimeDlg m_summerTime;
    CWifiSetupDlg m_wifiSetup;
    CRemoteWifiDlg m_remoteWifi;
};

TEST_F(SettingsSessionTest, ClockWriteTakesTheFormOfTheModel)
{
    struct Case {
        WORD wHardware;
        Bytes record;
    };
    // Big-endian words: 2026 is 0x07EA, then month 12, day 7, hour 16, minute 5 and second 9, each
    // in its own two bytes.
    const Bytes twelve = {0x07, 0xEA, 0, 12, 0, 7, 0, 16, 0, 5, 0, 9};
    Bytes fourteen = {0, 1};
    fourteen.insert(fourteen.end(), twelve.begin(), twelve.end());
    // The high byte of the hardware word picks the record: 0x51 gives fourteen bytes (the word 0,
    // 1 ahead of the twelve), 0x21 gives the twelve, and 0x10 gives an empty record.
    for (const Case& c : {Case{0x5188, fourteen}, Case{0x2188, twelve}, Case{0x1088, {}}}) {
        SimulatedController controller(c.wHardware);
        Connect(controller);
        static_cast<DeviceClockValues&>(m_clock) = {.m_nYear = 2026, .m_nMonth = 12, .m_nDay = 7, .m_nDayOfWeek = 1,
                                                    .m_nHour = 16, .m_nMinute = 5, .m_nSecond = 9};
        EXPECT_EQ(Settings(SETTING_CLOCK_WRITE), SETTINGS_DONE);
        const auto requests = controller.Requests();
        // The first request is the identification read; the clock frame is the second.
        ASSERT_EQ(requests.size(), 2u);
        // For 0x5188 this gives 0x00, 0xDC, 0x51, 0x88, 0x00, 7, 14: seven words, fourteen bytes.
        // For 0x1088 the counts are 0 and the frame ends there.
        Bytes expected = {0x00, 0xDC, BYTE(c.wHardware >> 8), 0x88, 0x00, BYTE(c.record.size() / 2), BYTE(c.record.size())};
        expected.insert(expected.end(), c.record.begin(), c.record.end());
        EXPECT_EQ(requests[1], WithCrc(expected)) << std::hex << c.wHardware;
        EXPECT_EQ(NewLogLines(), std::vector<std::string>{"Clock Setting Starts..."});
        // Each case builds its own controller and Connect opens the port again, so the port is
        // closed before the next case.
        m_session.ClosePort();
    }
}

TEST_F(SettingsSessionTest, OneCallPerformsOnlyTheFirstBit)
{
    SimulatedController controller(0x2188);
    Connect(controller);
    // Clock write before calibration write; no known bit: nothing at all.
    EXPECT_EQ(Settings(SETTING_CALIB_WRITE | SETTING_CLOCK_WRITE), SETTINGS_DONE);
    EXPECT_EQ(FunctionCodes(controller), (std::vector<int>{FC_READ_HOLDING_REGISTERS, FC_SET_CLOCK}));
    // Bits that name no setting: the run still returns SETTINGS_DONE, but the request count stays
    // at 2, so not even the identification read is sent.
    EXPECT_EQ(Settings(0x400 | 0x80000000), SETTINGS_DONE);
    EXPECT_EQ(controller.Requests().size(), 2u);
    // The summer/winter time write comes after the WiFi write, the reads after every write.
    EXPECT_EQ(Settings(SETTING_DST_READ | SETTING_DST_WRITE), SETTINGS_DONE);
    EXPECT_EQ(controller.Requests().back()[1], FC_WRITE_CONFIG);
}

// The write frame carries the sign as a word of its own, then the magnitude: -7 goes out as
// 0x0001, 0x0007.
TEST_F(SettingsSessionTest, CalibrationBothWays)
{
    SimulatedController controller(0x5188);
    Connect(controller);
    m_clock.m_nCalibration = -7;
    ASSERT_EQ(Settings(SETTING_CALIB_WRITE), SETTINGS_DONE);
    EXPECT_EQ(controller.Requests().back(), WithCrc({0x00, 0xEA, 0x00, 0x01, 0x00, 0x07}));
    m_clock.m_nCalibration = 0;
    ASSERT_EQ(Settings(SETTING_CALIB_READ), SETTINGS_DONE);
    EXPECT_EQ(m_clock.m_nCalibration, -7);
    // Register 262 = 0x0500 gives the bytes 05 00, and 263 gives 00 07. Only the sign byte (the
    // second) counts, and it is zero, so the read gives +7 even though the first byte is nonzero.
    controller.SetRegister(262, 0x0500);
    controller.SetRegister(263, 0x0007);
    ASSERT_EQ(Settings(SETTING_CALIB_READ), SETTINGS_DONE);
    EXPECT_EQ(m_clock.m_nCalibration, 7);
}

TEST_F(SettingsSessionTest, ClockReadFillsTheClockValues)
{
    SimulatedController controller(0x5188);
    // Registers 301 to 306 hold year, month, day, hour, minute and second; the day of the week is
    // not among them.
    const WORD regs[] = {2031, 2, 28, 23, 59, 58};
    for (int i = 0; i < 6; ++i)
        controller.SetRegister(WORD(301 + i), regs[i]);
    Connect(controller);
    ASSERT_EQ(Settings(SETTING_CLOCK_READ), SETTINGS_DONE);
    const CDeviceClockDlg& clock = m_clock;
    EXPECT_EQ((std::vector<int>{clock.m_nYear, clock.m_nMonth, clock.m_nDay, clock.m_nHour, clock.m_nMinute, clock.m_nSecond}),
              (std::vector<int>{2031, 2, 28, 23, 59, 58}));
    // The read request starts at 0x012D = 301 and asks for 6 registers.
    EXPECT_EQ(controller.Requests().back(), WithCrc({0x00, 0x03, 0x01, 0x2D, 0x00, 0x06}));
}

TEST_F(SettingsSessionTest, SummerTimeWrittenAndReadBack)
{
    SimulatedController controller(0x5188);
    Connect(controller);
    CSummerTimeDlg& summer = m_summerTime;
    static_cast<SummerTimeValues&>(summer) = {.m_bActive = TRUE, .m_nEndDay = 1, .m_nEndMonth = 11, .m_nStartDay = 8,
                                              .m_nStartMonth = 3, .m_nTimeDiff = 60, .m_nRule = 2};
    ASSERT_EQ(Settings(SETTING_DST_WRITE), SETTINGS_DONE);
    // The mode byte 4 stands for rule 2 while active. It is followed by three zero bytes, then end
    // month 11, end day 1, start month 3, start day 8, and 0x3C = 60 for the time difference.
    EXPECT_EQ(controller.Requests().back(), WithCrc({0x00, 0xE9, 4, 0, 0, 0, 0x0B, 1, 3, 8, 0x3C, 0, 0, 0}));
    EXPECT_EQ(NewLogLines(), std::vector<std::string>{"Summer/Winter Time Writing Starts..."});

    // These fields are cleared so that the read must put back what the controller stored.
    summer.m_bActive = FALSE;
    summer.m_nRule = 0;
    summer.m_nTimeDiff = 0;
    ASSERT_EQ(Settings(SETTING_DST_READ), SETTINGS_DONE);
    EXPECT_TRUE(summer.m_bActive);
    EXPECT_EQ(summer.m_nRule, 2);
    EXPECT_EQ(summer.m_nStartMonth, 3);
    EXPECT_EQ(summer.m_nEndMonth, 11);
    EXPECT_EQ(summer.m_nTimeDiff, 60);
}

TEST_F(SettingsSessionTest, WifiWriteSendsEveryRegisterThenTheRule)
{
    SimulatedController controller(0x5288);
    Connect(controller);
    static_cast<WifiValues&>(m_wifiSetup) = {.m_nDeviceMode = 3, .m_strSSID = _T("Plant7"), .m_nDeviceID = 42,
                                             .m_nTxPower = 5, .m_strMac = {}};
    ASSERT_EQ(Settings(SETTING_WIFI_WRITE), SETTINGS_DONE);
    const auto requests = controller.Requests();
    // One identification read, then 113 single-register writes, then the closing FC_WRITE_CONFIG
    // request.
    ASSERT_EQ(requests.size(), 1u + 113u + 1u);
    for (int k = 0; k < 113; ++k) {
        ASSERT_EQ(requests[std::size_t(1 + k)][1], FC_WRITE_SINGLE_REGISTER);
        // Each write addresses the next register in turn, from 9160 to 9272, with the register
        // number big-endian in bytes 2 and 3.
        EXPECT_EQ((requests[std::size_t(1 + k)][2] << 8) | requests[std::size_t(1 + k)][3], 9160 + k);
    }
    EXPECT_EQ(requests.back()[1], FC_WRITE_CONFIG);
    EXPECT_EQ(controller.Register(9160), 3);
    // The SSID starts two registers after the mode, one character per register. "Plant7" puts '7'
    // (0x20 + 0x17 = 0x37) in 9167 and a zero terminator in 9168.
    EXPECT_EQ(controller.Register(9162), 'P');
    EXPECT_EQ(controller.Register(9167), ' ' + 0x17);
    EXPECT_EQ(controller.Register(9168), 0);
    // The device ID is block register 107 and the transmit power is register 112, the last one
    // written.
    EXPECT_EQ(controller.Register(9267), 42);
    EXPECT_EQ(controller.Register(9272), 5);
    EXPECT_EQ(NewLogLines(), std::vector<std::string>{"WIFI Setup Setting Starts..."});
}

TEST_F(SettingsSessionTest, WifiReadFillsTheValuesAndTheRule)
{
    SimulatedController controller(0x5288);
    const char* pszSsid = "Hall3";
    for (int i = 0; pszSsid[i]; ++i)
        controller.SetRegister(WORD(9162 + i), WORD(pszSsid[i]));
    controller.SetRegister(9160, 1);
    // 9259 is block register 99, the IP's first octet; with 0x0C0A in it, m_ip[0] must come out as
    // 0x0A.
    controller.SetRegister(9259, 0x0C0A);  // the IP's bytes are the registers' low bytes
    controller.SetRegister(9267, 6);
    controller.SetRegister(9270, 1);
    // The MAC text is read low byte first, so 'A' in the low byte and 'B' in the high byte give
    // "AB".
    controller.SetRegister(9273, ('B' << 8) | 'A');
    // The summer/winter time record, read from controller memory: mode 1 with 90 as the time
    // difference. The WiFi read stores it in the summer/winter-time dialog object.
    controller.SetMemory(SimulatedController::kDstAddress, {1, 0, 10, 0, 27, 0, 3, 0, 29, 0, 90, 0});
    Connect(controller);
    ASSERT_EQ(Settings(SETTING_WIFI_READ), SETTINGS_DONE);
    const CWifiSetupDlg& wifi = m_wifiSetup;
    EXPECT_EQ(wifi.m_nDeviceMode, 1);
    EXPECT_EQ(wifi.m_strSSID, CString(_T("Hall3")));
    EXPECT_EQ(wifi.m_ip[0], 0x0A);
    EXPECT_EQ(wifi.m_nDeviceID, 6u);
    EXPECT_EQ(wifi.m_nAddressMode, 1);
    EXPECT_EQ(wifi.m_strMac.Left(2), CString(_T("AB")));
    EXPECT_EQ(m_summerTime.m_nRule, DST_RULE_FREE);
    EXPECT_EQ(m_summerTime.m_nTimeDiff, 90);
    // The order of requests is identification, then the memory read of that record, then the WiFi
    // register block.
    EXPECT_EQ(FunctionCodes(controller), (std::vector<int>{FC_READ_HOLDING_REGISTERS, FC_READ_MEMORY, FC_READ_HOLDING_REGISTERS}));
}

// A WiFi operation for a controller of another kind sends nothing after the identification.
TEST_F(SettingsSessionTest, WifiOperationsRefuseAnotherModel)
{
    struct Case {
        WORD wHardware;
        SettingMask nMask;
    };
    // WiFi read and write pass only on 0x5288 and the remote module's operations only on 0x3288,
    // as the successful tests use them. Each case pairs an operation with a model it refuses.
    for (const Case& c : {Case{0x5188, SETTING_WIFI_READ}, Case{0x3288, SETTING_WIFI_WRITE},
                          Case{0x5288, SETTING_REMOTE_WIFI_READ}, Case{0x5188, SETTING_REMOTE_WIFI_WRITE}}) {
        SimulatedController controller(c.wHardware);
        Connect(controller);
        EXPECT_EQ(Settings(c.nMask), SETTINGS_FAILED);
        EXPECT_EQ(controller.Requests().size(), 1u);
        EXPECT_EQ(NewLogLines(), std::vector<std::string>{"Machine type mismatch Error!"});
        // A new controller comes with each case, so the port is reopened for every case.
        m_session.ClosePort();
    }
}

TEST_F(SettingsSessionTest, RemoteImageWrittenAndReadBack)
{
    SimulatedController controller(0x3288);
    Connect(controller);
    CRemoteWifiDlg& remote = m_remoteWifi;
    static_cast<RemoteWifiValues&>(remote) = {.m_strMac = {}, .m_nDeviceID = 5, .m_strSSID = CString(TCHAR('S'), 32),
                                              .m_nSleepMode = 3, .m_strKeyPassword = _T("123")};
    ASSERT_EQ(Settings(SETTING_REMOTE_WIFI_WRITE), SETTINGS_DONE);
    const Bytes write = controller.Requests().back();
    // Seven header bytes, the 148-byte image and the two CRC bytes.
    ASSERT_EQ(write.size(), 9u + 148u);
    // The write starts at register 0 and covers 74 registers, which is 148 bytes.
    EXPECT_EQ(Bytes(write.begin(), write.begin() + 7), (Bytes{0x00, 0x10, 0x00, 0x00, 0x00, 74, 148}));
    // Register 16 holds P[32], the SSID's 0x0A, low and the password's first character high;
    // registers 60..67 the key entries.
    EXPECT_EQ(controller.Register(16), ('6' << 8) | 0x0A);
    const std::vector<WORD> key = {controller.Register(60), controller.Register(61), controller.Register(62),
                                   controller.Register(63), controller.Register(64), controller.Register(65),
                                   controller.Register(66), controller.Register(67)};
    // Register k is built as (P[2k+1] << 8) | P[2k]. Key bytes 120..123 (1, 0, 0, 0x80) therefore
    // give register 60 = 0x0001 and register 61 = 0x8000.
    EXPECT_EQ(key, (std::vector<WORD>{0x0001, 0x8000, 0x0002, 0x8000, 0x0004, 0x8000, 0x000A, 0x0000}));

    // These are cleared so the read must put back the SSID, key and sleep mode from the module.
    remote.m_strSSID.Empty();
    remote.m_strKeyPassword.Empty();
    remote.m_nSleepMode = 0;
    ASSERT_EQ(Settings(SETTING_REMOTE_WIFI_READ), SETTINGS_DONE);
    EXPECT_EQ(remote.m_strSSID, CString(TCHAR('S'), 32));
    EXPECT_EQ(remote.m_strKeyPassword, CString(_T("123")));
    EXPECT_EQ(remote.m_nDeviceID, 5);
    EXPECT_EQ(remote.m_nSleepMode, 3);
}

TEST_F(SettingsSessionTest, FailuresStopTheRunAtOnce)
{
    {
        // A remote key the module cannot take is not sent.
        SimulatedController controller(0x3288);
        Connect(controller);
        // "1270" has a 0 and a 7, which the key cannot hold. The build is refused, so after the
        // identification read nothing at all is sent.
        m_remoteWifi.m_strKeyPassword = _T("1270");
        EXPECT_EQ(Settings(SETTING_REMOTE_WIFI_WRITE), SETTINGS_FAILED);
        EXPECT_EQ(controller.Requests().size(), 1u);
        m_session.ClosePort();
    }
    {
        // A register write that gets no echo ends the WiFi write: nothing after it.
        SimulatedController controller(0x5288);
        // The fault hits only single-register writes. The first one gets no echo, so neither a
        // second register write nor the closing config write follows.
        controller.SetFault(Fault::NoReply, FC_WRITE_SINGLE_REGISTER);
        Connect(controller);
        EXPECT_EQ(Settings(SETTING_WIFI_WRITE), SETTINGS_FAILED);
        EXPECT_EQ(FunctionCodes(controller), (std::vector<int>{FC_READ_HOLDING_REGISTERS, FC_WRITE_SINGLE_REGISTER}));
        m_session.ClosePort();
    }
    {
        // A read reply that fails its check stores nothing.
        SimulatedController controller(0x5188);
        // Register 262 = 1 and 263 = 9 would decode as -9; the checksum failure must leave the old
        // value 4 in place.
        controller.SetRegister(262, 1);
        controller.SetRegister(263, 9);
        controller.SetFault(Fault::WrongCrc, FC_READ_HOLDING_REGISTERS);
        Connect(controller);
        m_clock.m_nCalibration = 4;
        EXPECT_EQ(Settings(SETTING_CALIB_READ), SETTINGS_FAILED);
        EXPECT_EQ(m_clock.m_nCalibration, 4);
        // This block does not close the port; TearDown closes it.
        EXPECT_EQ(NewLogLines(), std::vector<std::string>{"Check Sum Error!"});
    }
}

TEST(DeviceSettingRecords, ClockRecordFollowsTheModelCode)
{
    const DeviceClockValues clock{.m_nYear = 2026, .m_nMonth = 12, .m_nDay = 7, .m_nDayOfWeek = 1, .m_nHour = 15,
                                  .m_nMinute = 48, .m_nSecond = 30};
    struct Case {
        BYTE byModel;
        Bytes expected;
    };
    const Bytes twelve = {0x07, 0xEA, 0, 12, 0, 7, 0, 15, 0, 48, 0, 30};
    Bytes fourteen = {0, 1};
    fourteen.insert(fourteen.end(), twelve.begin(), twelve.end());
    // 0x51 and 0x61 give fourteen bytes, 0x50 and 0x11 give twelve, and 0x10 and 0x00 give no
    // record at all (n = 0).
    const Case cases[] = {{0x51, fourteen}, {0x61, fourteen}, {0x50, twelve}, {0x11, twelve}, {0x10, {}}, {0x00, {}}};
    for (const Case& c : cases) {
        BYTE record[CLOCK_RECORD_MAX];
        const int n = BuildClockRecord(clock, c.byModel, record);
        EXPECT_EQ(Bytes(record, record + n), c.expected) << "model " << int(c.byModel);
    }
}

TEST(DeviceSettingRecords, CalibrationBothWays)
{
    struct Case {
        int nValue;
        Bytes record;
    };
    // The layout is 0, sign (1 for negative), 0, magnitude. -30 gives 0, 1, 0, 30, and zero is
    // written as all zeros with no sign.
    for (const Case& c : {Case{-7, {0, 1, 0, 7}}, Case{7, {0, 0, 0, 7}}, Case{-30, {0, 1, 0, 30}}, Case{0, {0, 0, 0, 0}}}) {
        BYTE record[CALIBRATION_RECORD_SIZE];
        BuildCalibrationRecord(c.nValue, record);
        EXPECT_EQ(Bytes(record, record + 4), c.record);
        EXPECT_EQ(DecodeCalibration(record), c.nValue);
    }
    // The first byte means nothing and any nonzero sign byte is negative.
    const BYTE positive[] = {5, 0, 0, 7};
    const BYTE negative[] = {0, 0x80, 0, 7};
    EXPECT_EQ(DecodeCalibration(positive), 7);
    EXPECT_EQ(DecodeCalibration(negative), -7);
}

TEST(DeviceSettingRecords, SummerTimeRecordBothWays)
{
    BYTE record[DST_RECORD_SIZE];
    struct Case {
        BOOL bActive;
        int nRule;
        BYTE byMode;
    };
    // A mode byte is built from the rule only while active: rule 0 gives 2, rule 5 gives 7, rule 6
    // gives 1. While inactive the mode is 0, whatever the rule.
    for (const Case& c : {Case{TRUE, 0, 2}, Case{TRUE, 5, 7}, Case{TRUE, 6, 1}, Case{FALSE, 6, 0}, Case{FALSE, 3, 0}}) {
        const SummerTimeValues values{.m_bActive = c.bActive, .m_nRule = c.nRule};
        BuildSummerTimeRecord(values, record);
        EXPECT_EQ(record[0], c.byMode) << "rule " << c.nRule;
    }

    // The controller keeps every value in an even byte; mode 0 keeps the rule chosen before.
    const BYTE stored[] = {1, 0xEE, 10, 0xEE, 25, 0xEE, 3, 0xEE, 30, 0xEE, 120, 0xEE};
    SummerTimeValues read;
    DecodeSummerTimeRecord(stored, read);
    EXPECT_TRUE(read.m_bActive);
    EXPECT_EQ(read.m_nRule, DST_RULE_FREE);
    EXPECT_EQ(read.m_nEndMonth, 10);
    EXPECT_EQ(read.m_nEndDay, 25);
    EXPECT_EQ(read.m_nStartMonth, 3);
    EXPECT_EQ(read.m_nStartDay, 30);
    EXPECT_EQ(read.m_nTimeDiff, 120);
    // The same object is decoded again. Mode 0 makes it inactive and leaves the rule that the
    // previous decode stored.
    const BYTE off[12] = {0};
    DecodeSummerTimeRecord(off, read);
    EXPECT_FALSE(read.m_bActive);
    EXPECT_EQ(read.m_nRule, DST_RULE_FREE);
    // Mode 3 decodes as rule 1, matching the build's mapping of rule 1 to mode 3.
    const BYTE uk[12] = {3};
    DecodeSummerTimeRecord(uk, read);
    EXPECT_EQ(read.m_nRule, 1);
}

TEST(DeviceSettingRecords, WifiRegistersRoundTripAndCutTexts)
{
    const WifiValues values{.m_nDeviceMode = 3, .m_bEncryption = TRUE, .m_strSSID = CString(TCHAR('S'), 40),
                            .m_strPassword = CString(TCHAR('p'), 64), .m_nChannel = 11, .m_ip = {10, 0, 0, 7},
                            .m_nDeviceID = 200, .m_nLocalPort = 65535, .m_nAddressMode = 1, .m_nTxPower = 12,
                            .m_strMac = {}};
    // The 40-character SSID is cut to the 32 registers 2..33. The 64-character password fills
    // registers 34..97, and port 65535 still fits its 16-bit register.
    const WifiRegisters regs = BuildWifiRegisters(values);
    // Register and value: the mode, the SSID's last character, the password's first and last,
    // channel, address, ID, port and power.
    const std::pair<std::size_t, int> kRegisters[] = {{0, 3},   {33, 'S'}, {34, 'p'},     {97, 'p'},  {98, 11},
                                                      {102, 7}, {106, 0},  {108, 65535}, {111, 0}, {112, 12}};
    for (const auto& [k, nValue] : kRegisters)
        EXPECT_EQ(regs[k], nValue) << "register " << k;

    // The block as read: the written registers, then the module's MAC text.
    Bytes data(2 * WIFI_READ_REGISTERS, 0);
    for (std::size_t k = 0; k < regs.size(); ++k) {
        data[2 * k] = BYTE(regs[k] >> 8);
        data[2 * k + 1] = BYTE(regs[k] & 0xFF);
    }
    const char* pszMac = "A1B2C3D4E5F6";
    for (int i = 0; i < 6; ++i) {
        // The MAC occupies registers 113..118, two characters per register with the first
        // character in the low byte. The decoder inserts a dash between the pairs.
        data[std::size_t(2 * (113 + i))] = BYTE(pszMac[2 * i + 1]);
        data[std::size_t(2 * (113 + i) + 1)] = BYTE(pszMac[2 * i]);
    }
    WifiValues read;
    DecodeWifiRegisters(data.data(), read);
    EXPECT_EQ(read.m_strSSID, CString(TCHAR('S'), 32));
    EXPECT_EQ(read.m_strPassword, values.m_strPassword);
    EXPECT_EQ(read.m_ip, values.m_ip);
    EXPECT_EQ(read.m_mask, values.m_mask);
    EXPECT_EQ(read.m_nDeviceID, 200u);
    EXPECT_EQ(read.m_nAddressMode, 1);
    EXPECT_EQ(read.m_strMac, CString(_T("A1-B2-C3-D4-E5-F6")));

    // An erased module's 0xFFFF ends a text too.
    data[2 * 2] = 0xFF;
    data[2 * 2 + 1] = 0xFF;
    DecodeWifiRegisters(data.data(), read);
    EXPECT_TRUE(read.m_strSSID.IsEmpty());
}

TEST(DeviceSettingRecords, RemoteImageFieldsAndTerminators)
{
    const RemoteWifiValues values{.m_nTxPower = 11, .m_strMac = {}, .m_nDeviceID = 7,
                                  .m_strPassword = CString(TCHAR('w'), 64), .m_strSSID = CString(TCHAR('s'), 32),
                                  .m_nSleepMode = 2, .m_nLedOnTime = 9999, .m_strKeyPassword = _T("123")};
    RemoteWifiImage image;
    ASSERT_TRUE(BuildRemoteImage(values, image));
    // Byte and value: the texts and their terminators, ID, power, LED time, sleep time.
    const std::pair<std::size_t, int> kBytes[] = {{31, 's'}, {32, 0x0A},   {33, 'w'},    {97, 0x0A},        {98, 7},
                                                  {99, 12},  {114, 0x0F}, {115, 0x27}, {118, 600 & 0xFF}, {119, 600 >> 8}};
    for (const auto& [k, nValue] : kBytes)
        EXPECT_EQ(image[k], nValue) << "byte " << k;
    // Key "123": the flagged entries 8000 0001, 8000 0002, 8000 0004 and the end entry
    // 0000 000A, each a 32-bit value stored low byte first.
    const Bytes key(image.begin() + 120, image.begin() + 136);
    EXPECT_EQ(key, (Bytes{1, 0, 0, 0x80, 2, 0, 0, 0x80, 4, 0, 0, 0x80, 0x0A, 0, 0, 0}));
    // Nothing follows the key's end entry: bytes 136 to the end stay zero.
    EXPECT_TRUE(std::all_of(image.begin() + 136, image.end(), [](BYTE b) { return b == 0; }));

    RemoteWifiValues read;
    // The key is cleared so the decode must rebuild "123" from the entries.
    read.m_strKeyPassword.Empty();
    DecodeRemoteImage(image, read);
    EXPECT_EQ(read.m_strSSID, values.m_strSSID);
    EXPECT_EQ(read.m_strPassword, values.m_strPassword);
    EXPECT_EQ(read.m_nDeviceID, 7);
    EXPECT_EQ(read.m_nTxPower, 11);
    EXPECT_EQ(read.m_nLedOnTime, 9999);
    EXPECT_EQ(read.m_nSleepMode, 2);
    EXPECT_EQ(read.m_strKeyPassword, CString(_T("123")));

    // Register k goes on the wire as P[2k + 1], P[2k].
    BYTE wire[REMOTE_IMAGE_SIZE];
    RemoteImageToWire(image, wire);
    // wire[120] = P[121] = 0, wire[121] = P[120] = 1, wire[122] = P[123] = 0x80. Going back from
    // the wire must give the same image byte for byte.
    EXPECT_EQ(wire[120], 0);
    EXPECT_EQ(wire[121], 1);
    EXPECT_EQ(wire[122], 0x80);
    RemoteWifiImage back{};
    RemoteImageFromWire(wire, back);
    EXPECT_EQ(back, image);
}

TEST(DeviceSettingRecords, SleepIndexFromAnyStoredTime)
{
    struct Case {
        int nTime;
        int nIndex;
    };
    // The index comes from the range the stored time falls in, not from an exact value. 899 gives
    // 2 although sleep mode 2 writes 600, and everything from 6000 up to 65535 gives 5.
    for (const Case& c : {Case{0, 0}, Case{300, 1}, Case{899, 2}, Case{1199, 3}, Case{3000, 4}, Case{5999, 4}, Case{6000, 5},
                          Case{65535, 5}}) {
        RemoteWifiImage image{};
        image[118] = BYTE(c.nTime & 0xFF);
        image[119] = BYTE(c.nTime >> 8);
        RemoteWifiValues values;
        DecodeRemoteImage(image, values);
        EXPECT_EQ(values.m_nSleepMode, c.nIndex) << c.nTime;
    }
}

// A key password holding 0, 7 or more than six digits would shift a bit out of its word: such a
// key is refused before anything is built, and a stored list gives only digits 1..6. An empty
// key is the end entry alone.
TEST(DeviceSettingRecords, KeyPasswordOnlyDigitsOneToSix)
{
    RemoteWifiValues empty;
    empty.m_strKeyPassword.Empty();
    RemoteWifiImage image{};
    ASSERT_TRUE(BuildRemoteImage(empty, image));
    RemoteWifiValues emptyRead;
    emptyRead.m_strKeyPassword = _T("1");
    // Decoding the empty key's image overwrites the "1" already in the field, leaving it empty.
    DecodeRemoteImage(image, emptyRead);
    EXPECT_TRUE(emptyRead.m_strKeyPassword.IsEmpty());
    for (LPCTSTR psz : {_T("0"), _T("17"), _T("1234561"), _T("12a")}) {
        RemoteWifiValues values;
        values.m_strKeyPassword = psz;
        RemoteWifiImage image;
        // The image is filled with 0x55 first, so the all-zero check shows that a refused build
        // has cleared it.
        image.fill(0x55);
        EXPECT_FALSE(BuildRemoteImage(values, image)) << CString(psz).ToUtf8();
        EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](BYTE b) { return b == 0; }));
    }
    // Seven flagged entries: only six digits are taken; an entry naming no digit ends the list.
    RemoteWifiImage seven{};
    for (int i = 0; i < 7; ++i) {
        // i % 6 gives digits 1..6 and then 1 again for the seventh entry; that seventh entry is
        // dropped.
        seven[std::size_t(120 + 4 * i)] = BYTE(1 << (i % 6));
        seven[std::size_t(123 + 4 * i)] = 0x80;
    }
    RemoteWifiValues read;
    DecodeRemoteImage(seven, read);
    EXPECT_EQ(read.m_strKeyPassword, CString(_T("123456")));
    RemoteWifiImage noDigit{};
    // Entry 0 (bit 1, flagged) is digit 2. Entry 1 is flagged but names no digit, so the list ends
    // there and the 1 at byte 128 is never read.
    noDigit[120] = 2;
    noDigit[123] = 0x80;
    noDigit[127] = 0x80;
    noDigit[128] = 1;
    DecodeRemoteImage(noDigit, read);
    EXPECT_EQ(read.m_strKeyPassword, CString(_T("2")));
}

}  // namespace
