// A palette page as a real widget under Qt's offscreen platform: its off-screen paint reaches
// the window's pixels (the host's background, the filled boxes, the selection frame), and a
// click on a box reaches the main window.
#include "blocks/BlockObj.h"
#include "blocks/BlockTypes.h"
#include "editor/PaletteHost.h"
#include "editor/PaletteTypes.h"
#include "editor/WorkspaceView.h"
#include "platform/qt/QtPeerWidget.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WinThread.h"
#include "platform/ui/Wnd.h"
#include "support/QtTestInput.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A background colour returned by the host; the pixel checks expect exactly this colour wherever
// the view draws no box or frame.
constexpr COLORREF kBackground = RGB(10, 20, 30);

// The main window: the palette's host, recording what the palette selects.
class HostFrame : public CWnd, public IPaletteHost {
public:
    // The view reads flag, type code and background through IPaletteHost; the flag and type start
    // at -1 so a test can tell whether a WM_PALETTE_SELECT ever arrived.
    int GetPaletteFlag() const override { return m_nFlag; }
    int GetPaletteTypeCode() const override { return m_nType; }
    COLORREF GetPaletteBackground() const override { return kBackground; }

    int m_nFlag = -1;
    int m_nType = -1;

protected:
    // Takes the palette's selection message before default handling, storing wParam as the flag
    // and lParam as the type code; every other message goes on to CWnd.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PALETTE_SELECT) {
            m_nFlag = int(wParam);
            m_nType = int(lParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Converts a COLORREF channel by channel, so pixels read from a grabbed QImage compare against the
// RGB values the tests name.
QColor Colour(COLORREF cr) { return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr)); }

class WorkspaceViewQtTest : public QtBackendSuite {
protected:
    void SetUp() override
    {
        // The queue is global, so it is reset here and again in TearDown to keep messages from one
        // test out of the next.
        CMessageQueue::Get().Reset();
        InitPaletteTypeLists();
        // g_wHardwareCode is global; it is saved here and restored in TearDown so the value set
        // for the palette does not leak into other tests.
        m_wSavedHardware = g_wHardwareCode;
        g_wHardwareCode = 0x5188;
        ASSERT_TRUE(m_host.Create(nullptr, u"main", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 500), nullptr, 0));
        m_thread.m_pMainWnd = &m_host;
        // A view deletes itself when its window goes.
        m_pView = new CWorkspaceView;
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 400), &m_host, 0));
        m_pView->OnInitialUpdate();
        // Every pixel read and click goes through this Qt peer, so SetUp stops if the view has
        // none.
        m_pWidget = QtWidgetOf(*m_pView);
        ASSERT_NE(m_pWidget, nullptr);
    }
    void TearDown() override
    {
        // The thread stops pointing at the host before the host is destroyed; destroying the host
        // also takes down the child view, so m_pView is not used after this.
        m_thread.m_pMainWnd = nullptr;
        m_host.DestroyWindow();
        g_wHardwareCode = m_wSavedHardware;
        CMessageQueue::Get().Reset();
    }

    QImage Grab() const { return m_pWidget->grab().toImage(); }

    CWinThread m_thread;
    HostFrame m_host;
    CWorkspaceView* m_pView = nullptr;
    QWidget* m_pWidget = nullptr;
    WORD m_wSavedHardware = 0;
};

TEST_F(WorkspaceViewQtTest, TheOffScreenPaintReachesTheWindow)
{
    m_pView->m_nCategory = PALETTE_TAB_BSC;
    m_pView->m_nSelectedType = BT_NAND;  // item 2: box (10, 107) - (35, 143)
    const QImage image = Grab();
    ASSERT_FALSE(image.isNull());
    // x = 150 is far right of the box column (x 10 to 35), so only the background shows there.
    EXPECT_EQ(image.pixelColor(150, 5), Colour(kBackground));
    EXPECT_EQ(image.pixelColor(13, 20), Colour(RGB(245, 217, 129))) << "inside the first box";
    EXPECT_EQ(image.pixelColor(22, 15), Colour(RGB(0, 0, 0))) << "the first box's top edge";
    // y = 103 is 4 px above the selected box's top at 107, where the selection frame lies.
    EXPECT_EQ(image.pixelColor(22, 103), Colour(RGB(200, 0, 0))) << "the frame above the selected box";
    // Boxes are 46 px apart from a first top of 15, so item 1 starts at 61 and y = 57 is the same
    // 4 px above it; unselected, it shows background.
    EXPECT_EQ(image.pixelColor(22, 57), Colour(kBackground)) << "no frame round the others";
}

TEST_F(WorkspaceViewQtTest, AClickOnABoxSelectsItsType)
{
    m_pView->m_nCategory = PALETTE_TAB_MATH;
    // y = 46 * 2 + 25 = 117 falls inside item 2's box (107 to 143).
    QtClick(m_pWidget, QPointF(20, 46 * 2 + 25));
    EXPECT_EQ(m_host.m_nFlag, 1);
    EXPECT_EQ(m_host.m_nType, BT_MOD);
    EXPECT_EQ(m_pView->m_nSelectedType, BT_MOD);
    // y = 46 * 2 + 11 = 103, 4 px above item 2's top, so the frame has moved to the clicked box.
    EXPECT_EQ(Grab().pixelColor(22, 46 * 2 + 11), Colour(RGB(200, 0, 0)));
}

} // namespace
