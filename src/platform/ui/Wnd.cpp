/*
 * Implements the window object's lifetime and logical state: creation, the parent/owner tree,
 * destruction, visibility, enabling, styles and text. A window's handle is the object's own
 * address. Two process-wide lists track windows: every live window in creation order, which
 * IsWindow and FindWindowToPaint search, and the top-level windows in z-order. CreateEx records
 * the state, links the window into the tree, gives it a backend peer if a backend is installed,
 * and then sends WM_CREATE, WM_SIZE and WM_MOVE. DestroyWindow notifies the parent and then tears
 * down the window's owned windows and children through DestroyTree, before FinishDestroy removes
 * every trace of the window.
 */
#include "platform/ui/Wnd.h"

#include "platform/gdi/DC.h"
#include "platform/ui/NativeWindow.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

namespace {

// Live windows in creation order, and the top-level windows in z-order (top first).
std::vector<CWnd*>& LiveWindows()
{
    // A handle counts as valid exactly while its window is in this list, so IsWindow is a linear
    // search over every live window.
    static std::vector<CWnd*> s_windows;
    return s_windows;
}

std::vector<CWnd*>& TopLevelWindows()
{
    static std::vector<CWnd*> s_windows;
    return s_windows;
}

IWindowBackend*& Backend()
{
    // Null until AfxSetWindowBackend runs; windows created while it is null get no peer.
    static IWindowBackend* s_pBackend = nullptr;
    return s_pBackend;
}

}  // namespace

void AfxSetWindowBackend(IWindowBackend* pBackend) { Backend() = pBackend; }
IWindowBackend* AfxGetWindowBackend() { return Backend(); }

UINT AfxGetWheelScrollLines()
{
    const IWindowBackend* pBackend = Backend();
    // Without a backend, a wheel notch scrolls three lines.
    return pBackend ? pBackend->GetWheelScrollLines() : 3;
}

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_hWnd) {
        // The window outlived its object's derived parts; take it down without calling back
        // into them.
        m_bDestroying = true;
        ReleaseStateOfSubtree();
        // The loop runs over a copy, because each child's destruction removes that child from
        // m_children.
        for (CWnd* pChild : std::vector<CWnd*>(m_children))
            pChild->DestroyWindow();
        // Owned top-level windows are not destroyed on this path. FinishDestroy only clears their
        // owner pointer, so it never points at a freed object.
        FinishDestroy();
    }
}

std::vector<CWnd*> CWnd::GetTopLevelWindows() { return TopLevelWindows(); }

// A pointer to an object whose window is gone, or was never created, gives null here.
CWnd* CWnd::FromHandle(HWND hWnd) { return IsWindow(hWnd) ? hWnd : nullptr; }

BOOL IsWindow(HWND hWnd)
{
    if (!hWnd)
        return FALSE;
    const std::vector<CWnd*>& windows = LiveWindows();
    return std::find(windows.begin(), windows.end(), hWnd) != windows.end();
}

CWnd* CWnd::FindWindowToPaint()
{
    for (CWnd* pWnd : LiveWindows()) {
        // Windows are checked in creation order, so an earlier window with pending paint always
        // wins over a later one.
        if (!pWnd->m_rectUpdate.IsRectEmpty() && pWnd->IsWindowVisible())
            return pWnd;
    }
    return nullptr;
}

// ---- creation ----

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                    DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd, nID, lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                    DWORD dwStyle, int x, int y, int nWidth, int nHeight, HWND hWndParent,
                    UINT nID, LPVOID lpParam)
{
    // A window that already exists is not created again.
    if (m_hWnd)
        return FALSE;
    CREATESTRUCT cs = {lpParam, nullptr, hWndParent, nHeight, nWidth, y, x, LONG(dwStyle),
                       lpszWindowName, lpszClassName, dwExStyle};
    // PreCreateWindow may rewrite any field, and everything after it reads cs rather than the
    // arguments.
    if (!PreCreateWindow(cs))
        return FALSE;
    const DWORD dwFinalStyle = DWORD(cs.style);
    // A child needs a live parent. If there is none, creation fails before any state is touched.
    if ((dwFinalStyle & WS_CHILD) && !IsWindow(cs.hwndParent))
        return FALSE;

    m_strClassName = cs.lpszClass;
    m_strText = cs.lpszName;
    m_nID = nID;
    // Shown only after WM_CREATE, as the window system does.
    m_dwStyle = dwFinalStyle & ~WS_VISIBLE;
    m_dwExStyle = cs.dwExStyle;
    m_rectWindow = CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
    m_nShowState = SW_SHOWNORMAL;
    // From here on the object is its own handle and IsWindow accepts it.
    m_hWnd = this;
    LiveWindows().push_back(this);
    // For a top-level window, the parent argument only picks the owner, and the owner is that
    // window's top-level ancestor. A popup created with a dialog's control as its parent is
    // therefore owned by the dialog.
    if (dwFinalStyle & WS_CHILD)
        LinkIntoTree(cs.hwndParent, nullptr);
    else
        LinkIntoTree(nullptr, cs.hwndParent ? cs.hwndParent->GetTopLevelParent() : nullptr);
    // The peer exists before WM_CREATE, so OnCreate handlers already have a native window.
    if (IWindowBackend* pBackend = AfxGetWindowBackend()) {
        m_pPeer = pBackend->CreatePeer(*this);
        SyncPeerGeometry();
        m_pPeer->SetText(m_strText);
        m_pPeer->SetEnabled(IsWindowEnabled());
        // Restacks a child's peer to the bottom, matching the child's place at the end of its
        // parent's m_children.
        if (m_pParent)
            Restack(&wndBottom);
    }

    // An OnCreate that returns -1 makes creation fail, and the window is destroyed again.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    const CRect rectClient = ClientInWindow();
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(rectClient.Width()),
                                                   WORD(rectClient.Height())));
    // WM_MOVE reports the client origin, not the window's corner. A window at (10, 20) whose
    // client area starts at (3, 3) inside it reports (13, 23).
    SendMessage(WM_MOVE, 0, MakePointLParam(m_rectWindow.TopLeft() + rectClient.TopLeft()));
    // The handle is checked again because a WM_SIZE or WM_MOVE handler may have destroyed the
    // window.
    if (m_hWnd && (dwFinalStyle & WS_VISIBLE))
        ShowWindow((dwFinalStyle & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    return m_hWnd != nullptr;
}

// ---- the tree ----

std::vector<CWnd*>* CWnd::SiblingList() const
{
    // Top-level windows share the global z-order list; children use their parent's m_children.
    return m_pParent ? &m_pParent->m_children : &TopLevelWindows();
}

void CWnd::LinkIntoTree(CWnd* pParent, CWnd* pOwner)
{
    m_pParent = pParent;
    m_pOwner = pOwner;
    // A new child goes to the bottom of its siblings, so z-order (and tab order) is creation
    // order; a new top-level window goes on top.
    if (pParent)
        pParent->m_children.push_back(this);
    else
        TopLevelWindows().insert(TopLevelWindows().begin(), this);
}

void CWnd::UnlinkFromTree()
{
    std::erase(*SiblingList(), this);
    m_pParent = nullptr;
    m_pOwner = nullptr;
}

CWnd* CWnd::GetParent() const
{
    if (m_pParent)
        return m_pParent;
    // For a top-level window, only a WS_POPUP reports its owner as parent; an overlapped window
    // reports null.
    return (m_dwStyle & WS_POPUP) ? m_pOwner : nullptr;
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    // Refuses this window itself and any of its descendants as the new parent, since either would
    // make a loop in the tree.
    if (!m_hWnd || pWndNewParent == this || (pWndNewParent && IsChild(pWndNewParent)))
        return nullptr;
    CWnd* pOld = m_pParent;
    CWnd* pOwner = m_pOwner;
    std::erase(*SiblingList(), this);
    m_pParent = pWndNewParent;
    // The moved window goes to the top of its new siblings, whereas LinkIntoTree appends a new
    // child at the bottom.
    SiblingList()->insert(SiblingList()->begin(), this);
    if (!pWndNewParent)
        m_pOwner = pOwner;
    if (m_pPeer)
        m_pPeer->SetParent(pWndNewParent ? pWndNewParent->m_pPeer.get() : nullptr);
    SyncPeerGeometry();
    return pOld;
}

CWnd* CWnd::GetOwner() const { return m_pOwnerWnd ? m_pOwnerWnd : GetParent(); }

CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* pWnd = this;
    // Follows parents only, never owners, so for a popup this returns the popup itself.
    while (pWnd->m_pParent)
        pWnd = pWnd->m_pParent;
    return const_cast<CWnd*>(pWnd);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    // Searches direct children only. With duplicate ids, the child highest in z-order is returned.
    for (CWnd* pChild : m_children) {
        if (pChild->m_nID == UINT(nID))
            return pChild;
    }
    return nullptr;
}

int CWnd::SetDlgCtrlID(int nID) { return int(std::exchange(m_nID, UINT(nID))); }

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    // GW_CHILD and GW_OWNER work even before Create. Sibling queries need the window to be in a
    // sibling list.
    if (nCmd == GW_CHILD)
        return m_children.empty() ? nullptr : m_children.front();
    if (nCmd == GW_OWNER)
        return m_pOwner;
    if (!m_hWnd)
        return nullptr;
    const std::vector<CWnd*>& siblings = *SiblingList();
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    switch (nCmd) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        // this is always in its own sibling list, so it is never end().
        return it + 1 != siblings.end() ? *(it + 1) : nullptr;
    case GW_HWNDPREV:
        return it != siblings.begin() ? *(it - 1) : nullptr;
    default:
        return nullptr;
    }
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    // The search starts at pWnd's parent, so a window is not its own child; any depth counts, and
    // owned popups never do. A null pWnd gives FALSE.
    for (const CWnd* p = pWnd ? pWnd->m_pParent : nullptr; p; p = p->m_pParent) {
        if (p == this)
            return TRUE;
    }
    return FALSE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    // Runs over a snapshot. Children destroyed by an earlier handler are skipped, and a child's
    // subtree is visited only if the child survived its own message.
    for (CWnd* pChild : std::vector<CWnd*>(m_children)) {
        if (!IsWindow(pChild))
            continue;
        pChild->SendMessage(message, wParam, lParam);
        if (bDeep && IsWindow(pChild))
            pChild->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

// ---- destruction ----

BOOL CWnd::DestroyWindow()
{
    // Guards re-entry: a window already being torn down returns FALSE.
    if (!m_hWnd || m_bDestroying)
        return FALSE;
    ReleaseStateOfSubtree();
    CWnd* pHeir = nullptr;
    if (!m_pParent) {
        // A top-level window hands activation on first; the heir is activated natively only after
        // this window is gone.
        pHeir = HandOnActivation();
    } else if (!(m_dwExStyle & WS_EX_NOPARENTNOTIFY) && !m_pParent->m_bDestroying) {
        // The parent hears of a child going before the child's WM_DESTROY; a parent being
        // destroyed takes its children along and hears of none.
        m_pParent->SendMessage(WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, WORD(m_nID)),
                               reinterpret_cast<LPARAM>(this));
    }
    // A WM_PARENTNOTIFY handler may already have destroyed this window.
    if (m_hWnd && !m_bDestroying)
        DestroyTree();
    ActivateNatively(pHeir);
    return TRUE;
}

void CWnd::DestroyTree()
{
    // The flag is set before WM_DESTROY. DestroyWindow called from a handler then returns FALSE,
    // and children stay silent towards this parent.
    m_bDestroying = true;
    SendMessage(WM_DESTROY);
    // Owned top-level windows go with their owner.
    for (CWnd* pWnd : std::vector<CWnd*>(TopLevelWindows())) {
        if (pWnd->m_pOwner == this && IsWindow(pWnd) && !pWnd->m_bDestroying)
            pWnd->DestroyTree();
    }
    for (CWnd* pChild : std::vector<CWnd*>(m_children)) {
        if (IsWindow(pChild) && !pChild->m_bDestroying)
            pChild->DestroyTree();
    }
    // The state is cleared before WM_NCDESTROY, so that handler already sees m_hWnd as null and
    // the window out of every list.
    FinishDestroy();
    SendMessage(WM_NCDESTROY);
    PostNcDestroy();   // may delete this
}

void CWnd::FinishDestroy()
{
    // Drops queued messages for the window, so none is dispatched to it later.
    CMessageQueue::Get().RemoveWindow(this);
    DropInputState();
    for (CWnd* pWnd : TopLevelWindows()) {
        if (pWnd->m_pOwner == this)
            pWnd->m_pOwner = nullptr;
    }
    UnlinkFromTree();
    std::erase(LiveWindows(), this);
    m_pPeer.reset();
    m_pPaintDC.reset();
    // The reset below returns the object to its state before Create, so Create can be called on it
    // again.
    m_hWnd = nullptr;
    m_bDestroying = false;
    m_bHiddenWithOwner = false;
    m_rectUpdate.SetRectEmpty();
    m_dwStyle &= ~WS_VISIBLE;
}

void CWnd::PostNcDestroy() {}

// ---- state ----

BOOL CWnd::ShowWindow(int nCmdShow)
{
    // The previous visibility is returned, even for a window that was never created.
    const BOOL bWasVisible = (m_dwStyle & WS_VISIBLE) != 0;
    if (!m_hWnd)
        return bWasVisible;
    // The program decides again: the owner's coming back shows nothing it hid meanwhile.
    m_bHiddenWithOwner = false;
    const bool bShow = nCmdShow != SW_HIDE;
    // SW_SHOWNA and SW_SHOWNOACTIVATE show the window but leave the remembered state as it is.
    if (bShow && nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE) {
        // SW_SHOW restores the remembered state, so a maximised window that was hidden comes back
        // maximised. Commands other than the maximise, minimise and SW_SHOW cases set the state to
        // normal.
        const int nState = (nCmdShow == SW_SHOWMAXIMIZED)                            ? SW_SHOWMAXIMIZED
                           : (nCmdShow == SW_SHOWMINIMIZED || nCmdShow == SW_MINIMIZE ||
                              nCmdShow == SW_SHOWMINNOACTIVE)                        ? SW_SHOWMINIMIZED
                           : (nCmdShow == SW_SHOW)                                   ? m_nShowState
                                                                                     : SW_SHOWNORMAL;
        if (nState == SW_SHOWMAXIMIZED) {
            // A maximised child fills its parent's client area, a top-level window the screen's
            // work area. The layer sizes it itself: without a window manager nobody else would.
            CRect rectMax;
            if (m_pParent)
                m_pParent->GetClientRect(rectMax);
            else if (IWindowBackend* pBackend = AfxGetWindowBackend())
                rectMax = pBackend->GetWorkArea();
            // The state is recorded before the resize, so the WM_SIZE that follows reports a
            // maximised window.
            m_nShowState = nState;
            // Without a backend, a top-level window has an empty work area: it is marked maximised
            // but keeps its size.
            if (m_pParent || !rectMax.IsRectEmpty())
                SetWindowPos(nullptr, rectMax.left, rectMax.top, rectMax.Width(), rectMax.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE);
        }
        m_nShowState = nState;
    }
    // Only a real change of visibility sends WM_SHOWWINDOW; showing a visible window sends none.
    if (bool(bWasVisible) != bShow)
        SetVisibleState(bShow);
    // A captioned top-level window shown for the user becomes the active one.
    const bool bActivate = bShow && nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE &&
                           nCmdShow != SW_SHOWMINNOACTIVE && nCmdShow != SW_MINIMIZE;
    // (m_dwStyle & WS_CAPTION) == WS_CAPTION requires every bit of WS_CAPTION. Activation also
    // requires input to be enabled, so an owner disabled by a modal loop is not activated.
    if (bActivate && m_hWnd && !m_pParent && (m_dwStyle & WS_CAPTION) == WS_CAPTION && IsInputEnabled())
        SetActiveWindow(WA_ACTIVE);
    return bWasVisible;
}

// Hidden as the program hides it: the activation passes on to the owner, and the owner's
// handler learns from the popup's state that the user did not turn away from it. The owner is
// out of sight: asking the window manager to activate it would bring it back (a minimised
// window, one on another desktop).
void CWnd::ShowWithOwner(BOOL bOwnerShown)
{
    if (!m_hWnd)
        return;
    // Only a window that was visible is marked, so it is brought back only if the owner's
    // disappearance hid it.
    if (!bOwnerShown && (m_dwStyle & WS_VISIBLE)) {
        SetVisibleState(false, false);
        m_bHiddenWithOwner = true;
    } else if (bOwnerShown && m_bHiddenWithOwner) {
        m_bHiddenWithOwner = false;
        SetVisibleState(true);
    }
}

void CWnd::SetVisibleState(bool bVisible, bool bActivateNatively)
{
    // WM_SHOWWINDOW goes out before any state changes, and its handler may destroy the window,
    // hence the check that follows.
    SendMessage(WM_SHOWWINDOW, bVisible ? TRUE : FALSE, 0);
    if (!m_hWnd)
        return;
    CWnd* pHeir = nullptr;
    if (!bVisible) {
        // The focus and the capture do not stay in a window nobody can see.
        CWnd* pFocus = GetFocus();
        if (pFocus && (pFocus == this || IsChild(pFocus)))
            ::SetFocus(m_pParent);
        CWnd* pCapture = GetCapture();
        if (pCapture && (pCapture == this || IsChild(pCapture)))
            ReleaseCapture();
        m_dwStyle &= ~WS_VISIBLE;
        m_rectUpdate.SetRectEmpty();
        if (!m_pParent)
            pHeir = HandOnActivation(bActivateNatively);
    } else {
        m_dwStyle |= WS_VISIBLE;
    }
    // The size limits reach the peer before it is shown.
    if (m_pPeer && bVisible)
        SyncPeerSizeLimits();
    if (m_pPeer)
        m_pPeer->SetVisible(bVisible);
    // The heir is activated only after the peer has been hidden.
    ActivateNatively(pHeir);
    if (bVisible)
        Invalidate(TRUE);
}

BOOL CWnd::IsWindowVisible() const
{
    if (!m_hWnd)
        return FALSE;
    // Only parents are checked: a popup with a hidden owner can still count as visible.
    for (const CWnd* p = this; p; p = p->m_pParent) {
        if (!(p->m_dwStyle & WS_VISIBLE))
            return FALSE;
    }
    return TRUE;
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    const BOOL bWasDisabled = !IsWindowEnabled();
    // When the state does not change, nothing is sent, not even WM_ENABLE.
    if (!m_hWnd || bool(bWasDisabled) == !bEnable)
        return bWasDisabled;
    if (bEnable) {
        m_dwStyle &= ~WS_DISABLED;
    } else {
        m_dwStyle |= WS_DISABLED;
        CWnd* pFocus = GetFocus();
        // Disabling a window that holds the focus, or whose descendant holds it, clears the focus
        // entirely rather than moving it to the parent.
        if (pFocus && (pFocus == this || IsChild(pFocus)))
            ::SetFocus(nullptr);
    }
    if (m_pPeer)
        m_pPeer->SetEnabled(bEnable != FALSE);
    SendMessage(WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return bWasDisabled;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD dwNew = (m_dwStyle & ~dwRemove) | dwAdd;
    if (dwNew == m_dwStyle)
        return FALSE;
    // The bits that flipped. Removing WS_DISABLED from a disabled window yields exactly
    // WS_DISABLED here, and the peer is enabled. A visibility change made this way sends no
    // WM_SHOWWINDOW.
    const DWORD dwChanged = dwNew ^ m_dwStyle;
    m_dwStyle = dwNew;
    if (m_pPeer) {
        if (dwChanged & WS_VISIBLE)
            m_pPeer->SetVisible((dwNew & WS_VISIBLE) != 0);
        if (dwChanged & WS_DISABLED)
            m_pPeer->SetEnabled((dwNew & WS_DISABLED) == 0);
    }
    // The client area depends on the border styles, so a change to them moves the client area
    // within the window.
    if (dwChanged & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME))
        SyncPeerGeometry();
    // nFlags (SWP_FRAMECHANGED, for example) passes through SetWindowPos, which neither moves,
    // sizes nor restacks the window.
    if (nFlags)
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     nFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD dwNew = (m_dwExStyle & ~dwRemove) | dwAdd;
    if (dwNew == m_dwExStyle)
        return FALSE;
    m_dwExStyle = dwNew;
    // Extended styles always resync the geometry, even when no frame-related bit changed.
    SyncPeerGeometry();
    if (nFlags)
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     nFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString));
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    // Goes through WM_GETTEXT so that a class handling the message supplies its own text; the
    // const_cast is needed only because SendMessage is not const.
    return int(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXT, WPARAM(nMaxCount),
                                                    reinterpret_cast<LPARAM>(lpszStringBuf)));
}

void CWnd::GetWindowText(CString& rString) const
{
    const int nLength = GetWindowTextLength();
    // One extra slot for the terminator. Length 5 gives a 6-character buffer.
    LPTSTR pBuffer = rString.GetBufferSetLength(nLength + 1);
    const int nCopied = GetWindowText(pBuffer, nLength + 1);
    // The string's length is set to what was actually copied, which is correct even if the text
    // differs from the length just reported.
    rString.ReleaseBuffer(nCopied);
}

int CWnd::GetWindowTextLength() const
{
    return int(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXTLENGTH));
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont), bRedraw);
}

CFont* CWnd::GetFont() const
{
    return reinterpret_cast<CFont*>(const_cast<CWnd*>(this)->SendMessage(WM_GETFONT));
}
