/*
 * Tests how blocks present values: FormatTime text and GetValueAsDouble across timer classes and
 * phases, the dates clock timers show, GetInputValue from source blocks and analog contacts,
 * ladder contacts following their coil, CBlockAMATH formula text under operator priorities, and
 * which fields CopyTo carries for each hardware generation. Most checks are tables of cases, each
 * run against a block made by the factory or added to a TestDocument so that numbered sources can
 * be found.
 */
#include "BlockObjTest.h"

#include "blocks/BlockAnalog.h"
#include "blocks/BlockClock.h"
#include "blocks/BlockCounter.h"
#include "blocks/BlockDelay.h"
#include "blocks/BlockFactory.h"
#include "blocks/BlockGenerator.h"
#include "blocks/BlockIn.h"
#include "blocks/BlockLadder.h"
#include "blocks/BlockOut.h"
#include "blocks/BlockRelay.h"
#include "blocks/BlockTypes.h"
#include "platform/core/StringArray.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

CString FormatOf(CBlockObj& block, const CSimContext* pSim = nullptr)
{
    // Seeded so that a block which leaves the text alone is visible as "unchanged".
    CString strOut(_T("unchanged"));
    block.FormatTime(pSim, strOut);
    return strOut;
}

// The value a plain block reads from pSource; -1 when the reader leaves it unchanged.
double ValueOf(CBlockObj* pSource)
{
    CBlockObj reader(BT_SOFTKEY, 4);
    // The -1 seed is what a source without a readable value returns.
    double dOut = -1.0;
    reader.GetValueAsDouble(pSource, &dOut);
    return dOut;
}

// One hand-set block state, what FormatTime shows of it (null: not asked) and the value a
// reader takes from it (null: not asked).
struct TimeCase {
    const char* pszName;
    int nType;
    std::function<void(CBlockObj&)> setUp;
    const char16_t* pszFormat;
    // An empty optional means the value is not checked for that case.
    std::optional<double> value;
};

// A timer's ON base, running time and (when not negative) OFF base.
std::function<void(CBlockObj&)> Timer(int nOnBase, double dRunTime, int nOffBase = -1)
{
    return [=](CBlockObj& b) {
        b.m_nParam[TIMER_ON_BASE_PARAM] = nOnBase;
        // A negative nOffBase leaves the OFF base as the block built it.
        if (nOffBase >= 0)
            b.m_nParamEx[TIMER_OFF_BASE_PARAMEX] = nOffBase;
        b.m_dRunTime = dRunTime;
    };
}

// The reference dynamic_cast throws std::bad_cast if the block is not a CBlockTime, so it is used
// only on timer classes.
CBlockTime& Time(CBlockObj& b) { return dynamic_cast<CBlockTime&>(b); }

// Timers show and give their running time in the base of their phase; other classes leave
// the text alone, and blocks without a readable value the reader's value.
TEST(BlockObjValue, FormatTimeAndGetValueAsDoubleByClassAndPhase)
{
    // Static so the captureless lambda in the table can take its address.
    static CBlockDPR source(BT_DPR);
    const auto multi = [](int nPhase) {
        // ON base 1, OFF base 2, 1500 of running time. In the table, even phases show the OFF base
        // ("01:50s") and odd phases the ON base ("00:01m").
        return [nPhase](CBlockObj& b) { Timer(1, 1500.0, 2)(b); dynamic_cast<CBlockMFS&>(b).m_nPhase = nPhase; };
    };
    const TimeCase cases[] = {
        {"on-delay at 0", BT_DPR, Timer(2, 0.0), u"00:00s", {}},
        {"on-delay in 1/100 s", BT_DPR, Timer(2, 12340.0), u"12:34s", {}},
        {"on-delay in hours", BT_DPR, Timer(0, 3723000.0), u"01:02h", {}},
        {"a referenced setpoint shows the reference's base", BT_DPR,
         [](CBlockObj& b) { Timer(0, 12340.0)(b); b.m_pRefBlock[0] = &source; b.m_nParam[TIMER_ON_REF_UNIT_PARAM] = 2; },
         u"12:34s", {}},
        {"on-delay value", BT_DPR, Timer(2, 1234.0), nullptr, 123.4},
        {"plain block", BT_SOFTKEY, nullptr, u"unchanged", {}},
        {"stopwatch", BT_SW, nullptr, u"unchanged", {}},
        {"stairway in the OFF base", BT_SLS, Timer(1, 1500.0, 2), u"01:50s", {}},
        {"on/off delay, ON delay running", BT_MPLR, Timer(1, 1500.0, 2), u"00:01m", {}},
        {"on/off delay, OFF done", BT_MPLR,
         [](CBlockObj& b) { Timer(1, 1500.0, 2)(b); Time(b).m_bTiming = 0; Time(b).m_nWork[1] = 1; }, u"01:50s", {}},
        {"multi-function switch phase 0", BT_MFS, multi(0), u"01:50s", {}},
        {"multi-function switch phase 1", BT_MFS, multi(1), u"00:01m", {}},
        {"multi-function switch phase 2", BT_MFS, multi(2), u"01:50s", {}},
        {"multi-function switch phase 3", BT_MFS, multi(3), u"00:01m", {}},
        {"multi-function switch phase 4", BT_MFS, multi(4), u"01:50s", {}},
        {"multi-function switch phase 5", BT_MFS, multi(5), u"00:01m", {}},
        {"comparator", BT_ACOMP, [](CBlockObj& b) { dynamic_cast<CBlockAnalog&>(b).m_nValue = -250; }, nullptr, -250.0},
        {"counter", BT_COUNTER, [](CBlockObj& b) { b.m_dRunTime = 42.0; }, nullptr, 42.0},
        {"frequency trigger", BT_THTRG, [](CBlockObj& b) { dynamic_cast<CBlockTHTRG&>(b).m_nMeasured = 17; }, nullptr, 17.0},
        {"input: no value", BT_IN, nullptr, nullptr, -1.0},
        {"an analog block without a readable value", BT_PWM,
         [](CBlockObj& b) { dynamic_cast<CBlockAnalog&>(b).m_nValue = 5; }, nullptr, -1.0},
        {"on/off delay, input on: the ON base", BT_MPLR,
         [](CBlockObj& b) { Timer(1, 2000.0, 2)(b); b.m_nPinValue[0] = 1; }, nullptr, 2.0},
        {"on/off delay, input off: the OFF base", BT_MPLR,
         [](CBlockObj& b) { Timer(1, 2000.0, 2)(b); b.m_nPinValue[0] = 0; }, nullptr, 200.0},
        {"wiping relay active, output low: the OFF base", BT_RPR,
         [](CBlockObj& b) { Timer(1, 3000.0, 2)(b); Time(b).m_bTiming = 1; }, nullptr, 300.0},
        {"wiping relay active, output high", BT_RPR,
         [](CBlockObj& b) { Timer(1, 3000.0, 2)(b); Time(b).m_bTiming = 1; b.m_nPinValue[10] = 1; }, nullptr, 3.0},
        {"no such base: not read past the table", BT_DPR,
         [](CBlockObj& b) { b.m_nParam[TIMER_ON_BASE_PARAM] = 9; }, nullptr, -1.0},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // No document or context is passed, so every case runs without a simulation.
        std::unique_ptr<CBlockObj> pBlock(CreateBlockForType(c.nType, nullptr, nullptr));
        if (c.setUp)
            c.setUp(*pBlock);
        if (c.pszFormat) {
            EXPECT_EQ(FormatOf(*pBlock), CString(c.pszFormat));
        }
        if (c.value) {
            EXPECT_EQ(ValueOf(pBlock.get()), *c.value);
        }
    }
    // A null source leaves the reader's seed untouched.
    EXPECT_EQ(ValueOf(nullptr), -1.0);
}

TEST(BlockObjValue, ClockTimersShowTheSimulatedDate)
{
    TestDocument active;
    // Year, month, weekday, day, hour, minute, second and milliseconds, in SYSTEMTIME order.
    SYSTEMTIME clock{2024, 3, 2, 5, 8, 7, 6, 0};
    active.SetClock(clock);
    CBlockYT yearly(BT_YT);
    EXPECT_EQ(FormatOf(yearly, &active.Sim()), CString(_T("March 5, 2024")));
    CBlockWT weekly(BT_WT);
    // Hour, minute and second are not zero-padded.
    EXPECT_EQ(FormatOf(weekly, &active.Sim()), CString(_T("Tuesday, March 5, 2024 8:7:6 AM")));
}

TEST(BlockObjValue, GetInputValueTakesTheSourcesWord)
{
    TestDocument active;
    auto* pReader = active.Add(new CBlockObj(BT_SOFTKEY, 4));
    auto* pAnalog = active.Add(new CBlockAAMP(BT_AAMP), 9001);
    pAnalog->m_nValue = 70000;  // 0x11170: low word 0x1170
    auto* pAi = active.Add(new CBlockAnalogIn(BT_ANALOG_IN), 4000);
    pAi->m_nHeldValue = -2;
    auto* pCounter = active.Add(new CBlockCOUNTER(BT_COUNTER), 9002);
    pCounter->m_dRunTime = 65537.9;

    // Source number, and the word expected on pin 1.
    struct Case {
        int nSource;
        WORD wExpected;
    } cases[] = {{9001, 0x1170}, {4000, 0xFFFE}, {9002, 1}, {9999, 0}, {LINK_OPEN, 0}};
    for (const Case& c : cases) {
        pReader->m_nPinSource[1] = c.nSource;
        // Seeded with a nonzero word so that a written 0 can be told apart.
        WORD w = 0xABCD;
        pReader->GetInputValue(&w, 1);
        EXPECT_EQ(w, c.wExpected) << c.nSource;
    }
    WORD w = 0xABCD;
    // Pin 25 is outside the pins, and the word is still set to 0.
    pReader->GetInputValue(&w, 25);
    EXPECT_EQ(w, 0);
}

TEST(BlockObjValue, GetInputValueOfAnAnalogContactFollowsItsOperand)
{
    TestDocument active(DOC_TYPE_LAD);
    auto* pReader = active.Add(new CBlockObj(BT_SOFTKEY, 4));
    auto* pContact = active.Add(new CBlockAContact(BT_ACONTACT), 18000);
    pContact->m_nHeldValue = 321;
    auto* pAout = active.Add(new CBlockAOutLAD(BT_AOUT_LAD), 22000);
    pAout->m_nHeldValue = 55;
    auto* pAnalog = active.Add(new CBlockAAMP(BT_AAMP), 9000);
    pAnalog->m_nValue = 77;
    auto* pCounter = active.Add(new CBlockCOUNTER(BT_COUNTER), 9001);
    pCounter->m_dRunTime = 12.7;
    // The reader's pin 0 reads the contact, and the contact's operand picks the actual source.
    pReader->m_nPinSource[0] = 18000;

    struct Case {
        int nOperand;
        WORD wExpected;
    } cases[] = {{4005, 321}, {22000, 55}, {9000, 77}, {9001, 12}, {9500, 0}};
    for (const Case& c : cases) {
        pContact->m_nOperand = c.nOperand;
        WORD w = 0xABCD;
        pReader->GetInputValue(&w, 0);
        EXPECT_EQ(w, c.wExpected) << c.nOperand;
    }
}

TEST(BlockObjValue, UpdateLadderContactsFollowsTheCoil)
{
    TestDocument active(DOC_TYPE_LAD);
    auto* pCoil = active.Add(new CBlockRelayCoil(BT_RELAY_COIL), 21000);
    auto* pMake = active.Add(new CBlockMake(BT_MAKE), 12000);
    auto* pBreak = active.Add(new CBlockBreak(BT_BREAK), 15000);
    auto* pOther = active.Add(new CBlockMake(BT_MAKE), 12001);
    pMake->m_nOperand = 21000;
    pBreak->m_nOperand = 21000;
    pOther->m_nOperand = 100;
    pMake->m_nPinValue[0] = 1;  // powered from the rail
    pBreak->m_nPinValue[0] = 0; // not powered: keeps its output
    pBreak->m_nPinValue[10] = 7;

    pCoil->m_nPinValue[10] = 1;
    // Every contact whose operand is the coil's number takes the coil's output: a make contact
    // takes it as it is, a break contact inverted. A contact drives its own output pin only when
    // pin 0 is powered. pOther names operand 100, so it stays at 0.
    pCoil->UpdateLadderContacts();
    EXPECT_EQ(pMake->m_nContactState, 1);
    EXPECT_EQ(pMake->m_nPinValue[10], 1);
    EXPECT_EQ(pBreak->m_nContactState, 0);
    EXPECT_EQ(pBreak->m_nPinValue[10], 7);
    EXPECT_EQ(pOther->m_nContactState, 0);

    pBreak->m_nPinValue[0] = 1;
    pCoil->m_nPinValue[10] = 0;
    pCoil->UpdateLadderContacts();
    EXPECT_EQ(pMake->m_nContactState, 0);
    EXPECT_EQ(pMake->m_nPinValue[10], 0);
    EXPECT_EQ(pBreak->m_nContactState, 1);
    EXPECT_EQ(pBreak->m_nPinValue[10], 1);
}

TEST(BlockObjValue, FormulaTextBracketsByPriorityAndEndsAtAnUnknownOperator)
{
    struct Case {
        int p1, p2, p3;
        const char16_t* text;
    } cases[] = {
        {0, 2, 1, u"1+((2*3)-4)"}, {0, 0, 0, u"1+2*3-4"},      {2, 0, 0, u"(1+2)*3-4"},
        {2, 1, 0, u"((1+2)*3)-4"}, {2, 0, 1, u"(1+2)*(3-4)"},  {0, 2, 0, u"1+(2*3)-4"},
        {1, 2, 0, u"(1+(2*3))-4"}, {0, 0, 2, u"1+2*(3-4)"},    {1, 0, 2, u"(1+2)*(3-4)"},
        {0, 1, 2, u"1+(2*(3-4))"},
    };
    // Values 1 to 4, with the operators +, * and - between them; only the three priorities change
    // from case to case.
    CBlockAMATH math(BT_AMATH);
    math.m_nParam[AMATH_V1_PARAM] = 1;
    math.m_nParamEx[AMATH_V2_PARAMEX] = 2;
    math.m_nParamEx[AMATH_V3_PARAMEX] = 3;
    math.m_nParamEx[AMATH_V4_PARAMEX] = 4;
    math.m_nParam[AMATH_OP1_PARAM] = 0;    // +
    math.m_nParamEx[AMATH_OP2_PARAMEX] = 2;  // *
    math.m_nParamEx[AMATH_OP3_PARAMEX] = 1;  // -
    for (const Case& c : cases) {
        // A higher priority brackets its operator first. For example {2, 0, 0} brackets the + to
        // give "(1+2)*3-4", and {2, 1, 0} then adds the * around it to give "((1+2)*3)-4".
        math.m_nParam[AMATH_PRIO1_PARAM] = c.p1;
        math.m_nParamEx[AMATH_PRIO2_PARAMEX] = c.p2;
        math.m_nParamEx[AMATH_PRIO3_PARAMEX] = c.p3;
        CString strText;
        CStringArray parts;
        math.GetFormulaText(strText, parts);
        EXPECT_EQ(strText, CString(c.text)) << c.p1 << c.p2 << c.p3;
        // The parts array always has 20 entries, whatever the formula.
        EXPECT_EQ(parts.GetSize(), 20);
    }

    // The text ends at an unknown operator.
    CBlockAMATH cut(BT_AMATH);
    cut.m_nParam[AMATH_V1_PARAM] = -5;
    cut.m_nParamEx[AMATH_V2_PARAMEX] = 2;
    cut.m_nParam[AMATH_OP1_PARAM] = 3;     // /
    cut.m_nParamEx[AMATH_OP2_PARAMEX] = 7;   // no such operator
    cut.m_nParam[AMATH_PRIO1_PARAM] = 0;
    cut.m_nParamEx[AMATH_PRIO2_PARAMEX] = 0;
    cut.m_nParamEx[AMATH_PRIO3_PARAMEX] = 0;
    CString strText;
    CStringArray parts;
    cut.GetFormulaText(strText, parts);
    // The text stops before the unknown second operator, so the third and fourth values never
    // appear.
    EXPECT_EQ(strText, CString(_T("-5/2")));
    EXPECT_EQ(parts[2], CString(_T("2")));
    EXPECT_TRUE(parts[3].IsEmpty());

    CBlockObj plain(BT_SOFTKEY, 4);
    CString strUntouched(_T("keep"));
    // A block that is not a formula block leaves the text as it was.
    plain.GetFormulaText(strUntouched, parts);
    EXPECT_EQ(strUntouched, CString(_T("keep")));
}

TEST(BlockObjValue, CopyToCarriesGenerationFieldsByDestinationClass)
{
    TestDocument active;
    active.Doc().m_wHardwareCode = kNewHardware;
    CBlockAMATH src(BT_AMATH);
    // The source carries the document, so the generation is read from its model each time CopyTo
    // runs, including after the model changes below.
    src.SetDocument(&active.Doc());
    CBlockObj ref(BT_SOFTKEY, 4);
    src.m_nParam[BLOCK_REF_USED_PARAM + 2] = 15;
    src.m_nParam[BLOCK_REF_USED_PARAM + 3] = 16;
    src.m_pRefBlock[2] = &ref;
    src.m_nRefBlock[2] = 9005;
    src.m_nParamEx[SREG_INDEX_PARAMEX] = 10;
    src.m_strParamText = _T("text");
    src.m_dParam = 2.5;

    CBlockAMATH math(BT_AMATH);
    // On the newer model, the flags, pointer and number of references 2 and 3 all copy. Fields
    // another class uses, such as the shift-register index, the parameter text and the double
    // parameter, stay at their defaults here.
    src.CopyTo(&math, FALSE);
    EXPECT_EQ(math.m_nParam[BLOCK_REF_USED_PARAM + 2], 15);
    EXPECT_EQ(math.m_nParam[BLOCK_REF_USED_PARAM + 3], 16);
    EXPECT_EQ(math.m_pRefBlock[2], &ref);
    EXPECT_EQ(math.m_nRefBlock[2], 9005) << "the number goes with the block";
    EXPECT_EQ(math.m_nParamEx[SREG_INDEX_PARAMEX], 0) << "not a field of this class";
    EXPECT_TRUE(math.m_strParamText.IsEmpty());

    CBlockObj plain(BT_SOFTKEY, 4);
    src.CopyTo(&plain, FALSE);
    EXPECT_EQ(plain.m_nParam[BLOCK_REF_USED_PARAM + 2], 15) << "references 2 and 3 go with every class";

    // Switching to the older model: now none of the reference 2 and 3 fields are copied.
    active.Doc().m_wHardwareCode = kOldHardware;  // older generation: none of them
    CBlockAMATH old(BT_AMATH);
    src.CopyTo(&old, FALSE);
    EXPECT_EQ(old.m_nParam[BLOCK_REF_USED_PARAM + 2], 0);
    EXPECT_EQ(old.m_pRefBlock[2], nullptr);
}

}  // namespace
