#pragma once
// Frame time. The engine reads the clock once at the start of each frame (base's replaceable clock, so tests and
// the headless driver step a virtual one) and every reader sees the same values for the whole frame:
//
//     _angle += _speed * Time::Delta();              // game time: slowed or stopped by the time scale
//     _fade += Time::UnscaledDelta() / _duration;    // popups that must move while the game is paused
//
// Real time is read from the clock when asked, frame or no frame. A driver with a virtual clock advances it before
// each frame, as a real clock would have moved: so real time is above 0 at the first start, which start-up work
// relies on. A first frame at real time 0 is logged as an error.
#include <cstdint>

class Time {
public:
    // Game time since the first frame: the sum of the scaled frame durations.
    static double Elapsed() { return State().elapsed; }
    // The sum of the unscaled frame durations.
    static double UnscaledElapsed() { return State().unscaledElapsed; }
    // Seconds since the clock began, read now.
    static double Realtime();
    // This frame's duration in game time, and unscaled.
    static float Delta() { return State().delta; }
    static float UnscaledDelta() { return State().unscaledDelta; }
    // The number of the frame being run: 1 during the first, 0 before it.
    static std::int64_t FrameCount() { return State().frame; }
    // How fast game time runs against real time: 0 pauses it. Takes effect from the next frame.
    static float Scale() { return State().scale; }
    static void SetScale(float scale);

private:
    friend class Engine;
    struct Values {
        double elapsed = 0;
        double unscaledElapsed = 0;
        double lastReal = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        std::int64_t frame = 0;
    };
    static Values& State() {
        static Values values;
        return values;
    }
    // Starts counting again from the clock's present reading.
    static void Reset();
    static void BeginFrame();
};
