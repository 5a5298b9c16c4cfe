// The icon button's check mode, colours, remembered icon id and focus, the Enter-safe button and
// edit, and the layout engine's placement rule.
#include "controls/EnterSafeButton.h"
#include "controls/EnterSafeEdit.h"
#include "controls/IconButton.h"
#include "controls/IconImages.h"
#include "controls/ResizableDialogLayout.h"

#include "platform/ui/KeyState.h"
#include "platform/ui/DialogTestSupport.h"
#include "support/QtTestInput.h"

namespace {

using IconButtonTest = OwnedControlsTest<CWnd>;

// The button reports itself owner-drawn whatever style it is created with; in push mode SetCheck
// is ignored, and the first icon given to SetIcon shows only while the pointer is inside.
TEST_F(IconButtonTest, PushButtonIgnoresCheckAndShowsItsHoverIconOnlyUnderTheMouse)
{
    CIconButton button;
    ASSERT_TRUE(button.Create(_T("I1"), WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 27, 40), &m_owner, 600));
    EXPECT_EQ(button.ButtonType(), DWORD(BS_OWNERDRAW));
    button.SetIcon(IDI_LAMP_ON, IDI_LAMP_OFF);
    button.SetCheck(1);
    EXPECT_EQ(button.GetCheck(), 0);
    EXPECT_EQ(button.GetShownIcon(), IDI_LAMP_OFF);
    // (5, 5) lies inside the 27 by 40 button; (50, 50) is past both its width and its height, so
    // the pointer counts as gone.
    button.SendMessage(WM_MOUSEMOVE, 0, MakePointLParam(CPoint(5, 5)));
    EXPECT_EQ(button.GetShownIcon(), IDI_LAMP_ON);
    button.SendMessage(WM_MOUSEMOVE, 0, MakePointLParam(CPoint(50, 50)));
    EXPECT_EQ(button.GetShownIcon(), IDI_LAMP_OFF);
}

TEST_F(IconButtonTest, CheckBoxModeTogglesOnEveryClickAndAnswersBmGetCheck)
{
    CIconButton button;
    ASSERT_TRUE(button.Create(_T(""), WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 20, 20), &m_owner, 1154));
    ASSERT_TRUE(button.IsCheckBoxMode());
    button.SetIcon(191, 192);
    // In check-box mode each click flips the check and the icon follows it: checked shows the
    // first icon (191), unchecked the second (192).
    button.Click();
    EXPECT_EQ(button.GetCheck(), 1);
    // BM_GETCHECK is answered with the same value that GetCheck gives.
    EXPECT_EQ(button.SendMessage(BM_GETCHECK), 1);
    EXPECT_EQ(button.GetShownIcon(), 191);
    button.Click();
    EXPECT_EQ(button.GetCheck(), 0);
    EXPECT_EQ(button.GetShownIcon(), 192);
}

TEST_F(IconButtonTest, IconIdIsOnlyRememberedAndUnknownIconsCountAsNone)
{
    CIconButton button;
    ASSERT_TRUE(button.Create(_T(""), WS_VISIBLE, CRect(0, 0, 20, 20), &m_owner, 1));
    button.SetIcon(IDI_LAMP_OFF, 0);
    // SetIconId only records the id; the icon on show still comes from the last SetIcon.
    button.SetIconId(IDI_LAMP_ON);
    EXPECT_EQ(button.GetIconId(), IDI_LAMP_ON);
    EXPECT_EQ(button.GetShownIcon(), IDI_LAMP_OFF);
    // 12345 is not among the known icon images, so the button holds no icon and reports 0.
    button.SetIcon(12345, 0);
    EXPECT_EQ(button.GetIconIn(), 0);
    EXPECT_FALSE(IsKnownIconImage(12345));
}

TEST_F(IconButtonTest, NewSystemColoursResetTheButtonsColours)
{
    CIconButton button;
    ASSERT_TRUE(button.Create(_T("I1"), WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 27, 40), &m_owner, 600));
    const COLORREF crFace = button.GetColor(CIconButton::BTNST_COLOR_BK_IN);
    const COLORREF crText = button.GetColor(CIconButton::BTNST_COLOR_FG_IN);
    button.SetColor(CIconButton::BTNST_COLOR_BK_IN, RGB(1, 2, 3));
    button.SetColor(CIconButton::BTNST_COLOR_FG_FOCUS, RGB(4, 5, 6));
    // WM_SYSCOLORCHANGE puts the colours back to their defaults; the focused text colour's default
    // equals the plain text colour read before the change.
    button.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(button.GetColor(CIconButton::BTNST_COLOR_BK_IN), crFace);
    EXPECT_EQ(button.GetColor(CIconButton::BTNST_COLOR_FG_FOCUS), crText);
}

// The user's click, as Qt delivers it, takes the focus (and the focused look) to the icon button.
using IconButtonQtTest = QtControlsSuite;

TEST_F(IconButtonQtTest, AClickGivesTheButtonTheFocus)
{
    CIconButton button;
    ASSERT_TRUE(button.Create(_T("I1"), WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 37, 50), &m_top, 600));
    // The focus starts on the parent window so the check shows that the click moved it.
    m_top.SetFocus();
    QtClick(QtWidgetOf(button));
    EXPECT_EQ(CWnd::GetFocus(), &button);
}

TEST(IconButtonColors, OffsetKeepsThePartsApartAndRefusesBadArguments)
{
    CIconButton button;
    // A shade of 300 is refused as a bad parameter; index 6 is refused as outside the colour
    // table.
    EXPECT_EQ(button.OffsetColor(1, 300, FALSE), CIconButton::BTNST_BADPARAM);
    EXPECT_EQ(button.OffsetColor(6, 10, FALSE), CIconButton::BTNST_INVALIDINDEX);
    button.SetColor(0, RGB(250, 100, 10), FALSE);
    // The shade is cut to what the brightest part can take: 250 can rise only 5, so all three
    // parts rise by 5, giving 255, 105, 15, and the gaps between them stay the same.
    EXPECT_EQ(button.OffsetColor(0, 20, FALSE), CIconButton::BTNST_OK);
    EXPECT_EQ(button.GetColor(0), RGB(255, 105, 15));
    button.SetColor(0, RGB(250, 100, 10), FALSE);
    // Going down, the darkest part sets the limit: 10 can fall only 10, so -30 becomes -10, giving
    // 240, 90, 0.
    button.OffsetColor(0, -30, FALSE);
    EXPECT_EQ(button.GetColor(0), RGB(240, 90, 0));
    EXPECT_EQ(button.SetAlign(4, FALSE), 4u);
}

// Enter in the print setup's factor box does not close the dialog; on the button it presses nothing.
TEST(EnterSafeControls, SwallowEnterOnly)
{
    CEnterSafeButton button;
    CEnterSafeEdit edit;
    MSG enter{nullptr, WM_KEYDOWN, WPARAM(VK_RETURN), 0, 0, {0, 0}};
    MSG space{nullptr, WM_KEYDOWN, WPARAM(VK_SPACE), 0, 0, {0, 0}};
    MSG digit{nullptr, WM_KEYDOWN, WPARAM('1'), 0, 0, {0, 0}};
    // Only Enter is swallowed (TRUE); Space and a digit return FALSE and go on to normal handling.
    EXPECT_TRUE(button.PreTranslateMessage(&enter));
    EXPECT_FALSE(button.PreTranslateMessage(&space));
    EXPECT_TRUE(edit.PreTranslateMessage(&enter));
    EXPECT_FALSE(edit.PreTranslateMessage(&digit));
}

// Each edge moves by its percentage of the size change with the fraction dropped: in the second
// case 50% of 33 is 16, taking left from 10 to 26 and right from 50 to 66, and 50% of 7 is 3,
// giving top 13 and bottom 33.
TEST(LayoutPlacement, MovesEdgesByTheirShareOfTheGrowth)
{
    const struct {
        BYTE percent[4];
        CSize delta;
        CSize minimum;
        CRect expected;
    } cases[] = {
        {{0, 0, 100, 0}, CSize(30, 8), CSize(), CRect(10, 10, 80, 30)},
        {{50, 50, 50, 50}, CSize(33, 7), CSize(), CRect(26, 13, 66, 33)},
        {{100, 100, 100, 100}, CSize(-5, -5), CSize(), CRect(5, 5, 45, 25)},
        // Shrunk below the control's width: out of sight, left of the window.
        {{0, 0, 100, 0}, CSize(-50, 0), CSize(4, 0), CRect(-14, 10, -10, 30)},
    };
    // In the last case the right edge falls to 0, a width of -10, below the 4-pixel minimum; the
    // expected rectangle is 4 wide and ends at x = -10.
    for (const auto& c : cases) {
        cdxCDynamicPosition pos;
        pos.rcFirst = CRect(10, 10, 50, 30);
        pos.byLeft = c.percent[0];
        pos.byTop = c.percent[1];
        pos.byRight = c.percent[2];
        pos.byBottom = c.percent[3];
        pos.szMin = c.minimum;
        cdxCDynamicLayoutInfo info;
        info.szDelta = c.delta;
        EXPECT_EQ(cdxCalcNewPosition(pos, info), c.expected);
    }
}

TEST(LayoutModes, ModesGiveTheirPercentages)
{
    // Both start at 9 so the checks show the call overwrites them.
    BYTE byNear = 9, byFar = 9;
    // cdxRepos moves both edges by the whole change, so the control shifts without resizing.
    cdxModeToPercent(cdxRepos, byNear, byFar);
    EXPECT_EQ(byNear, 100);
    EXPECT_EQ(byFar, 100);
    // Mode 7 gives 0 for both edges, so such a control stays where it was.
    cdxModeToPercent(7, byNear, byFar);
    EXPECT_EQ(byNear, 0);
    EXPECT_EQ(byFar, 0);
}

} // namespace
