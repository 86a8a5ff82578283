// The drawing figures: building a busy screen's draw list, its draw calls, a still screen, and laying out text.
#include <cstdlib>

#include "bench.h"
#include "platform/files/folders.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/renderer.h"

#include <fmt/format.h>

namespace {

constexpr const char* kPictures[] = {"art/quibby/idle", "art/logo",        "noto/butterfly", "noto/pizza",
                                     "noto/rocket",     "noto/strawberry", "noto/owl",       "noto/soccer-ball"};

// A screen of 300 sprites, pictures and plain panels with every effect in use, and a label on every tenth.
void DrawBusyScreen(SpriteBatch& batch, Fonts& fonts, const std::vector<PictureId>& pictures,
                    const std::vector<TextLayout>& labels, const CanvasFrame& frame, float shift) {
    batch.Begin(frame, Color(0.1f, 0.2f, 0.3f));
    for (int i = 0; i < 300; ++i) {
        const int column = i % 15, row = i / 15;
        // Fifteen columns 95 apart and twenty rows 150 apart: sprite 299 is column 14, row 19, at
        // x 630 and y 1350 when the shift is 0.
        Rect rect{-700.0f + static_cast<float>(column) * 95 + shift, -1500.0f + static_cast<float>(row) * 150, 90, 90};
        ImageDraw sprite{.corners = CornersOf(rect), .size = rect.Size()};
        // Every fourth sprite stays a plain panel, 75 of the 300. The check for an empty list also
        // keeps the remainder from dividing by zero.
        if (i % 4 != 3 && !pictures.empty()) sprite.picture = pictures[static_cast<size_t>(i) % pictures.size()];
        sprite.grey = i % 5 == 0 ? 1.0f : 0.0f;
        sprite.outlineWidth = i % 6 == 0 ? 8.0f : 0.0f;
        // The effects fall on different strides so that they overlap in changing combinations;
        // sprite 0 is grey, outlined, radially filled and clipped at once.
        if (i % 11 == 0) sprite.fill = ImageFill{.method = FillMethod::Radial, .amount = 0.6f};
        if (i % 13 == 0) sprite.clip = SoftClip{Rect{-600, -1400, 1200, 2800}, Vector2(20, 20)};
        batch.Draw(sprite);
        if (i % 10 == 9) {
            // Sprites 9, 19 and so on to 299 take labels 0 to 29, so the caller must pass at least
            // 30.
            fonts.Draw(batch, labels[static_cast<size_t>(i / 10)],
                       {.corners = CornersOf(Rect{rect.x, rect.y, 400, 80})});
        }
    }
}

}  // namespace

// Runs the figures that need no window first, so they are still printed where no renderer can be
// made. The same batch, labels and atlas then serve the still-screen figure.
void BenchDrawing() {
    Atlas atlas;
    Pictures pictureSet(Folders::BuiltIn() / "pictures", atlas);
    std::string error;
    std::unique_ptr<Fonts> fonts = Fonts::Load(Folders::BuiltIn() / "fonts", atlas, error);
    if (!fonts) {
        fmt::print("drawing: skipped, {}\n", error);
        return;
    }
    std::vector<PictureId> pictures;
    for (const char* name : kPictures) {
        // A name that is not found is left out, and the others are repeated over more sprites.
        if (std::optional<PictureId> id = pictureSet.Find(name)) pictures.push_back(*id);
    }
    CanvasFrame frame = CanvasFrame::Fit(1080, 1920, CanvasOrientation::Portrait);

    const char* paragraph = "Match the symbol that both cards share before your rival does, and win the round";
    Bench::Print(
        "text: lay out an auto-sized paragraph",
        Bench::Measure(
            500, [&] { fonts->Layout(paragraph, {.size = 64, .autoSize = true, .minSize = 48}, Vector2(800, 200)); }),
        200);
    // Laid out once, ahead of the measurement, so that the list figure covers placing the labels
    // but not their layout.
    std::vector<TextLayout> labels;
    for (int i = 0; i < 30; ++i) {
        labels.push_back(fonts->Layout(fmt::format("<b>Level {}</b> {} coins", i + 1, i * 50),
                                       {.size = 56, .outlineWidth = 6}, Vector2(400, 80)));
    }

    SpriteBatch batch(pictureSet);
    Bench::Print("drawing: list of 300 sprites with 30 labels",
                 Bench::Measure(500, [&] { DrawBusyScreen(batch, *fonts, pictures, labels, frame, 0); }), 500);
    int calls = batch.DrawCalls();
    fmt::print("{:<52} {:>9d}     (at most {:>5d})     {}\n", "drawing: draw calls for 300 sprites with text", calls,
               10, calls <= 10 ? "ok" : "OVER");

    // Must be set before the window is opened, since SDL reads it when its video starts; the 1
    // overrides a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::unique_ptr<Window> window = Window::Open(WindowOptions{.width = 1080, .height = 1920}, error);
    std::unique_ptr<Renderer> renderer = window ? Renderer::Create(*window, error) : nullptr;
    if (!renderer) {
        fmt::print("drawing: the still-screen figure is skipped, {}\n", error);
        return;
    }
    // Fitted again to the window's real pixel size, which need not be the size asked for.
    frame = CanvasFrame::Fit(window->PixelWidth(), window->PixelHeight(), CanvasOrientation::Portrait);
    // One frame is presented before the count is taken, so that the drawing it needs is not
    // charged to the still frames.
    DrawBusyScreen(batch, *fonts, pictures, labels, frame, 0);
    renderer->Present(batch.List(), atlas);
    int drawnBefore = renderer->Stats().framesDrawn;
    Bench::Print("drawing: a still frame (list built, nothing drawn)",
                 Bench::Measure(100,
                                [&] {
                                    // The list is rebuilt with the same shift each time, so its
                                    // content does not change from frame to frame.
                                    DrawBusyScreen(batch, *fonts, pictures, labels, frame, 0);
                                    renderer->Present(batch.List(), atlas);
                                }),
                 1000);
    // Measure makes 10 warm-up calls before its 100 timed ones, hence 110 frames, and a single one
    // drawn is over the limit.
    int drawn = renderer->Stats().framesDrawn - drawnBefore;
    fmt::print("{:<52} {:>9d}     (at most {:>5d})     {}\n", "drawing: frames drawn of 110 still ones", drawn, 0,
               drawn == 0 ? "ok" : "OVER");
}
