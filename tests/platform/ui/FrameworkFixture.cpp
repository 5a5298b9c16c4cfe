/*
 * Implements the fixture's small MDI application and its setup. The message maps tie each test
 * command to the level that logs it in RoutingLog. The document serializes its one text both ways.
 * SetUp installs a headless window layer, a manual clock, the two menus and a file-dialog handler,
 * and TearDown closes the application and undoes them. StartApp builds the application, its
 * multi-document template and its main frame, and the helpers then reach these through m_pApp.
 */
#include "platform/ui/FrameworkFixture.h"

#include "platform/ui/FrameIds.h"
#include "platform/ui/Menu.h"

std::vector<std::string>& RoutingLog()
{
    // A function-local static gives one log for every level, and SetUp clears it for each test.
    static std::vector<std::string> s_log;
    return s_log;
}

// ID_TEST_SHARED is mapped in the document, the view and the application, so the entry that
// appears in the log shows which level the command reached first.
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND(ID_TEST_DOC, OnDocCommand)
    ON_COMMAND(ID_TEST_SHARED, OnShared)
END_MESSAGE_MAP()

void CTestDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strText;
    else
        ar >> m_strText;
}

IMPLEMENT_DYNCREATE(CTestView, CScrollView)
BEGIN_MESSAGE_MAP(CTestView, CScrollView)
    ON_COMMAND(ID_TEST_VIEW, OnViewCommand)
    ON_COMMAND(ID_TEST_SHARED, OnShared)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CTestChildFrame, CMDIChildWnd)
BEGIN_MESSAGE_MAP(CTestChildFrame, CMDIChildWnd)
    ON_COMMAND(ID_TEST_CHILD, OnChildCommand)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CTestMainFrame, CMDIFrameWnd)
BEGIN_MESSAGE_MAP(CTestMainFrame, CMDIFrameWnd)
    ON_COMMAND(ID_TEST_MAIN, OnMainCommand)
    ON_COMMAND(ID_TEST_CHECKED, OnChecked)
    ON_UPDATE_COMMAND_UI(ID_TEST_CHECKED, OnUpdateChecked)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_TEST_APP, OnAppCommand)
    ON_COMMAND(ID_TEST_SHARED, OnShared)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
END_MESSAGE_MAP()

void FrameworkTest::SetUp()
{
    AfxSetWindowBackend(nullptr);
    CMessageQueue::Get().Reset();
    // Time on the queue only moves when the test advances m_clock.
    CMessageQueue::Get().SetTickSource(&m_clock);
    RoutingLog().clear();
    AfxRegisterMenuResource(IDR_TEST_MAIN, {
        {MF_POPUP | MF_END, 0, _T("&File")},
        {0, ID_FILE_NEW, _T("&New\tCtrl+N")},
        {0, ID_FILE_OPEN, _T("&Open...\tCtrl+O")},
        {MF_SEPARATOR, 0, nullptr},
        {0, ID_FILE_MRU_FILE1, _T("Recent File")},
        {MF_SEPARATOR, 0, nullptr},
        {MF_END, ID_APP_EXIT, _T("E&xit")},
    });
    // MF_END closes the innermost open popup: Checked ends the nested More, Main then ends Test,
    // and Window, flagged MF_POPUP | MF_END, is the last top-level menu.
    AfxRegisterMenuResource(IDR_TEST_DOC, {
        {MF_POPUP, 0, _T("&File")},
        {0, ID_FILE_NEW, _T("&New\tCtrl+N")},
        {0, ID_FILE_SAVE, _T("&Save")},
        {0, ID_FILE_MRU_FILE1, _T("Recent File")},
        {MF_END, ID_APP_EXIT, _T("E&xit")},
        {MF_POPUP, 0, _T("&Test")},
        {0, ID_TEST_VIEW, _T("View")},
        {0, ID_TEST_DOC, _T("Document")},
        {0, ID_TEST_UNHANDLED, _T("Nobody")},
        {MF_POPUP, 0, _T("More")},
        {MF_END, ID_TEST_CHECKED, _T("Checked")},
        {MF_END, ID_TEST_MAIN, _T("Main")},
        {MF_POPUP | MF_END, 0, _T("&Window")},
        {MF_END, ID_WINDOW_CASCADE, _T("&Cascade")},
    });
    // Each dialog is counted. An empty m_strNextFile answers FALSE, as a cancel would. The
    // previous handler is kept so that TearDown can put it back.
    m_previousDialog = AfxSetFileDialogHandler([this](FileDialogRequest& request) {
        ++m_nFileDialogs;
        if (m_strNextFile.IsEmpty())
            return FALSE;
        request.strFileName = m_strNextFile;
        return TRUE;
    });
}

void FrameworkTest::TearDown()
{
    if (m_pApp) {
        // A test may already have destroyed the main frame, so documents are only closed while it
        // still exists.
        if (IsWindow(m_pApp->m_pMainWnd)) {
            m_pApp->CloseAllDocuments(TRUE);
            m_pApp->m_pMainWnd->DestroyWindow();
        }
        m_pApp.reset();
    }
    AfxSetFileDialogHandler(m_previousDialog);
    CMessageQueue::Get().Reset();
    CMessageQueue::Get().SetTickSource(nullptr);
}

void FrameworkTest::StartApp(UINT nMaxMRU)
{
    m_pApp = std::make_unique<CTestApp>();
    m_pApp->SetProfilePath(TempPath("profile.ini"));
    m_pApp->LoadStdProfileSettings(nMaxMRU);
    auto* pTemplate = new CMultiDocTemplate(IDR_TEST_DOC, RUNTIME_CLASS(CTestDoc),
                                            RUNTIME_CLASS(CTestChildFrame), RUNTIME_CLASS(CTestView));
    pTemplate->SetDocStrings(
        _T("\nTest\nTest\nTest Files (*.tst)\n.tst\nTest.Document\nTest Document"));
    m_pApp->AddDocTemplate(pTemplate);
    auto* pFrame = new CTestMainFrame;
    // The assertion returns from StartApp early, leaving the app without a main window.
    ASSERT_TRUE(pFrame->LoadFrame(IDR_TEST_MAIN));
    pFrame->SetTitle(_T("TestApp"));
    m_pApp->m_pMainWnd = pFrame;
    pFrame->ShowWindow(SW_SHOWMAXIMIZED);
}

CDocTemplate* FrameworkTest::Template() const
{
    POSITION pos = m_pApp->GetFirstDocTemplatePosition();
    return m_pApp->GetNextDocTemplate(pos);
}

CString FrameworkTest::TempPath(const char* name) const
{
    return CString::FromUtf8(m_folder / name);
}

LRESULT FrameworkTest::Command(UINT nID) const
{
    // The high word is 0, the code a menu sends with its command.
    return m_pApp->m_pMainWnd->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(nID), 0), 0);
}
