/*
 * Builds the contents of the WiFi block page's three lists and runs the page that edits a WiFi
 * block's mode, WiFi ID, block type and number. MakeWifiLists turns a type code, a mode and a
 * chosen block type entry into the ID, type and number lines; FillList hides any list that gets
 * none, together with its label. CopyFromBlock loads both the working choices and m_block.
 * OnInitDialog fills the lists through RefreshLists and records what they show as the baseline.
 * DoDataExchange copies the shown choices into m_block only once something shown differs from that
 * baseline. MakeBlockWrite hands m_block to the block.
 */
#include "pages/blocks/Wifi.h"

#include "blocks/BlockTypes.h"
#include "blocks/BlockWIFI.h"
#include "pages/blocks/MiscBlockIds.h"
#include "pages/blocks/MiscBlockTemplates.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CWIFI, CBlockPage)

namespace {

// Formats each integer from nFirst through nLast inclusive, so ("I%d", 0, 31) gives the 32 lines
// I0 to I31; nLast below nFirst gives an empty list.
std::vector<CString> Numbered(LPCTSTR lpszFormat, int nFirst, int nLast)
{
    std::vector<CString> lines;
    for (int n = nFirst; n <= nLast; ++n) {
        CString str;
        str.Format(lpszFormat, n);
        lines.push_back(str);
    }
    return lines;
}

// The analog input and analog output codes count as analog; output and analog output are the kinds
// that write a value.
bool IsAnalog(int nType) { return nType == BT_WIFI_AI || nType == BT_WIFI_AOUT; }
bool IsOutput(int nType) { return nType == BT_WIFI_OUT || nType == BT_WIFI_AOUT; }

// A station's points: the type list's entries and, for each, the number list.
WifiLists StationLists(int nType, int nBlockType)
{
    // One entry of the type list: its caption, the format of its number lines and the last number,
    // since numbers run from 0 to nLast.
    struct Point {
        LPCTSTR lpszType;
        LPCTSTR lpszFormat;
        int nLast;
    };
    constexpr Point kInput = {_T("Input"), _T("I%d"), 31};
    constexpr Point kOutput = {_T("Output"), _T("Q%d"), 15};
    constexpr Point kAnalogInput = {_T("Analon Input"), _T("AI%d"), 7};
    constexpr Point kAnalogOutput = {_T("Analog Output"), _T("AQ%d"), 3};
    std::vector<Point> points;
    // Any code other than the three named ones falls to the single analog output entry.
    if (nType == BT_WIFI_IN)
        points = {kInput, kOutput};
    else if (nType == BT_WIFI_OUT)
        points = {kOutput};
    else if (nType == BT_WIFI_AI)
        points = {kAnalogInput, kAnalogOutput};
    else
        points = {kAnalogOutput};
    WifiLists lists;
    // Station IDs run from 1 to 7, while VM mode's ID lines run from 0 to 7.
    lists.ids = Numbered(_T("%d"), 1, 7);
    for (const Point& point : points)
        lists.types.emplace_back(point.lpszType);
    // An nBlockType outside the entries, such as -1 from an empty selection, takes the first
    // entry's numbers; BT_WIFI_IN with nBlockType 1 gives Q0 to Q15.
    const Point& chosen = points[nBlockType >= 0 && size_t(nBlockType) < points.size() ? size_t(nBlockType) : 0];
    lists.numbers = Numbered(chosen.lpszFormat, 0, chosen.nLast);
    return lists;
}

}  // namespace

// VM mode has no type list and diagnostic mode has only the type list, so FillList hides whatever
// is left empty; any other mode builds the station lists.
WifiLists MakeWifiLists(int nType, int nMode, int nBlockType)
{
    WifiLists lists;
    switch (nMode) {
    case WIFI_MODE_VM:
        // Output kinds get no ID list in VM mode, which hides the list and its label.
        if (!IsOutput(nType))
            lists.ids = Numbered(_T("%d"), 0, 7);
        lists.numbers = Numbered(IsAnalog(nType) ? _T("VAM%d") : _T("VM%d"), 0, 31);
        return lists;
    case WIFI_MODE_DIAGNOSTIC:
        lists.types = Numbered(_T("WiFi ID%d communication status"), 1, 7);
        return lists;
    default:
        return StationLists(nType, nBlockType);
    }
}

CWIFI::CWIFI(int nType) : CBlockPage(IDD_WIFI, nType) { RegisterMiscBlockTemplates(); }

// Only a CBlockWIFI is read; any other block leaves both the working values and m_block as they
// were.
void CWIFI::CopyFromBlock(const CBlockObj& block)
{
    if (const auto* pWifi = dynamic_cast<const CBlockWIFI*>(&block)) {
        m_nMode = pWifi->m_nWifiMode;
        m_nWifiId = pWifi->m_nWifiId;
        m_nBlockType = pWifi->m_nRemoteKind;
        m_nBlockNumber = pWifi->m_nRemoteNumber;
        m_block = {m_nMode, m_nWifiId, m_nBlockType, m_nBlockNumber};
    }
}

// The writer captures m_block by value when it is made, so later edits on the page do not reach
// it, and it leaves blocks that are not WiFi blocks untouched.
BlockWrite CWIFI::MakeBlockWrite(BOOL) const
{
    return [mode = m_block[0], id = m_block[1], type = m_block[2], number = m_block[3]](CBlockObj& block) {
        if (auto* pWifi = dynamic_cast<CBlockWIFI*>(&block)) {
            pWifi->m_nWifiMode = mode;
            pWifi->m_nWifiId = id;
            pWifi->m_nRemoteKind = type;
            pWifi->m_nRemoteNumber = number;
        }
    };
}

BOOL CWIFI::OnInitDialog()
{
    // The base initialisation runs before the radio buttons are read or changed.
    CBlockPage::OnInitDialog();
    SetCaptions();
    // A stored mode the block type lacks (a damaged record) shows as Station.
    if (m_nMode < WIFI_MODE_STATION || m_nMode > WIFI_MODE_DIAGNOSTIC ||
        (m_nMode == WIFI_MODE_DIAGNOSTIC && m_nType != BT_WIFI_IN)) {
        // Only the radios change here: RefreshLists then finds the checked Station mode differs
        // from m_nMode and starts all three lists at their first lines.
        CheckDlgButton(IDC_WIFI_VM, 0);
        CheckDlgButton(IDC_WIFI_DIAGNOSTIC, 0);
        CheckDlgButton(IDC_WIFI_STATION, 1);
    }
    // Filling the lists marks the page modified, at opening too: Apply is offered at once.
    RefreshLists();
    // This baseline lets DoDataExchange keep the block's own values until the user changes
    // something the page shows.
    m_shownForBlock = ShownChoices();
    return TRUE;
}

void CWIFI::SetCaptions()
{
    // Output kinds retitle the group, analog kinds relabel the VM radio, and only the WiFi input
    // keeps the diagnostic radio.
    if (IsOutput(m_nType))
        GetDlgItem(IDC_WIFI_GROUP)->SetWindowText(_T("Write value to"));
    if (IsAnalog(m_nType))
        GetDlgItem(IDC_WIFI_VM)->SetWindowText(_T("VAM"));
    if (m_nType != BT_WIFI_IN)
        GetDlgItem(IDC_WIFI_DIAGNOSTIC)->ShowWindow(SW_HIDE);
}

void CWIFI::DoDataExchange(CDataExchange* pDX)
{
    CBlockPage::DoDataExchange(pDX);
    // The radio alone goes into the page: RefreshLists fills and selects the lists.
    DDX_Radio(pDX, IDC_WIFI_STATION, m_nMode);
    // Loading stops here, so the lists are never set from the page's variables by the exchange.
    if (!pDX->m_bSaveAndValidate)
        return;
    // The four values name one point together: a mode outside the type's, a line past a list
    // or a value of a list the mode hides shows as something else, so the block keeps them all
    // while nothing shown changed. A change takes what the page shows, a hidden list the first
    // line's index.
    const Shown shown = ShownChoices();
    if (shown == m_shownForBlock)
        return;
    m_shownForBlock = shown;
    // For an output block in VM mode with VM5 chosen, shown is {1, -1, -1, 5}, and the two hidden
    // lists store 0, giving {1, 0, 0, 5}.
    m_block[0] = shown[0];
    for (size_t i = 1; i < shown.size(); ++i)
        m_block[i] = shown[i] >= 0 ? shown[i] : 0;
}

int CWIFI::CheckedMode() const
{
    // If VM is checked it wins over diagnostic, and when neither is checked the mode is Station.
    return IsDlgButtonChecked(IDC_WIFI_VM)           ? WIFI_MODE_VM
           : IsDlgButtonChecked(IDC_WIFI_DIAGNOSTIC) ? WIFI_MODE_DIAGNOSTIC
                                                     : WIFI_MODE_STATION;
}

CWIFI::Shown CWIFI::ShownChoices() const
{
    // A hidden list reads -1, because FillList clears the selection of an empty list.
    return {CheckedMode(), SelectionOf(IDC_WIFI_ID), SelectionOf(IDC_WIFI_TYPE), SelectionOf(IDC_WIFI_NUMBER)};
}

void CWIFI::RefreshLists()
{
    // A mode change resets the three choices to 0; the same mode keeps them, so the refill selects
    // the same lines again.
    const int nMode = CheckedMode();
    if (nMode != m_nMode) {
        m_nWifiId = 0;
        m_nBlockType = 0;
        m_nBlockNumber = 0;
    }
    m_nMode = nMode;
    const WifiLists lists = MakeWifiLists(m_nType, m_nMode, m_nBlockType);
    FillList(IDC_WIFI_ID, IDC_WIFI_ID_LABEL, lists.ids, m_nWifiId);
    FillList(IDC_WIFI_TYPE, IDC_WIFI_TYPE_LABEL, lists.types, m_nBlockType);
    FillList(IDC_WIFI_NUMBER, IDC_WIFI_NUMBER_LABEL, lists.numbers, m_nBlockNumber);
    GetDlgItem(IDC_WIFI_TYPE_LABEL)
        ->SetWindowText(m_nMode == WIFI_MODE_DIAGNOSTIC ? _T("Diagnostic Type") : _T("Block Type"));
    SetModified(TRUE);
}

// GetCurSel returns -1 when the list has no selection.
int CWIFI::SelectionOf(int nListID) const { return static_cast<const CComboBox*>(GetDlgItem(nListID))->GetCurSel(); }

void CWIFI::FillList(int nListID, int nLabelID, const std::vector<CString>& lines, int nSel)
{
    auto* pList = static_cast<CComboBox*>(GetDlgItem(nListID));
    pList->ResetContent();
    for (const CString& line : lines)
        pList->AddString(line);
    pList->SetCurSel(nSel >= 0 && size_t(nSel) < lines.size() ? nSel : lines.empty() ? -1 : 0);
    // An empty list is hidden together with its label.
    const int nShow = lines.empty() ? SW_HIDE : SW_SHOW;
    pList->ShowWindow(nShow);
    GetDlgItem(nLabelID)->ShowWindow(nShow);
}

BOOL CWIFI::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(DWORD(wParam));
    const int nCode = HIWORD(DWORD(wParam));
    switch (nID) {
    case IDC_WIFI_STATION:
    case IDC_WIFI_VM:
    case IDC_WIFI_DIAGNOSTIC:
        if (nCode == BN_CLICKED)
            RefreshLists();
        return TRUE;
    case IDC_WIFI_TYPE:
        if (nCode == CBN_SELCHANGE) {
            m_nBlockType = SelectionOf(IDC_WIFI_TYPE);
            m_nBlockNumber = 0;
            const WifiLists lists = MakeWifiLists(m_nType, m_nMode, m_nBlockType);
            FillList(IDC_WIFI_NUMBER, IDC_WIFI_NUMBER_LABEL, lists.numbers, m_nBlockNumber);
            SetModified(TRUE);
        }
        return TRUE;
    case IDC_WIFI_ID:
    case IDC_WIFI_NUMBER:
        // The choice is the page's at once: a refill of the same mode selects it again.
        if (nCode == CBN_SELCHANGE) {
            (nID == IDC_WIFI_ID ? m_nWifiId : m_nBlockNumber) = SelectionOf(nID);
            SetModified(TRUE);
        }
        return TRUE;
    default:
        // Commands from any other control go to the base page.
        return CBlockPage::OnCommand(wParam, lParam);
    }
}
