// The analog blocks' pages through Block Properties: the scaling group on a page, the threshold
// rows by type and controller generation, references, the ramp's, PI's and PWM's own rules, the
// multiplexer's priorities and captions, the live values, and Apply in a running simulation.
#include "FunctionPageFixture.h"

#include "blocks/BlockAnalog.h"
#include "blocks/BlockIn.h"
#include "blocks/BlockTime.h"
#include "blocks/BlockTypes.h"
#include "blocks/ConnectLineObj.h"
#include "blocks/SimContext.h"
#include "document/ModelSettings.h"
#include "document/SimScan.h"
#include "pages/blocks/AMathMux.h"
#include "pages/blocks/AnalogPage.h"
#include "pages/blocks/AnalogPageIds.h"
#include "pages/blocks/PI.h"
#include "pages/blocks/PWM.h"
#include "pages/sheet/PageIds.h"
#include "pages/sheet/PageTexts.h"
#include "pages/sheet/ReferenceRow.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "support/QtTestInput.h"

#include <map>

namespace {

// The controller generation that takes references, and one that does not.
constexpr WORD kNewModel = 0x5100;
constexpr WORD kOldModel = 0x4000;

// Fixture for the analog pages, adding typed block access and combo-box helpers to the
// function-page fixture whose placing, editing and sheet helpers every test here calls.
class AnalogPages : public FunctionPageFixture {
protected:
    // Places a block of the given type at x, y through Block and casts the result; the default
    // position serves tests that need only one block.
    CBlockAnalog* Analog(int nType, int x = 200, int y = 200) { return static_cast<CBlockAnalog*>(Block(nType, x, y)); }
    // Chooses by list position through UserSelect, so the page reacts as to a user's choice;
    // sensor, set and output constants are passed straight in as positions.
    static void Select(CWnd& page, int nID, int nIndex) { Combo(page, nID).UserSelect(nIndex); }
    // Reads one list entry's caption, used both for captions that change with other choices and
    // for finding a block's line in a reference list.
    static CString ItemText(CWnd& page, int nID, int nIndex)
    {
        CString str;
        Combo(page, nID).GetLBText(nIndex, str);
        return str;
    }
};

TEST_F(AnalogPages, TheScalingGroupFollowsTheRulesAndOkStoresTheSettledValues)
{
    CBlockAnalog* pComp = Analog(BT_ACOMP);
    EditShown(pComp, [](CWnd& page) {
        EXPECT_EQ(Text(page, IDC_GAIN), CString(_T("1.00")));
        // The hints follow the layout: none over the range no sensor hides.
        const CToolTipWnd& tips = static_cast<CAnalogPage&>(page).GetTips();
        // Seven hints while a sensor is chosen; the count drops by two with no sensor and returns
        // to seven as soon as one is chosen again.
        EXPECT_EQ(tips.GetToolCount(), 7);
        Select(page, IDC_SENSOR, SENSOR_NONE);
        EXPECT_EQ(tips.GetToolCount(), 5);
        Select(page, IDC_SENSOR, SENSOR_0_20MA);
        EXPECT_EQ(tips.GetToolCount(), 7);
        Select(page, IDC_SENSOR, SENSOR_4_20MA);
        // The expected values fit max = offset + gain × 1000 and min = offset + gain × 200: here
        // -250 + 1.25 × 200 = 0 and -250 + 1.25 × 1000 = 1000.
        EXPECT_EQ(Text(page, IDC_GAIN), CString(_T("1.25")));
        EXPECT_EQ(Text(page, IDC_RANGE_MIN), CString(_T("0")));
        EXPECT_EQ(Text(page, IDC_OFFSET), CString(_T("-250")));
        Select(page, IDC_SENSOR, SENSOR_0_10V);
        EXPECT_EQ(Text(page, IDC_GAIN), CString(_T("1.00")));
        EXPECT_EQ(Text(page, IDC_OFFSET), CString(_T("0")));
        // Entered types into a box and returns what it then shows; the gain's cap of 10 carries
        // into the gain x 100 box as 1000.
        EXPECT_EQ(Entered(page, IDC_GAIN, _T("12")), CString(_T("10.00"))) << "typing beyond the limit is cut";
        EXPECT_EQ(Text(page, IDC_GAIN_X100), CString(_T("1000")));
        // The offset caps at 10000 and the decimals at 3, which the sample then shows as three
        // places.
        EXPECT_EQ(Entered(page, IDC_OFFSET, _T("15000")), CString(_T("10000")));
        EXPECT_EQ(Entered(page, IDC_DECIMALS, _T("7")), CString(_T("3")));
        EXPECT_EQ(Text(page, IDC_DECIMALS_SAMPLE), CString(_T("+12.345")));
        // Offset 0 and gain 1 give a maximum of 0 + 1 × 1000 = 1000, the base for the spin steps
        // below.
        SetText(page, IDC_OFFSET, _T("0"));
        SetText(page, IDC_GAIN, _T("1"));
        EXPECT_EQ(Text(page, IDC_RANGE_MAX), CString(_T("1000")));
        static_cast<CSpinButtonCtrl*>(page.GetDlgItem(IDC_GAIN_SPIN))->UserStep(1);
        EXPECT_EQ(Text(page, IDC_GAIN), CString(_T("1.10"))) << "the spin steps the gain by a tenth";
        EXPECT_EQ(Text(page, IDC_RANGE_MAX), CString(_T("1100")));
        CWnd* pMax = page.GetDlgItem(IDC_RANGE_MAX);
        pMax->SetFocus();
        pMax->SendMessage(WM_CHAR, WPARAM('x'), 1);
        EXPECT_EQ(Text(page, IDC_RANGE_MAX), CString(_T("1100"))) << "a whole-number box takes no letter";
        // Stepping -94 from 1100 lands on 1006, and the gain derived back, 1006 / 1000 = 1.006,
        // shows rounded to two places.
        static_cast<CSpinButtonCtrl*>(page.GetDlgItem(IDC_RANGE_MAX_SPIN))->UserStep(-94);
        EXPECT_EQ(Text(page, IDC_RANGE_MAX), CString(_T("1006"))) << "the spin steps its box";
        EXPECT_EQ(Text(page, IDC_GAIN), CString(_T("1.01"))) << "the gain is derived from the range";
    });
    EXPECT_EQ(pComp->m_nSensor, SENSOR_0_10V);
    // OK rebuilds the range from the rounded gain: 0 + 1.01 × 1000 = 1010 rather than the 1006
    // typed.
    EXPECT_EQ(pComp->m_nRangeMax, 1010) << "OK settled the rounded gain back into the range";
    EXPECT_DOUBLE_EQ(pComp->m_dGain, 1.01);
    EXPECT_EQ(pComp->m_nDecimals, 3);

    // PT100 in Fahrenheit at the finer resolution: the preset fixes the range, and the gain is
    // (3920 - (-580)) / 1000 = 4.5, shown x 100 as 450.
    EditShown(pComp, [](CWnd& page) {
        Click(page, IDC_FAHRENHEIT);
        Click(page, IDC_RESOLUTION_X01);
        Select(page, IDC_SENSOR, SENSOR_PT100);
        EXPECT_EQ(Text(page, IDC_RANGE_MIN), CString(_T("-580")));
        EXPECT_EQ(Text(page, IDC_RANGE_MAX), CString(_T("3920")));
        EXPECT_EQ(Text(page, IDC_GAIN), CString(_T("4.50")));
        EXPECT_EQ(Text(page, IDC_GAIN_X100), CString(_T("450")));
        EXPECT_EQ(Text(page, IDC_OFFSET), CString(_T("-580")));
        // The preset's four scaling values cannot be edited while it is chosen.
        for (int nID : {IDC_RANGE_MIN, IDC_RANGE_MAX, IDC_GAIN, IDC_OFFSET})
            EXPECT_FALSE(Enabled(page, nID)) << nID;
        EXPECT_TRUE(Visible(page, IDC_FAHRENHEIT));
        Select(page, IDC_SENSOR, SENSOR_NONE);
        EXPECT_FALSE(Visible(page, IDC_RANGE_MAX)) << "no sensor, no range";
        CRect rcOffset;
        page.GetDlgItem(IDC_OFFSET)->GetWindowRect(rcOffset);
        CRect rcMax;
        page.GetDlgItem(IDC_RANGE_MAX)->GetWindowRect(rcMax);
        EXPECT_EQ(rcOffset, rcMax) << "the offset moved into the maximum's place";
    });
    EXPECT_EQ(pComp->m_nSensor, SENSOR_NONE);
    // Unit and resolution keep what the Fahrenheit and x0.1 clicks set, although the sensor went
    // back to none.
    EXPECT_EQ(pComp->m_nUnit, 1);
    EXPECT_EQ(pComp->m_nResolution, 1);

    // A gain x 100 outside its range fails with the standard prompt and keeps the sheet open.
    EXPECT_TRUE(OkKeepsTheSheet(pComp, IDC_GAIN_X100, _T("1500")));
    // The failed OK raised exactly one message box.
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);
}

TEST_F(AnalogPages, ThresholdRowsByTypeAndGeneration)
{
    // Each case gives a block type, the hardware code set before its page opens, the expected row
    // captions, and whether the reference tick and the retentive box show.
    struct Case {
        int nType;
        WORD wModel;
        const TCHAR* pszRow1;  // null: the row is hidden
        const TCHAR* pszRow2;
        bool bReferences;
        bool bRetentive;
    };
    const Case cases[] = {
        {BT_ACOMP, kNewModel, _T("On"), _T("Off"), true, false},
        {BT_ATHTRG, kOldModel, _T("On"), _T("Off"), false, false},
        {BT_AAMP, kNewModel, nullptr, nullptr, false, false},
        {BT_AWDOG, kOldModel, nullptr, _T("Threshold(difference)"), false, false},
        {BT_AWDOG, kNewModel, _T("Threshold 1(upper: +)"), _T("Threshold 2(lower: -)"), true, true},
        {BT_ADTRG, kNewModel, _T("On"), _T("Differential"), false, false},
    };
    for (const Case& c : cases) {
        // The trace prints the type number and the code's upper byte, so a failing case can be
        // told apart.
        SCOPED_TRACE(testing::Message() << c.nType << " model " << (c.wModel >> 8));
        // Written before the block is made and its page opened, so each case's page sees its own
        // generation.
        Doc().m_wHardwareCode = c.wModel;
        CBlockAnalog* pBlock = Analog(c.nType);
        EditShown(
            pBlock,
            [&](CWnd& page) {
                EXPECT_EQ(Visible(page, IDC_LIMIT1), c.pszRow1 != nullptr);
                EXPECT_EQ(Visible(page, IDC_LIMIT2), c.pszRow2 != nullptr);
                if (c.pszRow1) {
                    EXPECT_EQ(Text(page, IDC_LIMIT1_LABEL), CString(c.pszRow1));
                }
                if (c.pszRow2) {
                    EXPECT_EQ(Text(page, IDC_LIMIT2_LABEL), CString(c.pszRow2));
                }
                EXPECT_EQ(Visible(page, IDC_LIMIT1_REF), c.bReferences);
                EXPECT_EQ(Visible(page, IDC_RETENTIVE), c.bRetentive);
                EXPECT_TRUE(Visible(page, IDC_PROTECTION));
                if (c.pszRow2) {
                    // Only the watchdog raises a negative second threshold to 0; the other types
                    // keep -5, and every one caps it at 20000.
                    EXPECT_EQ(Entered(page, IDC_LIMIT2, _T("-5")), CString(c.nType == BT_AWDOG ? _T("0") : _T("-5")));
                    EXPECT_EQ(Entered(page, IDC_LIMIT2, _T("25000")), CString(_T("20000")));
                }
            },
            IDCANCEL);
    }
}

// The amplifier shows its value alone in six places; the watchdog adds its reference value in six
// more; the differential trigger adds its two thresholds summed, 20 + 10 = 30, without padding.
TEST_F(AnalogPages, LiveValuesByType)
{
    CBlockAnalog* pAmp = Analog(BT_AAMP, 100, 100);
    CBlockAnalog* pDog = Analog(BT_AWDOG, 100, 200);
    CBlockAnalog* pDiff = Analog(BT_ADTRG, 100, 300);
    pAmp->m_nValue = 100;
    pDog->m_nValue = 100;
    pDog->m_nRefValue = -7;
    pDiff->m_nValue = 100;
    pDiff->m_nThreshold1 = 20;
    pDiff->m_nThreshold2 = 10;
    const struct {
        CBlockAnalog* pBlock;
        const TCHAR* pszText;
    } cases[] = {{pAmp, _T("   100")}, {pDog, _T("   100/    -7")}, {pDiff, _T("   100/30")}};
    for (const auto& c : cases)
        EXPECT_EQ(LiveValue(*c.pBlock), CString(c.pszText));
}

// A Reference ticked shows the block list in the value's place and stores the block the list
// shows or the one chosen, the constant staying behind it; the page opens on it again, and
// unticked stores no block.
TEST_F(AnalogPages, AReferenceTickedStoresItsBlockAndUntickedStoresNone)
{
    // The new generation offers the reference tick; the amplifier is the block each reference
    // points at.
    Doc().m_wHardwareCode = kNewModel;
    CBlockAnalog* pSource = Analog(BT_AAMP, 100, 300);
    const struct {
        // nRow indexes the row's reference arrays; nTick, nList, nValue and nSpin are that row's
        // controls; bChoose picks the source by its number instead of keeping the entry the list
        // shows.
        int nType, nRow, nTick, nList, nValue, nSpin;
        bool bChoose;
    } cases[] = {
        {BT_ACOMP, 0, IDC_LIMIT1_REF, int(IDC_LIMIT1_LIST), IDC_LIMIT1, IDC_LIMIT1, false},
        {BT_AMUX, 2, IDC_AMATH_REF[2], int(IDC_AMATH_LIST[2]), IDC_AMATH_VALUE[2], IDC_AMATH_SPIN[2], false},
        {BT_PI, 0, IDC_LIMIT1_REF, int(IDC_LIMIT1_LIST), IDC_LIMIT1, IDC_LIMIT1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nType);
        // Each case's block goes 100 lower than the one before, by its index in cases.
        CBlockAnalog* pBlock = Analog(c.nType, 100, 100 + 100 * int(&c - cases));
        // A constant in the first threshold, checked after OK to be still there behind the
        // reference.
        pBlock->m_nThreshold1 = 33;
        EditShown(pBlock, [&](CWnd& page) {
            EXPECT_TRUE(Visible(page, c.nTick));
            EXPECT_TRUE(Enabled(page, c.nTick));
            Click(page, c.nTick);
            EXPECT_TRUE(Visible(page, c.nList));
            EXPECT_FALSE(Visible(page, c.nValue));
            EXPECT_FALSE(Visible(page, c.nSpin));
            auto& list = Combo(page, c.nList);
            // The flag sits in the loop condition, so the cases without bChoose skip the search.
            for (int i = 0; i < list.GetCount() && c.bChoose; ++i) {
                // NumberOfLine reads a block number from a list caption; the entry matching the
                // amplifier's number is chosen.
                if (CReferenceRow::NumberOfLine(ItemText(page, c.nList, i)) == pSource->m_nNumber)
                    list.UserSelect(i);
            }
        });
        // The row's flag lives in m_nParam at BLOCK_REF_USED_PARAM plus the row, beside the row's
        // pointer in m_pRefBlock.
        EXPECT_EQ(pBlock->m_nParam[BLOCK_REF_USED_PARAM + c.nRow], 1);
        EXPECT_EQ(pBlock->m_pRefBlock[c.nRow], pSource);
        EXPECT_EQ(pBlock->m_nThreshold1, 33) << "the constant stays behind the reference";
        // Reopened, the page shows the stored reference's list at once; unticking it brings the
        // value box back.
        EditShown(pBlock, [&](CWnd& page) {
            EXPECT_TRUE(Visible(page, c.nList));
            Click(page, c.nTick);
            EXPECT_TRUE(Visible(page, c.nValue));
        });
        EXPECT_EQ(pBlock->m_nParam[BLOCK_REF_USED_PARAM + c.nRow], 0) << "unticking clears the row's block";
        EXPECT_EQ(pBlock->m_pRefBlock[c.nRow], nullptr);
    }
    // A reference from a newer controller's diagram: the older ones offer none.
    Doc().m_wHardwareCode = kOldModel;
    // An older generation with a stored reference: the tick stays hidden, and IDCANCEL leaves the
    // stored reference untouched.
    CBlockAnalog* pOld = Analog(BT_PI);
    pOld->m_pRefBlock[0] = pSource;
    pOld->m_nParam[BLOCK_REF_USED_PARAM] = 1;
    EditShown(pOld, [](CWnd& page) { EXPECT_FALSE(Visible(page, IDC_LIMIT1_REF)) << "older controllers take no references"; }, IDCANCEL);
}

TEST_F(AnalogPages, TheRampClampsItsValues)
{
    Doc().m_wHardwareCode = kOldModel;
    CBlockAnalog* pRamp = Analog(BT_ARAMP);
    EditShown(pRamp, [](CWnd& page) {
        EXPECT_FALSE(Visible(page, IDC_LIMIT1_REF)) << "older controllers take no references";
        // The ramp's page fills the sensor list too, with PT100 at its list position.
        EXPECT_EQ(ItemText(page, IDC_SENSOR, SENSOR_PT100), CString(_T("PT100")));
        const struct {
            int nID;
            const TCHAR* pszTyped;
            const TCHAR* pszShown;
        } cases[] = {
            {IDC_GAIN, _T("-0.5"), _T("0.00")},        {IDC_GAIN, _T("11"), _T("10.00")},
            {IDC_RAMP_SPEED, _T("0"), _T("1")},          {IDC_RAMP_SPEED, _T("20000"), _T("10000")},
            {IDC_RAMP_START_STOP, _T("-3"), _T("0")},    {IDC_RAMP_MAX_OUTPUT, _T("-20000"), _T("-10000")},
            {IDC_LIMIT1, _T("25000"), _T("20000")},      {IDC_LIMIT2, _T("-10001"), _T("-10000")},
        };
        // SetText writes each value and the box clamps it at once, checked before the next case is
        // typed.
        for (const auto& c : cases) {
            SetText(page, c.nID, c.pszTyped);
            EXPECT_EQ(Text(page, c.nID), CString(c.pszShown)) << c.nID;
        }
        // The last values before OK; start/stop, maximum output and first threshold keep the
        // clamped values from the cases.
        SetText(page, IDC_GAIN, _T("2"));
        SetText(page, IDC_RAMP_SPEED, _T("250"));
    });
    EXPECT_DOUBLE_EQ(pRamp->m_dGain, 2.0);
    // Gain 2 with no offset gives 2 × 1000 = 2000 as the range maximum.
    EXPECT_EQ(pRamp->m_nRangeMax, 2000);
    EXPECT_EQ(pRamp->m_nParam[ARAMP_SPEED_PARAM], 250);
    EXPECT_EQ(pRamp->m_nParamEx[ARAMP_START_STOP_PARAMEX], 0);
    EXPECT_EQ(pRamp->m_nParamEx[ARAMP_MAX_OUTPUT_PARAMEX], -10000);
    EXPECT_EQ(pRamp->m_nThreshold1, 20000);
}

TEST_F(AnalogPages, MathPrioritiesStayAPermutationAndTheMultiplexerHasNone)
{
    // RowCaption takes a block type and a zero-based row: multiplexer rows name the S1 and S2
    // states that select them, math rows only V and the row plus one.
    EXPECT_EQ(CAMathMux::RowCaption(BT_AMUX, 0), CString(_T("V1(S1=0;S2=0)")));
    EXPECT_EQ(CAMathMux::RowCaption(BT_AMUX, 3), CString(_T("V4(S1=1;S2=1)")));
    EXPECT_EQ(CAMathMux::RowCaption(BT_AMATH, 2), CString(_T("V3")));
    int priorities[3] = {2, 1, 0};
    // Giving row 0 priority 0 swaps: row 2, which held 0, takes row 0's old 2, so {2, 1, 0}
    // becomes {0, 1, 2} and each priority still appears once.
    CAMathMux::ChoosePriority(priorities, 0, 0);
    EXPECT_EQ(priorities[0], 0);
    EXPECT_EQ(priorities[1], 1);
    EXPECT_EQ(priorities[2], 2);

    Doc().m_wHardwareCode = kNewModel;
    CBlockAnalog* pMath = Analog(BT_AMATH, 100, 100);
    EditShown(pMath, [](CWnd& page) {
        EXPECT_TRUE(Visible(page, IDC_AMATH_PRIO[0]));
        // With the math block alone in the document the tick is disabled; the multiplexer's page
        // below finds it enabled once the math block exists.
        EXPECT_FALSE(Enabled(page, IDC_AMATH_REF[0])) << "nothing to reference";
        page.GetDlgItem(IDC_AMATH_PRIO[0])->SetFocus();
        Select(page, IDC_AMATH_PRIO[0], 0);
        EXPECT_EQ(Combo(page, IDC_AMATH_PRIO[2]).GetCurSel(), 2) << "priority 3 took the old H";
        Select(page, IDC_AMATH_OP[1], 3);
        SetText(page, IDC_AMATH_VALUE[3], _T("-32768"));
    });
    // The first priority is stored in m_nParam, the other two, the second operation and the fourth
    // value in m_nParamEx; -32768 is kept as typed.
    EXPECT_EQ(pMath->m_nParam[AMATH_PRIO1_PARAM], 0);
    EXPECT_EQ(pMath->m_nParamEx[AMATH_PRIO2_PARAMEX], 1);
    EXPECT_EQ(pMath->m_nParamEx[AMATH_PRIO3_PARAMEX], 2);
    EXPECT_EQ(pMath->m_nParamEx[AMATH_OP2_PARAMEX], 3);
    EXPECT_EQ(pMath->m_nParamEx[AMATH_V4_PARAMEX], -32768);

    CBlockAnalog* pMux = Analog(BT_AMUX, 100, 300);
    EditShown(
        pMux,
        [](CWnd& page) {
            EXPECT_EQ(Text(page, IDC_AMATH_CAPTION[1]), CString(_T("V2(S1=0;S2=1)")));
            // The multiplexer's page hides the priorities, the operations and the enable-zero box.
            EXPECT_FALSE(Visible(page, IDC_AMATH_PRIO[0]));
            EXPECT_FALSE(Visible(page, IDC_AMATH_OP[2]));
            EXPECT_FALSE(Visible(page, IDC_AMATH_EN_ZERO));
            EXPECT_TRUE(Enabled(page, IDC_AMATH_REF[0])) << "the math block may be referenced";
        },
        IDCANCEL);

    // 40000 is no value of the row: the standard prompt, and the sheet stays open.
    EXPECT_TRUE(OkKeepsTheSheet(pMux, IDC_AMATH_VALUE[0], _T("40000")));
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);
    // The failed OK left V1 at its earlier 0.
    EXPECT_EQ(pMux->m_nParam[AMATH_V1_PARAM], 0);
}

TEST_F(AnalogPages, PiParameterSetsAndTheIntegrationTime)
{
    CBlockAnalog* pPI = Analog(BT_PI);
    EditShown(pPI, [](CWnd& page) {
        EXPECT_TRUE(static_cast<CPropertyPage&>(page).IsModified()) << "the set chosen at opening";
        // KC stays locked for any fixed set and unlocks with the user-defined one.
        EXPECT_FALSE(Enabled(page, IDC_PI_KC)) << "a fixed set locks KC";
        // Set 3 fills KC 1.20 and TI 0 min 12 s and ticks the up direction.
        Select(page, IDC_PI_PARAM_SET, 3);
        EXPECT_EQ(Text(page, IDC_PI_KC), CString(_T("1.20")));
        EXPECT_EQ(Text(page, IDC_PI_TI_MINUTES), CString(_T("0")));
        EXPECT_EQ(Text(page, IDC_PI_TI_SECONDS), CString(_T("12")));
        EXPECT_EQ(static_cast<CButton*>(page.GetDlgItem(IDC_PI_UP))->GetCheck(), BST_CHECKED);
        Select(page, IDC_PI_PARAM_SET, PI_SET_USER_DEFINED);
        EXPECT_TRUE(Enabled(page, IDC_PI_KC));
        EXPECT_TRUE(Enabled(page, IDC_PI_TI_SECONDS));
        // Switching TI off shows 99:59 in locked boxes; the earlier 12 s is held and shown again
        // when TI is switched back on.
        Click(page, IDC_PI_USE_TI);
        EXPECT_EQ(Text(page, IDC_PI_TI_MINUTES), CString(_T("99")));
        EXPECT_EQ(Text(page, IDC_PI_TI_SECONDS), CString(_T("59")));
        EXPECT_FALSE(Enabled(page, IDC_PI_TI_MINUTES));
        Click(page, IDC_PI_USE_TI);
        EXPECT_EQ(Text(page, IDC_PI_TI_SECONDS), CString(_T("12"))) << "switched on again, TI comes back";
        // The PI's first threshold caps at 20000 and its second cannot go below 0.
        EXPECT_EQ(Entered(page, IDC_LIMIT1, _T("25000")), CString(_T("20000")));
        EXPECT_EQ(Entered(page, IDC_LIMIT2, _T("-500")), CString(_T("0")));
        SetText(page, IDC_PI_KC, _T("99.99"));
        // The spin cannot step KC past 99.99.
        static_cast<CSpinButtonCtrl*>(page.GetDlgItem(IDC_PI_KC_SPIN))->UserStep(1);
        EXPECT_EQ(Text(page, IDC_PI_KC), CString(_T("99.99")));
        // A user-defined TI of 99:59 matches what TI off shows, so OK stores TI as off.
        SetText(page, IDC_PI_TI_MINUTES, _T("99"));
        SetText(page, IDC_PI_TI_SECONDS, _T("59"));
    });
    EXPECT_EQ(pPI->m_nPiParamSet, PI_SET_USER_DEFINED);
    EXPECT_DOUBLE_EQ(pPI->m_dPiKC, 99.99);
    EXPECT_EQ(pPI->m_bPiUseTI, 0) << "a user-defined 99:59 is stored as TI off";
    EXPECT_EQ(pPI->m_nThreshold1, 20000);
    EXPECT_EQ(pPI->m_nThreshold2, 0);

    // Choosing set 4 stores it, and TI stays on at 99:59 for that set.
    EditShown(pPI, [](CWnd& page) { Select(page, IDC_PI_PARAM_SET, 4); });
    EXPECT_EQ(pPI->m_nPiParamSet, 4);
    EXPECT_EQ(pPI->m_bPiUseTI, 1) << "Full level 1 keeps its 99:59 on";
    EXPECT_EQ(pPI->m_nPiTIMinutes, 99);
    EXPECT_EQ(pPI->m_nPiTISeconds, 59);
}

TEST_F(AnalogPages, PwmTimeBaseOutputAndReference)
{
    Doc().m_wHardwareCode = kNewModel;
    CBlockAnalog* pPwm = Analog(BT_PWM, 100, 100);
    CBlockAnalog* pSource = Analog(BT_AAMP, 100, 300);
    EditShown(pPwm, [](CWnd& page) {
        // Choosing output 2 renames the third time-base entry and moves the selection onto it.
        EXPECT_EQ(ItemText(page, IDC_PWM_TIME_BASE, PWM_THIRD_BASE), CString(_T("Seconds(s:1/100s)")));
        Select(page, IDC_PWM_OUTPUT, 2);
        EXPECT_EQ(ItemText(page, IDC_PWM_TIME_BASE, PWM_THIRD_BASE), CString(_T("100ms:ms")));
        EXPECT_EQ(Combo(page, IDC_PWM_TIME_BASE).GetCurSel(), PWM_THIRD_BASE);
        // 75 is accepted on the third base; switching to base 1 brings it down to 59.
        EXPECT_EQ(Entered(page, IDC_PWM_TIME_LOW, _T("75")), CString(_T("75")));
        Select(page, IDC_PWM_TIME_BASE, 1);
        EXPECT_EQ(Text(page, IDC_PWM_TIME_LOW), CString(_T("59")));
        EXPECT_EQ(Entered(page, IDC_LIMIT1, _T("-30000")), CString(_T("-20000")));
        // The PWM's range maximum of 1006 settles to 1010 on OK, as on the comparator page.
        SetText(page, IDC_RANGE_MAX, _T("1006"));
    });
    EXPECT_EQ(pPwm->m_nRangeMax, 1010) << "the PWM's OK settles the scaling as the other pages do";
    EXPECT_EQ(pPwm->m_nPwmOpt, 2);
    EXPECT_EQ(pPwm->m_nParam[TIMER_ON_LOW_PARAM], 59);
    EXPECT_EQ(pPwm->m_nParam[TIMER_ON_BASE_PARAM], 1);
    EXPECT_EQ(pPwm->m_nThreshold1, -20000);

    // Dropping the output restores the third base's caption; ticking the reference hides the time
    // base and shows the block list, and OK zeroes both times while keeping the base.
    EditShown(pPwm, [](CWnd& page) {
        Select(page, IDC_PWM_OUTPUT, PWM_OUTPUT_NONE);
        EXPECT_EQ(ItemText(page, IDC_PWM_TIME_BASE, PWM_THIRD_BASE), CString(_T("Seconds(s:1/100s)")));
        Click(page, IDC_PWM_REF);
        EXPECT_TRUE(Visible(page, int(IDC_PWM_REF_BLOCK)));
        EXPECT_FALSE(Visible(page, IDC_PWM_TIME_BASE));
        Select(page, int(IDC_PWM_REF_UNIT), 2);
    });
    EXPECT_EQ(pPwm->m_nParam[BLOCK_REF_USED_PARAM], 1);
    EXPECT_EQ(pPwm->m_pRefBlock[0], pSource);
    EXPECT_EQ(pPwm->m_nParam[TIMER_ON_LOW_PARAM], 0);
    EXPECT_EQ(pPwm->m_nParam[TIMER_ON_HIGH_PARAM], 0);
    EXPECT_EQ(pPwm->m_nParam[TIMER_ON_BASE_PARAM], 1) << "the base is kept";
    EXPECT_EQ(pPwm->m_nParam[TIMER_ON_REF_UNIT_PARAM], 2);

    // Unticking the reference also resets the stored reference unit to 0.
    EditShown(pPwm, [](CWnd& page) { Click(page, IDC_PWM_REF); });
    EXPECT_EQ(pPwm->m_nParam[TIMER_ON_REF_UNIT_PARAM], 0) << "a reference given up takes its unit along";
}

TEST_F(AnalogPages, PwmApplyStoresTheOutputAndTheUnitAsOkDoes)
{
    Doc().m_wHardwareCode = kNewModel;
    CBlockAnalog* pPwm = Analog(BT_PWM, 100, 100);
    CBlockAnalog* pSource = Analog(BT_AAMP, 100, 300);
    // RunningSheet gives the sheet open on this block, or null, which the assertion stops on.
    CAllPropertySheet* pSheet = RunningSheet(pPwm);
    ASSERT_NE(pSheet, nullptr);
    CWnd& page = *pSheet->m_pMainPage;
    Select(page, IDC_PWM_OUTPUT, 1);
    Click(page, IDC_PWM_REF);
    Select(page, int(IDC_PWM_REF_UNIT), 1);
    Press(*pSheet, ID_APPLY_NOW);
    EXPECT_EQ(pPwm->m_nPwmOpt, 1) << "Apply writes the high-speed output";
    EXPECT_EQ(pPwm->m_nParam[TIMER_ON_REF_UNIT_PARAM], 1) << "and the unit the list shows";
    EXPECT_EQ(pPwm->m_nParam[BLOCK_REF_USED_PARAM], 1);
    EXPECT_EQ(pPwm->m_pRefBlock[0], pSource);
}

TEST_F(AnalogPages, ApplyRescalesTheFeedingInputOnTheNextScan)
{
    CBlockAnalog* pComp = Analog(BT_ACOMP, 200, 200);
    CBlockObj* pInput = Block(BT_ANALOG_IN, 60, 200);
    // Both ends carry a pointer and a block number, and the comparator's first pin source names
    // the input, all set before the simulation starts.
    auto* pLine = new CConnectLineObj;
    pLine->m_pStartBlock = pInput;
    pLine->m_nStartBlock = pInput->m_nNumber;
    pLine->m_nStartPin = BLOCK_FIRST_OUTPUT;
    pLine->m_pEndBlock = pComp;
    pLine->m_nEndBlock = pComp->m_nNumber;
    pLine->m_nEndPin = 0;
    Doc().m_lineList.AddTail(pLine);
    pComp->m_nPinSource[0] = pInput->m_nNumber;
    // Automatic range: the input takes the measuring range of the block it feeds.
    pInput->m_nParamEx[INPUT_SIM_MODE_PARAMEX] = 1;
    StartSimulation();
    // The simulated input value is written after StartSimulation.
    pInput->m_nAux[INPUT_SIM_VALUE_AUX] = 500;
    auto* pAnalogIn = static_cast<CBlockAnalogIn*>(pInput);
    // Each scan advances the fixture clock by 25 and scans the document with a new sim context.
    const auto scan = [&] {
        m_clock.Advance(25);
        ScanDocument(Doc(), V().MakeSimContext());
    };
    // One scan before the sheet opens, so the Apply below acts on a running simulation.
    scan();
    CAllPropertySheet* pSheet = OpenSheet(pComp);
    ASSERT_NE(pSheet, nullptr);
    SetText(*pSheet->m_pMainPage, IDC_RANGE_MAX, _T("2000"));
    Press(*pSheet, ID_APPLY_NOW);
    // A maximum of 2000 over 1000 readings gives the gain 2.0.
    EXPECT_DOUBLE_EQ(pComp->m_dGain, 2.0);
    scan();
    EXPECT_EQ(pInput->m_nAux[BLOCK_VALUE_MAX_AUX], 2000) << "the input took the new measuring range";
    EXPECT_EQ(pInput->m_nAux[INPUT_SIM_VALUE_AUX], 500);
    EXPECT_EQ(pAnalogIn->m_nShownValue, 500);
    // The held raw level is the shown value divided by the gain: 500 / 2.0 = 250.
    EXPECT_EQ(pAnalogIn->m_nHeldValue, 250) << "its raw level is its value on the new scale";
    scan();
    // The comparator's reading is checked only after one more scan: 250 × 2.0 = 500.
    EXPECT_EQ(pComp->m_nAx, 500) << "the comparator measures the input's value through its gain";

    // A range of no width scales nothing: the input sits at the bottom of its scale.
    SetText(*pSheet->m_pMainPage, IDC_RANGE_MIN, _T("2000"));
    Press(*pSheet, ID_APPLY_NOW);
    EXPECT_DOUBLE_EQ(pComp->m_dGain, 0.0);
    scan();
    EXPECT_EQ(pInput->m_nAux[BLOCK_VALUE_MIN_AUX], 2000);
    EXPECT_EQ(pInput->m_nAux[BLOCK_VALUE_MAX_AUX], 2000);
    // With minimum and maximum both 2000 the gain is 0, and the held level drops to 0.
    EXPECT_EQ(pAnalogIn->m_nHeldValue, 0);
}

TEST_F(AnalogPages, ComparatorApplySettlesAndWritesWhatOkWrites)
{
    Doc().m_wHardwareCode = kNewModel;
    CBlockAnalog* pComp = Analog(BT_ATHTRG, 100, 100);
    CBlockAnalog* pSource = Analog(BT_AAMP, 100, 300);
    CAllPropertySheet* pSheet = RunningSheet(pComp);
    ASSERT_NE(pSheet, nullptr);
    CWnd& page = *pSheet->m_pMainPage;
    Select(page, IDC_SENSOR, SENSOR_4_20MA);
    SetText(page, IDC_RANGE_MAX, _T("807"));
    SetText(page, IDC_LIMIT1, _T("-150"));
    // Ticking the second row's reference takes the amplifier into row 1 and leaves row 0 a
    // constant.
    Click(page, IDC_LIMIT2_REF);
    SetText(page, IDC_DECIMALS, _T("1"));
    Press(*pSheet, ID_APPLY_NOW);
    EXPECT_EQ(pComp->m_nSensor, SENSOR_4_20MA);
    // 807 over 800 readings gives 1.00875, rounded to 1.01; the range follows the gain.
    EXPECT_DOUBLE_EQ(pComp->m_dGain, 1.01);
    // The offset then brings the maximum back to 807: 807 - 1.01 × 1000 = -203, and the minimum is
    // -203 + 1.01 × 200 = -1.
    EXPECT_EQ(pComp->m_nOffset, -203);
    EXPECT_EQ(pComp->m_nRangeMax, 807);
    EXPECT_EQ(pComp->m_nRangeMin, -1);
    EXPECT_EQ(pComp->m_nThreshold1, -150);
    EXPECT_EQ(pComp->m_nDecimals, 1);
    EXPECT_EQ(pComp->m_pRefBlock[1], pSource);
    EXPECT_EQ(pComp->m_nParam[BLOCK_REF_USED_PARAM + 1], 1);
    EXPECT_EQ(pComp->m_pRefBlock[0], nullptr);
}

// The PWM's list offers only what the document holds; a reference with nothing chosen is none.
TEST_F(AnalogPages, APwmReferenceWithNothingChosenIsNone)
{
    Doc().m_wHardwareCode = kNewModel;
    CBlockAnalog* pPwm = Analog(BT_PWM, 300, 300);
    Analog(BT_AAMP, 100, 300);
    EditShown(pPwm, [](CWnd& page) {
        EXPECT_TRUE(Visible(page, IDC_PWM_TIME_HIGH));
        // Emptying the block list before ticking leaves nothing to choose, so OK stores neither
        // flag nor block.
        Combo(page, int(IDC_PWM_REF_BLOCK)).ResetContent();
        Click(page, IDC_PWM_REF);
    });
    EXPECT_EQ(pPwm->m_nParam[BLOCK_REF_USED_PARAM], 0);
    EXPECT_EQ(pPwm->m_pRefBlock[0], nullptr);
}

TEST_F(AnalogPages, ChineseCaptionsOfTheWatchdogsRowsComeFromTheirOwnKeys)
{
    // The lookup answers every key with K and its number and reports success, so each caption
    // shows the key it came from.
    SetPageTextLookup([](WORD nKey, CString& str) {
        str.Format(_T("K%u"), unsigned(nKey));
        return TRUE;
    });
    // With the Chinese interface on, captions go through the installed lookup.
    g_bChineseUI = 1;
    Doc().m_wHardwareCode = kNewModel;
    std::vector<CString> captions;
    EditShown(
        Analog(BT_AWDOG),
        [&](CWnd& page) {
            // Both threshold labels and the range group's caption are read before the page closes.
            for (int nID : {IDC_LIMIT1_LABEL, IDC_LIMIT2_LABEL, IDC_RANGE_GROUP})
                captions.push_back(Text(page, nID));
        },
        IDCANCEL);
    EXPECT_EQ(captions, (std::vector<CString>{_T("K139"), _T("K140"), _T("K1083")}));
}

TEST_F(AnalogPages, ApplyOfAnUntickedRowLeavesNoBlockForTheSimulationToRead)
{
    Doc().m_wHardwareCode = kNewModel;
    CBlockAnalog* pMux = Analog(BT_AMUX, 100, 100);
    CBlockAnalog* pSource = Analog(BT_AAMP, 100, 300);
    // The row starts referenced, with the constant 7 behind the reference.
    pMux->m_pRefBlock[0] = pSource;
    pMux->m_nParam[BLOCK_REF_USED_PARAM] = 1;
    pMux->m_nParam[AMATH_V1_PARAM] = 7;
    CAllPropertySheet* pSheet = RunningSheet(pMux);
    ASSERT_NE(pSheet, nullptr);
    // Unticking row 0 and pressing Apply on the open sheet, without OK.
    Click(*pSheet->m_pMainPage, IDC_AMATH_REF[0]);
    Press(*pSheet, ID_APPLY_NOW);
    EXPECT_EQ(pMux->m_nParam[BLOCK_REF_USED_PARAM], 0);
    EXPECT_EQ(pMux->m_pRefBlock[0], nullptr) << "a block left behind would still feed V1";
    // Clearing the reference leaves the constant in place.
    EXPECT_EQ(pMux->m_nParam[AMATH_V1_PARAM], 7);
}

TEST_F(AnalogPages, TheLiveValueIsAControlAboveItsFrame)
{
    CBlockAnalog* pDog = Analog(BT_AWDOG);
    // Set in the run: a watchdog without its Ax starts the run from the offset.
    StartSimulation();
    pDog->m_nValue = 12;
    CAllPropertySheet* pSheet = OpenSheet(pDog);
    ASSERT_NE(pSheet, nullptr);
    CWnd& page = *pSheet->m_pMainPage;
    // The reference value reads 0 in the run; each number sits right-aligned in six places.
    ASSERT_EQ(pSheet->m_pMainPage->GetCurrentValueText(), CString(_T("    12/     0")));
    // A window's own painting lies below its controls: the text must be a control over the frame.
    bool bTextAboveFrame = false;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT each one below it, so any child met before
    // the frame lies above it.
    for (CWnd* pChild = page.GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        if (pChild->GetDlgCtrlID() == IDC_CURRENT_VALUE_BOX)
            break;
        CString strText;
        pChild->GetWindowText(strText);
        bTextAboveFrame = bTextAboveFrame || strText == CString(_T("    12/     0"));
    }
    EXPECT_TRUE(bTextAboveFrame);
}

// Once a box's bound is typed, further digits cannot make another number of it; a minus typed
// into the watchdog's threshold makes it its bound 0. The gain and KC are numeric boxes: a second
// point takes the caret to the decimals, a sign goes where the box takes one, and a third whole
// digit of KC goes behind a point.
TEST_F(AnalogPages, TypedNumbersKeepTheBoxesRules)
{
    // These cases send keys through the Qt widgets and are skipped on other platforms.
    if (!RunningApp::OnQt())
        GTEST_SKIP() << "keys through the Qt widgets";
    InitQtControls();
    // A null pszShown checks only the stored value; dStored is compared as a double whatever the
    // field's type.
    const struct { int nType, nID; const char* typed; const TCHAR* pszShown; double dStored; } cases[] = {
        {BT_ATHTRG, IDC_LIMIT1, "-99999999999", nullptr, -20000}, {BT_ATHTRG, IDC_LIMIT1, "300000", nullptr, 20000},
        {BT_AAMP, IDC_OFFSET, "-99999999999", nullptr, -10000},   {BT_PI, IDC_LIMIT1, "300000", nullptr, 20000},
        {BT_PWM, IDC_LIMIT1, "-99999999999", nullptr, -20000},    {BT_AWDOG, IDC_LIMIT2, "-5", nullptr, 0},
        {BT_AAMP, IDC_GAIN, "-3.5.7", _T("-3.75"), -3.75},        {BT_ARAMP, IDC_GAIN, "-3.5.7", _T("3.75"), 3.75},
        {BT_PI, IDC_PI_KC, "3.5.7", _T("3.75"), 3.75},            {BT_PI, IDC_PI_KC, "-123", _T("12.3"), 12.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nType << " " << c.typed);
        CBlockAnalog* pBlock = Analog(c.nType);
        EditShown(pBlock, [&](CWnd& page) {
            // KC stays locked until the user-defined set is chosen.
            if (c.nID == IDC_PI_KC)
                Select(page, IDC_PI_PARAM_SET, PI_SET_USER_DEFINED);
            // QtRetype puts the typed string into the box through Qt, so the box's key rules apply
            // to each character.
            QtRetype(*page.GetDlgItem(c.nID), c.typed);
            if (c.pszShown) {
                EXPECT_EQ(Text(page, c.nID), CString(c.pszShown)) << Text(page, c.nID).ToUtf8();
            }
        });
        // The map reads the fields after OK; every ID in cases has an entry, since at throws for
        // any other.
        const std::map<int, double> stored = {{IDC_LIMIT1, pBlock->m_nThreshold1}, {IDC_LIMIT2, pBlock->m_nThreshold2},
                                              {IDC_OFFSET, pBlock->m_nOffset},      {IDC_GAIN, pBlock->m_dGain},
                                              {IDC_PI_KC, pBlock->m_dPiKC}};
        EXPECT_DOUBLE_EQ(stored.at(c.nID), c.dStored);
    }
}

}  // namespace
