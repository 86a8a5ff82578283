/*
 * Checks how CanvasFrame fits a window's pixels to canvas units and converts points between the
 * two. Canvas units have their origin in the middle with y going up, while pixels start at the top
 * left with y going down. One scale serves both axes, so a window of another shape shows more
 * units along one side instead of stretching the picture.
 */
#include "platform/graphics/canvas_frame.h"

#include <gtest/gtest.h>

namespace {

// The window's size in pixels, then the sizes expected in canvas units.
struct FitCase {
    int width, height;
    CanvasOrientation orientation;
    float visibleWidth, visibleHeight, layoutWidth;
};

TEST(CanvasFrame, ShowsAtLeastTheMinimumAndNarrowsWidePortraitLayouts) {
    // The smaller of the two ratios sets the scale. For 540x960 these are 540/1440 = 0.375 and
    // 960/3040 = 0.316, so the height decides and the width shows 540/0.316, about 1710 units. At
    // 1920x1080 the layout stops at 3040 x 3/4 = 2280, though more is visible.
    const FitCase cases[] = {
        {1440, 3040, CanvasOrientation::Portrait, 1440, 3040, 1440},      // exactly the minimum
        {720, 1520, CanvasOrientation::Portrait, 1440, 3040, 1440},       // the same shape, smaller
        {400, 2000, CanvasOrientation::Portrait, 1440, 7200, 1440},       // tall and narrow: more height
        {540, 960, CanvasOrientation::Portrait, 1710, 3040, 1710},        // a phone: a little more width
        {1920, 1080, CanvasOrientation::Portrait, 5404.44f, 3040, 2280},  // wide: the layout stops at 3:4
        {3400, 2500, CanvasOrientation::Landscape, 3400, 2500, 3400},
        {1920, 1080, CanvasOrientation::Landscape, 4444.44f, 2500, 4444.44f},
        {1000, 1000, CanvasOrientation::Landscape, 3400, 3400, 3400},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        CanvasFrame frame = CanvasFrame::Fit(c.width, c.height, c.orientation);
        EXPECT_NEAR(frame.visible.width, c.visibleWidth, 0.1f);
        EXPECT_NEAR(frame.visible.height, c.visibleHeight, 0.1f);
        EXPECT_NEAR(frame.layout.width, c.layoutWidth, 0.1f);
        EXPECT_NEAR(frame.layout.height, frame.visible.height, 0.1f);
        EXPECT_NEAR(frame.visible.Center().x, 0, 0.01f);
        EXPECT_NEAR(frame.layout.Center().y, 0, 0.01f);
        EXPECT_NEAR(frame.visible.width * frame.pixelsPerUnit, c.width, 0.1f);
    }
}

TEST(CanvasFrame, MapsUnitsToPixelsFromTheTopLeft) {
    CanvasFrame frame = CanvasFrame::Fit(720, 1520, CanvasOrientation::Portrait);
    EXPECT_EQ(frame.ToPixels({0, 0}), Vector2(360, 760));
    // The scale is 720/1440 = 0.5, so the canvas's top left corner (-720, 1520) lands on pixel (0,
    // 0).
    EXPECT_EQ(frame.ToPixels({-720, 1520}), Vector2(0, 0));
    EXPECT_EQ(frame.ToPixels({720, -1520}), Vector2(720, 1520));
    for (const Vector2& pixel : {Vector2(0, 0), Vector2(13, 700), Vector2(719.5f, 3)}) {
        Vector2 back = frame.ToPixels(frame.ToCanvas(pixel));
        EXPECT_NEAR(back.x, pixel.x, 1e-3f);
        EXPECT_NEAR(back.y, pixel.y, 1e-3f);
    }
}

TEST(CanvasFrame, SurvivesAnEmptyWindow) {
    CanvasFrame frame = CanvasFrame::Fit(0, 0, CanvasOrientation::Portrait);
    // Sizes in units are pixels divided by the scale, so a scale of 0 would make the visible width
    // 0/0, which is not a finite number.
    EXPECT_GT(frame.pixelsPerUnit, 0);
    EXPECT_TRUE(std::isfinite(frame.visible.width));
}

}  // namespace
