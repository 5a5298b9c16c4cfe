/*
 * Checks the rectangle, point and size value types: memory layout, half-open containment,
 * intersection and union with their empty-rectangle rules, normalizing, inflating, offsetting, and
 * point and size arithmetic. Each test builds values directly and compares whole rectangles
 * through SameRect, so a failure prints all four edges of both rectangles rather than a bare
 * false.
 */
#include "platform/core/Geometry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

::testing::AssertionResult SameRect(const RECT& actual, const RECT& expected)
{
    // Compares through CRect's equality with a RECT, so plain RECT and CRect values both pass. On
    // a mismatch the message lists the edges in left, top, right, bottom order.
    if (CRect(actual) == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.left << "," << actual.top << "," << actual.right << ","
           << actual.bottom << ") instead of (" << expected.left << "," << expected.top << ","
           << expected.right << "," << expected.bottom << ")";
}

}  // namespace

TEST(Geometry, RectIsSixteenRawBytesInFieldOrder)
{
    // Copies the object's bytes into four LONGs. This passes only if CRect stores nothing but the
    // edges, in left, top, right, bottom order, so a CRect can be copied byte for byte where a
    // RECT is expected.
    const CRect rect(1, 2, 3, 4);
    LONG raw[4];
    std::memcpy(raw, &rect, sizeof rect);
    EXPECT_EQ(raw[0], 1);
    EXPECT_EQ(raw[1], 2);
    EXPECT_EQ(raw[2], 3);
    EXPECT_EQ(raw[3], 4);
}

TEST(Geometry, PtInRectIsHalfOpen)
{
    // Left and top edges belong to the rectangle; right and bottom do not. For (10,20,30,40),
    // (29,39) is inside, but (30,20) and (10,40) fall on the excluded edges.
    const CRect rect(10, 20, 30, 40);
    struct Case {
        CPoint point;
        BOOL inside;
    };
    const Case cases[] = {
        {{10, 20}, TRUE},  {{29, 39}, TRUE},  {{30, 20}, FALSE}, {{10, 40}, FALSE},
        {{9, 25}, FALSE},  {{15, 19}, FALSE}, {{30, 40}, FALSE}, {{20, 30}, TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rect.PtInRect(c.point), c.inside) << c.point.x << "," << c.point.y;
    EXPECT_FALSE(CRect(5, 5, 5, 10).PtInRect(CPoint(5, 6)));  // zero width holds no point
}

TEST(Geometry, IntersectRect)
{
    struct Case {
        CRect a, b;
        BOOL result;
        CRect expected;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, TRUE, {5, 5, 10, 10}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {0, 0, 0, 0}},   // touching right edge
        {{0, 0, 10, 10}, {0, 10, 10, 20}, FALSE, {0, 0, 0, 0}},   // touching bottom edge
        {{0, 0, 10, 10}, {20, 20, 30, 30}, FALSE, {0, 0, 0, 0}},  // apart
        {{0, 0, 10, 10}, {2, 2, 2, 8}, FALSE, {0, 0, 0, 0}},      // empty one inside
        {{0, 0, 10, 10}, {2, 3, 4, 5}, TRUE, {2, 3, 4, 5}},       // contained
        {{-5, -5, 5, 5}, {-10, 0, 0, 10}, TRUE, {-5, 0, 0, 5}},
    };
    for (const Case& c : cases) {
        // Starts from a non-zero rectangle, so the failing rows prove IntersectRect writes an
        // all-zero result rather than leaving the previous contents.
        CRect result(99, 99, 99, 99);
        EXPECT_EQ(result.IntersectRect(&c.a, &c.b), c.result);
        EXPECT_TRUE(SameRect(result, c.expected));
        // operator& must agree with IntersectRect on every row, including the empty results.
        EXPECT_TRUE(SameRect(c.a & c.b, c.expected));
    }
    // The result may be written into an operand.
    CRect a(0, 0, 10, 10);
    // a is both operand and target. The right and bottom 10 come from a, and the left and top 4
    // come from the other rectangle.
    a &= CRect(4, 4, 20, 20);
    EXPECT_TRUE(SameRect(a, {4, 4, 10, 10}));
}

TEST(Geometry, UnionRectIgnoresEmptyRectangles)
{
    CRect result;
    EXPECT_TRUE(result.UnionRect(CRect(0, 0, 10, 10), CRect(20, 5, 30, 15)));
    EXPECT_TRUE(SameRect(result, {0, 0, 30, 15}));
    // An all-zero rectangle is empty and drops out, so the union is just the second operand rather
    // than growing to include the origin.
    EXPECT_TRUE(result.UnionRect(CRect(0, 0, 0, 0), CRect(20, 5, 30, 15)));
    EXPECT_TRUE(SameRect(result, {20, 5, 30, 15}));
    EXPECT_TRUE(result.UnionRect(CRect(50, 50, 40, 60), CRect(1, 2, 3, 4)));  // inverted = empty
    EXPECT_TRUE(SameRect(result, {1, 2, 3, 4}));
    // Both operands are empty (zero width, then inverted), so the union fails and leaves the
    // all-zero rectangle.
    EXPECT_FALSE(result.UnionRect(CRect(5, 5, 5, 9), CRect(7, 7, 3, 9)));
    EXPECT_TRUE(result.IsRectNull());
    // The union takes the smallest left and top and the largest right and bottom: min(0,-1),
    // min(0,-1), max(1,0), max(1,0) gives (-1,-1,1,1).
    EXPECT_TRUE(SameRect(CRect(0, 0, 1, 1) | CRect(-1, -1, 0, 0), {-1, -1, 1, 1}));
}

TEST(Geometry, NormalizeRectSwapsInvertedEdges)
{
    CRect rect(30, 40, 10, 20);
    EXPECT_TRUE(rect.IsRectEmpty());
    // Width is right minus left without clamping, 10 - 30 = -20, which is why an inverted
    // rectangle counts as empty.
    EXPECT_EQ(rect.Width(), -20);
    rect.NormalizeRect();
    EXPECT_TRUE(SameRect(rect, {10, 20, 30, 40}));
    // Only the inverted pair is swapped. Left 5 and right 10 already ascend, while top 40 and
    // bottom 20 are exchanged.
    CRect half(5, 40, 10, 20);
    half.NormalizeRect();
    EXPECT_TRUE(SameRect(half, {5, 20, 10, 40}));
}

TEST(Geometry, InflateAndDeflateForms)
{
    CRect rect(10, 10, 20, 20);
    // Each edge moves outward by its own amount: left 10-1=9, top 10-2=8, right 20+3=23, bottom
    // 20+4=24. Deflating by the same four amounts restores the rectangle.
    rect.InflateRect(1, 2, 3, 4);
    EXPECT_TRUE(SameRect(rect, {9, 8, 23, 24}));
    rect.DeflateRect(1, 2, 3, 4);
    EXPECT_TRUE(SameRect(rect, {10, 10, 20, 20}));
    // The two-argument form applies x to left and right and y to top and bottom: (10-2, 10-3,
    // 20+2, 20+3).
    rect.InflateRect(2, 3);
    EXPECT_TRUE(SameRect(rect, {8, 7, 22, 23}));
    rect.DeflateRect(CSize(2, 3));
    EXPECT_TRUE(SameRect(rect, {10, 10, 20, 20}));
    const RECT margins{1, 2, 3, 4};
    // A RECT pointer supplies four margins, read in field order like the four-argument form. The
    // -= and + operators with a pointer deflate and inflate the same way.
    rect.InflateRect(&margins);
    EXPECT_TRUE(SameRect(rect, {9, 8, 23, 24}));
    rect -= &margins;
    EXPECT_TRUE(SameRect(rect, {10, 10, 20, 20}));
    EXPECT_TRUE(SameRect(rect + &margins, {9, 8, 23, 24}));
}

TEST(Geometry, RectAccessorsAndOffsets)
{
    CRect rect(CPoint(10, 20), CSize(30, 40));
    EXPECT_EQ(rect.Size(), CSize(30, 40));
    EXPECT_EQ(rect.TopLeft(), CPoint(10, 20));
    EXPECT_EQ(rect.BottomRight(), CPoint(40, 60));
    // The centre is the midpoint of each pair of edges: (10+40)/2=25 and (20+60)/2=40.
    EXPECT_EQ(rect.CenterPoint(), CPoint(25, 40));
    // (-3+0)/2 is -1.5, and integer division gives -1, not -2.
    EXPECT_EQ(CRect(-3, -3, 0, 0).CenterPoint(), CPoint(-1, -1));  // truncates toward zero
    rect.OffsetRect(-10, 5);
    EXPECT_TRUE(SameRect(rect, {0, 25, 30, 65}));
    // Adding a point and subtracting a size both shift every edge: +1 then -2 gives a net -1 on
    // each coordinate.
    rect += CPoint(1, 1);
    rect -= CSize(2, 2);
    EXPECT_TRUE(SameRect(rect, {-1, 24, 29, 64}));
    EXPECT_TRUE(SameRect(rect + CSize(1, -24), {0, 0, 30, 40}));
    // MoveToXY sets the top-left corner and keeps the 30 by 40 size.
    rect.MoveToXY(100, 200);
    EXPECT_TRUE(SameRect(rect, {100, 200, 130, 240}));
    // Null means all four edges are zero. A rectangle whose edges coincide elsewhere is empty but
    // not null.
    EXPECT_TRUE(CRect(0, 0, 0, 0).IsRectNull());
    EXPECT_FALSE(CRect(1, 1, 1, 1).IsRectNull());
    EXPECT_TRUE(CRect(1, 1, 1, 1).IsRectEmpty());
}

TEST(Geometry, PointAndSizeArithmetic)
{
    const CPoint a(10, 20);
    const CPoint b(3, 4);
    // The difference of two points is a size, (10-3, 20-4). Adding a point or a size to a point
    // keeps it a point.
    EXPECT_EQ(a - b, CSize(7, 16));
    EXPECT_EQ(a + b, CPoint(13, 24));
    EXPECT_EQ(a + CSize(1, 1), CPoint(11, 21));
    EXPECT_EQ(a - CSize(1, 1), CPoint(9, 19));
    EXPECT_EQ(-a, CPoint(-10, -20));
    EXPECT_EQ(CSize(2, 3) + CSize(4, 5), CSize(6, 8));
    EXPECT_EQ(CSize(2, 3) - CSize(4, 5), CSize(-2, -2));
    EXPECT_EQ(CSize(2, 3) + a, CPoint(12, 23));
    EXPECT_TRUE(SameRect(a + CRect(0, 0, 5, 5), {10, 20, 15, 25}));
    CPoint p(1, 1);
    p += CSize(2, 2);
    p -= CPoint(1, 0);
    // (1,1)+(2,2)=(3,3), minus (1,0) gives (2,3), and offsetting by 10 gives (12,13). The
    // inequality check confirms that comparison does not treat swapped x and y as equal.
    p.Offset(10, 10);
    EXPECT_EQ(p, CPoint(12, 13));
    EXPECT_NE(p, CPoint(13, 12));
}
