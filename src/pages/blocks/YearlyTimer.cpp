/*
 * Runs the yearly timer block page: on and off month, day and year edits with spins and range
 * tips, the monthly, pulse output, protection and yearly checks, and calendar buttons. Year
 * controls, the yearly check and pulse output appear only when there is no document or it is of
 * the newer generation. OnMonthly and OnPulseOutput enable or disable the month and day controls.
 * OnPulseOutput reads m_bMonthly, so SetupControls runs OnMonthly first. DoDataExchange checks
 * each month against 1 to 12 and each day against that month's last day.
 */
#include "pages/blocks/YearlyTimer.h"

#include "document/VetlaDoc.h"
#include "pages/blocks/TimerPageIds.h"
#include "pages/controls/DateSelectDlg.h"
#include "pages/sheet/PageIds.h"
#include "pages/sheet/SpinRange.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Msg.h"

IMPLEMENT_DYNAMIC(CYearlyTimer, CRangeTipPage)

namespace {

// Years are limited to 2000 through 2099 in the tips, spins and validation, and edited in four
// characters.
constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2099;
constexpr int kYearChars = 4;
constexpr int kDateChars = 2;
constexpr LPCTSTR kDayPrompt = _T("Enter an Integer between %d and %d.");

// True only when the month control is a CEdit still showing the text the page was given.
bool MonthGiven(const CWnd* pMonthBox)
{
    const auto* pEdit = dynamic_cast<const CEdit*>(pMonthBox);
    return pEdit && pEdit->ShowsGivenText();
}

// The day's upper bound by the month exchanged just before; only the upper bound is checked. A
// date whose day and month both still show what the page was given passes as it was.
void DDV_DayOfMonth(CDataExchange* pDX, int nDay, int nMonth, const CWnd* pMonthBox)
{
    // Month 4 gives 30, so day 31 fails with the prompt for 1 to 30. Loading never fails, and any
    // day of February up to 29 passes.
    const int nLast = LastDayOfMonth(nMonth);
    if (!pDX->m_bSaveAndValidate || nDay <= nLast || (IsGivenValue(pDX) && MonthGiven(pMonthBox)))
        return;
    CString strPrompt;
    strPrompt.Format(kDayPrompt, 1, nLast);
    AfxMessageBox(strPrompt, MB_ICONEXCLAMATION);
    // In MFC, Fail throws to end the exchange and puts the focus back on the last prepared
    // control, the day edit.
    pDX->Fail();
}

}  // namespace

// February allows 29 in every year, and a month outside 1 to 12 falls to 31.
int LastDayOfMonth(int nMonth)
{
    switch (nMonth) {
    case 2:
        return 29;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

CYearlyTimer::CYearlyTimer(int nType) : CRangeTipPage(IDD_YEARLY_TIMER, nType) {}

BOOL CYearlyTimer::OnInitDialog()
{
    CRangeTipPage::OnInitDialog();
    // Spins, limits and shown controls are set up before the range tips are added.
    SetupControls();
    for (int nEdit : {IDC_YT_ON_MONTH, IDC_YT_OFF_MONTH})
        SetRangeTip(nEdit, 1, 12);
    for (int nEdit : {IDC_YT_ON_DAY, IDC_YT_OFF_DAY})
        SetRangeTip(nEdit, 1, 31);
    for (int nEdit : {IDC_YT_ON_YEAR, IDC_YT_OFF_YEAR})
        SetRangeTip(nEdit, kFirstYear, kLastYear);
    for (int nButton : {IDC_YT_ON_CALENDAR, IDC_YT_OFF_CALENDAR})
        SetTip(nButton, _T("Calendar"));
    return TRUE;
}

void CYearlyTimer::SetupControls()
{
    const std::pair<int, int> spins[] = {{IDC_YT_ON_MONTH_SPIN, 12}, {IDC_YT_OFF_MONTH_SPIN, 12},
                                         {IDC_YT_ON_DAY_SPIN, 31}, {IDC_YT_OFF_DAY_SPIN, 31}};
    for (const auto& [nSpin, nMax] : spins)
        SetSpinRange(*this, nSpin, 1, nMax);
    for (int nEdit : {IDC_YT_ON_MONTH, IDC_YT_ON_DAY, IDC_YT_OFF_MONTH, IDC_YT_OFF_DAY})
        static_cast<CEdit*>(GetDlgItem(nEdit))->SetLimitText(kDateChars);
    // Called before OnPulseOutput, which decides about the off month from m_bMonthly.
    OnMonthly();
    // With no document the page acts as for the newer controllers.
    const BOOL bNewer = !m_pDocument || m_pDocument->IsNewGenerationDoc();
    for (int nID : {IDC_YT_ON_YEAR_GROUP, IDC_YT_ON_YEAR_LABEL, IDC_YT_OFF_YEAR_GROUP, IDC_YT_OFF_YEAR_LABEL,
                    IDC_YT_ON_YEAR, IDC_YT_ON_YEAR_SPIN, IDC_YT_OFF_YEAR, IDC_YT_OFF_YEAR_SPIN, IDC_YT_YEARLY,
                    IDC_PULSE_OUTPUT})
        GetDlgItem(nID)->ShowWindow(bNewer ? SW_SHOW : SW_HIDE);
    // Older controllers skip the pulse output state, the year limits and the year spins, since
    // those controls stay hidden.
    if (!bNewer)
        return;
    OnPulseOutput();
    for (int nEdit : {IDC_YT_ON_YEAR, IDC_YT_OFF_YEAR})
        static_cast<CEdit*>(GetDlgItem(nEdit))->SetLimitText(kYearChars);
    for (int nSpin : {IDC_YT_ON_YEAR_SPIN, IDC_YT_OFF_YEAR_SPIN})
        SetSpinRange(*this, nSpin, kFirstYear, kLastYear);
}

void CYearlyTimer::DoDataExchange(CDataExchange* pDX)
{
    CRangeTipPage::DoDataExchange(pDX);
    // Each month is exchanged and checked before its day, so DDV_DayOfMonth sees the new month.
    DDX_Text(pDX, IDC_YT_ON_MONTH, m_nOnMonth);
    DDV_MinMaxInt(pDX, m_nOnMonth, 1, 12);
    DDX_Text(pDX, IDC_YT_ON_DAY, m_nOnDay);
    DDV_DayOfMonth(pDX, m_nOnDay, m_nOnMonth, GetDlgItem(IDC_YT_ON_MONTH));
    DDX_Text(pDX, IDC_YT_OFF_MONTH, m_nOffMonth);
    DDV_MinMaxInt(pDX, m_nOffMonth, 1, 12);
    DDX_Text(pDX, IDC_YT_OFF_DAY, m_nOffDay);
    DDV_DayOfMonth(pDX, m_nOffDay, m_nOffMonth, GetDlgItem(IDC_YT_OFF_MONTH));
    DDX_Check(pDX, IDC_YT_MONTHLY, m_bMonthly);
    DDX_Check(pDX, IDC_PROTECTION, m_bProtection);
    DDX_Check(pDX, IDC_PULSE_OUTPUT, m_bPulseOutput);
    DDX_Check(pDX, IDC_YT_YEARLY, m_bYearly);
    // The older controllers' years are hidden: they travel as they are, for nobody could mend them.
    const BOOL bNewer = !m_pDocument || m_pDocument->IsNewGenerationDoc();
    // Both years are exchanged on every controller; only the newer ones check the range.
    DDX_Text(pDX, IDC_YT_ON_YEAR, m_nOnYear);
    if (bNewer)
        DDV_MinMaxInt(pDX, m_nOnYear, kFirstYear, kLastYear);
    DDX_Text(pDX, IDC_YT_OFF_YEAR, m_nOffYear);
    if (bNewer)
        DDV_MinMaxInt(pDX, m_nOffYear, kFirstYear, kLastYear);
}

void CYearlyTimer::EnableControls(std::initializer_list<int> ids, BOOL bEnable)
{
    for (int nID : ids)
        GetDlgItem(nID)->EnableWindow(bEnable);
}

void CYearlyTimer::OnMonthly()
{
    // Monthly disables both month edits and their spins, and on newer controllers the yearly check
    // as well.
    m_bMonthly = IsDlgButtonChecked(IDC_YT_MONTHLY) ? 1 : 0;
    EnableControls({IDC_YT_ON_MONTH, IDC_YT_OFF_MONTH, IDC_YT_ON_MONTH_SPIN, IDC_YT_OFF_MONTH_SPIN}, !m_bMonthly);
    if (!m_pDocument || m_pDocument->IsNewGenerationDoc())
        EnableControls({IDC_YT_YEARLY}, !m_bMonthly);
    SetModified(TRUE);
}

void CYearlyTimer::OnPulseOutput()
{
    m_bPulseOutput = IsDlgButtonChecked(IDC_PULSE_OUTPUT) ? 1 : 0;
    // The off month is enabled again only when the page is not monthly, since monthly keeps it
    // disabled.
    EnableControls({IDC_YT_OFF_DAY, IDC_YT_OFF_DAY_SPIN}, !m_bPulseOutput);
    if (!m_bMonthly)
        EnableControls({IDC_YT_OFF_MONTH, IDC_YT_OFF_MONTH_SPIN}, !m_bPulseOutput);
    SetModified(TRUE);
}

void CYearlyTimer::SelectDate(BOOL bOnDate)
{
    // The month and day of one pair are bound by reference into the dialog's members; m_bFirstPair
    // tells it which pair is edited. GetDlgItemInt gives 0 for text that is not a number.
    CDateSelectDlg dlg(this);
    const int nMonthID = bOnDate ? IDC_YT_ON_MONTH : IDC_YT_OFF_MONTH;
    const int nDayID = bOnDate ? IDC_YT_ON_DAY : IDC_YT_OFF_DAY;
    int& nMonth = bOnDate ? dlg.m_nMonth1 : dlg.m_nMonth2;
    int& nDay = bOnDate ? dlg.m_nDay1 : dlg.m_nDay2;
    nMonth = int(GetDlgItemInt(nMonthID));
    nDay = int(GetDlgItemInt(nDayID));
    dlg.m_bFirstPair = bOnDate;
    if (dlg.DoModal() != IDOK)
        return;
    // Only OK writes the chosen date back into the edits.
    SetDlgItemInt(nMonthID, UINT(nMonth));
    SetDlgItemInt(nDayID, UINT(nDay));
}

BOOL CYearlyTimer::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(DWORD(wParam));
    const int nCode = HIWORD(DWORD(wParam));
    // Button clicks on the handled controls end here and are not passed to the base page.
    if (nCode == BN_CLICKED) {
        switch (nID) {
        case IDC_YT_MONTHLY:
            OnMonthly();
            return TRUE;
        case IDC_PULSE_OUTPUT:
            OnPulseOutput();
            return TRUE;
        case IDC_YT_ON_CALENDAR:
        case IDC_YT_OFF_CALENDAR:
            SelectDate(nID == IDC_YT_ON_CALENDAR);
            return TRUE;
        case IDC_PROTECTION:
        case IDC_YT_YEARLY:
            SetModified(TRUE);
            return TRUE;
        default:
            break;
        }
    }
    // Any edit change other than the block name marks the page modified, and still goes on to the
    // base page.
    if (nCode == EN_CHANGE && nID != IDC_BLOCK_NAME)
        SetModified(TRUE);
    return CRangeTipPage::OnCommand(wParam, lParam);
}
