#include "lives.h"

#include "app/drive/driver.h"
#include "monkey.h"
#include "platform/base/log.h"
#include "profiles.h"

#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>

namespace {

// A life that takes longer than this has hung.
constexpr unsigned kLifeSeconds = 900;
// Escape moves allowed to reach the home screen: enough to finish a round and its results on the way.
constexpr int kEscapeSteps = 150;
// A profile is begun again from its first form after this many lives.
constexpr int kLivesPerProfile = 8;

struct Chain {
    std::string profile;
    std::filesystem::path first, live;
    std::int64_t left = 0;
    int life = 0;
    pid_t child = 0;
    int pipe = -1;
    int inputs = 0;
};

std::filesystem::path CopyOf(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ignored;
    std::filesystem::remove_all(to, ignored);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    return to;
}

int LifeInputs(const LivesPlan& plan, const Chain& chain) {
    std::mt19937_64 random(LifeSeed(plan.seed, chain.profile, chain.life) ^ 0x5eed);
    const int inputs = std::uniform_int_distribution<int>(plan.lifeInputs / 2, plan.lifeInputs * 3 / 2)(random);
    return static_cast<int>(std::min<std::int64_t>(std::max(inputs, 1), chain.left));
}

// Starts the chain's next life in a child process that writes its count of inputs, or its failure, to a pipe.
void Start(const LivesPlan& plan, Chain& chain) {
    if (chain.life % kLivesPerProfile == 0) CopyOf(chain.first, chain.live);
    chain.inputs = LifeInputs(plan, chain);
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    std::fflush(nullptr);
    chain.child = fork();
    if (chain.child == 0) {
        close(ends[0]);
        alarm(kLifeSeconds);
        std::int64_t made = 0;
        std::set<std::string> seen;
        const std::string failure = LiveOnce(chain.live, chain.profile, LifeSeed(plan.seed, chain.profile, chain.life),
                                             chain.life, chain.inputs, plan.escapeEvery, made, seen);
        std::string report = failure.empty() ? fmt::format("{}", made) : failure;
        if (failure.empty())
            for (const std::string& screen : seen) report += " " + screen;
        if (write(ends[1], report.data(), report.size()) < 0) _exit(3);
        _exit(failure.empty() ? 0 : 1);
    }
    close(ends[1]);
    chain.pipe = ends[0];
}

// Waits for the chain's life to end; the inputs it made, or -1 after printing its failure.
std::int64_t Finish(const LivesPlan& plan, Chain& chain, std::set<std::string>& seen) {
    std::string report;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(chain.pipe, buffer, sizeof buffer)) > 0) report.append(buffer, static_cast<size_t>(got));
    close(chain.pipe);
    int status = 0;
    waitpid(chain.child, &status, 0);
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (clean) {
        std::istringstream words(report);
        std::int64_t made = 0;
        words >> made;
        for (std::string screen; words >> screen;) seen.insert(screen);
        return made;
    }
    std::string how = report;
    if (WIFSIGNALED(status))
        how = WTERMSIG(status) == SIGALRM
                  ? fmt::format("hung for {} s", kLifeSeconds)
                  : fmt::format("crashed with signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    else if (how.empty())
        how = fmt::format("ended with status {}", WEXITSTATUS(status));
    std::printf("FAILED: the %s profile's life %d (seed %llu): %s\n", chain.profile.c_str(), chain.life,
                static_cast<unsigned long long>(plan.seed), how.c_str());
    std::printf("replay: quibbo-monkey --seed %llu --profiles %s --life %d --life-inputs %d\n",
                static_cast<unsigned long long>(plan.seed), chain.profile.c_str(), chain.life, plan.lifeInputs);
    return -1;
}

}  // namespace

std::uint64_t LifeSeed(std::uint64_t seed, const std::string& profile, int life) {
    return seed * 1000003u + std::hash<std::string>{}(profile) * 31u + static_cast<std::uint64_t>(life);
}

std::string LiveOnce(const std::filesystem::path& data, const std::string& profile, std::uint64_t seed, int life,
                     int inputs, int escapeEvery, std::int64_t& made, std::set<std::string>& seen) {
    Log::SetPrinting(false);
    // A traced life keeps the profile as it found it beside its commands, so that quibbo-drive can replay it. The
    // profile's name keeps the lives of profiles played at once apart.
    if (const char* trace = std::getenv("QUIBBO_MONKEY_TRACE")) {
        std::error_code ignored;
        const std::filesystem::path copy = fmt::format("{}.{}.{}.profile", trace, profile, life);
        std::filesystem::remove_all(copy, ignored);
        std::filesystem::copy(data, copy, std::filesystem::copy_options::recursive, ignored);
    }
    // Each life starts later on the calendar than the last, some hours on.
    const DateTime clock = DateTime::ParseIso("2027-03-01T12:00:00Z")->AddHours(7.0 * life);
    Driver driver(MonkeyProfiles::Options(data, static_cast<std::uint32_t>(seed), clock));
    if (!driver.Ready()) return "the game did not open: " + driver.Error();
    Monkey monkey(driver, seed);
    if (const char* trace = std::getenv("QUIBBO_MONKEY_TRACE"))
        monkey.TraceTo(fmt::format("{}.{}.{}", trace, profile, life));
    std::string failure = monkey.Do("run 3");
    std::mt19937_64 random(seed ^ 0xe5c);
    int sinceEscape = 0;
    const int escapeAt = std::max(1, escapeEvery);
    while (failure.empty() && monkey.Inputs() < inputs) {
        failure = monkey.Step();
        if (failure.empty() && ++sinceEscape >= escapeAt) {
            sinceEscape = 0;
            failure = monkey.Escape(kEscapeSteps);
        }
    }
    made = monkey.Inputs();
    seen = monkey.Seen();
    if (!failure.empty()) {
        // A picture of what showed, beside the profile.
        const std::string shot = (data.parent_path() / fmt::format("failure-life-{}.png", life)).string();
        driver.Command("shot " + shot);
        std::string text = fmt::format(
            "{}\nafter {} inputs (picture: {}); the game ran as quibbo-drive --seed {} --clock {}; the last "
            "commands:\n",
            failure, monkey.Inputs(), shot, static_cast<std::uint32_t>(seed), clock.ToIso());
        for (const std::string& command : monkey.Recent()) text += "    " + command + "\n";
        return text;
    }
    // Most lives end with a quit; the rest stop dead, as a game closed by the system does.
    if (random() % 5 != 0) return monkey.Do("quit");
    return {};
}

std::int64_t RunLives(const LivesPlan& plan, std::set<std::string>& seen) {
    std::vector<Chain> chains;
    for (const std::string& profile : plan.profiles) {
        Chain chain;
        chain.profile = profile;
        chain.first = plan.folder / (profile + "-first");
        chain.live = plan.folder / (profile + "-live");
        std::string error;
        if (!MonkeyProfiles::Make(profile, chain.first, error)) {
            std::printf("FAILED: %s\n", error.c_str());
            return -1;
        }
        chain.left = plan.inputs / static_cast<std::int64_t>(plan.profiles.size());
        chains.push_back(chain);
    }
    if (plan.onlyLife >= 0) {
        Chain& chain = chains.front();
        chain.left = plan.lifeInputs * 2;
        // The profile as that life found it: the lives since its last fresh copy are replayed first, quietly.
        const int from = plan.onlyLife / kLivesPerProfile * kLivesPerProfile;
        for (chain.life = from; chain.life <= plan.onlyLife; ++chain.life) {
            chain.left = plan.lifeInputs * 2;
            Start(plan, chain);
            if (Finish(plan, chain, seen) < 0) return -1;
        }
        std::printf("life %d of the %s profile ended well\n", plan.onlyLife, chain.profile.c_str());
        return 0;
    }
    std::int64_t made = 0;
    // Up to `workers` chains run at once, each life after the last of its chain.
    std::vector<Chain*> running;
    size_t next = 0;
    auto startNext = [&] {
        while (running.size() < static_cast<size_t>(std::max(1, plan.workers)) && next < chains.size()) {
            Start(plan, chains[next]);
            running.push_back(&chains[next++]);
        }
    };
    startNext();
    while (!running.empty()) {
        Chain* chain = running.front();
        running.erase(running.begin());
        const std::int64_t inputs = Finish(plan, *chain, seen);
        if (inputs < 0) {
            for (Chain* other : running) kill(other->child, SIGKILL);
            return -1;
        }
        made += inputs;
        chain->left -= inputs;
        ++chain->life;
        if (chain->left > 0) {
            Start(plan, *chain);
            running.push_back(chain);
        } else {
            startNext();
        }
        std::printf("%s: life %d done, %lld inputs in all\n", chain->profile.c_str(), chain->life - 1,
                    static_cast<long long>(made));
        std::fflush(stdout);
    }
    return made;
}
