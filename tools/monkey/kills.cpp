#include "kills.h"

#include "app/drive/driver.h"
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/config/game_tables.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "monkey.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "profiles.h"
#include "storage/savedata/save_data_facade.h"

#include <fmt/format.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <sstream>
#include <thread>

namespace {

// The allowed loss of progress, in game seconds.
constexpr double kMostLost = 5;

// What a save holds that a kill must neither lose nor double.
std::string Saved() {
    int stars = 0;
    if (const std::vector<Chapter>* chapters = GameData::_pChapters())
        for (const Chapter& chapter : *chapters)
            for (const Level& level : chapter._pLevels()) stars += level.GetStars();
    std::string powerUps;
    for (const PowerUp& powerUp : GameData::_pPowerUps())
        powerUps += fmt::format(" {} {}", powerUp._id, ControllerPlayerProfile::GetPowerUpCount(powerUp._id));
    return fmt::format("coins {} keys {} tickets {} stars {} waiting {}{}", ControllerPlayerProfile::_pCoins(),
                       ControllerPlayerProfile::_pKeys(), ControllerPlayerProfile::_pTickets(), stars,
                       RewardManager::_pNumCachedRewards(), powerUps);
}

void Send(int fd, const std::string& line) {
    const std::string text = line + "\n";
    if (write(fd, text.data(), text.size()) < 0) _exit(3);
}

// The player: the monkey on the profile until it is killed. Lines: "save T WHAT" at each save, "at T" after each
// input.
[[noreturn]] void Play(const std::filesystem::path& data, std::uint64_t seed, int round, int fd) {
    Log::SetPrinting(false);
    const DateTime clock = DateTime::ParseIso("2027-03-01T12:00:00Z")->AddHours(5.0 * round);
    Driver driver(MonkeyProfiles::Options(data, static_cast<std::uint32_t>(seed), clock));
    if (!driver.Ready()) _exit(4);
    SaveDataFacade::_pOnSave().Subscribe(
        [fd] { Send(fd, fmt::format("save {:.4f} {}", Clock::Current().RealSeconds(), Saved())); });
    Monkey monkey(driver, seed);
    monkey.SetClockTurns(false);
    for (;;) {
        monkey.Step();
        Send(fd, fmt::format("at {:.4f}", Clock::Current().RealSeconds()));
    }
}

// The checker's reading of the profile, in a process of its own: what it holds, or why it does not load.
bool Load(const std::filesystem::path& data, int round, std::string& what) {
    int ends[2];
    if (pipe(ends) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        Log::SetPrinting(false);
        const DateTime clock = DateTime::ParseIso("2027-03-01T12:00:00Z")->AddHours(5.0 * round + 1);
        Driver driver(MonkeyProfiles::Options(data, 1, clock));
        if (!driver.Ready()) {
            Send(ends[1], "the game did not open: " + driver.Error());
            _exit(1);
        }
        // The start-up reads the profile over its first frames; nothing is pressed.
        for (int frame = 0; frame < 600 && ControllerGameFlow::_pGameFlowState() == eGameFlowState::INITIAL_LOADING;
             ++frame)
            driver.Frame();
        Send(ends[1], Saved());
        driver.Command("quit");
        _exit(0);
    }
    close(ends[1]);
    char buffer[4096];
    ssize_t got = 0;
    what.clear();
    while ((got = read(ends[0], buffer, sizeof buffer)) > 0) what.append(buffer, static_cast<size_t>(got));
    close(ends[0]);
    while (!what.empty() && what.back() == '\n') what.pop_back();
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) what = fmt::format("the loading game crashed with signal {}", WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int RunKills(const KillsPlan& plan) {
    const std::filesystem::path data = plan.folder / "killed";
    std::string error;
    if (!MonkeyProfiles::Make("mid", data, error)) {
        std::printf("FAILED: %s\n", error.c_str());
        return 0;
    }
    std::mt19937_64 random(plan.seed);
    int sound = 0;
    // What the profile held as the player opened it: what a kill before the first save leaves.
    std::string before;
    if (!Load(data, -1, before)) {
        std::printf("FAILED: the first profile does not load: %s\n", before.c_str());
        return 0;
    }
    for (int round = 0; round < plan.kills; ++round) {
        int ends[2];
        if (pipe(ends) != 0) return sound;
        std::fflush(nullptr);
        const pid_t player = fork();
        if (player == 0) {
            close(ends[0]);
            Play(data, plan.seed * 7919u + static_cast<std::uint64_t>(round), round, ends[1]);
        }
        close(ends[1]);
        // The kill falls at a random real moment once the game plays: the first line says it does.
        const auto delay =
            std::chrono::duration<double>(std::uniform_real_distribution<double>(0.05, plan.longestDelay)(random));
        std::string lines;
        bool playing = false;
        auto killAt = std::chrono::steady_clock::now() + std::chrono::hours(1);
        char buffer[65536];
        for (;;) {
            pollfd wait{ends[0], POLLIN, 0};
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(killAt - std::chrono::steady_clock::now());
            if (playing && left.count() <= 0) break;
            if (poll(&wait, 1, static_cast<int>(std::clamp<long long>(left.count(), 0, 60000))) > 0) {
                const ssize_t got = read(ends[0], buffer, sizeof buffer);
                if (got <= 0) break;
                lines.append(buffer, static_cast<size_t>(got));
                if (!playing) {
                    playing = true;
                    killAt = std::chrono::steady_clock::now() +
                             std::chrono::duration_cast<std::chrono::steady_clock::duration>(delay);
                }
            }
        }
        kill(player, SIGKILL);
        // What the player said before it died, to the last whole line.
        while (true) {
            const ssize_t got = read(ends[0], buffer, sizeof buffer);
            if (got <= 0) break;
            lines.append(buffer, static_cast<size_t>(got));
        }
        close(ends[0]);
        int status = 0;
        waitpid(player, &status, 0);
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            std::printf("FAILED: kill %d: the player ended by itself (status %d) before the kill\n", round, status);
            continue;
        }
        lines.erase(lines.rfind('\n') == std::string::npos ? 0 : lines.rfind('\n') + 1);
        // The last two saves and the game time of the last input.
        std::vector<std::pair<double, std::string>> saves = {{0, before}};
        double lastAt = 0;
        std::istringstream in(lines);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string kind;
            double at = 0;
            words >> kind >> at;
            lastAt = std::max(lastAt, at);
            if (kind == "save") {
                std::string what;
                std::getline(words, what);
                saves.emplace_back(at, what.substr(what.find_first_not_of(' ')));
            }
        }
        // The profile as the kill left it, before the checking game opens it.
        const std::filesystem::path killed = plan.folder / "as-killed";
        std::error_code ignored;
        std::filesystem::remove_all(killed, ignored);
        std::filesystem::copy(data, killed, std::filesystem::copy_options::recursive, ignored);
        std::string loaded;
        if (!Load(data, round, loaded)) {
            std::printf("FAILED: kill %d: the profile does not load: %s\n", round, loaded.c_str());
            before = loaded;
            continue;
        }
        const size_t count = saves.size();
        int matched = -1;
        for (size_t i = count >= 2 ? count - 2 : 0; i < count; ++i)
            if (saves[i].second == loaded) matched = static_cast<int>(i);
        if (matched < 0) {
            std::printf("FAILED: kill %d: the profile holds \"%s\", which is neither of the last saves (%s)\n", round,
                        loaded.c_str(), saves.back().second.c_str());
            // Every save of the life, for the reader who looks into it, and the profile as the kill left it.
            for (const auto& [at, what] : saves) std::printf("    save at %.2f s: %s\n", at, what.c_str());
            std::printf("    killed after %.2f s\n", lastAt);
            std::error_code ignored;
            std::filesystem::rename(killed, plan.folder / fmt::format("kill-{}", round), ignored);
            before = loaded;
            continue;
        }
        // The save after the one that holds would have come this much game time after it.
        const double lost = lastAt - saves[static_cast<size_t>(matched)].first;
        if (lost > kMostLost + 0.5) {
            std::printf("FAILED: kill %d: %.2f s of play were lost\n", round, lost);
            before = loaded;
            continue;
        }
        ++sound;
        before = loaded;
        std::printf("kill %d: after %.1f s of game time; the profile holds the %s save: %s\n", round, lastAt,
                    matched == 0                             ? "first"
                    : matched + 1 == static_cast<int>(count) ? "last"
                                                             : "one but last",
                    loaded.c_str());
        std::fflush(stdout);
    }
    return sound;
}
