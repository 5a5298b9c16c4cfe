// The timer pages through Block Properties: the time value's clamps and references on the pages
// with one and two times, OK and Apply with references, references given up in a running
// simulation, the weekly timer's general and cam pages with their pulse-output flag per sheet,
// and the yearly timer's date checks; all driven through the control ids.
#include "SheetFixture.h"

#include "blocks/BlockAnalog.h"
#include "blocks/BlockClock.h"
#include "blocks/BlockCounter.h"
#include "blocks/BlockDelay.h"
#include "blocks/BlockGenerator.h"
#include "blocks/BlockTime.h"
#include "blocks/BlockTypes.h"
#include "document/SimScan.h"
#include "editor/ChildFrame.h"
#include "editor/SimulationBarDlg.h"
#include "pages/blocks/AVGVAL.h"
#include "pages/blocks/HoursCounter.h"
#include "pages/blocks/RangeTipPage.h"
#include "pages/blocks/SpecialFunPar2.h"
#include "pages/blocks/SpecialPar3.h"
#include "pages/blocks/TimerPageIds.h"
#include "pages/blocks/WeeklyCams1.h"
#include "pages/blocks/WeeklyGeneral.h"
#include "pages/blocks/YearlyTimer.h"
#include "pages/sheet/PageIds.h"
#include "pages/sheet/PageTexts.h"
#include "pages/sheet/TimeValueRow.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"

#include <map>

namespace {

// The two hardware codes stand for the two controller generations. Each test writes one of them
// into Doc().m_wHardwareCode before it makes blocks or opens sheets, because the pages choose
// which controls to show from that word. Only the two constants are compared; their bit values
// carry no meaning in these tests.
constexpr WORD kNewerHardware = 0x5188;
constexpr WORD kOlderHardware = 0x2188;

// Helpers that drive a page's controls by id, the way a click, a pick or a keystroke would. Each
// test makes its own blocks through the SheetFixture helpers, so no block state is shared between
// tests.
class TimerPages : public SheetFixture {
protected:
    static void Tick(CDialog& page, int nID, bool bOn)
    {
        // The check state is set before Press because the page's click handler reads the button's
        // state. A press alone would leave the handler seeing the old state.
        page.CheckDlgButton(nID, bOn ? 1 : 0);
        Press(page, nID);
    }
    // Selects by list index through UserSelect, so the page's reaction to a new pick runs as well.
    // If the id names no control, the ASSERT_NE returns from this helper only, and the test goes
    // on with a recorded failure.
    static void Choose(CWnd& page, int nID, int nIndex)
    {
        auto* pCombo = static_cast<CComboBox*>(page.GetDlgItem(int(nID)));
        ASSERT_NE(pCombo, nullptr) << nID;
        pCombo->UserSelect(nIndex);
    }
    // Passes the whole text and its length to UserEdit in one call. The page's per-edit clamping
    // then sees the full typed string, which is how "123" can end up shown as "12" further down.
    static void Type(CWnd& page, int nID, LPCTSTR lpszText)
    {
        auto* pEdit = static_cast<CEdit*>(page.GetDlgItem(nID));
        ASSERT_NE(pEdit, nullptr) << nID;
        pEdit->UserEdit(lpszText, CString(lpszText).GetLength());
    }
};

// One time value on a page: its low-part edit, base list, reference button and reference-unit
// list, together with the block-word slot that stores it. nRef is the index into m_pRefBlock and
// m_nRefBlock that this time's reference uses.
struct TimeControls {
    int nLow;
    int nBase;
    int nReference;
    UINT nUnitList;
    const TimeSlot* pSlot;
    int nRef;
};
// The first time uses reference index 0.
constexpr TimeControls kTime1 = {IDC_TIME1_LOW, IDC_TIME1_BASE, IDC_TIME1_REFERENCE, IDC_TIME1_UNIT_LIST, &TIME_SLOT_1, 0};
// The second time uses reference index 1. This lets a test body written for kTime1 run unchanged
// on two-time blocks.
constexpr TimeControls kTime2 = {IDC_TIME2_LOW, IDC_TIME2_BASE, IDC_TIME2_REFERENCE, IDC_TIME2_UNIT_LIST, &TIME_SLOT_2, 1};

struct TimeCase {
    int nType;
    const TimeControls* pTime;
};
// Block types paired with the time each is tested on. BT_MPLR appears twice so that both of its
// times go through the same checks.
const TimeCase kTimeCases[] = {{BT_DPR, &kTime1}, {BT_CPG, &kTime1}, {BT_MPLR, &kTime1},
                               {BT_MPLR, &kTime2}, {BT_APG, &kTime2}, {BT_RG, &kTime1}};

// Under a seconds base the low part accepts 75. After the base turns to hours, the page rewrites
// the 75 to 59 and clamps any later entry to 59 as well. OK then stores 59 with the hours base.
TEST_F(TimerPages, TheLowPartBecomes59WhenHoursOrMinutesAreChosen)
{
    for (const TimeCase& c : kTimeCases) {
        SCOPED_TRACE(c.nType);
        const TimeControls& t = *c.pTime;
        CBlockObj* pTimer = Block(c.nType);
        CString strAfterBase;
        CString strTyped;
        EditPage(pTimer, [&](CBlockPage& page) {
            // Seconds are chosen first so that 75 is in range before the base changes. Otherwise
            // the clamp on entry and the clamp on base change could not be told apart.
            Choose(page, t.nBase, TIME_BASE_SECONDS);
            Type(page, t.nLow, _T("75"));
            EXPECT_EQ(Text(page, t.nLow), CString(_T("75"))) << "hundredths run to 99";
            Choose(page, t.nBase, TIME_BASE_HOURS);
            // This read is taken before the next Type, so it shows only what the base change alone
            // did to the edit.
            strAfterBase = Text(page, t.nLow);
            Type(page, t.nLow, _T("75"));
            strTyped = Text(page, t.nLow);
        }, IDOK);
        EXPECT_EQ(strAfterBase, CString(_T("59")));
        EXPECT_EQ(strTyped, CString(_T("59")));
        // The stored word is read through the slot, so the same line checks the first or second
        // time, whichever the case names.
        EXPECT_EQ(ReadBlockWord(*pTimer, t.pSlot->low), 59);
        EXPECT_EQ(ReadBlockWord(*pTimer, t.pSlot->base), TIME_BASE_HOURS);
    }
}

// With a reference in place, OK zeroes the constant's low and high words, keeps the base, sets
// refFlag to 1, stores the chosen unit, and points the reference at the counter by pointer and by
// number.
TEST_F(TimerPages, OkWithAReferenceStoresNoConstantButTheBaseTheFlagAndTheUnit)
{
    // Newer hardware, so the reference button is offered on every type in kTimeCases.
    Doc().m_wHardwareCode = kNewerHardware;
    // The counter is made once, before the loop, and is the only block a reference can resolve to.
    // That is why every case expects pCounter.
    CBlockObj* pCounter = Block(BT_COUNTER, 60, 60);
    for (const TimeCase& c : kTimeCases) {
        SCOPED_TRACE(c.nType);
        const TimeControls& t = *c.pTime;
        CBlockObj* pTimer = Block(c.nType);
        // A nonzero constant of 5 high, 30 low, in minutes, so the test can see OK clear the two
        // parts while keeping the base.
        WriteBlockWord(*pTimer, t.pSlot->low, 30);
        WriteBlockWord(*pTimer, t.pSlot->high, 5);
        WriteBlockWord(*pTimer, t.pSlot->base, TIME_BASE_MINUTES);
        EditPage(pTimer, [&](CBlockPage& page) {
            // Pressing the reference button swaps the low-part edit for the unit list. The next
            // two lines check both sides of that swap.
            Press(page, t.nReference);
            EXPECT_TRUE(Visible(page, int(t.nUnitList)));
            EXPECT_FALSE(Visible(page, t.nLow));
            Choose(page, int(t.nUnitList), REF_UNIT_MILLISECONDS);
        }, IDOK);
        EXPECT_EQ(ReadBlockWord(*pTimer, t.pSlot->low), 0);
        EXPECT_EQ(ReadBlockWord(*pTimer, t.pSlot->high), 0);
        EXPECT_EQ(ReadBlockWord(*pTimer, t.pSlot->base), TIME_BASE_MINUTES);
        EXPECT_EQ(ReadBlockWord(*pTimer, t.pSlot->refFlag), 1);
        EXPECT_EQ(ReadBlockWord(*pTimer, t.pSlot->refUnit), REF_UNIT_MILLISECONDS);
        EXPECT_EQ(pTimer->m_pRefBlock[t.nRef], pCounter);
        EXPECT_EQ(pTimer->m_nRefBlock[t.nRef], pCounter->m_nNumber);
    }
}

// What a sheet shows and offers by the document's generation: the reference button, greyed
// while no block can be referred to, and none on the older controllers' wiping relay and pulse
// generators; the random generator's retentivity and pulse cycles on neither; on the older
// controllers neither the yearly timer's years, yearly flag and pulse output, nor the weekly
// timer's pulse output (its cams ignore the word), nor the hours counter's minutes and reference
// (it is always retentive). The words behind the older controllers' hidden controls come back
// from an untouched OK as they were: the sheet sweep gives them values for both generations.
TEST_F(TimerPages, ControlsByDocumentGenerationAndType)
{
    // One row per sheet opening. shown, hidden, enabled, greyed and checked hold the control ids
    // to test on the active page. pfnSetUp writes block words before the sheet opens.
    struct Case {
        WORD wHardware;
        bool bReferable;
        int nType;
        int nPage;
        std::vector<int> shown = {}, hidden = {}, enabled = {}, greyed = {}, checked = {};
        void (*pfnSetUp)(CBlockObj&) = nullptr;
    };
    // Gives the words behind the older controllers' hidden yearly controls values that a newer
    // project could hold, so a hidden control cannot pass just because its word is zero.
    const auto olderYearly = [](CBlockObj& b) {
        b.m_nParam[YT_ON_YEAR_PARAM] = 2024;
        b.m_nParam[YT_OFF_YEAR_PARAM] = 0;  // never set by the older controllers
        b.m_nParam[YT_PULSE_PARAM] = 1;
    };
    // The random generator gets a retentive word of 1 although the page has no control for it.
    const auto retentive = [](CBlockObj& b) { b.m_nParam[BLOCK_RETENTIVE_PARAM] = 1; };
    const auto pulsedWeekly = [](CBlockObj& b) {
        b.m_nParam[WT_PULSE_PARAM] = 1;
        // Clears cam 1's off-time Disable. Without this, the off hour would be greyed by its own
        // Disable, and the older-hardware cam-page case could not show that the pulse word greys
        // nothing there.
        static_cast<CBlockTime&>(b).m_bOffDisabled[0] = 0;
    };
    // The first row runs before any counter exists, so its reference button is shown but greyed.
    // The second row has the counter and expects the same button enabled.
    const Case cases[] = {
        {kNewerHardware, false, BT_DPR, 0, {IDC_TIME1_REFERENCE}, {}, {}, {IDC_TIME1_REFERENCE}},
        {kNewerHardware, true, BT_DPR, 0, {IDC_TIME1_REFERENCE}, {}, {IDC_TIME1_REFERENCE}},
        {kOlderHardware, true, BT_CPG, 0, {}, {IDC_TIME1_REFERENCE}, {IDC_TIME1_REFERENCE}},
        {kNewerHardware, true, BT_RG, 0, {}, {IDC_RETENTIVE, IDC_PULSE_CYCLES}, {}, {}, {}, retentive},
        {kOlderHardware, true, BT_DDR, 0, {IDC_TIME1_REFERENCE}, {}, {IDC_TIME1_REFERENCE}},
        {kOlderHardware, true, BT_MPLR, 0, {}, {IDC_TIME1_REFERENCE, IDC_TIME2_REFERENCE}, {IDC_TIME1_REFERENCE, IDC_TIME2_REFERENCE}},
        {kOlderHardware, true, BT_YT, 0, {}, {IDC_YT_ON_YEAR, IDC_YT_OFF_YEAR, IDC_YT_YEARLY, IDC_PULSE_OUTPUT, IDC_YT_ON_YEAR_GROUP},
         {}, {}, {}, olderYearly},
        {kOlderHardware, true, BT_WT, 0, {}, {IDC_PULSE_OUTPUT}, {}, {}, {}, pulsedWeekly},
        {kOlderHardware, true, BT_WT, 1, {}, {}, {IDC_CAM_OFF_DISABLE, IDC_CAM_OFF_HOUR}, {}, {}, pulsedWeekly},
        {kOlderHardware, true, BT_HCOUNTER, 0, {IDC_HC_MI_HOURS, IDC_HC_OT_HOURS}, {IDC_HC_MI_MINUTES, IDC_HC_OT_MINUTES, IDC_HC_REFERENCE},
         {}, {IDC_RETENTIVE}, {IDC_RETENTIVE}, [](CBlockObj& b) { b.m_nParam[HCOUNTER_MI_MINUTES_PARAM] = 5; }},
    };
    // The cases without a block to refer to come first: the counter stays once it is made.
    CBlockObj* pCounter = nullptr;
    // Rows run in order. The counter made for the first referable row stays in the document for
    // every later row.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nType << " page " << c.nPage << " " << c.bReferable);
        // The generation is set per row before the block is made, because rows for both
        // generations share one document.
        Doc().m_wHardwareCode = c.wHardware;
        // The counter is made lazily, the first time a row needs something to refer to. Rows
        // before that point see a document with no referable block.
        if (c.bReferable && !pCounter)
            pCounter = Block(BT_COUNTER, 60, 60);
        CBlockObj* pBlock = Block(c.nType);
        if (c.pfnSetUp)
            c.pfnSetUp(*pBlock);
        // Cancel closes the sheet. These rows check only what is shown, so no block word is meant
        // to change here.
        EditModal(pBlock, [&](CPropertySheet& sheet) {
            // Page 0 is the general page. For the weekly timer, page 1 is its first cam page.
            sheet.SetActivePage(c.nPage);
            auto& page = static_cast<CDialog&>(*sheet.GetActivePage());
            for (int nID : c.shown)
                EXPECT_TRUE(Visible(page, nID)) << nID;
            for (int nID : c.hidden)
                EXPECT_FALSE(Visible(page, nID)) << nID;
            for (int nID : c.enabled)
                EXPECT_TRUE(Enabled(page, nID)) << nID;
            for (int nID : c.greyed)
                EXPECT_FALSE(Enabled(page, nID)) << nID;
            for (int nID : c.checked)
                EXPECT_TRUE(page.IsDlgButtonChecked(nID)) << nID;
        }, IDCANCEL);
    }
}

// An older project cannot keep references. Both times of a two-time generator start referenced,
// with pointer, number and flag set. The constants still show, and OK drops both references:
// pointer null, number -1, flag 0.
TEST_F(TimerPages, AnOlderProjectStoresBothTimesOfATwoTimeTimerWithoutReferences)
{
    Doc().m_wHardwareCode = kOlderHardware;
    CBlockObj* pCounter = Block(BT_COUNTER, 60, 60);
    CBlockObj* pTimer = Block(BT_APG);
    // Both reference indexes get all three parts, so a partial clear of any one part would show in
    // the checks below.
    for (int k : {0, 1}) {
        pTimer->m_pRefBlock[k] = pCounter;
        pTimer->m_nRefBlock[k] = pCounter->m_nNumber;
        pTimer->m_nParam[BLOCK_REF_USED_PARAM + k] = 1;
    }
    bool bConstantsShown = false;
    EditModal(pTimer, [&](CPropertySheet& sheet) {
        // Read inside the callback, while the sheet is still open. The result is checked only
        // after the sheet has closed.
        bConstantsShown = Visible(MainPage(sheet), IDC_TIME1_LOW) && Visible(MainPage(sheet), IDC_TIME2_LOW);
    }, IDOK);
    EXPECT_TRUE(bConstantsShown);
    for (int k : {0, 1}) {
        EXPECT_EQ(pTimer->m_pRefBlock[k], nullptr) << k;
        EXPECT_EQ(pTimer->m_nRefBlock[k], -1) << k;
        EXPECT_EQ(pTimer->m_nParam[BLOCK_REF_USED_PARAM + k], 0) << k;
    }
}

// The pulse-cycle list's selected index goes straight into RPR_PULSES_PARAMEX. Picking index 8
// stores 8.
TEST_F(TimerPages, PulseCyclesAndTheRandomGeneratorsRetentivity)
{
    CBlockObj* pRelay = Block(BT_RPR);
    EditModal(pRelay, [&](CPropertySheet& sheet) { Choose(MainPage(sheet), IDC_PULSE_CYCLES, 8); }, IDOK);
    EXPECT_EQ(pRelay->m_nParamEx[RPR_PULSES_PARAMEX], 8) << "\"9\" is stored as 8";

    // The random generator's retentive word has no control on its page, so neither OK nor Apply
    // may write it.
    CBlockObj* pRandom = Block(BT_RG, 200, 300);
    pRandom->m_nParam[BLOCK_RETENTIVE_PARAM] = 1;
    EditModal(pRandom, [](CPropertySheet&) {}, IDOK);
    // This is checked after the modal OK, before the running sheet is opened.
    EXPECT_EQ(pRandom->m_nParam[BLOCK_RETENTIVE_PARAM], 1) << "OK leaves the word alone";
    CAllPropertySheet* pSheet = RunningSheet(pRandom);
    ASSERT_NE(pSheet, nullptr);
    // The apply record must name no Param word at BLOCK_RETENTIVE_PARAM. It is checked before
    // Apply is pressed, so the later value check cannot pass just because 1 happened to be written
    // back.
    for (const auto& [word, nValue] : pSheet->BuildApplyRecord().words)
        EXPECT_FALSE(word.array == BlockWordArray::Param && word.nIndex == BLOCK_RETENTIVE_PARAM);
    Press(*pSheet, ID_APPLY_NOW);
    EXPECT_EQ(pRandom->m_nParam[BLOCK_RETENTIVE_PARAM], 1) << "nor does Apply";
}

// In a running simulation, each timer starts referenced with a 7-minute constant behind the
// reference. Cancel on its sheet leaves BT_DPR and BT_PLR at 0 in seconds, while BT_CPG keeps 7 in
// minutes.
TEST_F(TimerPages, ClosingAModelessSheetClearsTheConstantBehindAReferenceExceptTheWipingRelays)
{
    CBlockObj* pCounter = Block(BT_COUNTER, 60, 60);
    struct Case {
        int nType;
        int nExpectedHigh;
        int nExpectedBase;
    };
    const Case cases[] = {{BT_DPR, 0, TIME_BASE_SECONDS}, {BT_PLR, 0, TIME_BASE_SECONDS}, {BT_CPG, 7, TIME_BASE_MINUTES}};
    std::vector<CBlockObj*> timers;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Each block gets its own row: at y = 100, 180 and 260 for i = 0, 1, 2.
        CBlockObj* pTimer = Block(cases[i].nType, 200, 100 + 80 * int(i));
        pTimer->m_nParam[TIMER_ON_HIGH_PARAM] = 7;
        pTimer->m_nParam[TIMER_ON_BASE_PARAM] = TIME_BASE_MINUTES;
        // The flag and the pointer are set, but m_nRefBlock is not. These cases resolve the
        // reference through the pointer alone.
        pTimer->m_nParam[BLOCK_REF_USED_PARAM] = 1;
        pTimer->m_pRefBlock[0] = pCounter;
        timers.push_back(pTimer);
    }
    // The simulation starts after all blocks are set up, so the sheets open against a running
    // diagram.
    StartSimulation();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].nType);
        CAllPropertySheet* pSheet = OpenSheet(timers[i]);
        ASSERT_NE(pSheet, nullptr);
        // The block list is visible, so the page opened with the reference in effect, not with the
        // constant.
        EXPECT_TRUE(Visible(*pSheet->m_pMainPage, int(IDC_TIME1_BLOCK_LIST))) << "the reference shows";
        Press(*pSheet, IDCANCEL);
        EXPECT_EQ(timers[i]->m_nParam[TIMER_ON_HIGH_PARAM], cases[i].nExpectedHigh);
        EXPECT_EQ(timers[i]->m_nParam[TIMER_ON_BASE_PARAM], cases[i].nExpectedBase);
    }
}

// A sheet whose block has gone writes into none when a reference is given up.
TEST_F(TimerPages, ASheetWhoseBlockHasGoneGivesUpNoReference)
{
    Doc().m_wHardwareCode = kNewerHardware;
    CBlockObj* pCounter = Block(BT_COUNTER, 60, 60);
    auto* pGenerator = static_cast<CBlockTime*>(Block(BT_APG));
    auto* pOther = static_cast<CBlockTime*>(Block(BT_APG, 200, 300));
    pGenerator->m_pRefBlock[1] = pCounter;
    pGenerator->m_nParam[BLOCK_REF_USED_PARAM + 1] = 1;
    CAllPropertySheet* pSheet = RunningSheet(pGenerator);
    ASSERT_NE(pSheet, nullptr);
    // 100 past the newest block's number, so the sheet finds no block by this number.
    pSheet->m_nBlockNumber = pOther->m_nNumber + 100;
    // Both timing flags start at 1, so a write into either block, the sheet's own or another one,
    // would show as a change to 0.
    pGenerator->m_bTiming = 1;
    pOther->m_bTiming = 1;
    Press(*pSheet->m_pMainPage, IDC_TIME2_REFERENCE);
    EXPECT_EQ(pGenerator->m_bTiming, 1);
    EXPECT_EQ(pOther->m_bTiming, 1);
    EXPECT_EQ(pGenerator->m_pRefBlock[1], pCounter);
}

// ---- the weekly timer ----

class WeeklyPages : public TimerPages {
protected:
    // Cam pages start at sheet page 1 because page 0 is the general page; cams 0..2 are pages
    // 1..3. The dynamic_cast yields null if the page at that index is not a cam page.
    static CWeeklyCams1* Cam(CPropertySheet& sheet, int nCam)
    {
        sheet.SetActivePage(nCam + 1);
        return dynamic_cast<CWeeklyCams1*>(sheet.GetActivePage());
    }
};

// A new weekly timer has every day cleared, both Disables checked, and all four time edits at 0
// and greyed on each cam. Typing into cam 1's still-greyed edits clamps: hours to 23, minutes to
// 59, and "123" to "12".
TEST_F(WeeklyPages, ANewTimerHasNoDaysAndNoTimesAndItsCamsClampWhileTyping)
{
    CBlockObj* pTimer = Block(BT_WT);
    struct Typed {
        int nID;
        LPCTSTR lpszTyped;
        LPCTSTR lpszShown;
    };
    // Rows hold the typed text and what the edit shows afterwards. The off hour's 24 is one past
    // the top and becomes 23.
    const Typed typed[] = {{IDC_CAM_ON_HOUR, _T("75"), _T("23")},
                           {IDC_CAM_OFF_HOUR, _T("24"), _T("23")},
                           {IDC_CAM_ON_MINUTE, _T("75"), _T("59")},
                           {IDC_CAM_OFF_MINUTE, _T("123"), _T("12")}};
    EditModal(pTimer, [&](CPropertySheet& sheet) {
        // TIMER_CAM_COUNT cam pages, each opened through Cam, which activates it. The checks
        // therefore run on a page that has been created.
        for (int nCam = 0; nCam < TIMER_CAM_COUNT; ++nCam) {
            SCOPED_TRACE(nCam);
            CWeeklyCams1* pCam = Cam(sheet, nCam);
            ASSERT_NE(pCam, nullptr);
            for (int i = 0; i < WEEK_DAYS; ++i)
                EXPECT_FALSE(pCam->IsDlgButtonChecked(IDC_MONDAY + i));
            EXPECT_TRUE(pCam->IsDlgButtonChecked(IDC_CAM_ON_DISABLE));
            EXPECT_TRUE(pCam->IsDlgButtonChecked(IDC_CAM_OFF_DISABLE));
            for (int nEdit : {IDC_CAM_ON_HOUR, IDC_CAM_ON_MINUTE, IDC_CAM_OFF_HOUR, IDC_CAM_OFF_MINUTE}) {
                EXPECT_EQ(Text(*pCam, nEdit), CString(_T("0")));
                EXPECT_FALSE(Enabled(*pCam, nEdit));
            }
        }
        // Typing happens on cam 1 only, after every page has been checked, so the default checks
        // above are not affected by it.
        CWeeklyCams1* pCam = Cam(sheet, 0);
        for (const Typed& t : typed) {
            Type(*pCam, t.nID, t.lpszTyped);
            EXPECT_EQ(Text(*pCam, t.nID), CString(t.lpszShown)) << t.nID;
        }
    }, IDCANCEL);
}

// Ticking Pulse output greys the off Disable and off hour on a cam page already open, and on a cam
// page first opened afterwards. Clearing it frees them again, except where a cam's own off Disable
// is still checked.
TEST_F(WeeklyPages, PulseOutputGreysTheOffTimeOfCamsShownAndOfCamsOpenedLater)
{
    Doc().m_wHardwareCode = kNewerHardware;
    CBlockObj* pTimer = Block(BT_WT);
    auto* pCams = static_cast<CBlockTime*>(pTimer);
    // Cam 1's off Disable starts cleared, so its off hour is enabled before Pulse output is
    // ticked.
    pCams->m_bOffDisabled[0] = 0;
    EditModal(pTimer, [&](CPropertySheet& sheet) {
        CWeeklyCams1* pFirst = Cam(sheet, 0);
        EXPECT_TRUE(Enabled(*pFirst, IDC_CAM_OFF_DISABLE));
        // The general page must be active before Tick, because MainPage reads from the sheet.
        sheet.SetActivePage(0);
        Tick(MainPage(sheet), IDC_PULSE_OUTPUT, true);
        EXPECT_FALSE(Enabled(*pFirst, IDC_CAM_OFF_DISABLE));
        EXPECT_FALSE(Enabled(*pFirst, IDC_CAM_OFF_HOUR));
        // Cam 2 is opened only after the tick. Its greying comes from the flag the page reads when
        // it opens.
        CWeeklyCams1* pSecond = Cam(sheet, 1);
        EXPECT_FALSE(Enabled(*pSecond, IDC_CAM_OFF_DISABLE)) << "a later page reads the flag";
        sheet.SetActivePage(0);
        Tick(MainPage(sheet), IDC_PULSE_OUTPUT, false);
        EXPECT_TRUE(Enabled(*pFirst, IDC_CAM_OFF_HOUR)) << "the off time in use is free again";
        EXPECT_TRUE(Enabled(*pSecond, IDC_CAM_OFF_DISABLE));
        // Cam 2 keeps the default checked off Disable, so its off hour stays greyed even with
        // Pulse output cleared.
        EXPECT_FALSE(Enabled(*pSecond, IDC_CAM_OFF_HOUR)) << "its own Disable still holds";
        // Ticked again before OK, so the stored word can be checked as 1.
        Tick(MainPage(sheet), IDC_PULSE_OUTPUT, true);
    }, IDOK);
    EXPECT_EQ(pTimer->m_nParam[WT_PULSE_PARAM], 1);
}

// Two weekly sheets are open at once, one block with its pulse word at 1 and one at 0. Each
// sheet's cam pages follow only their own general page's Pulse output.
TEST_F(WeeklyPages, TwoOpenSheetsFollowTheirOwnPulseOutput)
{
    Doc().m_wHardwareCode = kNewerHardware;
    CBlockObj* pPulsed = Block(BT_WT, 200, 100);
    CBlockObj* pPlain = Block(BT_WT, 200, 300);
    pPulsed->m_nParam[WT_PULSE_PARAM] = 1;
    CAllPropertySheet* pPulsedSheet = RunningSheet(pPulsed);
    CAllPropertySheet* pPlainSheet = OpenSheet(pPlain);
    ASSERT_TRUE(pPulsedSheet && pPlainSheet);
    // Both cam pages are opened before any tick, so the later ticks act on pages already shown.
    CWeeklyCams1* pPulsedCam = Cam(*pPulsedSheet, 0);
    CWeeklyCams1* pPlainCam = Cam(*pPlainSheet, 0);
    EXPECT_FALSE(Enabled(*pPulsedCam, IDC_CAM_OFF_DISABLE));
    EXPECT_TRUE(Enabled(*pPlainCam, IDC_CAM_OFF_DISABLE)) << "the sheet opened later does not decide";
    pPulsedSheet->SetActivePage(0);
    Tick(*pPulsedSheet->m_pMainPage, IDC_PULSE_OUTPUT, false);
    EXPECT_TRUE(Enabled(*pPulsedCam, IDC_CAM_OFF_DISABLE));
    pPlainSheet->SetActivePage(0);
    Tick(*pPlainSheet->m_pMainPage, IDC_PULSE_OUTPUT, true);
    // Re-ticking on the plain sheet leaves the pulsed sheet's cam as it was just before, enabled.
    EXPECT_TRUE(Enabled(*pPulsedCam, IDC_CAM_OFF_DISABLE)) << "another sheet's click changes nothing here";
    EXPECT_FALSE(Enabled(*pPlainCam, IDC_CAM_OFF_DISABLE));
}

// Apply on a running weekly sheet writes cam days, Disables and times into the block, and adds one
// to the Snapshots count. It leaves WT_PULSE_PARAM at 0 although Pulse output was ticked.
TEST_F(WeeklyPages, ApplyWritesDaysAndTimesButKeepsThePulseOutputWord)
{
    Doc().m_wHardwareCode = kNewerHardware;
    auto* pTimer = static_cast<CBlockTime*>(Block(BT_WT));
    CAllPropertySheet* pSheet = RunningSheet(pTimer);
    ASSERT_NE(pSheet, nullptr);
    Tick(*pSheet->m_pMainPage, IDC_PULSE_OUTPUT, true);
    CWeeklyCams1* pFirst = Cam(*pSheet, 0);
    // The day buttons run Monday to Sunday from IDC_MONDAY, but the block's day flags start with
    // Sunday. Offset 6 lands in m_bDay[cam][0], and offset 0 (Monday) lands in m_bDay[cam][1].
    Tick(*pFirst, IDC_MONDAY + 6, true);  // Sunday
    CWeeklyCams1* pThird = Cam(*pSheet, 2);
    Tick(*pThird, IDC_MONDAY, true);
    // Clearing the on Disable is what lets the on hour and minute below be stored as a time in
    // use.
    Tick(*pThird, IDC_CAM_ON_DISABLE, false);
    Type(*pThird, IDC_CAM_ON_HOUR, _T("7"));
    Type(*pThird, IDC_CAM_ON_MINUTE, _T("45"));
    // Counted just before Apply, so the one extra snapshot belongs to that press alone.
    const int nBefore = Snapshots();
    Press(*pSheet, ID_APPLY_NOW);
    EXPECT_EQ(Snapshots(), nBefore + 1);
    EXPECT_EQ(pTimer->m_nParam[WT_PULSE_PARAM], 0) << "the running block keeps its output mode";
    EXPECT_EQ(*pTimer->CamWord(0), 1) << "cam 1's Sunday is the first day flag";
    EXPECT_EQ(pTimer->m_bDay[0][0], 1);
    EXPECT_EQ(pTimer->m_bDay[2][1], 1) << "Monday is a cam's second flag";
    EXPECT_EQ(pTimer->m_bOnDisabled[2], 0);
    EXPECT_EQ(pTimer->m_nOnTime[2][0], 7);
    EXPECT_EQ(pTimer->m_nOnTime[2][1], 45);
    // Cam 3's off Disable was never touched and keeps the default 1.
    EXPECT_EQ(pTimer->m_bOffDisabled[2], 1);
    // Cam 2's Monday was never ticked, so Apply set no flag that was not asked for.
    EXPECT_EQ(pTimer->m_bDay[1][1], 0);
}

TEST_F(WeeklyPages, FourPagesAndTheCommentWithTheirChineseTitles)
{
    // Text ids mapped to the titles the Chinese interface uses. The three cam pages take ids 146,
    // 148 and 149, each with its own text.
    const std::map<WORD, CString> texts = {{175, CString(u"\u5e38\u89c4")}, {146, CString(u"\u51f8\u8f6e1")},
                                           {148, CString(u"\u51f8\u8f6e2")}, {149, CString(u"\u51f8\u8f6e3")},
                                           {170, CString(u"\u6ce8\u91ca")}};
    // UseTexts installs the map, so the sheet's title lookups return these strings while
    // g_bChineseUI is set.
    UseTexts(texts);
    CBlockObj* pTimer = Block(BT_WT);
    std::vector<CString> titles[2];
    // The same block is opened twice, once with the English interface and once with the Chinese
    // one, and the titles are collected each time.
    for (int nChinese : {0, 1}) {
        g_bChineseUI = nChinese;
        EditModal(pTimer, [&](CPropertySheet& sheet) {
            // GetPageCount counts the general, three cam and comment pages, five in all, which
            // matches the expected vectors.
            for (int i = 0; i < sheet.GetPageCount(); ++i)
                titles[nChinese].push_back(sheet.GetPage(i)->GetTabTitle());
        }, IDCANCEL);
    }
    // In English the three cam pages share the title "Cams".
    EXPECT_EQ(titles[0], (std::vector<CString>{_T("General"), _T("Cams"), _T("Cams"), _T("Cams"), _T("Comment")}));
    EXPECT_EQ(titles[1], (std::vector<CString>{texts.at(175), texts.at(146), texts.at(148), texts.at(149), texts.at(170)}));
}

// ---- the yearly timer ----

TEST_F(TimerPages, YearlyDatesAreCheckedAgainstTheirMonth)
{
    // OK on the yearly timer checks the on day against the chosen month. A refused date leaves one
    // prompt giving that month's range; an accepted date is stored.
    struct Case {
        int nMonth;
        int nDay;
        LPCTSTR lpszPrompt;  // null: accepted
    };
    // Rows: April refuses 31 and prompts up to 30. February accepts 29, refuses 30 and prompts up
    // to 29. January refuses 32 and prompts up to 31. December 31 and June 0 are accepted.
    const Case cases[] = {
        {4, 31, _T("Enter an Integer between 1 and 30.")},
        {2, 29, nullptr},
        {2, 30, _T("Enter an Integer between 1 and 29.")},
        {1, 32, _T("Enter an Integer between 1 and 31.")},
        {12, 31, nullptr},
        {6, 0, nullptr},
    };
    CBlockObj* pTimer = Block(BT_YT);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nMonth << "." << c.nDay);
        // Prompts are counted per row, so the boxes from the previous row are cleared first.
        m_boxes.Clear();
        bool bRefused = false;
        // The hook runs when the modal sheet comes up inside Properties. It fills the month and
        // day, then tries OK. PressOrCancel returning false marks the OK as refused.
        CDialog::SetDialogHook([&](CDialog& dlg) {
            CBlockPage& page = MainPage(static_cast<CPropertySheet&>(dlg));
            page.SetDlgItemInt(IDC_YT_ON_MONTH, UINT(c.nMonth));
            page.SetDlgItemInt(IDC_YT_ON_DAY, UINT(c.nDay));
            bRefused = !PressOrCancel(dlg);
        });
        Properties(pTimer);
        // Refusal is expected exactly when the row names a prompt.
        EXPECT_EQ(bRefused, c.lpszPrompt != nullptr);
        if (c.lpszPrompt) {
            ASSERT_EQ(m_boxes.Boxes().size(), 1u);
            EXPECT_EQ(m_boxes.Boxes()[0].text, CString(c.lpszPrompt));
        } else {
            EXPECT_TRUE(m_boxes.Boxes().empty());
            EXPECT_EQ(pTimer->m_nParam[YT_ON_MONTH_PARAM], c.nMonth);
            EXPECT_EQ(pTimer->m_nParam[YT_ON_DAY_PARAM], c.nDay);
        }
    }
}

// A new yearly timer shows on year 2000, off year 2099 and Yearly checked. Pulse output greys the
// off day and month. Monthly greys both months and Yearly. Clearing Monthly enables both months
// again while Pulse output is still ticked. OK stores pulse 1 and monthly 0.
TEST_F(TimerPages, YearlyMonthlyAndPulseOutputGreyTheirEdits)
{
    Doc().m_wHardwareCode = kNewerHardware;
    CBlockObj* pTimer = Block(BT_YT);
    EditPage(pTimer, [&](CBlockPage& page) {
        EXPECT_EQ(Text(page, IDC_YT_ON_YEAR), CString(_T("2000")));
        EXPECT_EQ(Text(page, IDC_YT_OFF_YEAR), CString(_T("2099")));
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_YT_YEARLY));
        // With Pulse output ticked there is no off date in use, so both of its edits grey.
        Tick(page, IDC_PULSE_OUTPUT, true);
        EXPECT_FALSE(Enabled(page, IDC_YT_OFF_DAY));
        EXPECT_FALSE(Enabled(page, IDC_YT_OFF_MONTH));
        // Monthly also greys IDC_YT_YEARLY, checked in the loop below.
        Tick(page, IDC_YT_MONTHLY, true);
        for (int nID : {IDC_YT_ON_MONTH, IDC_YT_OFF_MONTH, IDC_YT_YEARLY})
            EXPECT_FALSE(Enabled(page, nID)) << nID;
        Tick(page, IDC_YT_MONTHLY, false);
        EXPECT_TRUE(Enabled(page, IDC_YT_OFF_MONTH)) << "clearing Monthly frees the off month";
        EXPECT_TRUE(Enabled(page, IDC_YT_ON_MONTH));
    }, IDOK);
    EXPECT_EQ(pTimer->m_nParam[YT_PULSE_PARAM], 1);
    EXPECT_EQ(pTimer->m_nParam[YT_MONTHLY_PARAM], 0);
}

// ---- the block words of references and cams ----

TEST_F(TimerPages, AReferenceWordNamesABlockOfTheDocumentOrNone)
{
    CBlockObj* pCounter = Block(BT_COUNTER, 60, 60);
    CBlockObj* pTimer = Block(BT_DPR);
    // Reference index 2, the same index the switches' pre-warning reference uses further down.
    const BlockWord ref = {BlockWordArray::Ref, 2};
    EXPECT_EQ(ReadBlockWord(*pTimer, ref), -1);
    WriteBlockWord(*pTimer, ref, pCounter->m_nNumber);
    EXPECT_EQ(pTimer->m_pRefBlock[2], pCounter);
    EXPECT_EQ(ReadBlockWord(*pTimer, ref), pCounter->m_nNumber);
    WriteBlockWord(*pTimer, ref, pCounter->m_nNumber + 500);
    EXPECT_EQ(pTimer->m_pRefBlock[2], nullptr) << "a number no block carries leaves no reference";
    EXPECT_EQ(pTimer->m_nRefBlock[2], -1);
    // The last valid cam word. It maps to the off Disable of the last cam.
    const BlockWord lastCam = {BlockWordArray::Cam, TIMER_CAM_WORDS - 1};
    WriteBlockWord(*pTimer, lastCam, 1);
    EXPECT_EQ(static_cast<CBlockTime*>(pTimer)->m_bOffDisabled[TIMER_CAM_COUNT - 1], 1);
    // One index past the last cam word yields no pointer.
    EXPECT_EQ(static_cast<CBlockTime*>(pTimer)->CamWord(TIMER_CAM_WORDS), nullptr);
    CBlockObj* pAnd = Block(BT_AND, 60, 200);
    // An AND block has no cam data. The write is dropped and the read gives 0.
    WriteBlockWord(*pAnd, lastCam, 1);
    EXPECT_EQ(ReadBlockWord(*pAnd, lastCam), 0) << "a block without cams has none to write";
}

// ---- the average value and the threshold trigger ----

TEST(AverageValue, SampleBoundsByUnitAndTime)
{
    struct Case {
        int nUnit;
        int nTime;
        int nMaxTime;
        int nLimit;
    };
    const Case cases[] = {{AVG_UNIT_DAYS, 200, 365, 32767}, {AVG_UNIT_HOURS, 5, 23, 32767},
                          {AVG_UNIT_MINUTES, 2, 59, 12000}, {AVG_UNIT_MINUTES, 5, 59, 30000},
                          {AVG_UNIT_MINUTES, 6, 59, 32767}, {AVG_UNIT_SECONDS, 3, 59, 300},
                          {AVG_UNIT_SECONDS, 59, 59, 5900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nUnit << " " << c.nTime);
        EXPECT_EQ(MaxSampleTime(c.nUnit), c.nMaxTime);
        EXPECT_EQ(SampleLimit(c.nUnit, c.nTime), c.nLimit);
    }
}

// Each step picks a unit (-1 keeps the current one), types into one edit, then checks both edits.
// A null expected sample count skips that check, as in the first step, where the sample count is
// not yet at a known value.
TEST_F(TimerPages, TheAveragesTimeAndSamplesFollowTheUnit)
{
    CBlockObj* pAverage = Block(BT_AVGVAL);
    struct Step {
        int nUnit;  // -1: keep
        int nEdit;
        LPCTSTR lpszTyped;
        LPCTSTR lpszTime;
        LPCTSTR lpszSamples;
    };
    // Trace. 2 minutes caps samples at 12000, so 20000 shows 12000. Raising the time to 6 leaves
    // 12000 in place, and 32767 is then accepted. Seconds at time 3 cut samples to 300, 500 shows
    // 300, and 0 is raised to 1. Hours clamp the time 30 to 23, and days keep it.
    const Step steps[] = {
        {AVG_UNIT_MINUTES, IDC_AVG_TIME, _T("2"), _T("2"), nullptr},
        {-1, IDC_AVG_SAMPLES, _T("20000"), _T("2"), _T("12000")},
        {-1, IDC_AVG_TIME, _T("6"), _T("6"), _T("12000")},
        {-1, IDC_AVG_SAMPLES, _T("32767"), _T("6"), _T("32767")},
        {AVG_UNIT_SECONDS, IDC_AVG_TIME, _T("3"), _T("3"), _T("300")},
        {-1, IDC_AVG_SAMPLES, _T("500"), _T("3"), _T("300")},
        {-1, IDC_AVG_SAMPLES, _T("0"), _T("3"), _T("1")},
        {-1, IDC_AVG_TIME, _T("30"), _T("30"), _T("1")},
        {AVG_UNIT_HOURS, 0, nullptr, _T("23"), _T("1")},
        {AVG_UNIT_DAYS, 0, nullptr, _T("23"), _T("1")},
    };
    UINT nDaysChars = 0;
    UINT nHoursChars = 0;
    EditPage(pAverage, [&](CBlockPage& page) {
        // The average value offers no reference button on this page.
        EXPECT_FALSE(Visible(page, IDC_AVG_REFERENCE));
        // Read before any unit is chosen, so this is the limit for the block's starting unit,
        // expected to be three characters.
        nDaysChars = static_cast<CEdit*>(page.GetDlgItem(IDC_AVG_TIME))->GetLimitText();
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << step.nUnit << " " << step.nEdit);
            if (step.nUnit >= 0)
                Choose(page, IDC_AVG_UNIT, step.nUnit);
            if (step.lpszTyped)
                Type(page, step.nEdit, step.lpszTyped);
            EXPECT_EQ(Text(page, IDC_AVG_TIME), CString(step.lpszTime));
            if (step.lpszSamples) {
                EXPECT_EQ(Text(page, IDC_AVG_SAMPLES), CString(step.lpszSamples));
            }
            // The hours limit is read right after hours is picked, before the days step changes it
            // again.
            if (step.nUnit == AVG_UNIT_HOURS)
                nHoursChars = static_cast<CEdit*>(page.GetDlgItem(IDC_AVG_TIME))->GetLimitText();
        }
    }, IDOK);
    EXPECT_EQ(nDaysChars, 3u);
    EXPECT_EQ(nHoursChars, 2u);
    EXPECT_EQ(pAverage->m_nParam[AVGVAL_UNIT_PARAM], AVG_UNIT_DAYS);
    // Days keep the 23 that the hours step left, since 23 is within 365.
    EXPECT_EQ(pAverage->m_nParam[AVGVAL_TIME_PARAM], 23);
    EXPECT_EQ(pAverage->m_nParam[AVGVAL_SAMPLES_PARAM], 1);
}

// On the older hardware the threshold trigger shows no reference button. Its OK drops a reference
// the block held. On the newer hardware the button shows, and using it switches the unit label to
// milliseconds and zeroes the gate words.
TEST_F(TimerPages, TheThresholdTriggersGateTimeAndItsReference)
{
    struct Case {
        WORD wHardware;
        bool bUseReference;
        bool bButtonShown;
    };
    const Case cases[] = {{kOlderHardware, false, false}, {kNewerHardware, false, true}, {kNewerHardware, true, true}};
    // The counter is the block a newer-hardware reference resolves to. It is made once for all
    // rows.
    CBlockObj* pCounter = Block(BT_COUNTER, 60, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wHardware << " " << c.bUseReference);
        Doc().m_wHardwareCode = c.wHardware;
        CBlockObj* pTrigger = Block(BT_THTRG);
        // A 4-second, 50-hundredths gate, so the reference case can be seen to zero both words and
        // the others to keep them.
        pTrigger->m_nParamEx[THTRG_GATE_SECONDS_PARAMEX] = 4;
        pTrigger->m_nParamEx[THTRG_GATE_HUNDREDTHS_PARAMEX] = 50;
        // The older controllers show no reference, whatever the block holds.
        pTrigger->m_pRefBlock[0] = c.wHardware == kOlderHardware ? pCounter : nullptr;
        bool bShown = false;
        CString strUnit;
        EditPage(pTrigger, [&](CBlockPage& page) {
            bShown = Visible(page, IDC_TT_REFERENCE);
            // The on value is typed before any reference press. It is stored as 120 in every row.
            Type(page, IDC_TT_ON, _T("120"));
            if (c.bUseReference)
                Press(page, IDC_TT_REFERENCE);
            strUnit = Text(page, IDC_TT_UNIT_LABEL);
        }, IDOK);
        EXPECT_EQ(bShown, c.bButtonShown);
        EXPECT_EQ(strUnit, CString(c.bUseReference ? _T("Milliseconds") : _T("Seconds (s:1/100s)")));
        EXPECT_EQ(pTrigger->m_nParam[THTRG_ON_PARAM], 120);
        // In the older row the block started with pCounter but ends with no reference, because OK
        // keeps none the page did not show.
        EXPECT_EQ(pTrigger->m_pRefBlock[0], c.bUseReference ? pCounter : nullptr);
        EXPECT_EQ(pTrigger->m_nParam[BLOCK_REF_USED_PARAM], c.bUseReference ? 1 : 0);
        EXPECT_EQ(pTrigger->m_nParamEx[THTRG_GATE_SECONDS_PARAMEX], c.bUseReference ? 0 : 4);
        EXPECT_EQ(pTrigger->m_nParamEx[THTRG_GATE_HUNDREDTHS_PARAMEX], c.bUseReference ? 0 : 50);
    }
}

// ---- the stairway and multi-function switches ----

class SwitchPages : public TimerPages {
protected:
    // Reads an edit's number through GetDlgItemInt, so the lows can be compared as integers after
    // a clamp.
    static int Low(CWnd& page, int nID) { return int(static_cast<CDialog&>(page).GetDlgItemInt(nID)); }
};

// Ticking Standard fills the pre-warning from the off-time base and greys its six controls. For
// BT_SLS, minutes give low 15 and period 1, seconds give 75 and 5. BT_MFS gives 0 and 0. The high
// part is 0 in every row.
TEST_F(SwitchPages, TheStandardOptionSetsThePreWarningOfTheBaseAndGreysIt)
{
    struct Case {
        int nType;
        int nBase;
        LPCTSTR lpszWarn;
        LPCTSTR lpszPeriod;
    };
    const Case cases[] = {{BT_SLS, TIME_BASE_MINUTES, _T("15"), _T("1")},
                          {BT_SLS, TIME_BASE_SECONDS, _T("75"), _T("5")},
                          {BT_MFS, TIME_BASE_MINUTES, _T("0"), _T("0")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nType << " " << c.nBase);
        CBlockObj* pSwitch = Block(c.nType);
        // Standard starts cleared with a 2:30 pre-warning, so the values the tick fills in are
        // different from the starting ones.
        pSwitch->m_nParamEx[STAIRCASE_STANDARD_PARAMEX] = 0;
        pSwitch->m_nParamEx[TIMER_OFF_BASE_PARAMEX] = c.nBase;
        pSwitch->m_nParamEx[STAIRCASE_WARN_TIME_LOW_PARAMEX] = 30;
        pSwitch->m_nParamEx[STAIRCASE_WARN_TIME_HIGH_PARAMEX] = 2;
        EditPage(pSwitch, [&](CBlockPage& page) {
            EXPECT_FALSE(page.IsDlgButtonChecked(IDC_SW_STANDARD));
            EXPECT_TRUE(Enabled(page, IDC_SW_WARN_LOW));
            Tick(page, IDC_SW_STANDARD, true);
            EXPECT_EQ(Text(page, IDC_SW_WARN_HIGH), CString(_T("0")));
            EXPECT_EQ(Text(page, IDC_SW_WARN_LOW), CString(c.lpszWarn));
            EXPECT_EQ(Text(page, IDC_SW_PERIOD_LOW), CString(c.lpszPeriod));
            for (int nID : {IDC_SW_WARN_LOW, IDC_SW_WARN_HIGH, IDC_SW_PERIOD_LOW, IDC_SW_PERIOD_HIGH,
                            IDC_SW_WARN_REFERENCE, IDC_SW_PERIOD_REFERENCE})
                EXPECT_FALSE(Enabled(page, nID)) << nID;
        }, IDOK);
        // OK stores the option and the high part of 0 that the tick filled in.
        EXPECT_EQ(pSwitch->m_nParamEx[STAIRCASE_STANDARD_PARAMEX], 1);
        EXPECT_EQ(pSwitch->m_nParamEx[STAIRCASE_WARN_TIME_HIGH_PARAMEX], 0);
    }
}

// Typing the standard pre-warning values by hand is read back as the Standard option. This holds
// after a modal OK, and after Apply in a running sheet followed by the simulation command.
TEST_F(SwitchPages, AHandMadeStandardPreWarningComesBackAsTheOption)
{
    struct Case {
        int nType;
        int nBase;
        LPCTSTR lpszWarn;
        LPCTSTR lpszPeriod;
        bool bSimulate;
    };
    // For BT_SLS, hours give the same 15 and 1 that minutes give on the previous test's page.
    const Case cases[] = {{BT_SLS, TIME_BASE_HOURS, _T("15"), _T("1"), false},
                          {BT_SLS, TIME_BASE_SECONDS, _T("75"), _T("5"), true},
                          {BT_MFS, TIME_BASE_SECONDS, _T("0"), _T("0"), false},
                          {BT_MFS, TIME_BASE_MINUTES, _T("0"), _T("0"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nType << " " << c.nBase << " " << c.bSimulate);
        CBlockObj* pSwitch = Block(c.nType);
        pSwitch->m_nParamEx[STAIRCASE_STANDARD_PARAMEX] = 0;
        pSwitch->m_nParamEx[TIMER_OFF_BASE_PARAMEX] = c.nBase;
        // A warn low of 9 is not a standard value for any row, so Standard can only come from what
        // is typed.
        pSwitch->m_nParamEx[STAIRCASE_WARN_TIME_LOW_PARAMEX] = 9;
        const auto act = [&](CWnd& page) {
            Type(page, IDC_SW_WARN_LOW, c.lpszWarn);
            Type(page, IDC_SW_PERIOD_LOW, c.lpszPeriod);
        };
        // The simulate rows type into the running sheet and press Apply before the simulation
        // command is sent. The modal rows go through OK.
        if (c.bSimulate) {
            CAllPropertySheet* pSheet = RunningSheet(pSwitch);
            ASSERT_NE(pSheet, nullptr);
            act(*pSheet->m_pMainPage);
            Press(*pSheet, ID_APPLY_NOW);
            Command(ID_TOOLS_SIMULATION);
        } else {
            EditModal(pSwitch, [&](CPropertySheet& sheet) { act(MainPage(sheet)); }, IDOK);
        }
        EXPECT_EQ(pSwitch->m_nParamEx[STAIRCASE_STANDARD_PARAMEX], 1);
    }
}

// Moving the off-time base (time 2) from seconds to minutes clamps every low part that base
// governs to 59: off low 80, warn low 90 and period low 70.
TEST_F(SwitchPages, ABaseOfHoursOrMinutesClampsTheLowPartsItGoverns)
{
    for (int nType : {BT_SLS, BT_MFS}) {
        SCOPED_TRACE(nType);
        CBlockObj* pSwitch = Block(nType);
        pSwitch->m_nParamEx[STAIRCASE_STANDARD_PARAMEX] = 0;
        pSwitch->m_nParamEx[TIMER_OFF_BASE_PARAMEX] = TIME_BASE_SECONDS;
        pSwitch->m_nParamEx[TIMER_OFF_LOW_PARAMEX] = 80;
        pSwitch->m_nParamEx[STAIRCASE_WARN_TIME_LOW_PARAMEX] = 90;
        pSwitch->m_nParamEx[STAIRCASE_WARN_LENGTH_LOW_PARAMEX] = 70;
        // TL's low part of 85 sits under a minutes base of its own. Only the time-2 base changes,
        // so this word is not clamped.
        pSwitch->m_nParam[TIMER_ON_LOW_PARAM] = 85;
        pSwitch->m_nParam[TIMER_ON_BASE_PARAM] = TIME_BASE_MINUTES;
        std::vector<int> lows;
        EditPage(pSwitch, [&](CBlockPage& page) {
            Choose(page, IDC_TIME2_BASE, TIME_BASE_MINUTES);
            for (int nID : {IDC_TIME2_LOW, IDC_SW_WARN_LOW, IDC_SW_PERIOD_LOW})
                lows.push_back(Low(page, nID));
        }, IDOK);
        // All three edits read 59 after the one base change.
        EXPECT_EQ(lows, (std::vector<int>{59, 59, 59}));
        EXPECT_EQ(pSwitch->m_nParamEx[TIMER_OFF_BASE_PARAMEX], TIME_BASE_MINUTES);
        if (nType == BT_MFS) {
            EXPECT_EQ(pSwitch->m_nParam[TIMER_ON_LOW_PARAM], 85) << "TL follows its own base";
        }
    }
}

// A reference given up in a simulation ends the timing of the running switch or generator at
// once and clears the constant behind it, which shows again.
TEST_F(SwitchPages, GivingUpAReferenceInASimulationEndsTheRunningTiming)
{
    Doc().m_wHardwareCode = kNewerHardware;
    CBlockObj* pCounter = Block(BT_COUNTER, 60, 60);
    struct Case {
        int nType;
        int nButton;  // 0: the standard option gives up T!
        int nLow;
        const TimeSlot* pSlot;
        int nRef;
    };
    // The third row has no button: Standard gives up the pre-warning reference at index 2, in the
    // WARN_TIME_SLOT words.
    const Case cases[] = {{BT_MFS, IDC_TIME1_REFERENCE, IDC_TIME1_LOW, &TIME_SLOT_1, 0},
                          {BT_SLS, IDC_TIME2_REFERENCE, IDC_TIME2_LOW, &TIME_SLOT_2, 1},
                          {BT_SLS, 0, IDC_SW_WARN_LOW, &WARN_TIME_SLOT, 2},
                          {BT_APG, IDC_TIME2_REFERENCE, IDC_TIME2_LOW, &TIME_SLOT_2, 1}};
    std::vector<CBlockTime*> switches;
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto* pSwitch = static_cast<CBlockTime*>(Block(cases[i].nType, 200, 100 + 80 * int(i)));
        pSwitch->m_nParamEx[STAIRCASE_STANDARD_PARAMEX] = 0;
        // A 3:30 constant and a reference are written through the block words of the slot. That
        // lets every check below read the same slot back.
        WriteBlockWord(*pSwitch, cases[i].pSlot->low, 30);
        WriteBlockWord(*pSwitch, cases[i].pSlot->high, 3);
        WriteBlockWord(*pSwitch, cases[i].pSlot->ref, pCounter->m_nNumber);
        WriteBlockWord(*pSwitch, cases[i].pSlot->refFlag, 1);
        switches.push_back(pSwitch);
    }
    StartSimulation();
    // Rows run against blocks made before the simulation started, one at a time, on their own
    // sheets.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << c.nType << " " << c.nButton);
        CBlockTime* pSwitch = switches[i];
        CAllPropertySheet* pSheet = OpenSheet(pSwitch);
        ASSERT_NE(pSheet, nullptr);
        // Set after the sheet has opened, so the zeroes checked below come from the press, not
        // from opening the sheet.
        pSwitch->m_bTiming = 1;
        pSwitch->m_dRunTime = 500.0;
        if (c.nButton)
            Press(*pSheet->m_pMainPage, c.nButton);
        else
            Tick(*pSheet->m_pMainPage, IDC_SW_STANDARD, true);
        EXPECT_EQ(pSwitch->m_bTiming, 0);
        EXPECT_EQ(pSwitch->m_dRunTime, 0.0);
        EXPECT_EQ(ReadBlockWord(*pSwitch, c.pSlot->low), 0);
        EXPECT_EQ(ReadBlockWord(*pSwitch, c.pSlot->high), 0);
        EXPECT_EQ(pSwitch->m_pRefBlock[c.nRef], nullptr);
        EXPECT_EQ(pSwitch->m_nRefBlock[c.nRef], -1);
        EXPECT_EQ(ReadBlockWord(*pSwitch, c.pSlot->refFlag), 0);
        EXPECT_TRUE(Visible(*pSheet->m_pMainPage, c.nLow));
    }
}

// A referenced pre-warning under the standard option: the running sheet shows the standard
// values as it opens, but the running block keeps its reference through Cancel; Apply gives it up.
TEST_F(SwitchPages, OpeningARunningSheetGivesUpNoReference)
{
    Doc().m_wHardwareCode = kNewerHardware;
    CBlockObj* pCounter = Block(BT_COUNTER, 60, 60);
    CBlockObj* switches[] = {Block(BT_SLS, 200, 100), Block(BT_MFS, 200, 200)};
    for (CBlockObj* pSwitch : switches) {
        pSwitch->m_nParamEx[STAIRCASE_STANDARD_PARAMEX] = 1;
        WriteBlockWord(*pSwitch, WARN_TIME_SLOT.ref, pCounter->m_nNumber);
        WriteBlockWord(*pSwitch, WARN_TIME_SLOT.refFlag, 1);
    }
    StartSimulation();
    // For each switch the sheet is opened twice: Cancel first, then Apply. The pair of refFlag and
    // pointer is checked after every opening.
    for (CBlockObj* pSwitch : switches) {
        SCOPED_TRACE(pSwitch->m_nType);
        // Returns the pre-warning's refFlag word and its pointer together, so one comparison
        // covers both.
        const auto reference = [pSwitch] { return std::pair(ReadBlockWord(*pSwitch, WARN_TIME_SLOT.refFlag), pSwitch->m_pRefBlock[2]); };
        ASSERT_EQ(reference(), std::pair(1, pCounter));
        // Cancel must leave the reference in place, so the second opening still finds it. Only the
        // Apply after that clears it.
        for (int nButton : {int(IDCANCEL), ID_APPLY_NOW}) {
            CAllPropertySheet* pSheet = OpenSheet(pSwitch);
            EXPECT_EQ(reference(), std::pair(1, pCounter)) << nButton;
            Press(*pSheet, nButton);
        }
        EXPECT_EQ(reference(), std::pair(0, static_cast<CBlockObj*>(nullptr)));
    }
}

// A reference flag set with no referenced block behind it: the sheet shows the constant. OK keeps
// the 2:30 and clears the flag.
TEST_F(SwitchPages, AFlagWithoutAReferencedBlockKeepsTheConstantTime)
{
    CBlockObj* pSwitch = Block(BT_MFS);
    // The referenced block went (deleted, or never resolved on load): the flag stayed.
    pSwitch->m_nParam[TIMER_ON_LOW_PARAM] = 30;
    pSwitch->m_nParam[TIMER_ON_HIGH_PARAM] = 2;
    pSwitch->m_nParam[BLOCK_REF_USED_PARAM] = 1;
    bool bConstantShown = false;
    EditModal(pSwitch, [&](CPropertySheet& sheet) { bConstantShown = Visible(MainPage(sheet), IDC_TIME1_LOW); }, IDOK);
    EXPECT_TRUE(bConstantShown);
    EXPECT_EQ(pSwitch->m_nParam[TIMER_ON_LOW_PARAM], 30);
    EXPECT_EQ(pSwitch->m_nParam[TIMER_ON_HIGH_PARAM], 2);
    EXPECT_EQ(pSwitch->m_nParam[BLOCK_REF_USED_PARAM], 0);
}

// ---- the hours counter ----

TEST_F(TimerPages, TheLiveValuesOfTheHoursCounterAndTheThresholdTrigger)
{
    auto* pCounter = static_cast<CBlockHCOUNTER*>(Block(BT_HCOUNTER));
    pCounter->m_nParam[HCOUNTER_MI_HOURS_PARAM] = 12;
    pCounter->m_nParam[HCOUNTER_MI_MINUTES_PARAM] = 5;
    pCounter->m_nMNMinutes = 725;
    EXPECT_EQ(LiveValue(*pCounter), CString(_T("MI=  12h 5m/MN=   12h 5m/OT=    0h 0m")));
    auto* pTrigger = static_cast<CBlockTHTRG*>(Block(BT_THTRG, 200, 300));
    pTrigger->m_nMeasured = 12;
    pTrigger->m_dRunTime = 4567.0;
    EXPECT_EQ(LiveValue(*pTrigger), CString(_T("    12/04:56s")));
}

// On newer hardware, pressing the hours counter's reference zeroes the MI hours and minutes, sets
// the flag and points at the counter block. The unit label reads "Hours". An OT entry of 99999
// typed before the press is stored as typed.
TEST_F(TimerPages, TheHoursCountersIntervalFromAReference)
{
    Doc().m_wHardwareCode = kNewerHardware;
    CBlockObj* pSource = Block(BT_COUNTER, 60, 60);
    CBlockObj* pCounter = Block(BT_HCOUNTER);
    pCounter->m_nParam[HCOUNTER_MI_HOURS_PARAM] = 1200;
    pCounter->m_nParam[HCOUNTER_MI_MINUTES_PARAM] = 30;
    CString strUnit;
    EditModal(pCounter, [&](CPropertySheet& sheet) {
        Type(MainPage(sheet), IDC_HC_OT_HOURS, _T("99999"));
        Press(MainPage(sheet), IDC_HC_REFERENCE);
        strUnit = Text(MainPage(sheet), IDC_HC_MI_UNIT);
    }, IDOK);
    EXPECT_EQ(strUnit, CString(_T("Hours")));
    EXPECT_EQ(pCounter->m_nParam[HCOUNTER_MI_HOURS_PARAM], 0);
    EXPECT_EQ(pCounter->m_nParam[HCOUNTER_MI_MINUTES_PARAM], 0);
    EXPECT_EQ(pCounter->m_nParam[BLOCK_REF_USED_PARAM], 1);
    EXPECT_EQ(pCounter->m_pRefBlock[0], pSource);
    EXPECT_EQ(pCounter->m_nParamEx[HCOUNTER_OT_HOURS_PARAMEX], 99999);
}

// Apply re-seeds the running hours counter by its inputs; once the Simulation bar's Stop has
// ended the run, it takes only the hours the page shows and re-seeds no count.
TEST_F(TimerPages, ApplyReSeedsTheRunningHoursCounterByItsInputsUntilTheRunIsStopped)
{
    struct Case {
        bool bStopped;
        int nEn;
        int nReset;
        int nOTHours;
        int nOTStart;
        int nMNMinutes;
    };
    // The page's MI 2:30 and OT 5:10 over a block with OT 1:20, 7 minutes counted and a period
    // started at 999; the run is stopped for the last.
    const Case cases[] = {{false, 0, 0, 5, 999, 150}, {false, 1, 0, 1, 80, 150}, {false, 1, 1, 0, 0, 150},
                          {false, 0, 1, 0, 0, 150},   {true, 0, 0, 5, 999, 7}};
    std::vector<CBlockHCOUNTER*> counters;
    for (size_t i = 0; i < std::size(cases); ++i) {
        counters.push_back(static_cast<CBlockHCOUNTER*>(Block(BT_HCOUNTER, 200, 100 + 80 * int(i))));
        // Every counter starts with OT 1:20 stored, the value the EN row expects to come back as
        // its start.
        counters.back()->m_nParamEx[HCOUNTER_OT_HOURS_PARAMEX] = 1;
        counters.back()->m_nParamEx[HCOUNTER_OT_MINUTES_PARAMEX] = 20;
    }
    StartSimulation();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << c.nEn << " " << c.nReset << " " << c.bStopped);
        CBlockHCOUNTER* pCounter = counters[i];
        CAllPropertySheet* pSheet = OpenSheet(pCounter);
        ASSERT_NE(pSheet, nullptr);
        if (c.bStopped) {
            CSimulationBarDlg* pBar = V().GetParentFrame()->GetSimulationBarDlg();
            ASSERT_NE(pBar, nullptr);
            // Stop is called on the Simulation bar's dialog itself, the same way the bar's button
            // would do it.
            pBar->OnStop();
            // The view's paint after the click.
            pSheet->RefreshValue(*pCounter, V().MakeSimContext());
        }
        // Run state set after the sheet opened (and after Stop), so Apply alone decides what these
        // become.
        pCounter->m_nMNMinutes = 7;
        pCounter->m_nOTStart = 999;
        pCounter->m_nOTMinutes = 999;
        CWnd& page = *pSheet->m_pMainPage;
        Type(page, IDC_HC_MI_HOURS, _T("2"));
        Type(page, IDC_HC_MI_MINUTES, _T("30"));
        Type(page, IDC_HC_OT_HOURS, _T("5"));
        Type(page, IDC_HC_OT_MINUTES, _T("10"));
        // EN is pin 0 and Reset is pin 2, the inputs Apply reads when it re-seeds the count.
        pCounter->m_nPinValue[0] = c.nEn;
        pCounter->m_nPinValue[2] = c.nReset;
        Press(*pSheet, ID_APPLY_NOW);
        EXPECT_EQ(pCounter->m_nParam[HCOUNTER_MI_HOURS_PARAM], 2);
        EXPECT_EQ(pCounter->m_nParam[HCOUNTER_MI_MINUTES_PARAM], 30);
        EXPECT_EQ(pCounter->m_nMNMinutes, c.nMNMinutes);
        EXPECT_EQ(pCounter->m_nParamEx[HCOUNTER_OT_HOURS_PARAMEX], c.nOTHours);
        EXPECT_EQ(pCounter->m_nParamEx[HCOUNTER_OT_MINUTES_PARAMEX], 10);
        EXPECT_EQ(pCounter->m_nOTStart, c.nOTStart);
        if (c.bStopped) {
            EXPECT_EQ(pCounter->m_nOTMinutes, 999);
        }
        // Each sheet is closed before the next row, so only one counter sheet is open at a time.
        Press(*pSheet, IDCANCEL);
    }
}

// Ral has cleared the run's OT start (1:20 stored): an Apply that leaves the stored start as it
// was does not bring it back into the run; one that changes it replaces it.
TEST(HoursCounterApply, OnlyAChangedOTStartGoesIntoTheRun)
{
    const struct {
        int nOTHours;
        int nRunOT;
    } cases[] = {{1, 0}, {3, 200}};
    for (const auto& c : cases) {
        CBlockHCOUNTER counter(BT_HCOUNTER);
        counter.m_nParamEx[HCOUNTER_OT_HOURS_PARAMEX] = 1;
        counter.m_nParamEx[HCOUNTER_OT_MINUTES_PARAMEX] = 20;
        // The fourth and fifth values are the OT hours and minutes. Only the hours differ between
        // the two rows.
        ApplyToRunningHoursCounter({2, 0, FALSE, c.nOTHours, 20, TRUE}, counter);
        EXPECT_EQ(counter.m_nRunOTParam, c.nRunOT) << c.nOTHours;
    }
}

// ---- Apply into a running diagram, scanned on a clock of its own ----

SYSTEMTIME ClockAt(int nMs)
{
    // The hour and date are fixed, so only the milliseconds past the hour vary: 2600 gives second
    // 2 and millisecond 600. nMs must stay under one hour to keep wMinute below 60.
    return {.wYear = 2026, .wMonth = 3, .wDayOfWeek = 0, .wDay = 2, .wHour = 8, .wMinute = WORD(nMs / 60000),
            .wSecond = WORD(nMs / 1000 % 60), .wMilliseconds = WORD(nMs % 1000)};
}

// A DPR driven high from the first scan with a 1-second on time. Typed entries do not reach the
// block until Apply, which sets 2 s and 50 hundredths, 2500 ms. The output then stays 0 past 1 s
// and turns 1 only after 2.5 s of scan time.
TEST_F(TimerPages, ApplyDuringASimulationRetimesTheRunningTimerFromTheNextScan)
{
    CBlockObj* pHigh = Block(BT_HIGH, 60, 200);
    auto* pTimer = static_cast<CBlockTime*>(Block(BT_DPR, 200, 200));
    // Pin 0 is fed from a HIGH block, so the timer's input is on from the first scan.
    pTimer->m_nPinSource[0] = pHigh->m_nNumber;
    pTimer->m_nParam[TIMER_ON_HIGH_PARAM] = 1;
    pTimer->m_nParam[TIMER_ON_BASE_PARAM] = TIME_BASE_SECONDS;
    // A millisecond reference unit with no reference, so Apply can be seen to leave the unit word
    // as it is.
    pTimer->m_nParam[TIMER_ON_REF_UNIT_PARAM] = REF_UNIT_MILLISECONDS;
    StartSimulation();
    // Each call scans the whole document at the given clock and returns the timer's first output
    // pin.
    const auto outputAt = [&](int nMs) {
        CSimContext sim = V().MakeSimContext();
        sim.stScan = sim.stNow = ClockAt(nMs);
        ScanDocument(Doc(), sim);
        return pTimer->m_nPinValue[BLOCK_FIRST_OUTPUT];
    };
    // Scans at 0 and 500 ms put timing under way with the 1-second setpoint.
    EXPECT_EQ(outputAt(0), 0);
    EXPECT_EQ(outputAt(500), 0);
    CAllPropertySheet* pSheet = OpenSheet(pTimer);
    ASSERT_NE(pSheet, nullptr);
    Type(*pSheet->m_pMainPage, IDC_TIME1_HIGH, _T("2"));
    Type(*pSheet->m_pMainPage, IDC_TIME1_LOW, _T("50"));
    // A scan after typing but before Apply still runs on the old setpoint.
    EXPECT_EQ(outputAt(800), 0);
    EXPECT_EQ(pTimer->GetSetpointMs(TRUE), 1000.0) << "nothing reaches the block before Apply";
    Press(*pSheet, ID_APPLY_NOW);
    EXPECT_EQ(pTimer->GetSetpointMs(TRUE), 2500.0);
    EXPECT_EQ(pTimer->m_nParam[TIMER_ON_REF_UNIT_PARAM], REF_UNIT_MILLISECONDS) << "no reference was given up";
    EXPECT_EQ(outputAt(1500), 0) << "past the old second, short of the new two and a half";
    EXPECT_EQ(outputAt(2400), 0);
    EXPECT_EQ(outputAt(2600), 1);
}

// On a running weekly sheet, the cam page that is active carries a current-value box. RefreshValue
// fills it with the same text FormatTime gives for that context.
TEST_F(WeeklyPages, TheLiveValueShowsOnTheCamPageThatIsActive)
{
    auto* pTimer = static_cast<CBlockTime*>(Block(BT_WT));
    CAllPropertySheet* pSheet = RunningSheet(pTimer);
    ASSERT_NE(pSheet, nullptr);
    CString strExpected;
    CSimContext sim = V().MakeSimContext();
    // The expected text comes from the block with the same context that RefreshValue receives, so
    // the two strings can be compared exactly.
    pTimer->FormatTime(&sim, strExpected);
    ASSERT_FALSE(strExpected.IsEmpty());
    // Activating cam page 1 is what makes it the page that receives the value.
    CWeeklyCams1* pCam = Cam(*pSheet, 1);
    ASSERT_NE(pCam, nullptr);
    EXPECT_TRUE(pCam->HasCurrentValueBox());
    pSheet->RefreshValue(*pTimer, sim);
    EXPECT_EQ(pCam->GetCurrentValueText(), strExpected);
    EXPECT_FALSE(pSheet->m_pMainPage->HasCurrentValueBox()) << "the general page shows none";
}

// ---- range tips ----

class RangeTips : public TimerPages {
protected:
    // The text the page's tip shows after the mouse rested on the control.
    CString TipOver(CRangeTipPage& page, int nID)
    {
        // Sends a mouse-resting message through the page's PreTranslateMessage, waits 800 for the
        // tip to appear, and returns its text. It returns an empty string when no tip is shown.
        MSG msg = MouseRestingOn(*page.GetDlgItem(nID));
        page.PreTranslateMessage(&msg);
        Wait(800);
        return page.GetTips().IsTipShown() ? page.GetTips().GetShownText() : CString();
    }
};

// The timer's time and the multi-function switch's TL, which has a base of its own.
TEST_F(RangeTips, TheLowPartsTipFollowsItsBase)
{
    // A DPR timer and a multi-function switch, whose first time is its TL with its own base. Both
    // pages are opened in a running simulation.
    CBlockObj* blocks[] = {Block(BT_DPR, 100, 100), Block(BT_MFS, 100, 300)};
    StartSimulation();
    for (CBlockObj* pBlock : blocks) {
        SCOPED_TRACE(pBlock->m_nType);
        CAllPropertySheet* pSheet = OpenSheet(pBlock);
        ASSERT_NE(pSheet, nullptr);
        auto* pPage = dynamic_cast<CRangeTipPage*>(pSheet->m_pMainPage);
        ASSERT_NE(pPage, nullptr);
        // The high part's tip stays at 0..99 whatever the base.
        EXPECT_EQ(TipOver(*pPage, IDC_TIME1_HIGH), CString(_T("Number between 0 and 99")));
        EXPECT_EQ(TipOver(*pPage, IDC_TIME1_LOW), CString(_T("Number between 0 and 99")));
        // A minutes base narrows the low part's tip to 0..59. Switching back to seconds widens it
        // to 0..99 again.
        Choose(*pPage, IDC_TIME1_BASE, TIME_BASE_MINUTES);
        EXPECT_EQ(TipOver(*pPage, IDC_TIME1_LOW), CString(_T("Number between 0 and 59")));
        Choose(*pPage, IDC_TIME1_BASE, TIME_BASE_SECONDS);
        EXPECT_EQ(TipOver(*pPage, IDC_TIME1_LOW), CString(_T("Number between 0 and 99")));
        // Cancel closes this sheet before the next block's sheet is opened.
        Press(*pSheet, IDCANCEL);
    }
}

}  // namespace
