// Every way a block enters a diagram or leaves it for the controller, for every type only the
// newer line, or only its WiFi controller, has: on a controller that lacks the type nothing is
// placed, opened or sent, and the refusal is the text a change of controller gives for a
// diagram holding the block; on one that has it, the block goes through. And what the frame
// shows of one diagram's controller follows the diagram in front.
#include "TransferLinkSupport.h"

#include "blocks/BlockTypeTable.h"
#include "controller/TransferSupport.h"
#include "document/HardwareChange.h"
#include "editor/ChildFrame.h"
#include "editor/PasteChecks.h"
#include "editor/PaletteTypes.h"
#include "editor/WorkspaceView.h"
#include "platform/core/FileSystem.h"
#include "shell/Resource.h"

#include <algorithm>
#include <functional>

namespace {

constexpr CPoint kDiagramClick(300, 300);

// The controller that lacks a type and one that has it.
struct Controllers {
    WORD wLacking;
    WORD wHaving;
};

int LineItemOf(WORD wCode)
{
    const auto* pLine = std::ranges::find(g_hardwareLines, wCode, &HardwareLine::wCode);
    return pLine->nFamilyItem + 1;
}

class GenerationDoorsTest : public TransferLinkTest {
protected:
    static CWorkBoxBar& WorkBox() { return Frame()->m_wndWorkBox; }
    static void Command(UINT nID) { Frame()->SendMessage(WM_COMMAND, nID); }
    static void Click(CWnd& wnd, CPoint pt)
    {
        wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(pt));
        wnd.SendMessage(WM_LBUTTONUP, 0, MakePointLParam(pt));
    }
    static void ClickDiagram() { Click(*Frame()->GetActiveView(), kDiagramClick); }
    static bool Holds(const CVetlaDoc* pDoc, int nType)
    {
        for (POSITION pos = pDoc ? pDoc->m_blockList.GetHeadPosition() : nullptr; pos;) {
            if (static_cast<const CBlockObj*>(pDoc->m_blockList.GetNext(pos))->m_nType == nType)
                return true;
        }
        return false;
    }
    // The block alone in a new diagram; an I/O point feeds an output, or no image carries it.
    CVetlaDoc* DiagramWith(int nType, WORD wCode, int nDocType = DOC_TYPE_FBD)
    {
        CVetlaDoc* pDoc = NewDiagram(wCode, nDocType);
        CBlockObj* pBlock = Add(*pDoc, nType);
        if (GetBlockCategory(nType) == BLOCK_CATEGORY_IO)
            Wire(*pDoc, pBlock, Add(*pDoc, BT_OUT, NUM_OUTPUT), 0);
        return pDoc;
    }
    void CloseAll()
    {
        m_app->CloseAllDocuments(TRUE);
        m_boxes.Clear();
    }
    // Properties' OK on another controller, as far as the diagram and its history go.
    static void ChooseController(CVetlaDoc& doc, WORD wCode)
    {
        ApplyHardwareChange(doc, wCode);
        Frame()->SetSeriesText(doc.m_strHardwareName);
        doc.m_undo.SaveState(&doc);
    }

public:
    // Each door: the diagram it filled (null for none), on a controller of wCode.
    // A click on the type on every page that offers it, each followed by a click in the diagram.
    CVetlaDoc* ThroughPalette(int nType, const Controllers&, WORD wCode)
    {
        CVetlaDoc* pDoc = NewDiagram(wCode);
        for (int nTab = 0; nTab < WorkBox().GetViewCount(); ++nTab) {
            WorkBox().GetTabCtrl().UserSelect(nTab);
            auto& page = *static_cast<CWorkspaceView*>(WorkBox().GetView(nTab));
            const std::vector<UINT> items = page.GetItems();
            const auto it = std::find(items.begin(), items.end(), UINT(nType));
            if (it != items.end()) {
                Click(page, CWorkspaceView::ItemBox(int(it - items.begin())).CenterPoint());
                ClickDiagram();
            }
        }
        return pDoc;
    }
    CVetlaDoc* ThroughPaste(int nType, const Controllers& c, WORD wCode)
    {
        CVetlaDoc* pSource = DiagramWith(nType, c.wHaving);
        for (POSITION pos = pSource->m_blockList.GetHeadPosition(); pos;)
            Frame()->GetActiveView()->Selection().Add(static_cast<CBlockObj*>(pSource->m_blockList.GetNext(pos)));
        Frame()->GetActiveView()->OnEditCopy();
        CVetlaDoc* pTarget = NewDiagram(wCode);
        Frame()->GetActiveView()->SetPressPoint(kDiagramClick);
        Frame()->GetActiveView()->OnEditPaste();
        return pTarget;
    }
    // The diagram comes back to wCode by Undo (bRedo: by Redo) of a change of controller; the
    // block is picked on the controller before when that one has it, else after.
    CVetlaDoc* ThroughHistory(int nType, const Controllers& c, WORD wCode, bool bRedo)
    {
        const WORD wOther = wCode == c.wLacking ? c.wHaving : c.wLacking;
        CVetlaDoc* pDoc = NewDiagram(bRedo ? wOther : wCode);
        ChooseController(*pDoc, bRedo ? wCode : wOther);
        if (bRedo)
            Command(ID_EDIT_UNDO);
        for (const bool bAfter : {false, true}) {
            if (bAfter == (wOther != c.wHaving))
                Frame()->SendMessage(WM_PALETTE_SELECT, 1, nType);
            if (!bAfter)
                Command(bRedo ? ID_EDIT_REDO : ID_EDIT_UNDO);
        }
        EXPECT_EQ(pDoc->m_wHardwareCode, wCode);
        ClickDiagram();
        return pDoc;
    }
    CVetlaDoc* ThroughUndo(int nType, const Controllers& c, WORD wCode) { return ThroughHistory(nType, c, wCode, false); }
    CVetlaDoc* ThroughRedo(int nType, const Controllers& c, WORD wCode) { return ThroughHistory(nType, c, wCode, true); }
    // The image a download makes of the diagram on wCode, opened as an upload opens it; an image
    // the encoder refuses cannot come from a controller, and its refusal is what is seen.
    CVetlaDoc* ThroughUpload(int nType, const Controllers&, WORD wCode)
    {
        CVetlaDoc* pSource = DiagramWith(nType, wCode);
        CVetlaCoreRule codec;
        codec.m_pDoc = pSource;
        EXPECT_TRUE(codec.AllocImageBuffers(CODEC_MODE_DOWNLOAD, 0));
        const EncodeResult encoded = BuildProgramImage(codec, SYSTEMTIME{});
        if (!encoded.bOk) {
            AfxMessageBox(encoded.strMessage);
            return nullptr;
        }
        for (int i = 0; i < 2; ++i)
            SwapImageWords(codec.Image(i), codec.Wire(i));
        pSource->SetModifiedFlag(FALSE);
        Command(ID_FILE_CLOSE);
        Frame()->OpenUploadedProgram(codec);
        return ActiveDoc();
    }
    // A ladder holding the block converted; a function key stands on a rung as a contact on its
    // point, the one a diagram's first function key takes.
    CVetlaDoc* ThroughConversion(int nType, const Controllers& c, WORD wCode)
    {
        const int nKey = Add(*NewDiagram(c.wHaving), BT_FKEY)->m_nNumber;
        CloseAll();
        CVetlaDoc* pLadder = NewDiagram(wCode, DOC_TYPE_LAD);
        if (nType == BT_FKEY) {
            pLadder->m_powerBusList.AddTail(new CPowerBusObj(BT_POWERBUS));
            CBlockObj* pContact = Add(*pLadder, BT_MAKE);
            CBlockObj* pCoil = Add(*pLadder, BT_RELAY_COIL);
            pContact->m_nOperand = nKey;
            pCoil->m_nOperand = NUM_OUTPUT;
            Wire(*pLadder, static_cast<CBlockObj*>(pLadder->m_powerBusList.GetHead()), pContact, 0);
            Wire(*pLadder, pContact, pCoil, 0);
        } else {
            Add(*pLadder, nType);
        }
        Command(ID_FILE_LAD_TO_FBD);
        return ActiveDoc() == pLadder ? nullptr : ActiveDoc();
    }
    // The diagram is what the controller was sent, if anything.
    CVetlaDoc* ThroughDownload(int nType, const Controllers&, WORD wCode)
    {
        CVetlaDoc* pDoc = DiagramWith(nType, wCode);
        UsePort(m_controller);
        const std::size_t nRequests = m_controller.Requests().size();
        Run(PLC_OP_DOWNLOAD);
        return m_controller.Requests().size() > nRequests ? pDoc : nullptr;
    }
};

TEST_F(GenerationDoorsTest, WhatAControllerLacksIsRefusedAtEveryDoorInOneText)
{
    enum class Says { Text, PasteList, TextIfOffered };
    struct DoorRow {
        const char* pszName;
        CVetlaDoc* (GenerationDoorsTest::*pfnThrough)(int, const Controllers&, WORD);
        // How the refusal reads: the text, in a paste's list, or (where the palette does not offer
        // the type or the insert tool went with the controller) no box at all.
        Says says;
    };
    const DoorRow doors[] = {
        {"palette", &GenerationDoorsTest::ThroughPalette, Says::TextIfOffered},
        {"paste", &GenerationDoorsTest::ThroughPaste, Says::PasteList},
        {"undo", &GenerationDoorsTest::ThroughUndo, Says::TextIfOffered},
        {"redo", &GenerationDoorsTest::ThroughRedo, Says::TextIfOffered},
        {"upload", &GenerationDoorsTest::ThroughUpload, Says::Text},
        {"conversion", &GenerationDoorsTest::ThroughConversion, Says::Text},
        {"download", &GenerationDoorsTest::ThroughDownload, Says::Text},
    };
    for (const BlockTypeRow& row : BlockTypeRows()) {
        if (row.byGenerations != GEN_NEWER_ONES && row.byGenerations != GEN_WIFI)
            continue;
        const Controllers c = row.byGenerations == GEN_WIFI ? Controllers{0x5188, 0x5288} : Controllers{0x2188, 0x5188};
        // The change of controller: its text is the one every door repeats.
        const std::string strText = HardwareChangeProblem(*DiagramWith(row.nType, c.wHaving), LineItemOf(c.wHaving),
                                                          LineItemOf(c.wLacking), _T("line")).ToUtf8();
        CloseAll();
        ASSERT_FALSE(strText.empty()) << row.nType;
        for (const DoorRow& door : doors) {
            // A ladder holds no FBD-only type, but a function key its contacts name.
            if (door.pfnThrough == &GenerationDoorsTest::ThroughConversion && row.nType != BT_FKEY &&
                !(row.byLanguages & LANG_LAD))
                continue;
            for (const WORD wCode : {c.wLacking, c.wHaving}) {
                SCOPED_TRACE(std::to_string(row.nType) + " " + door.pszName + " on " + std::to_string(wCode));
                const bool bArrived = Holds((this->*door.pfnThrough)(row.nType, c, wCode), row.nType);
                const std::vector<std::string> boxes = BoxTexts();
                CloseAll();
                if (wCode == c.wHaving) {
                    // A lone block goes no further than the download's check of the outputs.
                    EXPECT_TRUE(bArrived || door.pfnThrough == &GenerationDoorsTest::ThroughDownload);
                    EXPECT_EQ(std::ranges::count(boxes, strText), 0);
                    continue;
                }
                EXPECT_FALSE(bArrived);
                if (door.says == Says::PasteList) {
                    EXPECT_EQ(boxes, std::vector{CString(PASTE_NOT_IN_GENERATION).ToUtf8() + "\n" + strText});
                } else if (door.says == Says::Text || !boxes.empty()) {
                    EXPECT_EQ(boxes, std::vector{strText});
                }
            }
        }
    }
}

// With a newer and then an older diagram open, after each way the diagram in front changes:
// the Message Text Settings command, the Misc page and the status bar's series read its
// controller, whatever the next new diagram's controller is.
TEST_F(GenerationDoorsTest, WhatTheFrameShowsOfAControllerFollowsTheDiagramInFront)
{
    const CString strSaved = m_app.Path("saved.dfb");
    CVetlaDoc* pNewer = nullptr;
    const std::pair<const char*, std::function<void()>> events[] = {
        {"switch",
         [&] {
             POSITION pos = pNewer->GetFirstViewPosition();
             Frame()->MDIActivate(pNewer->GetNextView(pos)->GetParentFrame());
         }},
        {"new", [&] { NewDiagram(0x6188); }},
        {"open", [&] {
             ASSERT_TRUE(NewDiagram(0x5288)->OnSaveDocument(strSaved));
             Command(ID_FILE_CLOSE);
             ASSERT_NE(m_app->OpenDocumentFile(strSaved), nullptr);
         }},
        {"close", [&] { Command(ID_FILE_CLOSE); }},
        {"undo",
         [&] {
             ChooseController(*ActiveDoc(), 0x5188);
             Command(ID_EDIT_UNDO);
         }},
    };
    for (const auto& [pszEvent, act] : events) {
        SCOPED_TRACE(pszEvent);
        pNewer = NewDiagram(0x5188);
        NewDiagram(0x2188);
        act();
        g_wHardwareCode = ActiveDoc()->IsNewGenerationDoc() ? 0x2188 : 0x5188;
        CCmdUI state;
        state.m_nID = ID_FILE_MSGTEXT_SETTINGS;
        state.m_bEnabled = FALSE;
        Frame()->OnCmdMsg(ID_FILE_MSGTEXT_SETTINGS, CN_UPDATE_COMMAND_UI, &state, nullptr);
        EXPECT_EQ(state.m_bEnabled, ActiveDoc()->IsNewGenerationDoc());
        WorkBox().GetTabCtrl().UserSelect(PALETTE_TAB_MISC);
        EXPECT_EQ(static_cast<CWorkspaceView*>(WorkBox().GetView(PALETTE_TAB_MISC))->GetItems(),
                  CWorkspaceView::PaletteItems(PALETTE_TAB_MISC, HIBYTE(ActiveDoc()->m_wHardwareCode), FALSE));
        EXPECT_EQ(Frame()->GetSeriesText(), ActiveDoc()->m_strHardwareName);
        CloseAll();
    }
    DeleteFile(strSaved);
}

} // namespace
