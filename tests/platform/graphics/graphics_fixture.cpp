/*
 * Paints images from functions, bakes them as PNG files at each picture scale, and opens the
 * offscreen window and renderer that drawing tests use. Captured pixels are read back as Rgba and
 * compared with a small tolerance. Opening GL also sets a process-wide flag that the leak checker
 * reads.
 */
#include "graphics_fixture.h"

#include <cmath>
#include <cstdlib>
#include <ostream>

#include "platform/graphics/pictures.h"

Image Painted(int width, int height, const std::function<Color(int x, int y)>& paint) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Channels must lie within 0 to 1, as nothing clamps them before they become bytes;
            // 0.5 gives 127.5, rounded to 128.
            Color colour = paint(x, y);
            std::uint8_t* pixel = image.Pixel(x, y);
            pixel[0] = static_cast<std::uint8_t>(std::lround(colour.r * 255));
            pixel[1] = static_cast<std::uint8_t>(std::lround(colour.g * 255));
            pixel[2] = static_cast<std::uint8_t>(std::lround(colour.b * 255));
            pixel[3] = static_cast<std::uint8_t>(std::lround(colour.a * 255));
        }
    }
    return image;
}

void BakePicture(const TempFolder& folder, const std::string& name, int unitWidth, int unitHeight,
                 const std::function<Color(float u, float v)>& paint) {
    for (float scale : Pictures::kScales) {
        // A side never rounds down to nothing: 1 unit at scale 0.25 would be 0 pixels and becomes
        // 1.
        int width = std::max(1, static_cast<int>(std::lround(unitWidth * scale)));
        int height = std::max(1, static_cast<int>(std::lround(unitHeight * scale)));
        std::filesystem::path file = folder / "pictures" / PictureScaleFolder(scale) / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        // Samples at pixel centres and turns rows upside down, since row 0 is the top but v = 0
        // the bottom: of 100 rows, row 0 gets v = 0.995.
        Image image =
            Painted(width, height, [&](int x, int y) { return paint((x + 0.5f) / width, 1 - (y + 0.5f) / height); });
        // A failure here returns from this helper only; the calling test is marked failed but runs
        // on.
        ASSERT_TRUE(WritePng(file, image));
    }
}

namespace {

bool openedGl = false;

}  // namespace

// The software GL driver compiles shaders to machine code and leaves a few small blocks from its one-time set-up
// unreachable at exit, in code the leak checker cannot name. ctest gives each test a process of its own, so leak
// checking stays on for every test that opens no GL.
extern "C" int __lsan_is_turned_off() {
    return openedGl ? 1 : 0;
}

void OpensGl() {
    openedGl = true;
}

void OffscreenTest::SetUp() {
    OpensGl();
    // Has to come before the window opens, because SDL picks its video driver when video starts;
    // the 1 replaces a value already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    _window = Window::Open(WindowOptions{.title = "test", .width = 200, .height = 400}, error);
    if (!_window) GTEST_SKIP() << "no offscreen GL here: " << error;
    _renderer = Renderer::Create(*_window, error);
    ASSERT_TRUE(_renderer) << error;
}

Rgba PixelOf(const Image& image, int x, int y) {
    const std::uint8_t* pixel = image.Pixel(x, y);
    return Rgba{pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool Near(Rgba actual, Rgba expected) {
    constexpr int tolerance = 3;
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
}

// GoogleTest finds this by its name and argument type, and prints colours with it when a check
// fails.
void PrintTo(const Rgba& colour, std::ostream* out) {
    *out << "rgba(" << colour.r << ", " << colour.g << ", " << colour.b << ", " << colour.a << ")";
}
