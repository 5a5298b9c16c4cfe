// The block property sheet through Block Properties: the pages chosen by type code, the modal
// OK, Cancel and refused entries, the name edit's rules, the Boolean truth table, and the sheet's
// texts; all driven through the sheet's control ids.
#include "SheetFixture.h"

#include "blocks/BlockComment.h"
#include "blocks/BlockRelay.h"
#include "blocks/BlockTypes.h"
#include "pages/blocks/Boolean.h"
#include "pages/sheet/BlockPageRegistry.h"
#include "pages/sheet/NameEdit.h"
#include "pages/sheet/PageIds.h"
#include "pages/sheet/PageTexts.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TabCtrl.h"
#include "support/QtTestInput.h"

#include <map>
#include <string>

namespace {

// The rows are looked up by halving: sorted, each found by its type, no row for a type
// without a sheet.
TEST(BlockPageRegistry, EveryRowIsFoundByItsTypeAndNoOther)
{
    // FindBlockPageRow searches by halving, which only works if the rows are sorted by nType. This
    // check guards that precondition.
    const auto rows = GetBlockPageRows();
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
                               [](const BlockPageRow& a, const BlockPageRow& b) { return a.nType < b.nType; }));
    for (const BlockPageRow& row : rows)
        EXPECT_EQ(FindBlockPageRow(row.nType), &row) << row.nType;
    for (int nType : {BT_SOFTKEY, BT_MALE, BT_FEMALE, BT_MAKE, BT_AOUT_LAD, BT_POWERBUS, 0})
        EXPECT_EQ(FindBlockPageRow(nType), nullptr) << nType;
}

TEST(NameEdit, EnabledWhileNamesAreLeftOrTheBlockHasOne)
{
    // The first argument is how many blocks already have names. With 255 the edit is enabled. With
    // 256 it is enabled only if this block already has a name.
    EXPECT_TRUE(CNameEdit::IsEnabled(255, CString()));
    EXPECT_FALSE(CNameEdit::IsEnabled(256, CString()));
    EXPECT_TRUE(CNameEdit::IsEnabled(256, CString(_T("Pump"))));
    // Filter drops every character of code 128 or more. Here that removes é and 中 from the middle
    // of the string and keeps the ASCII letters and digit in order.
    EXPECT_EQ(CNameEdit::Filter(CString(u"Pu\u00e9mp\u4e2d1")), CString(_T("Pump1")));
}

TEST(WordBits, OnlyTheLowWordChanges)
{
    // 0x30000 has bits 16 and 17 set. Setting bit 5 adds 0x20, which gives 0x30020.
    int w = 0x30000;
    SetWordBit(w, 5);
    EXPECT_EQ(w, 0x30020);
    SetWordBit(w, 37);  // k is taken modulo 32, and bit 5 is set already
    EXPECT_EQ(w, 0x30020);
    ClearWordBit(w, 5);
    // Bit 17 is set in 0x30000 but stays set, which shows only the low word is touched.
    ClearWordBit(w, 17);  // bits above 15 are never cleared
    EXPECT_EQ(w, 0x30000);
}

class BlockSheet : public SheetFixture {};

// The truth table lives in one m_nParamEx word, one bit per row. 0x50001 shows row 0 as 1 and row
// 5 as 0. Flipping both rows gives 0x00020, and the upper bits 0x50000 are kept, so the result is
// 0x50020.
TEST_F(BlockSheet, ModalOkWritesTheFieldsAndTakesOneSnapshot)
{
    CBlockObj* pBool = Block(BT_BOOLEAN);
    pBool->m_nParamEx[BOOLEAN_TABLE_PARAMEX] = 0x50001;  // bits above 15 travel through
    const int nBefore = Snapshots();
    EditModal(pBool, [&](CPropertySheet& sheet) {
        CPropertyPage* pPage = sheet.GetActivePage();
        ASSERT_NE(pPage, nullptr);
        EXPECT_EQ(static_cast<CComboBox*>(pPage->GetDlgItem(IDC_TRUTH_FIRST))->GetCurSel(), 1);
        EXPECT_EQ(static_cast<CComboBox*>(pPage->GetDlgItem(IDC_TRUTH_FIRST + 5))->GetCurSel(), 0);
        SetText(*pPage, IDC_BLOCK_NAME, _T("Mixer"));
        auto* pRow5 = static_cast<CComboBox*>(pPage->GetDlgItem(IDC_TRUTH_FIRST + 5));
        pRow5->SetFocus();
        pRow5->UserSelect(1);
        auto* pRow0 = static_cast<CComboBox*>(pPage->GetDlgItem(IDC_TRUTH_FIRST));
        pRow0->SetFocus();
        pRow0->UserSelect(0);
        // The protection check writes BLOCK_PROTECTION_PARAM.
        pPage->CheckDlgButton(IDC_PROTECTION, 1);
    }, IDOK);
    EXPECT_EQ(pBool->m_strLabelSuffix, CString(_T("Mixer")));
    EXPECT_EQ(pBool->m_nParamEx[BOOLEAN_TABLE_PARAMEX], 0x50020);
    EXPECT_EQ(pBool->m_nParam[BLOCK_PROTECTION_PARAM], 1);
    // One OK adds exactly one snapshot, however many fields it changed.
    EXPECT_EQ(Snapshots(), nBefore + 1);
}

// A character of code 128 or more, typed into the name or set into it with the focus there,
// is left out and the rest kept.
TEST_F(BlockSheet, ARefusedNameCharacterIsLeftOut)
{
    // Both paths are tried: each character sent as WM_CHAR, and the whole text set while the edit
    // has focus. When the text is set rather than typed, the typing loop runs over an empty
    // string.
    for (const bool bTyped : {true, false}) {
        CBlockObj* pAnd = Block(BT_AND);
        EditModal(pAnd, [&](CPropertySheet& sheet) {
            CWnd* pEdit = sheet.GetActivePage()->GetDlgItem(IDC_BLOCK_NAME);
            pEdit->SetFocus();
            for (char16_t ch : std::u16string(bTyped ? u"AB\u00fcCD" : u""))
                pEdit->SendMessage(WM_CHAR, WPARAM(ch), 1);
            if (!bTyped)
                pEdit->SetWindowText(CString(u"AB\u00fcCD"));
            EXPECT_EQ(Text(*sheet.GetActivePage(), IDC_BLOCK_NAME), CString(_T("ABCD"))) << bTyped;
        }, IDOK);
        EXPECT_EQ(pAnd->m_strLabelSuffix, CString(_T("ABCD"))) << bTyped;
    }
}

// Here a refused character is typed while text is selected. The key must not replace the
// selection, so "ABC" stays selected and becomes the name.
TEST_F(BlockSheet, RefusedNameCharacterTypedOverASelectionLeavesIt)
{
    if (!RunningApp::OnQt())
        GTEST_SKIP() << "keys through the Qt widgets";
    InitQtControls();
    CBlockObj* pAnd = Block(BT_AND);
    EditModal(pAnd, [](CPropertySheet& sheet) {
        CWnd& edit = *sheet.GetActivePage()->GetDlgItem(IDC_BLOCK_NAME);
        QtRetype(edit, "ABC*");
        QLineEdit* pLine = QtWidgetOf(edit)->findChild<QLineEdit*>();
        QtType(pLine, Qt::Key(0x4E2D), QString::fromUtf16(u"\u4e2d"));
        EXPECT_EQ(pLine->selectedText().toStdString(), "ABC");
    }, IDOK);
    EXPECT_EQ(pAnd->m_strLabelSuffix, CString(_T("ABC")));
}

// A name read from a file may hold characters the box refuses: the first key typed into the box
// takes them all out, on every page with a name box.
TEST_F(BlockSheet, ANameFromAFileLosesItsRefusedCharactersAtTheFirstKeyOnEveryPage)
{
    if (!RunningApp::OnQt())
        GTEST_SKIP() << "keys through the Qt widgets";
    InitQtControls();
    int nPages = 0;
    // Every registry row is tried. A sheet with no main page or no name edit is skipped and not
    // counted.
    for (const BlockPageRow& row : GetBlockPageRows()) {
        SCOPED_TRACE(testing::Message() << "type " << row.nType);
        CBlockObj* pBlock = Block(row.nType);
        // ü has code 252, so the box would refuse it if it were typed.
        pBlock->m_strLabelSuffix = CString(u"G\u00fc");
        bool bHasName = false;
        EditModal(pBlock, [&](CPropertySheet& sheet) {
            CBlockPage* pPage = static_cast<CAllPropertySheet&>(sheet).m_pMainPage;
            CWnd* pEdit = pPage ? pPage->GetDlgItem(IDC_BLOCK_NAME) : nullptr;
            bHasName = pEdit != nullptr;
            if (!pEdit)
                return;
            QLineEdit* pLine = QtWidgetOf(*pEdit)->findChild<QLineEdit*>();
            QtClick(pLine);
            // End puts the caret after "Gü", and then "x" is typed. The key removes ü, which
            // leaves "Gx" with the caret at 2.
            kQtEnd.TypeInto(pLine);
            QtTypeText(pLine, "x");
            EXPECT_EQ(pLine->text().toStdString(), "Gx");
            EXPECT_EQ(pLine->cursorPosition(), 2) << "the caret stays after what was typed";
        }, IDOK);
        if (!bHasName)
            continue;
        ++nPages;
        EXPECT_EQ(pBlock->m_strLabelSuffix, CString(_T("Gx")));
    }
    // More than 40 pages must have had a name box, so the checks above did not pass by skipping
    // every page.
    EXPECT_GT(nPages, 40);
}

// Cancel, and an OK that refuses an entry (the sheet stays open, Cancel follows), change nothing.
TEST_F(BlockSheet, CancelAndARefusedOkChangeNothing)
{
    CBlockObj* pAnd = Block(BT_AND);
    pAnd->m_strComment = _T("first");
    // The whole document is saved as bytes so any change to any field shows up.
    const Bytes before = SaveToBytes(Doc());
    const int nBefore = Snapshots();
    EditModal(pAnd, [&](CPropertySheet& sheet) {
        SetText(*sheet.GetActivePage(), IDC_BLOCK_NAME, _T("Gate"));
        ASSERT_TRUE(sheet.SetActivePage(1));
        SetText(*sheet.GetActivePage(), IDC_COMMENT_EDIT, _T("second"));
    }, IDCANCEL);
    EXPECT_EQ(SaveToBytes(Doc()), before);
    EXPECT_EQ(Snapshots(), nBefore);
    // A nine-character name is refused at OK, so the sheet stays open and the Cancel that follows
    // must leave the document as it was.
    EXPECT_TRUE(OkKeepsTheSheet(pAnd, IDC_BLOCK_NAME, _T("NineChars")));
    // The refusal shows exactly one message box.
    ASSERT_EQ(m_boxes.Boxes().size(), 1u) << "the data exchange's prompt";
    EXPECT_EQ(SaveToBytes(Doc()), before);
}

// The hook records each dialog's title and cancels it. With both a block and a comment box
// current, the comment box's dialog must come first and the block's sheet second.
TEST_F(BlockSheet, CommentAndBlockBothCurrentOpenTheCommentBoxFirst)
{
    CBlockObj* pAnd = Block(BT_AND);
    auto* pBox = new CBlockComment;
    Doc().AddComment(pBox);
    std::vector<CString> shown;
    CDialog::SetDialogHook([&](CDialog& dlg) {
        CString strTitle;
        dlg.GetWindowText(strTitle);
        shown.push_back(strTitle);
        dlg.EndDialog(IDCANCEL);
    });
    V().SetCurrentObjects(pAnd, nullptr, pBox);
    Command(ID_EDIT_BLOCK_PROPERTIES);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], CString(_T("Property")));
    // The block sheet's title is the view's block caption, which names the block's type in
    // brackets.
    EXPECT_EQ(shown[1], V().FormatBlockCaption());
    EXPECT_NE(shown[1].Find(_T("[AND]")), -1) << shown[1].ToUtf8();
}

// BT_LOW's sheet has only the comment page, with help topic 1080. BT_SOFTKEY has no registry row,
// so Properties opens no dialog at all.
TEST_F(BlockSheet, LevelBlocksHaveOnlyTheCommentPageAndOtherKindsNoSheet)
{
    CBlockObj* pLow = Block(BT_LOW);
    int nPages = -1;
    EditModal(pLow, [&](CPropertySheet& sheet) {
        nPages = sheet.GetPageCount();
        EXPECT_EQ(static_cast<CAllPropertySheet&>(sheet).GetHelpTopic(), 1080u);
        SetText(*sheet.GetActivePage(), IDC_COMMENT_EDIT, _T("always off"));
    }, IDOK);
    EXPECT_EQ(nPages, 1);
    EXPECT_EQ(pLow->m_strComment, CString(_T("always off")));
    int nShown = 0;
    CDialog::SetDialogHook([&](CDialog& dlg) {
        ++nShown;
        dlg.EndDialog(IDCANCEL);
    });
    Properties(Block(BT_SOFTKEY));
    EXPECT_EQ(nShown, 0);
}

// The comment fills the page beside a parameter page; alone, it widens but stays on its page.
TEST_F(BlockSheet, TheCommentEditFillsItsPageWithoutRunningOutOfIt)
{
    // Returns the comment edit's rectangle in the page's client coordinates, together with the
    // page's client rectangle.
    auto editAndPage = [](CPropertySheet& sheet) {
        CWnd* pPage = sheet.GetActivePage();
        CRect rcEdit;
        pPage->GetDlgItem(IDC_COMMENT_EDIT)->GetWindowRect(rcEdit);
        pPage->ScreenToClient(rcEdit);
        CRect rcPage;
        pPage->GetClientRect(rcPage);
        return std::pair{rcEdit, rcPage};
    };
    EditModal(Block(BT_AND), [&](CPropertySheet& sheet) {
        CRect rcMain;
        static_cast<CAllPropertySheet&>(sheet).m_pMainPage->GetWindowRect(rcMain);
        ASSERT_TRUE(sheet.SetActivePage(1));
        // Beside a main page, the comment edit is as wide as the main page less 25.
        EXPECT_EQ(editAndPage(sheet).first.Width(), rcMain.Width() - 25);
    }, IDCANCEL);
    EditModal(Block(BT_LOW), [&](CPropertySheet& sheet) {
        const auto [rcEdit, rcPage] = editAndPage(sheet);
        // When the comment page is alone, the margin right of the edit is at least as large as its
        // left margin.
        EXPECT_LE(rcEdit.right, rcPage.right - rcEdit.left);
    }, IDCANCEL);
}

TEST_F(BlockSheet, TheNameEditIsDisabledOnceTwoHundredFiftySixBlocksAreNamed)
{
    // These named blocks fill the name limit.
    for (int i = 0; i < NAMED_BLOCKS_MAX; ++i)
        Block(BT_OR)->m_strLabelSuffix.Format(_T("N%d"), i);
    CBlockObj* pUnnamed = Block(BT_AND);
    // Block number 9000 must exist. With the limit reached, its edit can be enabled only because
    // it already has a name.
    CBlockObj* pNamed = Doc().FindBlockByNumber(9000);
    ASSERT_NE(pNamed, nullptr);
    std::vector<BOOL> enabled;
    // The hook stays in place for both Properties calls. Each time it records whether the name
    // edit is enabled and then cancels.
    OnModal([&](CPropertySheet& sheet) { enabled.push_back(sheet.GetActivePage()->GetDlgItem(IDC_BLOCK_NAME)->IsWindowEnabled()); },
            IDCANCEL);
    Properties(pUnnamed);
    Properties(pNamed);
    EXPECT_EQ(enabled, (std::vector<BOOL>{FALSE, TRUE}));
}

// Only keys present in the map are replaced. The comment tab and Cancel have no entry here, so
// they keep their template texts.
TEST_F(BlockSheet, ChineseTabTitlesAndTextsKeepTheTemplateWhereAKeyIsMissing)
{
    const std::map<WORD, CString> texts = {{TEXT_KEY_MAIN_PAGE, CString(u"\u53c2\u6570")},
                                           {IDC_BLOCK_NAME_LABEL, CString(u"\u540d\u79f0")},
                                           {WORD(IDOK), CString(u"\u786e\u5b9a")}};
    UseTexts(texts);
    g_bChineseUI = 1;
    CBlockObj* pAnd = Block(BT_AND);
    std::vector<CString> tabs;
    CString strLabel;
    CString strOK;
    CString strCancel;
    EditModal(pAnd, [&](CPropertySheet& sheet) {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            tabs.push_back(sheet.GetPage(i)->GetTabTitle());
        strLabel = Text(*sheet.GetActivePage(), IDC_BLOCK_NAME_LABEL);
        strOK = Text(sheet, IDOK);
        strCancel = Text(sheet, IDCANCEL);
    }, IDCANCEL);
    EXPECT_EQ(tabs, (std::vector<CString>{texts.at(TEXT_KEY_MAIN_PAGE), CString(_T("Comment"))}));
    EXPECT_EQ(strLabel, texts.at(IDC_BLOCK_NAME_LABEL));
    EXPECT_EQ(strOK, texts.at(WORD(IDOK)));
    EXPECT_EQ(strCancel, CString(_T("Cancel")));
}

}  // namespace
