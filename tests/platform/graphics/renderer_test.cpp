#include "platform/graphics/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics_fixture.h"
#include "platform/graphics/gl.h"

namespace {

constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};

class RendererTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        if (IsSkipped()) return;
        // Quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
        BakePicture(_folder, "test/quarters", 400, 400, [](float u, float v) {
            if (v >= 0.5f) return u < 0.5f ? Color(1, 0, 0) : Color(0, 1, 0);
            return u < 0.5f ? Color(0, 0, 1) : Color(1, 1, 1);
        });
        // A yellow disc on nothing.
        BakePicture(_folder, "test/disc", 400, 400, [](float u, float v) {
            float du = u - 0.5f, dv = v - 0.5f;
            return du * du + dv * dv < 0.16f ? Color(1, 1, 0) : Color(0, 0, 0, 0);
        });
        // A black frame 50 units wide around white.
        BakePicture(_folder, "test/frame", 200, 200, [](float u, float v) {
            bool edge = u < 0.25f || u > 0.75f || v < 0.25f || v > 0.75f;
            return edge ? Color(0, 0, 0) : Color(1, 1, 1);
        });
        _frame = CanvasFrame::Fit(_window->PixelWidth(), _window->PixelHeight(), CanvasOrientation::Portrait);
    }

    Image Shoot(const std::function<void()>& draw) {
        _batch.Begin(_frame, Color(0, 0, 1));
        draw();
        return _renderer->Capture(_batch.List(), _atlas);
    }

    // The captured pixel at a canvas point.
    Rgba At(const Image& image, Vector2 canvas) {
        Vector2 pixel = _frame.ToPixels(canvas);
        return PixelOf(image, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // What the window's own buffer holds, top row first (the offscreen window's buffer is kept when shown).
    std::vector<std::uint8_t> WindowPixels() const {
        const int width = _window->PixelWidth(), height = _window->PixelHeight();
        std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        std::vector<std::uint8_t> flipped(pixels.size());
        const size_t row = static_cast<size_t>(width) * 4;
        for (int y = 0; y < height; ++y)
            std::copy_n(pixels.data() + (height - 1 - y) * row, row, flipped.data() + y * row);
        return flipped;
    }

    static ImageDraw Box(Rect rect, PictureId picture = {}) {
        return ImageDraw{.picture = picture, .corners = CornersOf(rect), .size = rect.Size()};
    }

    TempFolder _folder;
    Atlas _atlas;
    Pictures _pictures{_folder / "pictures", _atlas};
    SpriteBatch _batch{_pictures};
    CanvasFrame _frame;
};

TEST_F(RendererTest, DrawsPicturesTheRightWayUpAtTheirPlace) {
    Image image = Shoot([&] { _batch.Draw(Box(Rect{-400, -400, 800, 800}, _pictures.Get("test/quarters"))); });
    EXPECT_EQ(image.width, _window->PixelWidth());
    EXPECT_PRED2(Near, At(image, {-200, 200}), kRed);
    EXPECT_PRED2(Near, At(image, {200, 200}), (Rgba{0, 255, 0, 255}));
    EXPECT_PRED2(Near, At(image, {-200, -200}), kBlue);
    EXPECT_PRED2(Near, At(image, {200, -200}), (Rgba{255, 255, 255, 255}));
    EXPECT_PRED2(Near, At(image, {0, 600}), kBlue);  // the background beyond it
}

TEST_F(RendererTest, TintsRotatesAndRepeats) {
    Image image = Shoot([&] {
        // Half-transparent red over the blue background.
        ImageDraw tinted = Box(Rect{-700, 1000, 600, 600});
        tinted.tint = Color(1, 0, 0, 0.5f);
        _batch.Draw(tinted);
        // The quarters turned a quarter clockwise: red comes to the top-right.
        ImageDraw turned = Box(Rect{100, 1000, 600, 600}, _pictures.Get("test/quarters"));
        turned.corners = {Vector2(100, 1600), Vector2(700, 1600), Vector2(700, 1000), Vector2(100, 1000)};
        _batch.Draw(turned);
        // Repeated twice across: the red quarter shows at a quarter and three quarters of the width, top half.
        ImageDraw twice = Box(Rect{-600, -1200, 1200, 600}, _pictures.Get("test/quarters"));
        twice.uvScale = Vector2(2, 1);
        _batch.Draw(twice);
    });
    EXPECT_PRED2(Near, At(image, {-400, 1300}), (Rgba{128, 0, 127, 255}));
    EXPECT_PRED2(Near, At(image, {550, 1450}), kRed);
    EXPECT_PRED2(Near, At(image, {-525, -750}), kRed);
    EXPECT_PRED2(Near, At(image, {75, -750}), kRed);
    EXPECT_PRED2(Near, At(image, {-225, -750}), (Rgba{0, 255, 0, 255}));
}

TEST_F(RendererTest, SlicedPicturesKeepTheirBordersAndTilesRepeatAtNaturalSize) {
    Image image = Shoot([&] {
        ImageDraw sliced = Box(Rect{-700, 500, 1400, 400}, _pictures.Get("test/frame"));
        sliced.kind = ImageKind::Sliced;
        sliced.slice = SliceBorders{50, 50, 50, 50};
        _batch.Draw(sliced);
        ImageDraw tiled = Box(Rect{-600, -600, 800, 200}, _pictures.Get("test/quarters"));
        tiled.kind = ImageKind::Tiled;  // 400 units a tile: two across, half of one up
        _batch.Draw(tiled);
    });
    EXPECT_PRED2(Near, At(image, {-675, 700}), (Rgba{0, 0, 0, 255}));        // inside the left border
    EXPECT_PRED2(Near, At(image, {-620, 700}), (Rgba{255, 255, 255, 255}));  // just past it
    EXPECT_PRED2(Near, At(image, {0, 875}), (Rgba{0, 0, 0, 255}));           // the top border
    EXPECT_PRED2(Near, At(image, {0, 800}), (Rgba{255, 255, 255, 255}));
    EXPECT_PRED2(Near, At(image, {-500, -500}), kBlue);  // bottom-left quarter of the first tile
    EXPECT_PRED2(Near, At(image, {-300, -500}), (Rgba{255, 255, 255, 255}));
    EXPECT_PRED2(Near, At(image, {-100, -500}), kBlue);  // the second tile starts again
    EXPECT_PRED2(Near, At(image, {100, -500}), (Rgba{255, 255, 255, 255}));
    EXPECT_PRED2(Near, At(image, {-300, -300}), kBlue);  // where the tile's top half would be: cut off
}

TEST_F(RendererTest, FillsClipsOutlinesAndGreys) {
    Image image = Shoot([&] {
        ImageDraw horizontal = Box(Rect{-700, 1000, 600, 400});
        horizontal.tint = Color(1, 0, 0);
        horizontal.fill = ImageFill{.method = FillMethod::Horizontal, .amount = 0.5f};
        _batch.Draw(horizontal);
        ImageDraw radial = Box(Rect{100, 1000, 600, 600});
        radial.tint = Color(1, 0, 0);
        radial.fill = ImageFill{.method = FillMethod::Radial, .amount = 0.25f, .origin = 2, .clockwise = true};
        _batch.Draw(radial);
        ImageDraw clipped = Box(Rect{-700, 0, 1400, 400});
        clipped.tint = Color(1, 0, 0);
        clipped.clip = SoftClip{Rect{-200, -1000, 400, 2000}, Vector2(100, 0)};
        _batch.Draw(clipped);
        ImageDraw outlined = Box(Rect{-700, -1000, 600, 600}, _pictures.Get("test/disc"));
        outlined.outlineWidth = 60;
        outlined.outlineColor = Color(0, 0, 0);
        _batch.Draw(outlined);
        ImageDraw grey = Box(Rect{100, -1000, 600, 600}, _pictures.Get("test/quarters"));
        grey.grey = 1;
        _batch.Draw(grey);
    });
    EXPECT_PRED2(Near, At(image, {-600, 1200}), kRed);
    EXPECT_PRED2(Near, At(image, {-200, 1200}), kBlue);
    EXPECT_PRED2(Near, At(image, {550, 1450}), kRed);  // top-right quarter of the circle, clockwise from the top
    EXPECT_PRED2(Near, At(image, {250, 1450}), kBlue);
    EXPECT_PRED2(Near, At(image, {550, 1150}), kBlue);
    EXPECT_PRED2(Near, At(image, {-500, 200}), kBlue);  // outside the clip
    EXPECT_PRED2(Near, At(image, {0, 200}), kRed);      // well inside it
    Rgba edge = At(image, {-150, 200});                 // half-way through the soft edge
    EXPECT_NEAR(edge.r, 128, 12);
    EXPECT_PRED2(Near, At(image, {-400, -700}), (Rgba{255, 255, 0, 255}));  // the disc's middle
    EXPECT_PRED2(Near, At(image, {-400, -440}), (Rgba{0, 0, 0, 255}));      // just above its edge: outline
    EXPECT_PRED2(Near, At(image, {-400, -370}), kBlue);                     // beyond the outline
    EXPECT_PRED2(Near, At(image, {250, -550}), (Rgba{76, 76, 76, 255}));    // red's brightness
}

TEST_F(RendererTest, DrawsCustomMeshesWithColouredVertices) {
    const MeshVertex vertices[] = {
        {Vector2(-600, -600), Vector2(0, 0), Color(1, 0, 0)}, {Vector2(0, 600), Vector2(0.5f, 1), Color(1, 0, 0)},
        {Vector2(600, -600), Vector2(1, 0), Color(1, 0, 0)},  {Vector2(-600, 1000), Vector2(0, 0), Color(0, 1, 0)},
        {Vector2(-600, 1400), Vector2(0, 1), Color(0, 1, 0)}, {Vector2(600, 1400), Vector2(3, 1), Color(0, 1, 0)},
    };
    const std::uint32_t indices[] = {0, 1, 2, 3, 4, 5};
    Image image = Shoot([&] {
        _batch.Draw(MeshDraw{.vertices = vertices, .indices = indices});
        MeshDraw textured{.picture = _pictures.Get("test/quarters"), .vertices = vertices, .indices = indices};
        textured.vertices = std::span(vertices).subspan(3);
        textured.indices = std::span(indices).first(3);
        _batch.Draw(textured);
    });
    EXPECT_PRED2(Near, At(image, {0, -200}), kRed);
    EXPECT_PRED2(Near, At(image, {500, 400}), kBlue);  // beside the triangle
    // The second mesh repeats the picture three times across: its green tint keeps only green.
    EXPECT_PRED2(Near, At(image, {-550, 1350}), (Rgba{0, 0, 0, 255}));    // red quarter, times green
    EXPECT_PRED2(Near, At(image, {-300, 1350}), (Rgba{0, 255, 0, 255}));  // green quarter
}

TEST_F(RendererTest, PresentsOnlyFramesThatChange) {
    auto frame = [&](Color tint) {
        _batch.Begin(_frame, Color(0, 0, 1));
        ImageDraw box = Box(Rect{-100, -100, 200, 200});
        box.tint = tint;
        _batch.Draw(box);
        return _renderer->Present(_batch.List(), _atlas);
    };
    int overlays = 0;
    _renderer->Overlay.Subscribe([&] { ++overlays; });
    EXPECT_TRUE(frame(Color(1, 0, 0)));
    EXPECT_FALSE(frame(Color(1, 0, 0)));
    EXPECT_FALSE(frame(Color(1, 0, 0)));
    EXPECT_TRUE(frame(Color(0, 1, 0)));
    _renderer->Redraw();  // something beside the batch changed
    EXPECT_TRUE(frame(Color(0, 1, 0)));
    _window->Resize(220, 400);
    _frame = CanvasFrame::Fit(_window->PixelWidth(), _window->PixelHeight(), CanvasOrientation::Portrait);
    EXPECT_TRUE(frame(Color(0, 1, 0)));
    EXPECT_EQ(_renderer->Stats().framesDrawn, 4);
    EXPECT_EQ(_renderer->Stats().framesSkipped, 2);
    EXPECT_EQ(overlays, 4);
    EXPECT_EQ(_renderer->Stats().drawCalls, 1);
}

// A frame that differs from the last in a small place redraws only there, and shows what a whole frame would.
TEST_F(RendererTest, RedrawsOnlyWhereAFrameDiffersAndShowsTheSameAsAWholeFrame) {
    auto frame = [&](float x, Color tint) {
        _batch.Begin(_frame, Color(0, 0, 1));
        _batch.Draw(Box(Rect{-700, -1500, 1400, 3000}, _pictures.Get("test/quarters")));
        _batch.Draw(Box(Rect{-300, -300, 600, 600}, _pictures.Get("test/disc")));
        ImageDraw box = Box(Rect{x, 1000, 100, 100});
        box.tint = tint;
        _batch.Draw(box);
    };
    const long long window = static_cast<long long>(_window->PixelWidth()) * _window->PixelHeight();
    frame(-500, Color(1, 0, 0));
    ASSERT_TRUE(_renderer->Present(_batch.List(), _atlas));
    EXPECT_EQ(_renderer->Stats().pixelsDrawn, window) << "the first frame is drawn whole";
    EXPECT_EQ(WindowPixels(), _renderer->Capture(_batch.List(), _atlas).pixels) << "the first frame shows as it is";
    EXPECT_TRUE(_renderer->Shown().pixels.empty()) << "the first frame goes straight to the window";
    // The second has no kept frame to redraw in part: it is drawn whole into one.
    frame(-480, Color(1, 0, 0));
    ASSERT_TRUE(_renderer->Present(_batch.List(), _atlas));
    EXPECT_EQ(_renderer->Stats().pixelsDrawn, window) << "the second frame is drawn whole";
    EXPECT_EQ(_renderer->Shown().pixels, WindowPixels());
    struct Step {
        const char* what;
        float x;
        Color tint;
    };
    for (const Step& step : {Step{"moved", -450, Color(1, 0, 0)}, Step{"recoloured", -450, Color(0, 1, 0)},
                             Step{"moved over the disc", -50, Color(0, 1, 0)}}) {
        frame(step.x, step.tint);
        ASSERT_TRUE(_renderer->Present(_batch.List(), _atlas)) << step.what;
        EXPECT_GT(_renderer->Stats().pixelsDrawn, 0) << step.what;
        EXPECT_LT(_renderer->Stats().pixelsDrawn, window / 10) << step.what;
        const Image shown = _renderer->Shown();
        EXPECT_EQ(shown.pixels, WindowPixels()) << step.what << ": the window shows the kept frame as it is";
        EXPECT_EQ(shown.pixels, _renderer->Capture(_batch.List(), _atlas).pixels) << step.what;
    }
    _renderer->Redraw();
    ASSERT_TRUE(_renderer->Present(_batch.List(), _atlas));
    EXPECT_EQ(_renderer->Stats().pixelsDrawn, window) << "asked to redraw, the frame is drawn whole";
}

// A followed atlas keeps what it takes until the first frame, which sends it all at once; from then on each image
// goes to the GPU as it is added. Pictures of either kind show as a capture draws them, on pages that grew.
TEST_F(RendererTest, AFollowedAtlasSendsItsImagesFromTheFirstFrameOn) {
    _renderer->Follow(_atlas);
    auto frame = [&](bool more) {
        _batch.Begin(_frame, Color(0, 0, 1));
        _batch.Draw(Box(Rect{-400, -400, 800, 800}, _pictures.Get("test/quarters")));
        if (more) _batch.Draw(Box(Rect{-300, 500, 600, 600}, _pictures.Get("test/disc")));
        for (int i = 0; more && i < 4; ++i) _atlas.Add(Image(900, 400));
        return _renderer->Present(_batch.List(), _atlas);
    };
    ASSERT_TRUE(frame(false));
    EXPECT_EQ(WindowPixels(), _renderer->Capture(_batch.List(), _atlas).pixels);
    const int rows = _atlas.PageTextureHeight(0);
    ASSERT_TRUE(frame(true));
    EXPECT_TRUE(_atlas.TakeUploads().empty()) << "the images went to the GPU as they were added";
    ASSERT_GT(_atlas.PageTextureHeight(0), rows);
    EXPECT_EQ(WindowPixels(), _renderer->Capture(_batch.List(), _atlas).pixels);
    // The renderer outlives the atlas here, so it lets it go first.
    _renderer.reset();
}

TEST_F(RendererTest, CapturesToAPngThatReadsBackTheSame) {
    Image image = Shoot([&] { _batch.Draw(Box(Rect{-400, -400, 800, 800}, _pictures.Get("test/disc"))); });
    std::string error;
    ASSERT_TRUE(WritePng(_folder / "shot.png", image, &error)) << error;
    std::optional<Image> back = ReadPng(_folder / "shot.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, image.width);
    EXPECT_EQ(back->pixels, image.pixels);
    EXPECT_FALSE(WritePng(_folder / "missing" / "shot.png", image, &error));
    EXPECT_NE(error, "");
}

// A shared page's texture holds only the rows its images reach; as more images come it grows, and what it held
// draws as before.
TEST_F(RendererTest, APageWhoseTextureGrowsDrawsWhatItHeldAsBefore) {
    auto draw = [&] {
        _batch.Draw(Box(Rect{-400, -400, 800, 800}, _pictures.Get("test/quarters")));
        _batch.Draw(Box(Rect{-300, -300, 600, 600}, _pictures.Get("test/disc")));
    };
    const Image before = Shoot(draw);
    const int rows = _atlas.PageTextureHeight(0);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(_atlas.Add(Image(900, 400)).page, 0);
    ASSERT_GT(_atlas.PageTextureHeight(0), rows);
    const Image after = Shoot(draw);
    EXPECT_EQ(after.pixels, before.pixels);
}

// A page of its own that was let go frees its texture; the picture, drawn again, loads onto a new page and draws
// as it did, and what shared the atlas with it draws as before.
TEST_F(RendererTest, APictureWhosePageWentDrawsAgainFromANewOne) {
    Atlas atlas(256);
    Pictures pictures(_folder / "pictures", atlas);
    SpriteBatch batch(pictures);
    const PictureId quarters = pictures.Get("test/quarters"), frame = pictures.Get("test/frame");
    auto shoot = [&](bool both) {
        batch.Begin(_frame, Color(0, 0, 1));
        // Drawn at about a pixel a unit, the quarters load at scale 1, larger than a shared page takes.
        if (both) batch.Draw(Box(Rect{-1500, -1500, 3000, 3000}, quarters));
        batch.Draw(Box(Rect{-500, 500, 400, 400}, frame));
        return _renderer->Capture(batch.List(), atlas);
    };
    const Image before = shoot(true);
    const int page = batch.List().commands.front().texture;
    ASSERT_NE(page, kSharedPages);
    pictures.ReleaseUndrawn(0);
    shoot(false);
    pictures.ReleaseUndrawn(Pictures::kKeepUndrawnSeconds);
    ASSERT_TRUE(atlas.PageReleased(page));
    shoot(false);  // the renderer lets the texture go
    const Image after = shoot(true);
    const int again = batch.List().commands.front().texture;
    EXPECT_GT(again, page);
    EXPECT_FALSE(atlas.PageReleased(again));
    EXPECT_EQ(after.pixels, before.pixels);
}

// Shared pages are layers of one texture: pictures on many of them draw in one call, each from its own layer. A
// picture with a page of its own draws from its own texture, in a call of its own.
TEST_F(RendererTest, PicturesOnManyPagesDrawFromTheirOwnPages) {
    // Pages that hold four small pictures each, so that the ten below open three of them.
    Atlas atlas(64);
    Pictures pictures(_folder / "pictures", atlas);
    SpriteBatch batch(pictures);
    auto colour = [](int i) { return Color(static_cast<float>(i) / 9, 1 - static_cast<float>(i) / 9, i % 2); };
    for (int i = 0; i < 10; ++i)
        BakePicture(_folder, fmt::format("test/page-{}", i), 24, 24, [&](float, float) { return colour(i); });
    BakePicture(_folder, "test/large", 200, 200, [&](float, float) { return Color(1, 1, 1); });
    batch.Begin(_frame, Color(0, 0, 0));
    auto place = [](int i) {
        return Rect{-500.0f + static_cast<float>(i % 5) * 200, i < 5 ? 100.0f : -300.0f, 200, 200};
    };
    for (int i = 0; i < 10; ++i) batch.Draw(Box(place(i), pictures.Get(fmt::format("test/page-{}", i))));
    ASSERT_GE(atlas.SharedPageCount(), 3);
    ASSERT_EQ(batch.DrawCalls(), 1);
    batch.Draw(Box(Rect{-500, -800, 200, 200}, pictures.Get("test/large")));
    ASSERT_EQ(batch.DrawCalls(), 2);
    EXPECT_FALSE(atlas.PageShared(atlas.PageCount() - 1));
    EXPECT_EQ(batch.List().commands[1].texture, atlas.PageCount() - 1);
    Image image = _renderer->Capture(batch.List(), atlas);
    for (int i = 0; i < 10; ++i) {
        const Color expected = colour(i);
        const Rgba want{static_cast<int>(std::lround(expected.r * 255)),
                        static_cast<int>(std::lround(expected.g * 255)),
                        static_cast<int>(std::lround(expected.b * 255)), 255};
        EXPECT_PRED2(Near, At(image, place(i).Center()), want) << "picture " << i;
    }
    EXPECT_PRED2(Near, At(image, {-400, -700}), (Rgba{255, 255, 255, 255}));
}

}  // namespace
