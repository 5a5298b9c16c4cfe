// A frame for the bar tests: a headless window layer, an application whose profile is a
// temporary file, and an 800 x 600 frame with a view pane that the bars lay out around.
#pragma once

#include "platform/gdi/DC.h"
#include "platform/gdi/RecordingSurface.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WinApp.h"

#include "platform/ui/WindowFixture.h"
#include "support/ScratchFolder.h"

#include <memory>
#include <string>
#include <vector>

class BarTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_pApp = std::make_unique<CWinApp>(_T("BarTest"));
        m_pApp->SetProfilePath(ProfilePath());
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(nullptr, _T("Frame"), WS_OVERLAPPEDWINDOW,
                                     CRect(0, 0, 800, 600)));
        m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
        ASSERT_TRUE(m_pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), m_pFrame,
                                  AFX_IDW_PANE_FIRST));
        m_pApp->m_pMainWnd = m_pFrame;
    }
    void TearDown() override
    {
        if (IsWindow(m_pFrame))
            m_pFrame->DestroyWindow();
        m_pApp.reset();
        WindowTest::TearDown();
    }

    CString ProfilePath() const { return CString::FromUtf8(m_folder / "profile.ini"); }
    CRect PaneRect() const { return WindowRectOf(m_pane); }
    CRect FrameClient() const { return ClientRectOf(*m_pFrame); }
    // Where the child lies in the parent's client area.
    static CRect PlaceIn(const CWnd& parent, const CWnd& child)
    {
        CRect rect = WindowRectOf(child);
        parent.ScreenToClient(rect);
        return rect;
    }
    // A press, moves and a release as the mouse gives them, in the window's client coordinates.
    static void Press(CWnd& wnd, CPoint pt)
    {
        wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(pt));
    }
    static void MoveTo(CWnd& wnd, CPoint pt, UINT nFlags = MK_LBUTTON)
    {
        wnd.SendMessage(WM_MOUSEMOVE, nFlags, MakePointLParam(pt));
    }
    static void Release(CWnd& wnd, CPoint pt) { wnd.SendMessage(WM_LBUTTONUP, 0, MakePointLParam(pt)); }
    // A press at pt that starts the bar's tracking, a move by delta on the screen and a release
    // there. The bar moves while it is dragged: each message is given where the cursor then is.
    template <class Bar>
    static void DragFrom(Bar& bar, CPoint pt, CSize delta)
    {
        CPoint ptScreen = pt;
        bar.ClientToScreen(&ptScreen);
        Press(bar, pt);
        ASSERT_TRUE(bar.IsTracking());
        const auto there = [&] {
            CPoint ptTarget = ptScreen + delta;
            bar.ScreenToClient(&ptTarget);
            return ptTarget;
        };
        MoveTo(bar, there());
        Release(bar, there());
    }

    ScratchFolder m_folder;
    std::unique_ptr<CWinApp> m_pApp;
    CFrameWnd* m_pFrame = nullptr;
    CWnd m_pane;
};

// What a sizing bar paints of its caption, as its frame painting does; Bar makes NcPaintGripper
// reachable.
template <class Bar>
std::vector<RecordingSurface::Record> PaintedCaption(Bar& bar)
{
    RecordingSurface surface(SIZE{800, 600});
    CDC dc(surface);
    bar.NcPaintGripper(&dc, ClientRectOf(bar));
    return surface.Records();
}

// The caption's title as painted: its first text.
template <class Bar>
std::u16string PaintedTitle(Bar& bar)
{
    for (const RecordingSurface::Record& record : PaintedCaption(bar)) {
        if (record.kind == RecordingSurface::Kind::Text)
            return record.text;
    }
    return {};
}
