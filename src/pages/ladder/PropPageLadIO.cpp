/*
 * Shows the operands a ladder element may take in a list box and tracks which one the user
 * chooses. The dialog template is registered in memory the first time a page is built. Each list
 * item's data holds its index into m_entries, and SelectedOperand maps the selection back through
 * that index. A list selection change, or a search text that begins an entry, goes through Picked:
 * this marks the page modified and passes the operand to m_onPick. OK writes the selection into
 * m_nOperand. Apply is refused while m_bSearchUnmatched is set.
 */
#include "pages/ladder/PropPageLadIO.h"

#include "document/VetlaDoc.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Static.h"

IMPLEMENT_DYNAMIC(CPropPageLadIO, CPropertyPage)

namespace {

constexpr UINT kItemHeight = 20;
constexpr UINT IDS_LAD_OPERAND_NOT_LISTED = 661;

void RegisterTemplate()
{
    // The function-local static runs the lambda only once, so the first page built registers the
    // template and every later page reuses it.
    static const bool bRegistered = [] {
        DialogTemplate t;
        t.nID = IDD_PROP_PAGE_LAD_IO;
        t.strCaption = _T("Parameter");
        t.dwStyle = WS_CHILD | DS_SETFONT;
        t.size = CSize(235, 337);
        // UINT(-1) is the ID of each label the code never addresses.
        t.items.push_back(DialogItem(UINT(-1), WC_STATIC, 0, CRect(10, 8, 120, 18), _T("Available Blocks")));
        t.items.push_back(DialogItem(IDC_LAD_OPERAND_LIST, WC_LISTBOX,
                                     WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS,
                                     CRect(10, 20, 225, 290)));
        t.items.push_back(DialogItem(UINT(-1), WC_STATIC, 0, CRect(10, 302, 80, 312), _T("Block Number")));
        t.items.push_back(DialogItem(IDC_LAD_SEARCH, WC_EDIT, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_UPPERCASE,
                                     CRect(85, 300, 225, 313)));
        AfxRegisterDialogTemplate(t);
        return true;
    }();
    (void)bRegistered;
}

}  // namespace

CPropPageLadIO::CPropPageLadIO() : CPropertyPage(IDD_PROP_PAGE_LAD_IO)
{
    RegisterTemplate();
    // PSP_HASHELP lets the sheet's Help button be used while this page is active.
    m_psp.dwFlags |= PSP_HASHELP;
}

// Returns null before the page window exists, so each caller checks it.
CListBox* CPropPageLadIO::List() const { return static_cast<CListBox*>(GetDlgItem(IDC_LAD_OPERAND_LIST)); }

BOOL CPropPageLadIO::OnInitDialog()
{
    // The base call runs first so the controls exist before the list is filled.
    CPropertyPage::OnInitDialog();
    FillList();
    return TRUE;
}

// The entry that stores the element's operand is selected; none when no entry does, so that an
// unchanged OK keeps the operand.
void CPropPageLadIO::FillList()
{
    CListBox* pList = List();
    if (!pList)
        return;
    // The list and m_entries are cleared together, so each item's data stays a valid index into
    // m_entries.
    pList->ResetContent();
    // Index 0 sets the height of every item in a list that is not variable-height owner-draw.
    pList->SetItemHeight(0, kItemHeight);
    m_entries.clear();
    // Without a document the list stays empty and nothing is selected.
    if (m_pDocument)
        m_entries = BuildLadderOperandList(*m_pDocument, m_nType, m_nOperand);
    int nSelect = -1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const int nItem = pList->AddString(m_entries[i].strText);
        pList->SetItemData(nItem, DWORD_PTR(i));
        // When several entries carry the same operand, the first one wins. For example, with
        // operands 5, 7, 5 and m_nOperand 5, item 0 is selected.
        if (nSelect < 0 && m_entries[i].nOperand == m_nOperand)
            nSelect = nItem;
    }
    pList->SetCurSel(nSelect);
    if (nSelect >= 0)
        pList->SetTopIndex(nSelect);
}

int CPropPageLadIO::SelectedOperand() const
{
    CListBox* pList = List();
    const int nSel = pList ? pList->GetCurSel() : -1;
    // With no selection, nEntry becomes m_entries.size(), which fails the bound check below. With
    // 3 entries and nSel -1, nEntry is 3 and the result is -1.
    const size_t nEntry = nSel < 0 ? m_entries.size() : size_t(pList->GetItemData(nSel));
    return nEntry < m_entries.size() ? m_entries[nEntry].nOperand : -1;
}

void CPropPageLadIO::SaveSelectedOperand()
{
    // A negative result means no choice, so OK without a pick keeps the element's operand.
    if (const int nOperand = SelectedOperand(); nOperand >= 0)
        m_nOperand = nOperand;
}

void CPropPageLadIO::Picked()
{
    // A pick from the list lifts the refusal, even while the search box still holds unmatched
    // text.
    m_bSearchUnmatched = FALSE;
    SetModified(TRUE);
    if (const int nOperand = SelectedOperand(); nOperand >= 0 && m_onPick)
        m_onPick(nOperand);
}

void CPropPageLadIO::OnSearchChange()
{
    CString strText;
    GetDlgItemText(IDC_LAD_SEARCH, strText);
    strText.MakeUpper();
    CListBox* pList = List();
    if (!pList)
        return;
    // Clearing the box lifts the refusal and leaves the selection where it was.
    if (strText.IsEmpty()) {
        m_bSearchUnmatched = FALSE;
        return;
    }
    // Searching from -1 starts at the top, so the first item whose text begins with the typed text
    // (ignoring case) is found.
    const int nFound = pList->FindString(-1, strText);
    if (nFound < 0) {
        // The old selection stays, and OK and Apply are refused until the text matches again or a
        // list pick is made.
        m_bSearchUnmatched = TRUE;
        return;
    }
    pList->SetCurSel(nFound);
    // The entry found comes into view, wherever the list stood.
    pList->SetTopIndex(nFound);
    // A selection set by code sends no LBN_SELCHANGE, so Picked is called here directly.
    Picked();
}

BOOL CPropPageLadIO::CheckSearchText()
{
    if (!m_bSearchUnmatched)
        return TRUE;
    CString strText;
    GetDlgItemText(IDC_LAD_SEARCH, strText);
    CString strMessage;
    // The text goes into the message upper-cased, as it is searched.
    strMessage.Format(IDS_LAD_OPERAND_NOT_LISTED, strText.MakeUpper().GetString());
    AfxMessageBox(strMessage, MB_ICONEXCLAMATION);
    // Focus returns to the search box so the user can correct the text.
    if (CWnd* pSearch = GetDlgItem(IDC_LAD_SEARCH))
        pSearch->SetFocus();
    return FALSE;
}

BOOL CPropPageLadIO::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // In WM_COMMAND the low word of wParam is the control ID and the high word is the notification
    // code.
    const int nID = LOWORD(DWORD(wParam));
    const int nCode = HIWORD(DWORD(wParam));
    if (nID == IDC_LAD_OPERAND_LIST && nCode == LBN_DBLCLK) {
        // Confirms the sheet as its OK button does, in either kind of sheet.
        if (CWnd* pSheet = GetParent()) {
            CWnd* pOK = pSheet->GetDlgItem(IDOK);
            // The command is sent synchronously, with the OK button's handle when the sheet has
            // one and null otherwise.
            pSheet->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                reinterpret_cast<LPARAM>(pOK ? pOK->GetSafeHwnd() : nullptr));
        }
        return TRUE;
    }
    if (nID == IDC_LAD_OPERAND_LIST && nCode == LBN_SELCHANGE) {
        Picked();
        return TRUE;
    }
    if (nID == IDC_LAD_SEARCH && nCode == EN_CHANGE) {
        OnSearchChange();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

// The && short-circuits, so the base OnApply runs only when the search text passes.
BOOL CPropPageLadIO::OnApply() { return CheckSearchText() && CPropertyPage::OnApply(); }

void CPropPageLadIO::OnOK()
{
    // The selection goes into m_nOperand before the base OnOK ends the page.
    SaveSelectedOperand();
    CPropertyPage::OnOK();
}
