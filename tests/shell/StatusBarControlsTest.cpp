// The main frame's status bar: panes inserted and removed at run time, windows hosted over panes
// and kept there, and the picture button and series text that come and go with the documents.
#include "shell/CtrlStatusBar.h"
#include "shell/StatusBarControls.h"
#include "shell/StatusBitmapButton.h"
#include "shell/StatusLabel.h"

#include "document/HardwareSeries.h"
#include "platform/core/MessageBox.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/Static.h"

#include "controls/BarFixture.h"

#include <vector>

namespace {

// A pane ID of the test's own, given to the zoom pane so that the tests can insert, move and
// remove panes around it by ID.
constexpr UINT ID_INDICATOR_ZOOM_PANE = 0xE6FF;
// The five panes each bar starts with: the stretching message pane at index 0, the zoom pane at 1
// and the three key panes at 2 to 4. Later tests compare PaneIDs against this list to show that
// the bar is back where it began.
const std::vector<UINT> kStartPanes = {ID_SEPARATOR, ID_INDICATOR_ZOOM_PANE, ID_INDICATOR_CAPS,
                                       ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
using Controls = CStatusBarControls;

// Each test gets a status bar on the fixture's frame with the five start panes, already laid out.
class StatusBarTest : public BarTest {
protected:
    void SetUp() override
    {
        BarTest::SetUp();
        // Asserting here ends the test at once, because the indicators below cannot be set on a
        // bar that was never created.
        ASSERT_TRUE(m_bar.Create(m_pFrame));
        m_bar.SetIndicators(kStartPanes.data(), int(kStartPanes.size()));
        // The layout gives the bar its size, so pane rectangles read later are real rather than
        // empty.
        m_pFrame->RecalcLayout();
    }

    // The pane IDs in index order, read back from the bar rather than kept by the test.
    std::vector<UINT> PaneIDs() const
    {
        std::vector<UINT> ids;
        for (int i = 0; i < m_bar.GetCount(); ++i)
            ids.push_back(m_bar.GetItemID(i));
        return ids;
    }
    // Where a hosted window should lie: over its pane, inside the pane's edge.
    CRect ExpectedPlace(UINT nPaneID) const
    {
        CRect rect;
        // The index is looked up from the ID on every call, so the expected place follows the pane
        // after insertions shift it.
        m_bar.GetItemRect(m_bar.CommandToIndex(nPaneID), rect);
        rect.DeflateRect(CCtrlStatusBar::kEdge, CCtrlStatusBar::kEdge);
        return rect;
    }
    // Compared with ExpectedPlace, so both rectangles are taken against the same bar.
    CRect PlaceOf(CWnd* pWnd) const { return PlaceIn(m_bar, *pWnd); }

    // Records message boxes instead of showing them, so a test can check that none or exactly one
    // was raised and read its text and type.
    CMessageBoxRecorder m_boxes;
    CCtrlStatusBar m_bar;
};

// A frame that records the commands the status bar's controls send.
class CCommandFrame : public CFrameWnd {
public:
    std::vector<UINT> m_commands;

protected:
    // Only the low word of wParam, the command ID, is kept. The call then goes on to the base
    // class so that the usual routing still happens.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_commands.push_back(LOWORD(DWORD(wParam)));
        return CFrameWnd::OnCommand(wParam, lParam);
    }
};

}  // namespace

TEST_F(StatusBarTest, IndicatorsAreInsertedWithinRangeAndOnlyOnce)
{
    PaneInfo info;
    // With five panes, index 5 is one past the end and -1 is below the start; both must be
    // refused.
    EXPECT_FALSE(m_bar.GetPaneInfoEx(5, info));
    EXPECT_FALSE(m_bar.SetPaneInfoEx(-1, info));
    ASSERT_TRUE(m_bar.GetPaneInfoEx(2, info));
    EXPECT_EQ(info.nID, ID_INDICATOR_CAPS);
    // AddIndicator accepts an index from 0 up to the count. Here -1 and 6 are refused, as is an ID
    // that already has a pane.
    EXPECT_FALSE(m_bar.AddIndicator(500, -1));
    EXPECT_FALSE(m_bar.AddIndicator(500, 6));
    EXPECT_FALSE(m_bar.AddIndicator(ID_INDICATOR_NUM, 2));
    EXPECT_EQ(PaneIDs(), kStartPanes);

    m_bar.SetPaneText(1, _T("Zoom:200%"));
    ASSERT_TRUE(m_bar.AddIndicator(500, 5));  // at the count: appended
    // Inserting at 1 pushes the zoom pane to 2, so the text set at index 1 must now be found at
    // index 2.
    ASSERT_TRUE(m_bar.AddIndicator(501, 1));
    EXPECT_EQ(PaneIDs(), (std::vector<UINT>{ID_SEPARATOR, 501, ID_INDICATOR_ZOOM_PANE,
                                            ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                            ID_INDICATOR_SCRL, 500}));
    // The panes that were there keep what they had.
    EXPECT_EQ(m_bar.GetPaneText(2), CString(_T("Zoom:200%")));
    // The message pane keeps its stretch style through the insertions.
    EXPECT_TRUE(m_bar.GetPaneStyle(0) & SBPS_STRETCH);
}

TEST_F(StatusBarTest, RemovingNeedsAPaneOfThatIdAndLeavesTheLastOne)
{
    // No pane has ID 500, so there is nothing to remove.
    EXPECT_FALSE(m_bar.RemoveIndicator(500));
    for (UINT nID : {ID_INDICATOR_ZOOM_PANE, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL})
        EXPECT_TRUE(m_bar.RemoveIndicator(nID));
    // The four removals leave only the separator, and the bar refuses to drop its last pane.
    EXPECT_FALSE(m_bar.RemoveIndicator(ID_SEPARATOR));
    EXPECT_EQ(PaneIDs(), std::vector<UINT>{ID_SEPARATOR});
}

TEST_F(StatusBarTest, HostedWindowsStayOverTheirPanesAndFollowTheirState)
{
    CStatic label;
    // The label is created without WS_VISIBLE, so the visible check below shows that hosting it
    // made it visible.
    ASSERT_TRUE(label.Create(_T("x"), WS_CHILD, CRect(), &m_bar, 7));
    // Hosting needs an existing pane; no pane has ID 500.
    EXPECT_FALSE(m_bar.AddPaneControl(&label, 500, FALSE));
    ASSERT_TRUE(m_bar.AddPaneControl(&label, ID_INDICATOR_NUM, FALSE));
    EXPECT_TRUE(label.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(PlaceOf(&label), ExpectedPlace(ID_INDICATOR_NUM));

    // A pane inserted before it and a wider frame move it along.
    m_bar.AddIndicator(500, 1);
    EXPECT_EQ(PlaceOf(&label), ExpectedPlace(ID_INDICATOR_NUM));
    // Resizing the frame lays the bar out again, and the label must follow its pane.
    m_pFrame->MoveWindow(0, 0, 1000, 500);
    EXPECT_EQ(PlaceOf(&label), ExpectedPlace(ID_INDICATOR_NUM));
    // So does a pane after it that grows (the zoom pane takes its text's width when idle).
    const int nLast = m_bar.GetCount() - 1;
    PaneInfo wider;
    m_bar.GetPaneInfoEx(nLast, wider);
    wider.cxWidth += 100;
    // Widening the last pane by 100 can push the earlier panes left when the bar does not stretch
    // them, which is why the label is checked again.
    m_bar.SetPaneInfoEx(nLast, wider);
    EXPECT_EQ(PlaceOf(&label), ExpectedPlace(ID_INDICATOR_NUM));

    PaneInfo info;
    const int nIndex = m_bar.CommandToIndex(ID_INDICATOR_NUM);
    m_bar.GetPaneInfoEx(nIndex, info);
    // Setting SBPS_DISABLED on the pane disables the hosted window, and clearing it enables the
    // window again.
    info.nStyle |= SBPS_DISABLED;
    m_bar.SetPaneInfoEx(nIndex, info);
    EXPECT_FALSE(label.IsWindowEnabled());
    info.nStyle &= ~SBPS_DISABLED;
    m_bar.SetPaneInfoEx(nIndex, info);
    EXPECT_TRUE(label.IsWindowEnabled());

    // Removing the pane hides a window the bar was not to destroy.
    ASSERT_TRUE(m_bar.RemoveIndicator(ID_INDICATOR_NUM));
    // The window object and its handle survive the removal; only its visibility and its link to
    // the pane go.
    EXPECT_TRUE(IsWindow(&label));
    EXPECT_FALSE(label.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(m_bar.GetPaneControl(ID_INDICATOR_NUM), nullptr);
}

TEST_F(StatusBarTest, AControlInTheLastPaneReachesAsFarAsThePaneGoes)
{
    CStatic label;
    ASSERT_TRUE(label.Create(_T("x"), WS_CHILD, CRect(), &m_bar, 7));
    m_bar.AddPaneControl(&label, ID_INDICATOR_SCRL, FALSE);
    PaneInfo info;
    // Index 4 is the scroll-lock pane, the last one.
    m_bar.GetPaneInfoEx(4, info);
    info.cxWidth = 40;
    m_bar.SetPaneInfoEx(4, info);
    m_bar.PositionControls();
    CRect rcItem;
    m_bar.GetItemRect(4, rcItem);
    // A bordered pane leaves 2 pixels on each side. For example, with rcItem.left at 500 the label
    // spans from 502 to 500 + 40 + 6 - 2 = 544.
    EXPECT_EQ(PlaceOf(&label), CRect(rcItem.left + 2, rcItem.top + 2, rcItem.left + 40 + 6 - 2,
                                     rcItem.bottom - 2));
    // A stretching pane without borders lets the control reach the client's right edge less 2, and
    // leaves only 1 pixel above and below.
    info.nStyle |= SBPS_STRETCH | SBPS_NOBORDERS;
    m_bar.SetPaneInfoEx(4, info);
    m_bar.PositionControls();
    const CRect rcClient = ClientRectOf(m_bar);
    m_bar.GetItemRect(4, rcItem);
    EXPECT_EQ(PlaceOf(&label), CRect(rcItem.left + 2, rcItem.top + 1, rcClient.right - 2,
                                     rcItem.bottom - 1));
    // A bar with a size grip leaves it the room of a small icon.
    m_bar.ModifyStyle(0, SBARS_SIZEGRIP);
    m_bar.PositionControls();
    // For example, with a client right edge of 800 the label ends at 780.
    EXPECT_EQ(PlaceOf(&label).right, rcClient.right - 16 - 2 - 2);
}

TEST_F(StatusBarTest, TheButtonAndSeriesComeAndGoWithTheirOwnPanes)
{
    Controls controls(m_bar);
    // Add takes a kind, a pane index and a hardware code. The button goes in at index 1 and the
    // series at 2, which pushes the zoom pane to 3.
    controls.Add(Controls::kButton, 1, 0x5188);
    controls.Add(Controls::kSeries, 2, 0x5188);
    const std::vector<UINT> withControls = {ID_SEPARATOR, Controls::ID_PANE_MODEL_BUTTON,
                                            Controls::ID_PANE_MODEL_TEXT, ID_INDICATOR_ZOOM_PANE,
                                            ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    EXPECT_EQ(PaneIDs(), withControls);
    ASSERT_NE(controls.GetButton(), nullptr);
    ASSERT_NE(controls.GetSeriesLabel(), nullptr);
    EXPECT_EQ(m_bar.GetPaneControl(Controls::ID_PANE_MODEL_BUTTON), controls.GetButton());
    EXPECT_EQ(PlaceOf(controls.GetSeriesLabel()), ExpectedPlace(Controls::ID_PANE_MODEL_TEXT));
    UINT nID = 0, nStyle = 0;
    int cxWidth = 0;
    m_bar.GetPaneInfo(1, nID, nStyle, cxWidth);
    // Each pane takes its kind's fixed width rather than its control's size.
    EXPECT_EQ(cxWidth, Controls::kButtonPaneWidth);
    m_bar.GetPaneInfo(2, nID, nStyle, cxWidth);
    EXPECT_EQ(cxWidth, Controls::kSeriesPaneWidth);
    CString strSeries;
    // The label shows the series that GetHardwareSeries reports for the same code.
    GetHardwareSeries(0x5188, &strSeries, nullptr);
    CString strShown;
    controls.GetSeriesLabel()->GetWindowText(strShown);
    EXPECT_EQ(strShown, strSeries);

    // A second Add of either kind changes nothing.
    controls.Add(Controls::kButton, 3, 0x5188);
    controls.Add(Controls::kSeries, 0, 0x5188);
    EXPECT_EQ(PaneIDs(), withControls);

    // Removed here series first; the next test removes the button first, and both orders must give
    // back the start panes.
    controls.Remove(Controls::kRemoveSeries);
    controls.Remove(Controls::kRemoveButton);
    EXPECT_EQ(PaneIDs(), kStartPanes);
    EXPECT_EQ(controls.GetButton(), nullptr);
    EXPECT_EQ(controls.GetSeriesLabel(), nullptr);
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(StatusBarTest, RemovingInEitherOrderNeverTakesTheZoomPane)
{
    Controls controls(m_bar);
    controls.Add(Controls::kButton, 1, 0x5188);
    controls.Add(Controls::kSeries, 2, 0x5188);
    controls.Remove(Controls::kRemoveButton);
    controls.Remove(Controls::kRemoveSeries);
    EXPECT_EQ(PaneIDs(), kStartPanes);

    // Asked again for a control that is gone: the zoom pane at that index stays, and the user
    // is told.
    controls.Remove(Controls::kRemoveButton);
    EXPECT_EQ(PaneIDs(), kStartPanes);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text,
              CString(_T("Pane 1 was not found in the status bar \nor must be at least one of them.")));
    // The type is masked so that only the stop icon is checked, whatever buttons the box has.
    EXPECT_EQ(m_boxes.Boxes()[0].type & MB_ICONSTOP, MB_ICONSTOP);
}

TEST_F(StatusBarTest, ControlsOutsideTheirRangeOrKindAreNotMade)
{
    Controls controls(m_bar);
    // Index 21, index -1 and the unknown kind 5 are all dropped without a box.
    controls.Add(Controls::kButton, 21, 0x5188);
    controls.Add(Controls::kSeries, -1, 0x5188);
    controls.Add(5, 1, 0x5188);
    EXPECT_EQ(PaneIDs(), kStartPanes);
    EXPECT_TRUE(m_boxes.Boxes().empty());

    // Index 9 is in range for the frame but not for the bar's five panes.
    controls.Add(Controls::kSeries, 9, 0x5188);
    EXPECT_EQ(PaneIDs(), kStartPanes);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text,
              CString(_T("Pane index out of range\nor pane with same ID already exists in the ")
                      _T("status bar")));
    // An unknown model shows no series.
    controls.Remove(Controls::kRemoveSeries);
    // Cleared so that the check below starts from no boxes.
    m_boxes.Clear();
    controls.Add(Controls::kSeries, 1, 0x0188);
    // Starting non-empty shows that GetWindowText really read an empty text.
    CString strShown(_T("?"));
    controls.GetSeriesLabel()->GetWindowText(strShown);
    EXPECT_TRUE(strShown.IsEmpty());
}

TEST_F(StatusBarTest, ControlsGoneWithTheBarAreNotTouchedAgain)
{
    Controls controls(m_bar);
    controls.Add(Controls::kButton, 1, 0x5188);
    controls.Add(Controls::kSeries, 2, 0x5188);
    controls.GetButton()->DestroyWindow();  // from outside: the object deletes itself
    // Resizing makes the bar place its controls again while the button is already gone.
    m_pFrame->MoveWindow(0, 0, 700, 400);
    EXPECT_EQ(m_bar.GetPaneControl(Controls::ID_PANE_MODEL_BUTTON), nullptr);
    // Removing the button with its window destroyed still takes its pane and raises no box.
    controls.Remove(Controls::kRemoveButton);
    controls.Remove(Controls::kRemoveSeries);
    EXPECT_EQ(PaneIDs(), kStartPanes);
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(StatusBarTest, ClicksOnTheControlsReachTheFrame)
{
    // A frame of its own that records commands, because the fixture's frame does not record them.
    auto* pFrame = new CCommandFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, _T("Main"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
    CCtrlStatusBar bar;
    ASSERT_TRUE(bar.Create(pFrame));
    bar.SetIndicators(kStartPanes.data(), int(kStartPanes.size()));
    pFrame->RecalcLayout();
    Controls controls(bar);
    controls.Add(Controls::kButton, 1, 0x5188);
    controls.Add(Controls::kSeries, 2, 0x5188);
    for (CWnd* pControl : {static_cast<CWnd*>(controls.GetButton()),
                           static_cast<CWnd*>(controls.GetSeriesLabel())}) {
        // The point is in client coordinates, just inside each control's top-left corner.
        const CPoint pt(2, 2);
        pControl->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(pt));
        pControl->SendMessage(WM_LBUTTONUP, 0, MakePointLParam(pt));
    }
    // Each click gives exactly one command, in the order of the clicks: the button's, then the
    // series text's.
    EXPECT_EQ(pFrame->m_commands, (std::vector<UINT>{Controls::ID_STATUS_MODEL_BUTTON,
                                                     Controls::ID_STATUS_MODEL_TEXT}));
    // Both paint.
    controls.GetButton()->UpdateWindow();
    controls.GetSeriesLabel()->UpdateWindow();
    pFrame->DestroyWindow();
}

TEST(StatusLabelTest, TheStyleChoosesTheTextFormat)
{
    // Every expected format is combined with these flags before comparing.
    const UINT kAlways = DT_END_ELLIPSIS | DT_VCENTER;
    struct Case {
        DWORD dwStyle;
        const TCHAR* pszText;
        UINT nFormat;
    };
    // Each case is a style, a text and the extra format flags that the table expects. Only the
    // right-aligned case, with its tab, gets DT_EXPANDTABS. Only the case that combines SS_CENTER
    // with SS_CENTERIMAGE, on a one-line text, gets DT_VCENTER and DT_SINGLELINE. The last case,
    // SS_CENTERIMAGE alone on a two-line text with a tab, gets only DT_CENTER.
    const Case cases[] = {
        {SS_LEFT, _T("75X"), DT_WORDBREAK},
        {SS_CENTER, _T("75X"), DT_CENTER | DT_WORDBREAK},
        {SS_RIGHT, _T("a\tb"), DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS},
        {SS_LEFTNOWORDWRAP, _T("75X"), DT_LEFT},
        {SS_CENTER | SS_CENTERIMAGE, _T("75X"), DT_CENTER | DT_VCENTER | DT_SINGLELINE},
        {SS_CENTERIMAGE, _T("two\r\nlines\t"), DT_CENTER},
    };
    // A failure prints the case's style in hex to tell the cases apart.
    for (const Case& c : cases)
        EXPECT_EQ(CStatusLabel::TextFormat(c.dwStyle, c.pszText), c.nFormat | kAlways)
            << std::hex << c.dwStyle;
}
