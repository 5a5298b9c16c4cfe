// The document framework end to end, headless: routing through the real classes, update-UI,
// templates making documents, frames and views, open/save/close with the save question, the menu
// bar switching with the active document, the recent-file list and the profile.
#include "platform/ui/FrameworkFixture.h"

#include "platform/ui/FrameIds.h"
#include "platform/ui/MenuBarWnd.h"
#include "platform/ui/RecentFileList.h"

namespace {

// Casts the main frame's active document with static_cast, so it relies on every document the
// fixture's template makes being a CTestDoc; a frame with no active document gives null.
CTestDoc* ActiveDoc(CMDIFrameWnd* pFrame) { return static_cast<CTestDoc*>(pFrame->GetActiveDocument()); }

// Walks the top-level items of pMenu by position and returns the submenu of the first item whose
// string matches the caption exactly, ampersand included, so "&Test" matches but "Test" would not;
// gives null when pMenu is null or no item matches.
CMenu* PopupNamed(CMenu* pMenu, LPCTSTR lpszCaption)
{
    // The pMenu check sits in the loop condition so a null menu ends the loop before any call on
    // it.
    for (UINT i = 0; pMenu && i < pMenu->GetMenuItemCount(); ++i) {
        CString str;
        pMenu->GetMenuString(i, str, MF_BYPOSITION);
        if (str == lpszCaption)
            return pMenu->GetSubMenu(int(i));
    }
    return nullptr;
}

}  // namespace

TEST_F(FrameworkTest, CommandsRouteFromViewToDocumentChildMainAndApplication)
{
    StartApp();
    // Without a document the frame and the application still answer.
    EXPECT_FALSE(Command(ID_TEST_VIEW));
    // With no document there is no view or document in the route, so their commands find no
    // handler and Command reports false.
    EXPECT_FALSE(Command(ID_TEST_DOC));
    EXPECT_TRUE(Command(ID_TEST_MAIN));
    // No view exists yet, so the shared command passes the main frame and reaches the
    // application's own handler, logged as "app-shared".
    Command(ID_TEST_SHARED);
    EXPECT_EQ(RoutingLog(), (std::vector<std::string>{"main", "app-shared"}));
    // The log is cleared so the expectation after File New sees only the commands sent from here
    // on.
    RoutingLog().clear();

    // ASSERT rather than EXPECT, because the routing below needs a document, view and child frame
    // to exist.
    ASSERT_TRUE(Command(ID_FILE_NEW));
    ASSERT_NE(ActiveDoc(MainFrame()), nullptr);

    for (UINT nID : {ID_TEST_VIEW, ID_TEST_DOC, ID_TEST_CHILD, ID_TEST_MAIN, ID_TEST_APP})
        EXPECT_TRUE(Command(nID)) << nID;
    // A command several levels handle goes to the first of them only.
    Command(ID_TEST_SHARED);
    // The log lists the five handlers in the loop's order; the last entry shows the shared command
    // stopping at the view, the first stop on the route.
    EXPECT_EQ(RoutingLog(), (std::vector<std::string>{"view", "doc", "child", "main", "app",
                                                      "view-shared"}));
    // A command no level maps makes Command return false.
    EXPECT_FALSE(Command(ID_TEST_UNHANDLED));
}

TEST_F(FrameworkTest, MenuItemsAreUpdatedThroughTheRoutingAtIdle)
{
    StartApp();
    Command(ID_FILE_NEW);
    // The "&Test" popup exists only in the document menu, so File New must come first.
    CMenu* pTest = PopupNamed(MainFrame()->GetMenu(), _T("&Test"));
    ASSERT_NE(pTest, nullptr);
    // The test expects the check mark of ID_TEST_CHECKED to follow this flag whenever the nested
    // popup is updated.
    MainFrame()->m_bChecked = TRUE;
    // One idle pass runs update-UI over the menu bar: items with a handler on the route stay
    // enabled, and ID_TEST_UNHANDLED, which has none, is grayed.
    m_pApp->OnIdle(0);
    EXPECT_FALSE(pTest->GetMenuState(ID_TEST_VIEW, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(pTest->GetMenuState(ID_TEST_DOC, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(pTest->GetMenuState(ID_TEST_UNHANDLED, MF_BYCOMMAND) & MF_GRAYED);
    // Popups inside popups are reached when they open.
    CMenu* pMore = pTest->GetSubMenu(3);
    // The CMenu pointer goes in WPARAM; the nested popup at position 3 is brought up to date only
    // when this message arrives for it.
    MainFrame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pMore), 0);
    EXPECT_TRUE(pMore->GetMenuState(ID_TEST_CHECKED, MF_BYCOMMAND) & MF_CHECKED);
    MainFrame()->m_bChecked = FALSE;
    // Sending again after clearing the flag shows the state is worked out anew on each opening
    // rather than kept from the last one.
    MainFrame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pMore), 0);
    EXPECT_FALSE(pMore->GetMenuState(ID_TEST_CHECKED, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(FrameworkTest, FileNewMakesDocumentFrameAndViewAndSwitchesTheMenu)
{
    StartApp();
    CMenu* pNoDocMenu = MainFrame()->GetMenu();
    ASSERT_NE(pNoDocMenu, nullptr);
    EXPECT_EQ(PopupNamed(pNoDocMenu, _T("&Test")), nullptr);
    m_pApp->OnIdle(0);
    // With no document the caption is the application name alone.
    EXPECT_EQ(WindowText(*MainFrame()), _T("TestApp"));

    Command(ID_FILE_NEW);
    CMDIChildWnd* pChild = MainFrame()->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    auto* pView = dynamic_cast<CTestView*>(pChild->GetActiveView());
    ASSERT_NE(pView, nullptr);
    CTestDoc* pDoc = ActiveDoc(MainFrame());
    EXPECT_EQ(pView->GetDocument(), pDoc);
    EXPECT_EQ(pView->GetParentFrame(), pChild);
    EXPECT_EQ(pDoc->GetDocTemplate(), Template());
    // The view's initial update runs once per new document.
    EXPECT_EQ(pView->m_nInitialUpdates, 1);
    EXPECT_TRUE(pChild->IsZoomed());
    // The title is the template's document name plus a counter that starts at 1.
    EXPECT_EQ(pDoc->GetTitle(), _T("Test1"));
    EXPECT_NE(PopupNamed(MainFrame()->GetMenu(), _T("&Test")), nullptr);
    m_pApp->OnIdle(0);
    // After an idle pass the caption takes the form "application - document title".
    EXPECT_EQ(WindowText(*MainFrame()), _T("TestApp - Test1"));

    Command(ID_FILE_NEW);
    // The counter goes on to 2 for the second new document.
    EXPECT_EQ(ActiveDoc(MainFrame())->GetTitle(), _T("Test2"));
    EXPECT_EQ(MainFrame()->GetMDIChildren().size(), 2u);
    // With two children, MDINext brings back the first document's frame.
    MainFrame()->MDINext();
    EXPECT_EQ(ActiveDoc(MainFrame()), pDoc);
}

TEST_F(FrameworkTest, ClosingAModifiedDocumentAsksAndCancelKeepsIt)
{
    StartApp();
    Command(ID_FILE_NEW);
    CTestDoc* pDoc = ActiveDoc(MainFrame());
    pDoc->SetModifiedFlag();
    // QueueAnswer supplies the result of the next message box, so no dialog waits; IDCANCEL must
    // stop the close.
    m_boxes.QueueAnswer(IDCANCEL);
    MainFrame()->MDIGetActive()->SendMessage(WM_CLOSE);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, _T("Save changes to Test1?"));
    EXPECT_EQ(m_boxes.Boxes()[0].type & MB_TYPEMASK, MB_YESNOCANCEL);
    // After Cancel the document is still open.
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 1);

    // IDNO closes without saving, and the last close restores the no-document menu.
    m_boxes.QueueAnswer(IDNO);
    MainFrame()->MDIGetActive()->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 0);
    EXPECT_EQ(MainFrame()->MDIGetActive(), nullptr);
    // The no-document menu is back.
    EXPECT_EQ(PopupNamed(MainFrame()->GetMenu(), _T("&Test")), nullptr);
}

TEST_F(FrameworkTest, SaveAsWritesThroughTheDocumentAndOpenReadsItBack)
{
    StartApp();
    Command(ID_FILE_NEW);
    CTestDoc* pDoc = ActiveDoc(MainFrame());
    pDoc->m_strText = _T("ladder and blocks");
    pDoc->SetModifiedFlag();
    // m_strNextFile is the path the test expects the file prompt to return.
    m_strNextFile = TempPath("saved.tst");
    // A null path makes DoSave ask for a name, as Save As does; the text then goes through the
    // document's save code into the file.
    ASSERT_TRUE(pDoc->DoSave(nullptr));
    EXPECT_FALSE(pDoc->IsModified());
    // The title becomes the file name without its folder.
    EXPECT_EQ(pDoc->GetTitle(), _T("saved.tst"));
    EXPECT_EQ((*m_pApp->GetRecentFileList())[0], TempPath("saved.tst")) << "saving adds to the recent list";
    // OnCloseDocument closes without asking, so no answer needs to be queued.
    pDoc->OnCloseDocument();
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 0);

    // Set again because the open prompt needs a path as well.
    m_strNextFile = TempPath("saved.tst");
    Command(ID_FILE_OPEN);
    CTestDoc* pOpened = ActiveDoc(MainFrame());
    ASSERT_NE(pOpened, nullptr);
    EXPECT_EQ(pOpened->m_strText, _T("ladder and blocks"));
    EXPECT_EQ(pOpened->GetPathName(), TempPath("saved.tst"));
    // Opening it again finds the open document.
    EXPECT_EQ(m_pApp->OpenDocumentFile(TempPath("saved.tst")), pOpened);
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 1);
}

// A file that cannot be read leaves no document behind, nor its place on the recent list.
TEST_F(FrameworkTest, AFileThatCannotBeReadLeavesNoDocumentBehind)
{
    StartApp();
    EXPECT_EQ(m_pApp->OpenDocumentFile(TempPath("missing.tst")), nullptr);
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 0);
    EXPECT_EQ(MainFrame()->MDIGetActive(), nullptr);
    // The failed read is reported in exactly one message box.
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);
    m_pApp->AddToRecentFileList(TempPath("gone.tst"));
    // Choosing a recent entry whose file is missing removes it from the list, so the count drops
    // from 1 to 0.
    Command(ID_FILE_MRU_FILE1);
    EXPECT_EQ(m_pApp->GetRecentFileList()->GetCount(), 0);
}

TEST_F(FrameworkTest, ClosingTheMainFrameSavesOrStaysOpen)
{
    StartApp();
    Command(ID_FILE_NEW);
    ActiveDoc(MainFrame())->SetModifiedFlag();
    m_boxes.QueueAnswer(IDCANCEL);
    MainFrame()->SendMessage(WM_CLOSE);
    // Cancel at the save question keeps the main window alive.
    EXPECT_TRUE(IsWindow(m_pApp->m_pMainWnd));

    m_boxes.QueueAnswer(IDYES);
    // The document has no path, so Yes leads to the file prompt, which this path answers.
    m_strNextFile = TempPath("closing.tst");
    MainFrame()->SendMessage(WM_CLOSE);
    // After the main frame is destroyed, m_pMainWnd is reset to null.
    EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
    EXPECT_TRUE(std::filesystem::exists(m_folder / "closing.tst"));
    // The quit message is posted, not sent, so it is seen only after pending messages are pumped.
    m_pApp->PumpPending();
    EXPECT_TRUE(m_pApp->IsQuitReceived());
}

TEST_F(FrameworkTest, RecentFilesKeepNewestFirstWithinTheirSizeAndPersist)
{
    // StartApp(3) limits the recent-file list to three entries.
    StartApp(3);
    // Newest first, with trimming and de-duplication: a; b a; c b a; d c b (a drops off); then b
    // moves to the front instead of being added twice, giving b d c.
    for (const char* name : {"a.tst", "b.tst", "c.tst", "d.tst", "b.tst"})
        m_pApp->AddToRecentFileList(TempPath(name));
    CRecentFileList* pList = m_pApp->GetRecentFileList();
    ASSERT_EQ(pList->GetCount(), 3);
    EXPECT_EQ((*pList)[0], TempPath("b.tst"));
    EXPECT_EQ((*pList)[1], TempPath("d.tst"));
    EXPECT_EQ((*pList)[2], TempPath("c.tst"));
    // Menu text is "&" plus the one-based number, then the file name without its folder.
    EXPECT_EQ(pList->GetMenuText(0), _T("&1 b.tst"));

    // The menu shows them where the first recent-file item stands.
    CMenu* pFile = MainFrame()->GetMenu()->GetSubMenu(0);
    // Opening the File popup fills in the recent entries at the first recent-file item's place.
    MainFrame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pFile), 0);
    EXPECT_EQ(pFile->GetMenuItemCount(), 8u);
    CString str;
    // ID_FILE_MRU_FILE1 + 2 is the third entry, c.tst.
    pFile->GetMenuString(ID_FILE_MRU_FILE1 + 2, str, MF_BYCOMMAND);
    EXPECT_EQ(str, _T("&3 c.tst"));
    EXPECT_FALSE(pFile->GetMenuState(ID_APP_EXIT, MF_BYCOMMAND) & MF_GRAYED);

    // Reloading from the profile gives the same order, and the profile keys count from 1, so File2
    // holds the second entry.
    m_pApp->LoadStdProfileSettings(3);
    EXPECT_EQ((*m_pApp->GetRecentFileList())[0], TempPath("b.tst"));
    EXPECT_EQ(m_pApp->GetProfileString(_T("Recent File List"), _T("File2")), TempPath("d.tst"));
}

TEST_F(FrameworkTest, TheWindowMenuListsTheDocumentsAndActivatesThem)
{
    StartApp();
    Command(ID_FILE_NEW);
    CDocument* pFirst = ActiveDoc(MainFrame());
    Command(ID_FILE_NEW);
    m_pApp->OnIdle(0);
    CMenu* pWindow = PopupNamed(MainFrame()->GetMenu(), _T("&Window"));
    ASSERT_NE(pWindow, nullptr);
    // The lParam carries 2, the popup's position in the menu bar.
    MainFrame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pWindow), 2);
    // The two document entries follow the menu's own items, at positions 2 and 3.
    ASSERT_EQ(pWindow->GetMenuItemCount(), 4u);
    CString str;
    pWindow->GetMenuString(2, str, MF_BYPOSITION);
    EXPECT_EQ(str, _T("&1 Test1"));
    // The second document is active, so its entry at position 3 has the check mark.
    EXPECT_TRUE(pWindow->GetMenuState(3, MF_BYPOSITION) & MF_CHECKED);
    // Asked again at every idle pass, a list that is right already leaves the menu unchanged.
    const unsigned nRevision = MainFrame()->GetMenu()->GetRevision();
    for (int i = 0; i < 3; ++i) {
        m_pApp->OnIdle(0);
        MainFrame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pWindow), 2);
    }
    EXPECT_EQ(MainFrame()->GetMenu()->GetRevision(), nRevision);

    // Each document entry carries a command ID, and routing that command activates its document.
    Command(pWindow->GetMenuItemID(2));
    EXPECT_EQ(ActiveDoc(MainFrame()), pFirst);
    m_pApp->OnIdle(0);
    ASSERT_EQ(pWindow->GetMenuItemCount(), 4u);
    EXPECT_TRUE(pWindow->GetMenuState(2, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_FALSE(pWindow->GetMenuState(3, MF_BYPOSITION) & MF_CHECKED);
}

TEST_F(FrameworkTest, CommandLineOpensAFileOrNothing)
{
    StartApp();
    CCommandLineInfo nothing;
    const char* argvNone[] = {"prog"};
    m_pApp->SetCommandLineArgs(1, argvNone);
    m_pApp->ParseCommandLine(nothing);
    // With no arguments, parsing chooses FileNew.
    EXPECT_EQ(nothing.m_nShellCommand, CCommandLineInfo::FileNew);
    // Switched to FileNothing, processing opens nothing and still reports success.
    nothing.m_nShellCommand = CCommandLineInfo::FileNothing;
    EXPECT_TRUE(m_pApp->ProcessShellCommand(nothing));
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 0);

    const std::string strMissing = TempPath("none.tst").ToUtf8();
    const char* argvOpen[] = {"prog", strMissing.c_str()};
    m_pApp->SetCommandLineArgs(2, argvOpen);
    CCommandLineInfo open;
    m_pApp->ParseCommandLine(open);
    EXPECT_EQ(open.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_EQ(open.m_strFileName, TempPath("none.tst"));
    // A missing file on the command line makes processing fail.
    EXPECT_FALSE(m_pApp->ProcessShellCommand(open));

    CCommandLineInfo print;
    // The arguments are the parameter, whether it is a flag, and whether it is the last one; the
    // "p" flag followed by a file selects printing.
    print.ParseParam(_T("p"), TRUE, FALSE);
    print.ParseParam(_T("x.tst"), FALSE, TRUE);
    EXPECT_EQ(print.m_nShellCommand, CCommandLineInfo::FilePrint);
}

TEST_F(FrameworkTest, DocumentStringsAndTypeMatching)
{
    StartApp();
    CDocTemplate* pTemplate = Template();
    CString str;
    // The window-title field is empty, so the caption comes from the application alone.
    const std::pair<CDocTemplate::DocStringIndex, LPCTSTR> fields[] = {
        {CDocTemplate::windowTitle, _T("")},
        {CDocTemplate::docName, _T("Test")},
        {CDocTemplate::filterName, _T("Test Files (*.tst)")},
        {CDocTemplate::filterExt, _T(".tst")},
        {CDocTemplate::regFileTypeName, _T("Test Document")},
    };
    for (const auto& [index, text] : fields) {
        pTemplate->GetDocString(str, index);
        EXPECT_EQ(str, text) << int(index);
    }
    CDocument* pMatch = nullptr;
    // Extension matching ignores case: ".TST" counts as this template's own type.
    EXPECT_EQ(pTemplate->MatchDocType(_T("/x/A.TST"), pMatch), CDocTemplate::yesAttemptNative);
    // Any other extension only allows a foreign attempt.
    EXPECT_EQ(pTemplate->MatchDocType(_T("/x/a.txt"), pMatch), CDocTemplate::maybeAttemptForeign);
}

TEST_F(FrameworkTest, AnUnchangedRecentListLeavesTheMenuAlone)
{
    StartApp();
    m_pApp->AddToRecentFileList(TempPath("a.tst"));
    CMenu* pMenu = MainFrame()->GetMenu();
    // The first idle pass brings the menu up to date with a.tst; the second, with nothing changed,
    // must leave the revision alone.
    m_pApp->OnIdle(0);
    const unsigned nRevision = pMenu->GetRevision();
    m_pApp->OnIdle(0);
    EXPECT_EQ(pMenu->GetRevision(), nRevision);
    m_pApp->AddToRecentFileList(TempPath("b.tst"));
    m_pApp->OnIdle(0);
    // A new entry makes the next idle pass rewrite the menu.
    EXPECT_NE(pMenu->GetRevision(), nRevision);
}
