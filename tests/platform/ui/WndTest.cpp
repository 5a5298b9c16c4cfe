/*
 * Exercises the CWnd window layer through a logging subclass. Each CLogWnd appends entries
 * prefixed with its name to the shared g_events log from its handlers. Each test drives windows
 * through creation, destruction, focus, painting, messaging, timers or accelerators, then compares
 * the log with the exact sequence it expects. WndTest::SetUp empties the log, so each test starts
 * with nothing in it. Delivery of posted messages, paints and timers depends on when the fixture's
 * Wait and m_thread pump the queue.
 */
#include "WindowFixture.h"

#include "platform/ui/Accelerator.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WndMessageMap.h"

namespace {

// File-global so that the PostNcDestroy of a self-deleting window and the free timer callback can
// write to it. Every CLogWnd writes here, and WndTest::SetUp clears it.
EventLog g_events;

// Logs its life and the messages tests care about, prefixed with its name.
class CLogWnd : public CWnd {
public:
    // bSelfDelete makes PostNcDestroy delete the object. It is for windows allocated with new
    // whose object should end with the window. Instances on the stack leave it false.
    explicit CLogWnd(std::string name, bool bSelfDelete = false)
        : m_name(std::move(name)), m_bSelfDelete(bSelfDelete)
    {
    }
    // Logs only key-down messages. It returns true, swallowing the message, just for a key-down
    // whose wParam equals m_nSwallowKey. With the default of 0, a key-down is swallowed only if
    // its wParam is 0.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN)
            g_events.push_back(m_name + ":pretranslate");
        return pMsg->message == WM_KEYDOWN && pMsg->wParam == m_nSwallowKey;
    }
    UINT_PTR m_nSwallowKey = 0;
    // Counts OnPaint calls, so the paint test can see that several invalidations merge into one
    // paint.
    int m_nPaints = 0;
    // rcPaint from the most recent CPaintDC, which is the area the last paint covered.
    CRect m_rectPainted;

protected:
    void OnDestroy() override { g_events.push_back(m_name + ":destroy"); }
    // Logs before the delete because m_name is gone once delete this runs. Nothing may touch the
    // object after that line.
    void PostNcDestroy() override
    {
        g_events.push_back(m_name + ":ncdestroy");
        if (m_bSelfDelete)
            delete this;
    }
    // Name(pOld) gives "null" when the focus came from no window or from a window that is not a
    // CLogWnd.
    void OnSetFocus(CWnd* pOld) override
    {
        g_events.push_back(m_name + ":setfocus:" + Name(pOld));
    }
    void OnKillFocus(CWnd* pNew) override
    {
        g_events.push_back(m_name + ":killfocus:" + Name(pNew));
    }
    void OnTimer(UINT_PTR nIDEvent) override
    {
        g_events.push_back(m_name + ":timer:" + std::to_string(nIDEvent));
    }
    void OnPaint() override
    {
        // The update region is expected to be empty once this paint ends. The paint test relies on
        // that when a second UpdateWindow sends no paint and GetUpdateRect returns false.
        CPaintDC dc(this);
        ++m_nPaints;
        m_rectPainted = dc.m_ps.rcPaint;
    }
    void OnKeyDown(UINT nChar, UINT, UINT) override
    {
        g_events.push_back(m_name + ":keydown:" + std::to_string(nChar));
    }
    // Reached through the ON_MESSAGE entry for WM_TEST_POSTED. Logging wParam lets tests check the
    // order of delivery.
    LRESULT OnPosted(WPARAM wParam, LPARAM) { g_events.push_back(m_name + ":posted:" + std::to_string(wParam)); return 0; }
    void OnCommandX() { g_events.push_back(m_name + ":command"); }

    // dynamic_cast yields null both for a null pointer and for a CWnd of another class, so both
    // log as "null".
    static std::string Name(CWnd* pWnd)
    {
        auto* pLog = dynamic_cast<CLogWnd*>(pWnd);
        return pLog ? pLog->m_name : "null";
    }

    std::string m_name;
    bool m_bSelfDelete;
    DECLARE_MESSAGE_MAP()
};

// Offset from WM_USER so that it cannot collide with system message numbers.
constexpr UINT WM_TEST_POSTED = WM_USER + 7;
constexpr UINT ID_TEST_COMMAND = 40001;

// PreTranslateMessage and PostNcDestroy are reached as virtual calls, not through this map. There
// is no WM_CREATE entry, which is why CRefusing below overrides WindowProc.
BEGIN_MESSAGE_MAP(CLogWnd, CWnd)
    ON_WM_DESTROY()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_TEST_POSTED, OnPosted)
    ON_COMMAND(ID_TEST_COMMAND, OnCommandX)
END_MESSAGE_MAP()

class WndTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Cleared after the base SetUp, so nothing logged during fixture setup reaches a test's
        // expectations.
        g_events.clear();
    }
};

TEST_F(WndTest, DestroyGoesDownWithWmDestroyAndUpWithPostNcDestroy)
{
    CLogWnd top("top");
    ASSERT_TRUE(top.Create(nullptr, u"top", WS_OVERLAPPED, kRect, nullptr, 0));
    auto* pChild = new CLogWnd("child", true);
    ASSERT_TRUE(pChild->Create(nullptr, nullptr, WS_CHILD, kRect, &top, 1));
    auto* pGrandchild = new CLogWnd("grandchild", true);
    ASSERT_TRUE(pGrandchild->Create(nullptr, nullptr, WS_CHILD, kRect, pChild, 2));
    auto* pOwned = new CLogWnd("owned", true);
    // The popup is created with the child as parent, but its owner becomes top, the child's
    // top-level window. That is why destroying top takes the popup with it.
    ASSERT_TRUE(pOwned->Create(nullptr, nullptr, WS_POPUP, kRect, pChild, 0));
    EXPECT_EQ(pOwned->GetWindow(GW_OWNER), &top);   // owners are top-level windows
    EXPECT_EQ(pOwned->GetParent(), &top);

    EXPECT_TRUE(top.DestroyWindow());
    // WM_DESTROY goes to a window before its descendants, with owned popups handled before
    // children. Each ncdestroy comes only after the ncdestroy of everything below that window, so
    // top's is last.
    EXPECT_EQ(g_events, (EventLog{"top:destroy", "owned:destroy", "owned:ncdestroy",
                                  "child:destroy", "grandchild:destroy", "grandchild:ncdestroy",
                                  "child:ncdestroy", "top:ncdestroy"}));
    EXPECT_FALSE(IsWindow(&top));
    EXPECT_EQ(top.m_hWnd, nullptr);
    // Once the handle is gone, a second DestroyWindow has nothing to destroy and fails.
    EXPECT_FALSE(top.DestroyWindow());
    // The object lives on and can make a new window.
    EXPECT_TRUE(top.Create(nullptr, u"again", WS_OVERLAPPED, kRect, nullptr, 0));
    // The new window has no children; the old ones deleted themselves together with their windows.
    EXPECT_EQ(top.GetTopWindow(), nullptr);
}

TEST_F(WndTest, MessagesForADestroyedWindowAreDropped)
{
    auto* pWnd = new CLogWnd("gone", true);
    ASSERT_TRUE(pWnd->Create(nullptr, nullptr, WS_OVERLAPPED, kRect, nullptr, 0));
    pWnd->PostMessage(WM_TEST_POSTED, 1);
    pWnd->SetTimer(5, 10, nullptr);
    pWnd->DestroyWindow();
    // Clears the destroy and ncdestroy entries, so that only deliveries after destruction are
    // checked. pWnd has deleted itself and must not be touched now.
    g_events.clear();
    // Neither the posted message nor timer 5, due after 10, may reach the destroyed window within
    // the 100 waited.
    EXPECT_EQ(Wait(100), 0);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(WndTest, TreeQueriesFollowCreationOrderAndIds)
{
    CWnd top, first, second, third;
    ASSERT_TRUE(top.Create(nullptr, nullptr, WS_OVERLAPPED, kRect, nullptr, 0));
    ASSERT_TRUE(first.Create(nullptr, nullptr, WS_CHILD, kRect, &top, 11));
    ASSERT_TRUE(second.Create(nullptr, nullptr, WS_CHILD, kRect, &top, 12));
    ASSERT_TRUE(third.Create(nullptr, nullptr, WS_CHILD, kRect, &top, 13));
    EXPECT_EQ(top.GetWindow(GW_CHILD), &first);
    // Siblings are in creation order: first, second, third.
    EXPECT_EQ(first.GetWindow(GW_HWNDNEXT), &second);
    EXPECT_EQ(third.GetWindow(GW_HWNDNEXT), nullptr);
    EXPECT_EQ(third.GetWindow(GW_HWNDPREV), &second);
    EXPECT_EQ(top.GetDlgItem(12), &second);
    EXPECT_EQ(top.GetDlgItem(99), nullptr);
    EXPECT_EQ(second.GetDlgCtrlID(), 12);
    EXPECT_TRUE(top.IsChild(&second));
    EXPECT_FALSE(second.IsChild(&top));
    EXPECT_EQ(second.GetParent(), &top);

    // Z-order placement: third after first, then second to the bottom.
    third.SetWindowPos(&first, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The order is now first, third, second.
    EXPECT_EQ(first.GetWindow(GW_HWNDNEXT), &third);
    // second was already last, so this keeps first, third, second, and the check at the next line
    // confirms it.
    second.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(top.GetWindow(GW_CHILD)->GetWindow(GW_HWNDLAST), &second);
    // SWP_NOZORDER makes the insert-after argument ignored. first stays at the top only because it
    // already was.
    first.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(top.GetWindow(GW_CHILD), &first);
}

TEST_F(WndTest, CoordinatesMapThroughNestedWindowsAndBorders)
{
    CWnd top, middle, inner;
    ASSERT_TRUE(top.Create(nullptr, nullptr, WS_OVERLAPPED, CRect(100, 200, 500, 600), nullptr, 0));
    ASSERT_TRUE(middle.CreateEx(WS_EX_CLIENTEDGE, nullptr, nullptr, WS_CHILD,
                                CRect(10, 20, 210, 220), &top, 1));
    ASSERT_TRUE(inner.Create(nullptr, nullptr, WS_CHILD | WS_BORDER, CRect(5, 6, 55, 66), &middle, 2));

    // inner's window is 50 by 60. A 1-pixel border on each side leaves a client area of 48 by 58.
    EXPECT_EQ(ClientRectOf(inner), CRect(0, 0, 48, 58));
    // Screen: top (100,200) + middle (10,20) + its edge 2 + inner (5,6) + its border 1.
    CPoint pt(0, 0);
    inner.ClientToScreen(&pt);
    EXPECT_EQ(pt, CPoint(118, 229));
    inner.ScreenToClient(&pt);
    EXPECT_EQ(pt, CPoint(0, 0));
    // The client origin (118,229) minus the 1-pixel border gives (117,228), and adding the 50 by
    // 60 size gives (167,288).
    EXPECT_EQ(WindowRectOf(inner), CRect(117, 228, 167, 288));
    CPoint mapped(3, 4);
    inner.MapWindowPoints(&top, &mapped, 1);
    // Relative to top's client, inner's client origin is 10+2+5+1 = 18 and 20+2+6+1 = 29, so (3,4)
    // maps to (21,33).
    EXPECT_EQ(mapped, CPoint(21, 33));

    middle.MoveWindow(30, 40, 100, 100);
    pt = CPoint(0, 0);
    inner.ClientToScreen(&pt);
    // middle moved from (10,20) to (30,40), so the screen point shifts by 20 in each direction,
    // from (118,229) to (138,249).
    EXPECT_EQ(pt, CPoint(138, 249));
}

TEST_F(WndTest, FocusChangesSendKillFocusBeforeSetFocus)
{
    CLogWnd top("top"), a("a"), b("b");
    ASSERT_TRUE(top.Create(nullptr, nullptr, WS_OVERLAPPED | WS_VISIBLE, kRect, nullptr, 0));
    ASSERT_TRUE(a.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, kRect, &top, 1));
    ASSERT_TRUE(b.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, kRect, &top, 2));

    // SetFocus returns the window that had the focus before, here none.
    EXPECT_EQ(a.SetFocus(), nullptr);
    EXPECT_EQ(b.SetFocus(), &a);
    // b already has the focus, so it is returned and no kill or set message is logged.
    EXPECT_EQ(b.SetFocus(), &b);   // already there: nothing sent
    EXPECT_EQ(CWnd::GetFocus(), &b);
    // Hiding the focused window gives the focus to its parent; disabling drops it.
    b.ShowWindow(SW_HIDE);
    EXPECT_EQ(CWnd::GetFocus(), &top);
    a.SetFocus();
    a.EnableWindow(FALSE);
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
    // Every change logs killfocus on the old window before setfocus on the new one. Disabling a
    // only logs a:killfocus:null, because nothing receives the focus.
    EXPECT_EQ(g_events, (EventLog{"a:setfocus:null", "a:killfocus:b", "b:setfocus:a",
                                  "b:killfocus:top", "top:setfocus:b", "top:killfocus:a",
                                  "a:setfocus:top", "a:killfocus:null"}));
}

// Destroying the window with the focus and the capture moves the focus to its parent; destroying
// the owner of a popup whose control holds them leaves neither on the popup.
TEST_F(WndTest, DestroyingTheFocusedWindowMovesTheFocusOutAndAnOwnerTakesItFromItsPopup)
{
    CLogWnd top("top");
    ASSERT_TRUE(top.Create(nullptr, nullptr, WS_OVERLAPPED | WS_VISIBLE, kRect, nullptr, 0));
    auto* pChild = new CLogWnd("child", true);
    ASSERT_TRUE(pChild->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, kRect, &top, 1));
    pChild->SetFocus();
    pChild->SetCapture();
    // pChild deletes itself here and must not be used afterwards.
    pChild->DestroyWindow();
    EXPECT_EQ(CWnd::GetFocus(), &top);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    CLogWnd owner("owner");
    ASSERT_TRUE(owner.Create(nullptr, nullptr, WS_OVERLAPPED | WS_VISIBLE, kRect, nullptr, 0));
    auto* pPopup = new CLogWnd("popup", true);
    ASSERT_TRUE(pPopup->CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, kRect, &owner, 0));
    auto* pEdit = new CLogWnd("edit", true);
    ASSERT_TRUE(pEdit->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, kRect, pPopup, 1));
    pEdit->SetFocus();
    pEdit->SetCapture();
    // Destroying owner destroys the owned popup and its edit child. Both delete themselves, so the
    // focus and capture they held must be cleared, not left pointing at freed objects.
    owner.DestroyWindow();
    EXPECT_EQ(CWnd::GetFocus(), nullptr) << "no focus left on a deleted popup's control";
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(WndTest, InvalidateThenUpdateSendsOnePaintWithTheUnion)
{
    CLogWnd wnd("w");
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    wnd.UpdateWindow();   // the paint every new window needs
    ASSERT_EQ(wnd.m_nPaints, 1);
    wnd.InvalidateRect(CRect(10, 10, 20, 20));
    wnd.InvalidateRect(CRect(50, 5, 60, 15));
    wnd.InvalidateRect(CRect(150, 50, 400, 400));   // clipped to the client area
    wnd.UpdateWindow();
    // The first UpdateWindow validated everything, so this one sends no paint.
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.m_nPaints, 2);
    // Union of the three rectangles: left 10 and top 5 from the first two, right and bottom
    // clipped at the client's 200 by 100.
    EXPECT_EQ(wnd.m_rectPainted, CRect(10, 5, 200, 100));
    EXPECT_FALSE(wnd.GetUpdateRect(nullptr));

    // A hidden window collects nothing; the pump paints what a shown one needs.
    wnd.ShowWindow(SW_HIDE);
    wnd.Invalidate();
    // A hidden window is expected to keep no update region, so Invalidate adds nothing.
    EXPECT_FALSE(wnd.GetUpdateRect(nullptr));
    wnd.ShowWindow(SW_SHOW);
    wnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE);
    // The pump dispatches exactly one message, the paint for the redraw of the whole client area.
    EXPECT_EQ(m_thread.PumpPending(), 1);
    EXPECT_EQ(wnd.m_nPaints, 3);
    EXPECT_EQ(wnd.m_rectPainted, CRect(0, 0, 200, 100));
}

TEST_F(WndTest, SendIsDirectAndPostedMessagesArriveInOrder)
{
    CLogWnd a("a"), b("b");
    ASSERT_TRUE(a.Create(nullptr, nullptr, WS_OVERLAPPED, kRect, nullptr, 0));
    ASSERT_TRUE(b.Create(nullptr, nullptr, WS_OVERLAPPED, kRect, nullptr, 0));
    a.PostMessage(WM_TEST_POSTED, 1);
    b.PostMessage(WM_TEST_POSTED, 2);
    // SendMessage calls the handler at once, ahead of the two messages already posted.
    a.SendMessage(WM_TEST_POSTED, 3);
    EXPECT_EQ(g_events, (EventLog{"a:posted:3"}));
    a.PostMessage(WM_TEST_POSTED, 4);
    // The three posted messages are dispatched in posting order, even across different windows.
    EXPECT_EQ(m_thread.PumpPending(), 3);
    EXPECT_EQ(g_events, (EventLog{"a:posted:3", "a:posted:1", "b:posted:2", "a:posted:4"}));
}

TEST_F(WndTest, TimersFireOnTheTestClockOncePerPeriod)
{
    CLogWnd wnd("w");
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, WS_OVERLAPPED, kRect, nullptr, 0));
    // SetTimer returns the id it was given.
    EXPECT_EQ(wnd.SetTimer(2, 100, nullptr), 2u);
    EXPECT_EQ(wnd.SetTimer(258, 250, nullptr), 258u);
    EXPECT_EQ(Wait(99), 0);
    // This reaches 100 on the test clock, and timer 2 fires once.
    Wait(1);
    // The clock is now at 500. Timer 2 has been due since 200 and timer 258 since 250, yet each
    // posts a single message, with timer 2 first.
    Wait(400);   // late: still one message per timer
    EXPECT_TRUE(wnd.KillTimer(2));
    // A second KillTimer fails because the timer is already gone.
    EXPECT_FALSE(wnd.KillTimer(2));
    // Only timer 258 is still running, so it fires once more.
    Wait(1000);
    EXPECT_EQ(g_events, (EventLog{"w:timer:2", "w:timer:2", "w:timer:258", "w:timer:258"}));
}

TEST_F(WndTest, HeadlessRunWaitsForTimersAndEndsOnQuit)
{
    CLogWnd wnd("w");
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, WS_OVERLAPPED, kRect, nullptr, 0));
    // dwTime comes from the test clock, so the three ticks log 25, 50 and 75.
    wnd.SetTimer(1, 25, [](HWND, UINT, UINT_PTR, DWORD dwTime) {
        g_events.push_back("tick:" + std::to_string(dwTime));
        // Quits after the third tick. Run returns the code passed to PostQuitMessage.
        if (g_events.size() == 3)
            PostQuitMessage(7);
    });
    EXPECT_EQ(m_thread.Run(), 7);
    EXPECT_EQ(g_events, (EventLog{"tick:25", "tick:50", "tick:75"}));
}

TEST_F(WndTest, PreTranslateWalksUpAndAcceleratorsBecomeCommands)
{
    CLogWnd top("top"), child("child");
    ASSERT_TRUE(top.Create(nullptr, nullptr, WS_OVERLAPPED | WS_VISIBLE, kRect, nullptr, 0));
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, kRect, &top, 1));
    const CAcceleratorTable table = {{FVIRTKEY | FCONTROL, 'N', ID_TEST_COMMAND}};
    m_thread.m_pMainWnd = &top;
    // The accelerator table is set on the thread, and the command it produces goes to m_pMainWnd,
    // here top.
    m_thread.m_hAccelTable = &table;
    top.m_nSwallowKey = VK_F5;

    // Without Control no accelerator matches, so the key reaches child's OnKeyDown (78 is 'N') and
    // KeyDown returns false.
    EXPECT_FALSE(KeyDown(&child, 'N'));
    AfxSetKeyState(VK_LCONTROL, true);
    // With Control, Ctrl+N is translated into ID_TEST_COMMAND, handled by top, and the key-down is
    // not delivered.
    EXPECT_TRUE(KeyDown(&child, 'N'));
    AfxSetKeyState(VK_LCONTROL, false);
    // top's PreTranslateMessage swallows F5 after child has looked at it, so no keydown is logged.
    EXPECT_TRUE(KeyDown(&child, VK_F5));
    EXPECT_EQ(g_events,
              (EventLog{"child:pretranslate", "top:pretranslate", "child:keydown:78",
                        "child:pretranslate", "top:pretranslate", "top:command",
                        "child:pretranslate", "top:pretranslate"}));
}

TEST_F(WndTest, TextFontAndStyleKeepTheirState)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, u"caption", WS_OVERLAPPED, kRect, nullptr, 0));
    EXPECT_EQ(wnd.GetWindowTextLength(), 7);
    TCHAR buffer[4];
    // A buffer of 4 takes 3 characters plus the terminator, and the returned count is 3.
    EXPECT_EQ(wnd.GetWindowText(buffer, 4), 3);
    EXPECT_EQ(CString(buffer), u"cap");
    wnd.SetWindowText(u"");
    EXPECT_EQ(wnd.GetWindowTextLength(), 0);
    EXPECT_TRUE(wnd.ModifyStyle(0, WS_BORDER));
    // ModifyStyle returns false when the style already has the bit and nothing changes.
    EXPECT_FALSE(wnd.ModifyStyle(0, WS_BORDER));
    EXPECT_TRUE(wnd.GetStyle() & WS_BORDER);
    EXPECT_TRUE(wnd.ModifyStyleEx(0, WS_EX_CLIENTEDGE));
    EXPECT_EQ(wnd.GetExStyle(), WS_EX_CLIENTEDGE);
    // EnableWindow returns whether the window was disabled before the call: FALSE at first, then
    // TRUE.
    EXPECT_EQ(wnd.EnableWindow(FALSE), FALSE);
    EXPECT_EQ(wnd.EnableWindow(TRUE), TRUE);
}

TEST_F(WndTest, ACreateRefusedByOnCreateLeavesNoWindow)
{
    class CRefusing : public CLogWnd {
    public:
        CRefusing() : CLogWnd("refusing") {}

    protected:
        // Returning -1 from OnCreate makes Create fail.
        int OnCreate(LPCREATESTRUCT) override { return -1; }
        // CLogWnd maps no WM_CREATE, so the window procedure hands it over itself.
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_CREATE)
                return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
            return CLogWnd::WindowProc(message, wParam, lParam);
        }
    };
    CRefusing wnd;
    EXPECT_FALSE(wnd.Create(nullptr, nullptr, WS_OVERLAPPED, kRect, nullptr, 0));
    EXPECT_FALSE(IsWindow(&wnd));
    // Even a refused create sends WM_DESTROY and reaches PostNcDestroy.
    EXPECT_EQ(g_events, (EventLog{"refusing:destroy", "refusing:ncdestroy"}));
    CWnd child;
    // A WS_CHILD window with no parent is refused.
    EXPECT_FALSE(child.Create(nullptr, nullptr, WS_CHILD, kRect, nullptr, 1));   // no parent
}

}  // namespace
