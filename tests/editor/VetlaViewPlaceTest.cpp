// Placing a block from the palette: the program's limits and their messages, the new block's
// defaults and geometry, every palette type in an FBD and a LAD document, and the palette's
// selection reaching the view as command ID_PALETTE_REFRESH.
#include "editor/DiagramConsistency.h"
#include "support/ActiveDocument.h"

#include "blocks/BlockFactory.h"
#include "blocks/BlockMSGTEXT.h"
#include "blocks/BlockObj.h"
#include "blocks/BlockTypeTable.h"
#include "blocks/BlockTypes.h"
#include "blocks/PowerBusObj.h"
#include "document/DocTestSupport.h"
#include "document/GenerationRules.h"
#include "document/VetlaDoc.h"
#include "editor/PaletteHost.h"
#include "editor/PaletteTypes.h"
#include "editor/PlacementRules.h"
#include "editor/VetlaView.h"
#include "platform/core/CmdTarget.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/WinThread.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr WORD kOlderHardware = 0x2188;
constexpr WORD kNewerHardware = 0x5188;
constexpr WORD kWifiHardware = 0x5288;

std::u16string Text(const CMessageBoxRecorder::Box& box) { return std::u16string(box.text.GetString()); }

class PlaceNewBlock : public ::testing::Test {
protected:
    explicit PlaceNewBlock(int nDocType = DOC_TYPE_FBD) : m_active(nDocType)
    {
        // Every test of this fixture starts on the newer generation: one AND gate is counted as 12
        // bytes and four shift registers are allowed. Tests that need the older sizes build a
        // document of their own.
        Doc().m_wHardwareCode = kNewerHardware;
    }

    CVetlaDoc& Doc() { return m_active.Doc(); }
    CVetlaView& View() { return m_active.View(); }

    // Asks the view for a block at the click point without adding it to the document. A refused
    // placement returns nullptr. An accepted one belongs to the caller, which is why the tests
    // either wrap it in a unique_ptr or hand it to AddBlock.
    CBlockObj* Place(int nType, int x = 200, int y = 100)
    {
        POINT pt{x, y};
        return View().PlaceNewBlock(nType, &pt);
    }

    // Places the block and adds it to the document as the press handler does.
    CBlockObj* PlaceAndAdd(int nType, int x = 200, int y = 100)
    {
        CBlockObj* pBlock = Place(nType, x, y);
        // Only an accepted block is added. A refusal leaves the list as it was, so later counts
        // and limits see no trace of it.
        if (pBlock)
            Doc().AddBlock(pBlock);
        return pBlock;
    }

    // Function blocks of the given program size each, numbered from 9000 on.
    void AddFunctionBlocks(int nCount, WORD wBytesEach)
    {
        for (int i = 0; i < nCount; ++i) {
            // The number is read before the Add, so the blocks get NUM_FUNCTION_BLOCK,
            // NUM_FUNCTION_BLOCK + 1 and so on. With 1023 added, the next placed function block is
            // numbered NUM_FUNCTION_BLOCK + 1023.
            const int nNumber = NUM_FUNCTION_BLOCK + Doc().CountFunctionBlocks();
            // The kind of the block plays no part in the limits here. Only its number and
            // m_wProgramBytes are read by the count and memory checks these tests drive.
            CBlockObj* pBlock = m_active.Add(CreateBlockForType(BT_NOT, nullptr, nullptr));
            pBlock->m_nNumber = nNumber;
            // A size of 0 lets the count limit be reached while the memory limit stays untouched.
            // A large size lets one block bring the program close to the memory limit.
            pBlock->m_wProgramBytes = wBytesEach;
        }
    }

    // Collects the texts of every box recorded so far, in the order they were shown, so a whole
    // sequence of refusals can be compared in one expectation.
    std::vector<std::u16string> Messages() const
    {
        std::vector<std::u16string> texts;
        for (const auto& box : m_boxes.Boxes())
            texts.push_back(Text(box));
        return texts;
    }

    // Holds the document, view and frame that PlaceNewBlock works on as the active ones.
    ActiveDocument m_active;
    // Records each message box and beep for as long as the fixture lives. Clear() empties it
    // between steps of one test.
    CMessageBoxRecorder m_boxes;
};

// With 1023 function blocks present, the 1024th is accepted and gets NUM_FUNCTION_BLOCK + 1023.
// The one after it is refused on the count alone.
TEST_F(PlaceNewBlock, TheThousandTwentyFourthFunctionBlockIsTheLast)
{
    AddFunctionBlocks(1023, 0);
    CBlockObj* pBlock = PlaceAndAdd(BT_OR);
    ASSERT_NE(pBlock, nullptr);
    EXPECT_EQ(pBlock->m_nNumber, NUM_FUNCTION_BLOCK + 1023);
    EXPECT_TRUE(m_boxes.Boxes().empty());

    // Refused whatever the memory: a block of no bytes at all.
    EXPECT_EQ(Place(BT_ROL), nullptr);
    // A refusal shows exactly one box, and its icon is the stop icon, which MB_ICONMASK isolates
    // from the button bits.
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(Text(m_boxes.Boxes()[0]), u"your program has taken 1024 blocks,can't  add new block");
    EXPECT_EQ(m_boxes.Boxes()[0].type & MB_ICONMASK, UINT(MB_ICONSTOP));
    // I/O blocks are not function blocks and still fit.
    EXPECT_NE(PlaceAndAdd(BT_IN), nullptr);
}

TEST_F(PlaceNewBlock, ProgramMemoryRefusesAtTheLimitItself)
{
    // One block of 24564 bytes. An AND counted at 12 gives 24576, which is not below the limit of
    // 24576, so it is refused.
    AddFunctionBlocks(1, 24564);
    EXPECT_EQ(Place(BT_AND), nullptr);  // 24564 + 12 is not below 24576
    EXPECT_EQ(Messages(), (std::vector<std::u16string>{u"Insufficient Resources to create/paste the blocks."}));
    EXPECT_EQ(m_boxes.Boxes()[0].type & MB_ICONMASK, UINT(MB_ICONSTOP));
    // Emptied so the second attempt can be checked for showing no box at all.
    m_boxes.Clear();

    // One byte less: 24563 + 12 = 24575, which is below 24576, so the same AND is accepted.
    static_cast<CBlockObj*>(Doc().m_blockList.GetHead())->m_wProgramBytes = 24563;
    // The accepted block is not in the document, so the unique_ptr frees it at the end of the
    // test.
    const std::unique_ptr<CBlockObj> pBlock(Place(BT_AND));
    ASSERT_NE(pBlock, nullptr);
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

// The check counts the rotations and the quadratic equation with 0 bytes.
TEST_F(PlaceNewBlock, RotateAndQuadraticPassWheneverMemoryIsBelowTheLimit)
{
    // One byte below the limit. Every type counted with 0 bytes passes the check, and every type
    // counted with any bytes at all fails it.
    AddFunctionBlocks(1, 24575);
    for (int nType : {BT_ROL, BT_ROR, BT_SHL, BT_SHR, BT_QUAD}) {
        const std::unique_ptr<CBlockObj> pBlock(Place(nType));
        ASSERT_NE(pBlock, nullptr) << nType;
        // The counted size is 0, yet the block's own m_wProgramBytes is not. The memory check
        // therefore does not read the new block's own size for these types.
        EXPECT_GT(pBlock->m_wProgramBytes, 0) << "the block itself carries its size";
    }
    // A NOT is counted with at least one byte, so 24575 plus its size reaches the limit and it is
    // refused.
    EXPECT_EQ(Place(BT_NOT), nullptr);
    // With the program already at 24576, even a type counted at 0 is refused: 24576 + 0 is not
    // below 24576.
    static_cast<CBlockObj*>(Doc().m_blockList.GetHead())->m_wProgramBytes = 24576;
    EXPECT_EQ(Place(BT_ROL), nullptr);
}

// A kind with a text of its own adds it after the memory message.
TEST_F(PlaceNewBlock, MemoryRefusalOfAKindWithItsOwnTextShowsBoth)
{
    // 24570 plus the counted size of either kind reaches the limit. The memory message comes
    // first, then the text of the kind.
    AddFunctionBlocks(1, 24570);
    EXPECT_EQ(Place(BT_WT), nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::u16string>{u"Insufficient Resources to create/paste the blocks.",
                                                       u"All available Weekly Timer Blocks are in use!"}));
    m_boxes.Clear();
    EXPECT_EQ(Place(BT_MSGTEXT), nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::u16string>{u"Insufficient Resources to create/paste the blocks.",
                                                       u"All available Message Text Blocks are in use!"}));
    // Slot 0 is the lowest free slot, the one an accepted text would have taken, so the memory
    // refusal came before any slot was taken.
    EXPECT_FALSE(View().IsMsgTextSlotUsed(0)) << "a refused message text claims no number";
}

// Each accepted text takes the lowest free slot and keeps it in m_nParamEx[MSGTEXT_SLOT_PARAMEX].
// Each is added to the document so that the next placement sees it as used.
TEST_F(PlaceNewBlock, SixteenMessageTextsTakeTheLowestFreeNumbers)
{
    std::vector<CBlockObj*> texts;
    for (int i = 0; i < MSGTEXT_SLOT_COUNT; ++i) {
        CBlockObj* pBlock = PlaceAndAdd(BT_MSGTEXT);
        ASSERT_NE(pBlock, nullptr) << i;
        // With no gaps, the text placed i-th gets slot i, from 0 up to MSGTEXT_SLOT_COUNT - 1.
        EXPECT_EQ(pBlock->m_nParamEx[MSGTEXT_SLOT_PARAMEX], i);
        texts.push_back(pBlock);
    }
    // With every slot taken, only the text of the kind is shown, with no memory message before it.
    EXPECT_EQ(Place(BT_MSGTEXT), nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::u16string>{u"All available Message Text Blocks are in use!"}));

    // Number 3 goes; the next text takes it again.
    Doc().m_blockList.RemoveAt(Doc().m_blockList.Find(texts[3]));
    // After its removal from the list the block is freed here. RebuildMsgTextSlots then rebuilds
    // the slot table from the blocks left in the document.
    delete texts[3];
    View().RebuildMsgTextSlots();
    CBlockObj* pBlock = PlaceAndAdd(BT_MSGTEXT);
    ASSERT_NE(pBlock, nullptr);
    // Slot 3 is now the lowest free one, so the new text takes 3 rather than MSGTEXT_SLOT_COUNT.
    EXPECT_EQ(pBlock->m_nParamEx[MSGTEXT_SLOT_PARAMEX], 3);
}

// The generation sets both the count and the size. The older code allows one shift register of 12
// bytes, the newer code four of 16 bytes, and the next one is refused with the text of the kind.
TEST(PlaceNewBlockByGeneration, ShiftRegisters)
{
    struct Case {
        WORD wHardware;
        int nAllowed;
        WORD wBytes;
    };
    for (const Case& c : {Case{kOlderHardware, 1, 12}, Case{kNewerHardware, 4, 16}}) {
        // A fresh document for each case, so the count starts at zero on each generation.
        ActiveDocument active;
        active.Doc().m_wHardwareCode = c.wHardware;
        for (int i = 0; i < c.nAllowed; ++i) {
            POINT pt{100, 100};
            CBlockObj* pBlock = active.View().PlaceNewBlock(BT_SREG, &pt);
            ASSERT_NE(pBlock, nullptr) << i;
            EXPECT_EQ(pBlock->m_wProgramBytes, c.wBytes);
            // Added so that the next placement counts it toward the limit of the kind.
            active.Doc().AddBlock(pBlock);
        }
        // Created only after the accepted placements, so it holds the box of the refusal alone.
        CMessageBoxRecorder boxes;
        POINT pt{100, 100};
        EXPECT_EQ(active.View().PlaceNewBlock(BT_SREG, &pt), nullptr);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(Text(boxes.Boxes()[0]), u"All available Shift Register Blocks are in use!");
    }
}

TEST_F(PlaceNewBlock, GenerationSizesFollowTheDocumentNotTheActiveOne)
{
    struct Case {
        int nType;
        WORD wOlder;
        WORD wNewer;
    };
    // Older and newer sizes per type, as the document's m_wHardwareCode picks them: 8 and 14, 12
    // and 16, 18 and 22 bytes.
    for (const Case& c : {Case{BT_YT, 8, 14}, Case{BT_SREG, 12, 16}, Case{BT_MW, 18, 22}}) {
        for (WORD wHardware : {kOlderHardware, kNewerHardware}) {
            // The active document is of the other generation.
            Doc().m_wHardwareCode = wHardware == kOlderHardware ? kNewerHardware : kOlderHardware;
            // A separate document and view of the generation under test. The expected size follows
            // this document, not the active one set just above.
            CVetlaDoc doc;
            doc.m_wHardwareCode = wHardware;
            CVetlaView view(&doc);
            POINT pt{100, 100};
            const std::unique_ptr<CBlockObj> pBlock(view.PlaceNewBlock(c.nType, &pt));
            ASSERT_NE(pBlock, nullptr);
            EXPECT_EQ(pBlock->m_wProgramBytes, wHardware == kOlderHardware ? c.wOlder : c.wNewer) << c.nType;
        }
    }
}

// A full kind shows its own text; the document stays as it was. The cursor key is always full.
TEST_F(PlaceNewBlock, KindLimitsRefuseWithTheirTexts)
{
    struct Case {
        int nType;
        int nLimit;
        const char16_t* pszText;
    };
    // nLimit is how many of the kind are accepted before the refusal. The cursor key's 0 means its
    // very first placement is refused.
    const Case cases[] = {
        {BT_CURSOR_KEY, 0, u"All available Cursors are in use!"},
        {BT_DATALOG, 1, u"All available Data Log Block is in use!"},
        {BT_FKEY, 5, u"All Available TD Function Keys are in use!"},
        {BT_AFILTER, 8, u"All available Analog filter Blocks are in use!"},
        {BT_ANALOG_OUT, 32, u"All available Analog Outputs are in use!"},
    };
    for (const Case& c : cases) {
        // The blocks stay in the document across cases, so each kind's limit is reached while
        // earlier kinds' blocks are present.
        for (int i = 0; i < c.nLimit; ++i)
            ASSERT_NE(PlaceAndAdd(c.nType), nullptr) << c.nType << " #" << i;
        // Count taken just before the refused placement, to show the refusal adds nothing to the
        // list.
        const INT_PTR nBlocks = Doc().m_blockList.GetCount();
        // Emptied so that only the refusal's box is compared, not boxes from earlier kinds.
        m_boxes.Clear();
        EXPECT_EQ(Place(c.nType), nullptr);
        ASSERT_EQ(Messages(), (std::vector<std::u16string>{c.pszText}));
        EXPECT_EQ(m_boxes.Boxes()[0].type & MB_ICONMASK, UINT(MB_ICONSTOP));
        EXPECT_EQ(Doc().m_blockList.GetCount(), nBlocks);
    }
}

TEST_F(PlaceNewBlock, CodesWithoutACaseGiveNothingAndNoMessage)
{
    // Each listed code, including the plain numbers 828, 829 and 857 to 859, gives nullptr and
    // records no box.
    for (int nType : {BT_SOFTKEY, 828, 829, 857, 858, 859, BT_MALE, BT_FEMALE})
        EXPECT_EQ(Place(nType), nullptr) << nType;
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(PlaceNewBlock, SizeComesFromTheInputCount)
{
    struct Case {
        int nType;
        int nHeight;
    };
    // Every block is 25 wide. The height is 40 for the AND and the counter, and 36 for XOR, NOT,
    // IN and DDR.
    for (const Case& c : {Case{BT_AND, 40}, Case{BT_COUNTER, 40}, Case{BT_XOR, 36}, Case{BT_NOT, 36},
                          Case{BT_IN, 36}, Case{BT_DDR, 36}}) {
        const std::unique_ptr<CBlockObj> pBlock(Place(c.nType));
        ASSERT_NE(pBlock, nullptr);
        EXPECT_EQ(pBlock->m_nWidth, 25);
        EXPECT_EQ(pBlock->m_nHeight, c.nHeight) << c.nType;
    }
}

TEST_F(PlaceNewBlock, AnFbdBlockStandsUnderTheClickEvenAtTheLeftEdge)
{
    // The click at (0, 0) puts the left at -12: an FBD placement is not pulled onto the base here.
    for (POINT pt : {POINT{0, 0}, POINT{5, 7}, POINT{300, 250}}) {
        const std::unique_ptr<CBlockObj> pBlock(Place(BT_AND, pt.x, pt.y));
        ASSERT_NE(pBlock, nullptr);
        // The position is always 12 units left of the click at the click's y.
        EXPECT_EQ(pBlock->m_ptPos, CPoint(pt.x - 12, pt.y));
        // The second position starts out equal to the first.
        EXPECT_EQ(pBlock->m_ptPos2, pBlock->m_ptPos);
    }
}

// A LAD fixture with one power rail 6 wide and 600 tall. m_nRailRight is the rail's right edge,
// the x that near-rail clicks are measured from.
class PlaceInLadder : public PlaceNewBlock {
protected:
    PlaceInLadder() : PlaceNewBlock(DOC_TYPE_LAD)
    {
        auto* pRail = new CPowerBusObj;
        pRail->m_nWidth = 6;
        pRail->m_nHeight = 600;
        Doc().m_powerBusList.AddTail(pRail);
        // The rail keeps the position its constructor gives it, so its right edge is computed here
        // rather than assumed.
        m_nRailRight = pRail->m_ptPos.x + pRail->m_nWidth;
    }

    int m_nRailRight = 0;
};

TEST_F(PlaceInLadder, ABlockClickedNearTheRailStandsBesideIt)
{
    const int r = m_nRailRight;
    struct Case {
        int x;
        int nLeft;
    };
    // Click minus 12 is used while it leaves the left at least R + 6: R + 18 gives R + 6, R + 19
    // gives R + 7, R + 100 gives R + 88. Closer clicks, R + 17 or even left of the rail at R - 40,
    // put the left at R + 7.
    for (const Case& c : {Case{r - 40, r + 7}, Case{r + 17, r + 7}, Case{r + 18, r + 6}, Case{r + 19, r + 7},
                          Case{r + 100, r + 88}}) {
        const std::unique_ptr<CBlockObj> pBlock(Place(BT_MAKE, c.x, 55));
        ASSERT_NE(pBlock, nullptr);
        EXPECT_EQ(pBlock->m_ptPos, CPoint(c.nLeft, 55)) << "click at R + " << c.x - r;
    }
}

// The palette's lists for a document: what PaletteTab offers it.
std::vector<int> PaletteCodes(BYTE byModel, BOOL bLadder)
{
    // Fills g_paletteTypeLists before they are read below.
    InitPaletteTypeLists();
    // A set, so that a type shown on several tabs is placed once, in ascending order of code.
    std::set<int> codes;
    // Walks every tab from PALETTE_TAB_BSC to PALETTE_TAB_PROFILE. A tab with no list for this
    // model and diagram kind gives a negative index and is skipped.
    for (int nTab = PALETTE_TAB_BSC; nTab <= PALETTE_TAB_PROFILE; ++nTab) {
        const int nList = PaletteListOfTab(nTab, byModel, bLadder);
        if (nList < 0)
            continue;
        for (INT_PTR i = 0; i < g_paletteTypeLists[nList].GetSize(); ++i)
            codes.insert(int(g_paletteTypeLists[nList][i]));
    }
    return {codes.begin(), codes.end()};
}

// Every type the palette offers that the controller has is placed, of the class the factory
// names, and numbered by the document; the diagram stays consistent. (The doors' sweep of the
// shell walks the types a controller lacks.)
void PlaceEveryPaletteType(int nDocType, WORD wHardware)
{
    ActiveDocument active(nDocType);
    active.Doc().m_wHardwareCode = wHardware;
    // A LAD document gets a rail for ladder placements to measure from.
    if (nDocType == DOC_TYPE_LAD)
        active.Doc().m_powerBusList.AddTail(new CPowerBusObj);
    CMessageBoxRecorder boxes;
    // Each placement goes 50 units below the last, the first at y 70, so the placed blocks do not
    // overlap.
    int y = 20;
    // HIBYTE of the hardware code is the model byte the palette lists are chosen by.
    for (int nType : PaletteCodes(HIBYTE(wHardware), nDocType == DOC_TYPE_LAD)) {
        if (!ControllerHasType(wHardware, nType))
            continue;
        POINT pt{200, y += 50};
        CBlockObj* pBlock = active.View().PlaceNewBlock(nType, &pt);
        ASSERT_NE(pBlock, nullptr) << nType;
        EXPECT_EQ(pBlock->m_nType, nType);
        // The class the view builds must have the same runtime class name as the one the factory
        // table lists for the type.
        EXPECT_STREQ(pBlock->GetRuntimeClass()->m_lpszClassName, FindBlockType(nType)->cls.pClass->m_lpszClassName);
        active.Doc().AddBlock(pBlock);
        // AddBlock gives every placed block a non-zero number.
        EXPECT_NE(pBlock->m_nNumber, 0) << nType;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
    // After every type is in, the document and the view must still agree on blocks, numbers and
    // selection.
    EXPECT_TRUE(DiagramIsConsistent(active.Doc(), &active.View()));
}

TEST(PlaceEveryPaletteType, InAnFbdDocumentOfEachGenerationAndALadDocument)
{
    PlaceEveryPaletteType(DOC_TYPE_FBD, kOlderHardware);
    // The sweep runs with the older code, with kWifiHardware, and with the newer code in a LAD
    // document.
    PlaceEveryPaletteType(DOC_TYPE_FBD, kWifiHardware);
    PlaceEveryPaletteType(DOC_TYPE_LAD, kNewerHardware);
}

// The memory table agrees with the sizes the block classes give themselves, except where the
// check counts a block otherwise: the rotations, shifts and the quadratic equation with nothing,
// the CRC block with 16 bytes where its record takes 12.
TEST(PlacementProgramBytes, AgreesWithTheClassesExceptWhereTheCheckCountsOtherwise)
{
    // These types are counted otherwise: the rotations, shifts and the quadratic equation at 0,
    // and CRC16 at 16. Every other function block must be counted at its own m_wProgramBytes.
    const std::map<int, WORD> counted = {{BT_ROL, 0}, {BT_ROR, 0}, {BT_SHL, 0}, {BT_SHR, 0}, {BT_QUAD, 0},
                                         {BT_CRC16, 16}};
    ActiveDocument active;
    // One document switched between the two codes. IsNewGeneration tells PlacementProgramBytes
    // which table row to use.
    for (WORD wHardware : {kOlderHardware, kWifiHardware}) {
        active.Doc().m_wHardwareCode = wHardware;
        for (const BlockTypeRow& entry : FactoryTypeRows()) {
            const int nType = entry.nType;
            // Only placeable function blocks that the controller has. Any other type would give
            // nullptr from PlaceNewBlock.
            if (!IsFunctionBlockType(nType) || !IsPlaceableType(nType) || !ControllerHasType(wHardware, nType))
                continue;
            POINT pt{100, 100};
            const std::unique_ptr<CBlockObj> pBlock(active.View().PlaceNewBlock(nType, &pt));
            ASSERT_NE(pBlock, nullptr) << nType;
            const auto found = counted.find(nType);
            // The table entry if the type is listed above, else the size the freshly built block
            // gives itself.
            const WORD wExpected = found != counted.end() ? found->second : pBlock->m_wProgramBytes;
            EXPECT_EQ(PlacementProgramBytes(nType, IsNewGeneration(wHardware)), wExpected) << nType;
        }
    }
}

TEST(PlacementRefusalId, KindsAndTheirTexts)
{
    // The relay coil and the inverted output share one refusal text.
    EXPECT_EQ(PlacementRefusalId(BT_RELAY_COIL), PlacementRefusalId(BT_INV_OUT));
    // The ladder and FBD analog outputs each have their own text id.
    EXPECT_EQ(PlacementRefusalId(BT_AOUT_LAD), 599u);
    EXPECT_EQ(PlacementRefusalId(BT_ANALOG_OUT), 586u);
    // The listed types and the code 999 have no refusal text and give 0.
    for (int nType : {BT_AND, BT_DPR, BT_MW, BT_MALE, BT_FEMALE, 999})
        EXPECT_EQ(PlacementRefusalId(nType), 0u) << nType;
}

// A main window that keeps a palette selection, as the main frame does.
class PaletteHostWnd : public CWnd, public IPaletteHost {
public:
    // Both values are set by SendRefresh before each command, and the view reads them back through
    // IPaletteHost.
    int GetPaletteFlag() const override { return m_nFlag; }
    int GetPaletteTypeCode() const override { return m_nType; }
    // A fixed white background, which no expectation here reads.
    COLORREF GetPaletteBackground() const override { return RGB(255, 255, 255); }

    int m_nFlag = 0;
    int m_nType = 0;
};

// The window becomes the thread's main window, through which the view finds its palette host.
class PaletteRefresh : public ::testing::Test {
protected:
    // m_thread is declared before m_host and m_active, so the thread outlives both.
    PaletteRefresh() { m_thread.m_pMainWnd = &m_host; }
    // Reset before the members are destroyed, so m_pMainWnd never points at the destroyed m_host.
    ~PaletteRefresh() override { m_thread.m_pMainWnd = nullptr; }

    // The command as the main frame's routing delivers it.
    void SendRefresh(int nFlag, int nType)
    {
        m_host.m_nFlag = nFlag;
        m_host.m_nType = nType;
        // TRUE shows the view handles ID_PALETTE_REFRESH itself through its command routing.
        EXPECT_TRUE(View().OnCmdMsg(ID_PALETTE_REFRESH, CN_COMMAND, nullptr, nullptr));
    }

    CVetlaView& View() { return m_active.View(); }

    CWinThread m_thread;
    PaletteHostWnd m_host;
    ActiveDocument m_active;
};

TEST_F(PaletteRefresh, ABlockItemEntersInsertModeAndTheTabChangeLeavesIt)
{
    // Flag 1 with a type code is a block item, which puts the view into insert mode with that
    // type.
    SendRefresh(1, BT_OR);
    EXPECT_EQ(View().EditMode(), EDIT_MODE_INSERT);
    EXPECT_EQ(View().PaletteType(), BT_OR);
    SendRefresh(0, 0);
    EXPECT_EQ(View().EditMode(), EDIT_MODE_SELECT);
    // Flag 0 is the pointer item: back to select mode, with the type left as it was.
    EXPECT_EQ(View().PaletteType(), BT_OR) << "the pointer item keeps the last type";
}

TEST_F(PaletteRefresh, ThePointerItemEndsARunningSimulation)
{
    // Starts a run, which makes this view g_pSimulatingView.
    View().OnSimulation();
    ASSERT_EQ(View().EditMode(), EDIT_MODE_SIMULATE);
    ASSERT_EQ(g_pSimulatingView, &View());
    // The pointer item stops the run: the view leaves simulation, the global is cleared and the
    // document's m_bSimulating drops to 0.
    SendRefresh(0, 0);
    EXPECT_EQ(View().EditMode(), EDIT_MODE_SELECT);
    EXPECT_EQ(g_pSimulatingView, nullptr);
    EXPECT_EQ(m_active.Doc().m_bSimulating, 0);
}

TEST_F(PaletteRefresh, ABlockItemAbandonsAHalfDrawnWire)
{
    // Connect mode, then a click at the centre of the AND's output pin 10 starts a wire.
    View().OnConnect();
    CBlockObj* pAnd = AddNew(m_active.Doc(), BT_AND, 200, 100);
    CRect rcPin;
    ASSERT_TRUE(GetBlockPinRect(&rcPin, pAnd, 10));
    View().WireTool().ClickAt(rcPin.CenterPoint().x, rcPin.CenterPoint().y);
    ASSERT_TRUE(View().WireTool().IsDrawing());
    // Choosing a block item drops the half-drawn wire and enters insert mode.
    SendRefresh(1, BT_AND);
    EXPECT_EQ(View().WireTool().IsDrawing(), FALSE);
    EXPECT_EQ(View().EditMode(), EDIT_MODE_INSERT);
}

TEST_F(PaletteRefresh, WithoutAPaletteHostNothingChanges)
{
    // With no main window there is no host, so the handler returns without touching the mode.
    m_thread.m_pMainWnd = nullptr;
    View().OnConnect();
    View().OnPaletteRefresh();
    EXPECT_EQ(View().EditMode(), EDIT_MODE_CONNECT);
}

} // namespace
