#include "platform/qt/QtOwnersOutOfSight.h"

#include "platform/qt/QtPeerWidget.h"
#include "platform/qt/QtXcb.h"
#include "platform/ui/Wnd.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <memory>

namespace {

// A top-level window without a frame of the window manager's, laid over its owner's content.
bool IsOverlayPopup(const QWidget& widget)
{
    return widget.windowType() == Qt::Tool && widget.windowFlags().testFlag(Qt::FramelessWindowHint);
}

class SightWatch : public QObject, public QAbstractNativeEventFilter {
public:
    explicit SightWatch(xcb_connection_t* pConnection)
        : m_pConnection(pConnection), m_atomState(InternAtom(pConnection, "_NET_WM_STATE")),
          m_atomShaded(InternAtom(pConnection, "_NET_WM_STATE_SHADED")),
          m_atomHidden(InternAtom(pConnection, "_NET_WM_STATE_HIDDEN"))
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* pMessage, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const xcb_window_t window = WatchedWindow(*static_cast<const xcb_generic_event_t*>(pMessage));
        if (window == XCB_WINDOW_NONE)
            return false;
        // Qt's own handling of the event comes after this filter; the popups follow in its next
        // pass.
        QMetaObject::invokeMethod(this, [this, window] { Follow(window); }, Qt::QueuedConnection);
        return false;
    }

private:
    // The window whose sight the event may have changed: one mapped or unmapped (by the window
    // manager: minimised, on another desktop), or whose _NET_WM_STATE changed (shaded).
    xcb_window_t WatchedWindow(const xcb_generic_event_t& event) const
    {
        switch (event.response_type & 0x7F) {
        case XCB_MAP_NOTIFY:
            return reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
        case XCB_UNMAP_NOTIFY:
            return reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window;
        case XCB_PROPERTY_NOTIFY: {
            const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            return notify.atom == m_atomState && m_atomState != XCB_ATOM_NONE ? notify.window : xcb_window_t(XCB_WINDOW_NONE);
        }
        default:
            return XCB_WINDOW_NONE;
        }
    }

    // Shaded, minimised, or unmapped by the window manager: some report a minimised window only by
    // unmapping it, and a window on another desktop only so.
    bool IsOutOfSight(xcb_window_t window) const
    {
        if (AtomListHolds(m_pConnection, window, m_atomState, m_atomShaded) ||
            AtomListHolds(m_pConnection, window, m_atomState, m_atomHidden))
            return true;
        xcb_get_window_attributes_reply_t* pReply =
            xcb_get_window_attributes_reply(m_pConnection, xcb_get_window_attributes(m_pConnection, window), nullptr);
        const bool bViewable = pReply && pReply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(pReply);
        return !bViewable;
    }

    static QWindow* TopLevelWindow(xcb_window_t window)
    {
        for (QWindow* pWindow : QGuiApplication::topLevelWindows()) {
            if (pWindow->handle() && pWindow->winId() == WId(window))
                return pWindow;
        }
        return nullptr;
    }

    // Through the layer, which hands the activation of a popup going out of sight on to its
    // owner and shows again only what went with the owner.
    void Follow(xcb_window_t window)
    {
        QWindow* pOwner = TopLevelWindow(window);
        if (!pOwner)
            return;
        const BOOL bOwnerShown = !IsOutOfSight(window);
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            auto* pPeer = qobject_cast<QtPeerWidget*>(pWidget);
            if (!pPeer || !pPeer->Window() || !IsOverlayPopup(*pPeer) || !pPeer->windowHandle() ||
                pPeer->windowHandle()->transientParent() != pOwner)
                continue;
            // The window manager minimised the popup along with its owner. Shown so again, it
            // would ask the window manager to minimise it, and the owner with it, once more.
            if (bOwnerShown)
                pPeer->setWindowState(pPeer->windowState() & ~Qt::WindowMinimized);
            pPeer->Window()->ShowWithOwner(bOwnerShown);
        }
    }

    xcb_connection_t* m_pConnection;
    xcb_atom_t m_atomState;
    xcb_atom_t m_atomShaded;
    xcb_atom_t m_atomHidden;
};

std::unique_ptr<SightWatch>& Watch()
{
    static std::unique_ptr<SightWatch> s_pWatch;
    return s_pWatch;
}

}  // namespace

void WatchOwnersOutOfSight()
{
    xcb_connection_t* pConnection = XcbConnection();
    if (Watch() || !pConnection)
        return;
    Watch() = std::make_unique<SightWatch>(pConnection);
    qGuiApp->installNativeEventFilter(Watch().get());
}

void StopWatchingOwnersOutOfSight()
{
    if (!Watch())
        return;
    if (qGuiApp)
        qGuiApp->removeNativeEventFilter(Watch().get());
    Watch().reset();
}
