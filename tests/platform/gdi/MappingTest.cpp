/*
 * Checks conversion between logical and device coordinates under MM_TEXT, MM_ISOTROPIC and
 * MM_ANISOTROPIC: origin shifts, rounding under a zoom, exact round trips, isotropic extent
 * adjustment, refused modes and extents, and the handle-level LPtoDP and DPtoLP functions. The
 * helpers in the anonymous namespace convert a copy of a point, and set the mode before the window
 * and viewport extents, since the tests show that extents are ignored in MM_TEXT and that the
 * isotropic viewport extent is adjusted against the window extent. Each test builds a fresh
 * RecordingDC, so no mapping state carries over between cases.
 */
#include "GdiTestSupport.h"

#include <limits>

namespace {

// kMax and kMin are the range ends where the mapped coordinates must clamp.
constexpr LONG kMax = std::numeric_limits<LONG>::max();
constexpr LONG kMin = std::numeric_limits<LONG>::min();

POINT ToDevice(const CDC& dc, POINT point)
{
    // LPtoDP works in place on the copy taken by value, so the caller's point is untouched.
    dc.LPtoDP(&point);
    return point;
}

POINT ToLogical(const CDC& dc, POINT point)
{
    dc.DPtoLP(&point);
    return point;
}

void SetMapping(CDC& dc, int nMapMode, SIZE window, SIZE viewport)
{
    dc.SetMapMode(nMapMode);
    dc.SetWindowExt(window);
    dc.SetViewportExt(viewport);
}

}  // namespace

TEST(Mapping, TextModeShiftsByTheOrigins)
{
    RecordingDC r;
    r.dc.SetViewportOrg(-100, -50);  // scrolled by (100, 50)
    // Viewport origin -100 takes logical x 100 to device 0.
    EXPECT_TRUE(PointIs(ToDevice(r.dc, {100, 50}), {0, 0}));
    r.dc.SetWindowOrg(10, 20);
    // Device equals logical minus window origin plus viewport origin: 110-10-100=0 and 70-20-50=0.
    EXPECT_TRUE(PointIs(ToDevice(r.dc, {110, 70}), {0, 0}));
    EXPECT_TRUE(PointIs(ToLogical(r.dc, {0, 0}), {110, 70}));
    // OffsetViewportOrg returns the origin from before the offset.
    EXPECT_EQ(r.dc.OffsetViewportOrg(5, 5), CPoint(-100, -50));
    EXPECT_EQ(r.dc.GetViewportOrg(), CPoint(-95, -45));
}

// Both ways between logical and device units a zoom rounds half away from zero; at the ends of
// the range the coordinates clamp instead of overflowing.
TEST(Mapping, ZoomRoundsHalfAwayFromZeroBothWaysAndClamps)
{
    struct Case {
        int nZoom;
        POINT viewportOrg;
        bool bToDevice;
        POINT from;
        POINT to;
    };
    // At zoom 150, 3 becomes 4.5 and rounds to 5 while -3 rounds to -5, away from zero rather than
    // upward.
    const Case cases[] = {
        // Logical to device.
        {150, {0, 0}, true, {3, 3}, {5, 5}},        // 4.5
        {150, {0, 0}, true, {-3, -3}, {-5, -5}},    // -4.5
        {150, {0, 0}, true, {1, -1}, {2, -2}},      // 1.5
        {75, {0, 0}, true, {2, -2}, {2, -2}},       // 1.5
        {75, {0, 0}, true, {1, 5}, {1, 4}},         // 0.75, 3.75
        {25, {0, 0}, true, {2, -2}, {1, -1}},       // 0.5
        {250, {0, 0}, true, {1, 3}, {3, 8}},        // 2.5, 7.5
        {150, {-30, -20}, true, {10, 10}, {-15, -5}},
        {400, {7, 0}, true, {-1, 0}, {3, 0}},
        {400, {1000, -1000}, true, {kMax, kMin}, {kMax, kMin}},
        // Device to logical.
        {150, {0, 0}, false, {5, -5}, {3, -3}},     // 3.33
        {75, {0, 0}, false, {1, 2}, {1, 3}},        // 1.33, 2.67
        {75, {0, 0}, false, {-2, -3}, {-3, -4}},    // -2.67, -4
        {200, {0, 0}, false, {1, -1}, {1, -1}},     // 0.5
        {400, {0, 0}, false, {2, 6}, {1, 2}},       // 0.5, 1.5
        {25, {0, 0}, false, {kMax, kMin}, {kMax, kMin}},
    };
    // With an origin the scaled value is shifted: at 150 with (-30,-20), 10 becomes 15-30=-15 and
    // 15-20=-5; at 400 with x 7, -1 becomes -4+7=3.
    for (const Case& c : cases) {
        RecordingDC r;
        ApplyZoom(r.dc, c.nZoom);
        r.dc.SetViewportOrg(c.viewportOrg);
        const POINT mapped = c.bToDevice ? ToDevice(r.dc, c.from) : ToLogical(r.dc, c.from);
        EXPECT_TRUE(PointIs(mapped, c.to)) << "zoom " << c.nZoom << (c.bToDevice ? " to device" : " to logical");
    }
}

TEST(Mapping, RoundTripsInEachMode)
{
    const POINT points[] = {{0, 0}, {1, 1}, {-1, 2}, {7, -13}, {1023, 767}, {-5000, 40000}};
    struct Mode {
        const char* name;
        int nMapMode;
        SIZE window;
        SIZE viewport;
        POINT windowOrg;
        POINT viewportOrg;
    };
    // Device units no larger than logical ones, so that logical -> device -> logical is exact.
    const Mode modes[] = {
        {"text", MM_TEXT, {1, 1}, {1, 1}, {3, 4}, {-100, -200}},
        {"isotropic 1.5", MM_ISOTROPIC, {100, 100}, {150, 150}, {0, 0}, {-37, -11}},
        {"isotropic 4", MM_ISOTROPIC, {100, 100}, {400, 400}, {10, 10}, {0, 0}},
        {"anisotropic flipped", MM_ANISOTROPIC, {10, 10}, {30, -20}, {5, 5}, {0, 600}},
    };
    // For "anisotropic flipped", (7,-13) goes to x (7-5)*3=6 and y (-13-5)*-2+600=636, and back to
    // 6/3+5=7 and (636-600)/-2+5=-13.
    for (const Mode& mode : modes) {
        RecordingDC r;
        SetMapping(r.dc, mode.nMapMode, mode.window, mode.viewport);
        r.dc.SetWindowOrg(mode.windowOrg);
        r.dc.SetViewportOrg(mode.viewportOrg);
        for (POINT point : points)
            EXPECT_TRUE(PointIs(ToLogical(r.dc, ToDevice(r.dc, point)), point)) << mode.name;
    }
    // Shrinking mappings round-trip the other way: device -> logical -> device.
    RecordingDC r;
    // Zoom 75 shrinks, so only device to logical to device is exact.
    ApplyZoom(r.dc, 75);
    r.dc.SetViewportOrg(13, -9);
    for (POINT point : points)
        EXPECT_TRUE(PointIs(ToDevice(r.dc, ToLogical(r.dc, point)), point)) << "zoom 0.75";
}

TEST(Mapping, IsotropicShrinksTheLongerUnit)
{
    struct Case {
        SIZE window;
        SIZE viewport;
        SIZE adjusted;
    };
    // The viewport extent is cut so that both axes use the smaller scale, keeping its signs: with
    // window 100,100 and viewport 200,100, x shrinks to 100; with -100,100 and 150,300, y drops to
    // 150 and the window extent keeps its sign.
    const Case cases[] = {
        {{100, 100}, {200, 100}, {100, 100}},
        {{100, 100}, {200, -100}, {100, -100}},
        {{100, 50}, {100, 100}, {100, 50}},
        {{100, 100}, {150, 150}, {150, 150}},
        {{-100, 100}, {150, 300}, {150, 150}},
    };
    for (const Case& c : cases) {
        RecordingDC r;
        SetMapping(r.dc, MM_ISOTROPIC, c.window, c.viewport);
        EXPECT_EQ(r.dc.GetViewportExt(), CSize(c.adjusted))
            << r.dc.GetViewportExt().cx << "," << r.dc.GetViewportExt().cy;
        EXPECT_EQ(r.dc.GetWindowExt(), CSize(c.window));
    }
}

TEST(Mapping, IsotropicAccountsForNonSquarePixels)
{
    DeviceCaps caps;
    caps.nLogPixelsX = 96;
    caps.nLogPixelsY = 192;
    RecordingDC r(SIZE{800, 600}, caps);
    // Rows have twice the pixel density of columns, so an isotropic unit needs twice as many
    // pixels in y, which turns 100,100 into 50,100.
    SetMapping(r.dc, MM_ISOTROPIC, {100, 100}, {100, 100});
    EXPECT_EQ(r.dc.GetViewportExt(), CSize(50, 100));
}

TEST(Mapping, AnisotropicKeepsBothExtents)
{
    RecordingDC r;
    // SetMapMode returns the previous mode.
    EXPECT_EQ(r.dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
    r.dc.SetWindowExt(100, 50);
    r.dc.SetViewportExt(300, -25);
    EXPECT_EQ(r.dc.GetViewportExt(), CSize(300, -25));
    // 10*300/100 gives 30 and 10*(-25)/50 gives -5.
    EXPECT_TRUE(PointIs(ToDevice(r.dc, {10, 10}), {30, -5}));
}

TEST(Mapping, RefusesWhatItCannotMap)
{
    RecordingDC r;
    // A metric mode is refused with 0 and MM_TEXT stays.
    EXPECT_EQ(r.dc.SetMapMode(MM_LOMETRIC), 0);
    EXPECT_EQ(r.dc.GetMapMode(), MM_TEXT);
    r.dc.SetWindowExt(100, 100);  // ignored in MM_TEXT
    EXPECT_EQ(r.dc.GetWindowExt(), CSize(1, 1));
    r.dc.SetMapMode(MM_ANISOTROPIC);
    r.dc.SetWindowExt(100, 100);
    EXPECT_EQ(r.dc.SetViewportExt(0, 5), CSize(1, 1));  // a zero extent would divide by zero
    EXPECT_EQ(r.dc.GetViewportExt(), CSize(1, 1));
    // A zero window extent is refused the same way.
    r.dc.SetWindowExt(7, 0);
    EXPECT_EQ(r.dc.GetWindowExt(), CSize(100, 100));
    // Going back to MM_TEXT resets both extents to 1,1.
    EXPECT_EQ(r.dc.SetMapMode(MM_TEXT), MM_ANISOTROPIC);
    EXPECT_EQ(r.dc.GetWindowExt(), CSize(1, 1));
}

TEST(Mapping, SizesUseMagnitudesAndRectsBothCorners)
{
    RecordingDC r;
    SetMapping(r.dc, MM_ANISOTROPIC, {100, 100}, {150, -150});
    r.dc.SetViewportOrg(0, 300);
    SIZE size{10, 10};
    // Sizes scale by magnitude: 10*150/100 is 15 on both axes, and the negative y extent does not
    // flip the sign.
    r.dc.LPtoDP(&size);
    EXPECT_EQ(CSize(size), CSize(15, 15));
    r.dc.DPtoLP(&size);
    EXPECT_EQ(CSize(size), CSize(10, 10));
    CRect rect(0, 0, 10, 20);
    r.dc.LPtoDP(rect);
    // y 20 maps to 20*(-1.5)+300=270, so the rect comes out with top below bottom.
    EXPECT_TRUE(RectIs(rect, {0, 300, 15, 270}));  // not normalized, as the classic call leaves it
    r.dc.DPtoLP(rect);
    EXPECT_TRUE(RectIs(rect, {0, 0, 10, 20}));
}

// Equal extents map without scaling, a mirrored axis still flips, and the origins still clamp
// at the ends of the range.
TEST(Mapping, OneToOneExtentsShiftFlipAndClamp)
{
    struct Case {
        SIZE viewportExt;
        POINT viewportOrg;
        POINT logical;
        POINT device;
    };
    // Equal extents only shift: 50-40=10 and 50+7=57, or 300-20=280 on the mirrored axis.
    const Case cases[] = {
        {{100, 100}, {-40, 7}, {50, 50}, {10, 57}},
        {{100, -100}, {0, 300}, {10, 20}, {10, 280}},
        {{100, 100}, {1000, -1000}, {kMax, kMin}, {kMax, kMin}},
        {{100, 100}, {-1000, 1000}, {kMin, kMax}, {kMin, kMax}},
    };
    for (const Case& c : cases) {
        RecordingDC r;
        SetMapping(r.dc, MM_ANISOTROPIC, {100, 100}, c.viewportExt);
        r.dc.SetViewportOrg(c.viewportOrg);
        r.dc.SetWindowOrg(0, 0);
        EXPECT_TRUE(PointIs(ToDevice(r.dc, c.logical), c.device)) << c.viewportExt.cy << " " << c.viewportOrg.x;
        // With equal magnitudes a size passes through unchanged, and a mirrored axis does not
        // negate it.
        SIZE size{-7, 9};
        r.dc.LPtoDP(&size);
        EXPECT_EQ(CSize(size), CSize(-7, 9));
    }
}

TEST(Mapping, HandleFunctionsUseTheContext)
{
    RecordingDC r;
    ApplyZoom(r.dc, 200);
    POINT points[2] = {{1, 2}, {3, 4}};
    // The handle functions accept either handle of the CDC; at zoom 200, (3,4) becomes (6,8).
    ASSERT_TRUE(LPtoDP(r.dc.m_hAttribDC, points, 2));
    EXPECT_TRUE(PointIs(points[1], {6, 8}));
    ASSERT_TRUE(DPtoLP(r.dc.GetSafeHdc(), points, 2));
    EXPECT_TRUE(PointIs(points[0], {1, 2}));
    // A null handle makes the conversion fail.
    EXPECT_FALSE(LPtoDP(nullptr, points, 2));
    // The default context reports 96 logical pixels per inch.
    EXPECT_EQ(GetDeviceCaps(r.dc.m_hDC, LOGPIXELSY), 96);
}
