/*
 * Declares the sheet rows for the I/O block types in kRows, and the hooks that carry a block's
 * operand and simulated input between the block and its sheet. CopyIn fills the operand page and,
 * where there is one, the simulation page; CopyBack writes them straight back. On Apply,
 * BuildRecord gathers the page values into a SheetApplyRecord, which WriteRecord later applies.
 * Both write paths go through WriteOperand, which parses the operand texts with
 * ApplyIoOperandChoice and tells the host when the block's number moved. Analog inputs fit their
 * simulated values through UpdateSimInputSettings: as a trial that is undone while the page edits,
 * and for real on Apply.
 */
#include "pages/blocks/IoPageRows.h"

#include "blocks/BlockIn.h"
#include "blocks/BlockTypes.h"
#include "document/VetlaDoc.h"
#include "pages/blocks/ConstantsIOPar.h"
#include "pages/blocks/ConstantsPar.h"
#include "pages/blocks/IoOperands.h"
#include "pages/blocks/IoPageIds.h"
#include "pages/blocks/Simulation.h"
#include "pages/sheet/AllPropertySheet.h"
#include "document/AnalogRanges.h"
#include "pages/sheet/BlockPageRegistry.h"
#include "pages/sheet/PageIds.h"
#include "pages/sheet/SheetHooks.h"
#include "pages/sheet/SheetHost.h"

namespace {

// Inputs with operand 0 to 3 may be high speed; any higher operand clears the flag, e.g. operand 4
// stores 0 whatever the page held.
constexpr int kLastHighSpeedInput = 3;

// The operand page with the unit list for the types whose operands come in units.
CBlockPage* CreateOperandPage(int nType)
{
    // Types with no IoOperandKind, as well as those whose kind is not modular, get the plain
    // number page.
    const IoOperandKind* pKind = FindIoOperandKind(nType);
    if (pKind && pKind->IsModular())
        return new CConstantsIOPar(nType);
    return new CConstantsPar(nType);
}

CVetlaDoc* DocumentOf(const CAllPropertySheet& sheet)
{
    return sheet.GetHost() ? sheet.GetHost()->GetSheetDocument() : nullptr;
}

// A modeless sheet follows its block's renumbering; a modal one has the number in its pages.
int EditedBlockNumber(const CAllPropertySheet& sheet)
{
    // Parsed as (sheet number set || no main page) ? sheet number : main page's number, so a -1
    // sheet number falls back to the page's number only when a main page exists.
    return sheet.m_nBlockNumber >= 0 || !sheet.m_pMainPage ? sheet.m_nBlockNumber : sheet.m_pMainPage->m_nBlockNumber;
}

CBlockObj* AnalogInputNumbered(const CAllPropertySheet& sheet, int nNumber)
{
    CVetlaDoc* pDoc = DocumentOf(sheet);
    CBlockObj* pBlock = pDoc ? pDoc->FindBlockByNumber(nNumber) : nullptr;
    // Null unless the number names a block of the document and that block is an analog input.
    return pBlock && pBlock->m_nType == BT_ANALOG_IN ? pBlock : nullptr;
}

// What the analog input would keep of the values, its own left as they are: the fitting of its
// settings is tried on the block and undone.
SimInputValues FittedAnalogInput(const CAllPropertySheet& sheet, SimInputValues values)
{
    CBlockObj* pBlock = AnalogInputNumbered(sheet, EditedBlockNumber(sheet));
    if (!pBlock)
        return values;
    const SimInputValues kept = ReadBlockSimInput(*pBlock);
    // The block's own kind is used, so the sheet's values never change it.
    values.nKind = kept.nKind;
    WriteBlockSimInput(*pBlock, values);
    UpdateSimInputSettings(*DocumentOf(sheet), pBlock, FALSE);
    // The fit runs on the live block with simulating FALSE, and its result is read before the kept
    // values are written back, so the block ends as it started.
    const SimInputValues fitted = ReadBlockSimInput(*pBlock);
    WriteBlockSimInput(*pBlock, kept);
    return fitted;
}

// ---- opening ----

void CopyIn(const CBlockObj& block, CAllPropertySheet& sheet)
{
    CString strOperand;
    strOperand.Format(_T("%d"), block.m_nOperand);
    // The main page's class decides what is filled: the unit page also gets the unit name and, for
    // a CBlockIn, its high-speed flag.
    if (auto* pIo = dynamic_cast<CConstantsIOPar*>(sheet.m_pMainPage)) {
        pIo->m_nIONumber = block.m_nOperand;
        pIo->m_strNumber = strOperand;
        // The unit is the operand divided by the kind's operands per unit, e.g. with 8 per unit,
        // operand 19 is in unit 2.
        pIo->m_strUnit = IoUnitName(block.m_nOperand / pIo->GetKind().nPerUnit);
        if (const auto* pInput = dynamic_cast<const CBlockIn*>(&block))
            pIo->m_bHighSpeed = pInput->m_bHighSpeed;
    } else if (auto* pFlat = dynamic_cast<CConstantsPar*>(sheet.m_pMainPage)) {
        pFlat->m_nIONumber = block.m_nOperand;
        pFlat->m_strNumber = strOperand;
    }
    if (auto* pSim = sheet.FindExtraPage<CSimulation>()) {
        SimInputValues values = ReadBlockSimInput(block);
        // An analog input has no way of operation: its page keeps its own.
        if (pSim->IsAnalog()) {
            values.nKind = pSim->m_nMode;
            // The lambda holds a reference to the sheet, so the page can ask FittedAnalogInput to
            // preview a fit while the user edits; the block is restored after each call.
            pSim->m_fitValues = [&sheet](const SimInputValues& shown) { return FittedAnalogInput(sheet, shown); };
        }
        pSim->SetValues(values);
        pSim->m_nBlockNumber = block.m_nNumber;
    }
}

// ---- the operand ----

void ChosenTexts(const CAllPropertySheet& sheet, CString& strNumber, CString& strUnit)
{
    if (const auto* pIo = dynamic_cast<const CConstantsIOPar*>(sheet.m_pMainPage)) {
        strNumber = pIo->m_strNumber;
        strUnit = pIo->m_strUnit;
    } else if (const auto* pFlat = dynamic_cast<const CConstantsPar*>(sheet.m_pMainPage)) {
        strNumber = pFlat->m_strNumber;
    }
}

// When the texts name no free operand, ApplyIoOperandChoice leaves the block as it is, but the
// high-speed flag is still recomputed from the operand the block has.
void WriteOperand(CBlockObj& block, const CString& strNumber, const CString& strUnit, int bHighSpeed, ISheetHost& host)
{
    const int nOldNumber = block.m_nNumber;
    ApplyIoOperandChoice(block, strNumber, strUnit);
    if (auto* pInput = dynamic_cast<CBlockIn*>(&block))
        pInput->m_bHighSpeed = block.m_nOperand <= kLastHighSpeedInput ? bHighSpeed : 0;
    // Compared against the number taken before the write, so the host hears of a renumbering once,
    // together with the old number.
    if (block.m_nNumber != nOldNumber)
        host.OnBlockRenumbered(block, nOldNumber);
}

// ---- the simulated input ----

// A running input's output as its new way of operation wants it, before the kind is stored.
void FollowSimInputKind(CBlockObj& block, int nNewKind)
{
    // The default case reads the old kind from INPUT_SIM_MODE_PARAMEX, which is why this must run
    // before WriteBlockSimInput overwrites that word.
    int& nOutput = block.m_nPinValue[BLOCK_FIRST_OUTPUT];
    int& bChanged = block.m_bPinChanged[BLOCK_FIRST_OUTPUT];
    switch (nNewKind) {
    case SIM_INPUT_FREQUENCY:
    case SIM_INPUT_PUSH_MAKE:
        // The changed flag is raised only when the forced value differs, e.g. an output already at
        // 0 that switches to push-make stays unflagged.
        if (nOutput)
            bChanged = 1;
        nOutput = 0;
        break;
    case SIM_INPUT_PUSH_BREAK:
        if (!nOutput)
            bChanged = 1;
        nOutput = 1;
        break;
    default:
        // A switch that was a momentary break lets go of the state the break held.
        if (block.m_nParamEx[INPUT_SIM_MODE_PARAMEX] == SIM_INPUT_PUSH_BREAK) {
            nOutput = 0;
            bChanged = 1;
        }
        break;
    }
}


// The direct write path: the operand is always written, the simulated input only when its page was
// touched. Unlike WriteRecord, it does not update the output pin for a new kind and does not tell
// the host, and it fits an analog input as not simulating.
void CopyBack(const CAllPropertySheet& sheet, CBlockObj& block, ISheetHost& host)
{
    CString strNumber;
    CString strUnit;
    ChosenTexts(sheet, strNumber, strUnit);
    const auto* pIo = dynamic_cast<const CConstantsIOPar*>(sheet.m_pMainPage);
    WriteOperand(block, strNumber, strUnit, pIo ? pIo->m_bHighSpeed : 0, host);
    const CSimulation* pSim = sheet.FindExtraPage<CSimulation>();
    if (!pSim || pSim->IsUntouched())
        return;
    SimInputValues values = pSim->GetValues();
    if (pSim->IsAnalog()) {
        // An analog input keeps the block's kind, not the page's.
        values.nKind = block.m_nParamEx[INPUT_SIM_MODE_PARAMEX];
        WriteBlockSimInput(block, values);
        if (CVetlaDoc* pDoc = host.GetSheetDocument())
            UpdateSimInputSettings(*pDoc, &block, FALSE);
        return;
    }
    NormaliseDigitalSimInput(values);
    WriteBlockSimInput(block, values);
}

// The analog input takes the four values at once, so that its sources can fit them.
SimInputValues FitAnalogInput(const CAllPropertySheet& sheet, SimInputValues values)
{
    // Unlike FittedAnalogInput, this uses the sheet's own number, fits with the host's simulating
    // state and leaves the fitted values on the block.
    CBlockObj* pBlock = AnalogInputNumbered(sheet, sheet.m_nBlockNumber);
    if (!pBlock)
        return values;
    values.nKind = pBlock->m_nParamEx[INPUT_SIM_MODE_PARAMEX];
    WriteBlockSimInput(*pBlock, values);
    UpdateSimInputSettings(*DocumentOf(sheet), pBlock, sheet.GetHost()->IsSheetSimulating());
    return ReadBlockSimInput(*pBlock);
}

void BuildRecord(CAllPropertySheet& sheet, SheetApplyRecord& record)
{
    if (auto* pIo = dynamic_cast<CConstantsIOPar*>(sheet.m_pMainPage)) {
        // m_nIONumber is refreshed first, and the high-speed check below reads it.
        pIo->UpdateIONumber();
        // A plain input past operand 3 also loses high speed on the page; the check box is cleared
        // only when the page has a window.
        if (sheet.m_nType == BT_IN && pIo->m_nIONumber > kLastHighSpeedInput) {
            pIo->m_bHighSpeed = 0;
            if (IsWindow(pIo))
                pIo->CheckDlgButton(IDC_IO_HIGH_SPEED, 0);
        }
        record.bHighSpeed = pIo->m_bHighSpeed;
    }
    ChosenTexts(sheet, record.strNumber, record.strUnit);
    if (auto* pSim = sheet.FindExtraPage<CSimulation>(); pSim && !pSim->IsUntouched()) {
        SimInputValues values = pSim->GetValues();
        if (pSim->IsAnalog())
            values = FitAnalogInput(sheet, values);
        else
            NormaliseDigitalSimInput(values);
        // The page then shows the values as they will be stored, fitted or normalised.
        pSim->ShowValues(values);
        record.bHasSim = TRUE;
        record.sim = values;
    }
    // The title is rebuilt from the record's texts only for types with an operand kind and a sheet
    // window.
    if (const IoOperandKind* pKind = FindIoOperandKind(sheet.m_nType); pKind && IsWindow(&sheet))
        sheet.SetTitle(IoSheetTitle(*pKind, record.strNumber, record.strUnit));
}

// Applies a record built by BuildRecord: the operand first, then the simulated values if the page
// gave any.
void WriteRecord(const SheetApplyRecord& record, CBlockObj& block, ISheetHost& host)
{
    WriteOperand(block, record.strNumber, record.strUnit, record.bHighSpeed, host);
    if (!record.bHasSim)
        return;
    SimInputValues values = record.sim;
    CVetlaDoc* pDoc = host.GetSheetDocument();
    if (block.m_nType == BT_ANALOG_IN) {
        values.nKind = block.m_nParamEx[INPUT_SIM_MODE_PARAMEX];
        WriteBlockSimInput(block, values);
    } else {
        // The old kind is taken before FollowSimInputKind and WriteBlockSimInput overwrite it, so
        // the host is told only when the kind really changed during a run.
        const int nOldKind = block.m_nParamEx[INPUT_SIM_MODE_PARAMEX];
        FollowSimInputKind(block, values.nKind);
        WriteBlockSimInput(block, values);
        if (nOldKind != values.nKind && host.IsSheetSimulating())
            host.OnSimInputChanged(block);
    }
    // Applied in a run, the values are an edit that outlasts the run.
    if (pDoc)
        pDoc->m_simInputs.KeepEdit(*pDoc, block);
}

// The same four hooks serve every row that has a page.
const SheetHooks kIoHooks = {CopyIn, CopyBack, BuildRecord, WriteRecord};

const SheetPage kOperandPage = {.pfnCreatePage = CreateOperandPage, .pHooks = &kIoHooks};
// Same operand page as kOperandPage, with the simulation page added as an extra page.
const SheetPage kSimulatedOperandPage = {
    .pfnCreatePage = CreateOperandPage,
    .extraPages = {{CreateSimulationPage, TEXT_KEY_SIMULATION_PAGE, false, true}},
    .pHooks = &kIoHooks,
};

// Each row pairs a block type with its page set; BT_LOW and BT_HIGH name none.
const SheetTypeRow kRows[] = {
    {BT_IN, &kSimulatedOperandPage, 1052},
    // No operand to choose: the list stays empty, but the name and the comment can be edited.
    {BT_CURSOR_KEY, &kOperandPage, 1052},
    {BT_SHIFT, &kOperandPage, 1010},
    {BT_LOW, nullptr, 1080},
    {BT_HIGH, nullptr, 1080},
    {BT_OUT, &kOperandPage, 1079},
    {BT_OPENX, &kOperandPage, 1076},
    {BT_FLAG, &kOperandPage, 1048},
    {BT_ANALOG_IN, &kSimulatedOperandPage, 1023},
    {BT_ANALOG_OUT, &kOperandPage, 1025},
    {BT_ANALOG_FLAG, &kOperandPage, 1048},
    {BT_FKEY, &kSimulatedOperandPage, 1049},
};

}  // namespace

// Returns TRUE only when the block's number changed. A type with no operand kind, text that parses
// to no operand, or an operand that IsIoOperandFree refuses (it is also given the block's current
// operand) each return FALSE before anything is written. Without a document the free check is
// skipped. The number is the kind's base plus the index, e.g. index 5 gives nBase + 5, so choosing
// the operand the block already has returns FALSE.
BOOL ApplyIoOperandChoice(CBlockObj& block, const CString& strNumber, const CString& strUnit)
{
    const IoOperandKind* pKind = FindIoOperandKind(block.m_nType);
    const CVetlaDoc* pDoc = AsVetlaDoc(block.GetDocument());
    if (!pKind)
        return FALSE;
    const std::optional<int> nIndex = ParseIoOperand(*pKind, strNumber, strUnit);
    // A text that names no operand, or one taken meanwhile, keeps the block where it is.
    if (!nIndex || (pDoc && !IsIoOperandFree(*pDoc, block.m_nType, *nIndex, block.m_nOperand)))
        return FALSE;
    const int nOldNumber = block.m_nNumber;
    block.m_nOperand = *nIndex;
    block.m_nNumber = pKind->nBase + *nIndex;
    return block.m_nNumber != nOldNumber;
}

// The rows are a static array, so the span stays valid for the whole run.
std::span<const SheetTypeRow> IoPageRows() { return kRows; }
