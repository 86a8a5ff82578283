/*
 * Checks the mask that OutlineMask grows from a picture's alpha. A single pixel is grown by whole
 * and fractional widths and the mask's alpha is read at offsets from it. The mask is larger than
 * the picture by OutlineMaskPad on each side, so picture coordinates are shifted by the pad.
 */
#include "platform/graphics/outline_mask.h"

#include <gtest/gtest.h>

namespace {

// A 5 x 5 picture with one pixel in its middle, of the given alpha.
Image Dot(std::uint8_t alpha) {
    Image image(5, 5);
    image.Pixel(2, 2)[3] = alpha;
    return image;
}

TEST(OutlineMaskTest, GrowsTheShapeByADiscOfTheWidth) {
    const Image mask = OutlineMask(Dot(255), 2);
    const int pad = OutlineMaskPad(2);
    ASSERT_EQ(mask.width, 5 + 2 * pad);
    ASSERT_EQ(mask.height, 5 + 2 * pad);
    const int middle = 2 + pad;
    struct Case {
        int dx, dy;
        int alpha;
    };
    // Inside means a distance of at most 2: (1, 1) is 1.41 away and filled, (2, 1) is 2.24 away
    // and empty.
    for (const Case& c : {Case{0, 0, 255}, Case{2, 0, 255}, Case{0, -2, 255}, Case{1, 1, 255}, Case{-1, 1, 255},
                          Case{2, 2, 0}, Case{3, 0, 0}, Case{2, 1, 0}}) {
        EXPECT_EQ(mask.Pixel(middle + c.dx, middle + c.dy)[3], c.alpha) << c.dx << "," << c.dy;
    }
    EXPECT_EQ(mask.Pixel(middle, middle)[0], 255) << "white, for the outline's colour to tint";
    EXPECT_EQ(mask.Pixel(0, 0)[3], 0);
}

TEST(OutlineMaskTest, AFractionOfAPixelBlendsTheNearerAndFurtherWidthsAndAlphaIsKept) {
    const Image mask = OutlineMask(Dot(255), 1.5f);
    const int middle = 2 + OutlineMaskPad(1.5f);
    EXPECT_EQ(mask.Pixel(middle + 1, middle)[3], 255);
    // Width 1 leaves this pixel at 0 and width 2 fills it with 255; halfway is 127.5, rounded to
    // 128.
    EXPECT_EQ(mask.Pixel(middle + 2, middle)[3], 128);
    EXPECT_EQ(mask.Pixel(middle + 3, middle)[3], 0);

    const Image faint = OutlineMask(Dot(100), 1);
    const int at = 2 + OutlineMaskPad(1);
    EXPECT_EQ(faint.Pixel(at, at - 1)[3], 100);
    EXPECT_EQ(faint.Pixel(at + 1, at + 1)[3], 0);
}

}  // namespace
