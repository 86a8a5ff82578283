// quibbo-monkey: the whole game fed seeded random input from new, mid-game and finished profiles, each life in a
// process of its own, failing on a crash, a hang, a callback or command that raised, or a state with no way back
// home. `--kills N` instead kills a playing game N times at random moments and checks the profile each leaves.
#include "kills.h"
#include "lives.h"

#include <fmt/format.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

namespace {

constexpr const char* kUsage = R"(usage: quibbo-monkey [options]
  --inputs N        inputs in all, shared between the profiles (default 3000)
  --profiles LIST   comma-separated, of new, mid, finished (default all three)
  --life-inputs N   a life's inputs on average before the game restarts (default 1500)
  --escape-every N  inputs between two checks that the home screen can be reached (default 300)
  --seed N          the same seed makes the same inputs (default 1)
  --workers N       profiles played at once (default 1)
  --life N          replays life N of the first profile named, after the lives before it
  --kills N         instead: N kills at random moments of play, each followed by a check of the profile
  --folder DIR      where the profiles are made (default a fresh folder, removed at the end)
Exits 0 when every life ended well (or every kill left a sound profile), 1 otherwise.
)";

// Accepts the text only if strtoll consumed all of it and the value is not negative: "300" passes,
// "12x" stops at the x and fails, "-3" parses but is refused.
bool Number(const char* text, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end && *end == 0 && value >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    LivesPlan lives;
    KillsPlan kills;
    // -1 means no kills were asked for. Any number given, even 0, selects the kill mode further
    // down.
    long long killCount = -1;
    std::filesystem::path folder;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        long long value = 0;
        // Every option but `--help` takes a value, so this is checked before the option's name is
        // looked at.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "quibbo-monkey: %s wants a value\n", option.c_str());
            return 2;
        }
        // Moves past the value as well, so the loop's own increment lands on the next option.
        const char* text = argv[++i];
        if (option == "--profiles") {
            // The list given replaces the default profiles. Empty names are dropped, so "new,,mid"
            // gives two profiles.
            lives.profiles.clear();
            std::istringstream list(text);
            std::string name;
            while (std::getline(list, name, ','))
                if (!name.empty()) lives.profiles.push_back(name);
            continue;
        }
        if (option == "--folder") {
            folder = text;
            continue;
        }
        // The two options that take text have already continued the loop, so from here on the
        // value has to be a number.
        if (!Number(text, value)) {
            std::fprintf(stderr, "quibbo-monkey: %s wants a whole number\n", option.c_str());
            return 2;
        }
        // The number goes into the plan it belongs to. `--seed` sets both plans, as the mode may
        // not be known yet, and `--life-inputs 0` is raised to 1.
        if (option == "--inputs")
            lives.inputs = value;
        else if (option == "--life-inputs")
            lives.lifeInputs = static_cast<int>(std::max(1LL, value));
        else if (option == "--escape-every")
            lives.escapeEvery = static_cast<int>(value);
        else if (option == "--seed")
            lives.seed = kills.seed = static_cast<std::uint64_t>(value);
        else if (option == "--workers")
            lives.workers = static_cast<int>(value);
        else if (option == "--life")
            lives.onlyLife = static_cast<int>(value);
        else if (option == "--kills")
            killCount = value;
        else {
            std::fprintf(stderr, "quibbo-monkey: no option %s\n%s", option.c_str(), kUsage);
            // 2 marks a bad command line, apart from the 1 of a run that failed.
            return 2;
        }
    }
    // Noted before the path is filled in, because afterwards a made-up folder looks the same as
    // one the user named.
    const bool ownFolder = folder.empty();
    // The process id and the clock's last six digits keep runs apart: process 4321 might get
    // quibbo-monkey-4321-87654.
    if (ownFolder)
        folder = std::filesystem::temp_directory_path() /
                 fmt::format("quibbo-monkey-{}-{}", getpid(),
                             std::chrono::steady_clock::now().time_since_epoch().count() % 1000000);
    std::filesystem::create_directories(folder);
    const auto started = std::chrono::steady_clock::now();
    int code = 0;
    if (killCount >= 0) {
        kills.kills = static_cast<int>(killCount);
        kills.folder = folder;
        const int sound = RunKills(kills);
        std::printf("%d of %d kills left a sound profile\n", sound, kills.kills);
        code = sound == kills.kills ? 0 : 1;
    } else {
        lives.folder = folder;
        std::set<std::string> seen;
        const std::int64_t made = RunLives(lives, seen);
        // Replaying a single life prints no totals, since the summary speaks for a whole run.
        if (made >= 0 && lives.onlyLife < 0) {
            std::printf("%lld inputs, no crash, no raised error, never stuck\n", static_cast<long long>(made));
            std::string names;
            for (const std::string& screen : seen) names += " " + screen;
            std::printf("%zu screens and popups shown:%s\n", seen.size(), names.c_str());
        }
        code = made >= 0 ? 0 : 1;
    }
    std::printf("%.0f s\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    // With an error code, a folder that cannot be removed neither throws nor changes the exit
    // code.
    std::error_code ignored;
    // Only a folder made here is deleted, and only after success: a failed run's profiles are
    // needed to replay it, and a folder named with `--folder` stays in either case.
    if (ownFolder && code == 0) std::filesystem::remove_all(folder, ignored);
    if (code != 0) std::printf("the profiles are kept in %s\n", folder.c_str());
    return code;
}
