// The pacing and caps of interstitial ads, played on the driver's controlled clock: interstitials switched on as
// remote configuration switches them on, with at most 3 a session and 4 a day, 30 s after another (short enough for
// the caps to be reached) and the shipped wait at a session's start (60 s). The player replays the first level by taps
// and skips each house ad; a second session comes after an hour away, a third on the next day.
#include "ads_analytics/ads/ad_facade.h"
#include "ads_analytics/ads/project_ad_facade.h"
#include "app/drive/driver.h"
#include "bench.h"
#include "content/profile/controller_player_profile.h"
#include "platform/base/clock.h"
#include "platform/base/json.h"
#include "road.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/module_base/ftue_module_base.h"

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kSessionCap = 3, kDayCap = 4;
constexpr double kGapSeconds = 30, kSessionStartSeconds = 60;
constexpr int kRoundsASession = 8;

struct Session {
    std::vector<double> shows;  // seconds after the session began
    int rounds = 0;
};

// Replays the first level until the session has had its rounds; each interstitial is seen once its count moves,
// and its time taken from the driver's clock.
Session PlaySession(Driver& driver, Road& road) {
    Session session;
    const DateTime start = Clock::Current().UtcNow();
    int seen = AdFacade::_pInterstitialPerSessionCount();
    for (int round = 0; round < kRoundsASession; ++round) {
        road.ClearLanding();
        // A house ad that shows is skipped as soon as it can be.
        driver.SetFrameTimer([&](double, double) {
            const int count = AdFacade::_pInterstitialPerSessionCount();
            if (count > seen) {
                session.shows.push_back((Clock::Current().UtcNow() - start).TotalSeconds());
                seen = count;
            }
        });
        if (road.WinFirstLevel()) ++session.rounds;
        for (int step = 0; step < 20 && road.Reachable("HOUSE_AD_SKIP"); ++step) road.Tap("HOUSE_AD_SKIP");
        driver.SetFrameTimer({});
    }
    return session;
}

std::string Describe(const std::string& name, const Session& session) {
    std::string times;
    for (double at : session.shows) times += fmt::format(" {:.0f}", at);
    return fmt::format("{:<52} {:>9d}     in {} rounds, at{} s\n", name, static_cast<int>(session.shows.size()),
                       session.rounds, times.empty() ? " none" : times);
}

double ShortestGap(const Session& session) {
    double gap = 1e9;
    for (size_t i = 1; i < session.shows.size(); ++i) gap = std::min(gap, session.shows[i] - session.shows[i - 1]);
    return gap;
}

std::string PlayWithInterstitials() {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("quibbo-bench-ads-{}", getpid());
    std::filesystem::remove_all(folder);
    AppOptions options;
    options.data = folder;
    options.seed = 3;
    options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
    Driver driver(options);
    if (!driver.Ready()) return "ads: skipped, " + driver.Error() + "\n";
    Road road(driver);
    if (!road.SetUpNewPlayer()) return "ads: skipped, the road to home failed: " + road.LastFailure() + "\n";
    std::vector<FtueModuleBase::eModuleType> lessons;
    for (const auto& module : ControllerFtue::_pModules()) lessons.push_back(module->_pModuleType());
    for (FtueModuleBase::eModuleType lesson : lessons) ControllerFtue::CompleteModuleByType(lesson);
    if (!road.OpenMap()) return "ads: skipped, the map did not open: " + road.LastFailure() + "\n";
    ControllerPlayerProfile::_pCoins(1000000);

    // What remote configuration sends to switch interstitials on, with caps; both facades read it.
    JsonPtr section = Json::Parse(fmt::format(R"({{"ADF_AFS": true, "ADF_IPSM": {}, "ADF_IPDM": {}, "ADF_IDAPI": {},
        "ADF_MNRPBSI": 0, "ADF_IP_PoGaPrRe": true, "ADF_IP_PoGaPoRe": true}})",
                                              kSessionCap, kDayCap, kGapSeconds));
    AdFacade::ProcessConfigData(*section);
    ProjectAdFacade::ApplyConfigData(*section);
    AdFacade::ActivateInterstitials();
    // A fresh session, as the next launch with that configuration would begin.
    road.Do("pause");
    road.Do("clock 2027-03-01T13:00:00Z");
    road.Do("resume");
    const Session first = PlaySession(driver, road);
    road.Do("pause");
    road.Do("clock 2027-03-01T15:00:00Z");
    road.Do("resume");
    const Session second = PlaySession(driver, road);
    road.Do("pause");
    road.Do("clock 2027-03-02T12:00:00Z");
    road.Do("resume");
    const Session nextDay = PlaySession(driver, road);
    driver.Command("quit");
    std::filesystem::remove_all(folder);

    std::string out = Describe("ads: interstitials, a first session", first);
    out += Describe("ads: interstitials, a second session that day", second);
    out += Describe("ads: interstitials, the next day", nextDay);
    // Each cap is reached, and never passed: the first session stops at its cap, the second at the day's, and the next
    // day begins afresh.
    const bool sessionCapped = first.shows.size() == kSessionCap && nextDay.shows.size() == kSessionCap;
    const bool dayCapped = first.shows.size() + second.shows.size() == kDayCap;
    out += fmt::format("{:<52} {:>9s}     (at most {} a session, {} a day)\n", "ads: the caps hold",
                       sessionCapped && dayCapped ? "ok" : "BROKEN", kSessionCap, kDayCap);
    double gap = std::min({ShortestGap(first), ShortestGap(second), ShortestGap(nextDay)});
    if (gap < 1e9)
        out += fmt::format("{:<52} {:>9.0f} s   (at least {:>5.0f} s)    {}\n", "ads: the shortest gap between two",
                           gap, kGapSeconds, gap >= kGapSeconds ? "ok" : "SHORT");
    double earliest = 1e9;
    for (const Session* session : {&first, &second, &nextDay})
        if (!session->shows.empty()) earliest = std::min(earliest, session->shows.front());
    if (earliest < 1e9)
        out +=
            fmt::format("{:<52} {:>9.0f} s   (at least {:>5.0f} s)    {}\n", "ads: the earliest after a session began",
                        earliest, kSessionStartSeconds, earliest >= kSessionStartSeconds ? "ok" : "SOON");
    if (road.Failures() > 0) out += "  last failed command: " + road.LastFailure().substr(0, 400) + "\n";
    return out;
}

}  // namespace

void BenchAds() {
    fmt::print("{}", Bench::InOwnProcess(PlayWithInterstitials));
}
