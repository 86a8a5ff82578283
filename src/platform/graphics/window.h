#pragma once
// The game's one window and its OpenGL ES 3 context. It knows its size in pixels (what is drawn) and in points
// (what the desktop measures; they differ on a HiDPI screen), whether it is minimised, and whether something the
// game did not draw (a resize, a restore, an exposure) means the next frame must be drawn anew.
//
// With SDL_VIDEODRIVER=offscreen it draws into memory with no display at all; tests and the driver use that.
// Without it, a machine with no display is an error: the window never silently becomes invisible.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/event.h"

union SDL_Event;
struct SDL_Window;

struct WindowOptions {
    std::string title = "Quibbo";
    int width = 540;  // in points
    int height = 960;
};

class Window {
public:
    // Opens the window. On failure returns none and puts one line for the player in `error`.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int PixelWidth() const { return _pixelWidth; }
    int PixelHeight() const { return _pixelHeight; }
    int PointWidth() const { return _pointWidth; }
    int PointHeight() const { return _pointHeight; }
    // Pointer events come in points; the canvas is measured in pixels.
    float PixelsPerPoint() const { return _pointWidth > 0 ? static_cast<float>(_pixelWidth) / _pointWidth : 1.0f; }
    bool Minimised() const { return _minimised; }
    // True while the window has the keyboard's focus.
    bool Focused() const;
    // True when no real display shows the window.
    bool Offscreen() const { return _offscreen; }
    // The id that SDL's window events carry.
    std::uint32_t Id() const;

    // Reads every waiting event. The window's own are handled here; each event, those included, is then passed to
    // OnEvent for input. A close request raises CloseRequested.
    void PollEvents();
    // Handles one event if it concerns the window; true when it did.
    bool HandleEvent(const SDL_Event& event);

    // True when the screen shows something other than the last frame presented (the window was resized, restored
    // or exposed): the next frame must be drawn even if the game changed nothing.
    bool Damaged() const { return _damaged; }
    // Shows the frame drawn since the last call.
    void Present();

    // Changes the size, in points, as the player dragging the border would.
    void Resize(int width, int height);

    Event<> SizeChanged;
    Event<bool> MinimisedChanged;
    Event<> CloseRequested;
    Event<const SDL_Event&> OnEvent;

private:
    Window() = default;
    void ReadSize();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
    int _pointWidth = 0;
    int _pointHeight = 0;
    bool _minimised = false;
    bool _offscreen = false;
    bool _damaged = true;
};
