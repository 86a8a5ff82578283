/*
 * Checks that a window opens or fails with a one-line reason, reports its size and state, and
 * decides together with the renderer when a frame is drawn. The tests that open a window
 * themselves steer SDL through environment variables, which belong to the whole process, so each
 * sets or clears those it depends on before calling Window::Open. The fixture's tests use an
 * offscreen window and pass hand-made SDL events straight to HandleEvent. The last test starts an
 * X server of its own and reads a drawn pixel back.
 */
#include "platform/graphics/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(Window, WithNoGlFailsWithOneClearLine) {
    // No EGL library at all, then one that offers no OpenGL ES 3.
    const std::pair<const char*, const char*> machines[] = {{"SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so"},
                                                            {"MESA_GLES_VERSION_OVERRIDE", "2.0"}};
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    OpensGl();
    for (const auto& [variable, value] : machines) {
        setenv(variable, value, 1);
        std::string error;
        EXPECT_EQ(Window::Open(WindowOptions{}, error), nullptr) << variable;
        EXPECT_TRUE(error.starts_with("no OpenGL ES 3: ")) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        // Cleared before the next round, otherwise the absent library would still be the cause of
        // failure there, and later tests could not open a window.
        unsetenv(variable);
    }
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
    // A resize leaves the window damaged until something is presented.
    EXPECT_TRUE(_window->Damaged());
    _window->Present();
    EXPECT_FALSE(_window->Damaged());
    // Asking for the size it already has must not notify anyone.
    _window->Resize(300, 500);
    EXPECT_EQ(changes, 1);
    // The callback refers to a local counter, while the fixture's window outlives this function.
    _window->SizeChanged.Unsubscribe(id);
}

TEST_F(WindowTest, AMinimisedWindowDrawsNothingAndARestoredOneDrawsAgain) {
    Atlas atlas;
    TempFolder folder;
    Pictures pictures(folder / "pictures", atlas);
    SpriteBatch batch(pictures);
    batch.Begin(CanvasFrame::Fit(200, 400, CanvasOrientation::Portrait), Color(0, 0, 1));
    // Present tells whether it drew: an unchanged frame, or a minimised window, gives false.
    EXPECT_TRUE(_renderer->Present(batch.List(), atlas));

    std::vector<bool> notices;
    _window->MinimisedChanged.Subscribe([&](bool minimised) { notices.push_back(minimised); });
    auto send = [&](SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = _window->Id();
        event.window.event = static_cast<Uint8>(what);
        return _window->HandleEvent(event);
    };
    EXPECT_TRUE(send(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(_window->Minimised());
    batch.Begin(batch.Frame(), Color(1, 0, 0));             // a changed frame...
    EXPECT_FALSE(_renderer->Present(batch.List(), atlas));  // ...is still not drawn
    EXPECT_TRUE(send(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(_window->Minimised());
    // The same red list that was refused while minimised is drawn now, so the refusal did not mark
    // it as shown.
    EXPECT_TRUE(_renderer->Present(batch.List(), atlas));
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));

    // The restored screen needs its pixels again even when the frame did not change.
    EXPECT_FALSE(_renderer->Present(batch.List(), atlas));
    EXPECT_TRUE(send(SDL_WINDOWEVENT_EXPOSED));
    EXPECT_TRUE(_renderer->Present(batch.List(), atlas));

    int closes = 0;
    _window->CloseRequested.Subscribe([&] { ++closes; });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL_QUIT names no window, yet the window takes it as a request to close.
    EXPECT_TRUE(_window->HandleEvent(quit));
    EXPECT_EQ(closes, 1);
    SDL_Event other{};
    other.type = SDL_WINDOWEVENT;
    other.window.windowID = _window->Id() + 1;
    other.window.event = SDL_WINDOWEVENT_MINIMIZED;
    EXPECT_FALSE(_window->HandleEvent(other));  // another window's event
    EXPECT_FALSE(_window->Minimised());
}

// A virtual X display of our own, so that the real window path runs with no screen attached. Other programs may
// start displays at the same time, so a number counts only once its lock file names our server.
class VirtualDisplay {
public:
    VirtualDisplay() {
        for (int attempt = 0; attempt < 20 && _display.empty(); ++attempt) {
            // Numbers run from 200 to 799 and start from the process id, so test programs running
            // side by side tend to try different ones. Process 1000 starts at 200 + 7000 % 600 =
            // 600, then tries 601.
            int number = 200 + static_cast<int>((getpid() * 7 + attempt) % 600);
            std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
            // This only saves a pointless start. Another server can still take the number after
            // the check, which Started finds out.
            if (std::filesystem::exists(lock)) continue;
            std::string name = ":" + std::to_string(number);
            _pid = fork();
            if (_pid == 0) {
                execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                       static_cast<char*>(nullptr));
                // Reached only when Xvfb could not be run. _exit ends the child without running
                // the exit handlers or flushing the buffers it copied from the test program.
                _exit(127);
            }
            if (_pid < 0) return;
            if (Started(lock, number)) {
                _display = name;
            } else {
                Stop();
            }
        }
    }
    ~VirtualDisplay() { Stop(); }
    // Empty when no server could be started, which the test below takes as a reason to skip.
    const std::string& Name() const { return _display; }

private:
    // Waits up to five seconds, 250 checks 20 ms apart, until the lock file holds our child's
    // process id and the socket that clients connect to exists.
    bool Started(const std::string& lock, int number) {
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        for (int wait = 0; wait < 250; ++wait) {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                // waitpid has already collected the child, so its number may be given to another
                // process and must not be signalled by Stop.
                _pid = -1;  // it ended: no Xvfb, or the number was taken
                return false;
            }
            // Opened afresh each time, since the file may not exist yet or may still be without
            // its number.
            std::ifstream in(lock);
            long owner = 0;
            if (in >> owner && owner == _pid && std::filesystem::exists(socket)) return true;
            usleep(20000);
        }
        return false;
    }

    void Stop() {
        // The check matters: kill with -1 would signal every process this user may signal.
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            // Waits for the server to end, so that no finished child is left behind.
            waitpid(_pid, nullptr, 0);
        }
        _pid = -1;
    }

    pid_t _pid = -1;
    std::string _display;
};

TEST(Window, OpensARealResizableWindowOnADisplay) {
    OpensGl();
    // Declared before the window and the renderer, so the server is stopped only after both are
    // gone.
    VirtualDisplay display;
    if (display.Name().empty()) GTEST_SKIP() << "no virtual display starts here (Xvfb, which scripts/setup installs)";
    // With the offscreen driver and Wayland out of the way, SDL is left with the X display named
    // below.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    setenv("DISPLAY", display.Name().c_str(), 1);
    std::string error;
    std::unique_ptr<Window> window = Window::Open(WindowOptions{.width = 300, .height = 500}, error);
    ASSERT_TRUE(window) << error << " on " << display.Name();
    EXPECT_FALSE(window->Offscreen());
    EXPECT_EQ(window->PixelWidth(), 300);
    EXPECT_EQ(window->PointWidth(), 300);  // X11 has no scaling of its own: a point is a pixel
    EXPECT_EQ(window->PixelsPerPoint(), 1);

    std::unique_ptr<Renderer> renderer = Renderer::Create(*window, error);
    ASSERT_TRUE(renderer) << error;
    Atlas atlas;
    TempFolder folder;
    Pictures pictures(folder / "pictures", atlas);
    SpriteBatch batch(pictures);
    batch.Begin(CanvasFrame::Fit(window->PixelWidth(), window->PixelHeight(), CanvasOrientation::Portrait),
                Color(0, 1, 0));
    EXPECT_TRUE(renderer->Present(batch.List(), atlas));
    Image shot = renderer->Capture(batch.List(), atlas);
    // Nothing was drawn into the batch, so the middle of the 300 by 500 picture shows the
    // background colour.
    EXPECT_EQ(PixelOf(shot, 150, 250), (Rgba{0, 255, 0, 255}));
}

}  // namespace
