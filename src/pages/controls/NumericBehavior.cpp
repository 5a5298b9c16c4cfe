/*
 * Filters an edit box's typing into a number with at most m_nMaxWhole whole digits and
 * m_nMaxDecimals decimals, an optional sign, a prefix and grouped whole digits, using the marks
 * taken from the C locale. Typed keys come through OnChar and OnKeyDown, which pass them on or
 * Replace text. AdjustSeparators then rebuilds the text through GetValidText and InsertSeparators
 * and moves the caret by the change in separator count. m_bAdjusting is set only during that
 * rebuild, so padding can be skipped while typing. OnKillFocus applies the flags for leaving:
 * stripping zeros, padding, then beeping, clamping, a message or keeping focus.
 */
#include "pages/controls/NumericBehavior.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/KeyState.h"

#include <cfloat>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

// Only the ASCII digits 0 to 9 count.
bool IsDigitChar(TCHAR ch) { return ch >= '0' && ch <= '9'; }

CString FormatLimit(const CNumericBehavior& behavior, double d) { return behavior.FormatDouble(d, true); }

}  // namespace

// A negative nMaxWhole means that many whole digits with no negative numbers, so -5 allows five
// whole digits and sets NUM_NO_NEGATIVE. The range starts unlimited.
CNumericBehavior::CNumericBehavior(CFilterEdit* pEdit, int nMaxWhole, int nMaxDecimals)
    : CEditBehavior(pEdit), m_nMaxWhole(nMaxWhole < 0 ? -nMaxWhole : nMaxWhole), m_nMaxDecimals(nMaxDecimals),
      m_dMin(-DBL_MAX), m_dMax(DBL_MAX)
{
    if (nMaxWhole < 0)
        m_dwFlags |= NUM_NO_NEGATIVE;
    const std::lconv* pConv = std::localeconv();
    // Null or empty locale marks fall back to '.' and ','; only the first character of each mark
    // is used.
    const TCHAR chDecimal = pConv && pConv->decimal_point && *pConv->decimal_point ? TCHAR(*pConv->decimal_point) : '.';
    const TCHAR chGroup = pConv && pConv->thousands_sep && *pConv->thousands_sep ? TCHAR(*pConv->thousands_sep) : ',';
    SetLocaleMarks('-', chDecimal, chGroup);
}

void CNumericBehavior::SetLocaleMarks(TCHAR chNegative, TCHAR chDecimal, TCHAR chGroup)
{
    m_chNegative = chNegative;
    m_chDecimal = chDecimal;
    // A group mark equal to the decimal mark is swapped for the other one, so ',' for both makes
    // the group mark '.'.
    m_chGroup = chDecimal == chGroup ? (chDecimal == ',' ? TCHAR('.') : TCHAR(',')) : chGroup;
}

// ---- the text ----

CString CNumericBehavior::GetValidText() const
{
    // The text is rebuilt from its digits, first point and a minus sign from anywhere. With 3
    // whole digits and 2 decimals, "12a34.567" keeps 1, 2 and 3, drops 4, keeps 5 and 6 after the
    // point, and stops at 7, giving "123.56".
    const CString strText = m_pEdit->GetText();
    CString strOut;
    bool bNegative = false;
    int nPoint = -1;
    int nWhole = 0;
    int nDecimals = 0;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const TCHAR ch = strText[i];
        if (ch == m_chNegative && AllowsNegative()) {
            bNegative = true;
        } else if (IsDigitChar(ch)) {
            if (nPoint < 0) {
                if (nWhole < m_nMaxWhole) {
                    strOut += ch;
                    ++nWhole;
                }
            } else {
                if (nDecimals >= m_nMaxDecimals)
                    break;
                strOut += ch;
                ++nDecimals;
            }
        } else if (ch == m_chDecimal && nPoint < 0) {
            // With no decimal places a point ends the scan, so the digits after it are dropped.
            if (m_nMaxDecimals == 0)
                break;
            nPoint = strOut.GetLength();
            strOut += ch;
        }
    }
    // Padding happens while typing only with NUM_ALWAYS_PAD_DECIMALS;
    // NUM_PAD_DECIMALS_UNLESS_ADJUSTING pads only outside AdjustSeparators.
    const bool bPad = (m_dwFlags & NUM_ALWAYS_PAD_DECIMALS) ||
                      ((m_dwFlags & NUM_PAD_DECIMALS_UNLESS_ADJUSTING) && !m_bAdjusting);
    // With 2 decimals, "5" becomes "5.00" and a lone sign becomes "-0.00"; text with neither
    // digits nor sign stays empty.
    if (m_nMaxDecimals >= 1 && bPad && (!strOut.IsEmpty() || bNegative)) {
        if (strOut.IsEmpty())
            strOut = _T("0");
        if (nPoint < 0)
            strOut += m_chDecimal;
        for (; nDecimals < m_nMaxDecimals; ++nDecimals)
            strOut += '0';
    }
    if (bNegative)
        strOut.Insert(0, m_chNegative);
    return InsertSeparators(strOut);
}

CString CNumericBehavior::InsertSeparators(const CString& strText) const
{
    // The input has no prefix. With groups of 3, "-1234567.5" becomes the prefix plus
    // "-1,234,567.5", a mark going before each digit that leaves a multiple of 3 digits after it.
    int nPoint = strText.Find(m_chDecimal);
    const bool bSign = !strText.IsEmpty() && strText[0] == m_chNegative;
    const int nWholeStart = bSign ? 1 : 0;
    const int nWholeEnd = nPoint < 0 ? strText.GetLength() : nPoint;
    const CString strWhole = strText.Mid(nWholeStart, nWholeEnd - nWholeStart);
    // A sign with no digits and no point gives empty text, dropping the sign.
    if (strWhole.IsEmpty() && nPoint < 0)
        return CString();
    CString strGrouped;
    for (int i = 0; i < strWhole.GetLength(); ++i) {
        const int nLeft = strWhole.GetLength() - i;
        if (m_nDigitsPerGroup > 0 && i > 0 && nLeft % m_nDigitsPerGroup == 0)
            strGrouped += m_chGroup;
        strGrouped += strWhole[i];
    }
    CString strOut = m_strPrefix;
    if (bSign)
        strOut += m_chNegative;
    strOut += strGrouped;
    if (nPoint >= 0)
        strOut += strText.Mid(nPoint);
    return strOut;
}

int CNumericBehavior::CountSeparators(const CString& strText) const
{
    if (m_nDigitsPerGroup <= 0)
        return 0;
    int nCount = 0;
    // Counting starts after the prefix, so a group mark in the prefix is not counted.
    for (int i = m_strPrefix.GetLength(); i < strText.GetLength(); ++i) {
        if (strText[i] == m_chGroup)
            ++nCount;
    }
    return nCount;
}

// Keeps digits, the first point and a leading sign if a minus appears anywhere. With bPlain the
// point and sign become '.' and '-' for the C parsers: with ',' as point and '.' as group,
// "-1.234,5" becomes "-1234.5".
CString CNumericBehavior::NormalizeText(const CString& strText, bool bPlain) const
{
    CString strOut;
    bool bNegative = false;
    bool bPoint = false;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const TCHAR ch = strText[i];
        if (IsDigitChar(ch)) {
            strOut += ch;
        } else if (ch == m_chDecimal && !bPoint) {
            bPoint = true;
            strOut += bPlain ? TCHAR('.') : ch;
        } else if (ch == m_chNegative) {
            bNegative = true;
        }
    }
    if (bNegative)
        strOut.Insert(0, bPlain ? TCHAR('-') : m_chNegative);
    return strOut;
}

// Set text that AfxParseDouble cannot read counts as the same; otherwise both texts are read as
// numbers, so "1,000.50" and "1000.5" match.
bool CNumericBehavior::MeansTheSame(const CString& strSet, const CString& strValid) const
{
    // The set text read plainly: its own point, grouping and prefix taken out.
    CString strPlain = strSet.Mid(strSet.Find(m_strPrefix) == 0 ? m_strPrefix.GetLength() : 0);
    strPlain.Remove(m_chGroup);
    strPlain.Replace(m_chDecimal, '.');
    strPlain.Replace(m_chNegative, '-');
    double dSet = 0;
    double dValid = 0;
    if (!AfxParseDouble(strPlain, dSet))
        return true;
    return AfxParseDouble(NormalizeText(strValid, true), dValid) && dValid == dSet;
}

CString CNumericBehavior::FormatDouble(double dValue, bool bTrim) const
{
    // "%f" always writes six decimals: 2.5 gives "2.500000", trimmed to "2.5", and 10 trims to
    // "10". DBL_MAX needs 309 whole digits, within the buffer.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%f", dValue);
    CString str = CString::FromUtf8(buffer);
    // The C library may write the point of the process's locale.
    for (int i = 0; i < str.GetLength(); ++i) {
        if (str[i] == '.' || str[i] == ',')
            str.SetAt(i, m_chDecimal);
    }
    // Zeros are trimmed only after a point, so "100" keeps its zeros.
    if (bTrim && str.Find(m_chDecimal) >= 0) {
        str.TrimRight('0');
        str.TrimRight(m_chDecimal);
    }
    return str;
}

double CNumericBehavior::GetDouble() const
{
    const CString strPlain = NormalizeText(m_pEdit->GetText(), true);
    // Read in the "C" way whatever the process's locale: the text is plain by now.
    double dValue = 0.0;
    // Text that sscanf cannot read leaves the value at 0.0.
    std::sscanf(strPlain.ToUtf8().c_str(), "%lf", &dValue);
    return dValue;
}

// atoi stops at the point, so "12.9" gives 12, and unreadable text gives 0.
int CNumericBehavior::GetInt() const { return std::atoi(NormalizeText(m_pEdit->GetText(), true).ToUtf8().c_str()); }

void CNumericBehavior::SetMaxWholeDigits(int nMaxWhole)
{
    // A negative count means no negative numbers, as in the constructor.
    const int nNew = nMaxWhole < 0 ? -nMaxWhole : nMaxWhole;
    const bool bChanged = nNew != m_nMaxWhole;
    m_nMaxWhole = nNew;
    if (!ModifyFlags(nMaxWhole < 0 ? NUM_NO_NEGATIVE : 0, nMaxWhole < 0 ? 0 : NUM_NO_NEGATIVE) && bChanged)
        m_pEdit->Redraw();
}

void CNumericBehavior::SetMaxDecimalPlaces(int nMaxDecimals)
{
    if (nMaxDecimals == m_nMaxDecimals)
        return;
    m_nMaxDecimals = nMaxDecimals;
    m_pEdit->Redraw();
}

void CNumericBehavior::AllowNegative(bool bAllow) { ModifyFlags(bAllow ? 0 : NUM_NO_NEGATIVE, bAllow ? NUM_NO_NEGATIVE : 0); }

// The range is inclusive; IsValid, ClampToRange and ShowErrorMessage read it.
void CNumericBehavior::SetRange(double dMin, double dMax)
{
    m_dMin = dMin;
    m_dMax = dMax;
    m_pEdit->Redraw();
}

void CNumericBehavior::SetDouble(double dValue, bool bTrim) { m_pEdit->SetWindowText(FormatDouble(dValue, bTrim)); }

BOOL CNumericBehavior::IsValid() const
{
    // Empty text reads as 0, so OnKillFocus handles empty text apart from this check.
    const double d = GetDouble();
    return m_dMin <= d && d <= m_dMax;
}

// ---- typing ----

void CNumericBehavior::AdjustSeparators(int nPreviousSeparators)
{
    // The caret moves by the separators added or removed: typing 4 after "123" gives "1234",
    // regrouped to "1,234", so the caret moves from 4 to 5. A caret inside the prefix stays where
    // it is.
    int nStart = 0;
    int nEnd = 0;
    m_pEdit->GetSelection(nStart, nEnd);
    m_bAdjusting = true;
    const CString strValid = GetValidText();
    if (strValid != m_pEdit->GetText())
        m_pEdit->SetWindowText(strValid);
    const int nShift = CountSeparators(strValid) - nPreviousSeparators;
    if (nShift != 0 && nStart > m_strPrefix.GetLength()) {
        nStart += nShift;
        nEnd += nShift;
    }
    m_bAdjusting = false;
    m_pEdit->SetSel(nStart, nEnd);
}

void CNumericBehavior::OnChar(TCHAR ch)
{
    // A read-only box takes no typing.
    if (m_pEdit->IsReadOnlyBox())
        return;
    int nStart = 0;
    int nEnd = 0;
    m_pEdit->GetSelection(nStart, nEnd);
    const CString strText = m_pEdit->GetText();
    const int nPrefix = m_strPrefix.GetLength();
    const bool bPrintable = ch >= 0x20;
    // Inside the prefix, a character equal to the prefix character at the caret overwrites it. A
    // digit, sign or point fills in the rest of the prefix, then is typed again after it.
    if (bPrintable && nStart < nPrefix) {
        if (ch == m_strPrefix[nStart]) {
            Replace(nStart, OverwriteEnd(nStart, nEnd), CString(ch));
        } else if (IsDigitChar(ch) || ch == m_chNegative || ch == m_chDecimal) {
            // The rest of the prefix is typed over the selection first.
            Replace(nStart, std::max(nEnd, nPrefix), m_strPrefix.Mid(nStart));
            OnChar(ch);
        }
        return;
    }
    // A sign only where the box takes a negative number; elsewhere the digits after a typed
    // minus build the number they spell.
    if (ch == m_chNegative && AllowsNegative() && m_pEdit->TakesNegative()) {
        OnSign(nStart, nEnd, strText);
        return;
    }
    // A second point takes the caret to the decimals: the user typing it means to go on there.
    if (ch == m_chDecimal && m_nMaxDecimals >= 1) {
        // The point is typed when the text has none or the selection covers the old one, which it
        // then replaces; otherwise the caret jumps past the old point.
        const int nPoint = strText.Find(m_chDecimal);
        if (nPoint < 0 || (nPoint >= nStart && nPoint < nEnd)) {
            const int nSeparators = CountSeparators(strText);
            m_pEdit->PassChar(ch);
            AdjustSeparators(nSeparators);
        } else {
            m_pEdit->SetSel(nPoint + 1, nPoint + 1);
        }
        return;
    }
    // Digits go to OnDigit, other printable characters are dropped, and control characters such as
    // backspace are passed on and regrouped.
    if (IsDigitChar(ch)) {
        OnDigit(ch, nStart, nEnd, strText);
        return;
    }
    if (bPrintable)
        return;
    const int nSeparators = CountSeparators(strText);
    m_pEdit->PassChar(ch);
    AdjustSeparators(nSeparators);
}

// Away from the prefix the sign toggles wherever the caret is; right after it, it is typed.
void CNumericBehavior::OnSign(int nStart, int nEnd, const CString& strText)
{
    // With prefix "$", text "$12" and the caret at 3, a minus gives "$-12" with the caret at 4; a
    // second minus removes it again.
    const int nPrefix = m_strPrefix.GetLength();
    const bool bHasSign = strText.GetLength() > nPrefix && strText[nPrefix] == m_chNegative;
    if (nStart != nPrefix) {
        if (!bHasSign) {
            Replace(nPrefix, nPrefix, CString(m_chNegative));
            m_pEdit->SetSel(nStart + 1, nEnd + 1);
        } else {
            Replace(nPrefix, nPrefix + 1, CString());
            m_pEdit->SetSel(nStart - 1, nEnd - 1);
        }
    } else if (bHasSign) {
        Replace(nStart, OverwriteEnd(nStart, nEnd), CString(m_chNegative));
    } else {
        m_pEdit->PassChar(m_chNegative);
    }
}

void CNumericBehavior::OnDigit(TCHAR ch, int nStart, int nEnd, const CString& strText)
{
    const int nPoint = strText.Find(m_chDecimal);
    // After the point a digit is added while there is room; when the decimals are full it
    // overwrites the digit at the caret, and at the end it is dropped.
    if (nPoint >= 0 && nStart > nPoint) {
        const int nDecimals = strText.GetLength() - nPoint - 1;
        if (nDecimals < m_nMaxDecimals)
            m_pEdit->PassChar(ch);
        else if (nStart < strText.GetLength())
            Replace(nStart, OverwriteEnd(nStart, nEnd), CString(ch));
        return;
    }
    const CString strNumber = NormalizeText(strText, false);
    const int nSign = !strNumber.IsEmpty() && strNumber[0] == m_chNegative ? 1 : 0;
    const int nSeparators = CountSeparators(strText);
    // The caret sits just past the last allowed whole digit, counting the prefix, sign and
    // separators. With 3 whole digits and NUM_POINT_BEFORE_EXTRA_DIGIT, typing 4 at the end of
    // "123" gives "123.4"; without that flag the digit is dropped.
    if (nStart == nSign + m_nMaxWhole + nSeparators + m_strPrefix.GetLength()) {
        if ((m_dwFlags & NUM_POINT_BEFORE_EXTRA_DIGIT) && m_nMaxDecimals > 0) {
            const int nReplaceEnd = nEnd < strText.GetLength() ? std::min(nStart + 2, strText.GetLength()) : nEnd;
            Replace(nStart, nReplaceEnd, CString(m_chDecimal) + ch);
        }
        return;
    }
    int nWhole = 0;
    for (int i = 0; i < (nPoint < 0 ? strText.GetLength() : nPoint); ++i) {
        if (IsDigitChar(strText[i]))
            ++nWhole;
    }
    // With the whole digits full, the digit overwrites instead of adding one.
    if (nWhole >= m_nMaxWhole) {
        // The digit overwrites the next digit: a sign or group separator at the caret stays,
        // unless the selection reaches the end and the digit replaces all of it.
        int nAt = nStart;
        while (nEnd < strText.GetLength() && nAt < strText.GetLength() && !IsDigitChar(strText[nAt]))
            ++nAt;
        if (nAt < strText.GetLength())
            Replace(nAt, OverwriteEnd(nAt, nEnd), CString(ch));
        return;
    }
    // There is room, so the digit is typed and the groups are rebuilt.
    m_pEdit->PassChar(ch);
    AdjustSeparators(nSeparators);
}

void CNumericBehavior::OnKeyDown(UINT nChar)
{
    // Only Delete is handled here; every other key passes straight to the box.
    if (nChar != VK_DELETE) {
        m_pEdit->PassKey(nChar);
        return;
    }
    int nStart = 0;
    int nEnd = 0;
    m_pEdit->GetSelection(nStart, nEnd);
    const CString strText = m_pEdit->GetText();
    const int nLength = strText.GetLength();
    // Delete inside the prefix is ignored unless the box holds only the prefix or the selection
    // reaches the end.
    if (nStart < m_strPrefix.GetLength() && nLength > m_strPrefix.GetLength() && nEnd != nLength)
        return;
    // The caret first steps over a group mark, so Delete removes the next digit rather than a mark
    // that regrouping would put back.
    if (nStart == nEnd && nStart < nLength && strText[nStart] == m_chGroup)
        m_pEdit->PassKey(VK_RIGHT);
    const int nSeparators = CountSeparators(strText);
    m_pEdit->PassKey(VK_DELETE);
    AdjustSeparators(nSeparators);
    // Deleting up to the end leaves the caret collapsed at the selection's start.
    if (nEnd == nLength)
        m_pEdit->SetSel(nStart, nStart);
}

// ---- leaving the box ----

void CNumericBehavior::OnKillFocus()
{
    // A box left as it was given keeps its text, so that a stored value beyond the range comes
    // back unchanged from an OK nobody typed for.
    if (m_pEdit->ShowsGivenText())
        return;
    // With NUM_STRIP_ZEROS, "-007.50" becomes "-7.50" and ".5" becomes "0.5". Without it, nothing
    // more happens unless NUM_ON_LEAVING is set; empty text with NUM_EMPTY_OK also stops there.
    CString strText = NormalizeText(m_pEdit->GetText(), false);
    if (!(m_dwFlags & NUM_STRIP_ZEROS) || strText.IsEmpty()) {
        if (!(m_dwFlags & NUM_ON_LEAVING) || (strText.IsEmpty() && (m_dwFlags & NUM_EMPTY_OK)))
            return;
    } else {
        const bool bSign = strText[0] == m_chNegative;
        if (bSign)
            strText = strText.Mid(1);
        strText.TrimLeft('0');
        if (strText.IsEmpty() || strText[0] == m_chDecimal)
            strText.Insert(0, '0');
        if (bSign)
            strText.Insert(0, m_chNegative);
    }
    // With 2 decimals, "7" becomes "7.00" and a lone sign becomes "-0.00".
    if ((m_dwFlags & NUM_PAD_DECIMALS) && m_nMaxDecimals >= 1) {
        if (strText.IsEmpty() || strText == CString(m_chNegative))
            strText += '0';
        int nPoint = strText.Find(m_chDecimal);
        if (nPoint < 0) {
            nPoint = strText.GetLength();
            strText += m_chDecimal;
        }
        while (strText.GetLength() - nPoint - 1 < m_nMaxDecimals)
            strText += '0';
    }
    // With 3 whole digits, "-7.5" becomes "-007.5", the zeros going after the sign.
    if ((m_dwFlags & NUM_PAD_WHOLE) && m_nMaxWhole > 0) {
        const int nSign = !strText.IsEmpty() && strText[0] == m_chNegative ? 1 : 0;
        const int nPoint = strText.Find(m_chDecimal);
        int nWhole = (nPoint < 0 ? strText.GetLength() : nPoint) - nSign;
        for (; nWhole < m_nMaxWhole; ++nWhole)
            strText.Insert(nSign, '0');
    }
    // The text is written only when it changed, and the selection is put back afterwards.
    if (strText != m_pEdit->GetText()) {
        int nStart = 0;
        int nEnd = 0;
        m_pEdit->GetSelection(nStart, nEnd);
        m_pEdit->SetWindowText(strText);
        m_pEdit->SetSel(nStart, nEnd);
    }
    const bool bEmpty = m_pEdit->GetText().IsEmpty();
    if (!bEmpty && IsValid())
        return;
    // Empty and invalid text each have their own flags; the message needs both its own flag and
    // the focus flag.
    const DWORD dwBeep = bEmpty ? NUM_BEEP_EMPTY : NUM_BEEP_INVALID;
    const DWORD dwClamp = bEmpty ? NUM_CLAMP_EMPTY : NUM_CLAMP_INVALID;
    const DWORD dwFocus = bEmpty ? NUM_FOCUS_EMPTY : NUM_FOCUS_INVALID;
    const DWORD dwMessage = bEmpty ? NUM_MESSAGE_EMPTY : NUM_MESSAGE_INVALID;
    if (m_dwFlags & dwBeep)
        MessageBeep(MB_ICONEXCLAMATION);
    if (m_dwFlags & dwClamp)
        ClampToRange();
    if ((m_dwFlags & dwMessage) && (m_dwFlags & dwFocus))
        ShowErrorMessage();
    if (m_dwFlags & dwFocus)
        m_pEdit->SetFocus();
}

// Empty text first becomes a single space, which reads as 0 and is clamped like 0: with the range
// 5 to 10 the box becomes 5.
void CNumericBehavior::ClampToRange()
{
    if (!m_pEdit->GetText().IsEmpty() && IsValid())
        return;
    if (m_pEdit->GetText().IsEmpty())
        m_pEdit->SetWindowText(_T(" "));
    else
        m_pEdit->Redraw();
    const double d = GetDouble();
    if (d < m_dMin)
        SetDouble(m_dMin, true);
    else if (d > m_dMax)
        SetDouble(m_dMax, true);
}

void CNumericBehavior::ShowErrorMessage() const
{
    // A bound left at -DBL_MAX or DBL_MAX counts as absent; the range 0 to 100 gives "between 0
    // and 100." through the trimmed FormatDouble.
    const bool bMin = m_dMin != -DBL_MAX;
    const bool bMax = m_dMax != DBL_MAX;
    CString strMessage;
    if (bMin && bMax)
        strMessage = _T("Please specify a numeric value between ") + FormatLimit(*this, m_dMin) + _T(" and ") +
                     FormatLimit(*this, m_dMax) + _T(".");
    else if (bMin)
        strMessage = _T("Please specify a numeric value greater than or equal to ") + FormatLimit(*this, m_dMin) + _T(".");
    else if (bMax)
        strMessage = _T("Please specify a numeric value less than or equal to ") + FormatLimit(*this, m_dMax) + _T(".");
    else
        strMessage = _T("Please specify a valid numeric value.");
    AfxMessageBox(strMessage, MB_ICONEXCLAMATION);
}
