#include "platform/graphics/sprite_batch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphics_fixture.h"
#include "platform/files/folders.h"
#include "platform/graphics/fonts.h"

namespace {

class SpriteBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 12; ++i) {
            BakePicture(_folder, fmt::format("test/symbol-{}", i), 256, 256,
                        [i](float u, float v) { return Color(u, v, i / 12.0f, 1); });
        }
        BakePicture(_folder, "test/panel", 200, 100, [](float, float) { return Color(1, 1, 1); });
        std::string error;
        _fonts = Fonts::Load(Folders::BuiltIn() / "fonts", _atlas, error);
        ASSERT_TRUE(_fonts) << error;
        _batch.Begin(CanvasFrame::Fit(1080, 1920, CanvasOrientation::Portrait), Color(0, 0, 0));
    }

    TempFolder _folder;
    Atlas _atlas;
    Pictures _pictures{_folder / "pictures", _atlas};
    SpriteBatch _batch{_pictures};
    std::unique_ptr<Fonts> _fonts;
};

TEST_F(SpriteBatchTest, ThreeHundredSpritesWithTextTakeFewDrawCalls) {
    std::vector<TextLayout> labels;
    for (int i = 0; i < 30; ++i) {
        labels.push_back(_fonts->Layout(fmt::format("<b>Level {}</b> {} coins", i + 1, i * 50),
                                        {.size = 56, .outlineWidth = 6}, Vector2(400, 80)));
    }
    for (int i = 0; i < 300; ++i) {
        const int column = i % 15, row = i / 15;
        Rect rect{-700.0f + column * 95.0f, -1500.0f + row * 150.0f, 90, 90};
        ImageDraw sprite{.corners = CornersOf(rect), .size = rect.Size()};
        if (i % 3 != 2) sprite.picture = _pictures.Get(fmt::format("test/symbol-{}", i % 12));
        if (i % 7 == 0) {
            sprite.picture = _pictures.Get("test/panel");
            sprite.kind = ImageKind::Sliced;
            sprite.slice = SliceBorders{20, 20, 20, 20};
        }
        sprite.grey = i % 5 == 0 ? 1.0f : 0.0f;
        sprite.fill.method = i % 11 == 0 ? FillMethod::Radial : FillMethod::None;
        if (i % 13 == 0) sprite.clip = SoftClip{Rect{-500, -500, 1000, 1000}, Vector2(20, 20)};
        _batch.Draw(sprite);
        if (i % 10 == 9) _fonts->Draw(_batch, labels[static_cast<size_t>(i / 10)], {.corners = CornersOf(rect)});
    }
    EXPECT_LE(_batch.DrawCalls(), 10);
    EXPECT_GE(_batch.List().vertices.size(), 300u * 4);
}

TEST_F(SpriteBatchTest, SlicesKeepTheirBordersAndShrinkThemOnlyWhenTheyDoNotFit) {
    PictureId panel = _pictures.Get("test/panel");
    auto columns = [&](float width) {
        _batch.Begin(_batch.Frame(), Color(0, 0, 0));
        Rect rect{0, 0, width, 300};
        _batch.Draw(ImageDraw{.picture = panel,
                              .corners = CornersOf(rect),
                              .size = rect.Size(),
                              .kind = ImageKind::Sliced,
                              .slice = SliceBorders{30, 20, 50, 20}});
        const std::vector<SpriteVertex>& vertices = _batch.List().vertices;
        EXPECT_EQ(vertices.size(), 16u);
        EXPECT_EQ(_batch.List().indices.size(), 54u);
        std::vector<float> xs;
        for (int column = 0; column < 4; ++column) xs.push_back(vertices[static_cast<size_t>(column)].x);
        return xs;
    };
    EXPECT_EQ(columns(1000), (std::vector<float>{0, 30, 950, 1000}));
    EXPECT_EQ(columns(40), (std::vector<float>{0, 15, 15, 40}));
}

TEST_F(SpriteBatchTest, EqualFramesHashEquallyAndAnyChangeShows) {
    auto hash = [&](Color tint, float x) {
        _batch.Begin(_batch.Frame(), Color(0, 0, 0));
        Rect rect{x, 0, 100, 100};
        _batch.Draw(ImageDraw{.corners = CornersOf(rect), .size = rect.Size(), .tint = tint});
        return _batch.List().Hash();
    };
    std::uint64_t first = hash(Color(1, 0, 0), 0);
    EXPECT_EQ(hash(Color(1, 0, 0), 0), first);
    EXPECT_NE(hash(Color(1, 0, 0.01f), 0), first);
    EXPECT_NE(hash(Color(1, 0, 0), 0.5f), first);
    _batch.Begin(_batch.Frame(), Color(0, 0, 0));
    std::uint64_t empty = _batch.List().Hash();
    _batch.Begin(_batch.Frame(), Color(0, 0, 0.5f));
    EXPECT_NE(_batch.List().Hash(), empty);
}

TEST_F(SpriteBatchTest, SkipsWhatCannotShow) {
    Rect rect{0, 0, 100, 100};
    _batch.Draw(ImageDraw{.corners = CornersOf(rect), .size = rect.Size(), .tint = Color(1, 1, 1, 0)});
    _batch.Draw(ImageDraw{.corners = CornersOf(Rect{0, 0, 0, 100}), .size = Vector2(0, 100)});
    // A layout that divided by a zero size gives corners that are not numbers: the picture is neither drawn nor
    // loaded at any scale.
    _atlas.TakeUploads();
    const float nan = std::nanf("");
    _batch.Draw(ImageDraw{
        .picture = _pictures.Get("test/panel"), .corners = CornersOf(Rect{nan, nan, 100, 100}), .size = rect.Size()});
    EXPECT_TRUE(_atlas.TakeUploads().empty());
    EXPECT_TRUE(_batch.List().vertices.empty());
    EXPECT_EQ(_batch.DrawCalls(), 0);
}

}  // namespace

namespace {

TEST_F(SpriteBatchTest, TextThatGrowsOnScreenReusesAFewGlyphSizes) {
    TextLayout layout = _fonts->Layout("OK", {.size = 100}, Vector2(300, 150));
    int before = _fonts->GlyphImages();
    // A popup springing in: the label is drawn at 60 scales from 1 to 4.
    for (int step = 0; step < 60; ++step) {
        float scale = 1 + step * 3 / 59.0f;
        _fonts->Draw(_batch, layout, {.corners = CornersOf(Rect{0, 0, 300 * scale, 150 * scale})});
    }
    int made = _fonts->GlyphImages() - before;
    EXPECT_GE(made, 2 * 10);  // it does get sharper as it grows...
    EXPECT_LE(made, 2 * 20);  // ...but from a handful of sizes, not one for every pixel
}

// An outline is a mask of its own drawn beneath the picture: its quad reaches beyond the rectangle only where it is
// asked to, while the picture keeps to the rectangle.
TEST_F(SpriteBatchTest, AnOutlineReachesBeyondTheRectangleOnlyWhereItIsAskedAndThePictureStaysPut) {
    const Rect rect{-100, -50, 200, 100};
    // The bottom-left and top-right corners of the outline's quad and of the picture's.
    const auto corners = [&](const ImageDraw& sprite) {
        _batch.Begin(CanvasFrame::Fit(1080, 1920, CanvasOrientation::Portrait), Color(0, 0, 0));
        _batch.Draw(sprite);
        const auto& vertices = _batch.List().vertices;
        EXPECT_EQ(vertices.size(), 8u);
        EXPECT_EQ(_batch.DrawCalls(), 1) << "the mask shares the picture's pages and shader";
        return std::array<SpriteVertex, 4>{vertices[0], vertices[2], vertices[4], vertices[6]};
    };
    ImageDraw outlined{.picture = _pictures.Get("test/symbol-0"), .corners = CornersOf(rect), .size = rect.Size()};
    outlined.outlineWidth = 20;
    outlined.outlineColor = Color(0, 0, 1, 0.5f);
    outlined.tint = Color(1, 1, 1, 0.5f);
    const auto within = corners(outlined);
    EXPECT_FLOAT_EQ(within[0].x, -100) << "an outline asked for no room stays within the rectangle";
    EXPECT_FLOAT_EQ(within[1].y, 50);
    EXPECT_EQ(within[0].tint[2], 255);
    EXPECT_EQ(within[0].tint[3], 64) << "the outline fades with the picture";

    outlined.extrusion = {Vector2(-0.1f, -0.2f), Vector2(-0.1f, 0.2f), Vector2(0.1f, 0.2f), Vector2(0.1f, -0.2f)};
    const auto grown = corners(outlined);
    EXPECT_FLOAT_EQ(grown[0].x, -120);
    EXPECT_FLOAT_EQ(grown[1].x, 120);
    // The square picture is squashed to half its height, and so is its outline, which reaches 10 units up and down:
    // the quad stops where the mask ends, a little past that, short of the room asked for.
    EXPECT_LT(grown[0].y, -60);
    EXPECT_GT(grown[0].y, -70);
    EXPECT_GT(grown[1].y, 60);
    EXPECT_LT(grown[1].y, 70);
    // The mask's places move out as far as its corners do.
    EXPECT_GT(grown[0].u, 0.0f);
    EXPECT_LT(grown[1].u, 1.0f);
    EXPECT_LT(grown[0].u, within[0].u);
    // The picture keeps to the rectangle, the whole of it.
    EXPECT_FLOAT_EQ(grown[2].x, -100);
    EXPECT_FLOAT_EQ(grown[2].y, -50);
    EXPECT_FLOAT_EQ(grown[3].x, 100);
    EXPECT_FLOAT_EQ(grown[3].y, 50);
    EXPECT_FLOAT_EQ(grown[2].u, 0);
    EXPECT_FLOAT_EQ(grown[2].v, 1);
    EXPECT_FLOAT_EQ(grown[3].u, 1);
    EXPECT_FLOAT_EQ(grown[3].v, 0);
}

}  // namespace
