#include "app/window_loop.h"

#include "app/app.h"
#include "platform/base/clock.h"

#include <chrono>
#include <thread>

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kAmbientFrameSeconds = 1.0 / 30;
constexpr double kMinimisedFrameSeconds = 0.1;

}  // namespace

void RunWindowLoop(App& app, const std::function<bool()>& stop) {
    // When the frame about to run was due. The next is due a frame's time after it, not after the frame began: a
    // sleep wakes a little late, and counted from each start those late wakes would add up, a frame lost in every
    // hundred or so, and every animation would end that much later.
    double due = Clock::Current().RealSeconds();
    while (!app.QuitRequested() && !stop()) {
        const double start = Clock::Current().RealSeconds();
        // Behind by more than a frame (a long frame, a window being dragged): the pace starts again from now, so
        // that no frames are run in a hurry to catch up.
        if (start - due > kFrameSeconds) due = start;
        app.RunFrame();
        due += app.Paused() ? kMinimisedFrameSeconds : app.Interacting() ? kFrameSeconds : kAmbientFrameSeconds;
        const double now = Clock::Current().RealSeconds();
        if (now < due) std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    }
}
