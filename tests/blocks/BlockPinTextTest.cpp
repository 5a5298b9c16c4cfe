/*
 * Checks the pin texts that function blocks show beside their parameter pins, and how those texts
 * are drawn. A table of cases builds each block through CreateBlockForType, sets its parameter
 * words and calls BuildPinText for pin 3 and a chosen generation. Each case then compares the
 * (line index, text) pairs and checks whether the left edge is a fixed character indent or
 * measured from a line. Numbered helper blocks from Block are tied to parameters through Refer so
 * that referenced values show as "B" texts. Further tests cover the weekly timer and message text
 * at their last pin, types only the newer generation offers, extreme words, and drawing through
 * the BlockDrawTest recording surface.
 */
#include "BlockDrawTestSupport.h"

#include "blocks/BlockAnalog.h"
#include "blocks/BlockFactory.h"
#include "blocks/BlockMR.h"
#include "blocks/BlockPinText.h"
#include "blocks/BlockTime.h"
#include "blocks/BlockTypes.h"
#include "blocks/BlockWIFI.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <list>
#include <string>
#include <tuple>
#include <utility>

namespace {

using Lines = std::vector<std::pair<int, std::u16string>>;

// A function block numbered n, to be referred to; it lives as long as the test program.
CBlockObj* Block(int nNumber)
{
    // The static list keeps every helper block alive until the program ends, so the raw pointers
    // stored in m_pRefBlock stay valid for every case. Each call adds a new block, even for a
    // number used before.
    static std::list<std::unique_ptr<CBlockObj>> blocks;
    blocks.push_back(std::make_unique<CBlockObj>(BT_COUNTER, 4));
    // The cases expect a block numbered 9012 to show as "B12" and one numbered 9003 as "B3".
    blocks.back()->m_nNumber = nNumber;
    return blocks.back().get();
}

// Parameter i (0-3) refers to pRef (its flag set; a null block is an unresolved reference).
void Refer(CBlockObj& b, int i, CBlockObj* pRef)
{
    // Words 13 to 16 are the flags of parameters 0 to 3, so parameter 2 sets word 15. Some analog
    // cases set only m_pRefBlock and leave the flag unset, to check what such blocks do without
    // it.
    b.m_nParam[13 + i] = 1;
    b.m_pRefBlock[i] = pRef;
}

template <class T>
T& As(CBlockObj& b)
{
    // A reference dynamic_cast throws std::bad_cast when the factory built another class, so a
    // wrong type fails the test instead of writing through a bad pointer.
    return dynamic_cast<T&>(b);
}

Lines LinesOf(const PinTextLayout& layout)
{
    // The layout is flattened to plain pairs so that EXPECT_EQ can compare it with a case's
    // expected lines in one step.
    Lines lines;
    for (const PinTextLine& line : layout.lines)
        lines.emplace_back(line.nLine, std::u16string(line.strText.View()));
    return lines;
}

std::string Show(const Lines& lines)
{
    std::string s;
    // Failure output shows one line per pair, with embedded newlines written as \n so each text
    // stays on one row.
    for (const auto& [k, text] : lines) {
        s += std::to_string(k) + ": \"";
        for (char16_t c : text)
            s += c == u'\n' ? std::string("\\n") : std::string(1, char(c));
        s += "\"\n";
    }
    return s;
}

// One row of the parameterised test. The name becomes the test name, nType picks the block class
// from the factory, and setup writes the words under test.
struct PinTextCase {
    const char* pszName;
    int nType;
    // Generation passed straight to BuildPinText. TRUE is the newer controller generation.
    BOOL bNew;
    std::function<void(CBlockObj&)> setup;
    Lines expected;
    int nIndent = 8;  // left edge in characters; -1 when measured from a line
};

std::unique_ptr<CBlockObj> Make(const PinTextCase& c)
{
    // No document is passed, so the generation comes only from the case's bNew argument.
    std::unique_ptr<CBlockObj> pBlock(CreateBlockForType(c.nType, nullptr, nullptr));
    c.setup(*pBlock);
    return pBlock;
}

// Plain values in the first parameter words, so that a case sets only what it is about.
void Times(CBlockObj& b)
{
    // Times gives known values. Words 9 and 8 give "05:30", and time base word 10 = 2 gives "s".
    // Words 1 and 0 of m_nParamEx give "01:15", and its base word 2 = 1 gives "m". Word 0 = 0
    // gives "Rem=off" and word 1 = 0 gives the "+" sign.
    b.m_nParam[0] = 0;
    b.m_nParam[1] = 0;
    b.m_nParam[9] = 5;
    b.m_nParam[8] = 30;
    b.m_nParam[10] = 2;
    b.m_nParamEx[1] = 1;
    b.m_nParamEx[0] = 15;
    b.m_nParamEx[2] = 1;
}

// Cases that override word 10 show the time-base table: 0 gives "h", 2 gives "s", and 7 falls back
// to "s". The referenced unit word 11 gives "m" for 0, "s" for 1, "ms" for 2, and "ms" again for
// -4.
const PinTextCase kCases[] = {
    {"OnDelayPlain", BT_DPR, TRUE, Times, {{1, u"Rem=off\n"}, {2, u"05:30s+"}}},
    {"OnDelayReferencedRetentiveNegative", BT_DPR, TRUE,
     [](CBlockObj& b) { Times(b); b.m_nParam[0] = 1; b.m_nParam[1] = 1; b.m_nParam[11] = 1; Refer(b, 0, Block(9012)); },
     {{1, u"Rem=on\n"}, {2, u"B12s-"}}},
    {"UnresolvedReferenceLeavesItsLineEmpty", BT_DPR, TRUE,
     [](CBlockObj& b) { Times(b); Refer(b, 0, nullptr); }, {{1, u"Rem=off\n"}, {2, u""}}},
    {"TimeBaseOutsideTableShowsSeconds", BT_DDR, TRUE, [](CBlockObj& b) { Times(b); b.m_nParam[10] = 7; },
     {{1, u"Rem=off\n"}, {2, u"05:30s+"}}},
    {"ReferencedUnitOutsideTableShowsMs", BT_DDR, FALSE,
     [](CBlockObj& b) { Times(b); b.m_nParam[11] = -4; Refer(b, 0, Block(9003)); },
     {{1, u"Rem=off\n"}, {2, u"B3ms+"}}},
    {"OnOffDelayNewSecondTimeReferenced", BT_MPLR, TRUE,
     [](CBlockObj& b) { Times(b); b.m_nParam[10] = 0; b.m_nParam[12] = 0; Refer(b, 1, Block(9007)); },
     {{1, u"Rem=off\n"}, {2, u"05:30h+"}, {3, u"B7m"}}},
    {"OnOffDelayOldIgnoresSecondReference", BT_MPLR, FALSE,
     [](CBlockObj& b) { Times(b); Refer(b, 1, Block(9007)); },
     {{1, u"Rem=off\n"}, {2, u"05:30s+"}, {3, u"01:15m"}}},
    {"OldGenerationFirstReferenceHidesTheLater", BT_MPLR, FALSE,
     [](CBlockObj& b) { Times(b); b.m_nParam[11] = 0; Refer(b, 0, Block(9002)); },
     {{1, u"Rem=off\n"}, {2, u"B2m+"}, {3, u""}}},
    {"EdgeWipingRelayPulseCount", BT_RPR, TRUE, [](CBlockObj& b) { Times(b); b.m_nParamEx[3] = 4; },
     {{1, u"Rem=off\n"}, {2, u"05:30s+"}, {3, u"01:15m"}, {4, u"5"}}},
    {"StairwayWarningTimesFollowReferencedFirstTime", BT_SLS, TRUE,
     [](CBlockObj& b) {
         // Word 11 = 2 puts the referenced first time in "ms", and the warning times that follow
         // use that unit as well.
         Times(b);
         b.m_nParam[11] = 2;
         Refer(b, 0, Block(9001));
         // Pairs 6:5 and 8:7 of m_nParamEx give the warning times "01:02" and "03:04".
         b.m_nParamEx[6] = 1, b.m_nParamEx[5] = 2, b.m_nParamEx[8] = 3, b.m_nParamEx[7] = 4;
     },
     {{1, u"Rem=off\n"}, {2, u"B1ms+"}, {3, u"01:02ms"}, {4, u"03:04ms"}}},
    {"StairwayOldUsesFirstTimeBase", BT_SLS, FALSE,
     [](CBlockObj& b) { Times(b); b.m_nParam[10] = 0; b.m_nParamEx[6] = 1, b.m_nParamEx[5] = 2, b.m_nParamEx[8] = 3, b.m_nParamEx[7] = 4; },
     {{1, u"Rem=off\n"}, {2, u"05:30h+"}, {3, u"01:02h"}, {4, u"03:04h"}}},
    {"MultiFunctionSwitchThirdReferencedInSecondBase", BT_MFS, TRUE,
     [](CBlockObj& b) { Times(b); Refer(b, 2, Block(9004)); b.m_nParamEx[8] = 3, b.m_nParamEx[7] = 4; },
     {{1, u"Rem=off\n"}, {2, u"05:30s+"}, {3, u"01:15m"}, {4, u"B4m"}, {5, u"03:04m"}}},
    {"YearlyTimerNewGeneration", BT_YT, TRUE,
     [](CBlockObj& b) {
         // Words 0 to 4 set to 0,0,0,0,1 give the "YY:MM.DD" heading, the "+" sign, both months
         // shown, "Yearly=Y" and "Pulse=N".
         b.m_nParam[0] = 0, b.m_nParam[1] = 0, b.m_nParam[2] = 0, b.m_nParam[3] = 0, b.m_nParam[4] = 1;
         // Start date from words 6, 9 and 8, with the year shown as two digits: 2024 becomes "24",
         // giving "24:03.07".
         b.m_nParam[6] = 2024, b.m_nParam[9] = 3, b.m_nParam[8] = 7;
         // End date from word 5 and m_nParamEx words 1 and 0: 2025, 12, 31 become "25:12.31".
         b.m_nParam[5] = 2025, b.m_nParamEx[1] = 12, b.m_nParamEx[0] = 31;
     },
     {{1, u"YY:MM.DD\n"}, {2, u"24:03.07+"}, {3, u"25:12.31"}, {4, u"Yearly=Y\n"}, {5, u"Pulse=N\n"}}, 9},
    {"YearlyTimerNewGenerationEveryMonth", BT_YT, TRUE,
     [](CBlockObj& b) {
         // With words 0 to 4 set to 1,1,1,1,0, the case expects "Rem=on", a "-" sign, "**" for
         // both months, "Yearly=N" and "Pulse=Y". The year 2001 shows as "01".
         b.m_nParam[0] = 1, b.m_nParam[1] = 1, b.m_nParam[2] = 1, b.m_nParam[3] = 1, b.m_nParam[4] = 0;
         b.m_nParam[6] = 2024, b.m_nParam[9] = 3, b.m_nParam[8] = 7;
         b.m_nParam[5] = 2001, b.m_nParamEx[1] = 12, b.m_nParamEx[0] = 31;
     },
     {{1, u"Rem=on\n"}, {2, u"24:**.07-"}, {3, u"01:**.31"}, {4, u"Yearly=N\n"}, {5, u"Pulse=Y\n"}}, 9},
    {"YearlyTimerOldGeneration", BT_YT, FALSE,
     [](CBlockObj& b) {
         // The older generation has no year and only three lines, so word 6 and word 5 are left
         // unset.
         b.m_nParam[0] = 0, b.m_nParam[1] = 0, b.m_nParam[2] = 0;
         b.m_nParam[9] = 3, b.m_nParam[8] = 7, b.m_nParamEx[1] = 12, b.m_nParamEx[0] = 31;
     },
     {{1, u"MM.DD\n"}, {2, u"03.07+"}, {3, u"12.31"}}, 9},
    {"AstronomicalClockWestOfGreenwich", BT_AC, TRUE,
     [](CBlockObj& b) {
         // Longitude: word 9 = 1 gives "W", and m_nParamEx words 1, 6 and 8 give degrees, minutes
         // and seconds, 12.30'15".
         b.m_nParam[9] = 1, b.m_nParamEx[1] = 12, b.m_nParamEx[6] = 30, b.m_nParamEx[8] = 15, b.m_nParam[1] = 0;
         b.m_nParam[8] = 0, b.m_nParamEx[0] = 48, b.m_nParamEx[5] = 8, b.m_nParamEx[7] = 5;
         // Zone word 13 is expected as "TZ:-1" while 12 stays "TZ:12". This fits 12 minus the word
         // for values above 12, which the INT_MAX case also bears out.
         b.m_nParamEx[2] = 13;
     },
     {{1, u"Lot:W12.30'15\"+"}, {2, u"Lat:N48.8'5\""}, {3, u"TZ:-1"}}, 11},
    {"AstronomicalClockZoneTwelve", BT_AC, TRUE,
     [](CBlockObj& b) {
         // The same fields with the other hemisphere words give "E" and "S".
         b.m_nParam[9] = 0, b.m_nParamEx[1] = 1, b.m_nParamEx[6] = 2, b.m_nParamEx[8] = 3, b.m_nParam[1] = 1;
         b.m_nParam[8] = 1, b.m_nParamEx[0] = 4, b.m_nParamEx[5] = 5, b.m_nParamEx[7] = 6;
         b.m_nParamEx[2] = 12;
     },
     {{1, u"Lot:E1.2'3\""}, {2, u"Lat:S4.5'6\""}, {3, u"TZ:12"}}, 11},
    {"StopwatchUnknownBaseShowsMs", BT_SW, TRUE, [](CBlockObj& b) { Times(b); b.m_nParam[10] = 3; },
     {{1, u"Rem=off\n"}, {2, u"TB = ms+"}}},
    {"CounterNewGeneration", BT_COUNTER, TRUE,
     [](CBlockObj& b) { Times(b); b.m_nParam[9] = 10, b.m_nParamEx[1] = 5, b.m_nParam[7] = 3; },
     {{1, u"Rem=off\n"}, {2, u"On=10+"}, {3, u"Off=5"}, {4, u"Start=3\n"}}, 10},
    {"CounterOldGenerationOffReferenced", BT_COUNTER, FALSE,
     [](CBlockObj& b) { Times(b); b.m_nParam[9] = 10; Refer(b, 1, Block(9020)); },
     {{1, u"Rem=off\n"}, {2, u"On=10+"}, {3, u"Off=B20"}}, 10},
    {"EncoderNewGenerationSource", BT_ENCODER, TRUE,
     [](CBlockObj& b) { Times(b); Refer(b, 0, Block(9006)); b.m_nParamEx[1] = 5, b.m_nParam[7] = 0, b.m_nParamEx[6] = 1; },
     {{1, u"Rem=off\n"}, {2, u"On=B6+"}, {3, u"Off=5"}, {4, u"Start=0\n"}, {5, u"Source=I2 & I3\n"}}, 10},
    {"HoursCounterResetWithEnable", BT_HCOUNTER, TRUE,
     [](CBlockObj& b) { Times(b); b.m_nParam[0] = 1, b.m_nParamEx[4] = 0, b.m_nParam[9] = 100, b.m_nParam[8] = 5, b.m_nParamEx[1] = 7, b.m_nParamEx[0] = 30; },
     {{1, u"MI=100h 5m+"}, {2, u"OT=7h30m"}, {3, u"Q->0=R+En"}}, 12},
    {"HoursCounterReferenced", BT_HCOUNTER, TRUE,
     [](CBlockObj& b) { Times(b); b.m_nParam[0] = 1, b.m_nParamEx[4] = 1; Refer(b, 0, Block(9009)); },
     {{1, u"MI=B9h+"}, {2, u"OT=1h15m"}, {3, u"Q->0=R"}}, 12},
    {"HoursCounterOldReferencedInItsUnitHidesOperatingTime", BT_HCOUNTER, FALSE,
     [](CBlockObj& b) { Times(b); b.m_nParam[11] = 1; Refer(b, 0, Block(9009)); },
     {{1, u"B9s+"}, {2, u""}, {3, u"Rem=off\n"}}, 12},
    {"ThresholdTriggerGateTime", BT_THTRG, TRUE,
     [](CBlockObj& b) { Times(b); b.m_nParam[9] = 50, b.m_nParam[8] = 20, b.m_nParamEx[1] = 1, b.m_nParamEx[0] = 0; },
     {{1, u"ON=50+"}, {2, u"OFF=20"}, {3, u"G_T=01:00s"}}, -1},
    {"ThresholdTriggerGateReferenced", BT_THTRG, FALSE,
     [](CBlockObj& b) { Times(b); b.m_nParam[9] = 50, b.m_nParam[8] = 20; Refer(b, 0, Block(9003)); },
     {{1, u"ON=50+"}, {2, u"OFF=20"}, {3, u"G_T=B3ms"}}, -1},
    {"PulseRelayResetFirst", BT_PR, TRUE, [](CBlockObj& b) { b.m_nParam[0] = 1, b.m_nParamEx[11] = 1; },
     {{1, u"RS"}, {2, u"Rem=on\n"}}},
    {"SoftkeySwitchOff", BT_SOFTKEY, TRUE,
     [](CBlockObj& b) { b.m_nParam[0] = 0, b.m_nParam[1] = 1, b.m_nParamEx[12] = 0, b.m_nParamEx[13] = 1; },
     {{1, u"Rem=off\n"}, {2, u"Switch=Off-"}}},
    {"AnalogComparatorOnTakenFromBlockWithoutFlag", BT_ACOMP, TRUE,
     [](CBlockObj& b) {
         auto& a = As<CBlockAnalog>(b);
         // Gain 1.5 is expected as "Gain= 1.50": two decimals in a field five characters wide.
         a.m_nParam[1] = 0, a.m_nThreshold1 = 100, a.m_nThreshold2 = 50, a.m_dGain = 1.5, a.m_nOffset = -3, a.m_nDecimals = 2;
         a.m_pRefBlock[0] = Block(9005);
     },
     {{0, u"On=B5"}, {1, u"Off=50"}, {2, u"Gain= 1.50+"}, {3, u"Offset=-3"}, {4, u"Point=2"}}, -1},
    {"AnalogWatchdogNewGeneration", BT_AWDOG, TRUE,
     [](CBlockObj& b) {
         auto& a = As<CBlockAnalog>(b);
         a.m_nThreshold1 = 100, a.m_nThreshold2 = 50, a.m_dGain = 10.0, a.m_nOffset = 0, a.m_nDecimals = 0;
     },
     {{1, u"Threshold 1=100+"}, {2, u"Threshold 2=50"}, {3, u"Gain=10.00"}, {4, u"Offset=0"}, {5, u"Point=0"}}, -1},
    {"AnalogWatchdogOldGenerationOneThreshold", BT_AWDOG, FALSE,
     [](CBlockObj& b) {
         auto& a = As<CBlockAnalog>(b);
         a.m_nThreshold1 = 100, a.m_nThreshold2 = 50, a.m_dGain = 10.0, a.m_nOffset = 0, a.m_nDecimals = 0;
         // The older generation shows the second threshold, 50, as "Threshold 1" and ignores the
         // referenced block.
         a.m_pRefBlock[0] = Block(9001);
     },
     {{1, u"Threshold 1=50+"}, {2, u"Threshold 2=50"}, {3, u"Gain=10.00"}, {4, u"Offset=0"}, {5, u"Point=0"}}, -1},
    {"AnalogMultiplexerValues", BT_AMUX, TRUE,
     [](CBlockObj& b) {
         auto& a = As<CBlockAnalog>(b);
         // V1 to V3 come from word 9 and m_nParamEx words 1 and 6. Word 1 = 1 gives the "-" sign.
         a.m_nParam[1] = 1, a.m_nParam[9] = 1, a.m_nParamEx[1] = 2, a.m_nParamEx[6] = 3, a.m_nDecimals = 1;
         // Parameter 3 refers to block 9010, so V4 shows "B10".
         Refer(a, 3, Block(9010));
     },
     {{1, u"V1=1-"}, {2, u"V2=2"}, {3, u"V3=3"}, {4, u"V4=B10"}, {5, u"Point=1"}}, -1},
    {"PIController", BT_PI, TRUE,
     [](CBlockObj& b) {
         auto& a = As<CBlockAnalog>(b);
         a.m_nParam[0] = 0, a.m_nParam[1] = 0, a.m_dGain = 1.0, a.m_nOffset = 0, a.m_nThreshold1 = 10;
         // Parameter 1 referred to without a flag shows as "Mq=B2".
         a.m_pRefBlock[1] = Block(9002);
         // TI minutes 0 and seconds 30 give "TI=0:30m". m_nPwmOpt = 1 is expected to give "Dir=-".
         a.m_dPiKC = 0.5, a.m_nPiTIMinutes = 0, a.m_nPiTISeconds = 30, a.m_nPwmOpt = 1, a.m_nDecimals = 0;
     },
     {{0, u"Rem=off\n"}, {1, u"Gain= 1.00+"}, {2, u"Offset=0"}, {3, u"SP=10"}, {4, u"Mq=B2"},
      {5, u"KC= 0.50"}, {6, u"TI=0:30m"}, {7, u"Dir=-"}, {8, u"Point=0"}}, -1},
    {"PwmOutputDisabled", BT_PWM, TRUE,
     [](CBlockObj& b) { auto& a = As<CBlockAnalog>(b); Times(a); a.m_nThreshold1 = 0, a.m_nThreshold2 = 1000, a.m_nPwmOpt = 4; },
     {{0, u"RangeMax=1000"}, {1, u"RangeMin=0"}, {2, u"Out=Disable+"}, {3, u"05:30s+"}}, 15},
    {"AnalogFilterSampleCount", BT_AFILTER, TRUE, [](CBlockObj& b) { b.m_nParam[10] = 3; }, {{1, u"SN = 64"}}},
    {"MaxMinModeFromAnotherBlock", BT_MAXMIN, TRUE,
     [](CBlockObj& b) { b.m_nParam[0] = 0, b.m_nParamEx[4] = 1; Refer(b, 0, Block(9012)); },
     {{1, u"Rem=off\n"}, {2, u"Mode = B12"}, {3, u"ResetMaxMin = true"}}},
    {"AverageValue", BT_AVGVAL, TRUE,
     [](CBlockObj& b) { b.m_nParam[0] = 0, b.m_nParam[9] = 5, b.m_nParam[10] = 2, b.m_nParam[8] = 10; },
     {{1, u"Rem=off\n"}, {2, u"ST = 5m"}, {3, u"SN = 10"}}},
    {"MathErrorSourceFromAnotherBlock", BT_MATHERR, TRUE,
     [](CBlockObj& b) { b.m_nParam[0] = 0, b.m_nParam[1] = 0, b.m_nParam[8] = 1, b.m_nParamEx[4] = 0; Refer(b, 0, Block(9012)); },
     {{1, u"Rem=off\n"}, {2, u"Source = B12+"}, {3, u"Zero div = N"}, {4, u"Overflow = Y"}, {5, u"Auto Rst = N"}}},
    {"MathErrorWithoutSource", BT_MATHERR, TRUE,
     [](CBlockObj& b) { b.m_nParam[0] = 0, b.m_nParam[1] = 1, b.m_nParam[8] = 0, b.m_nParamEx[4] = 1; },
     {{1, u"Rem=off\n"}, {2, u"Source = null-"}, {3, u"Zero div = Y"}, {4, u"Overflow = N"}, {5, u"Auto Rst = Y"}}},
    {"ModbusWithoutPort", BT_MR, TRUE,
     [](CBlockObj& b) { auto& m = As<CBlockMR>(b); m.m_bySlave = 7, m.m_nPort = -1, m.m_byCommand = 2; },
     {{0, u"Slave Addr=  7"}, {1, u"No Setting"}, {2, u"No Setting"}}, 14},
    {"ModbusReadOnRs485", BT_MR, FALSE,
     [](CBlockObj& b) { auto& m = As<CBlockMR>(b); m.m_bySlave = 247, m.m_nPort = 1, m.m_byCommand = 2; },
     {{0, u"Slave Addr=247"}, {1, u"COM1(RS485)"}, {2, u"03 Read Holding Registers(4x)"}}, 14},
    {"ModbusWriteOnThirdPort", BT_MW, TRUE,
     [](CBlockObj& b) { auto& m = As<CBlockMR>(b); m.m_bySlave = 1, m.m_nPort = 2, m.m_byCommand = 3; },
     {{0, u"Slave Addr=  1"}, {1, u"COM2(RS485)"}, {2, u"16 Write Multiple Registers"}}, 14},
    {"WifiDigitalReadStation", BT_WIFI_IN, TRUE,
     [](CBlockObj& b) { auto& w = As<CBlockWIFI>(b); w.m_nWifiMode = 0, w.m_nWifiId = 0, w.m_nRemoteKind = 1, w.m_nRemoteNumber = 3; },
     {{1, u"Station : WiFi ID1"}, {2, u"Block : Q3"}}, 16},
    {"WifiDigitalReadDiagnostic", BT_WIFI_IN, TRUE,
     [](CBlockObj& b) { auto& w = As<CBlockWIFI>(b); w.m_nWifiMode = 2, w.m_nRemoteKind = 0; },
     {{1, u"Diagnostic"}, {2, u"WiFi ID1 communication status"}}, 16},
    {"WifiDigitalWriteVirtual", BT_WIFI_OUT, TRUE,
     [](CBlockObj& b) { auto& w = As<CBlockWIFI>(b); w.m_nWifiMode = 1, w.m_nWifiId = 2, w.m_nRemoteNumber = 4; },
     {{1, u""}, {2, u"Block : VM4"}}, 16},
    {"WifiUnknownModeEmptyLines", BT_WIFI_AOUT, TRUE, [](CBlockObj& b) { As<CBlockWIFI>(b).m_nWifiMode = 2; },
     {{1, u""}, {2, u""}}, 16},
    {"RotateCountReferenced", BT_ROL, TRUE, [](CBlockObj& b) { Refer(b, 0, Block(9011)); }, {{2, u"NbR = B11"}}},
    {"MaskInHex", BT_ANDM, TRUE, [](CBlockObj& b) { b.m_nParam[9] = 255; }, {{3, u"Mask = 0x00FF"}}},
    {"FixedPointBaseIsTheSecondWord", BT_FIX, TRUE, [](CBlockObj& b) { b.m_nParam[9] = 1, b.m_nParam[10] = 3; },
     {{2, u"Base = 3"}}},
    {"Logarithm", BT_LOG, TRUE, [](CBlockObj& b) { b.m_nParam[10] = 1, b.m_dParam = 1.0; },
     {{2, u"Base=2"}, {3, u"Amp= 1.00"}}, 10},
    {"QuadraticEquation", BT_QUAD, TRUE,
     [](CBlockObj& b) { b.m_nParam[9] = 1, b.m_nParamEx[1] = -2, b.m_nParamEx[6] = 3, b.m_nParam[10] = 0, b.m_dParam = 2.5; },
     {{1, u"A=1"}, {2, u"B=-2"}, {3, u"C=3"}, {4, u"Dir= 0"}, {5, u"Amp=  2.50"}}, 9},
    {"DataArrayAverage", BT_ARRMXIV, TRUE,
     [](CBlockObj& b) { b.m_nParam[9] = 2, b.m_nParam[8] = 2, b.m_nParamEx[0] = 5, b.m_nParamEx[1] = 3; },
     {{1, u"Mode=AVG"}, {2, u"Data=AI5"}, {3, u"Count=3"}}, 10},
    {"ArrayCompareModeReferenced", BT_ACMXIV, TRUE, [](CBlockObj& b) { Refer(b, 0, Block(9006)); },
     {{3, u"Mode=B6"}}, 10},
    {"ArrayCompareMode", BT_ACMXIV, TRUE, [](CBlockObj& b) { b.m_nParam[9] = 1; }, {{3, u"Mode=MIN(Ax,Ay)"}}, 10},
    {"SteppingMotorEdge", BT_SMCE, TRUE,
     [](CBlockObj& b) { b.m_nParam[9] = 2, b.m_nParam[8] = 1, b.m_nParamEx[1] = 100, b.m_nParamEx[6] = 200; },
     {{1, u"Mode=2 steps"}, {2, u"Pin=Q4~Q7"}, {3, u"Speed=100"}, {4, u"Steps=200"}}, 10},
    {"PulseTrainEdgeReferenced", BT_PTOE, TRUE,
     [](CBlockObj& b) { b.m_nParam[8] = 2; Refer(b, 1, Block(9001)); Refer(b, 0, Block(9002)); },
     {{2, u"Pin=Q2"}, {3, u"Pulse Width=B1"}, {4, u"Number=B2"}}, 10},
    {"GatesShowNothing", BT_AND, TRUE, Times, {}},
};

// Parameterised fixture: each kCases row runs LinesAndLeftEdge once.
class PinTexts : public ::testing::TestWithParam<PinTextCase> {};

TEST_P(PinTexts, LinesAndLeftEdge)
{
    const PinTextCase& c = GetParam();
    auto pBlock = Make(c);
    // Every table case asks for pin 3 with the row's generation. For the weekly timer, an earlier
    // pin gives no lines.
    const PinTextLayout layout = BuildPinText(*pBlock, 3, c.bNew);
    const Lines lines = LinesOf(layout);
    EXPECT_EQ(lines, c.expected) << "got\n" << Show(lines) << "expected\n" << Show(c.expected);
    // A negative nIndent means the left edge is measured from a line's width, so only bMeasured is
    // checked.
    if (c.nIndent < 0) {
        EXPECT_TRUE(layout.bMeasured);
    } else if (!c.expected.empty()) {
        EXPECT_FALSE(layout.bMeasured);
        EXPECT_EQ(layout.nIndentChars, c.nIndent);
    }
}

// The case name becomes the test name, so each pszName must be unique and usable as a gtest name.
INSTANTIATE_TEST_SUITE_P(Types, PinTexts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

// The cam lines of the weekly timer: a cam without a day shows no times, a time marked unset
// shows dashes. They stand at the last pin only, as a message text's lines do.
TEST(PinTexts, WeeklyTimerCamsAndMessageTextAtTheLastPinOnly)
{
    std::unique_ptr<CBlockObj> pBlock(CreateBlockForType(BT_WT, nullptr, nullptr));
    auto& wt = As<CBlockTime>(*pBlock);
    // Word 1 = 1 is expected to give the "-" first line.
    wt.m_nParam[1] = 1;
    // Cam 0 on days 0 and 1 shows "SM-----". Its on time 08:05 shows as "08:05h", and its off time
    // is disabled, so it shows dashes.
    wt.m_bDay[0][0] = wt.m_bDay[0][1] = 1;
    wt.m_nOnTime[0][0] = 8, wt.m_nOnTime[0][1] = 5, wt.m_bOnDisabled[0] = 0, wt.m_bOffDisabled[0] = 1;
    // Cam 1 has an on time but no day, so it shows "-------" and dashes for both times.
    wt.m_nOnTime[1][0] = 9, wt.m_bOnDisabled[1] = 0;  // no day chosen
    for (int d = 0; d < 7; ++d)
        wt.m_bDay[2][d] = 1;
    // Cam 2 on all seven days shows "SMTWTFS" with "22:00h" and "06:30h".
    wt.m_nOnTime[2][0] = 22, wt.m_nOffTime[2][0] = 6, wt.m_nOffTime[2][1] = 30;
    wt.m_bOnDisabled[2] = wt.m_bOffDisabled[2] = 0;

    // Pins 0 and 1 give no lines. All cam lines stand at pin 2.
    EXPECT_TRUE(BuildPinText(wt, 0, TRUE).lines.empty());
    EXPECT_TRUE(BuildPinText(wt, 1, TRUE).lines.empty());
    const Lines expected = {{0, u"-"},        {1, u"SM-----"}, {2, u"08:05h"}, {3, u"--:--"},
                            {4, u"-------"},  {5, u"--:--"},   {6, u"--:--"},  {7, u"SMTWTFS"},
                            {8, u"22:00h"},   {9, u"06:30h"}};
    EXPECT_EQ(LinesOf(BuildPinText(wt, 2, TRUE)), expected);

    std::unique_ptr<CBlockObj> pText(CreateBlockForType(BT_MSGTEXT, nullptr, nullptr));
    // m_nParamEx word 3 = 3 gives "Prio=3", and word 4 = 1 gives "Quit=On".
    pText->m_nParamEx[3] = 3, pText->m_nParamEx[4] = 1;
    EXPECT_TRUE(BuildPinText(*pText, 1, TRUE).lines.empty());
    EXPECT_EQ(LinesOf(BuildPinText(*pText, 2, TRUE)), (Lines{{1, u"Prio=3"}, {2, u"Quit=On"}}));
}

// Words from a damaged file reach the texts unchecked: extreme values format without overflow.
// An older controller has no texts for the types only the newer generation offers; a type both
// generations offer keeps its texts there.
TEST(PinTexts, NewerOnlyTypesHaveNoTextsOnAnOlderController)
{
    // Each of these types must have lines on the newer generation and none on the older one.
    for (int nType : {BT_ARRMXIV, BT_MATHERR, BT_PTO}) {
        std::unique_ptr<CBlockObj> pBlock(CreateBlockForType(nType, nullptr, nullptr));
        EXPECT_FALSE(BuildPinText(*pBlock, 3, TRUE).lines.empty()) << nType;
        EXPECT_TRUE(BuildPinText(*pBlock, 3, FALSE).lines.empty()) << nType;
    }
    // A timer that both generations offer keeps its lines with FALSE.
    std::unique_ptr<CBlockObj> pTimer(CreateBlockForType(BT_DPR, nullptr, nullptr));
    EXPECT_FALSE(BuildPinText(*pTimer, 3, FALSE).lines.empty());
}

TEST(PinTexts, ExtremeWordsFormatWithoutOverflow)
{
    std::unique_ptr<CBlockObj> pClock(CreateBlockForType(BT_AC, nullptr, nullptr));
    // Zone word INT_MAX gives 12 - 2147483647 = -2147483635, which stays within int.
    pClock->m_nParamEx[2] = INT_MAX;
    EXPECT_EQ(LinesOf(BuildPinText(*pClock, 0, TRUE))[2].second, u"TZ:-2147483635");

    std::unique_ptr<CBlockObj> pFilter(CreateBlockForType(BT_AFILTER, nullptr, nullptr));
    // Word 3 gave "SN = 64" in the table. These expectations fit 2 to the power of the word plus
    // 3, with the word held between 0 and 27: 40 gives 2^30 and -1 gives 2^3 = 8.
    pFilter->m_nParam[10] = 40;
    EXPECT_EQ(LinesOf(BuildPinText(*pFilter, 1, TRUE))[0].second, u"SN = 1073741824");
    pFilter->m_nParam[10] = -1;
    EXPECT_EQ(LinesOf(BuildPinText(*pFilter, 1, TRUE))[0].second, u"SN = 8");

    std::unique_ptr<CBlockObj> pYearly(CreateBlockForType(BT_YT, nullptr, nullptr));
    // The year INT_MIN less 2000 is -2147485648, below INT_MIN, so the text shows a value that int
    // cannot hold. Only the year and its colon are compared.
    pYearly->m_nParam[6] = INT_MIN;
    pYearly->m_nParam[2] = 1;
    EXPECT_EQ(LinesOf(BuildPinText(*pYearly, 0, TRUE))[1].second.substr(0, 12), u"-2147485648:");
}

// The texts drawn, in drawing order.
class PinTextDrawing : public BlockDrawTest {
protected:
    // Returns the nth drawn text, or nullptr when fewer were drawn, so callers can ASSERT_NE
    // before dereferencing.
    const DrawRecord* TextAt(std::size_t nLine) const
    {
        const auto texts = OfKind(DrawKind::Text);
        return nLine < texts.size() ? texts[nLine] : nullptr;
    }
};

// The stub and the lines in the parameter colour, the first line 3 units above the pin's
// level, lines one line height apart, the left edge 8 characters left of the block; the
// context's text colour is restored.
TEST_F(PinTextDrawing, TimerLinesStandUnderThePin)
{
    // At position (200, 100) with these arguments, the test expects the pin level at y 124 and
    // characters 6 units wide.
    std::unique_ptr<CBlockObj> pBlock(CreateBlockForType(BT_DPR, nullptr, nullptr));
    Times(*pBlock);
    pBlock->m_ptPos = CPoint(200, 100);
    m_dc.SetTextColor(RGB(1, 2, 3));
    pBlock->DrawPinText(&m_dc, 1, 12, 6, 12);

    const auto& stub = Records().at(0);
    ASSERT_EQ(stub.kind, DrawKind::Polyline) << Dump();
    // The stub runs from 5 units left of the block to its left edge at x 200.
    EXPECT_EQ(stub.points.front().x, 195);
    EXPECT_EQ(stub.points.front().y, 124);
    EXPECT_EQ(stub.points.back().x, 200);
    EXPECT_EQ(stub.state.pen.crColour, RGB(64, 128, 64));

    const auto* pSecond = TextAt(1);
    ASSERT_NE(pSecond, nullptr) << Dump();
    EXPECT_EQ(pSecond->text, u"05:30s+");
    // Left edge is 8 characters of 6 units: 200 - 48 = 152.
    EXPECT_EQ(pSecond->points.front().x, 200 - 8 * 6);
    // The second text has line index 2, so y = 124 + 2 * 12 - 3 = 145.
    EXPECT_EQ(pSecond->points.front().y, 124 + 2 * 12 - 3);
    EXPECT_EQ(pSecond->state.crText, RGB(64, 128, 64));
    EXPECT_EQ(m_dc.GetTextColor(), RGB(1, 2, 3));
}

// The generation is the block's document's: the same yearly timer shows the year in a
// newer-generation document only.
TEST_F(PinTextDrawing, GenerationFollowsTheBlocksDocument)
{
    // The block belongs to the fixture's document, so its generation follows that document's
    // m_wHardwareCode.
    std::unique_ptr<CBlockObj> pBlock(CreateBlockForType(BT_YT, nullptr, &m_active.Doc()));
    pBlock->m_nParam[0] = 0;
    for (const auto& [wCode, pszFirst, nTexts] :
         {std::tuple{kNewHardware, u"YY:MM.DD\n", 5}, std::tuple{kOldHardware, u"MM.DD\n", 3}}) {
        // Clearing the surface makes the text count cover only the draw of this loop pass.
        m_surface.Clear();
        m_active.Doc().m_wHardwareCode = wCode;
        // Expected text counts are 5 for the newer hardware code and 3 for the older one.
        pBlock->DrawPinText(&m_dc, 0, 18, 6, 12);
        ASSERT_NE(TextAt(0), nullptr);
        EXPECT_EQ(TextAt(0)->text, pszFirst);
        EXPECT_EQ(OfKind(DrawKind::Text).size(), std::size_t(nTexts)) << Dump();
    }
}

// An analog block's lines stand left of the block by the width of its widest line plus 20.
TEST_F(PinTextDrawing, AnalogLinesMeasureTheirWidestLine)
{
    std::unique_ptr<CBlockObj> pBlock(CreateBlockForType(BT_AAMP, nullptr, nullptr));
    pBlock->m_ptPos = CPoint(300, 50);
    As<CBlockAnalog>(*pBlock).m_dGain = 2.0;
    // Word 1 = 0 gives the "+" that ends the widest line.
    pBlock->m_nParam[1] = 0;
    // The width is measured with the same device context, so the expected x does not depend on the
    // font in use.
    const CSize extent = m_dc.GetTextExtent(CString(_T("Gain= 2.00+")));
    pBlock->DrawPinText(&m_dc, 1, 12, 6, 12);
    ASSERT_NE(TextAt(0), nullptr);
    // Left edge = 300 minus the width of "Gain= 2.00+" minus 20.
    EXPECT_EQ(TextAt(0)->points.front().x, 300 - extent.cx - 20);
}

} // namespace
