// The up/down counter and encoder page and the register-range and pulse-output page through
// Block Properties: ranges and widths by type, rows by type and generation, references on OK
// and on Apply, and the clamps while typing; the live values of these and the conversion pages.
#include "FunctionPageFixture.h"

#include "blocks/BlockCounter.h"
#include "blocks/BlockExtended.h"
#include "blocks/BlockMath.h"
#include "blocks/BlockTypes.h"
#include "pages/blocks/ARRMXIVPage.h"
#include "pages/blocks/FunctionPageIds.h"
#include "pages/sheet/PageIds.h"

namespace {

// Fixture that can switch the hardware generation before a page is opened.
class CounterPages : public FunctionPageFixture {
protected:
    void SetGeneration(BOOL bNew)
    {
        // The document's code and the global are set together, so code reading either one sees the
        // same generation. The two values are the ones these tests use for the new and the old
        // generation.
        Doc().m_wHardwareCode = bNew ? 0x5188 : 0x4088;
        g_wHardwareCode = Doc().m_wHardwareCode;
    }
};

// The counter takes 0..999999 and the encoder takes -999999..999999. The encoder's edit allows one
// more character, enough for "-999999". A refused value leaves the parameter at 0.
TEST_F(CounterPages, ThresholdRangesAndWidthsFollowTheType)
{
    struct Case {
        int nType;
        LPCTSTR lpszOn;
        BOOL bAccepted;
    };
    const Case cases[] = {{BT_COUNTER, _T("-1"), FALSE},       {BT_COUNTER, _T("999999"), TRUE},
                          {BT_COUNTER, _T("1000000"), FALSE},  {BT_ENCODER, _T("-999999"), TRUE},
                          {BT_ENCODER, _T("-1000000"), FALSE}, {BT_ENCODER, _T("999999"), TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.lpszOn).ToUtf8());
        CBlockObj* pBlock = Block(c.nType);
        UINT nWidth = 0;
        // RunOK reports whether OK was accepted. Each row expects acceptance exactly when the text
        // is in range.
        EXPECT_EQ(RunOK(pBlock,
                        [&](CWnd& page) {
                            nWidth = static_cast<CEdit*>(page.GetDlgItem(IDC_COUNTER_ON))->GetLimitText();
                            SetText(page, IDC_COUNTER_ON, c.lpszOn);
                        }),
                  c.bAccepted);
        EXPECT_EQ(nWidth, c.nType == BT_ENCODER ? 7u : 6u);
        // The stored integer is turned back into text, so it must read exactly as typed.
        if (c.bAccepted)
            EXPECT_EQ(CString::FromUtf8(std::to_string(pBlock->m_nParam[COUNTER_ON_PARAM])), CString(c.lpszOn));
        else
            EXPECT_EQ(pBlock->m_nParam[COUNTER_ON_PARAM], 0);
    }
}

// Switching the off threshold to a reference swaps the value edit and its spin for a block list.
// On OK, the other counter (the only candidate) is stored in reference slot 1 and its flag is set.
// Switching back clears the pointer, sets the index to -1 and clears the flag.
TEST_F(CounterPages, AReferenceSwitchedOffAgainStoresNone)
{
    CBlockObj* pCounter = Block(BT_COUNTER);
    CBlockObj* pSource = Block(BT_COUNTER, 300, 200);
    EXPECT_TRUE(RunOK(pCounter, [&](CWnd& page) {
        Click(page, IDC_COUNTER_REF_OFF);
        EXPECT_FALSE(Visible(page, IDC_COUNTER_OFF));
        EXPECT_FALSE(Visible(page, IDC_COUNTER_OFF_SPIN));
        EXPECT_TRUE(Visible(page, IDC_COUNTER_ON_SPIN));
        EXPECT_TRUE(Visible(page, IDC_COUNTER_REF_OFF_COMBO));
        SetText(page, IDC_COUNTER_ON, _T("12"));
    }));
    EXPECT_EQ(pCounter->m_pRefBlock[1], pSource);
    EXPECT_EQ(pCounter->m_nParam[BLOCK_REF_USED_PARAM + 1], 1);
    EXPECT_EQ(pCounter->m_nParam[COUNTER_ON_PARAM], 12);
    EXPECT_TRUE(RunOK(pCounter, [&](CWnd& page) { Click(page, IDC_COUNTER_REF_OFF); }));
    EXPECT_EQ(pCounter->m_pRefBlock[1], nullptr);
    EXPECT_EQ(pCounter->m_nRefBlock[1], -1);
    EXPECT_EQ(pCounter->m_nParam[BLOCK_REF_USED_PARAM + 1], 0);
}

// A reference flag set with no reference block opens the page showing the value. OK then clears
// the flag and keeps the value.
TEST_F(CounterPages, AFlagWithoutItsBlockOpensAsAValueAndIsStoredAsNone)
{
    CBlockObj* pCounter = Block(BT_COUNTER);
    Block(BT_COUNTER, 300, 200);
    pCounter->m_nParam[BLOCK_REF_USED_PARAM] = 1;   // as a damaged file may leave it
    pCounter->m_nParam[COUNTER_ON_PARAM] = 7;
    EXPECT_TRUE(RunOK(pCounter, [&](CWnd& page) {
        EXPECT_TRUE(Visible(page, IDC_COUNTER_ON));
        EXPECT_FALSE(Visible(page, IDC_COUNTER_REF_ON_COMBO));
    }));
    EXPECT_EQ(pCounter->m_nParam[BLOCK_REF_USED_PARAM], 0);
    EXPECT_EQ(pCounter->m_nParam[COUNTER_ON_PARAM], 7);
}

// Changing the encoder source on Apply during simulation reseeds output pin 3 from the chosen
// inputs. Inputs 2 and 3 are driven high, so the reseed shows as pin 3 changing from 0 to 1.
TEST_F(CounterPages, AnEncoderSourceChangedOnApplyReseedsItsPairFromTheInputs)
{
    CBlockObj* pEncoder = Block(BT_ENCODER);
    CBlockObj* inputs[4] = {};
    for (int i = 0; i < 4; ++i) {
        inputs[i] = Block(BT_IN, 50, 60 * (i + 1));
        inputs[i]->m_nNumber = 100 + i;
    }
    StartSimulation();
    inputs[2]->m_nPinValue[BLOCK_FIRST_OUTPUT] = 1;
    inputs[3]->m_nPinValue[BLOCK_FIRST_OUTPUT] = 1;
    pEncoder->m_nPinValue[3] = 0;
    CAllPropertySheet* pSheet = OpenSheet(pEncoder);
    ASSERT_NE(pSheet, nullptr);
    Combo(*pSheet->m_pMainPage, IDC_COUNTER_SOURCE).UserSelect(1);
    Press(*pSheet, ID_APPLY_NOW);
    EXPECT_EQ(pEncoder->m_nParamEx[ENCODER_PAIR_PARAMEX], 1);
    EXPECT_EQ(pEncoder->m_nPinValue[3], 1);
    // Unchanged source: nothing is re-seeded.
    pEncoder->m_nPinValue[3] = 0;
    Press(*pSheet, ID_APPLY_NOW);
    EXPECT_EQ(pEncoder->m_nPinValue[3], 0);
}

// SpeedText appends the rate and, for pulse outputs, the pulse unit. The third argument chooses
// between 0.01 and 0.02 ms per pulse. MaxAddress gives each area's upper limit. CountRange
// succeeds only for types that have a count range.
TEST(RegisterPage, SpeedTextsAndRanges)
{
    EXPECT_EQ(CARRMXIV::SpeedText(BT_SMC, 0, TRUE), CString(_T("(0 rpm)")));
    EXPECT_EQ(CARRMXIV::SpeedText(BT_SMCE, 300, TRUE), CString(_T("(100.000000 rpm)")));
    EXPECT_EQ(CARRMXIV::SpeedText(BT_PTO, 0, FALSE), CString(_T("(0 Hz) [0.01ms/pulse]")));
    EXPECT_EQ(CARRMXIV::SpeedText(BT_PTOE, 0, TRUE), CString(_T("(0 Hz) [0.02ms/pulse]")));
    EXPECT_EQ(CARRMXIV::SpeedText(BT_PTO, 3, TRUE), CString(_T("(33333.333333 Hz) [0.02ms/pulse]")));
    EXPECT_EQ(CARRMXIV::MaxAddress(0), 511u);
    EXPECT_EQ(CARRMXIV::MaxAddress(1), 31u);
    EXPECT_EQ(CARRMXIV::MaxAddress(2), 63u);
    UINT nMin = 0;
    UINT nMax = 0;
    ASSERT_TRUE(CARRMXIV::CountRange(BT_CRC16, nMin, nMax));
    EXPECT_EQ(nMin, 1u);
    EXPECT_EQ(nMax, 128u);
    EXPECT_FALSE(CARRMXIV::CountRange(BT_ACMXIV, nMin, nMax));
}

// The counter's start value and source rows by generation and type; the register page's rows
// by type, and the CRC's single mode.
TEST_F(CounterPages, RowsFollowGenerationAndType)
{
    // One row per generation and block type, listing the controls that must be shown and those
    // that must be hidden.
    struct Case {
        BOOL bNew;
        int nType;
        std::vector<int> shown, hidden;
    };
    const Case cases[] = {
        {FALSE, BT_COUNTER, {}, {IDC_COUNTER_START, IDC_COUNTER_SOURCE}},
        {TRUE, BT_COUNTER, {IDC_COUNTER_START}, {IDC_COUNTER_SOURCE}},
        {TRUE, BT_ENCODER, {IDC_COUNTER_START, IDC_COUNTER_SOURCE}, {}},
        {TRUE, BT_ARRMXIV, {IDC_ARR_AREA, IDC_ARR_ADDRESS, IDC_ARR_COUNT, IDC_REFERENCE, IDC_REFERENCE2}, {IDC_ARR_STEPS}},
        {TRUE, BT_ACMXIV, {IDC_REFERENCE}, {IDC_ARR_AREA, IDC_ARR_ADDRESS, IDC_ARR_COUNT, IDC_ARR_STEPS, IDC_REFERENCE2}},
        {TRUE, BT_CRC16, {IDC_ARR_AREA, IDC_ARR_ADDRESS, IDC_ARR_COUNT}, {IDC_ARR_STEPS, IDC_REFERENCE, IDC_REFERENCE2}},
        {TRUE, BT_SMC, {IDC_ARR_AREA, IDC_ARR_COUNT, IDC_REFERENCE2}, {IDC_ARR_ADDRESS, IDC_ARR_STEPS, IDC_REFERENCE}},
        {TRUE, BT_SMCE, {IDC_ARR_AREA, IDC_ARR_COUNT, IDC_ARR_STEPS, IDC_REFERENCE, IDC_REFERENCE2}, {IDC_ARR_ADDRESS}},
        {TRUE, BT_PTOE, {IDC_ARR_AREA, IDC_ARR_COUNT, IDC_ARR_STEPS, IDC_REFERENCE, IDC_REFERENCE2}, {IDC_ARR_ADDRESS}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nType << " " << c.bNew);
        // The generation is set before the block is made and its page opened, so the page builds
        // its rows for that generation.
        SetGeneration(c.bNew);
        RunOK(Block(c.nType), [&](CWnd& page) {
            for (int nID : c.shown)
                EXPECT_TRUE(Visible(page, nID)) << nID;
            for (int nID : c.hidden)
                EXPECT_FALSE(Visible(page, nID)) << nID;
        });
    }
    // The CRC block has a single mode line, labelled "Type", and it is preselected.
    RunOK(Block(BT_CRC16), [&](CWnd& page) {
        EXPECT_EQ(Text(page, IDC_ARR_MODE_LABEL), CString(_T("Type")));
        EXPECT_EQ(ComboLines(Combo(page, IDC_ARR_MODE)), std::vector<CString>{_T("CRC16")});
        EXPECT_EQ(Combo(page, IDC_ARR_MODE).GetCurSel(), 0);
    });
}

// Typed numbers are clamped while typing. An address of 100 drops to the AQ limit of 31 when the
// area changes, and a count of 40 is held at 32.
TEST_F(CounterPages, TheAddressAndCountAreHeldWhileTyping)
{
    CBlockObj* pArr = Block(BT_ARRMXIV);
    EXPECT_TRUE(RunOK(pArr, [&](CWnd& page) {
        Type(page, IDC_ARR_ADDRESS, _T("100"));
        Combo(page, IDC_ARR_AREA).UserSelect(1);
        EXPECT_EQ(Text(page, IDC_ARR_ADDRESS), CString(_T("31")));
        Type(page, IDC_ARR_COUNT, _T("40"));
        EXPECT_EQ(Text(page, IDC_ARR_COUNT), CString(_T("32")));
    }));
    EXPECT_EQ(pArr->m_nParam[ARRMXIV_AREA_PARAM], 1);
    EXPECT_EQ(pArr->m_nParamEx[ARRMXIV_FIRST_PARAMEX], 31);
    EXPECT_EQ(pArr->m_nParamEx[ARRMXIV_COUNT_PARAMEX], 32);
    // A typed 0 speed shows no rate.
    RunOK(Block(BT_SMC), [&](CWnd& page) {
        // The speed text changes as the count is typed. 300 gives 100 rpm, the same result as
        // SpeedText for that count.
        Type(page, IDC_ARR_COUNT, _T("0"));
        EXPECT_EQ(Text(page, IDC_ARR_SPEED_TEXT), CString(_T("(0 rpm)")));
        Type(page, IDC_ARR_COUNT, _T("300"));
        EXPECT_EQ(Text(page, IDC_ARR_SPEED_TEXT), CString(_T("(100.000000 rpm)")));
    });
}

// Making the count a reference hides the speed text and stores a pulse rate of 100 on OK instead
// of the typed 7. An Apply during simulation stores 250 and keeps the reference flag set.
TEST_F(CounterPages, AMotorsCountReferenceStoresOneHundredOnOkAndTwoHundredFiftyOnApply)
{
    CBlockObj* pMotor = Block(BT_SMC);
    CBlockObj* pSource = Block(BT_COUNTER, 300, 200);
    EXPECT_TRUE(RunOK(pMotor, [&](CWnd& page) {
        SetText(page, IDC_ARR_COUNT, _T("7"));
        Click(page, IDC_REFERENCE2);
        EXPECT_FALSE(Visible(page, IDC_ARR_SPEED_TEXT));
    }));
    EXPECT_EQ(pMotor->m_nParamEx[PULSE_RATE_PARAMEX], 100);
    EXPECT_EQ(pMotor->m_pRefBlock[1], pSource);

    StartSimulation();
    pMotor->m_nParamEx[PULSE_RATE_PARAMEX] = 7;
    CAllPropertySheet* pSheet = OpenSheet(pMotor);
    ASSERT_NE(pSheet, nullptr);
    Press(*pSheet, ID_APPLY_NOW);
    EXPECT_EQ(pMotor->m_nParamEx[PULSE_RATE_PARAMEX], 250);
    EXPECT_EQ(pMotor->m_nParam[BLOCK_REF_USED_PARAM + 1], 1);
}

// A page with a live value shows it in the simulation, in a control of the page; the others
// have no value box.
TEST_F(CounterPages, PagesWithALiveValueShowItInTheSimulation)
{
    // Each row gives a block type, the run-time value, and the text expected in the value box.
    struct Case {
        int nType;
        double dValue;
        LPCTSTR lpszShown;   // null: no value box
    };
    // The shown text follows each type's format. 42.7 and -3.9 are cut toward zero. The CRC shows
    // the low 16 bits, and the segment block shows the low byte. Counter, ABS and BIN values are
    // right-aligned in fixed widths.
    const Case cases[] = {{BT_QUAD, 42.7, _T("42")},          {BT_CRC16, double(0x12345), _T("0x2345")},
                          {BT_ARRMXIV, -3.9, _T("-3")},       {BT_COUNTER, 17.0, _T("    17")},
                          {BT_BCD, 0x123, _T("0x0123")},      {BT_SEG, 0x1F3, _T("0xF3")},
                          {BT_BIN, 12, _T("  12")},           {BT_ABS, 7, _T("     7")},
                          {BT_SMC, 5.0, nullptr},            {BT_DATALOG, 0.0, nullptr},
                          {BT_ODD, 1, nullptr},              {BT_LR, 1, nullptr}};
    std::vector<CBlockObj*> blocks;
    for (size_t i = 0; i < std::size(cases); ++i)
        blocks.push_back(Block(cases[i].nType, 100 + 80 * int(i % 6), 200 + 100 * int(i / 6)));
    StartSimulation();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].nType);
        CAllPropertySheet* pSheet = OpenSheet(blocks[i]);
        ASSERT_NE(pSheet, nullptr);
        // The value is set after the sheet opens and is pushed to the page by the refresh call.
        blocks[i]->m_dRunTime = cases[i].dValue;
        V().RefreshPropertyPageValues(blocks[i]);
        EXPECT_EQ(pSheet->m_pMainPage->HasCurrentValueBox(), cases[i].lpszShown != nullptr);
        if (!cases[i].lpszShown)
            continue;
        EXPECT_EQ(pSheet->m_pMainPage->GetCurrentValueText(), CString(cases[i].lpszShown));
        bool bShown = false;
        // Every child window is searched for a visible control whose text equals the expected
        // value.
        for (CWnd* pChild = pSheet->m_pMainPage->GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
            CString strText;
            pChild->GetWindowText(strText);
            bShown = bShown || (strText == cases[i].lpszShown && (pChild->GetStyle() & WS_VISIBLE));
        }
        EXPECT_TRUE(bShown) << "a control of the page shows the value";
    }
}

}  // namespace
