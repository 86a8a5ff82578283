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
    while (!app.QuitRequested() && !stop()) {
        const double start = Clock::Current().RealSeconds();
        app.RunFrame();
        const double budget = app.Paused()        ? kMinimisedFrameSeconds
                              : app.Interacting() ? kFrameSeconds
                                                  : kAmbientFrameSeconds;
        const double spent = Clock::Current().RealSeconds() - start;
        if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
    }
}
