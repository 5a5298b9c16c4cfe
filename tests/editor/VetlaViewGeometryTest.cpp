// The view's geometry without a screen: zoom steps and limits, the page layout's scroll
// extent, and the mapping between window pixels and document units under the zoom.
#include "editor/VetlaView.h"

#include "document/VetlaDoc.h"
#include "platform/core/CmdTarget.h"
#include "platform/gdi/DC.h"
#include "shell/Resource.h"

#include <gtest/gtest.h>

namespace {

class ViewGeometry : public ::testing::Test {
protected:
    ViewGeometry()
    {
        // The screen size and the extent are one 1024 by 768 page, which the page-layout test
        // multiplies.
        m_doc.m_sizeScreen = {1024, 768};
        m_doc.m_rcExtent = CRect(0, 0, 1024, 768);
    }

    BOOL IsEnabled(UINT nID)
    {
        CCmdUI cmdUI;
        cmdUI.m_nID = nID;
        // DoUpdate asks the view's update handler for nID, as a menu would, and the test reads
        // back whether it enabled the command.
        cmdUI.DoUpdate(&m_view, FALSE);
        return cmdUI.m_bEnabled;
    }

    CVetlaDoc m_doc;
    CVetlaView m_view{&m_doc};
};

TEST_F(ViewGeometry, ZoomStepsAndTheirLimits)
{
    // Each row zooms in and then out from fFrom. The limits hold their place: zooming in from 4.0
    // stays at 4.0, and zooming out from 0.25 stays at 0.25.
    const struct {
        float fFrom;
        float fIn;
        float fOut;
    } steps[] = {
        {0.25f, 0.5f, 0.25f}, {0.75f, 1.0f, 0.5f}, {1.0f, 1.5f, 0.75f},
        {1.5f, 2.0f, 1.0f},   {3.5f, 4.0f, 3.0f},  {4.0f, 4.0f, 3.5f},
    };
    for (const auto& step : steps) {
        // ZoomTo resets to fFrom before each step, so both the in and the out result start from
        // the same zoom.
        m_view.ZoomTo(step.fFrom);
        m_view.ZoomTo(CVetlaView::ZoomInStep(step.fFrom));
        EXPECT_FLOAT_EQ(m_view.GetZoom(), step.fIn) << "in from " << step.fFrom;
        m_view.ZoomTo(step.fFrom);
        m_view.ZoomTo(CVetlaView::ZoomOutStep(step.fFrom));
        EXPECT_FLOAT_EQ(m_view.GetZoom(), step.fOut) << "out from " << step.fFrom;
    }
}

TEST_F(ViewGeometry, ZoomCommandsAreDisabledAtTheirLimit)
{
    m_view.SetZoom(4.0f);
    EXPECT_FALSE(IsEnabled(ID_VIEW_ZOOM_IN));
    EXPECT_TRUE(IsEnabled(ID_VIEW_ZOOM_OUT));
    m_view.SetZoom(0.25f);
    EXPECT_TRUE(IsEnabled(ID_VIEW_ZOOM_IN));
    EXPECT_FALSE(IsEnabled(ID_VIEW_ZOOM_OUT));
    // A zoom below the limit is clamped to 0.25.
    m_view.SetZoom(0.1f);
    EXPECT_FLOAT_EQ(m_view.GetZoom(), 0.25f);
}

TEST_F(ViewGeometry, PageLayoutSetsTheBaseAndTheZoomedExtent)
{
    m_view.SetZoom(1.5f);
    m_view.SetPageLayout(2, 3);
    // Two pages of 1024 across and three of 768 down give a base of 2048 by 2304. Under zoom 1.5
    // the scroll size becomes 3072 by 3456.
    EXPECT_EQ(m_doc.m_rcExtent, CRect(0, 0, 2048, 2304));
    EXPECT_EQ(m_doc.m_nPagesAcross, 2);
    EXPECT_EQ(m_doc.m_nPagesDown, 3);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_view.GetTotalSize(), CSize(3072, 3456));

    m_view.ZoomTo(0.75f);
    // At zoom 0.75 the same base scrolls over 1536 by 1728.
    EXPECT_EQ(m_view.GetTotalSize(), CSize(1536, 1728));
    m_view.SetPageLayout(0, 1);
    EXPECT_EQ(m_doc.m_nPagesAcross, 2) << "no page count below one";
}

TEST_F(ViewGeometry, DocumentPointsMapToThePixelsOfTheZoom)
{
    const struct {
        float fZoom;
        CPoint ptDoc;
        CPoint ptDevice;
    } cases[] = {
        {1.0f, {133, 80}, {133, 80}},
        {0.75f, {133, 80}, {100, 60}},   // 99.75 rounds half away from zero
        {1.5f, {101, 33}, {152, 50}},    // 151.5 and 49.5 round up
        {2.0f, {50, 30}, {100, 60}},
    };
    for (const auto& c : cases) {
        m_view.SetZoom(c.fZoom);
        CDC dc;
        // The test expects MM_TEXT as the returned value while the DC itself is left in
        // MM_ISOTROPIC.
        EXPECT_EQ(m_view.ApplyZoomMapping(&dc), MM_TEXT);
        EXPECT_EQ(dc.GetMapMode(), MM_ISOTROPIC);
        CPoint pt = c.ptDoc;
        dc.LPtoDP(&pt);
        EXPECT_EQ(pt, c.ptDevice) << "zoom " << c.fZoom;
    }
}

// A click's point under the zoom is checked as the mouse sends it (VetlaViewMouseTest).
TEST_F(ViewGeometry, ClientRectsConvertToDocumentRects)
{
    m_view.SetZoom(0.75f);
    CRect rect(0, 0, 150, 75);
    m_view.ClientToDocRect(rect);
    // At zoom 0.75 each client pixel covers 4/3 units, so 150 by 75 pixels become 200 by 100.
    EXPECT_EQ(rect, CRect(0, 0, 200, 100));
}

} // namespace
