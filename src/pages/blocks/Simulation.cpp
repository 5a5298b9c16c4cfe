/*
 * Drives the page that sets how an input behaves while the program is simulated. SetValues and
 * ShowValues put values into the members, and ShowValues also puts them into the boxes; m_bFilling
 * marks that box text as the page's own, not the user's typing. OnInitDialog gives the edits their
 * digit and sign rules, lets the base initialisation run, then lays the page out as analog or
 * digital. After that, OnCommand handles the value boxes: EN_UPDATE clamps analog numbers and
 * checks the value while it is typed, EN_KILLFOCUS fits the range and the value, and EN_CHANGE
 * marks the page modified and refreshes the hint. What the boxes are fitted to comes from the
 * sheet's m_fitValues, and without it nothing is fitted.
 */
#include "pages/blocks/Simulation.h"

#include "blocks/BlockIn.h"
#include "blocks/BlockTypes.h"
#include "document/VetlaDoc.h"
#include "pages/blocks/IoPageIds.h"
#include "document/AnalogRanges.h"
#include "pages/sheet/PageTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SpinButtonCtrl.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSimulation, CBlockPage)

namespace {

// Digital numbers run from 0 to 9999 in four digits. Analog numbers run from -32767 to 32767 in
// five digits plus a sign.
constexpr int kDigitalMax = 9999;
constexpr int kAnalogLimit = 32767;
constexpr int kDigitalDigits = 4;
constexpr int kAnalogDigits = 5;
// Without the radio buttons the analog value rows move up into their room.
constexpr int kAnalogShift = 60;

// The position of each button is the mode number: UpdateModeButtons checks entry m_nMode, and
// OnCommand passes the clicked button's position to OnModeClicked.
constexpr int kModeButtons[] = {IDC_SIM_SWITCH, IDC_SIM_PUSH_MAKE, IDC_SIM_PUSH_BREAK, IDC_SIM_FREQUENCY};
// These are the controls SetUpAnalog moves up by kAnalogShift once the mode buttons are hidden.
constexpr int kValueRowControls[] = {IDC_SIM_AUTO_RANGE, IDC_SIM_VALUE_LABEL, IDC_SIM_MIN_LABEL, IDC_SIM_MAX_LABEL,
                                     IDC_SIM_VALUE, IDC_SIM_VALUE_SPIN, IDC_SIM_VALUE_I, IDC_SIM_MIN, IDC_SIM_MIN_SPIN,
                                     IDC_SIM_MIN_I, IDC_SIM_MAX, IDC_SIM_MAX_SPIN, IDC_SIM_MAX_I};
// The controls whose caption the Chinese interface replaces, each under its own id.
constexpr int kTranslated[] = {IDC_SIM_SWITCH, IDC_SIM_PUSH_MAKE,   IDC_SIM_PUSH_BREAK, IDC_SIM_FREQUENCY,
                               IDC_SIM_AUTO_RANGE, IDC_SIM_VALUE_LABEL, IDC_SIM_MIN_LABEL, IDC_SIM_MAX_LABEL};

// Builds the hint shown over a range box, and also over the value box once GetValueTipText has
// ordered the bounds.
CString RangeText(int nLow, int nHigh)
{
    CString str;
    str.Format(_T("Number between %d and %d"), nLow, nHigh);
    return str;
}

}  // namespace

// Each page registers the I/O page templates before its dialog is created from IDD_SIMULATION.
CSimulation::CSimulation(int nType) : CBlockPage(IDD_SIMULATION, nType) { RegisterIoPageTemplates(); }

CBlockPage* CreateSimulationPage(int nType) { return new CSimulation(nType); }

// Only these two block types get the analog layout, the signed five-digit rules and the range
// fitting. Every other type is laid out as a digital input.
BOOL CSimulation::IsAnalog() const { return m_nType == BT_ANALOG_IN || m_nType == BT_ACONTACT; }

// m_given is taken from the members just set, so IsUntouched later compares against exactly these
// values.
void CSimulation::SetValues(const SimInputValues& values)
{
    m_bAutoRange = values.nAuto;
    m_nCurrent = values.nValue;
    m_nMin = values.nMin;
    m_nMax = values.nMax;
    m_nMode = values.nKind;
    m_given = GetValues();
}

// Under the automatic range the min and max boxes show the fitted range, not the stored words.
// Those two numbers are therefore copied from m_given before comparing, so only the auto flag,
// value and mode decide the result. Example: given auto with 0..0 while the boxes show -100..100,
// the page still counts as untouched.
BOOL CSimulation::IsUntouched() const
{
    SimInputValues held = GetValues();
    if (IsAnalog() && held.nAuto && m_given.nAuto) {
        held.nMin = m_given.nMin;
        held.nMax = m_given.nMax;
    }
    return held == m_given;
}

// Returns after updating the members when the page has no window yet, and OnInitDialog later fills
// the boxes from them. Setting the value box raises EN_CHANGE, which calls OnValueChange even
// while filling, so m_bValueChanged is cleared at the end.
void CSimulation::ShowValues(const SimInputValues& values)
{
    SetValues(values);
    if (!IsWindow(this))
        return;
    m_bFilling = TRUE;
    SetDlgItemInt(IDC_SIM_VALUE, UINT(m_nCurrent), TRUE);
    SetDlgItemInt(IDC_SIM_MIN, UINT(m_nMin), TRUE);
    SetDlgItemInt(IDC_SIM_MAX, UINT(m_nMax), TRUE);
    CheckDlgButton(IDC_SIM_AUTO_RANGE, m_bAutoRange ? 1 : 0);
    if (!IsAnalog())
        UpdateModeButtons();
    UpdateRangeControls(m_bAutoRange);
    m_bFilling = FALSE;
    m_bValueChanged = 0;
}

// Any box text set during the base initialisation counts as the page's own filling.
// m_bValueChanged is cleared afterwards so that text does not count as an edit.
BOOL CSimulation::OnInitDialog()
{
    // The edits take their rules before the values go in: they filter text set by the program.
    for (CIntegerEdit* pEdit : {&m_editValue, &m_editMin, &m_editMax}) {
        pEdit->SetMaxWholeDigits(IsAnalog() ? kAnalogDigits : kDigitalDigits);
        pEdit->AllowNegative(IsAnalog());
    }
    m_editValue.SubclassDlgItem(IDC_SIM_VALUE, this);
    m_editMin.SubclassDlgItem(IDC_SIM_MIN, this);
    m_editMax.SubclassDlgItem(IDC_SIM_MAX, this);
    m_bFilling = TRUE;
    CBlockPage::OnInitDialog();
    m_bFilling = FALSE;
    m_bValueChanged = 0;
    if (IsAnalog())
        SetUpAnalog();
    else
        SetUpDigital();
    // A caption is replaced only when LookupPageText finds text for its id. Otherwise the
    // template's caption stays.
    if (IsChinesePageUI()) {
        CString strText;
        for (int nID : kTranslated) {
            if (LookupPageText(WORD(nID), strText))
                SetDlgItemText(nID, strText);
        }
    }
    return TRUE;
}

// All three spins cover 0..9999, and the tooltips show that same fixed range.
void CSimulation::SetUpDigital()
{
    for (int nID : {IDC_SIM_VALUE_SPIN, IDC_SIM_MIN_SPIN, IDC_SIM_MAX_SPIN}) {
        if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(nID)))
            pSpin->SetRange32(0, kDigitalMax);
    }
    UpdateModeButtons();
    UpdateRangeControls(m_bAutoRange);
    SetUpToolTips(0, kDigitalMax);
}

// Analog pages hide the four mode buttons and move the value rows up into their space. The spins
// allow the full signed 16-bit span, but the min and max hints show the narrower range
// GetAnalogRange gives when the block is found in the document.
void CSimulation::SetUpAnalog()
{
    for (int nID : {IDC_SIM_VALUE_SPIN, IDC_SIM_MIN_SPIN, IDC_SIM_MAX_SPIN}) {
        if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(nID)))
            pSpin->SetRange32(-kAnalogLimit, kAnalogLimit);
    }
    for (int nID : kModeButtons) {
        if (CWnd* pButton = GetDlgItem(nID))
            pButton->ShowWindow(SW_HIDE);
    }
    for (int nID : kValueRowControls) {
        CWnd* pControl = GetDlgItem(nID);
        if (!pControl)
            continue;
        CRect rect;
        pControl->GetWindowRect(rect);
        ScreenToClient(rect);
        pControl->SetWindowPos(nullptr, rect.left, rect.top - kAnalogShift, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    UpdateRangeControls(m_bAutoRange);
    // These stay at plus and minus 32767 when there is no document or no block with
    // m_nBlockNumber.
    int nHigh = kAnalogLimit;
    int nLow = -kAnalogLimit;
    CBlockObj* pBlock = m_pDocument ? m_pDocument->FindBlockByNumber(m_nBlockNumber) : nullptr;
    if (pBlock)
        GetAnalogRange(*m_pDocument, pBlock, &nHigh, &nLow);
    SetUpToolTips(nLow, nHigh);
    // Values given past the range the input's sources set show at once as OK will keep them.
    HoldRangeAsKept();
    HoldValueInRange(FALSE);
}

// If the tooltip cannot be created the page runs without hints. OnCommand and PreTranslateMessage
// check m_hWnd before using it.
void CSimulation::SetUpToolTips(int nLow, int nHigh)
{
    if (!m_toolTip.Create(this))
        return;
    m_toolTip.AddTool(GetDlgItem(IDC_SIM_VALUE), GetValueTipText());
    m_toolTip.AddTool(GetDlgItem(IDC_SIM_MIN), RangeText(nLow, nHigh));
    m_toolTip.AddTool(GetDlgItem(IDC_SIM_MAX), RangeText(nLow, nHigh));
}

// The bounds are ordered first, so a pair typed as min 50 and max 10 still reads "between 10 and
// 50".
CString CSimulation::GetValueTipText() const
{
    const int nMin = EditNumber(IDC_SIM_MIN);
    const int nMax = EditNumber(IDC_SIM_MAX);
    return RangeText(std::min(nMin, nMax), std::max(nMin, nMax));
}

// The translation flag is ignored, so a box that is empty, holds only "-" or holds no number reads
// as 0.
int CSimulation::EditNumber(int nID) const
{
    BOOL bTranslated = FALSE;
    return int(GetDlgItemInt(nID, &bTranslated, TRUE));
}

void CSimulation::DoDataExchange(CDataExchange* pDX)
{
    CBlockPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SIM_AUTO_RANGE, m_bAutoRange);
    DDX_Text(pDX, IDC_SIM_VALUE, m_nCurrent);
    DDX_Text(pDX, IDC_SIM_MIN, m_nMin);
    DDX_Text(pDX, IDC_SIM_MAX, m_nMax);
    // There are no radio buttons to exchange on an analog page because SetUpAnalog hid them.
    if (!IsAnalog())
        DDX_Radio(pDX, IDC_SIM_SWITCH, m_nMode);
}

void CSimulation::EnableControls(std::initializer_list<int> ids, BOOL bEnable)
{
    for (int nID : ids) {
        if (CWnd* pControl = GetDlgItem(nID))
            pControl->EnableWindow(bEnable);
    }
}

// Checks only the button whose position equals m_nMode. The value row and the auto-range box are
// usable only for the frequency mode.
void CSimulation::UpdateModeButtons()
{
    for (int i = 0; i < 4; ++i)
        CheckDlgButton(kModeButtons[i], i == m_nMode ? 1 : 0);
    EnableControls({IDC_SIM_VALUE_LABEL, IDC_SIM_VALUE, IDC_SIM_VALUE_SPIN, IDC_SIM_AUTO_RANGE},
                   m_nMode == SIM_INPUT_FREQUENCY);
}

// The range is the user's only without the automatic range; a digital input has one only as a
// frequency source.
void CSimulation::UpdateRangeControls(BOOL bAutoRange)
{
    // Example: a digital input in switch mode gets FALSE whatever the auto flag is, while an
    // analog input with the auto range cleared gets TRUE.
    const BOOL bEnable = !bAutoRange && (IsAnalog() || m_nMode == SIM_INPUT_FREQUENCY);
    EnableControls({IDC_SIM_MIN_LABEL, IDC_SIM_MAX_LABEL, IDC_SIM_MIN, IDC_SIM_MAX, IDC_SIM_MIN_SPIN, IDC_SIM_MAX_SPIN},
                   bEnable);
}

// Any mode other than frequency passes TRUE, so the range boxes grey out as if the automatic range
// were on. The stored m_bAutoRange is left untouched.
void CSimulation::OnModeClicked(int nMode)
{
    SetModified(TRUE);
    m_nMode = nMode;
    UpdateModeButtons();
    UpdateRangeControls(nMode == SIM_INPUT_FREQUENCY ? m_bAutoRange : TRUE);
}

// Retyping the value the member already holds does not set m_bValueChanged, but the page is still
// marked modified.
void CSimulation::OnValueChange()
{
    if (EditNumber(IDC_SIM_VALUE) != m_nCurrent)
        m_bValueChanged = 1;
    SetModified(TRUE);
}

// Only BT_ANALOG_IN edits are clamped, not BT_ACONTACT edits, and nothing is clamped while the
// page fills its own boxes. Example: typing 40000 replaces the text with 32767.
void CSimulation::ClampAnalogEdit(int nID)
{
    if (m_nType != BT_ANALOG_IN || m_bFilling)
        return;
    const int nValue = EditNumber(nID);
    if (nValue > kAnalogLimit || nValue < -kAnalogLimit)
        SetDlgItemInt(nID, UINT(std::clamp(nValue, -kAnalogLimit, kAnalogLimit)), TRUE);
}

// A box being emptied or given its sign first holds no number yet.
BOOL CSimulation::HoldsNumber(int nID) const
{
    CString strText;
    GetDlgItemText(nID, strText);
    return strText.FindOneOf(_T("0123456789")) >= 0;
}

// The mode comes from the member because analog pages have no buttons to read it from.
SimInputValues CSimulation::ShownValues() const
{
    return {IsDlgButtonChecked(IDC_SIM_AUTO_RANGE) != 0, EditNumber(IDC_SIM_VALUE), EditNumber(IDC_SIM_MIN),
            EditNumber(IDC_SIM_MAX), m_nMode};
}

// With kept range 10..100, typing 5 toward 50 is left alone because the lower bound is not below
// zero. Typing 150 is past a bound beyond zero, so the box takes the kept value. Outside typing,
// any difference is replaced.
void CSimulation::HoldValueInRange(BOOL bTyping)
{
    if (!m_fitValues || m_bFilling)
        return;
    if (!HoldsNumber(IDC_SIM_VALUE))
        return;
    const SimInputValues shown = ShownValues();
    const SimInputValues kept = m_fitValues(shown);
    const bool bPastFarBound = (shown.nValue > kept.nMax && kept.nMax > 0) || (shown.nValue < kept.nMin && kept.nMin < 0);
    if (kept.nValue != shown.nValue && (!bTyping || bPastFarBound))
        SetDlgItemInt(IDC_SIM_VALUE, UINT(kept.nValue), TRUE);
}

// A manual range is only fitted once both boxes hold numbers in order. Under the automatic range
// the boxes always take the range m_fitValues returns.
void CSimulation::HoldRangeAsKept()
{
    if (!m_fitValues || m_bFilling)
        return;
    const SimInputValues shown = ShownValues();
    if (!shown.nAuto && (!HoldsNumber(IDC_SIM_MIN) || !HoldsNumber(IDC_SIM_MAX) || shown.nMin > shown.nMax))
        return;
    const SimInputValues kept = m_fitValues(shown);
    if (kept.nMin != shown.nMin)
        SetDlgItemInt(IDC_SIM_MIN, UINT(kept.nMin), TRUE);
    if (kept.nMax != shown.nMax)
        SetDlgItemInt(IDC_SIM_MAX, UINT(kept.nMax), TRUE);
}

// The value-box notifications handled here return TRUE without reaching CBlockPage::OnCommand.
BOOL CSimulation::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(DWORD(wParam));
    const int nCode = HIWORD(DWORD(wParam));
    const bool bValueEdit = nID == IDC_SIM_VALUE || nID == IDC_SIM_MIN || nID == IDC_SIM_MAX;
    if (bValueEdit && nCode == EN_UPDATE) {
        ClampAnalogEdit(nID);
        if (nID == IDC_SIM_VALUE)
            HoldValueInRange(TRUE);
        return TRUE;
    }
    // A box left: the range typed there may hold the current value elsewhere.
    if (bValueEdit && nCode == EN_KILLFOCUS) {
        if (nID != IDC_SIM_VALUE)
            HoldRangeAsKept();
        HoldValueInRange(FALSE);
        return TRUE;
    }
    if (bValueEdit && nCode == EN_CHANGE) {
        ClampAnalogEdit(nID);
        if (nID == IDC_SIM_VALUE)
            OnValueChange();
        else if (m_toolTip.m_hWnd) {
            // The current value's hint follows the range typed so far.
            m_toolTip.RemoveTool(GetDlgItem(IDC_SIM_VALUE), 0);
            m_toolTip.AddTool(GetDlgItem(IDC_SIM_VALUE), GetValueTipText());
        }
        return TRUE;
    }
    // Toggling the automatic range refits the range first and then the current value.
    if (nCode == BN_CLICKED) {
        if (nID == IDC_SIM_AUTO_RANGE) {
            SetModified(TRUE);
            m_bAutoRange = IsDlgButtonChecked(IDC_SIM_AUTO_RANGE) != 0;
            UpdateRangeControls(m_bAutoRange);
            HoldRangeAsKept();
            HoldValueInRange(FALSE);
            return TRUE;
        }
        for (int i = 0; i < 4; ++i) {
            if (nID == kModeButtons[i]) {
                OnModeClicked(i);
                return TRUE;
            }
        }
    }
    return CBlockPage::OnCommand(wParam, lParam);
}

// Mouse messages reach the tooltip only when it was created.
BOOL CSimulation::PreTranslateMessage(MSG* pMsg)
{
    if (m_toolTip.m_hWnd)
        m_toolTip.RelayEvent(pMsg);
    return CBlockPage::PreTranslateMessage(pMsg);
}

// m_bValueChanged is cleared before the base OK so the accepted value no longer counts as an edit.
void CSimulation::OnOK()
{
    m_bValueChanged = 0;
    CBlockPage::OnOK();
}
