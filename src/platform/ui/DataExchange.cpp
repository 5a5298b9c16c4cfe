/*
 * Moves values between a dialog's members and its controls. Each DDX_ first keeps its member, then
 * prepares the control, which also remembers it for the checks that follow. Loading writes the
 * member's text or state into the control; saving reads it back, parses it and stores it. A DDV_
 * check that follows applies to that last prepared control. Any failure shows its prompt, after
 * which Fail puts the kept members back, newest first, and throws. Numbers are parsed without the
 * locale, and doubles are loaded without the exponent form.
 */
#include "platform/ui/DataExchange.h"

#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/UserException.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    // A null dialog is treated like a missing control.
    CWnd* pControl = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    // Abandon rather than Fail: there is no control to focus, but the kept members are still put
    // back and the exchange throws.
    if (!pControl)
        Abandon();
    m_hWndLastControl = pControl;
    // Cleared here and set again only by PrepareEditCtrl, so a DDV_MaxChars or Fail after a combo
    // or list neither limits nor selects text.
    m_bEditLastControl = FALSE;
    return pControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWnd = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWnd;
}

void CDataExchange::Fail()
{
    // Focus moves only while saving, and only to a control that is still a window; a failing load
    // goes straight to the restore and the throw.
    if (m_bSaveAndValidate && IsWindow(m_hWndLastControl)) {
        m_hWndLastControl->SetFocus();
        if (m_bEditLastControl)
            m_hWndLastControl->SendMessage(EM_SETSEL, 0, -1);
    }
    Abandon();
}

void CDataExchange::Abandon()
{
    // Newest first, so a member kept twice ends at its value from before the first Keep.
    for (auto it = m_restores.rbegin(); it != m_restores.rend(); ++it)
        (*it)();
    // Cleared before the throw, so a later Fail on the same object does not run these restores
    // again.
    m_restores.clear();
    AfxThrowUserException();
}

// ---- parsing ----

bool AfxParseInteger(const CString& strText, long long minVal, long long maxVal, long long& value)
{
    CString strTrimmed = strText;
    strTrimmed.Trim();
    int i = 0;
    const int nLength = strTrimmed.GetLength();
    const bool bNegative = nLength > 0 && strTrimmed[0] == '-';
    if (nLength > 0 && (strTrimmed[0] == '-' || strTrimmed[0] == '+'))
        i = 1;
    // Empty text, or text that is only a sign, fails.
    if (i >= nLength)
        return false;
    // Digits are added up against the limit, so that an overflowing number fails rather than
    // wrapping round into a wrong value.
    const long long nLimit = bNegative ? -minVal : maxVal;
    long long nValue = 0;
    for (; i < nLength; ++i) {
        const TCHAR ch = strTrimmed[i];
        if (ch < '0' || ch > '9')
            return false;
        nValue = nValue * 10 + (ch - '0');
        // For BYTE the limit is 255: "256" reaches 256 at its last digit and fails. For UINT a
        // minus sign makes the limit 0, so "-1" fails while "-0" gives 0.
        if (nValue > nLimit)
            return false;
    }
    value = bNegative ? -nValue : nValue;
    return true;
}

bool AfxParseDouble(const CString& strText, double& value)
{
    CString strTrimmed = strText;
    strTrimmed.Trim();
    if (strTrimmed.IsEmpty())
        return false;
    // Only the characters of a decimal number in the "C" form reach strtod, so the result
    // does not depend on the process locale and no hexadecimal or "inf" form slips in.
    std::string ascii;
    for (int i = 0; i < strTrimmed.GetLength(); ++i) {
        const TCHAR ch = strTrimmed[i];
        const bool bAllowed = (ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '+' ||
                              ch == 'e' || ch == 'E';
        if (!bAllowed)
            return false;
        // Every character that passed the filter is ASCII, so narrowing it to char loses nothing.
        ascii.push_back(char(ch));
    }
    // strtod sets errno only on a range error and never clears it, so it is cleared first.
    errno = 0;
    char* pEnd = nullptr;
    const double d = std::strtod(ascii.c_str(), &pEnd);
    // The whole filtered text must be consumed: "1.2.3" or "1e" leaves characters over and fails.
    // "1e999" overflows to infinity and fails as well.
    if (pEnd != ascii.c_str() + ascii.size() || !std::isfinite(d) || errno == ERANGE)
        return false;
    value = d;
    return true;
}

namespace {

CString ControlText(CDataExchange* pDX, int nIDC)
{
    CString strText;
    // Prepared as an edit, so a failure that follows selects the box's text.
    pDX->PrepareEditCtrl(nIDC)->GetWindowText(strText);
    return strText;
}

void SetControlText(CDataExchange* pDX, int nIDC, const CString& strText)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    hWnd->SetWindowText(strText);
    // Only a CEdit records its text as given; any other control never counts as given for
    // IsGivenValue.
    if (auto* pEdit = dynamic_cast<CEdit*>(hWnd))
        pEdit->NoteGivenText();
}

// The prompt of a failed exchange, then Fail.
[[noreturn]] void FailWith(CDataExchange* pDX, UINT nIDPrompt)
{
    AfxMessageBox(nIDPrompt);
    pDX->Fail();
}

template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, UINT nIDPrompt)
{
    using Limits = std::numeric_limits<T>;
    if (pDX->m_bSaveAndValidate) {
        long long nValue = 0;
        // The type's own limits are passed, so 300 typed into a BYTE box fails here with
        // nIDPrompt, before any DDV_ range check runs.
        if (!AfxParseInteger(ControlText(pDX, nIDC), (long long)(Limits::min()),
                             (long long)(Limits::max()), nValue))
            FailWith(pDX, nIDPrompt);
        // The parser has kept nValue within T's limits, so this conversion cannot wrap.
        value = T(nValue);
    } else {
        CString strText;
        // An unsigned value goes out through %llu, so a UINT of 4000000000 shows as itself and not
        // as a negative number.
        if constexpr (Limits::is_signed)
            strText.Format(_T("%lld"), (long long)(value));
        else
            strText.Format(_T("%llu"), (unsigned long long)(value));
        SetControlText(pDX, nIDC, strText);
    }
}

CString NumberText(long long n)
{
    CString strText;
    strText.Format(_T("%lld"), n);
    return strText;
}

CString NumberText(double d)
{
    CString strText;
    // %g with 15 digits switches to the exponent form for exponents below -4 or from 15 up;
    // ShownNumberText rewrites those cases.
    strText.Format(_T("%.15g"), d);
    return strText;
}

// The double as a box shows it: 15 significant digits, never in the exponent form, which a box
// that takes only digits, a sign and a point would read as another number (1e-05 as -105).
CString ShownNumberText(double d)
{
    CString strText = NumberText(d);
    if (strText.Find('e') < 0)
        return strText;
    // For example, 0.00001 gives "1e-05"; the exponent is -5, so 19 decimals are printed and then
    // trimmed to "0.00001". For 1e20 the exponent is 20, so 0 decimals give
    // "100000000000000000000".
    const int nExponent = int(std::floor(std::log10(std::fabs(d))));
    strText.Format(_T("%.*f"), std::max(0, 14 - nExponent), d);
    // Trailing zeros are trimmed only after a point; without one (the 1e20 case) they are digits
    // of the number.
    if (strText.Find('.') >= 0) {
        strText.TrimRight('0');
        strText.TrimRight('.');
    }
    return strText;
}

// The range prompt with the limits in it, then Fail; only when saving, as a loaded value is the
// program's own.
template <class T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, UINT nIDPrompt, bool bEvenGiven = false)
{
    // The check passes when loading, when the value is in range, or (unless bEvenGiven) when the
    // box still shows its given text. A file holding 500 against a 1 to 100 range therefore comes
    // back as 500 from an untouched OK.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal) || (!bEvenGiven && IsGivenValue(pDX)))
        return;
    CString strPrompt;
    // Integer limits go through long long, so a UINT maximum of 4294967295 prints as itself rather
    // than as -1.
    if constexpr (std::is_floating_point_v<T>)
        AfxFormatString2(strPrompt, nIDPrompt, NumberText(double(minVal)),
                         NumberText(double(maxVal)));
    else
        AfxFormatString2(strPrompt, nIDPrompt, NumberText((long long)(minVal)),
                         NumberText((long long)(maxVal)));
    AfxMessageBox(strPrompt, MB_ICONEXCLAMATION, nIDPrompt);
    pDX->Fail();
}

// DDX_CBIndex without keeping the index: a caller's local need not outlive the exchange.
void ExchangeListIndex(CDataExchange* pDX, int nIDC, int& index)
{
    // No Keep here: ExchangeChoice passes a local copy, which is gone once ExchangeChoice returns,
    // so only the callers keep their members.
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = int(hWnd->SendMessage(CB_GETCURSEL));
    else
        hWnd->SendMessage(CB_SETCURSEL, WPARAM(index));
}

}  // namespace

bool IsGivenValue(CDataExchange* pDX)
{
    // A control counts only if it was prepared as an edit and is a CEdit; DDX_Control clears the
    // edit flag through PrepareCtrl, so a subclassed member never counts.
    auto* pEdit = pDX->m_bEditLastControl ? dynamic_cast<CEdit*>(pDX->m_hWndLastControl) : nullptr;
    return pEdit && IsWindow(pEdit) && pEdit->ShowsGivenText();
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    pDX->Keep(value);
    ExchangeInteger(pDX, nIDC, value, AFX_IDP_PARSE_INT);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    pDX->Keep(value);
    ExchangeInteger(pDX, nIDC, value, AFX_IDP_PARSE_UINT);
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    pDX->Keep(value);
    // LONG semantics: 32 bits whatever the platform's long.
    int nValue = int(value);
    ExchangeInteger(pDX, nIDC, nValue, AFX_IDP_PARSE_INT);
    // Reached only when the exchange succeeds; on failure the kept value is put back.
    value = nValue;
}

void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    pDX->Keep(value);
    ExchangeInteger(pDX, nIDC, value, AFX_IDP_PARSE_BYTE);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    pDX->Keep(value);
    if (pDX->m_bSaveAndValidate) {
        // AfxParseDouble stores into value only on success, so refused text leaves the member
        // unchanged even before the restore.
        if (!AfxParseDouble(ControlText(pDX, nIDC), value))
            FailWith(pDX, AFX_IDP_PARSE_REAL);
    } else {
        SetControlText(pDX, nIDC, ShownNumberText(value));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    pDX->Keep(value);
    if (pDX->m_bSaveAndValidate)
        value = ControlText(pDX, nIDC);
    else
        SetControlText(pDX, nIDC, value);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    pDX->Keep(value);
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = int(hWnd->SendMessage(BM_GETCHECK));
    else
        hWnd->SendMessage(BM_SETCHECK, WPARAM(value));
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    pDX->Keep(value);
    HWND hWndFirst = pDX->PrepareCtrl(nIDC);
    // A stored index no button of the group offers (from a file, an upload or a controller)
    // checks none; saving then leaves the member as it was, so that an untouched OK keeps it.
    int nChecked = -1;
    int nIndex = 0;
    // Walks the siblings in order until the next control with WS_GROUP. Controls in the group that
    // are not radio buttons are skipped and do not count toward the index, so with value 2 the
    // third radio button gets checked.
    for (CWnd* pWnd = hWndFirst; pWnd; pWnd = pWnd->GetWindow(GW_HWNDNEXT)) {
        if (pWnd != hWndFirst && (pWnd->GetStyle() & WS_GROUP))
            break;
        if (!(pWnd->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON))
            continue;
        if (pDX->m_bSaveAndValidate) {
            // Any state other than unchecked counts, and with several checked the last one wins.
            if (pWnd->SendMessage(BM_GETCHECK) != BST_UNCHECKED)
                nChecked = nIndex;
        } else {
            pWnd->SendMessage(BM_SETCHECK, nIndex == value ? BST_CHECKED : BST_UNCHECKED);
        }
        ++nIndex;
    }
    if (pDX->m_bSaveAndValidate && nChecked >= 0)
        value = nChecked;
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    pDX->Keep(index);
    ExchangeListIndex(pDX, nIDC, index);
}

void ExchangeChoice(CDataExchange* pDX, int nIDC, int& index)
{
    pDX->Keep(index);
    // The copy takes -1 when nothing is selected and is then dropped; the member was kept above,
    // so a later failure still restores it.
    int nChoice = index;
    ExchangeListIndex(pDX, nIDC, nChoice);
    if (nChoice >= 0)
        index = nChoice;
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    pDX->Keep(value);
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    // The low two style bits give the kind of combo; only CBS_DROPDOWNLIST has no edit field to
    // show text that matches no item.
    const bool bList = (hWnd->GetStyle() & 0x3) == CBS_DROPDOWNLIST;
    if (pDX->m_bSaveAndValidate) {
        if (bList) {
            auto* pCombo = dynamic_cast<CComboBox*>(hWnd);
            // A list with nothing selected saves an empty string.
            const int nSel = int(hWnd->SendMessage(CB_GETCURSEL));
            value.Empty();
            if (pCombo && nSel != CB_ERR)
                pCombo->GetLBText(nSel, value);
        } else {
            hWnd->GetWindowText(value);
        }
    } else if (hWnd->SendMessage(CB_SELECTSTRING, WPARAM(-1),
                                 reinterpret_cast<LPARAM>(value.GetString())) == CB_ERR &&
               !bList) {
        hWnd->SetWindowText(value);
    }
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    pDX->Keep(index);
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = int(hWnd->SendMessage(LB_GETCURSEL));
    else
        hWnd->SendMessage(LB_SETCURSEL, WPARAM(index));
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    pDX->Keep(value);
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // Emptied first, so a list with nothing selected saves an empty string.
        value.Empty();
        const int nSel = int(hWnd->SendMessage(LB_GETCURSEL));
        if (auto* pList = dynamic_cast<CListBox*>(hWnd); pList && nSel != LB_ERR)
            pList->GetText(nSel, value);
    } else if (hWnd->SendMessage(LB_SELECTSTRING, WPARAM(-1),
                                 reinterpret_cast<LPARAM>(value.GetString())) == LB_ERR) {
        // When no item matches, the selection is cleared, so an item selected earlier is not saved
        // back as the value.
        hWnd->SendMessage(LB_SETCURSEL, WPARAM(-1));
    }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // Once the member has a window, later exchanges (each UpdateData) skip it, so the control is
    // subclassed only once.
    if (rControl.GetSafeHwnd())
        return;
    // Prepared first, so a missing control aborts before subclassing; afterwards the member itself
    // becomes the last control for the checks that follow.
    pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassDlgItem(UINT(nIDC), pDX->m_pDlgWnd))
        pDX->Fail();
    pDX->m_hWndLastControl = &rControl;
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE);
}

void DDV_MinMaxIntSent(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE, true);
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE);
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE);
}

void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE);
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, AFX_IDP_PARSE_REAL_RANGE);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (!pDX->m_bSaveAndValidate) {
        // The limit is set only when the previous exchange was on an edit; after a combo or a list
        // nothing happens.
        if (IsWindow(pDX->m_hWndLastControl) && pDX->m_bEditLastControl)
            pDX->m_hWndLastControl->SendMessage(EM_LIMITTEXT, WPARAM(nChars));
        return;
    }
    // With nChars 8, ten characters fail unless the box still shows its given text.
    if (value.GetLength() <= nChars || IsGivenValue(pDX))
        return;
    CString strPrompt;
    AfxFormatString1(strPrompt, AFX_IDP_PARSE_STRING_SIZE, NumberText((long long)(nChars)));
    AfxMessageBox(strPrompt, MB_ICONEXCLAMATION, AFX_IDP_PARSE_STRING_SIZE);
    pDX->Fail();
}
