// The game in a window.
#include "app/app.h"
#include "platform/base/clock.h"

#include <csignal>
#include <cstdio>
#include <thread>

namespace {

volatile std::sig_atomic_t gStop = 0;

void OnSignal(int) {
    gStop = 1;
}

}  // namespace

int main(int argc, char** argv) {
    ParsedOptions parsed = ParseOptions(argc, argv, false);
    if (parsed.exitText) {
        std::fputs((*parsed.exitText + (parsed.exitText->ends_with('\n') ? "" : "\n")).c_str(),
                   parsed.exitCode ? stderr : stdout);
        return parsed.exitCode;
    }
    std::string error;
    auto app = App::Create(parsed.options, AppMode::Window, error);
    if (!app) {
        std::fprintf(stderr, "quibbo: %s\n", error.c_str());
        return 1;
    }
    // After the window is open: its library sets handlers of its own when it starts, and these must win, so that
    // SIGINT and SIGTERM are the app's quit, with its save.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const double frame = 1.0 / 60;
    while (!app->QuitRequested() && !gStop) {
        double start = Clock::Current().RealSeconds();
        app->RunFrame();
        // Presenting waits for the display when it can; otherwise, and while minimised (10 frames a second), the
        // loop sleeps out the rest of the frame.
        double budget = app->Paused() ? 0.1 : frame;
        double spent = Clock::Current().RealSeconds() - start;
        if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
    }
    app->Quit();
    return 0;
}
