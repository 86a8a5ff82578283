#include "platform/graphics/atlas.h"

#include <gtest/gtest.h>

#include "platform/base/random.h"

namespace {

struct Placed {
    int x, y, width, height;
};

bool Overlap(const Placed& a, const Placed& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(AtlasPacker, PlacesRectanglesInsideThePageWithoutOverlapUntilFull) {
    AtlasPacker packer(256);
    std::vector<Placed> placed;
    unsigned seed = 7;
    auto next = [&seed](int most) {
        seed = seed * 1103515245u + 12345u;
        return 1 + static_cast<int>((seed >> 16) % static_cast<unsigned>(most));
    };
    int refused = 0;
    for (int i = 0; i < 400; ++i) {
        int width = next(40), height = next(40);
        std::optional<AtlasSpot> spot = packer.Place(width, height);
        if (!spot) {
            ++refused;
            continue;
        }
        Placed rect{spot->x, spot->y, width, height};
        ASSERT_GE(rect.x, 0);
        ASSERT_GE(rect.y, 0);
        ASSERT_LE(rect.x + width, 256);
        ASSERT_LE(rect.y + height, 256);
        for (const Placed& other : placed) ASSERT_FALSE(Overlap(rect, other)) << i;
        placed.push_back(rect);
    }
    int area = 0;
    for (const Placed& rect : placed) area += rect.width * rect.height;
    EXPECT_GT(refused, 0);                // the page did fill up
    EXPECT_GT(area, 256 * 256 * 6 / 10);  // and was used well before it did
    EXPECT_FALSE(packer.Place(257, 1));
    EXPECT_FALSE(packer.Place(0, 5));
}

TEST(Atlas, KeepsMarginsPremultipliesAndGivesBigImagesTheirOwnPage) {
    Atlas atlas(64);
    ASSERT_EQ(atlas.TakeUploads().size(), 1u);  // the white square

    Image half(2, 1);
    half.pixels = {200, 100, 50, 128, 10, 20, 30, 0};
    AtlasRegion region = atlas.Add(half);
    EXPECT_EQ(region.page, 0);
    EXPECT_FLOAT_EQ(region.u1 - region.u0, 2.0f / 64);
    std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    ASSERT_EQ(uploads.size(), 1u);
    const Image& pixels = uploads[0].pixels;
    EXPECT_EQ(pixels.width, 2 + 2 * Atlas::kMargin);
    EXPECT_EQ(region.x, uploads[0].x + Atlas::kMargin);
    const std::uint8_t* first = pixels.Pixel(Atlas::kMargin, Atlas::kMargin);
    EXPECT_EQ(std::vector<int>(first, first + 4), (std::vector<int>{100, 50, 25, 128}));
    EXPECT_EQ(pixels.Pixel(Atlas::kMargin + 1, Atlas::kMargin)[0], 0);  // fully transparent stays black
    EXPECT_EQ(pixels.Pixel(0, 0)[3], 0);                                // the margin is empty

    AtlasRegion big = atlas.Add(Image(100, 30));
    EXPECT_EQ(big.page, 1);
    EXPECT_EQ(atlas.PageSize(1), 128);
    AtlasRegion small = atlas.Add(Image(4, 4));
    EXPECT_EQ(small.page, 0);  // ordinary images still go to the shared page
}

}  // namespace
