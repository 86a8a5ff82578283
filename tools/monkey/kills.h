#pragma once
// Kills the game at random moments of play and checks what each kill leaves behind.
//
// A player process plays the monkey on a profile and, at every whole save, tells the checker what it saved: the
// coins, keys and tickets, the stars of every level, the rewards waiting to be collected, and the game time. After
// every input it tells the game time too. The checker kills it with SIGKILL after a random real delay, then opens
// the profile in a fresh process and reads the same values before any input. The profile must load, must read as
// exactly one of the two latest saves (the last one finished, or the one the kill interrupted), so that no reward
// is lost or counted twice, and that save must be at most five seconds of game time older than the kill.
#include <cstdint>
#include <filesystem>

struct KillsPlan {
    int kills = 200;
    std::uint64_t seed = 1;
    std::filesystem::path folder;
    double longestDelay = 3.0;  // real seconds of play before a kill, at most
};

// The kills that left a sound profile; a failure is printed as it happens, and the count returned is then short.
int RunKills(const KillsPlan& plan);
