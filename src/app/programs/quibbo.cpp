// The game in a window.
#include "app/app.h"
#include "app/drive/state_file.h"
#include "app/window_loop.h"

#include <csignal>
#include <cstdio>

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
    StateFile stateFile;
    RunWindowLoop(*app, [&] {
        stateFile.Tick(*app);
        return gStop != 0;
    });
    app->Quit();
    return 0;
}
