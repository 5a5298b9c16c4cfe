/*
 * Tests a list control whose cells each carry a record holding a check box state, an enabled flag,
 * colours, a tooltip, a combo box or a progress bar, plus the header that mirrors a column's
 * boxes. The fixture builds a report list with a 60-pixel and a 100-pixel column inside an owner
 * that logs the list's messages, so tests can click, then compare the state and the logged events.
 * Combo tests wait out kComboDelay after each action because the drop-down list acts only after
 * it. Paint tests call DrawRows on a recording surface over a pixel buffer, so pixels and recorded
 * text or line records can both be checked.
 */
#include "controls/BarColors.h"
#include "controls/XListCtrl.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/PixelBuffer.h"
#include "platform/gdi/RecordingSurface.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/DialogTestSupport.h"

#include <string>
#include <vector>

namespace {

constexpr UINT kListId = 1000;
// Columns of 60 and 100 pixels under the 20-pixel header; rows 17 high.
const CRect kListRect(0, 0, 300, 200);

// x 30 falls in column 0 (0 to 60) and x 100 in column 1 (60 to 160); y is 5 pixels into the row,
// e.g. row 1 gives 20 + 17 + 5 = 42.
CPoint CellPoint(int nItem, int nCol)
{
    return CPoint(nCol == 0 ? 30 : 100, CHeaderCtrl::kDefaultHeight + nItem * CListCtrl::kRowHeight + 5);
}

// Logs the check-box messages its list sends, as "checked:row:column", and the list's clicks.
class CListParent : public CWnd {
public:
    // Check-box messages and NM_CLICK notifications land here in arrival order, which is the order
    // the tests compare.
    EventLog m_events;
    EventLog m_combos;  // the combo selections

protected:
    // Both list messages are logged and still passed on to the base procedure; the tests read
    // wParam as the row and lParam as the column.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_XLISTCTRL_CHECKBOX_CLICKED)
            m_events.push_back("checked:" + std::to_string(wParam) + ":" + std::to_string(lParam));
        if (message == WM_XLISTCTRL_COMBO_SELECTION)
            m_combos.push_back("combo:" + std::to_string(wParam) + ":" + std::to_string(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // Only NM_CLICK is logged, with its item index; returning FALSE leaves the notification
    // unhandled.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override
    {
        const auto* pHdr = reinterpret_cast<const NMHDR*>(lParam);
        // The header is cast to NMITEMACTIVATE only after its code shows it is a click.
        if (pHdr->code == UINT(NM_CLICK))
            m_events.push_back("click:" + std::to_string(reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem));
        return FALSE;
    }
};

// Paints into a recording surface over pixels, so that both fills and texts can be checked.
class CPaintedList : public CXListCtrl {
public:
    // Calls the row drawing directly, so a test paints into any DC without a paint cycle.
    void PaintInto(CDC& dc) { DrawRows(dc); }
};

class XListCtrlTest : public OwnedControlsTest<CListParent> {
protected:
    void SetUp() override
    {
        OwnedControlsTest::SetUp();
        // ASSERT stops the test here, since every test drives this window.
        ASSERT_TRUE(m_list.Create(WS_VISIBLE | LVS_REPORT, kListRect, &m_owner, kListId));
        m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_TRACKSELECT);
        // These widths fix the coordinates the tests use: column 0 spans 0 to 60 and column 1
        // spans 60 to 160.
        m_list.InsertColumn(0, _T("Save"), LVCFMT_LEFT, 60);
        m_list.InsertColumn(1, _T("File Name"), LVCFMT_LEFT, 100);
    }
    // Rows "a", "b", ... with an unchecked box in column 0 and the name in column 1.
    void AddRows(int nCount)
    {
        for (int i = 0; i < nCount; ++i) {
            // Each row is appended, so its index must equal i.
            ASSERT_EQ(m_list.InsertItem(i, _T("")), i);
            m_list.SetItemText(i, 1, CString(TCHAR('a' + i)));
            // State 0 makes column 0 an unchecked box; a cell without a box reads -1.
            m_list.SetCheckbox(i, 0, 0);
        }
    }
    // Only the button-down is sent; the list toggles and selects on it.
    void Click(CPoint point) { m_list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(point)); }
    // Sends down then up at one point of the 20-pixel header, using the same x values as
    // CellPoint.
    void ClickHeader(int nCol)
    {
        CHeaderCtrl* pHeader = m_list.GetHeaderCtrl();
        const CPoint point(nCol == 0 ? 30 : 100, 5);
        pHeader->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(point));
        pHeader->SendMessage(WM_LBUTTONUP, 0, MakePointLParam(point));
    }

    CPaintedList m_list;
};

TEST_F(XListCtrlTest, RowsGetACellRecordPerColumnInTheDefaultColours)
{
    AddRows(2);
    const CXListCtrl::XCell* pCell = m_list.GetCell(1, 1);
    ASSERT_NE(pCell, nullptr);
    EXPECT_TRUE(pCell->bEnabled);
    // -1 is the state of a cell without a box.
    EXPECT_EQ(pCell->nCheckedState, -1);
    EXPECT_EQ(pCell->crText, kColorWindowText);
    EXPECT_EQ(pCell->crBackground, kColorWindow);
    EXPECT_EQ(m_list.GetItemText(1, 1), CString(_T("b")));
    // The list's header is its own.
    EXPECT_EQ(m_list.GetHeaderCtrl(), m_list.GetXHeaderCtrl());
}

TEST_F(XListCtrlTest, OutOfRangeCellsChangeNothing)
{
    AddRows(2);
    struct Case {
        const char* name;
        int nItem;
        int nCol;
    };
    // Each case is one past a bound: with two rows and two columns, index 2 is out of range, as is
    // -1.
    const Case cases[] = {
        {"row equal to the count", 2, 0},
        {"column equal to the count", 0, 2},
        {"negative row", -1, 0},
        {"negative column", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(m_list.SetItemText(c.nItem, c.nCol, _T("x")));
        EXPECT_FALSE(m_list.SetCheckbox(c.nItem, c.nCol, 1));
        EXPECT_EQ(m_list.GetCheckbox(c.nItem, c.nCol), -1);
    }
    // Row 2 does not exist, so nothing is deleted.
    EXPECT_FALSE(m_list.DeleteItem(2));
    EXPECT_EQ(m_list.InsertItem(-1, _T("x")), -1);
    // Valid states are -1, 0 and 1, so 2 is refused.
    EXPECT_FALSE(m_list.SetCheckbox(0, 0, 2));  // no such state
    // The refused calls above left the count and both boxes as they were.
    EXPECT_EQ(m_list.GetItemCount(), 2);
    EXPECT_EQ(m_list.GetCheckbox(0, 0), 0);
    EXPECT_EQ(m_list.GetCheckbox(1, 0), 0);
}

TEST_F(XListCtrlTest, RecordsFollowTheirRowsThroughInsertAndDelete)
{
    AddRows(3);
    m_list.SetCheckbox(2, 0, 1);
    // Inserting at 0 shifts the rows down: "c", checked at row 2, becomes row 3.
    ASSERT_EQ(m_list.InsertItem(0, _T("")), 0);  // a row without a box above them all
    EXPECT_EQ(m_list.GetCheckbox(0, 0), -1);
    EXPECT_EQ(m_list.GetCheckbox(3, 0), 1);
    // Removing row 1 ("a") leaves the new row, "b", then "c" with its checked box at row 2.
    EXPECT_TRUE(m_list.DeleteItem(1));
    EXPECT_EQ(m_list.GetCheckbox(2, 0), 1);
    EXPECT_EQ(m_list.GetItemText(2, 1), CString(_T("c")));
    // Clearing the list drops every cell record as well.
    EXPECT_TRUE(m_list.DeleteAllItems());
    EXPECT_EQ(m_list.GetCell(0, 0), nullptr);
}

TEST_F(XListCtrlTest, ClickOnABoxTogglesItAndTellsTheParentTheRowAndColumn)
{
    AddRows(3);
    Click(CellPoint(1, 0));
    EXPECT_EQ(m_list.GetCheckbox(1, 0), 1);
    // The check-box message is sent before the click notification.
    EXPECT_EQ(Take(), (EventLog{"checked:1:0", "click:1"}));
    EXPECT_EQ(m_list.GetCurSel(), 1);
    Click(CellPoint(1, 0));
    EXPECT_EQ(m_list.GetCheckbox(1, 0), 0);
    EXPECT_EQ(Take(), (EventLog{"checked:1:0", "click:1"}));
    // The name column has no box: the click only selects.
    Click(CellPoint(2, 1));
    EXPECT_EQ(m_list.GetCheckbox(2, 0), 0);
    EXPECT_EQ(Take(), (EventLog{"click:2"}));
    EXPECT_EQ(m_list.GetCurSel(), 2);
}

TEST_F(XListCtrlTest, RowWithADisabledFirstCellIgnoresClicks)
{
    AddRows(2);
    // Row 0 is selected first, so a click taken by row 1 would show in the selection.
    m_list.SetCurSel(0);
    ASSERT_TRUE(m_list.SetEnabled(1, FALSE));
    EXPECT_FALSE(m_list.GetEnabled(1));
    Click(CellPoint(1, 0));
    EXPECT_EQ(m_list.GetCheckbox(1, 0), 0);
    EXPECT_EQ(m_list.GetCurSel(), 0);
    // A disabled row sends neither message.
    EXPECT_TRUE(Take().empty());
}

TEST_F(XListCtrlTest, HeaderBoxFollowsTheColumnAndSetsItWhenClicked)
{
    AddRows(3);
    CXHeaderCtrl* pHeader = m_list.GetXHeaderCtrl();
    ASSERT_TRUE(pHeader->SetItemImage(0, CXHeaderCtrl::kUnchecked));
    m_list.SetCheckbox(0, 0, 1);
    m_list.SetCheckbox(1, 0, 1);
    // Two of the three boxes are checked, so the header box stays unchecked.
    EXPECT_EQ(pHeader->GetItemImage(0), CXHeaderCtrl::kUnchecked);
    Click(CellPoint(2, 0));  // the last unchecked row
    // The click checked the last box, so the header now shows checked.
    EXPECT_EQ(pHeader->GetItemImage(0), CXHeaderCtrl::kChecked);
    m_list.SetCheckbox(0, 0, 0);
    EXPECT_EQ(pHeader->GetItemImage(0), CXHeaderCtrl::kUnchecked);

    // A click on the header box checks every box of the column, and leaves cells without one.
    m_list.SetCheckbox(2, 0, -1);
    // Row 0 is unchecked, row 1 checked and row 2 has no box; the first header click checks the
    // boxed rows.
    ClickHeader(0);
    EXPECT_EQ(pHeader->GetItemImage(0), CXHeaderCtrl::kChecked);
    EXPECT_EQ(m_list.GetCheckbox(0, 0), 1);
    EXPECT_EQ(m_list.GetCheckbox(1, 0), 1);
    EXPECT_EQ(m_list.GetCheckbox(2, 0), -1);
    // A second click clears every boxed cell of the column.
    ClickHeader(0);
    EXPECT_EQ(m_list.GetCheckbox(0, 0), 0);
    EXPECT_EQ(m_list.GetCheckbox(1, 0), 0);
    // A column without a header box is left alone.
    ClickHeader(1);
    // Column 1 has image 0, so the header click changes nothing.
    EXPECT_EQ(pHeader->GetItemImage(1), 0);
}

TEST_F(XListCtrlTest, CellTipsAnswerWithTheirToolId)
{
    AddRows(3);
    CString strTip;
    EXPECT_EQ(m_list.CellToolHitTest(CellPoint(2, 1), strTip), -1);  // no tip set
    ASSERT_TRUE(m_list.SetItemToolTipText(2, 1, CString(_T('x'), 100)));
    // The expected id for row 2, column 1 is 1 + 2 * 1000 + 1, i.e. 2002.
    EXPECT_EQ(m_list.CellToolHitTest(CellPoint(2, 1), strTip), 1 + 2 * 1000 + 1);
    // The 100-character tip comes back cut to kMaxToolTip.
    EXPECT_EQ(strTip.GetLength(), CXListCtrl::kMaxToolTip);
    // x 250 lies right of column 1's edge at 160.
    EXPECT_EQ(m_list.CellToolHitTest(CPoint(250, 30), strTip), -1);  // beyond the columns
    // The mouse resting on a cell shows its tip.
    EXPECT_EQ(m_list.ToolTipTextAt(CellPoint(2, 1)), CString(_T('x'), CXListCtrl::kMaxToolTip));
    EXPECT_TRUE(m_list.ToolTipTextAt(CellPoint(1, 1)).IsEmpty());
}

// A combo cell in row 0, column 1 holding "two" of "one", "two", "three".
class XListComboTest : public XListCtrlTest {
protected:
    void SetUp() override
    {
        XListCtrlTest::SetUp();
        AddRows(2);
        // The drop-down list holds three strings for row 0, column 1.
        ASSERT_TRUE(m_list.SetComboBox(0, 1, TRUE, {_T("one"), _T("two"), _T("three")}));
        // The cell text decides which string the list opens on.
        m_list.SetItemText(0, 1, _T("two"));
        ::SetCursorPos(-1000, -1000);  // away from the drop-down list
    }
    // Clicking the button toggles the list, so this returns nullptr when no list is open.
    CXComboList* Open()
    {
        CRect rectButton;
        EXPECT_TRUE(m_list.GetComboButtonRect(0, 1, rectButton));
        Click(rectButton.CenterPoint());
        return m_list.GetComboList();
    }
    void Key(CXComboList* pList, UINT nKey)
    {
        // lParam 1 is a key-down repeat count of one; the wait lets the delayed action happen.
        pList->SendMessage(WM_KEYDOWN, nKey, 1);
        Wait(CXListCtrl::kComboDelay);
    }
    CString Text() const { return m_list.GetComboText(0, 1); }
    // std::exchange returns the logged selections and leaves the log empty for the next check.
    EventLog Combos() { return std::exchange(m_owner.m_combos, {}); }
};

TEST_F(XListComboTest, TheDropButtonOpensTheStringsUnderTheCell)
{
    CRect rectButton;
    ASSERT_TRUE(m_list.GetComboButtonRect(0, 1, rectButton));
    // The button is a square of one row height at the right edge of column 1, x 160.
    EXPECT_EQ(rectButton,
              CRect(160 - CListCtrl::kRowHeight, rectButton.top, 160, rectButton.top + CListCtrl::kRowHeight));
    Click(CellPoint(0, 1));  // beside the button
    EXPECT_EQ(m_list.GetComboList(), nullptr);

    // The list gets this font, so the drop-down list should use the same object.
    CFont font;
    font.CreatePointFont(90, _T("Arial"));
    m_list.SetFont(&font);
    CXComboList* pList = Open();
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetSelectedText(), CString(_T("two")));
    EXPECT_EQ(pList->GetFont(), &font);
    CRect rectCell(60, rectButton.top, 160, rectButton.bottom);
    m_list.ClientToScreen(rectCell);
    // The drop-down list lies just below the cell, as wide as the cell, ten rows high less 2
    // pixels.
    EXPECT_EQ(WindowRectOf(*pList), CRect(rectCell.left, rectCell.bottom, rectCell.right,
                                          rectCell.bottom + 10 * CListCtrl::kRowHeight - 2));
    // The list takes focus, and the row stays selected.
    EXPECT_EQ(CWnd::GetFocus(), pList);
    EXPECT_EQ(m_list.GetCurSel(), 0);
    // The button again closes it.
    Click(rectButton.CenterPoint());
    EXPECT_EQ(m_list.GetComboList(), nullptr);
    // The font is a local destroyed at the end of the test, while the list lives in the fixture,
    // so it is detached first.
    m_list.SetFont(nullptr, FALSE);  // the font goes before the list
}

TEST_F(XListComboTest, KeysMoveTheSelectionAndTheListActsAfterItsDelay)
{
    struct Case {
        const char* name;
        std::vector<UINT> keys;
        const TCHAR* pszText;
        bool bOpen;
        EventLog events;
    };
    // Worked: Down from "two" gives "three"; 'O' finds "one", then 'T' the next T-item "two"; End
    // then Home ends on "one"; Up then Enter takes "one" and reports row 0, column 1.
    const Case cases[] = {
        {"a navigation key shows the text and stays open", {VK_DOWN}, _T("three"), true, {}},
        {"letters find the next item starting with them", {'O', 'T'}, _T("two"), true, {}},
        {"Home and End", {VK_END, VK_HOME}, _T("one"), true, {}},
        {"Enter takes the text and tells the parent", {VK_UP, VK_RETURN}, _T("one"), false, {"combo:0:1"}},
        {"Escape puts the earlier text back", {VK_DOWN, VK_ESCAPE}, _T("two"), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Enter in an earlier case changed the text, so each case starts from "two".
        m_list.SetItemText(0, 1, _T("two"));
        CXComboList* pList = Open();
        ASSERT_NE(pList, nullptr);
        for (UINT nKey : c.keys)
            Key(pList, nKey);
        EXPECT_EQ(Text(), CString(c.pszText));
        EXPECT_EQ(m_list.GetComboList() != nullptr, c.bOpen);
        EXPECT_EQ(Combos(), c.events);
        // A list left open would be closed by the next Open's button click instead of opened.
        Click(CPoint(250, 150));  // below the rows: closes what is still open
    }
}

TEST_F(XListComboTest, TheScrollBarScrollsWithoutChoosing)
{
    // Twenty-six strings, "a" to "z", more than the nine rows shown.
    std::vector<CString> strings;
    for (TCHAR ch = 'a'; ch <= 'z'; ++ch)
        strings.push_back(CString(ch));
    m_list.SetComboBox(0, 1, TRUE, strings);
    CXComboList* pList = Open();
    const CRect bar = pList->ScrollBarRect();
    ASSERT_EQ(bar.Width(), CXComboList::kScrollBarWidth);
    auto press = [&](CPoint point) {
        pList->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(point));
        pList->SendMessage(WM_LBUTTONUP, 0, MakePointLParam(point));
        Wait(CXListCtrl::kComboDelay);
    };
    // 5 pixels above the bar's bottom is the down arrow: one row down.
    press(CPoint(bar.left + 5, bar.bottom - 5));  // the down arrow
    EXPECT_EQ(pList->GetTopIndex(), 1);
    // Just above the down arrow lies the track under the thumb, which pages by nine rows: 1
    // becomes 10.
    press(CPoint(bar.left + 5, bar.bottom - CXComboList::kScrollBarWidth - 2));  // the track below the thumb
    EXPECT_EQ(pList->GetTopIndex(), 1 + 9);  // a page of the nine rows shown
    // Scrolling neither closes the list nor changes the cell text.
    EXPECT_EQ(m_list.GetComboList(), pList);
    EXPECT_EQ(Text(), CString(_T("two")));
    // With the top index at 10, the top row shown is "k", the eleventh string.
    press(CPoint(10, 3));  // the top row shown
    EXPECT_EQ(Text(), CString(_T("k")));
    // The thumb dragged down past the bar shows the last rows.
    pList = Open();
    // The thumb is dragged 40 pixels past the bar's bottom; the top index stops at 26 - 9 = 17,
    // the last page.
    pList->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(CPoint(bar.left + 5, bar.top + 40)));
    pList->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MakePointLParam(CPoint(bar.left + 5, bar.bottom + 40)));
    EXPECT_EQ(pList->GetTopIndex(), 26 - 9);
}

TEST_F(XListComboTest, DeletingARowClosesTheDropDownListAndLeavesTheOthers)
{
    // The list is open with a moved selection when its row is deleted.
    Key(Open(), VK_DOWN);
    ASSERT_TRUE(m_list.DeleteItem(0));
    EXPECT_EQ(m_list.GetComboList(), nullptr);
    // Past the delay nothing pending has touched the rows: "b" is now row 0.
    Wait(CXListCtrl::kComboDelay);
    EXPECT_EQ(m_list.GetItemText(0, 1), CString(_T("b")));
}

TEST_F(XListComboTest, TheMouseSelectsWhatItRestsOnAndTheReleaseTakesIt)
{
    CXComboList* pList = Open();
    // Row 2 of the drop-down list, 3 pixels in, holds "three".
    CPoint point(10, CListCtrl::kRowHeight * 2 + 3);  // over "three"
    // SetCursorPos takes screen coordinates.
    pList->ClientToScreen(&point);
    ::SetCursorPos(point.x, point.y);
    // Hovering selects in the list but leaves the cell's text as it was.
    Wait(CXComboList::kHoverInterval);
    EXPECT_EQ(pList->GetSelectedText(), CString(_T("three")));
    EXPECT_EQ(Text(), CString(_T("two")));
    // A key's choice stays while the mouse rests there.
    Key(pList, VK_UP);
    Wait(CXComboList::kHoverInterval);
    EXPECT_EQ(pList->GetSelectedText(), CString(_T("two")));
    // Releasing over the top row chooses "one", but only once the delay ends.
    pList->SendMessage(WM_LBUTTONUP, 0, MakePointLParam(CPoint(10, 3)));
    Wait(CXListCtrl::kComboDelay - 1);
    EXPECT_EQ(Text(), CString(_T("two")));  // not before the delay ends
    Wait(1);
    EXPECT_EQ(Text(), CString(_T("one")));
    EXPECT_EQ(m_list.GetComboList(), nullptr);
    EXPECT_EQ(Combos(), EventLog({"combo:0:1"}));
}

TEST_F(XListComboTest, LeavingTheDropDownListOrPressingElsewherePutsTheTextBack)
{
    CXComboList* pList = Open();
    Key(pList, VK_DOWN);
    // Focus leaving the list closes it after the delay and restores the text.
    m_owner.SetFocus();
    Wait(CXListCtrl::kComboDelay);
    EXPECT_EQ(m_list.GetComboList(), nullptr);
    EXPECT_EQ(Text(), CString(_T("two")));

    Key(Open(), VK_UP);
    // Clicking another row closes the list at once, restores the text and selects row 1.
    Click(CellPoint(1, 1));
    EXPECT_EQ(m_list.GetComboList(), nullptr);
    EXPECT_EQ(Text(), CString(_T("two")));
    EXPECT_EQ(m_list.GetCurSel(), 1);
    Wait(CXListCtrl::kComboDelay);
    // Neither way of closing reports a choice to the parent.
    EXPECT_EQ(Combos(), EventLog());
}

class XListCtrlPaintTest : public XListCtrlTest {
protected:
    // Paints the list and returns its texts, joined by '|'.
    std::u16string Paint()
    {
        // The buffer is refilled before each paint, so areas no paint reaches never keep pixels
        // from an earlier paint.
        m_pixels.Fill(CRect(0, 0, 300, 200), CRect(0, 0, 300, 200), RGB(1, 2, 3));
        RecordingSurface surface(m_pixels, DeviceCaps{});
        CDC dc(surface);
        m_list.PaintInto(dc);
        // The records are kept for tests that check line work and text colours.
        m_surfaceRecords = surface.Records();
        std::u16string texts;
        // Texts are joined in the order they were drawn.
        for (const RecordingSurface::Record& record : surface.Records()) {
            if (record.kind == RecordingSurface::Kind::Text)
                texts += (texts.empty() ? u"" : u"|") + record.text;
        }
        return texts;
    }
    PixelBuffer m_pixels{300, 200};
    std::vector<RecordingSurface::Record> m_surfaceRecords;
};

// A progress cell shows a bar filled to its percent with the percent or its message on it;
// only a progress cell takes a percent, and the cell shows its text again when it stops.
TEST_F(XListCtrlPaintTest, AProgressCellShowsABarFilledToItsPercent)
{
    AddRows(2);
    // A percent is refused before the cell becomes a progress cell; row 2 does not exist.
    EXPECT_FALSE(m_list.UpdateProgress(0, 1, 50));
    EXPECT_FALSE(m_list.SetProgress(2, 1));
    ASSERT_TRUE(m_list.SetProgress(0, 1));
    ASSERT_TRUE(m_list.UpdateProgress(0, 1, 50));
    // Row 0's progress cell shows "50%" in place of "a"; row 1 still shows "b".
    EXPECT_EQ(Paint(), u"50%|b");
    // Column 1 starts at 60 and is 100 wide: the inside of the bar runs from 62 to 158.
    const int y = CHeaderCtrl::kDefaultHeight + CListCtrl::kRowHeight / 2;
    // Half of the 96-pixel inside fills from 62 to about 110, so x 64 is in the bar and x 150 is
    // not.
    EXPECT_EQ(m_pixels.GetPixel(64, y), kColorHighlight);
    EXPECT_EQ(m_pixels.GetPixel(150, y), kColorWindow);
    // 250 is clamped to 100.
    m_list.UpdateProgress(0, 1, 250);
    EXPECT_EQ(m_list.GetCell(0, 1)->nProgressPercent, 100);
    // Row 1's bar shows its message, "Saving", in place of a percent.
    ASSERT_TRUE(m_list.SetProgress(1, 1, TRUE, _T("Saving")));
    EXPECT_EQ(Paint(), u"100%|Saving");
    // With FALSE, row 1's cell draws no text at all.
    ASSERT_TRUE(m_list.SetProgress(1, 1, FALSE));
    EXPECT_EQ(Paint(), u"100%");
    // Without progress, both cells show their texts again.
    m_list.DeleteProgress(0, 1);
    m_list.DeleteProgress(1, 1);
    EXPECT_EQ(Paint(), u"a|b");
}

TEST_F(XListCtrlPaintTest, EmptyListSaysSoUnderItsHeader)
{
    // The note may be drawn as several text records, so the separators become spaces before
    // comparing.
    const std::u16string texts = Paint();
    std::u16string joined;
    for (char16_t ch : texts)
        joined += ch == u'|' ? u' ' : ch;
    EXPECT_EQ(joined, std::u16string(CXListCtrl::kEmptyText));
    // The note's area starts 10 pixels below the header.
    EXPECT_EQ(m_pixels.GetPixel(150, CHeaderCtrl::kDefaultHeight + 10), kColorWindow);
}

TEST_F(XListCtrlPaintTest, BoxesSitNineInOrCentredAndTicksOnlyWhenChecked)
{
    AddRows(2);
    // Row 1's box is checked and has text; row 0's column 1 gets no box.
    m_list.SetCheckbox(1, 0, 1);
    m_list.SetItemText(1, 0, _T("on"));
    m_list.SetCheckbox(0, 1, -1);
    const std::u16string texts = Paint();
    // Drawing order: row 0 column 1, then row 1 column 0 and column 1.
    EXPECT_EQ(texts, u"a|on|b");
    // A box is one pixel less than the 17-pixel row: 16.
    const int nBox = CListCtrl::kRowHeight - 1;
    const int yRow0 = CHeaderCtrl::kDefaultHeight;
    const int yRow1 = yRow0 + CListCtrl::kRowHeight;
    // Row 0 has no text in its box cell: the box is centred in the 60-pixel column.
    const int xCentred = (60 - nBox) / 2;
    // Centred in 60 pixels, a 16-pixel box starts at (60 - 16) / 2 = 22; x 21 is still background.
    EXPECT_EQ(m_pixels.GetPixel(xCentred, yRow0), kColorBtnShadow);
    EXPECT_EQ(m_pixels.GetPixel(xCentred - 1, yRow0), kColorWindow);
    // Row 1 has its text: the box starts 9 pixels in.
    EXPECT_EQ(m_pixels.GetPixel(9, yRow1), kColorBtnShadow);
    EXPECT_EQ(m_pixels.GetPixel(8, yRow1), kColorWindow);
    // Only row 1's box is checked: its tick (two strokes, three times) is the only line work.
    int nLines = 0;
    // Every polyline point must lie inside row 1's box, from x 9 to 24.
    for (const RecordingSurface::Record& record : m_surfaceRecords) {
        if (record.kind != RecordingSurface::Kind::Polyline)
            continue;
        ++nLines;
        for (const POINT& pt : record.points) {
            EXPECT_GE(pt.x, 9);
            EXPECT_LT(pt.x, 9 + nBox);
            EXPECT_GE(pt.y, yRow1);
            EXPECT_LT(pt.y, yRow1 + nBox);
        }
    }
    // Two strokes drawn three times give six polylines.
    EXPECT_EQ(nLines, 2 * 3);
}

TEST_F(XListCtrlPaintTest, DisabledTextIsGreyAndSelectedPlainCellsHighlighted)
{
    AddRows(2);
    m_list.SetEnabled(0, FALSE);
    m_list.SetCurSel(1);
    EXPECT_EQ(Paint(), u"a|b");
    // Text colours are read from the state recorded with each text.
    COLORREF crA = 0, crB = 0;
    for (const RecordingSurface::Record& record : m_surfaceRecords) {
        if (record.kind == RecordingSurface::Kind::Text && record.text == u"a")
            crA = record.state.crText;
        if (record.kind == RecordingSurface::Kind::Text && record.text == u"b")
            crB = record.state.crText;
    }
    EXPECT_EQ(crA, kColorGrayText);
    EXPECT_EQ(crB, kColorHighlightText);
    // x 100 in the selected row 1 is column 1, which takes the highlight.
    EXPECT_EQ(m_pixels.GetPixel(100, CHeaderCtrl::kDefaultHeight + CListCtrl::kRowHeight + 1),
              kColorHighlight);
    // The box cell of the selected row keeps its own background.
    EXPECT_EQ(m_pixels.GetPixel(2, CHeaderCtrl::kDefaultHeight + CListCtrl::kRowHeight + 1),
              kColorWindow);
}

// Exposes the header drawing to paint into a test DC.
class CPaintedHeader : public CXHeaderCtrl {
public:
    void PaintInto(CDC& dc) { DrawXHeader(dc); }
};

TEST_F(XListCtrlTest, HeaderDrawsBlueTextsAndOnlyTheImagesAboveZero)
{
    CPaintedHeader header;
    ASSERT_TRUE(header.Create(WS_VISIBLE, CRect(0, 0, 300, 20), &m_owner, 1));
    CImageList images;
    // Fills the list with the three 16 x 16 check images checked in the next test.
    ASSERT_TRUE(MakeHeaderCheckImages(images));
    header.SetImageList(&images);
    EXPECT_EQ(header.GetImageSize(), CSize(16, 16));
    // Item 0 has no header box and item 1 is checked, so only item 1 draws an image.
    for (int nItem = 0; nItem < 2; ++nItem) {
        HDITEM item = {};
        item.mask = HDI_TEXT | HDI_WIDTH;
        item.cxy = 100;
        item.pszText = const_cast<LPTSTR>(nItem == 0 ? _T("Save") : _T("File Name"));
        header.InsertItem(nItem, &item);
        header.SetItemImage(nItem, nItem == 0 ? CXHeaderCtrl::kNoCheckbox : CXHeaderCtrl::kChecked);
    }
    RecordingSurface surface(SIZE{300, 20});
    CDC dc(surface);
    header.PaintInto(dc);
    std::vector<std::u16string> texts;
    int nImagePixels = 0;
    for (const RecordingSurface::Record& record : surface.Records()) {
        if (record.kind == RecordingSurface::Kind::Text) {
            texts.push_back(record.text);
            EXPECT_EQ(record.state.crText, CXHeaderCtrl::kTextColour);
        }
        // Image pixels are recorded one by one and must all lie in item 1, past 100 plus the
        // spacing.
        if (record.kind == RecordingSurface::Kind::SetPixel) {
            ++nImagePixels;
            EXPECT_GE(record.points.at(0).x, 100 + header.GetSpacing());  // in the second item
        }
    }
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"Save", u"File Name"}));
    // 169 pixels, the opaque count of the checked image.
    EXPECT_EQ(nImagePixels, 13 * 13);  // the checked box alone
}

TEST(XHeaderImagesTest, HeaderBitmapHoldsBlankUncheckedAndChecked)
{
    CImageList images;
    ASSERT_TRUE(MakeHeaderCheckImages(images));
    EXPECT_EQ(images.GetImageCount(), 3);
    EXPECT_EQ(images.GetImageSize(), CSize(16, 16));
    // Counts the pixels of each image that are not CLR_NONE.
    int nOpaque[3] = {};
    for (int nImage = 0; nImage < 3; ++nImage) {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x)
                nOpaque[nImage] += images.GetImagePixel(nImage, x, y) != CLR_NONE;
        }
    }
    // Image 0 is blank; images 1 and 2 are 13 x 13 boxes, unchecked with a window-coloured inside,
    // and checked with a tick.
    EXPECT_EQ(nOpaque[0], 0);
    EXPECT_EQ(nOpaque[1], 13 * 13);
    EXPECT_EQ(images.GetImagePixel(1, 7, 7), kColorWindow);
    EXPECT_EQ(nOpaque[2], 13 * 13);
    EXPECT_EQ(images.GetImagePixel(2, 6, 9), kColorWindowText);  // the tick's foot
}

}  // namespace
