// Toolbar and status bar in the test application's main frame: layout, update-UI at idle through
// the routing, clicks, the drop-down arrow and pane bookkeeping.
#include "platform/ui/FrameworkFixture.h"

#include "platform/ui/FrameIds.h"
#include "platform/ui/MenuBarWnd.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"

namespace {

// The fixture starts the application and gives its main frame a status bar and a toolbar from a
// registered resource, then lays them out.
class BarsTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        StartApp();
        // The toolbar's buttons are indexed 0 to 4, with a 0 at index 1 for a separator. So index
        // 2 is ID_TEST_VIEW, 3 is ID_TEST_UNHANDLED and 4 is ID_TEST_CHECKED. The registration has
        // to come before LoadToolBar reads it.
        AfxRegisterToolBarResource(IDR_TEST_MAIN,
                                   {16, 15, {ID_FILE_NEW, 0, ID_TEST_VIEW, ID_TEST_UNHANDLED,
                                             ID_TEST_CHECKED}, nullptr});
        // The fixture never deletes either bar itself and leaves that to the auto-delete flag.
        m_pStatus = new CStatusBar;
        m_pStatus->m_bAutoDelete = TRUE;
        ASSERT_TRUE(m_pStatus->Create(MainFrame()));
        // Pane 0 takes text, pane 1 follows ID_TEST_CHECKED and pane 2 is the caps indicator.
        const UINT indicators[] = {ID_SEPARATOR, ID_TEST_CHECKED, ID_INDICATOR_CAPS};
        m_pStatus->SetIndicators(indicators, 3);
        m_pToolBar = new CToolBar;
        m_pToolBar->m_bAutoDelete = TRUE;
        ASSERT_TRUE(m_pToolBar->CreateEx(MainFrame(), TBSTYLE_FLAT,
                                         WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER));
        ASSERT_TRUE(m_pToolBar->LoadToolBar(IDR_TEST_MAIN));
        // The layout is recalculated so the bars have their places before any test measures them.
        MainFrame()->RecalcLayout();
    }

    // The centre of the button at nIndex, the separator included in the count, in toolbar
    // coordinates.
    CPoint Centre(int nIndex) const
    {
        CRect rect;
        m_pToolBar->GetItemRect(nIndex, rect);
        return rect.CenterPoint();
    }

    CStatusBar* m_pStatus = nullptr;
    CToolBar* m_pToolBar = nullptr;
};

}  // namespace

TEST_F(BarsTest, BarsAreLaidOutAroundTheClientArea)
{
    const CRect rectMenu = WindowRectOf(*MainFrame()->GetDlgItem(AFX_IDW_MENU_BAR));
    const CRect rectTool = WindowRectOf(*m_pToolBar);
    const CRect rectStatus = WindowRectOf(*m_pStatus);
    const CRect rectClient = WindowRectOf(*MainFrame()->GetMDIClient());
    EXPECT_EQ(rectMenu.Height(), CMenuBarWnd::kHeight);
    EXPECT_EQ(rectTool.top, rectMenu.bottom);
    EXPECT_EQ(rectClient.top, rectTool.bottom);
    EXPECT_EQ(rectClient.bottom, rectStatus.top);
    EXPECT_EQ(rectStatus.Height(), CStatusBar::kHeight);
    EXPECT_EQ(rectStatus.Width(), ClientRectOf(*MainFrame()).Width());

    // Hiding the toolbar raises the client area to the menu bar's bottom, and the ID_VIEW_TOOLBAR
    // command shows it again.
    MainFrame()->ShowControlBar(m_pToolBar, FALSE, FALSE);
    EXPECT_EQ(WindowRectOf(*MainFrame()->GetMDIClient()).top, rectMenu.bottom);
    EXPECT_TRUE(Command(ID_VIEW_TOOLBAR));
    EXPECT_TRUE(m_pToolBar->IsVisible());
}

// Idle update-UI sets the button and pane states. Before a document is open, the view command is
// disabled, and a command with no handler stays disabled. The checked button and the pop-out pane
// both follow the frame's m_bChecked.
TEST_F(BarsTest, ButtonsAndPanesFollowTheRoutingAtIdle)
{
    m_pApp->OnIdle(0);
    auto enabled = [&](UINT nID) { return m_pToolBar->SendMessage(TB_ISBUTTONENABLED, nID) != 0; };
    EXPECT_TRUE(enabled(ID_FILE_NEW));
    EXPECT_FALSE(enabled(ID_TEST_VIEW));
    EXPECT_FALSE(enabled(ID_TEST_UNHANDLED));
    EXPECT_TRUE(m_pToolBar->GetButtonState(4) & TBSTATE_CHECKED);
    EXPECT_TRUE(m_pStatus->GetPaneStyle(1) & SBPS_POPOUT);

    Command(ID_FILE_NEW);
    MainFrame()->m_bChecked = FALSE;
    m_pApp->OnIdle(0);
    EXPECT_TRUE(enabled(ID_TEST_VIEW));
    EXPECT_FALSE(m_pToolBar->GetButtonState(4) & TBSTATE_CHECKED);
    EXPECT_FALSE(m_pStatus->GetPaneStyle(1) & SBPS_POPOUT);
}

TEST_F(BarsTest, AClickSendsTheCommandAndTheArrowTheDropDown)
{
    // A document is opened first so the view button at index 2 is enabled. Only a press and
    // release on that same button sends "view".
    Command(ID_FILE_NEW);
    m_pApp->OnIdle(0);
    const CPoint pt = Centre(2);
    m_pToolBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(pt));
    m_pToolBar->SendMessage(WM_LBUTTONUP, 0, MakePointLParam(pt));
    EXPECT_EQ(RoutingLog(), std::vector<std::string>{"view"});

    // A press that leaves the button before the release does nothing.
    m_pToolBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(pt));
    // A release over button 0 adds nothing to the log.
    m_pToolBar->SendMessage(WM_LBUTTONUP, 0, MakePointLParam(Centre(0)));
    EXPECT_EQ(RoutingLog().size(), 1u);

    // The drop-down style makes button 0 wider than its 16-pixel image plus 7. A click 2 pixels
    // inside its right edge hits the arrow and opens no document.
    m_pToolBar->SetExtendedStyle(TBSTYLE_EX_DRAWDDARROWS);
    m_pToolBar->SetButtonStyle(0, TBSTYLE_DROPDOWN);
    CRect rectNew;
    m_pToolBar->GetItemRect(0, rectNew);
    EXPECT_GT(rectNew.Width(), 16 + 7);
    const CPoint ptArrow(rectNew.right - 2, rectNew.CenterPoint().y);
    RECT rectAsked = {};
    // TB_GETRECT, asked by command ID, gives the same rectangle as GetItemRect asked by index.
    EXPECT_TRUE(m_pToolBar->SendMessage(TB_GETRECT, ID_FILE_NEW, reinterpret_cast<LPARAM>(&rectAsked)));
    EXPECT_EQ(CRect(rectAsked), rectNew);
    const int nDocs = m_pApp->GetOpenDocumentCount();
    m_pToolBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(ptArrow));
    m_pToolBar->SendMessage(WM_LBUTTONUP, 0, MakePointLParam(ptArrow));
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), nDocs);
}

TEST_F(BarsTest, HiddenButtonsTakeNoRoomAndPanesKeepTheirInfo)
{
    CRect rectBefore, rectShown;
    m_pToolBar->GetItemRect(4, rectBefore);
    m_pToolBar->GetItemRect(3, rectShown);
    EXPECT_GT(rectShown.Width(), 0);
    // Hiding button 3 empties its rectangle and moves button 4 left by its width. An unknown ID
    // returns FALSE.
    EXPECT_TRUE(m_pToolBar->SendMessage(TB_HIDEBUTTON, ID_TEST_UNHANDLED, TRUE));
    CRect rectHidden, rectAfter;
    m_pToolBar->GetItemRect(3, rectHidden);
    m_pToolBar->GetItemRect(4, rectAfter);
    EXPECT_TRUE(rectHidden.IsRectEmpty());
    EXPECT_EQ(rectAfter.left, rectBefore.left - rectShown.Width());
    EXPECT_FALSE(m_pToolBar->SendMessage(TB_HIDEBUTTON, 12345, TRUE));

    EXPECT_EQ(m_pStatus->CommandToIndex(ID_INDICATOR_CAPS), 2);
    m_pStatus->SetPaneInfo(2, ID_INDICATOR_CAPS, SBPS_DISABLED, 60);
    UINT nID = 0, nStyle = 0;
    int cx = 0;
    m_pStatus->GetPaneInfo(2, nID, nStyle, cx);
    EXPECT_EQ(nID, ID_INDICATOR_CAPS);
    EXPECT_EQ(nStyle, SBPS_DISABLED);
    EXPECT_EQ(cx, 60);
    CRect rectPane;
    m_pStatus->GetItemRect(2, rectPane);
    // The pane comes out 8 pixels wider than the 60 set and still ends inside the bar.
    EXPECT_EQ(rectPane.Width(), 60 + 8);
    EXPECT_LE(rectPane.right, ClientRectOf(*m_pStatus).right);
    EXPECT_TRUE(m_pStatus->SetPaneText(0, _T("Ready")));
    EXPECT_EQ(m_pStatus->GetPaneText(0), _T("Ready"));
    // Index 3 is past the three panes, so setting its text fails.
    EXPECT_FALSE(m_pStatus->SetPaneText(3, _T("none")));
}
