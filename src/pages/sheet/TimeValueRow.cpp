/*
 * Runs one time-value row of a block page. The row holds either a constant time, as a high part, a
 * low part and a time base, or a reference to another block counted in a unit. Create builds two
 * drop-down lists at run time over existing controls: the block list over the high edit through
 * the low spin, and the unit list over the base list. It then fills both and selects the current
 * state. Show makes one set of controls visible according to m_bUseRef. OnCommand turns control
 * notifications into Notice values, and ToggleReference switches mode. Exchange and Normalise
 * prepare the values for saving. The TimeSlot constants and GiveUpRunningReference address the
 * same words inside a block.
 */
#include "pages/sheet/TimeValueRow.h"

#include "blocks/BlockTime.h"
#include "document/VetlaDoc.h"
#include "pages/sheet/ListRoom.h"
#include "pages/sheet/PageTexts.h"
#include "pages/sheet/ReferenceRow.h"
#include "pages/sheet/SpinRange.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Msg.h"

namespace {

constexpr int kLowMaxOfMinutes = 59;
constexpr int kUnitDropHeight = 100;
constexpr int kBlockDropHeight = 200;

// lpszText is the English text; nKey is used to look up the Chinese text.
struct ListText {
    LPCTSTR lpszText;
    WORD nKey;
};
// Each array's order gives the list index that the stored base or unit number selects.
constexpr ListText kBaseTexts[] = {
    {_T("Hours(h:m)"), 1245}, {_T("Minutes(m:s)"), 171}, {_T("Seconds(s:1/100s)"), 172}};
constexpr ListText kUnitTexts[] = {{_T("Minutes"), 173}, {_T("Seconds"), 174}, {_T("MilliSeconds"), 1212}};



template <size_t N>
CString ListItemText(const ListText (&texts)[N], int nIndex)
{
    // An index outside the array falls back to the last entry. For example, index 5 or -1 in
    // kBaseTexts gives "Seconds(s:1/100s)".
    const ListText& item = texts[nIndex >= 0 && size_t(nIndex) < N ? size_t(nIndex) : N - 1];
    CString strText = item.lpszText;
    // Under the Chinese UI the text is looked up by its key; otherwise the English text stands.
    if (IsChinesePageUI())
        LookupPageText(item.nKey, strText);
    return strText;
}

template <size_t N>
void FillList(CComboBox& combo, const ListText (&texts)[N])
{
    combo.ResetContent();
    // The items are added in array order into a list without sorting, so SetCurSel(m_nBase) or
    // SetCurSel(m_nRefUnit) lands on the matching text.
    for (int i = 0; i < int(N); ++i)
        combo.AddString(ListItemText(texts, i));
}

// Counts decimal digits: 0 gives 1, 999 gives 3 and 1000 gives 4. Any negative value gives 1.
int DigitsOf(int nValue)
{
    int nDigits = 1;
    for (; nValue >= 10; nValue /= 10)
        ++nDigits;
    return nDigits;
}

void ShowControl(CDialog& page, int nID, BOOL bShow)
{
    // An ID of 0 marks a control the row does not have, so nothing is done.
    if (CWnd* pControl = nID ? page.GetDlgItem(nID) : nullptr)
        pControl->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void EnableControl(CDialog& page, int nID, BOOL bEnable)
{
    if (CWnd* pControl = nID ? page.GetDlgItem(nID) : nullptr)
        pControl->EnableWindow(bEnable);
}

}  // namespace

// The first slot keeps every time word in Param, and its reference in Ref index 0.
const TimeSlot TIME_SLOT_1 = {{BlockWordArray::Param, TIMER_ON_LOW_PARAM},   {BlockWordArray::Param, TIMER_ON_HIGH_PARAM},
                              {BlockWordArray::Param, TIMER_ON_BASE_PARAM},  {BlockWordArray::Param, TIMER_ON_REF_UNIT_PARAM},
                              {BlockWordArray::Param, BLOCK_REF_USED_PARAM}, {BlockWordArray::Ref, 0}};
// The second slot takes its time words from ParamEx but its unit and flag words from Param, and
// its reference from Ref index 1.
const TimeSlot TIME_SLOT_2 = {{BlockWordArray::ParamEx, TIMER_OFF_LOW_PARAMEX},
                              {BlockWordArray::ParamEx, TIMER_OFF_HIGH_PARAMEX},
                              {BlockWordArray::ParamEx, TIMER_OFF_BASE_PARAMEX},
                              {BlockWordArray::Param, TIMER_OFF_REF_UNIT_PARAM},
                              {BlockWordArray::Param, BLOCK_REF_USED_PARAM + 1},
                              {BlockWordArray::Ref, 1}};

CString TimeBaseText(int nBase) { return ListItemText(kBaseTexts, nBase); }

CString RefUnitText(int nUnit) { return ListItemText(kUnitTexts, nUnit); }

// Under the hours and minutes bases the low part counts minutes or seconds, so it stops at 59.
// Otherwise it may reach TIME_PART_MAX.
int MaxLowPart(int nBase) { return nBase == TIME_BASE_HOURS || nBase == TIME_BASE_MINUTES ? kLowMaxOfMinutes : TIME_PART_MAX; }

// Only values above the limit are clamped. For example, 75 under the minutes base becomes 59.
int ClampLowPart(int nLow, int nBase) { return nLow > MaxLowPart(nBase) ? MaxLowPart(nBase) : nLow; }

void GiveUpRunningReference(CBlockObj& block, const TimeSlot& slot, int nUnit, int nBase)
{
    // The running time and both time words are zeroed, and a timer block stops timing. The
    // reference becomes -1 and its flag 0.
    block.m_dRunTime = 0.0;
    WriteBlockWord(block, slot.low, 0);
    WriteBlockWord(block, slot.high, 0);
    if (auto* pTimer = dynamic_cast<CBlockTime*>(&block))
        pTimer->m_bTiming = 0;
    WriteBlockWord(block, slot.ref, -1);
    WriteBlockWord(block, slot.refFlag, 0);
    // The unit and base words are written only when the slot has them, which a negative index
    // rules out.
    if (slot.refUnit.nIndex >= 0)
        WriteBlockWord(block, slot.refUnit, nUnit);
    if (slot.base.nIndex >= 0)
        WriteBlockWord(block, slot.base, nBase);
}

// ---- the row ----

void CTimeValueRow::Create(CDialog& page, const CVetlaDoc* pDoc, int nOwnNumber, BOOL bOffersReference)
{
    // A row that offers no reference drops any stored one and opens in constant mode.
    if (!bOffersReference)
        m_nRefBlock = -1;
    m_bUseRef = m_nRefBlock >= 0;
    // A row opened in constant mode keeps its stored unit word until a reference is taken up.
    m_bKeepsGivenUnit = !m_bUseRef;
    m_bCanRef = pDoc && pDoc->CountReferenceBlocks(nOwnNumber) >= 1;
    if (m_ids.nUnitCombo)
        m_pUnitCombo = MakeUnitList(page);
    // The block list spans from the high edit to the low spin.
    m_pBlockCombo = MakeList(page, m_ids.nHigh, m_ids.nLowSpin, m_ids.nBlockCombo, kBlockDropHeight);
    SetSpinRange(page, m_ids.nHighSpin, 0, m_nHighMax);
    SetSpinRange(page, m_ids.nLowSpin, 0, m_nLowSpinMax);
    if (auto* pEdit = static_cast<CEdit*>(page.GetDlgItem(m_ids.nHigh)))
        pEdit->SetLimitText(UINT(DigitsOf(m_nHighMax)));
    if (auto* pEdit = static_cast<CEdit*>(page.GetDlgItem(m_ids.nLow)))
        pEdit->SetLimitText(TIME_PART_CHARS);
    if (auto* pBase = m_ids.nBase ? static_cast<CComboBox*>(page.GetDlgItem(m_ids.nBase)) : nullptr) {
        FillList(*pBase, kBaseTexts);
        pBase->SetCurSel(m_nBase);
    }
    ShowControl(page, m_ids.nReference, bOffersReference);
    EnableControl(page, m_ids.nReference, m_bCanRef);
    // Without an offer or a document the block list stays empty, and SelectBlock selects nothing.
    if (m_pBlockCombo && bOffersReference && pDoc)
        pDoc->FillReferenceCombo(nOwnNumber, m_pBlockCombo);
    SelectBlock();
    Show(page);
}

// The unit list stands over the base list, at its right end.
CComboBox* CTimeValueRow::MakeUnitList(CDialog& page)
{
    CComboBox* pCombo = MakeList(page, m_ids.nBase, m_ids.nBase, m_ids.nUnitCombo, kUnitDropHeight);
    if (!pCombo)
        return nullptr;
    CRect rect;
    pCombo->GetWindowRect(rect);
    page.ScreenToClient(rect);
    // The left edge moves right by a tenth of the width. A list 200 wide moves 20 right and
    // becomes 180 wide.
    pCombo->MoveWindow(rect.left + rect.Width() / 10, rect.top, rect.Width() - rect.Width() / 10, rect.Height());
    FillList(*pCombo, kUnitTexts);
    // The block list beside it takes what its lines leave.
    NarrowListToLines(*pCombo);
    pCombo->SetCurSel(m_nRefUnit);
    return pCombo;
}

// A list over the controls from nLeftID to nRightID, after nLeftID in the tab order.
CComboBox* CTimeValueRow::MakeList(CDialog& page, int nLeftID, int nRightID, UINT nListID, int nDropHeight)
{
    // nLeftID gives the left, top and tab position; nRightID gives only the right edge. The height
    // is the drop-down's open height.
    CWnd* pOver = page.GetDlgItem(nLeftID);
    CWnd* pRight = page.GetDlgItem(nRightID);
    if (!pOver || !pRight)
        return nullptr;
    CRect rect;
    CRect rcRight;
    pOver->GetWindowRect(rect);
    pRight->GetWindowRect(rcRight);
    page.ScreenToClient(rect);
    page.ScreenToClient(rcRight);
    rect.right = rcRight.right;
    rect.bottom = rect.top + nDropHeight;
    // The combo is heap-allocated and set to auto-delete; if Create fails it is deleted here
    // instead.
    auto* pCombo = new CComboBox;
    pCombo->SetAutoDelete(TRUE);
    // It is created without WS_VISIBLE; Show decides whether it appears.
    if (!pCombo->Create(WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, rect, &page, nListID)) {
        delete pCombo;
        return nullptr;
    }
    // In the tab order where the control it covers stands.
    pCombo->SetWindowPos(pOver, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return pCombo;
}

// The referenced block's line; without one the first line, and the unit list starts at minutes
// (the unit word keeps what the block gave until a reference is taken up). A referenced block
// the list does not offer shows as no choice, as in CReferenceRow: the line shown is the block
// OK keeps.
void CTimeValueRow::SelectBlock()
{
    if (m_pBlockCombo) {
        // In reference mode the selection starts empty and only the loop can set it. In constant
        // mode it is the first line, or none in an empty list.
        int nLine = m_bUseRef || m_pBlockCombo->GetCount() == 0 ? -1 : 0;
        for (int i = 0; m_bUseRef && i < m_pBlockCombo->GetCount(); ++i) {
            CString strLine;
            m_pBlockCombo->GetLBText(i, strLine);
            if (CReferenceRow::NumberOfLine(strLine) == m_nRefBlock) {
                nLine = i;
                break;
            }
        }
        m_pBlockCombo->SetCurSel(nLine);
    }
    // Only the unit list shows minutes; m_nRefUnit itself is left as it was.
    if (!m_bUseRef && m_pUnitCombo)
        m_pUnitCombo->SetCurSel(REF_UNIT_MINUTES);
}

void CTimeValueRow::Show(CDialog& page) const
{
    // Constant mode shows the parts, colon, spins and base list; reference mode shows the unit and
    // block lists instead.
    const BOOL bConstant = !m_bUseRef;
    for (int nID : {m_ids.nHigh, m_ids.nHighSpin, m_ids.nColon, m_ids.nLow, m_ids.nLowSpin, m_ids.nBase})
        ShowControl(page, nID, bConstant);
    ShowControl(page, int(m_ids.nUnitCombo), !bConstant);
    ShowControl(page, int(m_ids.nBlockCombo), !bConstant);
}

void CTimeValueRow::Enable(CDialog& page, BOOL bEnable) const
{
    // The base list and both run-time lists are not disabled here.
    for (int nID : {m_ids.nHigh, m_ids.nHighSpin, m_ids.nLow, m_ids.nLowSpin})
        EnableControl(page, nID, bEnable);
    EnableControl(page, m_ids.nReference, bEnable && m_bCanRef);
}

void CTimeValueRow::ShowParts(CDialog& page) const
{
    page.SetDlgItemInt(m_ids.nHigh, UINT(m_nHigh));
    page.SetDlgItemInt(m_ids.nLow, UINT(m_nLow));
}

void CTimeValueRow::Exchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_ids.nHigh, m_nHigh);
    // Only the high part is range-checked here, because the low part is clamped while it is typed.
    DDV_MinMaxInt(pDX, m_nHigh, 0, m_nHighMax);
    DDX_Text(pDX, m_ids.nLow, m_nLow);
    if (m_ids.nBase)
        ExchangeChoice(pDX, m_ids.nBase, m_nBase);
    pDX->Keep(m_nRefUnit);
    // On save, the unit list is read only after a reference has been taken up; before that the
    // given unit stays.
    if (pDX->m_bSaveAndValidate && !m_bKeepsGivenUnit && m_pUnitCombo && m_pUnitCombo->GetCurSel() >= 0)
        m_nRefUnit = m_pUnitCombo->GetCurSel();
}

int CTimeValueRow::ShownBase(CDialog& page) const
{
    // In reference mode the unit list stands in for the base. It gives -1 when nothing is
    // selected.
    if (m_bUseRef && m_pUnitCombo)
        return m_pUnitCombo->GetCurSel();
    auto* pBase = m_ids.nBase ? static_cast<CComboBox*>(page.GetDlgItem(m_ids.nBase)) : nullptr;
    return pBase ? pBase->GetCurSel() : m_nBase;
}

void CTimeValueRow::ClampShownLow(CDialog& page, int nBase) const
{
    BOOL bNumber = FALSE;
    const int nLow = int(page.GetDlgItemInt(m_ids.nLow, &bNumber));
    // Text that is not a number is left as typed.
    if (bNumber && ClampLowPart(nLow, nBase) != nLow)
        page.SetDlgItemInt(m_ids.nLow, UINT(ClampLowPart(nLow, nBase)));
}

CTimeValueRow::Notice CTimeValueRow::OnCommand(CDialog& page, int nID, int nCode, int nGoverningBase)
{
    if ((nID == m_ids.nHigh || nID == m_ids.nLow) && nCode == EN_CHANGE)
        return Notice::Changed;
    // EN_UPDATE arrives before the text is drawn. Rewriting it raises the edit notifications
    // again, but the new value is in range, so it is left alone.
    if (nID == m_ids.nLow && nCode == EN_UPDATE) {
        ClampShownLow(page, nGoverningBase);
        return Notice::None;
    }
    if (m_ids.nBase && nID == m_ids.nBase && nCode == CBN_SELCHANGE) {
        const int nBase = ShownBase(page);
        if (nBase != m_nBase) {
            // For example, a low part of 75 under the seconds base is cut to 59 when the base
            // changes to minutes.
            ClampShownLow(page, nBase);
            m_nBase = nBase;
        }
        return Notice::Changed;
    }
    if (m_ids.nUnitCombo && nID == int(m_ids.nUnitCombo) && nCode == CBN_SELCHANGE) {
        m_nRefUnit = m_pUnitCombo->GetCurSel();
        return Notice::Changed;
    }
    if (nID == int(m_ids.nBlockCombo) && nCode == CBN_SELCHANGE) {
        CString strLine;
        if (m_pBlockCombo->GetCurSel() >= 0)
            m_pBlockCombo->GetLBText(m_pBlockCombo->GetCurSel(), strLine);
        m_nRefBlock = CReferenceRow::NumberOfLine(strLine);
        return Notice::Changed;
    }
    if (nID == m_ids.nReference && nCode == BN_CLICKED) {
        ToggleReference(page);
        // The notice reports the mode after the toggle.
        return m_bUseRef ? Notice::ReferenceOn : Notice::ReferenceOff;
    }
    return Notice::None;
}

void CTimeValueRow::ToggleReference(CDialog& page)
{
    CString strLine;
    const int nSel = m_pBlockCombo ? m_pBlockCombo->GetCurSel() : -1;
    if (nSel >= 0)
        m_pBlockCombo->GetLBText(nSel, strLine);
    const int nChosen = CReferenceRow::NumberOfLine(strLine);
    // A list without a block to choose keeps the constant time.
    m_bUseRef = !m_bUseRef && nChosen >= 0;
    m_nRefBlock = m_bUseRef ? nChosen : -1;
    // Taken up, the reference counts in the unit its list shows, minutes until another is chosen.
    if (m_bUseRef && m_bKeepsGivenUnit) {
        m_bKeepsGivenUnit = false;
        m_nRefUnit = REF_UNIT_MINUTES;
    }
    // Back on, the button takes the line shown: one a referenced block left empty shows the first.
    if (!m_bUseRef && nSel < 0 && m_pBlockCombo && m_pBlockCombo->GetCount() > 0)
        m_pBlockCombo->SetCurSel(0);
    // The base list is restored to m_nBase, since ShownBase read the unit list while the reference
    // was on.
    if (!m_bUseRef && m_ids.nBase) {
        if (auto* pBase = static_cast<CComboBox*>(page.GetDlgItem(m_ids.nBase)))
            pBase->SetCurSel(m_nBase);
    }
    Show(page);
}

BOOL CTimeValueRow::GiveUpReference(CDialog& page)
{
    // Returns FALSE when there was no reference to give up; otherwise the row switches to constant
    // mode.
    if (!m_bUseRef)
        return FALSE;
    ToggleReference(page);
    return TRUE;
}

void CTimeValueRow::Normalise()
{
    // Before saving, the fields the chosen mode does not use are cleared. Reference mode zeroes
    // the constant parts. Constant mode drops the block and sets minutes, unless the given unit is
    // still kept.
    if (m_bUseRef) {
        m_nLow = 0;
        m_nHigh = 0;
    } else {
        if (!m_bKeepsGivenUnit)
            m_nRefUnit = REF_UNIT_MINUTES;
        m_nRefBlock = -1;
    }
}
