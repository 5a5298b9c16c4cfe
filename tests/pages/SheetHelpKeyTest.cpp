#include "SheetFixture.h"

#include "blocks/BlockTypes.h"
#include "pages/sheet/PageTexts.h"

namespace {

class SheetHelpKey : public SheetFixture {
protected:
    // F1 pressed, or the Help button clicked, while the next modal sheet shows; whether the
    // sheet took the key, or whether the button was enabled.
    BOOL PressHelpIn(CBlockObj* pBlock, bool bButton = false)
    {
        BOOL bTaken = FALSE;
        EditModal(pBlock, [&](CPropertySheet& sheet) {
            if (bButton) {
                bTaken = sheet.GetDlgItem(IDHELP)->IsWindowEnabled();
                if (bTaken)
                    sheet.SendMessage(WM_COMMAND, MAKEWPARAM(IDHELP, BN_CLICKED), 0);
                return;
            }
            MSG msg{};
            msg.message = WM_KEYDOWN;
            msg.wParam = VK_F1;
            bTaken = sheet.PreTranslateMessage(&msg);
        }, IDCANCEL);
        return bTaken;
    }
};

TEST_F(SheetHelpKey, F1AndHelpOpenTheTopicOfTheSheetsTypeOnlyWhileThereIsHelp)
{
    std::vector<UINT> topics;
    SetPageHelpHandler([&](UINT nTopic) { topics.push_back(nTopic); });
    EXPECT_TRUE(PressHelpIn(Block(BT_NAND)));
    EXPECT_TRUE(PressHelpIn(Block(BT_IN)));
    EXPECT_TRUE(PressHelpIn(Block(BT_NAND), true));
    EXPECT_EQ(topics, (std::vector<UINT>{1066, 1052, 1066}));
    SetPageHelpHandler(nullptr);
    EXPECT_FALSE(PressHelpIn(Block(BT_NAND)));
    EXPECT_FALSE(PressHelpIn(Block(BT_NAND), true)) << "no help file, no Help button";
    EXPECT_EQ(topics.size(), 3u);
}

TEST_F(SheetHelpKey, TheProgramsHelpNamesAMissingHelpFolder)
{
    // The program installs its help at start; beside this test program there is none.
    ASSERT_TRUE(HasPageHelp());
    m_app->m_strAppFolder = m_app.Path("");
    EXPECT_TRUE(PressHelpIn(Block(BT_AND)));
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, _T("Can't Find ") + m_app->m_strAppFolder + _T("QARVOEDITOR.CHM, Please Check!"));
}

} // namespace
