// The general grid: counts, row order, header dividers, scrolling while a selection is dragged,
// and the cell font that survives a dialog's control being taken over.
#include "controls/GridCtrl.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/ImagePrinter.h"
#include "platform/gdi/PixelBuffer.h"
#include "platform/gdi/RecordingSurface.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The owner: records the notification codes and answers a text request with "row,col".
class CGridOwner : public CWnd {
public:
    // Every notification code the grid sends, in the order it arrives; the click tests clear it
    // first so that only one click's sequence is compared.
    std::vector<int> m_codes;

protected:
    // Reads lParam as an NMHDR to log its code. For GVN_GETDISPINFO it fills the requested item's
    // text with "row,col", so a virtual grid asking for row 2, column 1 gets "2,1". It always
    // returns TRUE with a result of 0.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        auto* pHdr = reinterpret_cast<NMHDR*>(lParam);
        m_codes.push_back(int(pHdr->code));
        if (int(pHdr->code) == GVN_GETDISPINFO) {
            // A text request's header is read as a GV_DISPINFO to reach the item whose row, column
            // and text it carries.
            GV_ITEM& item = reinterpret_cast<GV_DISPINFO*>(lParam)->item;
            item.strText.Format(_T("%d,%d"), item.row, item.col);
        }
        *pResult = 0;
        return TRUE;
    }
};

// A cell class of its own, counting the cells that go.
class CCountedCell : public CGridCell {
    // DECLARE_DYNCREATE lets the grid make cells of this class from its RUNTIME_CLASS, which
    // SetCellType and SetDefaultCellType take.
    DECLARE_DYNCREATE(CCountedCell)

public:
    // Counts every destroyed cell of this class. The counter is static because the grid makes and
    // deletes these cells itself, and tests reset it just before the step they measure.
    ~CCountedCell() override { ++s_nDestroyed; }
    static inline int s_nDestroyed = 0;
};
IMPLEMENT_DYNCREATE(CCountedCell, CGridCell)

// A cell class counting the mouse over it and its clicks, with a cursor of its own.
class CHoverCell : public CGridCell {
    DECLARE_DYNCREATE(CHoverCell)

public:
    // Static counts, since the grid makes these cells and the tests cannot reach the instances.
    void OnMouseOver() override { ++s_nOver; }
    void OnClick(CPoint point) override { s_clicks.push_back(point); }
    // Returning TRUE claims the cursor, so the grid must leave the hand cursor in place rather
    // than set its own.
    BOOL OnSetCursor() override
    {
        ::SetCursor(AfxLoadStandardCursor(IDC_HAND));
        return TRUE;
    }
    static inline int s_nOver = 0;
    static inline std::vector<CPoint> s_clicks;
};
IMPLEMENT_DYNCREATE(CHoverCell, CGridCell)

// A cell class counting how often each row's cells are printed.
class CPrintCountCell : public CGridCell {
    DECLARE_DYNCREATE(CPrintCountCell)

public:
    // Counts the row, then forwards to the base class, so the printed output is unchanged.
    BOOL PrintCell(CDC* pDC, int nRow, int nCol, CRect rect) override
    {
        ++s_printed[nRow];
        return CGridCell::PrintCell(pDC, nRow, nCol, rect);
    }
    // Row index to number of cells printed; a row never printed reads as 0 through operator[].
    static inline std::map<int, int> s_printed;
};
IMPLEMENT_DYNCREATE(CPrintCountCell, CGridCell)

// A desktop whose wheel notch scrolls five rows.
class CFiveLineDesktop : public IWindowBackend {
public:
    // Only the wheel setting matters here: the other members do nothing or return empty values.
    std::unique_ptr<INativeWindow> CreatePeer(CWnd&) override { return nullptr; }
    void Wake() override {}
    int RunLoop(CWinThread&) override { return 0; }
    void SetCursor(HCURSOR) override {}
    CPoint GetCursorPos() const override { return CPoint(); }
    void SetCursorPos(CPoint) override {}
    CRect GetWorkArea() const override { return CRect(); }
    // The grid's wheel handling reads this: AWheelNotchScrollsTheDesktopsRows expects one notch to
    // post five line-down scrolls.
    UINT GetWheelScrollLines() const override { return 5; }
};

// The first nRows rows take one height and the first nCols columns one width.
void SizeCells(CGridCtrl& grid, int nRows, int nCols, int nHeight, int nWidth)
{
    // Counting starts at 0, so fixed rows and columns are sized too; a count of 0 leaves that
    // dimension untouched.
    for (int r = 0; r < nRows; ++r)
        grid.SetRowHeight(r, nHeight);
    for (int c = 0; c < nCols; ++c)
        grid.SetColumnWidth(c, nWidth);
}

// What the grid draws on a surface of its window's size.
std::vector<RecordingSurface::Record> Drawn(CGridCtrl& grid)
{
    // The 300 x 200 surface matches the window most of these grids are created with.
    RecordingSurface surface(SIZE{300, 200});
    CDC dc(surface);
    // Draws straight onto the recording DC, without a paint message, so the records can be
    // searched for fills, texts, lines and pixels.
    grid.DrawGrid(&dc);
    return surface.Records();
}

using GridCtrlTest = OwnedControlsTest<CGridOwner>;

// Three fixed rows cannot stay fixed in a grid of two rows: the fixed count drops to match the row
// count.
TEST_F(GridCtrlTest, FewerRowsThanFixedLowerTheFixedCount)
{
    CGridCtrl grid(5, 5, 3, 1);
    grid.SetRowCount(2);
    EXPECT_EQ(grid.GetFixedRowCount(), 2);
}

TEST_F(GridCtrlTest, ReorderMovesARowJustAfterTheTarget)
{
    CGridCtrl grid(8, 2);
    // Row 5 leaves its place and goes right after row 2, giving 0,1,2,5,3,4,6,7; the reverse call
    // below puts row 2 after row 5.
    grid.Reorder(5, 2);
    EXPECT_EQ(grid.GetRowOrder(), (std::vector<int>{0, 1, 2, 5, 3, 4, 6, 7}));
    // Back to the identity order, so the second move starts from 0..7 again.
    grid.ResetRowOrder();
    grid.Reorder(2, 5);
    EXPECT_EQ(grid.GetRowOrder(), (std::vector<int>{0, 1, 3, 4, 5, 2, 6, 7}));
}

TEST_F(GridCtrlTest, HeaderDividersSizeColumnsAndRowsWithTheirCursors)
{
    // With every column 40 wide and every row 20 high, column 1 spans x 40 to 79 and row 1 spans y
    // 20 to 39, so x 79 and y 39 are on their dividers.
    CGridCtrl table(4, 4, 1, 1);
    ASSERT_TRUE(table.Create(CRect(0, 0, 300, 200), &m_owner, 1002));
    SizeCells(table, 4, 4, 20, 40);
    // The divider between columns 1 and 2 lies at x = 79 in the header row.
    table.SendMessage(WM_MOUSEMOVE, 0, MakePointLParam(CPoint(79, 5)));
    EXPECT_EQ(table.GetMouseMode(), CGridCtrl::MOUSE_OVER_COL_DIVIDE);
    table.SendMessage(WM_SETCURSOR, 0, 0);
    EXPECT_EQ(GetCursor(), AfxLoadStandardCursor(IDC_SIZEWE));
    table.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(CPoint(79, 5)));
    // The new width is the release x minus the column's left edge: 100 - 40 = 60.
    table.SendMessage(WM_LBUTTONUP, 0, MakePointLParam(CPoint(100, 5)));
    EXPECT_EQ(table.GetColumnWidth(1), 60);
    // Sizing a column selects nothing, so the selected range stays empty.
    EXPECT_EQ(table.GetSelectedCellRange(), CCellRange());

    table.SendMessage(WM_MOUSEMOVE, 0, MakePointLParam(CPoint(5, 39)));
    EXPECT_EQ(table.GetMouseMode(), CGridCtrl::MOUSE_OVER_ROW_DIVIDE);
    table.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(CPoint(5, 39)));
    // Released at y 30 in a row starting at y 20, row 1 becomes 30 - 20 = 10 high.
    table.SendMessage(WM_LBUTTONUP, 0, MakePointLParam(CPoint(5, 30)));
    EXPECT_EQ(table.GetRowHeight(1), 10);

    // (60, 50) lies inside cell (2, 1), away from any divider, so the mode and cursor go back to
    // normal.
    table.SendMessage(WM_MOUSEMOVE, 0, MakePointLParam(CPoint(60, 50)));
    EXPECT_EQ(table.GetMouseMode(), CGridCtrl::MOUSE_NOTHING);
    table.SendMessage(WM_SETCURSOR, 0, 0);
    EXPECT_EQ(GetCursor(), AfxLoadStandardCursor(IDC_ARROW));
}

TEST_F(GridCtrlTest, DraggingASelectionBelowTheWindowScrollsAndExtendsIt)
{
    // Thirty rows of 20 pixels in a window 100 high, so most rows start out of view.
    CGridCtrl tall(30, 4, 1, 1);
    ASSERT_TRUE(tall.Create(CRect(0, 0, 200, 100), &m_owner, 1001));
    SizeCells(tall, 30, 4, 20, 40);
    // The press at (50, 30) lands in row 1, which stays the selection's anchor.
    tall.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(CPoint(50, 30)));
    const int nLastVisible = tall.GetVisibleNonFixedCellRange().nMaxRow;
    // y 150 is below the 100-pixel window; the timer messages are sent directly instead of waiting
    // for the real timer, and each one scrolls and extends the selection.
    tall.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MakePointLParam(CPoint(50, 150)));
    for (int i = 0; i < 5; ++i)
        tall.SendMessage(WM_TIMER, CGridCtrl::kAutoScrollTimer, 0);
    EXPECT_GT(tall.GetScrollPos(SB_VERT), 0);
    EXPECT_GT(tall.GetSelectedCellRange().nMaxRow, nLastVisible);
    EXPECT_EQ(tall.GetSelectedCellRange().nMinRow, 1);
    tall.SendMessage(WM_LBUTTONUP, 0, MakePointLParam(CPoint(50, 150)));
    // Released, the timer stops extending.
    const CCellRange released = tall.GetSelectedCellRange();
    // After the release the same timer message must neither scroll nor change the selection.
    tall.SendMessage(WM_TIMER, CGridCtrl::kAutoScrollTimer, 0);
    EXPECT_EQ(tall.GetSelectedCellRange(), released);
}

TEST_F(GridCtrlTest, TheDragImageIsTheFocusCellWithItsHotSpotAtTheCorner)
{
    CGridCtrl grid(4, 4, 1, 1);
    // Set to (-1, -1) so the check below shows the call wrote the corner (0, 0).
    CPoint ptHotSpot(-1, -1);
    grid.SetFocusCell(CCellID(2, 2));
    // Without a window, no image is made even though a focus cell is set.
    EXPECT_EQ(grid.CreateDragImage(&ptHotSpot), nullptr);  // no window yet

    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &m_owner, 1000));
    grid.SetColumnWidth(2, 37);
    grid.SetRowHeight(2, 21);
    grid.SetItemText(2, 2, _T("X"));
    grid.SetFocusCell(CCellID(2, 2));
    const std::unique_ptr<CImageList> pImage = grid.CreateDragImage(&ptHotSpot);
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(pImage->GetImageCount(), 1);
    // The image is exactly the focus cell: its column width 37 by its row height 21.
    EXPECT_EQ(pImage->GetImageSize(), CSize(37, 21));
    EXPECT_EQ(ptHotSpot, CPoint(0, 0));

    // With no valid focus cell there is nothing to picture, so the call returns nullptr.
    grid.SetFocusCell(CCellID(-1, -1));
    EXPECT_EQ(grid.CreateDragImage(&ptHotSpot), nullptr);
}

// Rows one pixel high end a page exactly where it is full, with any page size.
TEST_F(GridCtrlTest, PrintedPagesHoldEveryRowOnce)
{
    CGridCtrl grid(0, 2, 0, 1);
    // Set before any row exists, so all 400 rows are made of the counting class.
    ASSERT_TRUE(grid.SetDefaultCellType(RUNTIME_CLASS(CPrintCountCell)));
    grid.SetRowCount(400);
    for (int nRow = 0; nRow < 400; ++nRow)
        grid.SetRowHeight(nRow, 1);
    ImagePages pages;
    CDC dc;
    // A printer DC drawing into images 800 x 1100 at 96 dpi, collected in pages.
    ASSERT_TRUE(dc.CreatePrinterDC(std::make_unique<CImagePrinter>(800, 1100, 96, pages)));
    CPrintInfo info;
    // OnBeginPrinting sets the page count that the loop below reads through GetMaxPage.
    grid.OnBeginPrinting(&dc, &info);
    ASSERT_GT(dc.StartDoc(_T("grid")), 0);
    // Cleared just before the page loop, so only cells printed by OnPrint are counted.
    CPrintCountCell::s_printed.clear();
    // Pages are numbered from 1 up to and including the maximum page.
    for (info.m_nCurPage = 1; info.m_nCurPage <= info.GetMaxPage(); ++info.m_nCurPage) {
        dc.StartPage();
        grid.OnPrint(&dc, &info);
        dc.EndPage();
    }
    dc.EndDoc();
    grid.OnEndPrinting(&dc, &info);
    EXPECT_GT(info.GetMaxPage(), 2u);
    // Each row has one fixed and one plain cell, so 2 per row: a row printed on two pages would
    // count 4 and a dropped one 0.
    for (int nRow = 0; nRow < 400; ++nRow)
        ASSERT_EQ(CPrintCountCell::s_printed[nRow], 2) << nRow;  // the row's fixed and plain cell
}

TEST_F(GridCtrlTest, TakingOverADialogControlKeepsTheCellFont)
{
    CWnd placeholder;
    // A Static child with ID 1123 is the dialog control that the grid takes over.
    ASSERT_TRUE(placeholder.CreateEx(0, _T("Static"), _T(""), WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 100),
                                     &m_owner, 1123));
    CGridCtrl grid(5, 13, 1, 1);
    LOGFONT lf = *grid.GetDefaultCell(FALSE, FALSE)->GetFont();
    lf.lfHeight = 17;
    // The font is set before the takeover, and both the plain and the fixed default cells must
    // still have height 17 afterwards.
    grid.SetCellFont(lf);
    ASSERT_TRUE(grid.SubclassDlgItem(1123, &m_owner));
    EXPECT_EQ(m_owner.GetDlgItem(1123), &grid);
    // The takeover gives the grid a client edge.
    EXPECT_NE(grid.GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    EXPECT_EQ(grid.GetDefaultCell(FALSE, FALSE)->GetFont()->lfHeight, 17);
    EXPECT_EQ(grid.GetDefaultCell(TRUE, TRUE)->GetFont()->lfHeight, 17);
    // The window answers WM_GETFONT with a font handle, not 0.
    EXPECT_NE(grid.SendMessage(WM_GETFONT), 0);
}

TEST_F(GridCtrlTest, VirtualModeAsksForTextsInTheRowOrder)
{
    CGridCtrl grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &m_owner, 1003));
    // In virtual mode the grid keeps no cell texts and asks the owner for each one, which answers
    // "row,col".
    grid.SetVirtualMode(TRUE);
    grid.SetRowCount(4);
    grid.SetColumnCount(2);
    // Virtual cells cannot be edited, so setting a text fails.
    EXPECT_FALSE(grid.IsEditable());
    EXPECT_FALSE(grid.SetItemText(1, 1, _T("x")));
    EXPECT_EQ(grid.GetItemText(2, 1), CString(_T("2,1")));
    // Row 3 moves after row 0, giving the order 0,3,1,2, so shown row 1 asks for the text of row
    // 3.
    grid.Reorder(3, 0);
    EXPECT_EQ(grid.GetItemText(1, 1), CString(_T("3,1")));
    // One row inserted at 1: entries of 1 or more rise by one (0,4,2,3) and the new row 1 goes in
    // at position 1, giving 0,1,4,2,3.
    grid.UpdateRowOrder(1, 1);
    EXPECT_EQ(grid.GetRowOrder(), (std::vector<int>{0, 1, 4, 2, 3}));
    // Removing row 1 takes its entry out and lowers those above it: 0,4,2,3 becomes 0,3,1,2.
    grid.UpdateRowOrder(1, -1);
    EXPECT_EQ(grid.GetRowOrder(), (std::vector<int>{0, 3, 1, 2}));
    // A callback answers instead of the owner, and the lParam given with it comes back on each
    // call, hence "cb7".
    grid.SetCallbackFunc(
        [](GV_DISPINFO* pInfo, LPARAM lParam) {
            pInfo->item.strText.Format(_T("cb%d"), int(lParam));
            return TRUE;
        },
        7);
    EXPECT_EQ(grid.GetItemText(0, 0), CString(_T("cb7")));
    // Leaving virtual mode gives an empty grid of cells again.
    grid.SetVirtualMode(FALSE);
    grid.SetRowCount(2);
    grid.SetColumnCount(2);
    EXPECT_TRUE(grid.SetItemText(1, 1, _T("x")));
    EXPECT_EQ(grid.GetItemText(1, 1), CString(_T("x")));
}

TEST_F(GridCtrlTest, CellClassesMakeReplaceAndDestroyCells)
{
    CGridCtrl grid(3, 3, 1, 1);
    grid.SetItemText(1, 1, _T("a"));
    grid.SetItemFgColour(1, 1, RGB(1, 2, 3));
    // The abstract base class is refused as a cell class, and a class that is no cell is refused
    // as the default.
    EXPECT_FALSE(grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCellBase)));
    EXPECT_FALSE(grid.SetDefaultCellType(RUNTIME_CLASS(CObject)));
    // A cell replaced by another class keeps its text and its colour.
    ASSERT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(CCountedCell)));
    const CGridCellBase* pCell = grid.GetCell(1, 1);
    EXPECT_TRUE(pCell->IsKindOf(RUNTIME_CLASS(CCountedCell)));
    EXPECT_EQ(pCell->GetText(), CString(_T("a")));
    EXPECT_EQ(pCell->GetTextClr(), RGB(1, 2, 3));

    ASSERT_TRUE(grid.SetDefaultCellType(RUNTIME_CLASS(CCountedCell)));
    // The new row 3 is made of the default class, and its cell in column 0 still gets the
    // fixed-column state.
    grid.SetRowCount(4);
    EXPECT_TRUE(grid.GetCell(3, 0)->IsKindOf(RUNTIME_CLASS(CCountedCell)));
    EXPECT_EQ(grid.GetItemState(3, 0), GVIS_FIXED | GVIS_FIXEDCOL);
    CCountedCell::s_nDestroyed = 0;
    // Dropping row 3 destroys its three cells, one per column.
    grid.SetRowCount(3);
    EXPECT_EQ(CCountedCell::s_nDestroyed, 3);

    auto pPlaced = std::make_unique<CGridCell>();
    pPlaced->SetText(_T("p"));
    // The grid takes ownership of the placed cell and sets the cell's grid to itself.
    ASSERT_TRUE(grid.SetCell(2, 2, std::move(pPlaced)));
    EXPECT_EQ(grid.GetItemText(2, 2), CString(_T("p")));
    EXPECT_EQ(grid.GetCell(2, 2)->GetGrid(), &grid);
}

TEST_F(GridCtrlTest, SetItemTakesTheFieldsItsMaskNames)
{
    CGridCtrl grid(3, 3, 1, 1);
    GV_ITEM item;
    item.row = 1;
    item.col = 2;
    // The mask names text, foreground colour and state, so crBkClr is ignored and the cell keeps
    // the default background.
    item.mask = GVIF_TEXT | GVIF_FGCLR | GVIF_STATE;
    item.strText = _T("t");
    item.crFgClr = RGB(9, 9, 9);
    item.crBkClr = RGB(1, 1, 1);
    // GVIS_READONLY makes the cell not editable.
    item.nState = GVIS_READONLY;
    ASSERT_TRUE(grid.SetItem(item));
    const CGridCellBase* pCell = grid.GetCell(1, 2);
    EXPECT_EQ(pCell->GetText(), CString(_T("t")));
    EXPECT_EQ(pCell->GetTextClr(), RGB(9, 9, 9));
    EXPECT_EQ(pCell->GetBackClr(), grid.GetDefaultCell(FALSE, FALSE)->GetBackClr());
    EXPECT_FALSE(grid.IsCellEditable(1, 2));
    item.row = 5;
    // Row 5 is out of range in a grid of three rows, so SetItem fails.
    EXPECT_FALSE(grid.SetItem(item));

    LOGFONT lf = *grid.GetDefaultCell(FALSE, FALSE)->GetFont();
    lf.lfHeight = 33;
    ASSERT_TRUE(grid.SetItemFont(1, 1, &lf));
    EXPECT_EQ(grid.GetCell(1, 1)->GetFont()->lfHeight, 33);
    // A null font returns the cell to the default font.
    grid.SetItemFont(1, 1, nullptr);
    EXPECT_TRUE(grid.GetCell(1, 1)->IsDefaultFont());
    EXPECT_FALSE(grid.IsItemEditing(1, 1));
    // An out-of-range cell is simply not editing.
    EXPECT_FALSE(grid.IsItemEditing(7, 1));
}

TEST_F(GridCtrlTest, RangeRectsFixedRangeAndInvalidationFollowTheScrolledView)
{
    CGridCtrl grid(20, 6, 1, 1);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 200, 100), &m_owner, 1004));
    SizeCells(grid, 20, 6, 20, 40);
    CRect rect;
    // Rows 1 to 2 and columns 1 to 2 cover x 40 to 40 + 80 - 1 = 119 and y 20 to 20 + 40 - 1 = 59:
    // the right and bottom are the last pixels inside.
    ASSERT_TRUE(grid.GetCellRangeRect(CCellRange(1, 1, 2, 2), &rect));
    EXPECT_EQ(rect, CRect(40, 20, 119, 59));

    // 40 pixels are two rows of 20, so the first plain row in view becomes row 3.
    ASSERT_TRUE(grid.SetScrollPos32(SB_VERT, 40));
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 40);
    EXPECT_EQ(grid.GetTopleftNonFixedCell(), CCellID(3, 1));
    // A range that reaches rows scrolled out of view gives no rectangle.
    EXPECT_FALSE(grid.GetCellRangeRect(CCellRange(1, 1, 4, 1), &rect));
    // The visible fixed range is the fixed column from the first row in view to the last, and its
    // rectangle ends at the fixed column's width of 40.
    const CCellRange fixed = grid.GetVisibleFixedCellRange(&rect);
    EXPECT_EQ(fixed, CCellRange(3, 0, grid.GetVisibleNonFixedCellRange().nMaxRow, 0));
    EXPECT_EQ(rect.right, 40);

    // Validate empties the update region, so only the next invalidation is read back.
    grid.Validate();
    ASSERT_TRUE(grid.InvalidateCellRect(3, 2));
    grid.GetUpdateRect(&rect);
    // Row 3 now shows just under the 20-pixel fixed row and column 2 spans x 80 to 120.
    EXPECT_EQ(rect, CRect(80, 20, 120, 40));
    // Row 1 is scrolled out of view, so there is no rectangle to invalidate.
    EXPECT_FALSE(grid.InvalidateCellRect(1, 2));

    // A bar shows only while the cells need it.
    EXPECT_EQ(grid.GetStyle() & (WS_HSCROLL | WS_VSCROLL), DWORD(WS_HSCROLL | WS_VSCROLL));
    // Six columns of 20 are 120 wide and fit in 200, so the horizontal bar goes; twenty rows of 20
    // still need the vertical one.
    SizeCells(grid, 0, 6, 0, 20);
    EXPECT_EQ(grid.GetStyle() & (WS_HSCROLL | WS_VSCROLL), DWORD(WS_VSCROLL));
}

TEST_F(GridCtrlTest, SizingToContentsAndExpandingToTheClientArea)
{
    CGridCtrl grid(3, 4, 1, 1);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 301, 200), &m_owner, 1005));
    grid.SetItemText(1, 1, _T("a text far longer than the others"));
    grid.SetItemText(2, 2, _T("x"));
    LOGFONT lf = *grid.GetDefaultCell(FALSE, FALSE)->GetFont();
    lf.lfHeight = 40;
    grid.SetItemFont(2, 2, &lf);
    // The long text widens column 1 and the 40-high font raises row 2.
    grid.AutoSize();
    EXPECT_GT(grid.GetColumnWidth(1), grid.GetColumnWidth(2));
    EXPECT_GT(grid.GetRowHeight(2), grid.GetRowHeight(1));

    for (int c = 0; c < 4; ++c)
        grid.SetColumnWidth(c, c == 3 ? 0 : 10);
    for (int r = 0; r < 3; ++r)
        grid.SetRowHeight(r, 10);
    // Spare room goes to columns 1 and 2, within a pixel of each other; fixed column 0 keeps 10
    // and the zero-width column 3 stays hidden.
    grid.ExpandToFit();
    const CRect client = ClientRectOf(grid);
    EXPECT_EQ(grid.GetVirtualWidth(), client.Width());
    EXPECT_EQ(grid.GetVirtualHeight(), client.Height());
    EXPECT_EQ(grid.GetColumnWidth(0), 10);
    EXPECT_EQ(grid.GetColumnWidth(3), 0);
    EXPECT_LE(std::abs(grid.GetColumnWidth(1) - grid.GetColumnWidth(2)), 1);
    // No room to spare: nothing shrinks.
    grid.SetColumnWidth(1, 400);
    grid.ExpandColumnsToFit();
    EXPECT_EQ(grid.GetColumnWidth(1), 400);
}

TEST_F(GridCtrlTest, SortingByTextNumbersAndTheOtherWayRound)
{
    struct Case {
        // The compare function stored in the grid, the one passed to SortItems (nullptr calls the
        // overload without one), the direction and the expected column.
        PFNGRIDCOMPARE pfnStored;
        PFNGRIDCOMPARE pfnSort;
        BOOL bAscending;
        std::vector<CString> expected;
    };
    // As texts, "-2" < "10" < "9" < "x". As numbers, "x" falls between -2 and 9. The last case
    // shows CompareCellsDescending reversing the stored numeric order, where reversed text order
    // would be x,9,10,-2.
    const std::vector<Case> cases = {
        {nullptr, nullptr, TRUE, {_T("-2"), _T("10"), _T("9"), _T("x")}},
        {nullptr, CGridCtrl::CompareCellsNumeric, TRUE, {_T("-2"), _T("x"), _T("9"), _T("10")}},
        {nullptr, CGridCtrl::CompareCellsNumeric, FALSE, {_T("10"), _T("9"), _T("x"), _T("-2")}},
        {CGridCtrl::CompareCellsNumeric, CGridCtrl::CompareCellsDescending, TRUE,
         {_T("10"), _T("9"), _T("x"), _T("-2")}},
    };
    for (const Case& c : cases) {
        CGridCtrl grid(5, 3, 1, 1);
        const CString texts[] = {_T("10"), _T("9"), _T("-2"), _T("x")};
        for (int r = 1; r <= 4; ++r) {
            // Both columns get the same texts, so sorting by column 1 must carry column 2 along
            // row by row.
            grid.SetItemText(r, 1, texts[r - 1]);
            grid.SetItemText(r, 2, texts[r - 1]);
        }
        grid.SetFocusCell(CCellID(2, 2));
        grid.SetCompareFunction(c.pfnStored);
        if (c.pfnSort)
            ASSERT_TRUE(grid.SortItems(c.pfnSort, 1, c.bAscending));
        else
            ASSERT_TRUE(grid.SortItems(1, c.bAscending));
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(grid.GetItemText(r, 1), c.expected[size_t(r - 1)]) << r;
            EXPECT_EQ(grid.GetItemText(r, 2), c.expected[size_t(r - 1)]) << r;
        }
        // Sorting leaves no focus cell, since the rows under it have moved.
        EXPECT_FALSE(grid.GetFocusCell().IsValid());
    }

    // In virtual mode the row order is sorted.
    CGridCtrl grid;
    grid.SetVirtualMode(TRUE);
    grid.SetRowCount(4);
    grid.SetColumnCount(1);
    grid.SetFixedRowCount(1);
    grid.SetCallbackFunc(
        [](GV_DISPINFO* pInfo, LPARAM) {
            // Row r answers 10 - r, so rows 1, 2 and 3 read 9, 8 and 7.
            pInfo->item.strText.Format(_T("%d"), 10 - pInfo->item.row);
            return TRUE;
        },
        0);
    grid.SetCompareFunction(CGridCtrl::CompareCellsNumeric);
    // Ascending by number puts rows 3, 2, 1 after fixed row 0, so shown row 1 reads "7".
    ASSERT_TRUE(grid.SortItems(0, TRUE));
    EXPECT_EQ(grid.GetRowOrder(), (std::vector<int>{0, 3, 2, 1}));
    EXPECT_EQ(grid.GetItemText(1, 0), CString(_T("7")));
}

TEST_F(GridCtrlTest, SettingTheSortColumnRedrawsBothHeaders)
{
    CGridCtrl grid(3, 4, 1, 0);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &m_owner, 1006));
    SizeCells(grid, 1, 4, 20, 40);
    grid.SetSortColumn(1);
    grid.Validate();
    // Moving the sort mark from column 1 (x 40 to 80) to column 3 (x 120 to 160) redraws both
    // headers, whose union is x 40 to 160.
    grid.SetSortColumn(3);
    CRect rect;
    grid.GetUpdateRect(&rect);
    EXPECT_EQ(rect, CRect(40, 0, 160, 20));
}

TEST_F(GridCtrlTest, ModifiedMarksPrintMarginsAndClickedPoints)
{
    CGridCtrl grid(4, 4, 1, 1);
    // Marks are per cell; GetModified without a cell reports whether any cell is marked, and
    // SetModified(FALSE) without one clears them all.
    grid.SetModified(TRUE, 2, 2);
    EXPECT_TRUE(grid.GetModified(2, 2));
    EXPECT_TRUE(grid.GetModified());
    grid.SetModified(FALSE);
    EXPECT_FALSE(grid.GetModified(2, 2));
    EXPECT_FALSE(grid.GetModified());

    // A -1 keeps a margin as it is: header, left and bottom change, while footer, right, top and
    // gap keep 2, 4, 1 and 1.
    grid.SetPrintMarginInfo(5, -1, 6, -1, -1, 0, -1);
    const CGridCtrl::PrintMargins& m = grid.GetPrintMarginInfo();
    EXPECT_EQ(std::vector<int>({m.nHeader, m.nFooter, m.nLeft, m.nRight, m.nTop, m.nBottom, m.nGap}),
              std::vector<int>({5, 2, 6, 4, 1, 0, 1}));

    SizeCells(grid, 4, 4, 20, 40);
    // Cell (2, 2) starts at x 80, y 40, so (90, 45) is (10, 5) inside it; a row out of range gives
    // (0, 0).
    EXPECT_EQ(grid.GetPointClicked(2, 2, CPoint(90, 45)), CPoint(10, 5));
    EXPECT_EQ(grid.GetPointClicked(9, 2, CPoint(90, 45)), CPoint(0, 0));
}

TEST_F(GridCtrlTest, DraggingAHeaderOntoAnotherMovesItsColumn)
{
    CGridCtrl grid(3, 5, 1, 1);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 200), &m_owner, 1007));
    for (int c = 0; c < 5; ++c) {
        // Widths 40 + c tell each column apart after a move, and row 1 holds the letters "a" to
        // "e".
        grid.SetColumnWidth(c, 40 + c);
        grid.SetItemText(1, c, CString(WCHAR('a' + c)));
    }
    SizeCells(grid, 3, 0, 20, 0);
    auto drag = [&](int xFrom, int xTo) {
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(CPoint(xFrom, 10)));
        grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MakePointLParam(CPoint(xTo, 10)));
        grid.SendMessage(WM_LBUTTONUP, 0, MakePointLParam(CPoint(xTo, 10)));
    };
    // Not allowed: the header press selects its column as before.
    drag(60, 150);
    EXPECT_EQ(grid.GetColumnOrder(), (std::vector<int>{0, 1, 2, 3, 4}));

    grid.SetColumnReorder(TRUE);
    // Columns span 0-39, 40-80, 81-122 and 123-165, so x 150 is over column 3 and column 1 goes
    // after it; its text "b" and width 41 now show at index 3.
    drag(60, 150);
    EXPECT_EQ(grid.GetColumnOrder(), (std::vector<int>{0, 2, 3, 1, 4}));
    EXPECT_EQ(grid.GetItemText(1, 3), CString(_T("b")));
    EXPECT_EQ(grid.GetColumnWidth(3), 41);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange());
    // The fixed column stays where it is.
    drag(60, 10);
    EXPECT_EQ(grid.GetColumnOrder(), (std::vector<int>{0, 2, 3, 1, 4}));
    // Sorting reads the shown column.
    grid.SetItemText(2, 3, _T("0"));
    // Row 2's shown column 3 got "0", so sorting that column puts it first.
    grid.SortTextItems(3, TRUE);
    EXPECT_EQ(grid.GetItemText(1, 3), CString(_T("0")));
    // A new column count brings the order back to the identity.
    grid.SetColumnCount(4);
    EXPECT_EQ(grid.GetColumnOrder(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(GridCtrlTest, CellsChangingKindWithTheFixedCountsTakeTheirKindsColours)
{
    CGridCtrl grid(4, 4, 1, 1);
    for (int r = 0; r < 3; ++r)
        grid.SetItemBkColour(r, 2, RGB(1, 2, 3));
    grid.SetFixedRowCount(2);
    // Row 1 became fixed, row 0 stayed fixed, row 2 stayed ordinary.
    EXPECT_EQ(grid.GetItemState(1, 2) & (GVIS_FIXED | GVIS_FIXEDROW), GVIS_FIXED | GVIS_FIXEDROW);
    EXPECT_EQ(grid.GetCell(1, 2)->GetBackClr(), grid.GetDefaultCell(TRUE, FALSE)->GetBackClr());
    EXPECT_EQ(grid.GetCell(0, 2)->GetBackClr(), RGB(1, 2, 3));
    EXPECT_EQ(grid.GetCell(2, 2)->GetBackClr(), RGB(1, 2, 3));
    grid.SetItemBkColour(2, 0, RGB(1, 2, 3));
    // Column 0 stops being fixed, so cell (2, 0) drops its colour for the plain default
    // background.
    grid.SetFixedColumnCount(0);
    EXPECT_EQ(grid.GetItemState(3, 0) & GVIS_FIXED, 0u);
    EXPECT_EQ(grid.GetCell(2, 0)->GetBackClr(), grid.GetDefaultCell(FALSE, FALSE)->GetBackClr());
}

TEST_F(GridCtrlTest, ASystemColourChangeReachesOnlyTheColoursThatWereTheSystems)
{
    // The system colours are saved so they can be restored at the end, since AfxSetSysColor
    // changes them for every later test.
    const COLORREF crText = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF crWindow = GetSysColor(COLOR_WINDOW);
    const COLORREF crShadow = GetSysColor(COLOR_3DSHADOW);
    CGridCtrl grid(3, 3, 1, 1);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &m_owner, 1009));
    // The owner's own colour, which a system colour change must leave alone.
    grid.GetDefaultCell(TRUE, FALSE)->SetTextClr(RGB(1, 2, 3));  // the owner's own colour
    // True when any rectangle is filled with the given colour in a fresh drawing of the grid.
    const auto backgroundIs = [&](COLORREF crFill) {
        for (const auto& record : Drawn(grid))
            if (record.kind == RecordingSurface::Kind::FillRect && record.colour == crFill)
                return true;
        return false;
    };
    EXPECT_TRUE(backgroundIs(crShadow));
    AfxSetSysColor(COLOR_WINDOWTEXT, RGB(10, 20, 30));
    AfxSetSysColor(COLOR_WINDOW, RGB(40, 50, 60));
    AfxSetSysColor(COLOR_3DSHADOW, RGB(70, 80, 90));
    // The grid takes up the new system colours only on WM_SYSCOLORCHANGE.
    grid.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(grid.GetDefaultCell(FALSE, FALSE)->GetTextClr(), RGB(10, 20, 30));
    EXPECT_EQ(grid.GetDefaultCell(FALSE, FALSE)->GetBackClr(), RGB(40, 50, 60));
    EXPECT_EQ(grid.GetDefaultCell(TRUE, FALSE)->GetTextClr(), RGB(1, 2, 3));
    EXPECT_TRUE(backgroundIs(RGB(70, 80, 90)));
    AfxSetSysColor(COLOR_WINDOWTEXT, crText);
    AfxSetSysColor(COLOR_WINDOW, crWindow);
    AfxSetSysColor(COLOR_3DSHADOW, crShadow);
    // The restored colours reach the grid again through a second change message.
    grid.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(grid.GetDefaultCell(FALSE, FALSE)->GetBackClr(), crWindow);
    grid.DestroyWindow();
}

TEST_F(GridCtrlTest, TheMouseOverCellsReleasesInOrderAndCursors)
{
    CGridCtrl grid;
    // Set before the counts, so every cell is made of the hovering class.
    ASSERT_TRUE(grid.SetDefaultCellType(RUNTIME_CLASS(CHoverCell)));
    grid.SetRowCount(4);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &m_owner, 1008));
    SizeCells(grid, 4, 4, 20, 40);
    CHoverCell::s_nOver = 0;
    CHoverCell::s_clicks.clear();
    // (79, 5) is the header's column divider, so no cell hears the mouse.
    grid.SendMessage(WM_MOUSEMOVE, 0, MakePointLParam(CPoint(79, 5)));
    EXPECT_EQ(CHoverCell::s_nOver, 0);
    grid.SendMessage(WM_MOUSEMOVE, 0, MakePointLParam(CPoint(60, 50)));
    EXPECT_EQ(CHoverCell::s_nOver, 1);
    // The cursor is put on the screen over cell (2, 1), and that cell's cursor is the one set.
    CPoint screen(60, 50);
    grid.ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    grid.SendMessage(WM_SETCURSOR, 0, 0);
    EXPECT_EQ(GetCursor(), AfxLoadStandardCursor(IDC_HAND));

    auto click = [&](CPoint point) {
        m_owner.m_codes.clear();
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(point));
        grid.SendMessage(WM_LBUTTONUP, 0, MakePointLParam(point));
    };
    // One click gives the selection notifications then the click, and OnClick gets the point
    // inside the cell: (60 - 40, 50 - 40) = (20, 10).
    click(CPoint(60, 50));
    EXPECT_EQ(m_owner.m_codes, (std::vector<int>{GVN_SELCHANGING, GVN_SELCHANGED, GVN_CLICK}));
    EXPECT_EQ(CHoverCell::s_clicks, (std::vector<CPoint>{CPoint(20, 10)}));
    // A release on the selection without moving ends the selection; it starts again at the
    // clicked cell, which keeps the focus.
    grid.m_bAllowDragAndDrop = TRUE;
    grid.SetSelectedRange(CCellRange(1, 1, 2, 2));
    click(CPoint(60, 50));
    EXPECT_EQ(m_owner.m_codes, (std::vector<int>{GVN_CLICK, GVN_SELCHANGING, GVN_SELCHANGED}));
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(2, 1, 2, 1));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));

    // No cursor while a header is dragged.
    grid.SetColumnReorder(TRUE);
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(CPoint(60, 5)));
    grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MakePointLParam(CPoint(100, 5)));
    grid.SendMessage(WM_SETCURSOR, 0, 0);
    EXPECT_EQ(GetCursor(), HCURSOR(nullptr));
    grid.SendMessage(WM_LBUTTONUP, 0, MakePointLParam(CPoint(100, 5)));
    EXPECT_EQ(GetCursor(), AfxLoadStandardCursor(IDC_ARROW));
}

TEST_F(GridCtrlTest, SizingDrawsATrackingLineAndSizesOnlyWhenMoved)
{
    CGridCtrl grid(4, 4, 1, 1);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &m_owner, 1009));
    SizeCells(grid, 4, 4, 20, 40);
    // True when the drawing holds a vertical two-point line at x drawn in R2_NOT, the sizing line.
    auto trackingLineAt = [&](int x) {
        for (const auto& record : Drawn(grid))
            if (record.kind == RecordingSurface::Kind::Polyline && record.state.nRop2 == R2_NOT &&
                record.points.size() == 2 && record.points[0].x == x && record.points[1].x == x)
                return true;
        return false;
    };
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(CPoint(79, 5)));
    grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MakePointLParam(CPoint(100, 5)));
    EXPECT_TRUE(trackingLineAt(100));
    grid.SendMessage(WM_LBUTTONUP, 0, MakePointLParam(CPoint(100, 5)));
    EXPECT_FALSE(trackingLineAt(100));
    // As in the header test, the width is 100 - 40 = 60.
    EXPECT_EQ(grid.GetColumnWidth(1), 60);

    struct Case {
        BOOL bMayHide;
        int xRelease;
        int nWidth;
    };
    // x 99 is column 1's last pixel at width 60: a release there without moving keeps 60. A
    // release at x 30, left of the column's start at 40, gives 1, or 0 once SetResizeMayHide
    // allows hiding.
    for (const Case& c : {Case{FALSE, 99, 60}, Case{FALSE, 30, 1}, Case{TRUE, 30, 0}}) {
        grid.SetColumnWidth(1, 60);
        grid.SetResizeMayHide(c.bMayHide);
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(CPoint(99, 5)));
        grid.SendMessage(WM_LBUTTONUP, 0, MakePointLParam(CPoint(c.xRelease, 5)));
        EXPECT_EQ(grid.GetColumnWidth(1), c.nWidth) << c.xRelease;
    }
}

TEST_F(GridCtrlTest, CellsAndWideCellsDrawInArialUnlessTheOwnerSaysOtherwise)
{
    CGridCtrl grid(2, 4);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &m_owner, 1010));
    const LOGFONT* pFont = grid.GetDefaultCell(FALSE, FALSE)->GetFont();
    // The default cell font is Arial, 24 high and 8 wide.
    EXPECT_EQ(std::u16string(pFont->lfFaceName), u"Arial");
    EXPECT_EQ(pFont->lfHeight, 24);
    EXPECT_EQ(pFont->lfWidth, 8);

    grid.SetItemText(1, 1, CString(WCHAR(0x4E2D)));
    ASSERT_TRUE(WidePairs::Join(grid, 1, 1));
    int nWideTexts = 0;
    for (const auto& record : Drawn(grid)) {
        // The wide character is drawn in Arial 20 high and 16 wide, not the cell's 24 by 8.
        if (record.kind == RecordingSurface::Kind::Text && record.text == u"\u4E2D") {
            ++nWideTexts;
            EXPECT_EQ(std::u16string(record.state.font.lfFaceName), u"Arial");
            EXPECT_EQ(record.state.font.lfHeight, 20);
            EXPECT_EQ(record.state.font.lfWidth, 16);
        }
    }
    EXPECT_GT(nWideTexts, 0);
}

TEST_F(GridCtrlTest, TitleTipsShowCutTextsInTheTipColours)
{
    CGridCtrl grid(3, 3, 1, 1);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &m_owner, 1011));
    // Rows 30 high and columns 40 wide, so cell (1, 1) spans x 40 to 79 and y 30 to 59 and cuts
    // its long text.
    SizeCells(grid, 3, 3, 30, 40);
    grid.SetItemText(1, 1, _T("a text far wider than its cell"));
    grid.SetItemFgColour(1, 1, RGB(0, 0, 200));
    grid.SetItemText(1, 2, _T("a"));
    const CPoint overCut(60, 45);
    grid.SendMessage(WM_MOUSEMOVE, 0, MakePointLParam(overCut));
    // Title tips start off, so a cut text shows nothing.
    EXPECT_FALSE(grid.GetTitleTip().IsShown());

    grid.EnableTitleTips();
    grid.SetTitleTipBackClr(RGB(255, 255, 0));
    // The tip shows the whole text on the tip background, in the cell's own text colour.
    grid.SendMessage(WM_MOUSEMOVE, 0, MakePointLParam(overCut));
    const CGridTitleTip& tip = grid.GetTitleTip();
    ASSERT_TRUE(tip.IsShown());
    EXPECT_EQ(tip.GetText(), grid.GetItemText(1, 1));
    EXPECT_EQ(tip.GetBackClr(), RGB(255, 255, 0));
    EXPECT_EQ(tip.GetTextClr(), RGB(0, 0, 200));
    // Over cell (1, 2), whose "a" fits, the tip goes.
    grid.SendMessage(WM_MOUSEMOVE, 0, MakePointLParam(CPoint(100, 45)));
    EXPECT_FALSE(tip.IsShown());
    grid.SendMessage(WM_MOUSEMOVE, 0, MakePointLParam(overCut));
    // A press hides the tip.
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(overCut));
    EXPECT_FALSE(tip.IsShown());
    grid.SendMessage(WM_LBUTTONUP, 0, MakePointLParam(overCut));
}

TEST_F(GridCtrlTest, AWheelNotchScrollsTheDesktopsRows)
{
    CFiveLineDesktop desktop;
    // The backend is set only while the grid is built, so the grid reads the five lines then.
    AfxSetWindowBackend(&desktop);
    CGridCtrl grid(30, 2, 1, 1);
    AfxSetWindowBackend(nullptr);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 200, 100), &m_owner, 1012));
    // The queue is emptied so that only messages from the wheel are counted.
    CMessageQueue::Get().Reset();
    // One notch toward the user is -120 in the high word.
    grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
    int nLines = 0;
    MSG msg;
    while (CMessageQueue::Get().Take(msg))
        nLines += msg.message == WM_VSCROLL && LOWORD(msg.wParam) == SB_LINEDOWN ? 1 : 0;
    EXPECT_EQ(nLines, 5);
}

// A cell's image sits at its top left inside the margin, its text starts a pixel and a margin
// after it, and the cell's extent counts that room.
TEST_F(GridCtrlTest, ACellImageGoesBeforeTheTextAndIntoTheExtent)
{
    CGridCtrl grid(2, 2);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &m_owner, 1013));
    grid.SetColumnWidth(1, 100);
    grid.SetRowHeight(1, 30);
    grid.SetItemText(1, 1, _T("A"));
    PixelBuffer strip(8, 8);
    // An 8 x 8 red image; its mask colour, green, appears nowhere in it, so every pixel is drawn.
    strip.Fill(CRect(0, 0, 8, 8), CRect(0, 0, 8, 8), RGB(255, 0, 0));
    CImageList images;
    ASSERT_TRUE(images.Create(8, 8, ILC_COLOR24, 1, 1));
    ASSERT_EQ(images.Add(strip, RGB(0, 255, 0)), 0);
    grid.SetImageList(&images);
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(1, 1, cell));
    CGridCellBase* pCell = grid.GetCell(1, 1);
    const int nMargin = int(pCell->GetMargin());
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    const CSize textExtent = pCell->GetTextExtent(pCell->GetText(), &measure);
    // -1 means no image; 0 is the list's first image.
    for (const int nImage : {-1, 0}) {
        ASSERT_TRUE(grid.SetItemImage(1, 1, nImage));
        EXPECT_EQ(grid.GetItemImage(1, 1), nImage);
        // Image width, one pixel and a margin: with a margin of 3 the text moves by 8 + 1 + 3 =
        // 12.
        const int nImageRoom = nImage < 0 ? 0 : 8 + 1 + nMargin;
        CRect image;
        LONG xText = -1;
        for (const auto& record : Drawn(grid)) {
            if (record.kind == RecordingSurface::Kind::SetPixel && record.colour == RGB(255, 0, 0))
                image |= CRect(record.points[0], CSize(1, 1));
            if (record.kind == RecordingSurface::Kind::Text && record.text == u"A")
                xText = record.points[0].x;
        }
        EXPECT_EQ(image, nImage < 0 ? CRect() : CRect(cell.TopLeft() + CSize(nMargin, nMargin), CSize(8, 8)));
        EXPECT_EQ(xText, cell.left + nMargin + nImageRoom) << nImage;
        EXPECT_EQ(pCell->GetCellExtent(&measure), textExtent + CSize(nImageRoom, 0)) << nImage;
    }
    // A cell of another class takes the image over.
    ASSERT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(CCountedCell)));
    // The cell made of another class keeps image 0.
    EXPECT_EQ(grid.GetItemImage(1, 1), 0);
    // The list is a local object, so the grid is detached from it before it goes.
    grid.SetImageList(nullptr);
}

}  // namespace
