#pragma once
// A whole game in a process of its own that meets other games on a server: its options, and its steps held to real
// time, since the session's clock and the server keep real time however fast the game's virtual clock could run.
#include "app/drive/driver.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

// The game of the player `who`, in its own folder beside the others', on that server (none: in-process) and seed.
inline AppOptions OnlineGameOptions(const TempFolder& folder, const std::string& who, const std::string& server,
                                    unsigned seed) {
    // No lessons: the players go straight to what they came for.
    ControllerFtue::SetModuleFactories({});
    AppOptions options;
    options.data = folder / who;
    options.server = server;
    options.seed = seed;
    return options;
}

// Runs `step` (a twentieth of a second of the game) at most twenty times a second of real time until `done` holds;
// false when it did not within `seconds` of real time.
inline bool StepInRealTimeUntil(const std::function<bool()>& done, double seconds, const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
        if (done()) return true;
        const auto began = std::chrono::steady_clock::now();
        step();
        std::this_thread::sleep_until(began + std::chrono::milliseconds(50));
    }
    return done();
}
