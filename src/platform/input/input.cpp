/*
 * Gathers input into one process-wide state that the frame then reads. `FromSdl` or a driver feeds
 * it. A pointer event takes two paths: a queue that `NextPointer` drains, and per-finger records
 * that `BeginFrame` turns into the list behind `Touches`. Key presses also wait for `BeginFrame`,
 * while wheel steps and text pile up until someone takes them. `BeginFrame` has to run once a
 * frame, ahead of the readers, because touch phases come from comparing stamps with its frame
 * number. Nothing here locks, so feeding and reading belong on one thread.
 */
#include "platform/input/input.h"

#include <SDL.h>

#include "platform/base/clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>

namespace {

// A finger's history, stamped with the frame that first sees each change.
struct TouchRecord {
    int id = 0;
    Vector2 pixels{0, 0};
    Vector2 shown{0, 0};  // where the last frame saw it
    // Frame numbers. Stamps are the current frame plus one, so the smallest is 1 and 0 in `ended`
    // can mean "still down".
    std::uint64_t began = 0, moved = 0, ended = 0;
    bool canceled = false;
};

}  // namespace

struct Input::State {
    std::deque<PointerInput> pointers;
    std::vector<TouchRecord> touchRecords;
    std::vector<Touch> touches;
    std::uint64_t frame = 0;
    // Pointers whose press was accepted; an Up or Cancel from another pointer is dropped.
    std::set<int> down;
    float wheel = 0;
    std::string text;
    std::set<std::string> keys;
    // What this frame reads; `pressing` below collects for the next one, and `BeginFrame` moves it
    // here.
    std::vector<std::string> pressed;
    std::vector<std::string> pressing;
    bool multiTouch = false;
    float pixelsPerPoint = 1;
    Vector2 last{0, 0};
    Event<> back;
    std::function<bool(const PointerInput&)> capture;
    std::optional<double> lastInput;  // real seconds
};

void Input::SetPixelsPerPoint(float pixelsPerPoint) {
    // A ratio that is zero, negative or not finite leaves the previous one in place.
    if (pixelsPerPoint > 0 && std::isfinite(pixelsPerPoint)) Current().pixelsPerPoint = pixelsPerPoint;
}

Input::State& Input::Current() {
    static State state;
    return state;
}

void Input::Stamp() {
    Current().lastInput = Clock::Current().RealSeconds();
}

std::optional<double> Input::LastInputSeconds() {
    return Current().lastInput;
}

void Input::Pointer(PointerAction action, int pointer, Vector2 pixels) {
    State& state = Current();
    Stamp();
    if (action == PointerAction::Down) {
        // The pointer already held may repeat its Down; a different one is turned away before it
        // enters `down`, so its later Up is dropped by the test below. A Move passes that test
        // without a press, which lets a hovering mouse be followed.
        if (!state.multiTouch && !state.down.empty() && !state.down.contains(pointer)) return;
        state.down.insert(pointer);
    } else if (!state.down.contains(pointer) && action != PointerAction::Move) {
        return;  // the end of a press we never let begin
    } else if (action == PointerAction::Up || action == PointerAction::Cancel) {
        state.down.erase(pointer);
    }
    if (pointer == 0) state.last = pixels;
    state.pointers.push_back({action, pointer, pixels});

    // The frame after the last one begun is the one that sees this.
    const std::uint64_t seenIn = state.frame + 1;
    // Only a record still open matches. A finger that lands, lifts and lands again before frame 8
    // gets two records, and that frame reports one as Ended and the other as Began. A hovering
    // mouse has no record, so it never becomes a touch.
    auto record = std::find_if(state.touchRecords.begin(), state.touchRecords.end(),
                               [pointer](const TouchRecord& touch) { return touch.id == pointer && !touch.ended; });
    if (action == PointerAction::Down) {
        // A repeated Down leaves the open record as it is, so the touch does not begin twice.
        if (record == state.touchRecords.end())
            state.touchRecords.push_back({.id = pointer, .pixels = pixels, .shown = pixels, .began = seenIn});
    } else if (record != state.touchRecords.end()) {
        record->pixels = pixels;
        record->moved = seenIn;
        if (action != PointerAction::Move) {
            record->ended = seenIn;
            record->canceled = action == PointerAction::Cancel;
        }
    }
}

const std::vector<Touch>& Input::Touches() {
    return Current().touches;
}

bool Input::PointerDown(int pointer) {
    return Current().down.contains(pointer);
}

void Input::Wheel(float steps) {
    Stamp();
    Current().wheel += steps;
}
void Input::Text(std::string text) {
    Stamp();
    Current().text += text;
}

void Input::Key(std::string name, bool down) {
    State& state = Current();
    Stamp();
    if (down) {
        state.keys.insert(name);
        state.pressing.push_back(name);
        if (name == "Escape") Back();
    } else {
        state.keys.erase(name);
    }
}

void Input::Back() {
    Stamp();
    Current().back.Raise();
}

bool Input::FromSdl(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events; the finger events below already carry
            // them, so taking both would press twice. They still count as input for the time
            // stamp.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                Stamp();
                return true;
            }
            Pointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up, 0,
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                Stamp();
                return true;
            }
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
            // Without a window the size stays 0 by 0 and the position becomes 0, 0. With a width
            // of 1080, an x of 0.5 becomes 540.
            if (SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID))
                SDL_GetWindowSizeInPixels(window, &width, &height);
            Vector2 pixels{event.tfinger.x * static_cast<float>(width), event.tfinger.y * static_cast<float>(height)};
            // The added 1 keeps fingers clear of the mouse's pointer 0: finger id 0 becomes
            // pointer 1, and the mask bounds the result at 65536.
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
            // Repeats of a held key are dropped, except for the three editing keys, which enter
            // `KeysPressed` again on each repeat.
            if (event.key.repeat && event.type == SDL_KEYDOWN && event.key.keysym.sym != SDLK_BACKSPACE &&
                event.key.keysym.sym != SDLK_LEFT && event.key.keysym.sym != SDLK_RIGHT) {
                Stamp();
                return true;
            }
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
        // The capture judges an event when it is read, not when it is fed, so `Touches`,
        // `PointerDown` and `LastPointerPixels` include captured events too. After a false return
        // `out` may hold an event that the capture took.
        if (!state.capture || !state.capture(out)) return true;
    }
    return false;
}

void Input::SetCapture(std::function<bool(const PointerInput&)> capture) {
    Current().capture = std::move(capture);
}

float Input::TakeWheel() {
    // Taking empties the total, so a second reader gets 0 until the wheel turns again.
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
    // Switching it off does not lift fingers that are already down.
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
    const std::uint64_t frame = ++state.frame;
    // A touch with `ended` 8 survives this test in frame 8, where it is reported, and goes in
    // frame 9.
    std::erase_if(state.touchRecords, [frame](const TouchRecord& touch) { return touch.ended && touch.ended < frame; });
    state.touches.clear();
    for (TouchRecord& record : state.touchRecords) {
        // The order of the tests decides when several changes fall in one frame: a tap that lands
        // and lifts between two frames shows only as Ended, and a finger that lands and slides
        // shows as Began.
        TouchPhase phase = record.ended == frame   ? (record.canceled ? TouchPhase::Canceled : TouchPhase::Ended)
                           : record.began == frame ? TouchPhase::Began
                           : record.moved == frame ? TouchPhase::Moved
                                                   : TouchPhase::Stationary;
        // The movement is the sum since the last frame: shown at x 100, then moved to 104 and 110,
        // it reports 10. A new finger counts from where it landed.
        state.touches.push_back({record.id, record.pixels, record.pixels - record.shown, phase});
        record.shown = record.pixels;
    }
    state.pressed = std::move(state.pressing);
    // A moved-from vector has no promised contents, so it is emptied explicitly.
    state.pressing.clear();
}

Event<>& Input::OnBack() {
    return Current().back;
}
