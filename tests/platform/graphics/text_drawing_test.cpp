/*
 * Checks drawn text by its pixels: each test lays text out, draws it into an offscreen window,
 * captures the picture and counts the pixels near an expected colour. Shoot wraps the drawing
 * calls in one frame, and Count then looks at rectangles given in the same canvas units the text
 * was placed in. Both use the frame fitted in SetUp, so a drawn rectangle and a counted one cover
 * the same pixels. Most thresholds are loose minimums, while an expected count of zero shows that
 * a colour stays out of an area.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graphics_fixture.h"
#include "platform/files/folders.h"
#include "platform/graphics/fonts.h"

namespace {

constexpr Color kInk = Color::Bytes(0x1B, 0x2A, 0x49);
constexpr Color kSky = Color::Bytes(0x4D, 0xB8, 0xF5);

class TextDrawingTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the code
        // below would go on to use a window that was not opened.
        if (IsSkipped()) return;
        std::string error;
        _fonts = Fonts::Load(Folders::BuiltIn() / "fonts", _atlas, error);
        ASSERT_TRUE(_fonts) << error;
        _frame = CanvasFrame::Fit(_window->PixelWidth(), _window->PixelHeight(), CanvasOrientation::Portrait);
    }

    // Counts the pixels of a captured rectangle (canvas units) that are near a colour.
    int Count(const Image& image, Rect area, Color colour) {
        // Canvas y grows upwards and pixel y downwards, so the rectangle's top-left corner, at y +
        // height, gives the smallest pixel row.
        Vector2 from = _frame.ToPixels(Vector2(area.x, area.y + area.height));
        Vector2 to = _frame.ToPixels(Vector2(area.x + area.width, area.y));
        // Rounded rather than cut off: a channel stored as 27/255 may come back as 26.999, which a
        // plain cast would turn into 26.
        Rgba want{static_cast<int>(std::lround(colour.r * 255)), static_cast<int>(std::lround(colour.g * 255)),
                  static_cast<int>(std::lround(colour.b * 255)), 255};
        int count = 0;
        // Clamped to the image, so an area that reaches past the canvas counts only the pixels
        // that exist.
        for (int y = std::max(0, static_cast<int>(from.y)); y < std::min(image.height, static_cast<int>(to.y)); ++y) {
            for (int x = std::max(0, static_cast<int>(from.x)); x < std::min(image.width, static_cast<int>(to.x));
                 ++x) {
                count += Near(PixelOf(image, x, y), want);
            }
        }
        return count;
    }

    // Begin starts an empty frame, so a shot holds only what its own callback draws.
    Image Shoot(const std::function<void()>& draw) {
        _batch.Begin(_frame, kSky);
        draw();
        return _renderer->Capture(_batch.List(), _atlas);
    }

    TempFolder _folder;
    // The order matters: the pictures are built on the atlas and the batch on the pictures, and
    // members are constructed as declared.
    Atlas _atlas;
    Pictures _pictures{_folder / "pictures", _atlas};
    SpriteBatch _batch{_pictures};
    std::unique_ptr<Fonts> _fonts;
    CanvasFrame _frame;
};

TEST_F(TextDrawingTest, DrawsGlyphsInTheirColoursWithOutlinesBeneath) {
    Rect title{-700, 800, 1400, 500};
    Rect body{-700, -400, 1400, 600};
    TextLayout outlined = _fonts->Layout("You win!",
                                         {.weight = FontWeight::ExtraBold,
                                          .size = 300,
                                          .color = Color::White(),
                                          .align = TextAlign::Center,
                                          .verticalAlign = TextVerticalAlign::Middle,
                                          .outlineWidth = 30,
                                          .outlineColor = kInk},
                                         title.Size());
    TextLayout coloured = _fonts->Layout("Ink and <#FF0000>red</color>", {.size = 200, .color = kInk}, body.Size());
    Image image = Shoot([&] {
        _fonts->Draw(_batch, outlined, {.corners = CornersOf(title)});
        _fonts->Draw(_batch, coloured, {.corners = CornersOf(body)});
    });
    int white = Count(image, title, Color::White());
    int ink = Count(image, title, kInk);
    EXPECT_GT(white, 200);
    EXPECT_GT(ink, white / 4);  // the outline shows around the letters
    EXPECT_GT(Count(image, body, kInk), 100);
    EXPECT_GT(Count(image, body, Color(1, 0, 0)), 100);
    // The strip runs from y 300 to 700, between the body's top at 200 and the title's bottom at
    // 800, leaving 100 units clear on either side.
    EXPECT_EQ(Count(image, Rect{-700, 300, 1400, 400}, kInk), 0);  // nothing between them

    // The same text, size and alignment without the outline, so the two counts of white can be
    // compared.
    TextLayout bare = _fonts->Layout("You win!",
                                     {.weight = FontWeight::ExtraBold,
                                      .size = 300,
                                      .color = Color::White(),
                                      .align = TextAlign::Center,
                                      .verticalAlign = TextVerticalAlign::Middle},
                                     title.Size());
    image = Shoot([&] { _fonts->Draw(_batch, bare, {.corners = CornersOf(title)}); });
    EXPECT_EQ(Count(image, title, kInk), 0);
    EXPECT_GT(Count(image, title, Color::White()), white);  // no outline covers the letters' edges
}

TEST_F(TextDrawingTest, FollowsMovedGlyphsTintAndClip) {
    Rect box{-700, -200, 1400, 400};
    TextLayout layout = _fonts->Layout("OOOO",
                                       {.weight = FontWeight::ExtraBold,
                                        .size = 300,
                                        .color = Color::White(),
                                        .align = TextAlign::Center,
                                        .verticalAlign = TextVerticalAlign::Middle},
                                       box.Size());
    // An effect lifts the last glyph by 600 units.
    for (Vector2& corner : layout.glyphs.back().corners) corner.y += 600;
    // The letters were centred near y 0, so the lifted one now sits near 600, outside the box but
    // within the counted area from 450 to 1050.
    Image image = Shoot([&] { _fonts->Draw(_batch, layout, {.corners = CornersOf(box), .tint = Color(1, 1, 0)}); });
    EXPECT_GT(Count(image, Rect{-700, 450, 1400, 600}, Color(1, 1, 0)), 50);
    EXPECT_EQ(Count(image, box, Color::White()), 0);  // the tint reached every glyph

    image = Shoot([&] {
        // The clip ends at x 0, through the middle of the four centred letters. The right half is
        // counted from x 10, a little past the edge.
        _fonts->Draw(_batch, layout, {.corners = CornersOf(box), .clip = SoftClip{Rect{-2000, -2000, 2000, 4000}}});
    });
    EXPECT_GT(Count(image, Rect{-700, -200, 700, 400}, Color::White()), 50);
    EXPECT_EQ(Count(image, Rect{10, -200, 690, 400}, Color::White()), 0);
}

}  // namespace
