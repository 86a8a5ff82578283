#include "platform/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <set>

struct Input::State {
    std::deque<PointerInput> pointers;
    std::set<int> down;
    float wheel = 0;
    std::string text;
    std::set<std::string> keys;
    std::vector<std::string> pressed;
    std::vector<std::string> pressing;
    bool multiTouch = false;
    float pixelsPerPoint = 1;
    Vector2 last{0, 0};
    Event<> back;
    std::function<bool(const PointerInput&)> capture;
};

void Input::SetPixelsPerPoint(float pixelsPerPoint) {
    if (pixelsPerPoint > 0 && std::isfinite(pixelsPerPoint)) Current().pixelsPerPoint = pixelsPerPoint;
}

Input::State& Input::Current() {
    static State state;
    return state;
}

void Input::Pointer(PointerAction action, int pointer, Vector2 pixels) {
    State& state = Current();
    if (action == PointerAction::Down) {
        if (!state.multiTouch && !state.down.empty() && !state.down.contains(pointer)) return;
        state.down.insert(pointer);
    } else if (!state.down.contains(pointer) && action != PointerAction::Move) {
        return;  // the end of a press we never let begin
    } else if (action == PointerAction::Up || action == PointerAction::Cancel) {
        state.down.erase(pointer);
    }
    if (pointer == 0) state.last = pixels;
    state.pointers.push_back({action, pointer, pixels});
}

void Input::Wheel(float steps) {
    Current().wheel += steps;
}
void Input::Text(std::string text) {
    Current().text += text;
}

void Input::Key(std::string name, bool down) {
    State& state = Current();
    if (down) {
        state.keys.insert(name);
        state.pressing.push_back(name);
        if (name == "Escape") Back();
    } else {
        state.keys.erase(name);
    }
}

void Input::Back() {
    Current().back.Raise();
}

bool Input::FromSdl(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
            Pointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up, 0,
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            Pointer(PointerAction::Move, 0,
                    Vector2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)) *
                        Current().pixelsPerPoint);
            return true;
        case SDL_MOUSEWHEEL: Wheel(event.wheel.preciseY); return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Fingers come in 0 to 1 across the window; the window's size in pixels turns them into pixels.
            int width = 0, height = 0;
            if (SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID))
                SDL_GetWindowSizeInPixels(window, &width, &height);
            Vector2 pixels{event.tfinger.x * static_cast<float>(width), event.tfinger.y * static_cast<float>(height)};
            int pointer = 1 + static_cast<int>(event.tfinger.fingerId & 0xffff);
            PointerAction action = event.type == SDL_FINGERDOWN ? PointerAction::Down
                                   : event.type == SDL_FINGERUP ? PointerAction::Up
                                                                : PointerAction::Move;
            Pointer(action, pointer, pixels);
            return true;
        }
        case SDL_TEXTINPUT: Text(event.text.text); return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat && event.type == SDL_KEYDOWN && event.key.keysym.sym != SDLK_BACKSPACE &&
                event.key.keysym.sym != SDLK_LEFT && event.key.keysym.sym != SDLK_RIGHT)
                return true;
            Key(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            return true;
        default: return false;
    }
}

bool Input::NextPointer(PointerInput& out) {
    State& state = Current();
    while (!state.pointers.empty()) {
        out = state.pointers.front();
        state.pointers.pop_front();
        if (!state.capture || !state.capture(out)) return true;
    }
    return false;
}

void Input::SetCapture(std::function<bool(const PointerInput&)> capture) {
    Current().capture = std::move(capture);
}

float Input::TakeWheel() {
    return std::exchange(Current().wheel, 0.0f);
}
std::string Input::TakeText() {
    return std::exchange(Current().text, {});
}
bool Input::IsKeyDown(const std::string& name) {
    return Current().keys.contains(name);
}
const std::vector<std::string>& Input::KeysPressed() {
    return Current().pressed;
}
bool Input::MultiTouch() {
    return Current().multiTouch;
}
void Input::SetMultiTouch(bool on) {
    Current().multiTouch = on;
}
Vector2 Input::LastPointerPixels() {
    return Current().last;
}
bool Input::AnyPointerDown() {
    return !Current().down.empty();
}
int Input::PointersDown() {
    return static_cast<int>(Current().down.size());
}

void Input::BeginFrame() {
    State& state = Current();
    state.pressed = std::move(state.pressing);
    state.pressing.clear();
}

Event<>& Input::OnBack() {
    return Current().back;
}
