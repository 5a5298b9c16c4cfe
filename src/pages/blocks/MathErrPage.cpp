/*
 * Builds and runs the page of the math-error block: the watched math block, the error kind,
 * automatic reset, retentivity and protection. The dialog template is built in code and registered
 * once. FillMathBlocks lists the document's BT_AMATH blocks and selects the watched one by number.
 * CopyToBlock and AddToApplyRecord both pack the page fields into a MathErrValues for
 * WriteMathErr; the latter stores a writer holding a copy of them. The list index is written only
 * after the user picks a line, so an untouched page keeps the block's index.
 */
#include "pages/blocks/MathErrPage.h"

#include "blocks/BlockRelay.h"
#include "blocks/BlockTypes.h"
#include "document/BlockNames.h"
#include "document/VetlaDoc.h"
#include "pages/blocks/FunctionPageIds.h"
#include "pages/blocks/FunctionTemplates.h"
#include "pages/blocks/PageReferences.h"
#include "pages/sheet/PageIds.h"
#include "pages/sheet/ReferenceRow.h"
#include "pages/sheet/SheetApplyRecord.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CMathErr, CBlockPage)

namespace {

// Three error kinds, matched by three radio IDs counting up from IDC_MATHERR_ZERO_DIVISION.
constexpr int kErrorKinds = 3;

DialogTemplate MathErrTemplate()
{
    DialogTemplate t = ParameterPage(IDD_MATH_ERROR, CSize(256, 187));
    AddBlockNameRow(t);
    t.items.push_back(PageLabel(_T("Referenced mathematical instruction block"), CRect(10, 32, 200, 42), 1278));
    t.items.push_back(PageCombo(UINT(IDC_MATHERR_BLOCKS), CRect(10, 44, 200, 120)));
    const LPCTSTR kinds[kErrorKinds] = {_T("Zero division"), _T("OverFlow"), _T("Zero division or Overflow")};
    // The radios sit 12 units apart, e.g. the third spans 100 to 110. Only the first starts a
    // group and takes the tab stop, so the three form one group for DDX_Radio.
    for (int i = 0; i < kErrorKinds; ++i) {
        DialogItemTemplate radio = DialogItem(UINT(IDC_MATHERR_ZERO_DIVISION + i), WC_BUTTON,
                                              BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0),
                                              CRect(18, 76 + 12 * i, 190, 86 + 12 * i), kinds[i]);
        t.items.push_back(radio);
    }
    DialogItemTemplate reset = PageCheck(UINT(IDC_MATHERR_AUTO_RESET), _T("Automatically reset"), CRect(10, 120, 120, 132));
    // WS_GROUP here starts a new group, which ends the radio group after the third radio.
    reset.dwStyle |= WS_GROUP;
    t.items.push_back(reset);
    t.items.push_back(PageCheck(UINT(IDC_PAGE_RETENTIVITY), _T("Retentivity"), CRect(10, 136, 120, 148)));
    t.items.push_back(PageCheck(UINT(IDC_PAGE_PROTECTION), _T("Protection Active"), CRect(10, 152, 120, 164)));
    // Frames come after what they hold, which so stays in front of them.
    t.items.push_back(PageGroup(_T("Error to be detected"), CRect(10, 62, 200, 114)));
    return t;
}

// Field order matters: both callers fill this struct by position.
struct MathErrValues {
    int nAutoReset;
    int nProtection;
    int nRetentive;
    int nListIndex;
    int nErrorKind;
    int nRefNumber;
    BOOL bBlockChosen;
};

void WriteMathErr(const MathErrValues& v, CBlockObj& block)
{
    block.m_nParamEx[MATHERR_AUTO_RESET_PARAMEX] = v.nAutoReset;
    block.m_nParam[BLOCK_PROTECTION_PARAM] = v.nProtection;
    block.m_nParam[BLOCK_RETENTIVE_PARAM] = v.nRetentive;
    block.m_nParam[MATHERR_ERROR_PARAM] = v.nErrorKind;
    // The reference flag follows the number, set for 0 or more and cleared for -1. This runs first
    // because the index line below reads m_pRefBlock[0].
    WriteReference(block, 0, v.nRefNumber >= 0, v.nRefNumber);
    // The list index is 0 while a block is watched, once the user chose in the list.
    if (v.bBlockChosen)
        block.m_nParam[MATHERR_BLOCK_INDEX_PARAM] = block.m_pRefBlock[0] ? 0 : v.nListIndex;
}

}  // namespace

CMathErr::CMathErr(int nType) : CBlockPage(IDD_MATH_ERROR, nType)
{
    RegisterPageTemplateOnce(IDD_MATH_ERROR, MathErrTemplate);
}

void CMathErr::CopyFromBlock(const CBlockObj& block)
{
    m_nMathBlockIndex = block.m_nParam[MATHERR_BLOCK_INDEX_PARAM];
    m_nErrorKind = block.m_nParam[MATHERR_ERROR_PARAM];
    m_bAutoReset = block.m_nParamEx[MATHERR_AUTO_RESET_PARAMEX];
    m_bRetentive = block.m_nParam[BLOCK_RETENTIVE_PARAM];
    m_bProtection = block.m_nParam[BLOCK_PROTECTION_PARAM];
    m_nBlockNumber = block.m_nNumber;
    // The number comes from the referenced block itself, or is -1 when there is none.
    m_nRefNumber = block.m_pRefBlock[0] ? block.m_pRefBlock[0]->m_nNumber : -1;
}

void CMathErr::CopyToBlock(CBlockObj& block) const
{
    WriteMathErr({m_bAutoReset, m_bProtection, m_bRetentive, m_nMathBlockIndex, m_nErrorKind, m_nRefNumber,
                  m_bBlockChosen},
                 block);
}

// The writer derives the flag and the list index from the chosen block, for OK and Apply alike.
void CMathErr::AddToApplyRecord(SheetApplyRecord& record)
{
    const MathErrValues values{m_bAutoReset, m_bProtection, m_bRetentive, m_nMathBlockIndex,
                               m_nErrorKind, m_nRefNumber, m_bBlockChosen};
    // The writer holds a copy of the values, not the page.
    record.writers.emplace_back([values](CBlockObj& block) { WriteMathErr(values, block); });
}

BOOL CMathErr::OnInitDialog()
{
    CBlockPage::OnInitDialog();
    FillMathBlocks();
    return TRUE;
}

void CMathErr::FillMathBlocks()
{
    auto* pList = static_cast<CComboBox*>(GetDlgItem(IDC_MATHERR_BLOCKS));
    if (!pList)
        return;
    pList->ResetContent();
    // Index 0 is the no-block line, which is selected when no match is found.
    pList->AddString(MATHERR_NO_BLOCK);
    int nSelect = 0;
    if (m_pDocument) {
        for (POSITION pos = m_pDocument->m_blockList.GetHeadPosition(); pos;) {
            const auto* pBlock = static_cast<const CBlockObj*>(m_pDocument->m_blockList.GetNext(pos));
            if (pBlock->m_nType != BT_AMATH)
                continue;
            CString strCaption;
            g_mapBlockCaption.Lookup(BT_AMATH, strCaption);
            CString strLine;
            // Each line is B, the number relative to NUM_FUNCTION_BLOCK and the caption, the form
            // OnSelectMathBlock parses back with NumberOfLine.
            strLine.Format(_T("B%d%s"), pBlock->m_nNumber - NUM_FUNCTION_BLOCK, LPCTSTR(strCaption));
            const int nItem = pList->AddString(strLine);
            // The first matching line wins.
            if (nSelect == 0 && pBlock->m_nNumber == m_nRefNumber)
                nSelect = nItem;
        }
    }
    // A watched block that is no longer a math block of the document is not offered.
    if (nSelect == 0)
        m_nRefNumber = -1;
    pList->SetCurSel(nSelect);
}

void CMathErr::DoDataExchange(CDataExchange* pDX)
{
    CBlockPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_MATHERR_AUTO_RESET, m_bAutoReset);
    DDX_Check(pDX, IDC_PAGE_PROTECTION, m_bProtection);
    DDX_Check(pDX, IDC_PAGE_RETENTIVITY, m_bRetentive);
    // Until the user chooses, the index is not read, so the block's own index survives.
    if (pDX->m_bSaveAndValidate && m_bBlockChosen)
        ExchangeChoice(pDX, IDC_MATHERR_BLOCKS, m_nMathBlockIndex);
    // The radio group is read into 0, 1 or 2, in the order of the radio IDs.
    DDX_Radio(pDX, IDC_MATHERR_ZERO_DIVISION, m_nErrorKind);
}

void CMathErr::OnSelectMathBlock()
{
    const auto* pList = static_cast<CComboBox*>(GetDlgItem(IDC_MATHERR_BLOCKS));
    const int nSel = pList->GetCurSel();
    CString strLine;
    if (nSel > 0)
        pList->GetLBText(nSel, strLine);
    m_nRefNumber = nSel > 0 ? CReferenceRow::NumberOfLine(strLine) : -1;
    m_bBlockChosen = TRUE;
}

BOOL CMathErr::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(DWORD(wParam));
    const int nCode = HIWORD(DWORD(wParam));
    if (nID == IDC_MATHERR_BLOCKS && nCode == CBN_SELCHANGE)
        OnSelectMathBlock();
    // A radio click sets the kind at once, e.g. the third radio gives 2, zero division or
    // overflow.
    if (nID >= IDC_MATHERR_ZERO_DIVISION && nID < IDC_MATHERR_ZERO_DIVISION + kErrorKinds && nCode == BN_CLICKED)
        m_nErrorKind = nID - IDC_MATHERR_ZERO_DIVISION;
    const bool bChange = (nCode == CBN_SELCHANGE && nID == IDC_MATHERR_BLOCKS) ||
                         (nCode == BN_CLICKED && (nID == IDC_MATHERR_AUTO_RESET || nID == IDC_PAGE_PROTECTION ||
                                                  nID == IDC_PAGE_RETENTIVITY ||
                                                  (nID >= IDC_MATHERR_ZERO_DIVISION &&
                                                   nID < IDC_MATHERR_ZERO_DIVISION + kErrorKinds)));
    if (bChange)
        SetModified(TRUE);
    // Every command is still passed on to the base page.
    return CBlockPage::OnCommand(wParam, lParam);
}
