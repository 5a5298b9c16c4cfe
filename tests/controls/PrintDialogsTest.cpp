// The dialogs before a print and the page layout: their limits, messages and defaults, and the
// print setup's label that shortens a path (its Enter-safe factor box is tested with the button).
#include "controls/EllipsisLabel.h"
#include "controls/PageLayoutDlg.h"
#include "controls/PrintSetupDlg.h"

#include "platform/core/MessageBox.h"
#include "platform/gdi/ImagePrinter.h"
#include "platform/gdi/PixelBuffer.h"
#include "platform/gdi/RecordingSurface.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/DialogTestSupport.h"
#include "platform/ui/PrintDialog.h"
#include "platform/qt/QtDialogServices.h"
#include "support/QtTestInput.h"

#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

namespace {

// Fixture shared by the dialog tests: its helpers drive controls by id, and m_boxes catches each
// message box the dialogs raise.
class PrintDialogsTest : public WindowTest {
protected:
    // Fails the test unless the id names an edit, then hands the whole text with its length to
    // UserEdit. An ASSERT here returns from Type only, so the caller's callback goes on.
    static void Type(CDialog& dlg, UINT nID, LPCTSTR lpszText)
    {
        auto* pEdit = dynamic_cast<CEdit*>(dlg.GetDlgItem(int(nID)));
        ASSERT_NE(pEdit, nullptr);
        pEdit->UserEdit(lpszText, CString(lpszText).GetLength());
    }
    // Click sends BN_CLICKED at once, so its handler has run when Click returns. Post only queues
    // it, so it runs after the callback returns and the modal loop pumps; this lets OK and Cancel
    // end the dialog from its own loop.
    static void Click(CDialog& dlg, UINT nID) { dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    static void Post(CDialog& dlg, UINT nID) { dlg.PostMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }

    // Holds the text, caption and type of each message box shown. Tests that loop over cases Clear
    // it first, since one fixture serves all of them.
    CMessageBoxRecorder m_boxes;
};

TEST_F(PrintDialogsTest, PageLayoutTakesAtMostAHundredPages)
{
    // Accepted only while across x down lies in 1..100: 10 x 10 = 100 and 1 x 100 = 100 pass,
    // while 11 x 10 = 110 and 100 x 2 = 200 are refused.
    const struct {
        LPCTSTR across;
        LPCTSTR down;
        int nPages;  // 0: refused
    } cases[] = {{_T("10"), _T("10"), 100}, {_T("11"), _T("10"), 0}, {_T("1"), _T("100"), 100},
                 {_T("100"), _T("2"), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.across).ToUtf8() + "x" + CString(c.down).ToUtf8());
        m_boxes.Clear();
        CPageLayoutDlg dlg;
        const INT_PTR nResult = RunModal(dlg, [&](CDialog& d) {
            Type(d, CPageLayoutDlg::IDC_ACROSS, c.across);
            Type(d, CPageLayoutDlg::IDC_DOWN, c.down);
            Post(d, IDOK);
            // A refused OK leaves the dialog open: Cancel ends it then.
            Post(d, IDCANCEL);
        });
        // An accepted OK ends the dialog first, so the queued Cancel does not decide the result.
        EXPECT_EQ(nResult, c.nPages ? IDOK : IDCANCEL);
        if (c.nPages) {
            EXPECT_TRUE(m_boxes.Boxes().empty());
            EXPECT_EQ(dlg.m_nPagesAcross * dlg.m_nPagesDown, c.nPages);
        } else {
            ASSERT_EQ(m_boxes.Boxes().size(), 1u);
            // The message is compared character for character, spaces included, so any change to
            // its wording breaks this.
            EXPECT_EQ(m_boxes.Boxes()[0].text.ToUtf8(), "For the total number of pages(horizontal x vertical) only "
                                                         "values between 1 and 100  are valid.");
            EXPECT_EQ(m_boxes.Boxes()[0].type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
        }
    }
}

// Each box corrects itself as it is typed: 0 shows 1, 250 shows 100, 7 stays, and an empty box
// stays empty rather than turning into 1.
TEST_F(PrintDialogsTest, PageNumbersOutOfRangeAreCorrectedWhileTyped)
{
    const struct {
        LPCTSTR typed;
        LPCTSTR shown;
    } cases[] = {{_T("0"), _T("1")}, {_T("250"), _T("100")}, {_T("7"), _T("7")}, {_T(""), _T("")}};
    for (UINT nID : {CPageLayoutDlg::IDC_ACROSS, CPageLayoutDlg::IDC_DOWN}) {
        for (const auto& c : cases) {
            CPageLayoutDlg dlg;
            CString strShown;
            RunModal(dlg, [&](CDialog& d) {
                Type(d, nID, c.typed);
                // Read back right after Type, before any message is pumped, so the correction must
                // happen while the text is being set.
                d.GetDlgItemText(int(nID), strShown);
                Post(d, IDCANCEL);
            });
            EXPECT_EQ(strShown, CString(c.shown)) << nID << " typed " << CString(c.typed).ToUtf8();
        }
    }
}

TEST_F(PrintDialogsTest, ARefusedLayoutClosesWithCancelAndSaysWhy)
{
    const struct {
        PageLayoutFit fit;
        const char* text;
        UINT nIcon;
    } cases[] = {
        {PageLayoutFit::BlockOutside, "There are not enough pages to contain all Block(s),so size update fail!!!",
         MB_ICONSTOP},
        {PageLayoutFit::WireBelow, "There are not enough pages to contain all Block(s),so size update fail!", 0},
        {PageLayoutFit::WireRight, "There are not enough pages to contain all Block(s),so size update fail!!!", 0},
    };
    for (const auto& c : cases) {
        m_boxes.Clear();
        CPageLayoutDlg dlg;
        // Opened at 3 x 2, so typing 1 across must reach m_checkFit as (1, 2), with the down count
        // untouched.
        dlg.m_nPagesAcross = 3;
        dlg.m_nPagesDown = 2;
        std::vector<std::pair<int, int>> asked;
        // Replaces the dialog's fit check: it records each size asked and returns this case's
        // verdict.
        dlg.m_checkFit = [&](int nAcross, int nDown) {
            asked.emplace_back(nAcross, nDown);
            return c.fit;
        };
        // Only OK is posted. A failed fit closes the dialog with IDCANCEL by itself, unlike the
        // range refusal of the first test, which leaves the dialog open.
        const INT_PTR nResult = RunModal(dlg, [&](CDialog& d) {
            Type(d, CPageLayoutDlg::IDC_ACROSS, _T("1"));
            Post(d, IDOK);
        });
        EXPECT_EQ(nResult, IDCANCEL) << c.text;
        EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 2}}));
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_EQ(m_boxes.Boxes()[0].text.ToUtf8(), c.text);
        EXPECT_EQ(m_boxes.Boxes()[0].caption.ToUtf8(), "Page Size");
        // Only BlockOutside carries an icon (stop). The wire cases have none, and WireBelow's text
        // ends in one '!' where the others have three.
        EXPECT_EQ(m_boxes.Boxes()[0].type & MB_ICONMASK, c.nIcon);
    }
}

TEST_F(PrintDialogsTest, ThePageLayoutPictureKeepsTheNumbersItWasOpenedWith)
{
    // Inside the first of three pages across (92..116, 76..92) but left of the one page's grid.
    const CPoint ptFirstOfThree(96, 86);
    // The picture follows the counts the dialog opened with, not the typed ones. Opened with one
    // page, the point lies outside that page's grid on the grey background. Opened with three, it
    // falls in a white page whether 1 or nothing is typed.
    const struct {
        int nOpened;
        LPCTSTR across;
        COLORREF color;
    } cases[] = {{1, _T("3"), RGB(132, 130, 132)}, {3, _T("1"), RGB(255, 255, 255)}, {3, _T(""), RGB(255, 255, 255)}};
    for (const auto& c : cases) {
        CPageLayoutDlg dlg;
        dlg.m_nPagesAcross = c.nOpened;
        // Sized to the preview's own constants. Draw runs inside the callback, while the dialog
        // and its preview control still exist, and paints into these pixels through the recording
        // surface.
        PixelBuffer pixels(CPageLayoutPreview::kWidth, CPageLayoutPreview::kHeight);
        RunModal(dlg, [&](CDialog& d) {
            Type(d, CPageLayoutDlg::IDC_ACROSS, c.across);
            RecordingSurface surface(pixels, DeviceCaps{});
            CDC dc(surface);
            auto* pPreview = dynamic_cast<CPageLayoutPreview*>(d.GetDlgItem(CPageLayoutDlg::IDC_PREVIEW));
            ASSERT_NE(pPreview, nullptr);
            pPreview->Draw(&dc);
            Post(d, IDCANCEL);
        });
        EXPECT_EQ(pixels.GetPixel(ptFirstOfThree.x, ptFirstOfThree.y), c.color) << CString(c.across).ToUtf8();
    }
}

// Use As Default and Print Blocks parameters are taken on OK; TitleBlock and Help do nothing.
TEST_F(PrintDialogsTest, TheCheckBoxesAreTakenAndTheButtonsWithoutActionLeaveTheDialogOpen)
{
    CPageLayoutDlg layout;
    EXPECT_EQ(RunModal(layout,
                  [](CDialog& d) {
                      // Sent, not posted, so the visibility check below sees the dialog after
                      // Help's handler has run.
                      Click(d, CPageLayoutDlg::IDC_HELP_BUTTON);
                      EXPECT_TRUE(d.IsWindowVisible());
                      d.CheckDlgButton(int(CPageLayoutDlg::IDC_USE_AS_DEFAULT), BST_CHECKED);
                      Post(d, IDOK);
                  }),
              IDOK);
    EXPECT_TRUE(layout.m_bUseAsDefault);

    CPrintSetupDlg setup;
    EXPECT_EQ(RunModal(setup,
                  [](CDialog& d) {
                      for (UINT nID : {CPrintSetupDlg::IDC_TITLE_BLOCK, CPrintSetupDlg::IDC_HELP_BUTTON})
                          Click(d, nID);
                      EXPECT_TRUE(d.IsWindowVisible());
                      ASSERT_TRUE(d.GetDlgItem(int(CPrintSetupDlg::IDC_PRINT_PARAMETERS))->IsWindowEnabled());
                      d.CheckDlgButton(int(CPrintSetupDlg::IDC_PRINT_PARAMETERS), BST_CHECKED);
                      Post(d, IDOK);
                  }),
              IDOK);
    EXPECT_TRUE(setup.m_bPrintParameters);
}

// For 3 x 2 the grid is 72 x 32, and each expected coordinate is 2 past half the room left over:
// (253 - 72) / 2 = 90 gives 92, and (165 - 32) / 2 = 66 gives 68. For 1 x 1, 114 and 74 give 116
// and 76.
TEST_F(PrintDialogsTest, ThePageLayoutPictureNumbersThePagesRowByRow)
{
    // Three across, two down: cells of 24 x 16 centred in the 253 x 165 picture.
    EXPECT_EQ(CPageLayoutPreview::GridOrigin(3, 2), CPoint(92, 68));
    EXPECT_EQ(CPageLayoutPreview::GridOrigin(1, 1), CPoint(116, 76));
}

TEST_F(PrintDialogsTest, PrintSetupOpensWithA4ScaledToThePageEveryTime)
{
    // Starts in landscape so the first run shows the orientation comes from this setting, and the
    // second shows that OK wrote the upright choice back into it.
    AfxGetPrinterSettings().bLandscape = TRUE;
    for (int nRun = 0; nRun < 2; ++nRun) {
        CPrintSetupDlg dlg;
        std::vector<int> states;
        const INT_PTR nResult = RunModal(dlg, [&](CDialog& d) {
            // Gathers three checked states first, then the enabled states of five controls, which
            // are all disabled at opening.
            for (UINT nID : {CPrintSetupDlg::IDC_A4, CPrintSetupDlg::IDC_SCALE_TO_PAGE, CPrintSetupDlg::IDC_HORIZONTAL})
                states.push_back(int(d.IsDlgButtonChecked(int(nID))));
            for (UINT nID : {CPrintSetupDlg::IDC_A2, CPrintSetupDlg::IDC_A3, CPrintSetupDlg::IDC_SCALE_TO_PAPER,
                             CPrintSetupDlg::IDC_SCALING, CPrintSetupDlg::IDC_FACTOR})
                states.push_back(int(d.GetDlgItem(int(nID))->IsWindowEnabled()));
            // What the user chooses is taken on OK, but not remembered for the next time.
            Click(d, CPrintSetupDlg::IDC_SCALE_TO_PAGE);
            // Follows the Scale To Page click, which enables the paper sizes, as the next test
            // shows.
            Click(d, CPrintSetupDlg::IDC_A3);
            Click(d, CPrintSetupDlg::IDC_VERTICAL);
            Post(d, IDOK);
        });
        EXPECT_EQ(nResult, IDOK);
        // A4 comes back on run 1 although run 0 left with A3. Horizontal is checked only on run 0,
        // before its OK cleared bLandscape.
        EXPECT_EQ(states, (std::vector<int>{1, 1, nRun == 0 ? 1 : 0, 0, 0, 0, 0, 0})) << "run " << nRun;
        EXPECT_EQ(dlg.m_nPageSize, PRINT_PAGE_A3);
        EXPECT_EQ(dlg.m_nScaleMode, PRINT_SCALE_TO_PAGE);
        EXPECT_FALSE(dlg.m_bLandscape);
        // The orientation is the application's printer setting: the next job prints upright.
        EXPECT_FALSE(AfxGetPrinterSettings().bLandscape);
    }
}

TEST_F(PrintDialogsTest, PrintSetupScaleModesEnableTheirControls)
{
    CPrintSetupDlg dlg;
    std::vector<int> states;
    RunModal(dlg, [&](CDialog& d) {
        // "Scaling" is offered only once the modes are reachable; pressing it directly shows
        // what it sets up.
        Click(d, CPrintSetupDlg::IDC_SCALING);
        for (UINT nID : {CPrintSetupDlg::IDC_FACTOR, CPrintSetupDlg::IDC_A2, CPrintSetupDlg::IDC_A4})
            states.push_back(int(d.GetDlgItem(int(nID))->IsWindowEnabled()));
        states.push_back(int(d.IsDlgButtonChecked(int(CPrintSetupDlg::IDC_SCALING))));
        states.push_back(int(d.IsDlgButtonChecked(int(CPrintSetupDlg::IDC_SCALE_TO_PAGE))));
        Click(d, CPrintSetupDlg::IDC_SCALE_TO_PAGE);
        for (UINT nID : {CPrintSetupDlg::IDC_FACTOR, CPrintSetupDlg::IDC_A2, CPrintSetupDlg::IDC_A4})
            states.push_back(int(d.GetDlgItem(int(nID))->IsWindowEnabled()));
        Post(d, IDCANCEL);
    });
    // After Scaling, the factor is on, A2 and A4 are off, Scaling is checked and Scale To Page is
    // cleared. Scale To Page then turns the factor off and both paper sizes on.
    EXPECT_EQ(states, (std::vector<int>{1, 0, 0, 1, 0, 0, 1, 1}));
}

TEST_F(PrintDialogsTest, PrintSetupRefusesAFactorAboveTwo)
{
    const struct {
        LPCTSTR factor;
        bool bAccepted;
    } cases[] = {{_T("2.5"), false}, {_T("1.5"), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.factor).ToUtf8());
        m_boxes.Clear();
        CPrintSetupDlg dlg;
        const INT_PTR nResult = RunModal(dlg, [&](CDialog& d) {
            // Scaling comes first, since the factor box is enabled only in that mode.
            Click(d, CPrintSetupDlg::IDC_SCALING);
            Type(d, CPrintSetupDlg::IDC_FACTOR, c.factor);
            Post(d, IDOK);
            // A refused OK leaves the dialog open: Cancel ends it then.
            Post(d, IDCANCEL);
        });
        EXPECT_EQ(nResult, c.bAccepted ? IDOK : IDCANCEL);
        // 2.5 is refused with one message, and the dialog stays open until the posted Cancel. 1.5
        // is taken as the scale, with the by-factor mode.
        EXPECT_EQ(m_boxes.Boxes().size(), c.bAccepted ? 0u : 1u);
        if (c.bAccepted) {
            EXPECT_DOUBLE_EQ(dlg.m_dScale, 1.5);
            EXPECT_EQ(dlg.m_nScaleMode, PRINT_SCALE_BY_FACTOR);
        }
    }
}

TEST_F(PrintDialogsTest, TheEllipsisLabelShortensAPathInTheMiddle)
{
    // A nonzero second argument picks path ellipsis, which shortens the middle, and zero picks end
    // ellipsis. DT_SINGLELINE is kept either way.
    EXPECT_EQ(CEllipsisLabel(DT_SINGLELINE, 1).GetDrawFormat(), UINT(DT_SINGLELINE | DT_PATH_ELLIPSIS));
    EXPECT_EQ(CEllipsisLabel(DT_SINGLELINE, 0).GetDrawFormat(), UINT(DT_SINGLELINE | DT_END_ELLIPSIS));
}

// Runs without the dialog fixture. CImagePrinter writes into out, which gains one entry for each
// page that is ended.
TEST(ImagePrinterTest, KeepsTheFinishedPagesOfAJobAndNothingOfAnAbortedOne)
{
    ImagePages out;
    CDC dc;
    ASSERT_TRUE(dc.CreatePrinterDC(std::make_unique<CImagePrinter>(40, 30, 96, out)));
    ASSERT_GT(dc.StartDoc(_T("job")), 0);
    for (COLORREF colour : {RGB(255, 0, 0), RGB(0, 0, 255)}) {
        ASSERT_GT(dc.StartPage(), 0);
        dc.FillSolidRect(0, 0, 10, 10, colour);
        ASSERT_GT(dc.EndPage(), 0);
    }
    ASSERT_GT(dc.EndDoc(), 0);
    ASSERT_EQ(out.pages.size(), 2u);
    EXPECT_EQ(out.pages[0].GetPixel(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(out.pages[1].GetPixel(5, 5), RGB(0, 0, 255));
    // Each page starts white.
    EXPECT_EQ(out.pages[1].GetPixel(20, 20), RGB(255, 255, 255));

    // A second job on the same dc: its page, started and then aborted, is dropped, so out keeps
    // only the first job's two pages.
    ASSERT_GT(dc.StartDoc(_T("again")), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.AbortDoc();
    EXPECT_EQ(out.pages.size(), 2u);
}

// Enter, as Qt delivers it to the control with the focus, presses OK, which is drawn as the
// default button: when the dialog opens and after a click on the check box. A radio button keeps
// Enter to itself, so the dialog stays open until Escape.
class PrintSetupQtTest : public QtControlsSuite {
protected:
    void SetUp() override
    {
        QtControlsSuite::SetUp();
        InitQtDialogServices();
    }
    void TearDown() override
    {
        // The hook captures test locals by reference, so it is cleared before the Qt services go.
        // Teardown runs in the reverse order of SetUp.
        CDialog::SetDialogHook(nullptr);
        ShutdownQtDialogServices();
        QtControlsSuite::TearDown();
    }
};

TEST_F(PrintSetupQtTest, EnterPressesTheDefaultOk)
{
    const struct {
        const char* name;
        UINT nClicked;  // 0: nothing
        INT_PTR nResult;
    } cases[] = {
        {"at the opening", 0, IDOK},
        {"after the check box", CPrintSetupDlg::IDC_PRINT_PARAMETERS, IDOK},
        {"after a radio button", CPrintSetupDlg::IDC_VERTICAL, IDCANCEL},
    };
    for (const auto& c : cases) {
        CPrintSetupDlg dlg(&m_top);
        bool bOkDrawnAsDefault = false;
        // The hook receives the dialog, and the zero-delay timer moves the work into DoModal's
        // event loop rather than running it inside the hook call.
        CDialog::SetDialogHook([&](CDialog& d) {
            QTimer::singleShot(0, [&] {
                // Read before any click or key, from the QPushButton inside OK's widget. A missing
                // button counts as not default.
                auto* pOk = QtWidgetOf(*d.GetDlgItem(IDOK))->findChild<QPushButton*>();
                bOkDrawnAsDefault = pOk && pOk->isDefault();
                if (c.nClicked)
                    QtClick(QtWidgetOf(*d.GetDlgItem(int(c.nClicked)))->focusProxy());
                CWnd* pFocus = CWnd::GetFocus();
                ASSERT_NE(pFocus, nullptr);
                QWidget* pFocusWidget = QtWidgetOf(*pFocus);
                // Enter goes to whatever holds the focus now, through its focus proxy when it has
                // one.
                QtType(pFocusWidget->focusProxy() ? pFocusWidget->focusProxy() : pFocusWidget, Qt::Key_Return,
                       QStringLiteral("\r"));
                // If Enter closed the dialog, nothing more is sent. Otherwise Cancel ends it,
                // which is the IDCANCEL expected after the radio button.
                if (IsWindow(&d))
                    d.PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            });
        });
        EXPECT_EQ(dlg.DoModal(), c.nResult) << c.name;
        EXPECT_TRUE(bOkDrawnAsDefault) << c.name;
    }
}

}  // namespace
