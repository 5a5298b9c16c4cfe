/*
 * Holds the input handling the two WiFi dialogs share. The character tests and AcceptedLength
 * measure how much of a text passes. FilterFocusedField uses them to cut a field the user is
 * typing in. Refuse ends a saving exchange with a message.
 */
#include "controller/WifiDialogBase.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Edit.h"
#include "platform/ui/KeyState.h"

IMPLEMENT_DYNAMIC(CWifiDialogBase, CDeviceToolDialog)

bool CWifiDialogBase::IsTextChar(TCHAR ch)
{
    // Only ASCII letters and digits pass; a space or '_' fails.
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

int CWifiDialogBase::AcceptedLength(const CString& strText, bool (*pAllowed)(TCHAR))
{
    int n = 0;
    // The count stops at the first refused character: "ab_cd" gives 2, and an empty text gives 0.
    while (n < strText.GetLength() && pAllowed(strText.GetAt(n)))
        ++n;
    return n;
}

BOOL CWifiDialogBase::PreTranslateMessage(MSG* pMsg)
{
    if (m_tips.GetSafeHwnd())
        m_tips.RelayEvent(pMsg);
    // Enter is rewritten as Tab before the dialog's own handling sees it.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == WPARAM(VK_RETURN))
        pMsg->wParam = WPARAM(VK_TAB);
    return CDialog::PreTranslateMessage(pMsg);
}

void CWifiDialogBase::FilterFocusedField(UINT nID, bool (*pAllowed)(TCHAR), LPCTSTR pszMessage)
{
    CWnd* pField = GetDlgItem(int(nID));
    if (!pField || CWnd::GetFocus() != pField)
        return;
    CString strText;
    pField->GetWindowText(strText);
    const int nAccepted = AcceptedLength(strText, pAllowed);
    // When the whole text passes there is nothing to cut, so an ordinary edit returns here.
    if (nAccepted == strText.GetLength())
        return;
    // If this change comes back through the field's change handler, the shortened text passes in
    // full and returns at the check above.
    pField->SetWindowText(strText.Left(nAccepted));
    if (auto* pEdit = dynamic_cast<CEdit*>(pField))
        pEdit->SetSel(nAccepted, nAccepted);
    AfxMessageBox(pszMessage, MB_ICONINFORMATION);
    pField->SetFocus();
}

void CWifiDialogBase::AddTip(UINT nID, LPCTSTR pszText)
{
    if (CWnd* pControl = GetDlgItem(int(nID)))
        m_tips.AddTool(pControl, pszText);
}

void CWifiDialogBase::Refuse(CDataExchange* pDX, UINT nID, LPCTSTR pszMessage)
{
    AfxMessageBox(pszMessage, MB_ICONEXCLAMATION);
    // PrepareEditCtrl marks this field, so Fail puts the focus on it.
    pDX->PrepareEditCtrl(int(nID));
    pDX->Fail();
}
