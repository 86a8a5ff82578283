#pragma once
// What the player does, as the frame sees it. The window's events (or the headless driver's commands) are fed in
// as they come; the input phase of each frame hands the pointer events to the user interface in order. Positions
// are in pixels from the window's top-left corner; the user interface turns them into canvas units.
//
// The mouse is pointer 0; each finger on a touch screen is a pointer of its own. With multi-touch off, a second
// finger that lands while one is down is ignored. Escape (and the device's back button) raises `_OnBack`.
#include "platform/base/event.h"
#include "platform/base/math.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

union SDL_Event;

enum class PointerAction { Down, Move, Up, Cancel };

struct PointerInput {
    PointerAction action;
    int pointer;
    Vector2 pixels;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger as this frame sees it: where it is, how far it moved since the last frame, and whether it began,
// moved, held still or ended in this frame. An ended finger is seen for one frame, then forgotten.
struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};  // pixels from the window's top-left corner
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Feeding, from the window's events or from a driver.
    static void Pointer(PointerAction action, int pointer, Vector2 pixels);
    static void Wheel(float steps);
    static void Text(std::string text);
    static void Key(std::string name, bool down);
    static void Back();
    // Reads one SDL event, if it is input; true when it was. The window reports the pointer in points, which
    // this many pixels make (more than one on a high-density screen).
    static bool FromSdl(const SDL_Event& event);
    static void SetPixelsPerPoint(float pixelsPerPoint);

    // Reading. Pointer events come out in the order they went in, except those that the capture takes.
    static bool NextPointer(PointerInput& out);
    // Something drawn over the game (the developer tools) sees each pointer event first and keeps those for which
    // it answers true. None: every event goes to the reader.
    static void SetCapture(std::function<bool(const PointerInput&)> capture);
    static float TakeWheel();
    static std::string TakeText();
    static bool IsKeyDown(const std::string& name);
    // Keys pressed since the last frame began ("Return", "Backspace", "Left", "V" with "Ctrl" down...).
    static const std::vector<std::string>& KeysPressed();

    static bool MultiTouch();
    static void SetMultiTouch(bool on);
    // Every pointer that is down, or was let go in this frame, in the order they went down.
    static const std::vector<Touch>& Touches();
    static bool PointerDown(int pointer);
    // Where pointer 0 last was, in pixels, and whether it is down.
    static Vector2 LastPointerPixels();
    static bool AnyPointerDown();
    // When the player last gave any input (a pointer, the wheel, a key, text, back), on the current clock's real
    // time; none before the first.
    static std::optional<double> LastInputSeconds();
    static int PointersDown();

    // Called at the start of each frame's input phase: what was pressed last frame is forgotten.
    static void BeginFrame();

    static Event<>& OnBack();

private:
    struct State;
    static State& Current();
    // Notes that input came now.
    static void Stamp();
};
