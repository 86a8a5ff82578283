#pragma once
// What the drawing tests share: a folder of pictures baked the way the build bakes them, and an offscreen window.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/image.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/window.h"
#include "support/temp_folder.h"

// An image of the given size whose pixels a function paints; x and y count from the top-left.
Image Painted(int width, int height, const std::function<Color(int x, int y)>& paint);

// Writes a picture at the three baked scales under folder/pictures; `paint` receives coordinates from 0 to 1,
// v = 0 at the bottom.
void BakePicture(const TempFolder& folder, const std::string& name, int unitWidth, int unitHeight,
                 const std::function<Color(float u, float v)>& paint);

// Says that this test process loads the GL driver, whose own leaks the leak checker then leaves alone.
void OpensGl();

// An offscreen window with its renderer. Skips the test, saying why, on a machine with no GL.
class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override;

    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
};

// The colour of one captured pixel, as bytes.
struct Rgba {
    int r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};
Rgba PixelOf(const Image& image, int x, int y);
// True when every channel is within 3 of the expected one.
bool Near(Rgba actual, Rgba expected);
void PrintTo(const Rgba& colour, std::ostream* out);
