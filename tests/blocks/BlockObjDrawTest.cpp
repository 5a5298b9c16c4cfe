/*
 * Tests how CBlockObj draws itself onto a RecordingSurface behind a CDC: the highlight polygon,
 * the four selection handles, DrawSim's state colour, the ON/OFF label under the output pin, and
 * operand comment lines, including ladder comments looked up through the operand. CountingBlock
 * overrides Simulate and Draw so a test can see the colour a caller chose and whether a step ran
 * before drawing. Each BlockDraw test gets a fresh surface, and the tests read back its records in
 * order.
 */
#include "BlockObjTest.h"

#include "blocks/BlockLadder.h"
#include "blocks/BlockTypes.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/RecordingSurface.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = RecordingSurface::Kind;

// A block whose step is counted, to see DrawSim step before it draws.
class CountingBlock : public CBlockObj {
public:
    // Placed at (100, 100) with a 25 x 36 body and one input, so its corners and pin 10 rectangle
    // have known coordinates.
    CountingBlock() : CBlockObj(BT_AND, 1)
    {
        m_ptPos = CPoint(100, 100);
        m_nWidth = 25;
        m_nHeight = 36;
    }
    // Counts each step and drives the output high, so a step made before drawing would show in
    // m_nStepsAtDraw and in the colour.
    BOOL Simulate(const CSimContext*) override
    {
        ++m_nSteps;
        m_nPinValue[10] = 1;
        return TRUE;
    }
    // Records only the colour and the step count at that moment; nothing reaches the surface
    // through this override.
    void Draw(const CSimContext*, CDC*, BOOL, COLORREF crColor) override
    {
        m_crDrawn = crColor;
        m_nStepsAtDraw = m_nSteps;
    }
    int m_nSteps = 0;
    // -1 means Draw was never called.
    int m_nStepsAtDraw = -1;
    // A value no RGB colour takes, meaning not drawn yet.
    COLORREF m_crDrawn = 0xFFFFFFFF;
};

std::vector<POINT> Points(std::initializer_list<POINT> points)
{
    // Turns a brace list of points into a vector, for comparison with a record's points.
    return points;
}

// Compares the lengths first, then each point's x and y in order.
bool SamePoints(const std::vector<POINT>& a, const std::vector<POINT>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    }
    return true;
}

class BlockDraw : public ::testing::Test {
protected:
    RecordingSurface m_surface;
    // Declared after m_surface so the surface exists before the CDC that draws on it is
    // constructed.
    CDC m_dc{m_surface};
};

TEST_F(BlockDraw, HighlightFillsTheBodyPolygon)
{
    CountingBlock block;
    block.DrawHighlight(&m_dc, RGB(255, 0, 0), TRUE);
    ASSERT_EQ(m_surface.Records().size(), 1u) << m_surface.Dump();
    const auto& body = m_surface.Records()[0];
    EXPECT_EQ(body.kind, Kind::Polygon);
    // The polygon runs over the body corners (100, 100) to (125, 136), starting at the top left
    // and going down first.
    EXPECT_TRUE(SamePoints(body.points, Points({{100, 100}, {100, 136}, {125, 136}, {125, 100}})))
        << m_surface.Dump();
    EXPECT_EQ(body.state.pen.crColour, RGB(255, 0, 0));
    // The pen takes the colour passed in; the brush colour is fixed whatever colour is passed.
    EXPECT_EQ(body.state.brush.crColour, RGB(255, 222, 140));
}

TEST_F(BlockDraw, SelectedBlockGetsFourRedHandles)
{
    CountingBlock block;
    block.DrawSelected(nullptr, &m_dc);
    EXPECT_EQ(block.m_crDrawn, RGB(0, 0, 0)) << "black outside a simulation";
    ASSERT_EQ(m_surface.Records().size(), 4u) << m_surface.Dump();
    // Record 2 is the bottom-right handle: an 8 x 8 square centred on the corner (125, 136).
    EXPECT_TRUE(SamePoints(m_surface.Records()[2].points,
                           Points({{121, 132}, {121, 140}, {129, 140}, {129, 132}})));
    for (const auto& handle : m_surface.Records())
        EXPECT_EQ(handle.state.brush.crColour, RGB(255, 0, 0));

    CSimContext sim;
    sim.bSimulating = TRUE;
    block.m_nPinValue[10] = 0;
    // In a simulation with the output low, the block is drawn blue.
    block.DrawSelected(&sim, &m_dc);
    EXPECT_EQ(block.m_crDrawn, RGB(0, 0, 255));
}

// The scan steps the blocks before the paint draws them: drawing steps nothing.
TEST_F(BlockDraw, DrawSimDrawsInTheStateColourWithoutAStep)
{
    CountingBlock block;
    block.m_nPinValue[10] = 1;
    block.DrawSim(nullptr, &m_dc);
    // DrawSim makes no step, so m_nStepsAtDraw stays 0. The colour follows the output already set:
    // 1 gives red, 0 gives blue.
    EXPECT_EQ(block.m_nStepsAtDraw, 0);
    EXPECT_EQ(block.m_crDrawn, RGB(255, 0, 0));
    block.m_nPinValue[10] = 0;
    block.DrawSim(nullptr, &m_dc);
    EXPECT_EQ(block.m_crDrawn, RGB(0, 0, 255));
}

TEST_F(BlockDraw, StateLabelBelowTheOutputPin)
{
    CountingBlock block;  // pin 10 rectangle: (123, 114) - (132, 122)
    block.DrawStateLabel(nullptr, &m_dc);
    ASSERT_EQ(m_surface.Records().size(), 1u) << m_surface.Dump();
    const auto& text = m_surface.Records()[0];
    EXPECT_EQ(text.kind, Kind::Text);
    EXPECT_EQ(text.text, u"OFF");
    // The label sits just below the output pin's rectangle, which ends at y 122.
    EXPECT_EQ(text.points[0].x, 126);
    EXPECT_EQ(text.points[0].y, 125);
    EXPECT_EQ(text.state.crText, RGB(0, 0, 0));
    EXPECT_EQ(text.state.font.lfHeight, 12);
    EXPECT_EQ(text.state.font.lfWidth, 6);

    m_surface.Clear();
    block.m_nPinValue[10] = 1;
    block.DrawStateLabel(nullptr, &m_dc);
    ASSERT_EQ(m_surface.Records().size(), 1u);
    EXPECT_EQ(m_surface.Records()[0].text, u"ON");
    EXPECT_EQ(m_surface.Records()[0].state.crText, RGB(255, 0, 0));

    m_surface.Clear();
    // The label depends on the output pin's kind, not its value.
    block.m_nPinKind[10] = PINKIND_NONE;  // no output kind: no label
    block.DrawStateLabel(nullptr, &m_dc);
    EXPECT_TRUE(m_surface.Records().empty());
}

std::vector<std::u16string> CommentLines(const RecordingSurface& surface)
{
    // Collects the text of every record in drawing order, whatever kind of record it is.
    std::vector<std::u16string> lines;
    for (const auto& record : surface.Records())
        lines.push_back(record.text);
    return lines;
}

TEST_F(BlockDraw, OperandCommentLinesStandAboveTheElement)
{
    CountingBlock block;
    block.m_strComment = _T("first\r\nsecond");
    int nLineHeight = 12;
    // With a line height of 12 and two lines, the first line starts 36 above the block top and the
    // second 24 above it, both at the block's x.
    block.DrawOperandComment(&m_dc, &nLineHeight);
    ASSERT_EQ(m_surface.Records().size(), 2u) << m_surface.Dump();
    EXPECT_EQ(m_surface.Records()[0].text, u"first");
    EXPECT_EQ(m_surface.Records()[0].points[0].y, 100 - 36);
    EXPECT_EQ(m_surface.Records()[1].text, u"second");
    EXPECT_EQ(m_surface.Records()[1].points[0].y, 100 - 24);
    EXPECT_EQ(m_surface.Records()[1].points[0].x, 100);

    m_surface.Clear();
    block.m_bShowComment = 0;
    block.DrawOperandComment(&m_dc, &nLineHeight);
    EXPECT_TRUE(m_surface.Records().empty());
}

TEST_F(BlockDraw, LadderCommentsComeFromTheOperand)
{
    TestDocument active(DOC_TYPE_LAD);
    CVetlaDoc& doc = active.Doc();
    // Comments held by the document for operand numbers 100, 600 and 4000.
    doc.m_mapOperandComment.SetAt(100, _T("start button"));
    doc.m_mapOperandComment.SetAt(600, _T("motor"));
    doc.m_mapOperandComment.SetAt(4000, _T("level"));
    auto* pCoil = active.Add(new CBlockRelayCoil(BT_RELAY_COIL), 21000);
    pCoil->m_nOperand = 600;
    auto* pBlock = active.Add(new CBlockObj(BT_AND, 4), 9000);
    pBlock->m_strComment = _T("gate");
    auto* pMake = active.Add(new CBlockMake(BT_MAKE));
    pMake->m_strComment = _T("own");
    auto* pAContact = active.Add(new CBlockAContact(BT_ACONTACT));
    int nLineHeight = 12;

    struct Case {
        CBlockObj* pElement;
        int nOperand;
        const char16_t* text;
    } cases[] = {
        {pMake, 100, u"start button"}, {pMake, 21000, u"motor"}, {pMake, 9000, u"gate"},
        {pMake, 12345, u"own"},        {pCoil, 600, u"motor"},   {pAContact, 4000, u"level"},
        {pAContact, 9000, u"gate"},
    };
    // The same elements are reused, so each case clears the surface and sets the operand before
    // drawing.
    for (const Case& c : cases) {
        m_surface.Clear();
        c.pElement->m_nOperand = c.nOperand;
        c.pElement->DrawOperandComment(&m_dc, &nLineHeight);
        EXPECT_EQ(CommentLines(m_surface), std::vector<std::u16string>{c.text}) << c.nOperand;
    }
}

}  // namespace
