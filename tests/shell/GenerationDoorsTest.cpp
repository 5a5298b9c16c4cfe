// Every way a block enters a diagram or leaves it for the controller, for every type that only
// the newer line, or only its WiFi controller, has: on a controller that lacks the type nothing
// is placed, opened or sent, and the refusal is the text a change of controller gives for a
// diagram holding the block; on one that has it, the block goes through. And what the frame
// shows or offers of one diagram's controller follows the diagram in front.
#include "TransferLinkSupport.h"

#include "blocks/BlockTypeTable.h"
#include "controller/TransferSupport.h"
#include "document/HardwareChange.h"
#include "editor/PasteChecks.h"
#include "editor/ChildFrame.h"
#include "editor/PaletteTypes.h"
#include "editor/WorkspaceView.h"
#include "platform/core/FileSystem.h"
#include "shell/Resource.h"

#include <algorithm>
#include <functional>

namespace {

constexpr CPoint kDiagramClick(300, 300);

struct Controllers {
    WORD wLacking;
    WORD wHaving;
};

// What a door let through: whether the type is in the diagram the door fills, and the boxes.
struct Passage {
    bool bArrived = false;
    std::vector<std::string> boxes;
};

enum class Door { Palette, Paste, Undo, Redo, Upload, Conversion, ChangeOfController, Download };
constexpr Door kDoors[] = {Door::Palette, Door::Paste,      Door::Undo,
                           Door::Redo,    Door::Upload,     Door::Conversion,
                           Door::ChangeOfController, Door::Download};

// The types the block table gives the newer line only or its WiFi controller only, each with a
// controller that lacks it and one that has it.
std::vector<std::pair<int, Controllers>> LimitedTypes()
{
    std::vector<std::pair<int, Controllers>> types;
    for (const BlockTypeRow& row : BlockTypeRows()) {
        if (row.byGenerations == GEN_NEWER_ONES)
            types.push_back({row.nType, {0x2188, 0x5188}});
        else if (row.byGenerations == GEN_WIFI)
            types.push_back({row.nType, {0x5188, 0x5288}});
    }
    return types;
}

int LineItemOf(WORD wCode)
{
    for (const HardwareLine& line : g_hardwareLines) {
        if (line.wCode == wCode)
            return line.nFamilyItem + 1;
    }
    return -1;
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
    static bool Holds(const CVetlaDoc* pDoc, int nType)
    {
        if (!pDoc)
            return false;
        for (POSITION pos = pDoc->m_blockList.GetHeadPosition(); pos;) {
            if (static_cast<const CBlockObj*>(pDoc->m_blockList.GetNext(pos))->m_nType == nType)
                return true;
        }
        return false;
    }
    // The block of the type alone in a new diagram; an I/O point feeds an output, which the
    // image needs to carry it.
    CVetlaDoc* DiagramWith(int nType, WORD wCode, int nDocType = DOC_TYPE_FBD)
    {
        CVetlaDoc* pDoc = NewDiagram(wCode, nDocType);
        CBlockObj* pBlock = Add(*pDoc, nType);
        if (GetBlockCategory(nType) == BLOCK_CATEGORY_IO)
            Wire(*pDoc, pBlock, Add(*pDoc, BT_OUT, NUM_OUTPUT), 0);
        return pDoc;
    }
    static CVetlaView* DocumentView(CVetlaDoc& doc)
    {
        POSITION pos = doc.GetFirstViewPosition();
        return pos ? static_cast<CVetlaView*>(doc.GetNextView(pos)) : nullptr;
    }
    void CloseAll()
    {
        m_app->CloseAllDocuments(TRUE);
        m_boxes.Clear();
    }
    Passage Seen(const CVetlaDoc* pDoc, int nType) const { return {Holds(pDoc, nType), BoxTexts()}; }

    // What a change of controller says of a diagram that holds the block: the words of them all.
    CString ChangeRefusal(int nType, const Controllers& c)
    {
        CVetlaDoc* pDoc = DiagramWith(nType, c.wHaving);
        const CString strText = HardwareChangeProblem(*pDoc, LineItemOf(c.wHaving), LineItemOf(c.wLacking), _T("line"));
        CloseAll();
        return strText;
    }

    // Every page that offers the type gets a click on it, each followed by a click in the diagram.
    Passage ThroughPalette(int nType, WORD wCode)
    {
        CVetlaDoc* pDoc = NewDiagram(wCode);
        for (int nTab = 0; nTab < WorkBox().GetViewCount(); ++nTab) {
            WorkBox().GetTabCtrl().UserSelect(nTab);
            auto& page = *static_cast<CWorkspaceView*>(WorkBox().GetView(nTab));
            const std::vector<UINT> items = page.GetItems();
            const auto it = std::find(items.begin(), items.end(), UINT(nType));
            if (it == items.end())
                continue;
            Click(page, CWorkspaceView::ItemBox(int(it - items.begin())).CenterPoint());
            Click(*Frame()->GetActiveView(), kDiagramClick);
        }
        return Seen(pDoc, nType);
    }

    Passage ThroughPaste(int nType, const Controllers& c, WORD wCode)
    {
        CVetlaDoc* pSource = DiagramWith(nType, c.wHaving);
        CVetlaView* pView = Frame()->GetActiveView();
        for (POSITION pos = pSource->m_blockList.GetHeadPosition(); pos;)
            pView->Selection().Add(static_cast<CBlockObj*>(pSource->m_blockList.GetNext(pos)));
        pView->OnEditCopy();
        CVetlaDoc* pTarget = NewDiagram(wCode);
        Frame()->GetActiveView()->SetPressPoint(kDiagramClick);
        Frame()->GetActiveView()->OnEditPaste();
        return Seen(pTarget, nType);
    }

    // Properties' OK on another controller, as far as the diagram and its history go.
    static void ChooseController(CVetlaDoc& doc, WORD wCode)
    {
        ApplyHardwareChange(doc, wCode);
        Frame()->SetSeriesText(doc.m_strHardwareName);
        doc.m_undo.SaveState(&doc);
    }
    // The diagram comes to wCode by Undo or Redo; the block is picked in the palette on the
    // controller the diagram had before when that one has it, else after.
    Passage ThroughHistory(int nType, const Controllers& c, WORD wCode, bool bRedo)
    {
        const WORD wOther = wCode == c.wLacking ? c.wHaving : c.wLacking;
        const auto pick = [&] { Frame()->SendMessage(WM_PALETTE_SELECT, 1, nType); };
        CVetlaDoc* pDoc = NewDiagram(bRedo ? wOther : wCode);
        ChooseController(*pDoc, bRedo ? wCode : wOther);
        if (bRedo)
            Command(ID_EDIT_UNDO);
        if (wOther == c.wHaving)
            pick();
        Command(bRedo ? ID_EDIT_REDO : ID_EDIT_UNDO);
        if (wOther != c.wHaving)
            pick();
        EXPECT_EQ(pDoc->m_wHardwareCode, wCode);
        Click(*Frame()->GetActiveView(), kDiagramClick);
        return Seen(pDoc, nType);
    }

    // The image a download would make of the diagram on wCode, opened as an upload opens it. An
    // image the encoder refuses cannot come from a controller: its refusal is what is seen.
    Passage ThroughUpload(int nType, WORD wCode)
    {
        CVetlaDoc* pSource = DiagramWith(nType, wCode);
        CVetlaCoreRule codec;
        codec.m_pDoc = pSource;
        EXPECT_TRUE(codec.AllocImageBuffers(CODEC_MODE_DOWNLOAD, 0));
        const EncodeResult encoded = BuildProgramImage(codec, SYSTEMTIME{});
        if (!encoded.bOk)
            return {false, {encoded.strMessage.ToUtf8()}};
        for (int i = 0; i < 2; ++i)
            SwapImageWords(codec.Image(i), codec.Wire(i));
        SwapImageWords(codec.TextArea(), codec.WireTextArea());
        pSource->SetModifiedFlag(FALSE);
        Command(ID_FILE_CLOSE);
        Frame()->OpenUploadedProgram(codec);
        return Seen(ActiveDoc(), nType);
    }

    // A ladder holding the block converted; a function key comes from a contact on its point.
    Passage ThroughConversion(int nType, WORD wCode, int nKeyNumber)
    {
        CVetlaDoc* pLadder = NewDiagram(wCode, DOC_TYPE_LAD);
        if (nType == BT_FKEY) {
            // On a rung, so that the contact stands for its point.
            if (pLadder->m_powerBusList.IsEmpty())
                pLadder->m_powerBusList.AddTail(new CPowerBusObj(BT_POWERBUS));
            CBlockObj* pRail = static_cast<CBlockObj*>(pLadder->m_powerBusList.GetHead());
            CBlockObj* pContact = Add(*pLadder, BT_MAKE);
            pContact->m_nOperand = nKeyNumber;
            CBlockObj* pCoil = Add(*pLadder, BT_RELAY_COIL);
            pCoil->m_nOperand = NUM_OUTPUT;
            Wire(*pLadder, pRail, pContact, 0);
            Wire(*pLadder, pContact, pCoil, 0);
        } else {
            Add(*pLadder, nType);
        }
        Command(ID_FILE_LAD_TO_FBD);
        return Seen(ActiveDoc() == pLadder ? nullptr : ActiveDoc(), nType);
    }

    Passage ThroughDownload(int nType, WORD wCode)
    {
        CVetlaDoc* pDoc = DiagramWith(nType, wCode);
        UsePort(m_controller);
        const std::size_t nRequests = m_controller.Requests().size();
        Run(PLC_OP_DOWNLOAD);
        return {m_controller.Requests().size() > nRequests && Holds(pDoc, nType), BoxTexts()};
    }

    Passage Through(Door door, int nType, const Controllers& c, WORD wCode)
    {
        switch (door) {
        case Door::Palette:
            return ThroughPalette(nType, wCode);
        case Door::Paste:
            return ThroughPaste(nType, c, wCode);
        case Door::Undo:
        case Door::Redo:
            return ThroughHistory(nType, c, wCode, door == Door::Redo);
        case Door::Upload:
            return ThroughUpload(nType, wCode);
        case Door::Conversion: {
            // The function key of the reference diagram, where the change names it.
            const int nKeyNumber = static_cast<const CBlockObj*>(DiagramWith(nType, c.wHaving)->m_blockList.GetHead())->m_nNumber;
            CloseAll();
            return ThroughConversion(nType, wCode, nKeyNumber);
        }
        case Door::Download:
            return ThroughDownload(nType, wCode);
        case Door::ChangeOfController: {
            CVetlaDoc* pDoc = DiagramWith(nType, c.wHaving);
            const CString strText =
                HardwareChangeProblem(*pDoc, LineItemOf(c.wHaving), LineItemOf(wCode), _T("line"));
            return {bool(strText.IsEmpty()), strText.IsEmpty() ? std::vector<std::string>{} : std::vector{strText.ToUtf8()}};
        }
        }
        return {};
    }
};

// The boxes a door that refuses shows: the change's text, within a paste's list; none where the
// palette does not offer the type or where the insert tool was put down with the controller.
std::vector<std::string> ExpectedRefusal(Door door, const std::string& strText, const Passage& seen)
{
    switch (door) {
    case Door::Paste:
        return {std::string(CString(PASTE_NOT_IN_GENERATION).ToUtf8()) + "\n" + strText};
    case Door::Palette:
    case Door::Undo:
    case Door::Redo:
        return seen.boxes.empty() ? std::vector<std::string>{} : std::vector{strText};
    default:
        return {strText};
    }
}

const char* DoorName(Door door)
{
    constexpr const char* kNames[] = {"palette", "paste", "undo", "redo", "upload", "conversion", "change", "download"};
    return kNames[int(door)];
}

TEST_F(GenerationDoorsTest, WhatAControllerLacksIsRefusedAtEveryDoorInOneText)
{
    for (const auto& [nType, c] : LimitedTypes()) {
        const CString strRefusal = ChangeRefusal(nType, c);
        ASSERT_FALSE(strRefusal.IsEmpty()) << nType;
        for (const Door door : kDoors) {
            // A ladder has no place for the FBD-only types, but for a function key its contacts name.
            if (door == Door::Conversion && nType != BT_FKEY && !(FindBlockType(nType)->byLanguages & LANG_LAD))
                continue;
            for (const WORD wCode : {c.wLacking, c.wHaving}) {
                SCOPED_TRACE(std::to_string(nType) + " " + DoorName(door) + " on " + std::to_string(wCode));
                const Passage seen = Through(door, nType, c, wCode);
                CloseAll();
                if (wCode == c.wHaving) {
                    EXPECT_TRUE(seen.bArrived || door == Door::Download);
                    EXPECT_EQ(std::count(seen.boxes.begin(), seen.boxes.end(), strRefusal.ToUtf8()), 0);
                } else {
                    EXPECT_FALSE(seen.bArrived);
                    EXPECT_EQ(seen.boxes, ExpectedRefusal(door, strRefusal.ToUtf8(), seen));
                }
            }
        }
    }
}

// Records what an update handler decides.
class CEnableUI : public CCmdUI {
public:
    explicit CEnableUI(UINT nID) { m_nID = nID; }
    void Enable(BOOL bOn = TRUE) override { m_bEnabled = bOn; }
    BOOL m_bEnabled = FALSE;
};

// The readers of the active diagram's controller after each way the diagram in front changes,
// with a newer and then an older diagram open: the Message Text Settings command, the Misc
// page and the status bar's series.
TEST_F(GenerationDoorsTest, WhatTheFrameShowsOfAControllerFollowsTheDiagramInFront)
{
    const CString strSaved = m_app.Path("saved.dfb");
    CVetlaDoc* pNewer = nullptr;
    const std::pair<const char*, std::function<void()>> events[] = {
        {"switch", [&] { Frame()->MDIActivate(DocumentView(*pNewer)->GetParentFrame()); }},
        {"new", [&] { NewDiagram(0x6188); }},
        {"open",
         [&] {
             ASSERT_TRUE(NewDiagram(0x5288)->OnSaveDocument(strSaved));
             Command(ID_FILE_CLOSE);
             g_wHardwareCode = 0x2188;
             ASSERT_NE(m_app->OpenDocumentFile(strSaved), nullptr);
         }},
        {"close", [&] { Command(ID_FILE_CLOSE); }},
        {"undo",
         [&] {
             ChooseController(*ActiveDoc(), 0x5188);
             g_wHardwareCode = 0x5188;
             Command(ID_EDIT_UNDO);
         }},
    };
    for (const auto& [pszEvent, act] : events) {
        SCOPED_TRACE(pszEvent);
        pNewer = NewDiagram(0x5188);
        NewDiagram(0x2188);
        act();
        const CVetlaDoc* pActive = ActiveDoc();
        ASSERT_NE(pActive, nullptr);
        CEnableUI state(ID_FILE_MSGTEXT_SETTINGS);
        Frame()->OnCmdMsg(ID_FILE_MSGTEXT_SETTINGS, CN_UPDATE_COMMAND_UI, &state, nullptr);
        EXPECT_EQ(state.m_bEnabled, pActive->IsNewGenerationDoc());
        WorkBox().GetTabCtrl().UserSelect(PALETTE_TAB_MISC);
        const auto& misc = *static_cast<CWorkspaceView*>(WorkBox().GetView(PALETTE_TAB_MISC));
        EXPECT_EQ(misc.GetItems(), CWorkspaceView::PaletteItems(PALETTE_TAB_MISC, HIBYTE(pActive->m_wHardwareCode), FALSE));
        EXPECT_EQ(Frame()->GetSeriesText(), pActive->m_strHardwareName);
        CloseAll();
    }
    DeleteFile(strSaved);
}

} // namespace
