// The colour dialog with the caller's caption and a Help button.
#include "controls/HColorDialog.h"

#include "platform/ui/Button.h"
#include "platform/ui/DialogTestSupport.h"
#include "support/QtTestInput.h"

#include <utility>

namespace {

using HColorDialogTest = WindowTest;

// Without a caption of the caller's the dialog keeps its own title.
TEST_F(HColorDialogTest, ShowsTheCallersCaptionAndReturnsTheChosenColour)
{
    for (const auto& [pszGiven, pszShown] : {std::pair("Set the linked line color", "Set the linked line color"),
                                             std::pair("", "Color")}) {
        CHColorDialog dlg(CString::FromUtf8(pszGiven), RGB(0, 0, 255), CC_RGBINIT);
        CString strCaption;
        EXPECT_EQ(RunModal(dlg,
                           [&](CDialog& d) {
                               d.GetWindowText(strCaption);
                               d.SetDlgItemText(int(IDC_COLOR_GREEN), _T("64"));
                               d.PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                           }),
                  IDOK);
        EXPECT_EQ(strCaption.ToUtf8(), pszShown);
        EXPECT_EQ(dlg.GetColor(), RGB(0, 64, 255));
    }
}

// A click on the Help button, as Qt delivers it, neither ends the dialog nor changes the colour.
using HColorDialogQtTest = QtControlsSuite;

TEST_F(HColorDialogQtTest, TheHelpButtonShowsAndDoesNothing)
{
    CHColorDialog dlg(_T("Frame window background color"), RGB(0, 128, 128), CC_RGBINIT);
    ASSERT_TRUE(dlg.Create(IDD_COLOR_DIALOG, &m_top));
    dlg.ShowWindow(SW_SHOW);
    CWnd* pHelp = dlg.GetDlgItem(int(IDC_COLOR_HELP));
    ASSERT_TRUE(pHelp && pHelp->IsWindowVisible());
    QtClick(QtWidgetOf(*pHelp));
    m_thread.PumpPending();
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetColor(), RGB(0, 128, 128));
}

} // namespace
