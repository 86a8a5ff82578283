#include "platform/graphics/window.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "graphics_fixture.h"

namespace {

TEST(Window, WithNoDisplayFailsWithOneClearLine) {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    EXPECT_EQ(Window::Open(WindowOptions{}, error), nullptr);
    EXPECT_TRUE(error.starts_with("no display")) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

using WindowTest = OffscreenTest;

TEST_F(WindowTest, ReportsItsSizeAndItsChanges) {
    EXPECT_TRUE(_window->Offscreen());
    EXPECT_EQ(_window->PointWidth(), 200);
    EXPECT_EQ(_window->PixelHeight(), 400);
    EXPECT_FALSE(_window->Minimised());
    int changes = 0;
    SubscriptionId id = _window->SizeChanged.Subscribe([&] { ++changes; });
    _window->Resize(300, 500);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(_window->PixelWidth(), 300);
    EXPECT_EQ(_window->PointHeight(), 500);
    EXPECT_TRUE(_window->Damaged());
    _window->Present();
    EXPECT_FALSE(_window->Damaged());
    _window->Resize(300, 500);
    EXPECT_EQ(changes, 1);
    _window->SizeChanged.Unsubscribe(id);
}

}  // namespace
