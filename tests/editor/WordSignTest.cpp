// Every place that shows a controller's or a simulation's 16-bit word as a number, walked with
// the edge words: the I/O monitor's register cells, the Outputs bar, the message-text display,
// the value box on the screen and on paper, and the sheet's live value. The analog words are
// signed everywhere; only the code converter's input shows its bits, in hexadecimal.
#include "SimulationFrame.h"

#include "blocks/BlockTypes.h"
#include "blocks/BlockWord.h"
#include "controller/IOStatusGrid.h"
#include "editor/OutputsBarDlg.h"
#include "pages/sheet/LiveValues.h"
#include "platform/gdi/DC.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace {

class WordSignTest : public SimulationFrameTest {
protected:
    CBlockObj* AddFed(int nType, int nNumber, const CBlockObj* pSource)
    {
        CBlockObj* pBlock = Add(m_view.CreateBlockObject(nType), nNumber);
        pBlock->m_nPinSource[0] = pSource->m_nNumber;
        return pBlock;
    }
    // str when a paint of the running diagram, on the screen or on paper, draws it.
    std::string Drawn(bool bPrinting, const std::string& str)
    {
        RecordingSurface surface{SIZE{1200, 800}};
        CDC dc(surface);
        dc.m_bPrinting = bPrinting;
        m_view.DrawDiagram(&dc, !bPrinting);
        for (const auto& record : surface.Records()) {
            if (record.kind == RecordingSurface::Kind::Text && CString(record.text.c_str()).ToUtf8() == str)
                return str;
        }
        return "not drawn";
    }
    std::string DisplayText(CBlockObj& block, int nParamId)
    {
        CString str;
        const CSimContext sim = m_view.MakeSimContext();
        block.GetWidgetValueText(&sim, &str, nParamId, 0);
        return str.ToUtf8();
    }
};

std::string Formatted(LPCTSTR pszFormat, auto value)
{
    CString str;
    str.Format(pszFormat, value);
    return str.ToUtf8();
}

// The monitor's cell that shows register 0 of the area, as a polling cycle fills it.
std::string MonitorCell(IOStatusView view, int nArea, int nCol, WORD w)
{
    CIOStatusGrid grid;
    grid.LayOut(view);
    CIOStatusCycle::Result result;
    result.areas[std::size_t(nArea)] = {BYTE(w >> 8), BYTE(w & 0xFF)};
    grid.Fill(view, result);
    return grid.GetItemText(1, nCol).ToUtf8();
}

TEST_F(WordSignTest, EveryPlaceShowsAWordWithTheSignOfItsKind)
{
    // A mask block puts the word out; the analog output, the analog flag, a second mask block
    // and the code converter read it.
    CBlockObj* pSource = Add(m_view.CreateBlockObject(BT_ORM), NUM_FUNCTION_BLOCK);
    AddFed(BT_ANALOG_OUT, NUM_ANALOG_OUT, pSource);
    CBlockObj* pAnalogFlag = AddFed(BT_ANALOG_FLAG, NUM_ANALOG_FLAG, pSource);
    CBlockObj* pMask = AddFed(BT_XORM, NUM_FUNCTION_BLOCK + 1, pSource);
    CBlockObj* pBin = AddFed(BT_BIN, NUM_FUNCTION_BLOCK + 2, pSource);
    CMainFrame mainFrame;
    ASSERT_NO_FATAL_FAILURE(RunUnder(mainFrame));
    for (const WORD w : {WORD(0x0000), WORD(0x7FFF), WORD(0x8000), WORD(0xFFFB), WORD(0xFFFF)}) {
        const int nSigned = std::int16_t(w);
        const std::string strSigned = Formatted(_T("%d"), nSigned);
        const std::string strBox = Formatted(_T("%-6d"), nSigned);
        pSource->m_nParam[WORDOP_OPERAND_PARAM] = nSigned;
        const std::string strScreen = Drawn(false, strBox);  // the paint runs the scan
        CString strLive, strBar;
        WordLiveValue<kWordLeft6>(*pSource, m_view.MakeSimContext(), strLive);
        if (const SimBarControl* pControl = m_pFrame->m_pOutputsBar->GetDlg()->FindControl(NUM_ANALOG_OUT))
            pControl->pWnd->GetWindowText(strBar);
        const std::map<std::string, std::pair<std::string, std::string>> places = {
            {"monitor AI cell", {MonitorCell(IOStatusView::IoPoints, IOAREA_ANALOG_INPUTS, 49, w), strSigned}},
            {"monitor AQ cell", {MonitorCell(IOStatusView::IoPoints, IOAREA_ANALOG_OUTPUTS, 57, w), strSigned}},
            {"monitor AM cell", {MonitorCell(IOStatusView::AnalogFlags, IOAREA_ANALOG_FLAGS, 1, w), strSigned}},
            {"Outputs bar AQ", {strBar.ToUtf8(), strSigned}},
            {"display AM value", {DisplayText(*pAnalogFlag, 137), Formatted(_T("%6.1f"), double(nSigned))}},
            {"display word input", {DisplayText(*pMask, 89), strSigned}},
            {"display code converter input", {DisplayText(*pBin, 89), Formatted(_T("0x%04X"), unsigned(w))}},
            {"value box on the screen", {strScreen, strBox}},
            {"value box on paper", {Drawn(true, strBox), strBox}},
            {"live value of the sheet", {strLive.ToUtf8(), strBox}},
        };
        for (const auto& [strPlace, shown] : places)
            EXPECT_EQ(shown.first, shown.second) << strPlace << " of 0x" << std::hex << w;
    }
    EndRun(&mainFrame);
}

}  // namespace
