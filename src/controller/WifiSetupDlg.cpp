/*
 * Builds and runs the modeless setup dialog of the 'R' controllers' WiFi module. The template is
 * registered once. OnInitDialog writes the address texts and fills the lists before the base class
 * loads the values. It then shows or hides the address and port controls by device mode and brings
 * the device ID into the mode's range. The saving exchange reads every field and treats hidden
 * ports and the address mode as special cases. CheckValues then refuses an empty SSID, a short
 * encrypted password, an out-of-range device ID or an address that does not parse, and stores both
 * addresses only once all checks pass. OK posts the write request and closes.
 */
#include "controller/WifiSetupDlg.h"

#include "controller/DeviceDialogPlacement.h"
#include "controller/DeviceDialogTemplate.h"
#include "controller/SettingMask.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Static.h"
#include "platform/ui/WndMessageMap.h"


IMPLEMENT_DYNAMIC(CWifiSetupDlg, CWifiDialogBase)

BEGIN_MESSAGE_MAP(CWifiSetupDlg, CWifiDialogBase)
    ON_CBN_SELCHANGE(CWifiSetupDlg::IDC_DEVICE_MODE, OnDeviceModeChange)
    ON_BN_CLICKED(CWifiSetupDlg::IDC_DHCP, OnDhcp)
    ON_BN_CLICKED(CWifiSetupDlg::IDC_FIXED_IP, OnFixedIp)
    ON_EN_CHANGE(CWifiSetupDlg::IDC_SSID, OnSsidChange)
    ON_EN_CHANGE(CWifiSetupDlg::IDC_PASSWORD, OnPasswordChange)
    ON_BN_CLICKED(CWifiSetupDlg::IDC_HELP_BUTTON, OnHelpButton)
END_MESSAGE_MAP()

namespace {

using namespace DeviceTemplate;

using D = CWifiSetupDlg;
// Ports shown to the user must lie in 1..65535.
constexpr UINT kMaxPort = 65535;
// This minimum applies only when encryption is checked.
constexpr int kMinEncryptedPassword = 8;
constexpr LPCTSTR kRangeFormat = _T("Number between %d and %d");

// The controls that only remotes and slaves use.
constexpr UINT kAddressControls[] = {D::IDC_DHCP,      D::IDC_FIXED_IP,    D::IDC_ADDRESS_GROUP, D::IDC_IP_LABEL,
                                     D::IDC_MASK_LABEL, D::IDC_IP,          D::IDC_MASK,          D::IDC_PORT_GROUP,
                                     D::IDC_LOCAL_LABEL, D::IDC_LOCAL_PORT, D::IDC_REMOTE_LABEL,  D::IDC_REMOTE_PORT};

// Labels take an ID here, so the address and port labels can be shown and hidden with their
// fields.
DialogItemTemplate Label(UINT nID, CRect rect, LPCTSTR pszText) { return DialogItem(nID, WC_STATIC, SS_LEFT, rect, pszText); }

void RegisterWifiSetupTemplate()
{
    // Registering is done once; any later call finds the template and returns.
    if (AfxFindDialogTemplate(D::IDD))
        return;
    DialogTemplate dlg = DeviceTemplate::ModelessDialog(D::IDD, _T("WiFi Setup"), CSize(260, 250));
    dlg.items = {
        Label(kStatic, CRect(7, 9, 80, 18), _T("Device Mode")),
        DialogItem(D::IDC_DEVICE_MODE, WC_COMBOBOX, kList, CRect(82, 7, 170, 80)),
        DialogItem(D::IDC_ENCRYPTION, WC_BUTTON, WS_TABSTOP | BS_AUTOCHECKBOX, CRect(7, 24, 170, 34),
                   _T("Encryption(WPA2) Enable")),
        Label(kStatic, CRect(7, 42, 80, 51), _T("SSID")),
        DialogItem(D::IDC_SSID, WC_EDIT, kEdit, CRect(82, 40, 250, 52)),
        Label(kStatic, CRect(7, 58, 80, 67), _T("Password")),
        DialogItem(D::IDC_PASSWORD, WC_EDIT, kEdit, CRect(82, 56, 250, 68)),
        Label(kStatic, CRect(7, 74, 80, 83), _T("Channel")),
        DialogItem(D::IDC_CHANNEL, WC_COMBOBOX, kList, CRect(82, 72, 120, 150)),
        Label(kStatic, CRect(124, 74, 200, 83), _T("(auto:0)")),
        Label(kStatic, CRect(7, 90, 80, 99), _T("TX Power")),
        DialogItem(D::IDC_TX_POWER, WC_COMBOBOX, kList, CRect(82, 88, 120, 170)),
        Label(kStatic, CRect(124, 90, 250, 99), _T("(auto:0, step:1~12)")),
        Label(D::IDC_DEVICE_ID_LABEL, CRect(7, 106, 80, 115), _T("Device ID")),
        DialogItem(D::IDC_DEVICE_ID, WC_EDIT, kEdit, CRect(82, 104, 120, 116)),
        Label(kStatic, CRect(7, 122, 80, 131), _T("MAC Address")),
        DialogItem(D::IDC_MAC, WC_EDIT, WS_BORDER | ES_READONLY, CRect(82, 120, 170, 132)),
        DialogItem(D::IDC_DHCP, WC_BUTTON, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, CRect(14, 150, 56, 160),
                   _T("DHCP")),
        DialogItem(D::IDC_FIXED_IP, WC_BUTTON, BS_AUTORADIOBUTTON, CRect(58, 150, 124, 160), _T("IP Address")),
        Label(D::IDC_IP_LABEL, CRect(14, 166, 40, 175), _T("IP")),
        DialogItem(D::IDC_IP, WC_EDIT, kEdit | WS_GROUP, CRect(42, 164, 120, 176)),
        Label(D::IDC_MASK_LABEL, CRect(14, 182, 40, 191), _T("Mask")),
        DialogItem(D::IDC_MASK, WC_EDIT, kEdit, CRect(42, 180, 120, 192)),
        Label(D::IDC_LOCAL_LABEL, CRect(144, 154, 180, 163), _T("Local")),
        DialogItem(D::IDC_LOCAL_PORT, WC_EDIT, kEdit, CRect(182, 152, 240, 164)),
        Label(D::IDC_REMOTE_LABEL, CRect(144, 170, 180, 179), _T("Remote")),
        DialogItem(D::IDC_REMOTE_PORT, WC_EDIT, kEdit, CRect(182, 168, 240, 180)),
        DialogItem(IDOK, WC_BUTTON, WS_TABSTOP | BS_DEFPUSHBUTTON, CRect(40, 226, 100, 240), _T("OK")),
        DialogItem(IDCANCEL, WC_BUTTON, kButton, CRect(106, 226, 166, 240), _T("Cancel")),
        DialogItem(D::IDC_HELP_BUTTON, WC_BUTTON, kButton, CRect(172, 226, 232, 240), _T("Help")),
        // The frames last, so that they stay below the controls they surround.
        DialogItem(D::IDC_ADDRESS_GROUP, WC_BUTTON, BS_GROUPBOX, CRect(7, 138, 130, 200)),
        DialogItem(D::IDC_PORT_GROUP, WC_BUTTON, BS_GROUPBOX, CRect(136, 138, 250, 200), _T("Port")),
    };
    AfxRegisterDialogTemplate(std::move(dlg));
}

// The items are "0" .. nLast, so a list index equals the number it shows: the channel list holds
// 0..13 and the TX power list 0..12. A null list gets nothing.
void FillNumberList(CComboBox* pList, int nLast)
{
    if (!pList)
        return;
    for (int n = 0; n <= nLast; ++n) {
        CString strItem;
        strItem.Format(_T("%d"), n);
        pList->AddString(strItem);
    }
}

}  // namespace

CWifiSetupDlg::CWifiSetupDlg() : CWifiDialogBase(IDD) {}

BOOL CWifiSetupDlg::Create(CWnd* pParentWnd) { return CreateTool(pParentWnd); }

void CWifiSetupDlg::RegisterTemplate() { RegisterWifiSetupTemplate(); }

// Station (1) and Groups (2) allow IDs up to 7, and every other mode up to 255. Server is handled
// apart in the callers.
UINT CWifiSetupDlg::DeviceIdLimit(int nMode) { return nMode == 1 || nMode == 2 ? 7 : 255; }

BOOL CWifiSetupDlg::ParseAddress(const CString& strText, std::array<BYTE, 4>& bytes)
{
    std::array<BYTE, 4> parsed{};
    int nAt = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The first three fields end at the next dot. The fourth runs to the end of the text, so
        // in "1.2.3.4.5" the last field "4.5" fails the digit test.
        const int nEnd = i < 3 ? strText.Find(TCHAR('.'), nAt) : strText.GetLength();
        // A missing dot (Find gives -1) or an empty field makes nEnd <= nAt. The 3-digit limit
        // keeps nValue small before the 255 check.
        if (nEnd <= nAt || nEnd - nAt > 3)
            return FALSE;
        int nValue = 0;
        for (int c = nAt; c < nEnd; ++c) {
            const TCHAR ch = strText.GetAt(c);
            if (ch < '0' || ch > '9')
                return FALSE;
            nValue = nValue * 10 + (ch - '0');
        }
        if (nValue > 255)
            return FALSE;
        parsed[i] = BYTE(nValue);
        nAt = nEnd + 1;
    }
    // The bytes are written only after all four fields parse.
    bytes = parsed;
    return TRUE;
}

CString CWifiSetupDlg::FormatAddress(const std::array<BYTE, 4>& bytes)
{
    CString strText;
    strText.Format(_T("%d.%d.%d.%d"), int(bytes[0]), int(bytes[1]), int(bytes[2]), int(bytes[3]));
    return strText;
}

void CWifiSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    ExchangeChoice(pDX, int(IDC_CHANNEL), m_nChannel);
    ExchangeChoice(pDX, int(IDC_TX_POWER), m_nTxPower);
    ExchangePort(pDX, IDC_LOCAL_PORT, m_nLocalPort);
    ExchangePort(pDX, IDC_REMOTE_PORT, m_nRemotePort);
    // The device ID gets no DDV here because its range depends on the mode; CheckValues tests it
    // after every field is read.
    DDX_Text(pDX, int(IDC_DEVICE_ID), m_nDeviceID);
    DDX_Text(pDX, int(IDC_PASSWORD), m_strPassword);
    DDV_MaxChars(pDX, m_strPassword, WIFI_PASSWORD_MAX);
    DDX_Text(pDX, int(IDC_SSID), m_strSSID);
    DDV_MaxChars(pDX, m_strSSID, WIFI_SSID_MAX);
    DDX_Check(pDX, int(IDC_ENCRYPTION), m_bEncryption);
    ExchangeChoice(pDX, int(IDC_DEVICE_MODE), m_nDeviceMode);
    DDX_Text(pDX, int(IDC_MAC), m_strMac);
    // The address mode is taken from the radio buttons, since no DDX covers them.
    ExchangeAddressMode(pDX);
    // The checks run after every field is exchanged, so they see this exchange's mode, SSID,
    // password and encryption together.
    if (pDX->m_bSaveAndValidate)
        CheckValues(pDX);
}

// A server's module reads its ports back as 0: OK must not ask the user to mend fields the
// mode does not show, and what it cannot take there goes back to the module as it came.
void CWifiSetupDlg::ExchangePort(CDataExchange* pDX, UINT nID, UINT& nPort)
{
    const CWnd* pField = GetDlgItem(int(nID));
    // A port field is hidden in every mode whose layout does not show the address controls.
    if (pDX->m_bSaveAndValidate && pField && !(pField->GetStyle() & WS_VISIBLE)) {
        BOOL bNumber = FALSE;
        const UINT nValue = GetDlgItemInt(int(nID), &bNumber, FALSE);
        pDX->Keep(nPort);
        // Example: a hidden field reading 0 or empty keeps nPort as it was, while 502 replaces it.
        // A hidden value never fails the exchange.
        if (bNumber && nValue >= 1 && nValue <= kMaxPort)
            nPort = nValue;
        return;
    }
    // A shown field must hold 1..65535, or the exchange fails on it.
    DDX_Text(pDX, int(nID), nPort);
    DDV_MinMaxUInt(pDX, nPort, 1, kMaxPort);
}

BOOL CWifiSetupDlg::OnInitDialog()
{
    PlaceDeviceDialogHigh(*this);
    // The addresses are not covered by DDX, so they are written as text here and parsed back in
    // CheckValues.
    SetDlgItemText(int(IDC_IP), FormatAddress(m_ip));
    SetDlgItemText(int(IDC_MASK), FormatAddress(m_mask));
    if (auto* pMode = dynamic_cast<CComboBox*>(GetDlgItem(int(IDC_DEVICE_MODE)))) {
        for (LPCTSTR pszMode : {_T("Server"), _T("Station"), _T("Groups"), _T("Remote"), _T("Slave")})
            pMode->AddString(pszMode);
    }
    FillNumberList(dynamic_cast<CComboBox*>(GetDlgItem(int(IDC_CHANNEL))), 13);
    FillNumberList(dynamic_cast<CComboBox*>(GetDlgItem(int(IDC_TX_POWER))), 12);
    // The lists were filled before this call so that its loading exchange can select the stored
    // indexes.
    CDialog::OnInitDialog();
    ShowFirstLineForUnoffered({IDC_DEVICE_MODE, IDC_CHANNEL, IDC_TX_POWER});
    // The layout runs after the values are loaded, so it reads the loaded mode and device ID.
    ApplyDeviceModeLayout();
    CheckRadioButton(int(IDC_DHCP), int(IDC_FIXED_IP), int(m_nAddressMode == 0 ? IDC_DHCP : IDC_FIXED_IP));
    // The radio button must be checked first, since the enabling follows the checked state.
    EnableAddressFields();
    // The tooltip window is created before the tips are added to it.
    m_tips.Create(this);
    AddTip(IDC_SSID, _T("32 numerics or characters at most"));
    AddTip(IDC_PASSWORD, _T("8 numerics or characters at least"));
    AddTip(IDC_DEVICE_ID, _T("Server:0, Station/Groups:1~7, Remote/Slave:1~255"));
    CString strPorts;
    strPorts.Format(kRangeFormat, 1, int(kMaxPort));
    AddTip(IDC_LOCAL_PORT, strPorts);
    AddTip(IDC_REMOTE_PORT, strPorts);
    return TRUE;
}

int CWifiSetupDlg::SelectedMode() const
{
    const auto* pMode = dynamic_cast<const CComboBox*>(GetDlgItem(int(IDC_DEVICE_MODE)));
    // This is the list's live selection, so a mode change counts before OK stores it. With nothing
    // selected, GetCurSel gives -1, which the layout treats as a mode without address controls and
    // a limit of 255.
    return pMode ? pMode->GetCurSel() : m_nDeviceMode;
}

void CWifiSetupDlg::ApplyDeviceModeLayout()
{
    const int nMode = SelectedMode();
    BOOL bTranslated = FALSE;
    const UINT nID = GetDlgItemInt(int(IDC_DEVICE_ID), &bTranslated, FALSE);
    // Server forces the ID to 0. Other modes replace an empty, zero or over-limit ID with 1:
    // switching from Remote with ID 200 to Station gives 1, while Remote with ID 5 keeps 5.
    if (nMode == kModeServer) {
        SetDlgItemInt(int(IDC_DEVICE_ID), 0, FALSE);
    } else if (!bTranslated || nID == 0 || nID > DeviceIdLimit(nMode)) {
        SetDlgItemInt(int(IDC_DEVICE_ID), 1, FALSE);
    }
    if (CWnd* pID = GetDlgItem(int(IDC_DEVICE_ID)))
        pID->EnableWindow(nMode != kModeServer);
    for (UINT nControl : kAddressControls) {
        if (CWnd* pControl = GetDlgItem(int(nControl)))
            pControl->ShowWindow(nMode >= kModeRemote ? SW_SHOW : SW_HIDE);
    }
}

void CWifiSetupDlg::EnableAddressFields()
{
    // The IP and mask fields are editable only while the fixed-address button is checked.
    const BOOL bFixed = IsDlgButtonChecked(int(IDC_FIXED_IP)) == BST_CHECKED;
    for (UINT nID : {IDC_IP, IDC_MASK}) {
        if (CWnd* pControl = GetDlgItem(int(nID)))
            pControl->EnableWindow(bFixed);
    }
}

// The mode of the button shown checked, taken at OK only: Cancel leaves the mode as read.
void CWifiSetupDlg::ExchangeAddressMode(CDataExchange* pDX)
{
    pDX->Keep(m_nAddressMode);
    // The mode changes only on a saving exchange; a loading exchange leaves it to the radio
    // buttons set in OnInitDialog.
    if (pDX->m_bSaveAndValidate)
        m_nAddressMode = IsDlgButtonChecked(int(IDC_FIXED_IP)) == BST_CHECKED ? 1 : 0;
}

void CWifiSetupDlg::CheckValues(CDataExchange* pDX)
{
    // Refuse does not return, so the first failing check decides the message and the focused
    // field.
    if (m_strSSID.IsEmpty())
        Refuse(pDX, IDC_SSID, kSsidEmptyMessage);
    if (m_bEncryption && m_strPassword.GetLength() < kMinEncryptedPassword)
        Refuse(pDX, IDC_PASSWORD, _T("Enter 8 numerics or characters at least!"));
    const UINT nLimit = DeviceIdLimit(m_nDeviceMode);
    // The ID is tested against the mode just exchanged. A server's 0 is never tested.
    if (m_nDeviceMode != kModeServer && (m_nDeviceID < 1 || m_nDeviceID > nLimit)) {
        CString strRange;
        strRange.Format(kRangeFormat, 1, int(nLimit));
        Refuse(pDX, IDC_DEVICE_ID, CString(_T("Please enter a ")) + strRange);
    }
    // The address fields are free text here; a value the module cannot take is refused rather
    // than sent as something else.
    std::array<BYTE, 4> ip{};
    std::array<BYTE, 4> mask{};
    CString strIp;
    CString strMask;
    GetDlgItemText(int(IDC_IP), strIp);
    GetDlgItemText(int(IDC_MASK), strMask);
    CString strByteRange;
    strByteRange.Format(kRangeFormat, 0, 255);
    if (!ParseAddress(strIp.Trim(), ip))
        Refuse(pDX, IDC_IP, CString(_T("Please enter a ")) + strByteRange);
    if (!ParseAddress(strMask.Trim(), mask))
        Refuse(pDX, IDC_MASK, CString(_T("Please enter a ")) + strByteRange);
    // The members change only after both addresses parse.
    m_ip = ip;
    m_mask = mask;
}

void CWifiSetupDlg::OnOK()
{
    // If the exchange refuses a value, the dialog stays open and nothing is posted.
    if (!UpdateData(TRUE))
        return;
    PostSettingsRequest(SETTING_WIFI_WRITE);
    CloseLater();
}

// The base OnCancel is not called; closing goes through CloseLater, as after OK.
void CWifiSetupDlg::OnCancel() { CloseLater(); }
