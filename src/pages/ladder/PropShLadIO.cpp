/*
 * Runs the property sheet of one ladder element: the operand page, the comment page, and a
 * simulation page. The simulation page is added only when the element's operand is a simulated
 * input at construction. CopyIn loads the operand, its comment and its simulated input from the
 * document. The modal OK path, CopyBack, writes them back into the element and the document.
 * OnApplyNow packs the same values into a SheetApplyRecord and hands it to the host.
 * ChosenOperandComment and ChosenSimValues keep a changed operand from inheriting the old
 * operand's unedited comment or values. A modeless sheet deletes itself after telling the host.
 */
#include "pages/ladder/PropShLadIO.h"

#include "blocks/BlockObj.h"
#include "document/VetlaDoc.h"
#include "pages/ladder/LadderApply.h"
#include "pages/ladder/LadderOperands.h"
#include "document/AnalogRanges.h"
#include "pages/sheet/PageIds.h"
#include "pages/sheet/PageTexts.h"
#include "pages/sheet/SheetApplyRecord.h"
#include "pages/sheet/SheetButtons.h"
#include "pages/sheet/SheetHost.h"
#include "platform/ui/KeyState.h"

IMPLEMENT_DYNAMIC(CPropShLadIO, CBlockSheetBase)

CPropShLadIO::CPropShLadIO(const CBlockObj& element, LPCTSTR pszCaption, ISheetHost* pHost, UINT iSelectPage)
    : CBlockSheetBase(pszCaption, pHost, iSelectPage),
      m_pLadPage(std::make_unique<CPropPageLadIO>()),
      m_nElementNumber(element.m_nNumber),
      m_nType(element.m_nType),
      m_pHost(pHost)
{
    // The page needs the document before its window exists, because FillList reads it in
    // OnInitDialog.
    m_pLadPage->m_pDocument = GetDocument();
    AddPage(m_pLadPage.get());
    AddPage(&m_pageComment);
    // The decision is taken once, from the operand at construction. A later pick of a non-input
    // operand leaves the page in place, but ChosenSimValues and ShowSimInput skip it.
    if (IsLadderSimulatedInput(element.m_nOperand)) {
        m_pSimPage = std::make_unique<CSimulation>(element.m_nType);
        m_pSimPage->m_pDocument = GetDocument();
        m_pSimPage->m_bSimulating = m_bModeless;
        m_pSimPage->m_nBlockNumber = element.m_nNumber;
        if (IsLadderAnalogInput(element.m_nOperand))
            m_pSimPage->m_fitValues = [this](const SimInputValues& shown) { return FittedSimValues(shown); };
        AddPage(m_pSimPage.get());
        // Values the user set stay for whichever operand OK takes; else the page follows the pick.
        m_pLadPage->m_onPick = [this](int nOperand) {
            // Once the user has edited the simulation page, later picks no longer replace what it
            // shows.
            if (const CVetlaDoc* pDoc = GetDocument(); pDoc && m_pSimPage->IsUntouched())
                ShowSimInput(*pDoc, nOperand);
        };
    }
}

CPropShLadIO::~CPropShLadIO() = default;

// Without a host there is no document, and the callers that need one return early.
CVetlaDoc* CPropShLadIO::GetDocument() const { return m_pHost ? m_pHost->GetSheetDocument() : nullptr; }

void CPropShLadIO::CopyIn(const CBlockObj& element)
{
    m_pLadPage->m_nOperand = element.m_nOperand;
    m_pLadPage->m_nType = element.m_nType;
    const CVetlaDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    m_pageComment.m_strComment = ReadLadderComment(*pDoc, element.m_nOperand);
    // This remembers the text as loaded, so ChosenOperandComment can tell whether the user edited
    // it.
    m_strShownComment = m_pageComment.m_strComment;
    if (m_pSimPage) {
        // The input is read in the mode the simulation page is currently in.
        m_pSimPage->SetValues(ReadLadderSimInput(*pDoc, element.m_nType, element.m_nOperand, m_pSimPage->m_nMode));
    }
}

SimInputValues CPropShLadIO::NormalisedSimValues(const CBlockObj& element, int nOperand) const
{
    SimInputValues values = m_pSimPage->GetValues();
    const CVetlaDoc* pDoc = GetDocument();
    if (IsLadderAnalogInput(nOperand) && pDoc)
        return FitLadderAnalogInput(*pDoc, const_cast<CBlockObj&>(element), values);
    NormaliseDigitalSimInput(values);
    return values;
}

SimInputValues CPropShLadIO::FittedSimValues(const SimInputValues& values) const
{
    CVetlaDoc* pDoc = GetDocument();
    // The element is looked up again by number because it may have gone, or changed its operand,
    // while the sheet was open. In either case the values come back unchanged.
    CBlockObj* pElement = pDoc ? pDoc->FindBlockByNumber(m_nElementNumber) : nullptr;
    if (!pElement || !IsLadderAnalogInput(pElement->m_nOperand))
        return values;
    return FitLadderAnalogInput(*pDoc, *pElement, values);
}

void CPropShLadIO::CopyBack(CBlockObj& element)
{
    CVetlaDoc* pDoc = GetDocument();
    if (!pDoc || !m_pHost)
        return;
    // The old operand is captured before SetLadderOperand changes the element.
    const int nOldOperand = element.m_nOperand;
    // Both choices are made before SetLadderOperand, while the element still has its old operand
    // to compare against.
    const std::optional<SimInputValues> sim = ChosenSimValues(element, m_pLadPage->m_nOperand);
    const CString strComment = ChosenOperandComment(*pDoc, nOldOperand, m_pLadPage->m_nOperand);
    SetLadderOperand(element, m_pLadPage->m_nOperand, *m_pHost);
    if (sim)
        pDoc->m_mapOperandSim.SetAt(element.m_nOperand, ToOperandRecord(*sim));
    StoreLadderComment(*pDoc, element.m_nOperand, strComment);
}

std::optional<SimInputValues> CPropShLadIO::ChosenSimValues(const CBlockObj& element, int nNewOperand) const
{
    if (!m_pSimPage || !IsLadderSimulatedInput(nNewOperand))
        return std::nullopt;
    // Values nobody changed are not written: the operand keeps its record, or goes on without
    // one, whichever operand the sheet now names.
    if (m_pSimPage->IsUntouched())
        return std::nullopt;
    return NormalisedSimValues(element, nNewOperand);
}

CString CPropShLadIO::ChosenOperandComment(const CVetlaDoc& doc, int nOldOperand, int nNewOperand) const
{
    // For example, operand 3 shows "pump" and the user picks 5 without editing. The text still
    // equals m_strShownComment, so operand 5's own comment is kept. An edited text would go to 5
    // instead.
    if (nNewOperand != nOldOperand && m_pageComment.m_strComment == m_strShownComment)
        return ReadLadderComment(doc, nNewOperand);
    return m_pageComment.m_strComment;
}

BOOL CPropShLadIO::OnApplyNow()
{
    CPropertyPage* pActive = GetActivePage();
    // UpdateData(TRUE) runs the active page's validation; a refusal keeps the sheet open and sends
    // nothing.
    if (pActive && IsWindow(pActive) && !pActive->UpdateData(TRUE))
        return FALSE;
    // The search text is checked whichever page is active, and the operand page is brought forward
    // so the message has its context.
    if (!m_pLadPage->CheckSearchText()) {
        SetActivePage(m_pLadPage.get());
        return FALSE;
    }
    CVetlaDoc* pDoc = GetDocument();
    CBlockObj* pElement = pDoc ? pDoc->FindBlockByNumber(m_nElementNumber) : nullptr;
    // The element went while its sheet was open: nothing to write into.
    if (!pElement || pElement->m_nType != m_nType || !m_pHost)
        return TRUE;
    SheetApplyRecord record;
    record.nType = m_nType;
    record.nBlockNumber = m_nElementNumber;
    m_pLadPage->SaveSelectedOperand();
    record.nOperand = m_pLadPage->m_nOperand;
    if (const std::optional<SimInputValues> sim = ChosenSimValues(*pElement, record.nOperand)) {
        // The page shows the normalised values, so the user sees what is sent.
        m_pSimPage->ShowValues(*sim);
        record.bHasSim = TRUE;
        record.sim = *sim;
    }
    record.strComment = ChosenOperandComment(*pDoc, pElement->m_nOperand, record.nOperand);
    const BOOL bWritten = m_pHost->ApplySheetValues(record);
    if (bWritten) {
        // Resetting the shown comment makes the written text the baseline for the next Apply. The
        // simulation page then follows the operand the element now holds.
        ShowComment(record.strComment);
        ShowSimInput(*pDoc, pElement->m_nOperand);
    }
    // The modified flags are cleared whether or not the host wrote the values.
    SetPagesModified(FALSE);
    if (pActive && IsWindow(pActive))
        pActive->SetFocus();
    // An undo snapshot is taken only after a successful write, one per Apply.
    if (bWritten)
        pDoc->m_undo.SaveState(pDoc);
    return TRUE;
}

void CPropShLadIO::ShowComment(const CString& strComment)
{
    m_pageComment.m_strComment = strComment;
    m_strShownComment = strComment;
    if (IsWindow(&m_pageComment))
        m_pageComment.UpdateData(FALSE);
}

void CPropShLadIO::ShowSimInput(const CVetlaDoc& doc, int nOperand)
{
    if (!m_pSimPage || !IsLadderSimulatedInput(nOperand))
        return;
    m_pSimPage->ShowValues(ReadLadderSimInput(doc, m_nType, nOperand, m_pSimPage->m_nMode));
}

void CPropShLadIO::SetPagesModified(BOOL bModified)
{
    m_pLadPage->SetModified(bModified);
    if (m_pSimPage)
        m_pSimPage->SetModified(bModified);
    m_pageComment.SetModified(bModified);
}

BOOL CPropShLadIO::OnInitDialog()
{
    const BOOL bResult = CBlockSheetBase::OnInitDialog();
    if (m_bModeless)
        ShowModelessButtonStrip(*this);
    SetSheetButtonTexts(*this);
    // The comment page receives the operand page's window rectangle in screen coordinates.
    if (IsWindow(m_pLadPage.get()))
        m_pLadPage->GetWindowRect(m_pageComment.m_rcPage);
    PlaceSheetOverMainWindow(*this, m_nCascade);
    // The sheet has no help topic of its own.
    if (CWnd* pHelp = GetDlgItem(IDHELP))
        pHelp->EnableWindow(FALSE);
    return bResult;
}

void CPropShLadIO::PostNcDestroy()
{
    // Only a modeless sheet is deleted here; a modal one stays with the code that created it.
    CBlockSheetBase::PostNcDestroy();
    if (!m_bModeless)
        return;
    // The host is told before deletion so it can drop its pointer, and no member is touched after
    // delete this.
    if (m_pHost)
        m_pHost->OnLadderSheetDestroyed(this);
    delete this;
}
