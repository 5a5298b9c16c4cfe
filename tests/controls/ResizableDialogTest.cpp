// The resizable dialogs' engine at work: the sizes a dialog may take, the size grip, the
// declarative control table, and the update handlers that reach a bar dialog's controls.
#include "controls/DialogBar.h"
#include "controls/SizeIconCtrl.h"

#include "BarFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WndMessageMap.h"

#include <gtest/gtest.h>

namespace {

// Template ids, then the ids of controls in those templates; kButton appears in both.
constexpr UINT kTopTemplate = 4800;
constexpr UINT kBarTemplate = 4801;
constexpr UINT kButton = 101;
constexpr UINT kEdit = 102;
constexpr UINT kStatic = 103;
constexpr UINT kCheck = 104;
constexpr UINT kPlainButton = 105;
// 100 x 40 dialog units at 6 x 13 base units.
constexpr CSize kFirstSize(150, 65);

// The bar template copies the top one, keeping its 100 x 40 size and font, and changes only its
// id, its child style and its controls.
void RegisterTemplates()
{
    DialogTemplate top;
    top.nID = kTopTemplate;
    top.dwStyle = WS_POPUP | WS_CAPTION | WS_THICKFRAME | DS_SETFONT;
    top.size = CSize(100, 40);
    top.items = {DialogItem(kButton, WC_BUTTON, BS_PUSHBUTTON, CRect(5, 5, 45, 19), _T("Go")),
                 DialogItem(kEdit, WC_EDIT, WS_BORDER, CRect(55, 5, 95, 19)),
                 DialogItem(kStatic, WC_STATIC, 0, CRect(5, 25, 45, 35), _T("Note"))};
    AfxRegisterDialogTemplate(top);
    DialogTemplate bar = top;
    bar.nID = kBarTemplate;
    bar.dwStyle = WS_CHILD | DS_SETFONT;
    bar.items = {DialogItem(kButton, WC_BUTTON, BS_PUSHBUTTON, CRect(5, 5, 45, 19), _T("Go")),
                 DialogItem(kCheck, WC_BUTTON, BS_AUTOCHECKBOX, CRect(55, 5, 95, 19), _T("On")),
                 DialogItem(kPlainButton, WC_BUTTON, BS_PUSHBUTTON, CRect(5, 22, 45, 36), _T("Plain"))};
    AfxRegisterDialogTemplate(bar);
}

// Builds its layout from a table rather than from calls. The function-local static array outlives
// each call, and the kEnd entry closes it.
class TableDlg : public cdxCDynamicDialog {
public:
    using cdxCDynamicDialog::cdxCDynamicDialog;

protected:
    const cdxCDynamicControlTableEntry* GetControlTable() const override
    {
        // The button's right edge follows all of the width growth, and the edit moves across but
        // not down. 999 names no child and must be skipped. Id 0 covers every child the table does
        // not name, here the static.
        static const cdxCDynamicControlTableEntry table[] = {
            {cdxCDynamicControlTableEntry::kPercent, kButton, {0, 0, 100, 0}},
            {cdxCDynamicControlTableEntry::kMode, kEdit, {cdxRepos, cdxNone}},
            {cdxCDynamicControlTableEntry::kMode, 999, {cdxResize, cdxResize}},  // no such child
            {cdxCDynamicControlTableEntry::kMode, 0, {cdxRelative, cdxRelative}},
            {cdxCDynamicControlTableEntry::kEnd, 0, {}},
        };
        return table;
    }
};

// Has update handlers for two of its three controls: kButton is disabled and kCheck checked on
// each idle update, while kPlainButton has none.
class HandlerBarDlg : public cdxCDynamicBarDlg {
public:
    HandlerBarDlg() : cdxCDynamicBarDlg(kBarTemplate) {}

protected:
    void OnUpdateButton(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnUpdateCheck(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HandlerBarDlg, cdxCDynamicBarDlg)
    ON_UPDATE_COMMAND_UI(kButton, OnUpdateButton)
    ON_UPDATE_COMMAND_UI(kCheck, OnUpdateCheck)
END_MESSAGE_MAP()

class ResizableDialogTest : public BarTest {
protected:
    void SetUp() override
    {
        BarTest::SetUp();
        RegisterTemplates();
    }
    // PlaceIn gives the child's rectangle in the dialog's coordinates.
    static CRect ChildRect(CWnd& dlg, UINT nID) { return PlaceIn(dlg, *dlg.GetDlgItem(int(nID))); }
    // Asks for a size without moving or reordering the window and returns the size it took, so any
    // clamping by the engine shows.
    static CSize SizeAfter(CWnd& dlg, CSize sizeAsked)
    {
        dlg.SetWindowPos(nullptr, 0, 0, sizeAsked.cx, sizeAsked.cy, SWP_NOMOVE | SWP_NOZORDER);
        return WindowRectOf(dlg).Size();
    }
};

TEST_F(ResizableDialogTest, ADialogStaysBetweenItsFirstSizeAndItsMaximumAndKeepsAFixedAxis)
{
    // The first size is 150 x 65, from 100 x 40 dialog units: 100 * 6 / 4 and 40 * 13 / 8. Smaller
    // requests stop at that size. A 0 in the maximum leaves that axis free, so 200 x 0 caps only
    // the width. fdVert keeps the width at 150.
    const struct {
        DWORD dwFreedom;
        CSize sizeMax;
        CSize sizeAsked;
        CSize sizeExpected;
    } cases[] = {
        {cdxCDynamicLayoutEngine::fdAll, CSize(0, 0), CSize(50, 20), kFirstSize},
        {cdxCDynamicLayoutEngine::fdAll, CSize(0, 0), CSize(500, 400), CSize(500, 400)},
        {cdxCDynamicLayoutEngine::fdAll, CSize(200, 0), CSize(500, 400), CSize(200, 400)},
        {cdxCDynamicLayoutEngine::fdVert, CSize(0, 0), CSize(500, 400), CSize(kFirstSize.cx, 400)},
    };
    for (const auto& c : cases) {
        cdxCDynamicDialog dlg(kTopTemplate, nullptr, c.dwFreedom);
        ASSERT_TRUE(dlg.Create(kTopTemplate, nullptr));
        dlg.SetMaxSize(c.sizeMax);
        EXPECT_EQ(SizeAfter(dlg, c.sizeAsked), c.sizeExpected) << c.sizeAsked.cx << " x " << c.sizeAsked.cy;
        dlg.DestroyWindow();
    }
}

TEST_F(ResizableDialogTest, TheSizeGripStaysInTheCornerAndDraggingItSizesTheDialog)
{
    cdxCDynamicDialog dlg(kTopTemplate, nullptr, cdxCDynamicLayoutEngine::fdAll,
                          cdxCDynamicLayoutEngine::flSizeIcon);
    ASSERT_TRUE(dlg.Create(kTopTemplate, nullptr));
    CWnd* pGrip = dlg.GetDlgItem(int(cdxCDynamicLayoutEngine::kSizeIconID));
    ASSERT_NE(pGrip, nullptr);
    EXPECT_TRUE(pGrip->GetStyle() & WS_VISIBLE);
    dlg.MoveWindow(0, 0, 300, 200);
    // A 16 x 16 grip sitting at the bottom-right of the 300 x 200 rectangle.
    EXPECT_EQ(ChildRect(dlg, cdxCDynamicLayoutEngine::kSizeIconID), CRect(284, 184, 300, 200));

    pGrip->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(pGrip), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), AfxLoadStandardCursor(IDC_SIZENWSE));
    // Pressing at (8, 8) and moving to (28, 18) is 20 across and 10 down, so 300 x 200 becomes 320
    // x 210.
    Press(*pGrip, CPoint(8, 8));
    MoveTo(*pGrip, CPoint(28, 18));
    EXPECT_EQ(WindowRectOf(dlg).Size(), CSize(320, 210));
    MoveTo(*pGrip, CPoint(-400, -400));
    EXPECT_EQ(WindowRectOf(dlg).Size(), kFirstSize) << "no smaller than at first";
    Release(*pGrip, CPoint(-400, -400));
    dlg.DestroyWindow();
    // Destroying the dialog takes the grip window too.
    EXPECT_FALSE(IsWindow(pGrip));
}

TEST_F(ResizableDialogTest, TheControlTableRegistersItsControlsAndEveryOtherChildForIdZero)
{
    TableDlg dlg(kTopTemplate, nullptr);
    ASSERT_TRUE(dlg.Create(kTopTemplate, nullptr));
    dlg.MoveWindow(0, 0, kFirstSize.cx, kFirstSize.cy);
    const CRect rcButton = ChildRect(dlg, kButton);
    const CRect rcEdit = ChildRect(dlg, kEdit);
    const CRect rcStatic = ChildRect(dlg, kStatic);
    dlg.MoveWindow(0, 0, kFirstSize.cx + 100, kFirstSize.cy + 50);
    // After growing by 100 x 50, the button widens by 100 and the edit moves 100 to the right. The
    // static, caught by the id-0 entry, moves by half of each growth.
    EXPECT_EQ(ChildRect(dlg, kButton), CRect(rcButton.left, rcButton.top, rcButton.right + 100, rcButton.bottom));
    EXPECT_EQ(ChildRect(dlg, kEdit), CRect(rcEdit) + CPoint(100, 0));
    EXPECT_EQ(ChildRect(dlg, kStatic), CRect(rcStatic) + CPoint(50, 25));
    dlg.DestroyWindow();
}

TEST_F(ResizableDialogTest, ADestroyedControlTakesItsRecordAndOneMadeAtItsAddressStartsFresh)
{
    cdxCDynamicDialog dlg(kTopTemplate, nullptr);
    ASSERT_TRUE(dlg.Create(kTopTemplate, nullptr));
    const CRect rcFirst(10, 40, 50, 60);
    CButton button;
    ASSERT_TRUE(button.Create(_T("Late"), WS_CHILD, rcFirst, &dlg, 200));
    dlg.AddSzControl(&button, cdxRepos, cdxRepos);
    button.DestroyWindow();
    // Destroying the button must drop its record, so FindSzControl no longer finds the object.
    EXPECT_EQ(dlg.FindSzControl(&button), nullptr);
    // A new window in the same CButton object is not registered, so growing the dialog leaves it
    // at rcFirst.
    ASSERT_TRUE(button.Create(_T("Again"), WS_CHILD, rcFirst, &dlg, 200));
    dlg.MoveWindow(0, 0, kFirstSize.cx + 100, kFirstSize.cy + 50);
    EXPECT_EQ(ChildRect(dlg, 200), rcFirst);
    dlg.DestroyWindow();
}

TEST_F(ResizableDialogTest, UpdateHandlersReachTheControlsOfABarDialog)
{
    cdxCDynamicBar bar(new HandlerBarDlg);
    ASSERT_TRUE(bar.Create(_T("Bar"), m_pFrame, 0xE900, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    m_pFrame->ShowWindow(SW_SHOW);
    CWnd& dlg = *bar.GetBarDlg();
    // Sent to the bar, not to its dialog, yet the handlers still reach the dialog's controls. The
    // button without a handler stays enabled.
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(dlg.GetDlgItem(int(kButton))->IsWindowEnabled());
    EXPECT_EQ(dlg.GetDlgItem(int(kCheck))->SendMessage(BM_GETCHECK), 1);
    EXPECT_TRUE(dlg.GetDlgItem(int(kPlainButton))->IsWindowEnabled()) << "the dialog handles its own buttons";
    bar.DestroyWindow();
}

}  // namespace
