#include "platform/graphics/window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>

#include "platform/graphics/gl.h"

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // SDL falls back to drawing into memory when it finds no display; only an explicit request may do that.
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    bool wantsOffscreen = requested && std::string_view(requested) == "offscreen";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("no display: {} (SDL_VIDEODRIVER=offscreen draws without one)", SDL_GetError());
        return nullptr;
    }
    std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !wantsOffscreen) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display: set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=offscreen to draw without one";
        return nullptr;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // The game draws flat pictures in order and never tests depth or stencil, so the window holds neither buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    std::unique_ptr<Window> window(new Window());
    window->_offscreen = driver == "offscreen";
    window->_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->_window) {
        // Without GL libraries SDL cannot make a GL window at all.
        error = fmt::format("no OpenGL ES 3: {}", SDL_GetError());
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        error = fmt::format("no OpenGL ES 3: {}", SDL_GetError());
        return nullptr;
    }
    // Presenting waits for the display where there is one; the frame loop paces itself when there is not.
    SDL_GL_SetSwapInterval(window->_offscreen ? 0 : 1);
    window->ReadSize();
    return window;
}

bool Window::Focused() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

Window::~Window() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t Window::Id() const {
    return SDL_GetWindowID(_window);
}

void Window::ReadSize() {
    SDL_GetWindowSize(_window, &_pointWidth, &_pointHeight);
    SDL_GL_GetDrawableSize(_window, &_pixelWidth, &_pixelHeight);
    _minimised = (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleEvent(event);
        OnEvent.Raise(event);
    }
}

bool Window::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        CloseRequested.Raise();
        return true;
    }
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(_window)) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int width = _pixelWidth, height = _pixelHeight;
            ReadSize();
            _damaged = true;
            if (width != _pixelWidth || height != _pixelHeight) SizeChanged.Raise();
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!_minimised) {
                _minimised = true;
                MinimisedChanged.Raise(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            _damaged = true;
            if (_minimised) {
                _minimised = false;
                MinimisedChanged.Raise(false);
            }
            break;
        case SDL_WINDOWEVENT_EXPOSED: _damaged = true; break;
        // The last window closing also sends SDL_QUIT, which raises CloseRequested once.
        case SDL_WINDOWEVENT_CLOSE: break;
        default: return false;
    }
    return true;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
    // Showing an offscreen window's frame hands nothing to the driver, which then keeps every frame's commands and
    // buffers queued without end; the frame is sent on here instead.
    if (_offscreen) glFinish();
    _damaged = false;
}

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(_window, width, height);
    // The offscreen driver reports no event for a size the program sets, so read it back here.
    int pixelWidth = _pixelWidth, pixelHeight = _pixelHeight;
    ReadSize();
    if (pixelWidth != _pixelWidth || pixelHeight != _pixelHeight) {
        _damaged = true;
        SizeChanged.Raise();
    }
}
