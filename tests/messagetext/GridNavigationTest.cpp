// Cursor keys, mouse presses and selections around double-width characters, the wheel, and
// the geometry and row order of the grid.
#include "GridTestSupport.h"

#include "platform/ui/Cursor.h"
#include "platform/ui/MessageQueue.h"

#include <optional>
#include <vector>

namespace {

using GridNavigation = LcdGridTest;

// Cursor keys from a focus cell, with a double-width character where the row has one (row 0:
// none): where the focus lands, and the selection where it is asked for.
TEST_F(GridNavigation, CursorKeysStepOverPairsAndStayInTheTextRows)
{
    // A bit above every virtual-key code used, so one int carries a key and Shift; the loop strips
    // it with ~kShift and passes Shift as a separate flag.
    constexpr int kShift = 0x10000;  // the key pressed with Shift held
    // One scenario: chinese is where a pair's left half is put, start the first focus cell, keys
    // are pressed in order, focus is the expected end, and selected is compared only when set.
    struct Case {
        const char* lpszName;
        CCellID chinese;
        CCellID start;
        std::vector<int> keys;
        CCellID focus;
        std::optional<CCellRange> selected;
    };
    // In "down stops at the last text row", up keeps row 1 and the four downs go to 2, 3, 4 and 4,
    // so the focus ends on row 4.
    const Case cases[] = {
        {"right on a left half jumps past the pair", {1, 3}, {1, 3}, {VK_RIGHT}, {1, 5}, {}},
        // Landing on a pair selects both of its halves.
        {"left after a pair lands on its left half", {1, 3}, {1, 5}, {VK_LEFT}, {1, 3}, CCellRange(1, 3, 1, 4)},
        {"end onto a pair", {2, 23}, {2, 5}, {VK_END}, {2, 23}, {}},
        {"home from a pair", {2, 23}, {2, 5}, {VK_END, VK_HOME}, {2, 1}, {}},
        {"end of a row without a pair", {2, 23}, {3, 5}, {VK_END}, {3, 24}, {}},
        {"up stays in the first text row", {0, 0}, {1, 4}, {VK_UP}, {1, 4}, {}},
        {"down stops at the last text row", {0, 0}, {1, 4}, {VK_UP, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN}, {4, 4}, {}},
        {"left and right back before a pair", {1, 5}, {1, 3}, {VK_LEFT, VK_RIGHT}, {1, 3}, {}},
        // Shift extends without splitting a pair.
        {"shift-right over a pair", {1, 5}, {1, 3}, {VK_LEFT, VK_RIGHT, VK_RIGHT | kShift, VK_RIGHT | kShift}, {1, 5},
         CCellRange(1, 3, 1, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lpszName);
        // Each case gets a fresh grid, so no pair, focus or selection carries over from the
        // previous case.
        NewGrid();
        if (c.chinese.row > 0)
            PutChinese(c.chinese.row, c.chinese.col);
        Focus(c.start.row, c.start.col);
        for (const int nKey : c.keys)
            Key(nKey & ~kShift, (nKey & kShift) != 0);
        EXPECT_EQ(FocusCell(), c.focus);
        if (c.selected) {
            EXPECT_EQ(Grid().GetSelectedCellRange(), *c.selected);
        }
    }
}

TEST_F(GridNavigation, APressOnEitherHalfFocusesTheLeftHalfAndSelectsBoth)
{
    PutChinese(2, 7);
    // Column 8 is the pair's right half and 7 its left; both presses must end with the same focus
    // and two-cell range.
    for (int nColumn : {8, 7}) {
        Press(2, nColumn);
        EXPECT_EQ(FocusCell(), CCellID(2, 7)) << nColumn;
        EXPECT_EQ(Grid().GetSelectedCellRange(), CCellRange(2, 7, 2, 8)) << nColumn;
    }
}

TEST_F(GridNavigation, ShiftPressOnLeftHalfExtendsOverBothHalves)
{
    PutChinese(1, 7);
    Press(1, 3);
    // The shift press lands on the left half at 7, and the range end grows to 8 to cover the right
    // half.
    Press(1, 7, MK_SHIFT);
    EXPECT_EQ(Grid().GetSelectedCellRange(), CCellRange(1, 3, 1, 8));
}

TEST_F(GridNavigation, DraggingOverAPairSelectsBothHalves)
{
    PutChinese(1, 7);
    // The drag ends on the pair's left half at column 7, so the selection end is widened to 8.
    Grid().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(CellPoint(1, 4)));
    Grid().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MakePointLParam(CellPoint(1, 7)));
    Grid().SendMessage(WM_LBUTTONUP, 0, MakePointLParam(CellPoint(1, 7)));
    EXPECT_EQ(Grid().GetSelectedCellRange(), CCellRange(1, 4, 1, 8));
}

TEST_F(GridNavigation, WideningFromLeftHalfOntoItsOwnColumnEndsOneRight)
{
    PutChinese(1, 7);
    Focus(1, 6);
    Key(VK_RIGHT);
    // Precondition: stepping right from 6 lands on the pair's left half, making column 7 the
    // selection start.
    ASSERT_EQ(Grid().GetSelectionStart(), CCellID(1, 7));
    CCellID end(3, 7);
    // The end is changed in place; it shares column 7 with a start on a left half, so it grows to
    // 8 even though row 3 has no pair.
    Grid().ExtendSelectionOverWideChars(end);
    EXPECT_EQ(end, CCellID(3, 8));
}

TEST_F(GridNavigation, WideningLeftwardsOntoARightHalfEndsOneFurtherLeft)
{
    PutChinese(2, 4);
    Press(1, 10);
    CCellID end(2, 5);
    // The start is at column 10 and (2, 5) is the right half of the pair at (2, 4), so a leftward
    // end moves one further left to 4.
    Grid().ExtendSelectionOverWideChars(end);
    EXPECT_EQ(end, CCellID(2, 4));
}

TEST_F(GridNavigation, WheelNotchPostsThreeLines)
{
    CMessageQueue::Get().Reset();
    // The delta sits in the high word of wParam; -120 is one notch downward, and the grid posts
    // its scroll lines to the queue.
    Grid().SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
    int nLines = 0;
    MSG msg;
    // Drains the whole queue and counts only line-down scrolls, ignoring any other message.
    while (CMessageQueue::Get().Take(msg)) {
        if (msg.message == WM_VSCROLL && LOWORD(msg.wParam) == SB_LINEDOWN)
            ++nLines;
    }
    EXPECT_EQ(nLines, 3);
}

TEST_F(GridNavigation, SizesOutsideTheGridAreMinusOne)
{
    // -1 and the row count lie just outside the valid indices, one on each side.
    EXPECT_EQ(Grid().GetRowHeight(-1), -1);
    EXPECT_EQ(Grid().GetRowHeight(Grid().GetRowCount()), -1);
    EXPECT_EQ(Grid().GetColumnWidth(-1), -1);
    EXPECT_EQ(Grid().GetItemText(-1, 3), CString());
}

TEST_F(GridNavigation, HeaderPressesSelectColumnsAndRows)
{
    // Giving row 0 and column 0 a size shows the headers, which then take the first pixels.
    Grid().SetRowHeight(0, kCellHeight);
    Grid().SetColumnWidth(0, kCellWidth);
    // With the header shown, row 0 and column 0 take the first pixels.
    PressAt(CPoint(3 * kCellWidth + 5, 5));
    EXPECT_EQ(Grid().GetSelectedCellRange(), CCellRange(1, 3, 4, 3));
    PressAt(CPoint(5, 2 * kCellHeight + 5));
    EXPECT_EQ(Grid().GetSelectedCellRange(), CCellRange(2, 1, 2, kLcdColumns));
}

TEST_F(GridNavigation, HeaderPressSortsWhenAsked)
{
    CLcdCanvas& grid = Grid();
    grid.SetRowHeight(0, kCellHeight);
    grid.SetHeaderSort(TRUE);
    grid.SetItemText(1, 2, _T("c"));
    grid.SetItemText(2, 2, _T("a"));
    grid.SetItemText(3, 2, _T("d"));
    grid.SetItemText(4, 2, _T("b"));
    // Column 0 has no width here, so column 2 starts at kCellWidth and this point is inside its
    // header.
    const CPoint header((2 - 1) * kCellWidth + 5, 5);
    // The first press sorts the column ascending and the second reverses it.
    PressAt(header);
    EXPECT_EQ(Text(1, 2) + Text(2, 2) + Text(3, 2) + Text(4, 2), "abcd");
    PressAt(header);
    EXPECT_EQ(Text(1, 2) + Text(2, 2) + Text(3, 2) + Text(4, 2), "dcba");
}

TEST_F(GridNavigation, DeleteClearsSelectedCellsAndPairsAsAWhole)
{
    PutChinese(1, 4);
    TypeAt(1, 2, 'a');
    Press(1, 2);
    // The range from 2 to 4 is widened to 5 over the pair, so Delete clears the 'a' and both
    // halves.
    Press(1, 4, MK_SHIFT);
    Key(VK_DELETE);
    EXPECT_EQ(Line(1), "");
}

TEST_F(GridNavigation, HiddenHeaderOfTheLcdHasNoDividers)
{
    // Row 0 has no height here, so a move near a column border at the top starts no resize mode,
    // and typing in (1, 1) still works.
    Grid().SendMessage(WM_MOUSEMOVE, 0, MakePointLParam(CPoint(kCellWidth - 1, 1)));
    EXPECT_EQ(Grid().GetMouseMode(), CLcdCanvas::MOUSE_NOTHING);
    EXPECT_EQ(TypeAt(1, 1, 'a'), "a");
}

TEST_F(GridNavigation, CanvasTakingOverADialogControlGetsTheLcdFont)
{
    CWnd placeholder;
    ASSERT_TRUE(placeholder.CreateEx(0, _T("Static"), _T(""), WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 100),
                                     &m_host, 1123));
    CLcdCanvas grid(5, 13, 1, 1);
    ASSERT_TRUE(grid.SubclassDlgItem(1123, &m_host));
    EXPECT_EQ(grid.GetDefaultCell(FALSE, FALSE)->GetFont()->lfHeight, 24);
    EXPECT_EQ(grid.GetDefaultCell(TRUE, TRUE)->GetFont()->lfWidth, 8);
}

}  // namespace
