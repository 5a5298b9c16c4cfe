// CModbusPropPage: the main page of the Modbus read and write blocks: slave address, port,
// command (function code), register address, count and cycle, and the controller's data
// address, either derived from a data kind and number ("Auto") or, on a write block, typed as
// hexadecimal data words ("Manual"), with the coil-state dialog for coil writes.
#pragma once

#include "pages/blocks/ModbusTables.h"
#include "pages/blocks/PageTips.h"
#include "pages/controls/HexTextEdit.h"
#include "pages/sheet/BlockPage.h"

class CModbusPropPage : public CBlockPage {
    DECLARE_DYNAMIC(CModbusPropPage)

public:
    explicit CModbusPropPage(int nType);

    int m_nCycle = 0;
    int m_nSlave = 1;
    int m_nPort = 0;
    int m_nCommand = 0;
    int m_nRegister = 0;
    int m_nCount = 1;
    int m_nKind = 0;
    int m_nDataNumber = 0;
    CString m_strData = _T("0");
    CString m_strData2 = _T("0");
    int m_nMode = 0;
    WORD m_wDataAddress = 0;
    WORD m_wDataAddress2 = 0;
    BYTE m_byFunction = 0;
    CPageTips m_tooltip;

    void CopyFromBlock(const CBlockObj& block) override;
    BlockWrite MakeBlockWrite(BOOL bApply) const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    BOOL IsWriteBlock() const;
    const ModbusCommand& Command() const { return GetModbusCommand(m_nType, m_nCommand); }
    void FillCommands();
    // A new command: its kinds, its count rule and the "Config" button.
    void OnCommandChange(int nNewCommand);
    void FillKinds(int nSel);
    void OnMode(int nMode);
    void EnableModeControls();
    void ClampCount();
    void ClampNumber();
    void OnConfig();
    // The function code, the kind and the data address words as the values stand (OK and
    // Apply alike): as the block holds them while the page shows what they derive from as then.
    void SaveFunctionAndAddress();
    // The data address words from the kind and number (Auto) or the typed data (Manual).
    void DeriveDataAddress(const ModbusCommand& command);
    int ReadEditInt(int nID, bool& bRead) const;
    void SetEditInt(int nID, int nValue);

    CHexTextEdit m_editData;
    CHexTextEdit m_editData2;

    // What the data address words derive from, as the page shows it: the kind as the line its
    // list shows, which for a kind the command's list lacks is the first.
    struct AddressSource {
        int nCommand, nMode, nKindLine, nNumber, nCount;
        CString strData, strData2;
        bool operator==(const AddressSource&) const = default;
    };
    AddressSource ShownAddressSource() const;
    // The source the block's function code, kind and words stand for: as given, or as the last
    // Apply stored them. While the page still shows it, they stay as they are; the kind apart
    // from m_nKind, which is the line the list shows whenever the page is shown again.
    AddressSource m_stored{};
    int m_nStoredKind = 0;
};
