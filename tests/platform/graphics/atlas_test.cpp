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
    EXPECT_EQ(pixels.width, 2);
    EXPECT_EQ(std::pair(uploads[0].x, uploads[0].y), std::pair(region.x, region.y));
    EXPECT_GE(region.x, Atlas::kMargin);  // room for the margin, which the upload leaves out
    const std::uint8_t* first = pixels.Pixel(0, 0);
    EXPECT_EQ(std::vector<int>(first, first + 4), (std::vector<int>{100, 50, 25, 128}));
    EXPECT_EQ(pixels.Pixel(1, 0)[0], 0);  // fully transparent stays black

    AtlasRegion big = atlas.Add(Image(100, 30));
    EXPECT_EQ(big.page, 1);
    AtlasRegion small = atlas.Add(Image(4, 4));
    EXPECT_EQ(small.page, 0);  // ordinary images still go to the shared page
}

TEST(Atlas, ALargeImageGetsAPageJustItsSizeAndSmallOnesAFreshSharedPage) {
    constexpr int m = 2 * Atlas::kMargin;
    Atlas atlas(64);
    // More than half the page wide or high: a page of its own, just its size with the margin, even where the
    // shared page has room for it.
    const AtlasRegion tall = atlas.Add(Image(20, 40));
    const AtlasRegion wide = atlas.Add(Image(50, 20));
    const AtlasRegion huge = atlas.Add(Image(100, 30));
    ASSERT_EQ(tall.page, 1);
    ASSERT_EQ(wide.page, 2);
    ASSERT_EQ(huge.page, 3);
    EXPECT_EQ(std::pair(atlas.PageWidth(1), atlas.PageHeight(1)), std::pair(20 + m, 40 + m));
    EXPECT_EQ(std::pair(atlas.PageWidth(2), atlas.PageHeight(2)), std::pair(50 + m, 20 + m));
    EXPECT_EQ(std::pair(atlas.PageWidth(3), atlas.PageHeight(3)), std::pair(100 + m, 30 + m));
    EXPECT_EQ(atlas.PageTextureHeight(3), 30 + m);
    EXPECT_EQ(std::pair(wide.x, wide.y), std::pair(Atlas::kMargin, Atlas::kMargin));
    EXPECT_FLOAT_EQ(wide.u1 - wide.u0, 50.0f / (50 + m));
    EXPECT_FLOAT_EQ(wide.v1 - wide.v0, 20.0f / (20 + m));
    // A page of its own takes nothing else; a small image with no room opens a whole shared page.
    int page = 0;
    for (int i = 0; i < 40 && page == 0; ++i) page = atlas.Add(Image(16, 16)).page;
    EXPECT_EQ(page, 4);
    EXPECT_EQ(std::pair(atlas.PageWidth(4), atlas.PageHeight(4)), std::pair(64, 64));
}

// A shared page's texture need hold only the rows its images reach: from the first rows, it doubles as they
// reach further down, and never past the page.
TEST(Atlas, ASharedPageTextureDoublesAsItsImagesReachFurtherDown) {
    Atlas atlas(2048);
    EXPECT_EQ(atlas.PageTextureHeight(0), Atlas::kFirstTextureRows);  // the white square alone
    struct Step {
        int width, height, rows;
    };
    // Side by side, then under the shorter one, each time in the lowest place free.
    for (const Step& step : {Step{1000, 300, 512}, Step{1000, 400, 512}, Step{1000, 400, 1024}, Step{1000, 500, 1024},
                             Step{1000, 500, 2048}}) {
        ASSERT_EQ(atlas.Add(Image(step.width, step.height)).page, 0);
        EXPECT_EQ(atlas.PageTextureHeight(0), step.rows) << step.width << "x" << step.height;
    }
}

TEST(Atlas, AReservedImageTakesItsRowsBandByBandPremultiplied) {
    Atlas atlas(64);
    atlas.TakeUploads();
    const AtlasRegion region = atlas.Reserve(2, 3);
    Image top(2, 2), bottom(2, 1);
    top.pixels[0] = 200, top.pixels[3] = 128;
    bottom.pixels[4] = 255, bottom.pixels[7] = 255;
    atlas.Fill(region, 0, top);
    atlas.Fill(region, 2, bottom);
    atlas.Fill(region, 2, Image(2, 2));  // past the image's last row: refused
    const std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    ASSERT_EQ(uploads.size(), 3u);
    // First the placing, whose margin is written once; then the bands, each at its rows.
    EXPECT_TRUE(uploads[0].pixels.pixels.empty());
    EXPECT_EQ(std::pair(uploads[0].placedWidth, uploads[0].placedHeight), std::pair(2, 3));
    EXPECT_EQ(std::pair(uploads[1].y, uploads[2].y), std::pair(region.y, region.y + 2));
    EXPECT_EQ(uploads[1].placedWidth, 0);
    EXPECT_EQ(uploads[1].pixels.pixels[0], 100);
    EXPECT_EQ(uploads[2].pixels.pixels[4], 255);
}

TEST(Atlas, SentUploadsGoOutAsTheyAreAddedAndAreNotKept) {
    Atlas atlas(64);
    atlas.Add(Image(3, 3));
    std::vector<int> sent;  // the width of each upload's pixels
    atlas.SendUploadsTo([&](const Atlas::Upload& upload) { sent.push_back(upload.pixels.width); });
    ASSERT_EQ(sent.size(), 2u);  // the white square and the image added before, at once
    atlas.Add(Image(5, 5));
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent.back(), 5);
    EXPECT_TRUE(atlas.TakeUploads().empty());
    atlas.SendUploadsTo({});
    atlas.Add(Image(6, 6));
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_EQ(atlas.TakeUploads().size(), 1u);
}

}  // namespace
