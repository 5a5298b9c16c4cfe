/*
 * Exercises the split of one wire into a Female and Male connector pair and the join back into one
 * wire. It covers the order of spots a new connector is tried at, where Separate puts the pair,
 * and how it falls back at the sheet's edge or when no spot is free. It also covers the view's
 * Separate, Join, go-to-partner and cut/join-mode commands. Most tests build a wire with Build,
 * cut it with Separate, look the connectors up by NUM_FEMALE and NUM_MALE, and end on
 * DiagramIsConsistent. The parameterised suite at the end decodes one program into two documents
 * and cuts every crossing wire at once in one of them. In the other it separates each crossing
 * wire in turn, and the two documents' Describe texts must match.
 */
#include "editor/EditDocuments.h"

#include "blocks/BlockConnector.h"
#include "codec/ImageDecoder.h"
#include "codec/ImageEncoder.h"
#include "codec/VetlaCoreRule.h"
#include "document/ConnectorSearch.h"
#include "editor/DiagramEditHelpers.h"
#include "platform/core/CmdTarget.h"
#include "support/DecodeRoundTrip.h"
#include "support/LargestDiagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <memory>
#include <utility>
#include <vector>

namespace {

using ConnectorPairTest = EditingTest;

// Pins the first eleven offsets of the search for both kinds. The Female gets the Male's offsets
// with x negated, so where the Male tries spots to the right, the Female tries them to the left.
TEST_F(ConnectorPairTest, SearchOrderRunsOutwardInRings)
{
    EditDocument& d = NewDocument();
    std::unique_ptr<CBlockObj> pMale(NewConnector(d.Doc(), BT_MALE, nullptr, nullptr));
    std::unique_ptr<CBlockObj> pFemale(NewConnector(d.Doc(), BT_FEMALE, nullptr, nullptr));
    const std::vector<std::pair<int, int>> expected = {{0, 0},  {0, -1}, {0, 1},  {1, 0},  {0, -2}, {0, 2},
                                                       {1, -1}, {1, 1},  {1, -2}, {1, 2},  {2, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        POINT offset = ConnectorSearchOffset(pMale.get(), int(i));
        EXPECT_EQ(std::pair(int(offset.x), int(offset.y)), expected[i]) << i;
        offset = ConnectorSearchOffset(pFemale.get(), int(i));
        EXPECT_EQ(std::pair(int(offset.x), int(offset.y)), std::pair(-expected[i].first, expected[i].second)) << i;
    }
    // Index 135 is the last offset the test expects, (7, 8). One past it, index 136 gives (0, 0)
    // again.
    POINT last = ConnectorSearchOffset(pMale.get(), 135);
    EXPECT_EQ(std::pair(int(last.x), int(last.y)), std::pair(7, 8));
    last = ConnectorSearchOffset(pMale.get(), 136);
    EXPECT_EQ(std::pair(int(last.x), int(last.y)), std::pair(0, 0));
}

TEST_F(ConnectorPairTest, SeparatePutsTheFemaleBeforeTheInputAndTheMaleAfterTheOutput)
{
    EditDocument& d = NewDocument();
    const Wired w = Build(d);
    // The undo index is read before the cut so the test can prove that Separate records exactly
    // one step.
    const int nUndoBefore = d.Doc().m_undo.m_nIndex;
    Separate(d, w.pLine);

    CBlockObj* pFemale = d.Doc().FindBlockByNumber(NUM_FEMALE);
    CBlockObj* pMale = d.Doc().FindBlockByNumber(NUM_MALE);
    ASSERT_NE(pFemale, nullptr);
    ASSERT_NE(pMale, nullptr);
    EXPECT_TRUE(pFemale->IsKindOf(RUNTIME_CLASS(CBlockFemale)));
    EXPECT_TRUE(pMale->IsKindOf(RUNTIME_CLASS(CBlockMale)));
    // The Female stands 35 left of and 5 above the input pin point, and the Male 20 right of and 5
    // above the output pin point. The 15 by 10 size is the Female's.
    EXPECT_EQ(pFemale->m_ptPos, CPoint(w.ptInput.x - 35, w.ptInput.y - 5));
    EXPECT_EQ(pMale->m_ptPos, CPoint(w.ptOutput.x + 20, w.ptOutput.y - 5));
    EXPECT_EQ(pFemale->m_nWidth, 15);
    EXPECT_EQ(pFemale->m_nHeight, 10);

    // Two wires: Q1's input from the Female, the Male's input from I1.
    ASSERT_EQ(d.Lines().size(), 2u);
    CConnectLineObj* pIntoFemale = d.Doc().FindLineToConnector(pFemale);
    CConnectLineObj* pIntoMale = d.Doc().FindLineToConnector(pMale);
    ASSERT_NE(pIntoFemale, nullptr);
    ASSERT_NE(pIntoMale, nullptr);
    // Each wire found by FindLineToConnector has the original block, not the connector, as its
    // m_pStartBlock.
    EXPECT_EQ(pIntoFemale->m_pStartBlock, w.pOut);
    EXPECT_EQ(pIntoMale->m_pStartBlock, w.pIn);
    // Q1's pin 0 now names the Female's number as its source and the Male's pin 0 names I1, so the
    // pin sources agree with the drawn wires.
    EXPECT_EQ(w.pOut->m_nPinSource[0], NUM_FEMALE);
    EXPECT_EQ(pMale->m_nPinSource[0], w.pIn->m_nNumber);
    // The cut is one step of undo.
    EXPECT_EQ(d.Doc().m_undo.m_nIndex, nUndoBefore + 1);
    EXPECT_TRUE(DiagramIsConsistent(d.Doc(), &d.View()));
}

TEST_F(ConnectorPairTest, ATakenSpotMovesTheMaleOneGridStepUp)
{
    EditDocument& d = NewDocument();
    const Wired w = Build(d);
    // This AND stands 3 right of and 2 below the Male's first spot (output.x + 20, output.y - 5)
    // and overlaps it. The search moves on to offset (0, -1), which here means 20 units up.
    d.Block(BT_AND, w.ptOutput.x + 23, w.ptOutput.y - 3);
    Separate(d, w.pLine);
    CBlockObj* pMale = d.Doc().FindBlockByNumber(NUM_MALE);
    ASSERT_NE(pMale, nullptr);
    EXPECT_EQ(pMale->m_ptPos, CPoint(w.ptOutput.x + 20, w.ptOutput.y - 5 - 20));
    EXPECT_TRUE(DiagramIsConsistent(d.Doc(), &d.View()));
}

// Beside an input at the sheet's left edge every spot further left is off the sheet, where the
// Female could be neither seen nor clicked: it is searched to the right instead, onto the sheet
// and clear of the block it feeds.
TEST_F(ConnectorPairTest, AFemaleAtTheLeftBorderIsSearchedTheOtherWayOntoTheSheet)
{
    EditDocument& d = NewDocument();
    // Built at (20, 300), the input pin lies so near the left edge that the Female's first spot,
    // 35 left of it, has a negative x.
    const Wired w = Build(d, CPoint(20, 300));
    ASSERT_LT(w.ptInput.x - 35, 0) << "the Female's first spot is off the sheet";
    Separate(d, w.pLine);
    CBlockObj* pFemale = d.Doc().FindBlockByNumber(NUM_FEMALE);
    ASSERT_NE(pFemale, nullptr);
    // The Female's rectangle must lie strictly inside the scroll extent and must not overlap the
    // block it feeds.
    const CRect rc = BlockRect(*pFemale);
    const CSize extent = d.View().GetTotalSize();
    EXPECT_GT(rc.left, 0);
    EXPECT_GT(rc.top, 0);
    EXPECT_LT(rc.right, extent.cx);
    EXPECT_LT(rc.bottom, extent.cy);
    CRect rcCommon;
    const CRect rcFed = BlockRect(*w.pOut);
    EXPECT_FALSE(rcCommon.IntersectRect(&rc, &rcFed));
    const CPoint centre = rc.CenterPoint();
    // Hit-testing its centre returns the Female itself, so no other block covers it.
    EXPECT_EQ(d.Doc().BlockAtPoint(centre.x, centre.y), pFemale) << "it can be clicked";
    EXPECT_EQ(w.pOut->m_nPinSource[0], NUM_FEMALE);
    EXPECT_TRUE(DiagramIsConsistent(d.Doc(), &d.View()));
}

// A connector made off the sheet where no spot is free either way still goes onto the sheet.
TEST_F(ConnectorPairTest, WithNoFreeSpotAConnectorMadeOffTheSheetIsMovedOntoIt)
{
    EditDocument& d = NewDocument();
    d.Block(BT_AND, 5, 5);  // with its margins it takes every spot of a 40 x 40 sheet
    std::unique_ptr<CBlockObj> pFemale(NewConnector(d.Doc(), BT_FEMALE, nullptr, nullptr));
    // The Female starts 19 units left of the sheet. With no free spot, PlaceConnectorFree moves it
    // 20 to the right to x 1, keeps y at 10, and makes m_ptPos2 follow.
    pFemale->m_ptPos = CPoint(-19, 10);
    PlaceConnectorFree(d.Doc(), *pFemale, CSize(40, 40));
    EXPECT_EQ(pFemale->m_ptPos, CPoint(1, 10));
    EXPECT_EQ(pFemale->m_ptPos2, pFemale->m_ptPos);
}

// Without room for the pair the wire stays: the check comes before anything is removed.
TEST_F(ConnectorPairTest, WithoutRoomForThePairNothingChanges)
{
    EditDocument& d = NewDocument();
    const Wired w = Build(d);
    // 1900 Males stacked at (1900, 1400) fill the document so that no room is left for a new pair.
    for (int i = 0; i < 1900; ++i) {
        CBlockObj* pMale = NewConnector(d.Doc(), BT_MALE, nullptr, nullptr);
        pMale->m_ptPos = CPoint(1900, 1400);
        d.Doc().m_blockList.AddTail(pMale);
    }
    // Cut/join mode is entered first, so the failed Separate can be seen to drop back to select
    // mode.
    d.View().OnCutJoinConnection();
    // The saved bytes before and after are compared, so any change at all fails the test, not only
    // a change to the wires.
    const Bytes before = d.Saved();
    Separate(d, w.pLine);
    EXPECT_EQ(d.Saved(), before);
    EXPECT_EQ(d.View().EditMode(), EDIT_MODE_SELECT);
    ASSERT_EQ(d.Lines().size(), 1u);
    EXPECT_EQ(d.Lines()[0], w.pLine);
}

TEST_F(ConnectorPairTest, JoinLeavesOneWireBetweenTheFarPins)
{
    // The join runs twice: once with the Female as the current block and once with the wire into
    // the Male as the current line.
    for (const bool bFromWire : {false, true}) {
        EditDocument& d = NewDocument();
        Activate(d);
        const Wired w = Build(d);
        Separate(d, w.pLine);
        CBlockObj* pFemale = d.Doc().FindBlockByNumber(NUM_FEMALE);
        ASSERT_NE(pFemale, nullptr);
        CConnectLineObj* pToMale = d.Doc().FindLineToConnector(d.Doc().FindBlockByNumber(NUM_MALE));
        d.View().SetCurrentObjects(bFromWire ? nullptr : pFemale, bFromWire ? pToMale : nullptr, nullptr);
        d.View().JoinConnectorPair();

        EXPECT_EQ(d.CountType(BT_MALE) + d.CountType(BT_FEMALE), 0) << bFromWire;
        ASSERT_EQ(d.Lines().size(), 1u) << bFromWire;
        CConnectLineObj* pLine = d.Lines()[0];
        // The surviving wire may run either way between I1 and Q1, so both orders are accepted.
        const bool bJoins = (pLine->m_pStartBlock == w.pOut && pLine->m_pEndBlock == w.pIn) ||
                            (pLine->m_pStartBlock == w.pIn && pLine->m_pEndBlock == w.pOut);
        EXPECT_TRUE(bJoins) << bFromWire;
        // Q1's pin 0 names I1 again instead of the removed Female.
        EXPECT_EQ(w.pOut->m_nPinSource[0], w.pIn->m_nNumber);
        EXPECT_TRUE(DiagramIsConsistent(d.Doc(), &d.View()));
    }
}

TEST_F(ConnectorPairTest, SeparateCommandCutsAtThePressPointAndJoinsAPair)
{
    EditDocument& d = NewDocument();
    const Wired w = Build(d);
    // A point on the wire's horizontal run at I1's height.
    d.View().SetPressPoint(CPoint(w.ptOutput.x + 40, w.ptOutput.y));
    // OnWireSeparate acts on the wire under the press point: here it cuts the wire, giving one
    // pair and two wires.
    d.View().OnWireSeparate();
    EXPECT_EQ(d.CountType(BT_FEMALE), 1);
    EXPECT_EQ(d.Lines().size(), 2u);

    // On a wire into a connector the same command joins the pair again.
    CBlockObj* pMale = d.Doc().FindBlockByNumber(NUM_MALE);
    ASSERT_NE(pMale, nullptr);
    const CPoint ptMaleIn = PinCentre(pMale, 0);
    // Pressed 6 units left of the Male's input pin centre, the point lands on the wire into the
    // Male, so the same command joins the pair instead of cutting.
    d.View().SetPressPoint(CPoint(ptMaleIn.x - 6, ptMaleIn.y));
    d.View().OnWireSeparate();
    EXPECT_EQ(d.CountType(BT_FEMALE), 0);
    EXPECT_EQ(d.Lines().size(), 1u);
    EXPECT_TRUE(DiagramIsConsistent(d.Doc(), &d.View()));
}

TEST_F(ConnectorPairTest, ARungAtThePowerRailIsOnlyUnselected)
{
    EditDocument& d = NewDocument(DOC_TYPE_LAD);
    CBlockObj* pContact = d.Block(BT_MAKE, 200, 100);
    // In a ladder document the rung runs from the power rail to the contact's pin 0.
    CConnectLineObj* pRung = d.Wire(d.Rail(), 10, pContact, 0);
    d.Select(pRung);
    const Bytes before = d.Saved();
    // The press point is halfway along the rung, at its end's height.
    d.View().SetPressPoint(CPoint((pRung->m_ptStart.x + pRung->m_ptEnd.x) / 2, pRung->m_ptEnd.y));
    d.View().OnWireSeparate();
    // The saved bytes stay the same, and the only effect is that the rung's selection is cleared.
    EXPECT_EQ(d.Saved(), before);
    EXPECT_FALSE(pRung->m_bLineSelected);
    EXPECT_TRUE(DiagramIsConsistent(d.Doc(), &d.View()));
}

TEST_F(ConnectorPairTest, GoToPartnerSelectsThePartner)
{
    EditDocument& d = NewDocument();
    const Wired w = Build(d);
    Separate(d, w.pLine);
    CBlockObj* pFemale = d.Doc().FindBlockByNumber(NUM_FEMALE);
    CBlockObj* pMale = d.Doc().FindBlockByNumber(NUM_MALE);
    d.View().SetCurrentObjects(pFemale, nullptr, nullptr);
    d.View().OnGoToPartner();
    EXPECT_EQ(d.View().CurrentBlock(), pMale);
    EXPECT_TRUE(pMale->m_bSelected);
    EXPECT_FALSE(pFemale->m_bSelected);
    EXPECT_EQ(d.View().Selection().Blocks().GetCount(), 1);
    EXPECT_TRUE(DiagramIsConsistent(d.Doc(), &d.View()));
}

TEST_F(ConnectorPairTest, OnlyWiresThatCrossABlockAreCut)
{
    EditDocument& d = NewDocument();
    // The AND at (300, 100) stands across the wire built at (600, 100). The second input and
    // output, at y 500, get a wire that meets no block.
    const Wired crossing = Build(d, CPoint(600, 100));
    d.Block(BT_AND, 300, 100);
    CBlockObj* pIn2 = d.Block(BT_IN, 100, 500);
    CBlockObj* pOut2 = d.Block(BT_OUT, 600, 500);
    CConnectLineObj* pClear = d.Wire(pIn2, 10, pOut2, 0);
    // The test expects 0 from CutWiresCrossingBlocks and exactly one new Male and one new Female.
    EXPECT_EQ(d.View().CutWiresCrossingBlocks(), 0);
    EXPECT_EQ(d.CountType(BT_MALE), 1);
    EXPECT_EQ(d.CountType(BT_FEMALE), 1);
    // The cut wire's memory may already hold one of the new wires: the wires are told apart by
    // their ends, not by their addresses.
    const std::vector<CConnectLineObj*> lines = d.Lines();
    const auto joins = [&lines](const CBlockObj* pFrom, const CBlockObj* pTo) {
        return std::count_if(lines.begin(), lines.end(), [&](const CConnectLineObj* pLine) {
            return pLine->m_pStartBlock == pFrom && pLine->m_pEndBlock == pTo;
        });
    };
    EXPECT_EQ(joins(crossing.pIn, crossing.pOut), 0);
    // The clear wire keeps its address because it is never cut, so it is also counted by pointer.
    // The three wires left are that wire and the two on either side of the pair.
    EXPECT_EQ(joins(pIn2, pOut2), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), pClear), 1);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_TRUE(DiagramIsConsistent(d.Doc(), &d.View()));
}

TEST_F(ConnectorPairTest, CutJoinModeTogglesAndIsOfferedWithWires)
{
    EditDocument& d = NewDocument();
    CCmdUI empty;
    d.View().OnUpdateCutJoinConnection(&empty);
    // With no wires in the document the command is disabled.
    EXPECT_FALSE(empty.m_bEnabled);
    Build(d);
    // The command toggles: the first call enters cut/join mode, which the update handler then
    // shows as enabled and checked, and the second call returns to select mode.
    d.View().OnCutJoinConnection();
    EXPECT_EQ(d.View().EditMode(), EDIT_MODE_CUT_JOIN);
    CCmdUI ui;
    d.View().OnUpdateCutJoinConnection(&ui);
    EXPECT_TRUE(ui.m_bEnabled);
    EXPECT_EQ(ui.m_nCheck, 1);
    d.View().OnCutJoinConnection();
    EXPECT_EQ(d.View().EditMode(), EDIT_MODE_SELECT);
}

// ---- the cut of an uploaded diagram against separating its wires one by one ----

// The program build() makes, encoded and decoded into the document as an upload gives it.
void DecodeInto(EditDocument& d, const std::function<void(CVetlaDoc&)>& build)
{
    CVetlaDoc source;
    source.m_wHardwareCode = HW_NEWER;
    // The program is built in a separate document, so the target document receives only what the
    // image carries.
    build(source);
    int nTexts = 0;
    for (POSITION pos = source.m_blockList.GetHeadPosition(); pos;)
        nTexts += static_cast<CBlockObj*>(source.m_blockList.GetNext(pos))->m_nType == BT_MSGTEXT;
    CVetlaCoreRule encoder;
    encoder.m_pDoc = &source;
    ASSERT_TRUE(encoder.AllocImageBuffers(CODEC_MODE_DOWNLOAD, nTexts));
    ASSERT_TRUE(BuildProgramImage(encoder, {2026, 3, 0, 14, 9, 26, 53, 0}).bOk);
    // The two program images and then the text area are joined into one buffer in that order, and
    // the codec is filled from that buffer for decoding.
    Bytes image(encoder.Image(0).begin(), encoder.Image(0).end());
    image.insert(image.end(), encoder.Image(1).begin(), encoder.Image(1).end());
    image.insert(image.end(), encoder.TextArea().begin(), encoder.TextArea().end());
    CVetlaCoreRule upload;
    decode_round_trip::FillCodec(upload, image.data(), image.size());
    ASSERT_TRUE(DecodeProgramImage(upload, d.Doc()).bOk);
    // Scroll sizes are refreshed after decoding so the view's total size follows the decoded
    // diagram.
    d.View().UpdateScrollSizes();
}

// One input feeding the first pin of nGates AND gates, each gate feeding the next one's
// second pin: the layout runs the gates down a staircase that the input's wires cross.
void BuildFanOut(CVetlaDoc& doc, int nGates)
{
    CBlockObj* pInput = CreateBlockForType(BT_IN, nullptr, &doc);
    doc.AddBlock(pInput);
    CBlockObj* pLast = nullptr;
    for (int i = 0; i < nGates; ++i) {
        CBlockObj* pGate = CreateBlockForType(BT_AND, nullptr, &doc);
        doc.AddBlock(pGate);
        // Every gate's pin 0 reads the input and pin 1 reads the gate before it. The first gate
        // has no gate before it, so its pin 1 keeps whatever CreateBlockForType gave it.
        pGate->m_nPinSource[0] = pInput->m_nNumber;
        if (pLast)
            pGate->m_nPinSource[1] = pLast->m_nNumber;
        pLast = pGate;
    }
}

void BuildEighthOfLargest(CVetlaDoc& doc)
{
    // The factory adds each block to doc as soon as it is made. The link callback records a wire
    // only as pTo's pin source naming pFrom's number, and 8 is passed on to BuildLargestDiagram.
    BuildLargestDiagram(
        doc,
        [&doc](int nType) {
            CBlockObj* pBlock = CreateBlockForType(nType, nullptr, &doc);
            doc.AddBlock(pBlock);
            return pBlock;
        },
        [](CBlockObj* pFrom, CBlockObj* pTo, int nPin) { pTo->m_nPinSource[nPin] = pFrom->m_nNumber; }, 8);
}

// A segment meets the block widened by 2 at the sides and 5 on top.
bool CrossesAnyBlock(EditDocument& d, const CConnectLineObj& line)
{
    for (const CBlockObj* pBlock : d.Blocks()) {
        CRect rcBlock(pBlock->m_ptPos.x, pBlock->m_ptPos.y, pBlock->m_ptPos.x + pBlock->m_nWidth,
                      pBlock->m_ptPos.y + pBlock->m_nHeight);
        // The block grows by 2 on the left and right and by 5 at the top, with nothing added at
        // the bottom.
        rcBlock.InflateRect(2, 5, 2, 0);
        for (INT_PTR i = 1; i < line.m_arrVertices.GetSize(); ++i) {
            const CPoint a = line.m_arrVertices[i - 1];
            const CPoint b = line.m_arrVertices[i];
            CRect rcSegment(a, b);
            rcSegment.NormalizeRect();
            // A horizontal segment is widened by 2 up and down only, and a vertical one by 2 left
            // and right only. A slanted segment is widened both ways, and a zero-length one (a ==
            // b) only left and right.
            rcSegment.InflateRect(a.x == b.x || a.y != b.y ? 2 : 0, a.x != b.x ? 2 : 0);
            CRect rcCommon;
            if (rcCommon.IntersectRect(&rcSegment, &rcBlock))
                return true;
        }
    }
    return false;
}

// The blocks with their places and pin sources, and the wires with their ends and vertices.
std::string Describe(EditDocument& d)
{
    // Blocks and then wires are written in the order Blocks() and Lines() give them. Two documents
    // therefore give equal text only when the same order holds the same types, numbers, places,
    // pin sources, ends and vertices.
    std::ostringstream out;
    for (const CBlockObj* pBlock : d.Blocks()) {
        out << pBlock->m_nType << ' ' << pBlock->m_nNumber << " @" << pBlock->m_ptPos.x << ',' << pBlock->m_ptPos.y << ':';
        for (int nPin = 0; nPin < BLOCK_PIN_COUNT; ++nPin)
            out << ' ' << pBlock->m_nPinSource[nPin];
        out << '\n';
    }
    for (const CConnectLineObj* pLine : d.Lines()) {
        out << pLine->m_nStartBlock << '.' << pLine->m_nStartPin << " > " << pLine->m_nEndBlock << '.'
            << pLine->m_nEndPin << ':';
        for (INT_PTR i = 0; i < pLine->m_arrVertices.GetSize(); ++i)
            out << ' ' << pLine->m_arrVertices[i].x << ',' << pLine->m_arrVertices[i].y;
        out << '\n';
    }
    return out.str();
}

using NamedProgram = std::pair<const char*, std::function<void(CVetlaDoc&)>>;

// Each parameter pairs a name for the test instance with the function that builds its program.
class CrossingCutTest : public ConnectorPairTest, public ::testing::WithParamInterface<NamedProgram> {};

TEST_P(CrossingCutTest, GivesTheWiresOfSeparatingEachCrossingWireInTurn)
{
    EditDocument& cut = NewDocument();
    EditDocument& separated = NewDocument();
    DecodeInto(cut, GetParam().second);
    DecodeInto(separated, GetParam().second);
    // Both documents decode the same program, and this assertion makes sure they start out
    // identical.
    ASSERT_EQ(Describe(cut), Describe(separated));
    // One document is cut in a single call. In the other, each wire found crossing a block is
    // separated by hand.
    cut.View().CutWiresCrossingBlocks();
    int nSeparated = 0;
    for (CConnectLineObj* pLine : separated.Lines()) {
        // Wires that end at a connector, such as those Separate makes, are skipped, as are wires
        // that meet no block.
        if (IsConnectorBlock(pLine->m_pStartBlock) || IsConnectorBlock(pLine->m_pEndBlock) ||
            !CrossesAnyBlock(separated, *pLine))
            continue;
        Separate(separated, pLine);
        ++nSeparated;
    }
    // At least one wire must have been separated, or the two texts would match without anything
    // being compared.
    EXPECT_GT(nSeparated, 0);
    EXPECT_EQ(Describe(cut), Describe(separated));
    // Every wire ends on its pin, also where a connector stands close to another.
    EXPECT_TRUE(DiagramIsConsistent(cut.Doc(), &cut.View()));
    EXPECT_TRUE(DiagramIsConsistent(separated.Doc(), &separated.View()));
}

// The first member of each pair becomes the instance's name, FanOut or EighthOfLargest.
INSTANTIATE_TEST_SUITE_P(UploadedPrograms, CrossingCutTest,
                         ::testing::Values(NamedProgram{"FanOut", [](CVetlaDoc& doc) { BuildFanOut(doc, 30); }},
                                           NamedProgram{"EighthOfLargest", BuildEighthOfLargest}),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace
