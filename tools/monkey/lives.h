#pragma once
// Runs the monkey's lives, each in a process of its own, and judges how each ended.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

struct LivesPlan {
    std::vector<std::string> profiles = {"new", "mid", "finished"};
    std::int64_t inputs = 3000;  // in all, shared between the profiles
    int lifeInputs = 1500;       // a life's inputs, on average
    int escapeEvery = 300;       // inputs between two escapes home
    std::uint64_t seed = 1;
    std::filesystem::path folder;
    int workers = 1;    // profiles played at once
    int onlyLife = -1;  // replays that life alone (with its profile)
};

// The total inputs made, or -1 after a failure, which is printed with the way to replay it. `seen` gathers the
// screens and popups the lives showed.
std::int64_t RunLives(const LivesPlan& plan, std::set<std::string>& seen);

// One life in this process: `inputs` inputs on the profile in `data`, named `profile` in traces. The failure, or
// empty.
std::string LiveOnce(const std::filesystem::path& data, const std::string& profile, std::uint64_t seed, int life,
                     int inputs, int escapeEvery, std::int64_t& made, std::set<std::string>& seen);

// The seed of one life of one profile.
std::uint64_t LifeSeed(std::uint64_t seed, const std::string& profile, int life);
