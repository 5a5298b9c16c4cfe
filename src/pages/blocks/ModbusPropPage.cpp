/*
 * Edits the settings of a Modbus read or write block (CBlockMR) on a property page. CopyFromBlock
 * copies the block's fields into members and records in m_stored what the data address words
 * derive from. OnInitDialog fills the command list and the kind list for the chosen command, and
 * OnCommand keeps count and number within the command's and kind's limits while the user edits. On
 * save, DoDataExchange validates every field; SaveFunctionAndAddress then recomputes the function
 * code and address words, but only if what they derive from differs from m_stored. MakeBlockWrite
 * copies the saved values into a closure that writes them back into a CBlockMR.
 */
#include "pages/blocks/ModbusPropPage.h"

#include "blocks/BlockMR.h"
#include "blocks/BlockTypes.h"
#include "document/VetlaDoc.h"
#include "pages/blocks/MiscBlockIds.h"
#include "pages/blocks/MiscBlockTemplates.h"
#include "pages/blocks/SetCoilStateDlg.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"

#include <algorithm>
#include <tuple>

IMPLEMENT_DYNAMIC(CModbusPropPage, CBlockPage)

namespace {

// The data boxes hold at most four hex digits, and DoDataExchange accepts only text that
// ParseHexDigits reads within that many digits.
constexpr int kDataDigits = 4;
constexpr LPCTSTR kDataRange = _T("Number(Hex) between 0x0000 and 0xFFFF");
constexpr int kMaxCycle = 9999;
constexpr int kMaxSlave = 255;
constexpr int kMaxRegister = 65535;
// Radio indexes as DDX_Radio counts them from IDC_MODE_AUTO: Auto is 0 and Manual is 1.
constexpr int kModeAuto = 0;
constexpr int kModeManual = 1;

}  // namespace

CModbusPropPage::CModbusPropPage(int nType) : CBlockPage(IDD_MODBUS, nType) { RegisterMiscBlockTemplates(); }

// Only the BT_MW type counts as a write block; every other type this page is built with is handled
// as a read block.
BOOL CModbusPropPage::IsWriteBlock() const { return m_nType == BT_MW; }

void CModbusPropPage::CopyFromBlock(const CBlockObj& block)
{
    // A block of any other class leaves every member at its default.
    const auto* pModbus = dynamic_cast<const CBlockMR*>(&block);
    if (!pModbus)
        return;
    m_nSlave = pModbus->m_bySlave;
    m_nCommand = pModbus->m_byCommand;
    m_byFunction = pModbus->m_byFunction;
    m_nMode = pModbus->m_byMode;
    m_nPort = pModbus->m_nPort;
    m_nRegister = pModbus->m_wRegister;
    m_nCount = pModbus->m_wCount;
    m_wDataAddress = pModbus->m_wFirstData;
    m_wDataAddress2 = pModbus->m_wSecondData;
    m_nDataNumber = pModbus->m_wDataNumber;
    m_nKind = pModbus->m_nDataKind;
    m_strData = pModbus->m_strFirstData;
    m_strData2 = pModbus->m_strSecondData;
    // The block's kind is kept apart from m_nKind so that MakeBlockWrite can write it back
    // unchanged while its source stays as given.
    m_nStoredKind = m_nKind;
    // nKindLine holds the block's kind here only until OnInitDialog replaces it with the line the
    // kind list shows.
    m_stored = {m_nCommand, m_nMode, m_nKind, m_nDataNumber, m_nCount, m_strData, m_strData2};
}

CModbusPropPage::AddressSource CModbusPropPage::ShownAddressSource() const
{
    // GetCurSel gives -1 when the list shows no line, and that value is compared like any other.
    const int nKindLine = static_cast<const CComboBox*>(GetDlgItem(IDC_DATA_KIND))->GetCurSel();
    return {m_nCommand, m_nMode, nKindLine, m_nDataNumber, m_nCount, m_strData, m_strData2};
}

BOOL CModbusPropPage::OnInitDialog()
{
    CBlockPage::OnInitDialog();
    m_editData.SetLimitText(kDataDigits);
    m_editData2.SetLimitText(kDataDigits);
    m_tooltip.Create(*this);
    m_tooltip.SetRange(*this, IDC_SLAVE, 0, kMaxSlave);
    m_tooltip.SetRange(*this, IDC_REGISTER, 0, kMaxRegister);
    m_tooltip.Set(*this, IDC_DATA_FIRST, kDataRange);
    m_tooltip.Set(*this, IDC_DATA_SECOND, kDataRange);
    // Maps the block's function code back to a command line; a zero code or one with no line
    // (index below 0) keeps the command index copied from the block.
    if (const int nIndex = ModbusCommandIndex(m_nType, m_byFunction); m_byFunction && nIndex >= 0)
        m_nCommand = nIndex;
    FillCommands();
    // The command is already current, so the family test in OnCommandChange holds and the kind
    // list keeps the line it showed, or the first if it showed none.
    OnCommandChange(m_nCommand);
    EnableModeControls();
    // A read block cannot choose its mode, so both radios stay disabled.
    if (!IsWriteBlock()) {
        GetDlgItem(IDC_MODE_AUTO)->EnableWindow(FALSE);
        GetDlgItem(IDC_MODE_MANUAL)->EnableWindow(FALSE);
    }
    // Without a document the cycle stays shown; it is hidden only for a document that is not of
    // the new generation.
    if (m_pDocument && !m_pDocument->IsNewGenerationDoc()) {
        for (int nID : {IDC_CYCLE_LABEL, IDC_CYCLE, IDC_CYCLE_NOTE})
            GetDlgItem(nID)->ShowWindow(SW_HIDE);
    } else {
        m_tooltip.SetRange(*this, IDC_CYCLE, 0, kMaxCycle);
    }
    // The given kind as its list shows it; the other values as given, so that a number or
    // count brought into range at opening counts as a change.
    m_stored.nKindLine = static_cast<CComboBox*>(GetDlgItem(IDC_DATA_KIND))->GetCurSel();
    // Undoes the TRUE that OnCommandChange set during setup, so an unchanged page does not count
    // as modified.
    SetModified(FALSE);
    return TRUE;
}

void CModbusPropPage::FillCommands()
{
    auto* pList = static_cast<CComboBox*>(GetDlgItem(IDC_COMMAND));
    pList->ResetContent();
    for (int i = 0; i < MODBUS_COMMAND_COUNT; ++i)
        pList->AddString(GetModbusCommand(m_nType, i).lpszText);
    // A command index past the list selects its last line rather than nothing.
    m_nCommand = std::clamp(m_nCommand, 0, MODBUS_COMMAND_COUNT - 1);
    pList->SetCurSel(m_nCommand);
}

void CModbusPropPage::OnCommandChange(int nNewCommand)
{
    // Command() must be read before m_nCommand is replaced below, since it still names the old
    // command.
    const bool bSameFamily = GetModbusCommand(m_nType, nNewCommand).bCoils == Command().bCoils;
    const int nKind = static_cast<CComboBox*>(GetDlgItem(IDC_DATA_KIND))->GetCurSel();
    m_nCommand = nNewCommand;
    // The kind line is kept only between commands of the same family; switching between a coil
    // command and one that is not resets the list to its first line.
    FillKinds(bSameFamily && nKind >= 0 ? nKind : 0);
    const ModbusCommand& command = Command();
    m_tooltip.SetRange(*this, IDC_COUNT, 1, command.nMaxCount);
    if (IsWriteBlock()) {
        // A single-item write always sends one item, so its count is fixed at 1 and its box is
        // disabled.
        GetDlgItem(IDC_COUNT)->EnableWindow(!command.bSingle);
        if (command.bSingle)
            SetEditInt(IDC_COUNT, 1);
    }
    EnableModeControls();
    // The new command can lower the count limit and change the kinds, so both boxes are clamped
    // again.
    ClampCount();
    ClampNumber();
    SetModified(TRUE);
}

void CModbusPropPage::FillKinds(int nSel)
{
    auto* pList = static_cast<CComboBox*>(GetDlgItem(IDC_DATA_KIND));
    pList->ResetContent();
    for (const ModbusKind& kind : Command().kinds)
        pList->AddString(kind.lpszName);
    // The cast turns -1 into a huge size, so a negative selection also falls back to the first
    // line.
    pList->SetCurSel(size_t(nSel) < Command().kinds.size() ? nSel : 0);
}

void CModbusPropPage::EnableModeControls()
{
    // Reads the radio itself rather than m_nMode, which DoDataExchange updates only when saving.
    const bool bManual = IsDlgButtonChecked(IDC_MODE_MANUAL) != 0;
    GetDlgItem(IDC_DATA_KIND)->EnableWindow(!bManual);
    GetDlgItem(IDC_DATA_NUMBER)->EnableWindow(!bManual);
    GetDlgItem(IDC_DATA_FIRST)->EnableWindow(bManual);
    GetDlgItem(IDC_DATA_SECOND)->EnableWindow(bManual);
    // The coil-state dialog is offered only for a write block in Manual mode with a coil command.
    GetDlgItem(IDC_SETTING_BUTTON)->EnableWindow(IsWriteBlock() && bManual && Command().bCoils);
}

void CModbusPropPage::OnMode(int nMode)
{
    m_nMode = nMode;
    EnableModeControls();
    ClampCount();
    SetModified(TRUE);
}

int CModbusPropPage::ReadEditInt(int nID, bool& bRead) const
{
    CString strText;
    GetDlgItem(nID)->GetWindowText(strText);
    long long nValue = 0;
    // bRead is false when the text is not an integer within the bounds, such as an empty box;
    // callers then ignore the value.
    bRead = AfxParseInteger(strText, -0x7FFFFFFFLL, 0x7FFFFFFFLL, nValue);
    return int(nValue);
}

void CModbusPropPage::SetEditInt(int nID, int nValue)
{
    CString strText;
    strText.Format(_T("%d"), nValue);
    CString strOld;
    GetDlgItem(nID)->GetWindowText(strOld);
    // Writing only a different text keeps an edit from sending change notifications for a value it
    // already shows; OnCommand would otherwise clamp again and mark the page modified.
    if (strOld != strText)
        GetDlgItem(nID)->SetWindowText(strText);
}

void CModbusPropPage::ClampCount()
{
    const ModbusCommand& command = Command();
    bool bRead = false;
    const int nCount = ReadEditInt(IDC_COUNT, bRead);
    // A box being emptied to type anew is left alone; OK refuses it if it stays so.
    if (!bRead || command.bSingle)
        return;
    // With a limit of 125, a typed 300 becomes 125 and a typed 0 becomes 1.
    if (nCount > command.nMaxCount || nCount < 1)
        SetEditInt(IDC_COUNT, std::clamp(nCount, 1, command.nMaxCount));
}

void CModbusPropPage::ClampNumber()
{
    const int nKind = static_cast<CComboBox*>(GetDlgItem(IDC_DATA_KIND))->GetCurSel();
    const int nLast = GetModbusKind(Command(), nKind).nLast;
    m_tooltip.SetRange(*this, IDC_DATA_NUMBER, 0, nLast);
    bool bRead = false;
    const int nNumber = ReadEditInt(IDC_DATA_NUMBER, bRead);
    // Only an upper overrun is pulled down: with a last number of 99, a typed 150 becomes 99. A
    // negative value stays until DDV_MinMaxInt refuses it on save.
    if (bRead && nNumber > nLast)
        SetEditInt(IDC_DATA_NUMBER, nLast);
}

BOOL CModbusPropPage::PreTranslateMessage(MSG* pMsg)
{
    // The tips see every message before the base page handles it.
    m_tooltip.Relay(pMsg);
    return CBlockPage::PreTranslateMessage(pMsg);
}

void CModbusPropPage::OnConfig()
{
    CSetCoilStateDlg dlg(this);
    dlg.m_nCommand = m_nCommand;
    bool bRead = false;
    // The dialog starts from the count in the box, not from m_nCount, which only a saving exchange
    // updates.
    dlg.m_nCount = ReadEditInt(IDC_COUNT, bRead);
    dlg.m_strData = m_editData.GetText();
    dlg.m_strData2 = m_editData2.GetText();
    if (dlg.DoModal() != IDOK)
        return;
    // Only OK changes the boxes; m_strData and m_strData2 follow at the next saving exchange.
    m_editData.SetWindowText(dlg.m_strData);
    m_editData2.SetWindowText(dlg.m_strData2);
    SetModified(TRUE);
}

void CModbusPropPage::DoDataExchange(CDataExchange* pDX)
{
    CBlockPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DATA_FIRST, m_editData);
    DDX_Control(pDX, IDC_DATA_SECOND, m_editData2);
    DDX_Text(pDX, IDC_CYCLE, m_nCycle);
    DDV_MinMaxInt(pDX, m_nCycle, 0, kMaxCycle);
    DDX_Text(pDX, IDC_SLAVE, m_nSlave);
    DDV_MinMaxInt(pDX, m_nSlave, 0, kMaxSlave);
    ExchangeChoice(pDX, IDC_PORT, m_nPort);
    // On load, FillCommands fills and selects the command list, so the list is only read here when
    // saving.
    if (pDX->m_bSaveAndValidate)
        ExchangeChoice(pDX, IDC_COMMAND, m_nCommand);
    DDX_Text(pDX, IDC_REGISTER, m_nRegister);
    DDV_MinMaxInt(pDX, m_nRegister, 0, kMaxRegister);
    DDX_Text(pDX, IDC_COUNT, m_nCount);
    // The count limit follows the command just saved above.
    DDV_MinMaxInt(pDX, m_nCount, 1, Command().nMaxCount);
    ExchangeChoice(pDX, IDC_DATA_KIND, m_nKind);
    DDX_Text(pDX, IDC_DATA_NUMBER, m_nDataNumber);
    // The limit uses the kind just saved, so the kind must be exchanged first.
    DDV_MinMaxInt(pDX, m_nDataNumber, 0, GetModbusKind(Command(), m_nKind).nLast);
    for (auto [nID, pText] : {std::pair{IDC_DATA_FIRST, &m_strData}, std::pair{IDC_DATA_SECOND, &m_strData2}}) {
        DDX_Text(pDX, nID, *pText);
        int nValue = 0;
        if (pDX->m_bSaveAndValidate && !ParseHexDigits(*pText, kDataDigits, nValue)) {
            AfxMessageBox(kDataRange, MB_ICONEXCLAMATION);
            // Fail ends the exchange, so an invalid first word stops before the second is checked
            // and before SaveFunctionAndAddress runs.
            pDX->Fail();
        }
    }
    DDX_Radio(pDX, IDC_MODE_AUTO, m_nMode);
    // Runs only after every field has passed validation.
    if (pDX->m_bSaveAndValidate)
        SaveFunctionAndAddress();
}

void CModbusPropPage::SaveFunctionAndAddress()
{
    // A kind the command's list lacks (a read block's third, from a file or an upload) shows
    // as the first line, and a new block has no function code yet: while nothing they derive
    // from changed, the block keeps its kind, code and words rather than have them rewritten,
    // the words moved into the first kind's area.
    if (ShownAddressSource() == m_stored)
        return;
    // The function code is taken from the chosen command and replaces the one the block held.
    m_byFunction = ModbusFunctionCode(m_nType, m_nCommand);
    DeriveDataAddress(Command());
    // A new snapshot, so a later Apply with nothing changed leaves the code and words alone.
    m_stored = ShownAddressSource();
    m_nStoredKind = m_nKind;
}

void CModbusPropPage::DeriveDataAddress(const ModbusCommand& command)
{
    // A read block always reads into the kind's area: its mode cannot be chosen.
    if (m_nMode != kModeManual || !IsWriteBlock()) {
        // Auto mode: the kind's offset plus the number, cut to a WORD. For example, number 5 with
        // offset 1000 gives 1005.
        m_wDataAddress = WORD(m_nDataNumber + GetModbusKind(command, m_nKind).nOffset);
        m_wDataAddress2 = 0;
        return;
    }
    int nFirst = 0;
    int nSecond = 0;
    // Return values go unchecked because this runs only from a saving exchange, which has already
    // refused text that does not parse.
    ParseHexDigits(m_strData, kDataDigits, nFirst);
    ParseHexDigits(m_strData2, kDataDigits, nSecond);
    const ModbusDataWords words = ManualDataWords(m_byFunction, m_nCount, nFirst, nSecond);
    m_wDataAddress = words.wFirst;
    m_wDataAddress2 = words.wSecond;
    // The command keeps only the data it sends (a count of coils keeps that many bits): the
    // boxes show what was kept, not what was typed.
    for (auto [pEdit, pText, wKept] : {std::tuple{&m_editData, &m_strData, m_wDataAddress},
                                        std::tuple{&m_editData2, &m_strData2, m_wDataAddress2}}) {
        CString strKept;
        // %X writes uppercase hex without leading zeros: a kept word of 0x00AB shows as AB,
        // replacing a typed 00ab.
        strKept.Format(_T("%X"), int(wKept));
        if (strKept != *pText)
            pEdit->SetWindowText(strKept);
        *pText = strKept;
    }
}

BOOL CModbusPropPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(DWORD(wParam));
    const int nCode = HIWORD(DWORD(wParam));
    switch (nID) {
    case IDC_MODE_AUTO:
    case IDC_MODE_MANUAL:
        if (nCode == BN_CLICKED)
            OnMode(nID == IDC_MODE_MANUAL ? kModeManual : kModeAuto);
        return TRUE;
    case IDC_COMMAND:
        if (nCode == CBN_SELCHANGE)
            OnCommandChange(static_cast<CComboBox*>(GetDlgItem(IDC_COMMAND))->GetCurSel());
        return TRUE;
    case IDC_COUNT:
    case IDC_DATA_NUMBER:
        // EN_UPDATE comes before the box repaints, so a value out of range is clamped before it is
        // shown; EN_CHANGE then marks the page modified.
        if (nCode == EN_UPDATE) {
            if (nID == IDC_COUNT)
                ClampCount();
            else
                ClampNumber();
        } else if (nCode == EN_CHANGE) {
            SetModified(TRUE);
        }
        return TRUE;
    case IDC_DATA_KIND:
        if (nCode == CBN_SELCHANGE) {
            ClampNumber();
            SetModified(TRUE);
        }
        return TRUE;
    case IDC_SETTING_BUTTON:
        if (nCode == BN_CLICKED)
            OnConfig();
        return TRUE;
    case IDC_PORT:
        if (nCode == CBN_SELCHANGE)
            SetModified(TRUE);
        return TRUE;
    case IDC_CYCLE:
    case IDC_SLAVE:
    case IDC_REGISTER:
    case IDC_DATA_FIRST:
    case IDC_DATA_SECOND:
        if (nCode == EN_CHANGE)
            SetModified(TRUE);
        return TRUE;
    default:
        // Every ID handled above returns TRUE for every notification code; only other IDs reach
        // the base page.
        return CBlockPage::OnCommand(wParam, lParam);
    }
}

BlockWrite CModbusPropPage::MakeBlockWrite(BOOL) const
{
    struct Values {
        int nSlave, nCommand, nFunction, nMode, nPort, nRegister, nCount, nAddress, nAddress2, nNumber, nKind;
        CString strData, strData2;
    };
    // The values are copied into the closure, and it holds the stored kind rather than m_nKind, so
    // a kind the list lacks is written back unchanged.
    const Values v{m_nSlave,         m_nCommand,      m_byFunction,  m_nMode,         m_nPort,
                   m_nRegister,      m_nCount,        m_wDataAddress, m_wDataAddress2, m_nDataNumber,
                   m_nStoredKind,    m_strData,       m_strData2};
    return [v](CBlockObj& block) {
        auto* pModbus = dynamic_cast<CBlockMR*>(&block);
        // A block of another class is left untouched.
        if (!pModbus)
            return;
        // The casts hold the validated ranges: slave 0 to 255 fits in a BYTE and register 0 to
        // 65535 fits in a WORD.
        pModbus->m_bySlave = BYTE(v.nSlave);
        pModbus->m_byCommand = BYTE(v.nCommand);
        pModbus->m_byFunction = BYTE(v.nFunction);
        pModbus->m_byMode = BYTE(v.nMode);
        pModbus->m_nPort = v.nPort;
        pModbus->m_wRegister = WORD(v.nRegister);
        pModbus->m_wCount = WORD(v.nCount);
        pModbus->m_wFirstData = WORD(v.nAddress);
        pModbus->m_wSecondData = WORD(v.nAddress2);
        pModbus->m_wDataNumber = WORD(v.nNumber);
        pModbus->m_nDataKind = v.nKind;
        pModbus->m_strFirstData = v.strData;
        pModbus->m_strSecondData = v.strData2;
    };
}
