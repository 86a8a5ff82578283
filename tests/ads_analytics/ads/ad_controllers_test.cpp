/*
 * Drives the ad controllers with hooks in place of a real ad network. A test asks for a show,
 * feeds in the network's reports by hand and compares the results that the callbacks collected.
 * `Network` bundles a controller with its readiness switch, its count of show calls and those
 * results, so each test can build as many separate ones as it needs.
 */
#include "ads_analytics/ads/ad_controllers.h"

#include "platform/base/log.h"

#include <gtest/gtest.h>

namespace {
// A network whose ad is ready on demand and whose show call only records that it was made.
template <typename Controller>
struct Network {
    // The hooks capture `this`, so a `Network` has to stay where it was built; the hooks of a copy
    // would still write to the first one.
    Network() {
        controller._pAdReady = [this](const PlacementId&) { return ready; };
        controller._pShowAd = [this](const PlacementId&) { ++shows; };
    }
    // Returns a copy of the results so far, which shows only what was reported during the call.
    // Results that come with later reports are read from `results`, which adds up over several
    // shows until cleared.
    std::vector<EAdResult> Show(const std::string& id) {
        controller.ShowAd(id, [this](EAdResult r) { results.push_back(r); });
        return results;
    }
    Controller controller;
    bool ready = true;
    int shows = 0;
    std::vector<EAdResult> results;
};
}  // namespace

class AdControllerTest : public ::testing::Test {
protected:
    AdControllerTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        // The switch is static and one test turns it on; resetting it before each test keeps their
        // order from mattering.
        AdControllerBase::_sPrepareOnShowIfNotReady = false;
    }
};

// A completion counts if it comes before the handler's first `Update` after the close, even when
// the close was reported first. After that update the show has been settled as skipped, and a late
// completion changes nothing.
TEST_F(AdControllerTest, TheEndOfARewardedVideoIsReconciledWhateverTheOrderOfItsReports) {
    enum Order {
        COMPLETED_THEN_CLOSED,
        CLOSED_THEN_COMPLETED_SAME_FRAME,
        CLOSED_THEN_COMPLETED_NEXT_FRAME,
        CLOSED_ONLY
    };
    struct Case {
        Order order;
        EAdResult expected;
    };
    for (Case c :
         {Case{COMPLETED_THEN_CLOSED, EAdResult::OK_COMPLETED},
          Case{CLOSED_THEN_COMPLETED_SAME_FRAME, EAdResult::OK_COMPLETED},
          Case{CLOSED_THEN_COMPLETED_NEXT_FRAME, EAdResult::OK_SKIPPED}, Case{CLOSED_ONLY, EAdResult::OK_SKIPPED}}) {
        Network<RewardVideoAdController> network;
        RewardVideoAdController& rv = network.controller;
        network.Show("daily_spin");
        // A report without a placement applies to the one being shown, as the next check confirms.
        rv.OnShown(std::nullopt);
        EXPECT_EQ(rv.GetAdState("daily_spin"), EAdState::SHOWING);
        if (c.order == COMPLETED_THEN_CLOSED) rv.OnCompleted(std::nullopt);
        rv.OnClosed(std::nullopt);
        if (c.order == CLOSED_THEN_COMPLETED_SAME_FRAME) rv.OnCompleted(std::nullopt);
        // Each `Update` stands for the end of a frame, so a completion reported before this call
        // falls in the same frame as the close and one after it in the next.
        rv._pResultHandler().Update();
        if (c.order == CLOSED_THEN_COMPLETED_NEXT_FRAME) rv.OnCompleted(std::nullopt);
        rv._pResultHandler().Update();
        // Comparing the whole list also proves that the callback ran exactly once.
        EXPECT_EQ(network.results, std::vector<EAdResult>{c.expected}) << c.order;
    }
}

// A second request for the placement already requested joins it: the network is asked once and
// both callbacks get the same result. A request for another placement is refused at once with
// ERROR_STATE.
TEST_F(AdControllerTest, ShowsOfOnePlacementShareOneResultAndOtherPlacementsWait) {
    Network<RewardVideoAdController> network;
    std::vector<EAdResult> second, other;
    network.Show("daily_spin");
    network.controller.ShowAd("daily_spin", [&](EAdResult r) { second.push_back(r); });
    network.controller.ShowAd("daily_deal", [&](EAdResult r) { other.push_back(r); });
    EXPECT_EQ(other, std::vector<EAdResult>{EAdResult::ERROR_STATE});
    EXPECT_EQ(network.shows, 1);
    // An error report ends the show directly.
    network.controller.OnError(std::nullopt, "network gone", EAdResult::ERROR_UNKNOWN);
    EXPECT_EQ(network.results, std::vector<EAdResult>{EAdResult::ERROR_UNKNOWN});
    EXPECT_EQ(second, std::vector<EAdResult>{EAdResult::ERROR_UNKNOWN});
    // A report for a placement that is not showing changes nothing.
    network.Show("daily_spin");
    network.controller.OnShown("daily_deal");
    // Still only requested, so the report for the other placement was not taken for this one. It
    // also shows that the placement can be requested again after an error.
    EXPECT_EQ(network.controller.GetAdState("daily_spin"), EAdState::SHOW_REQUESTED);
}

TEST_F(AdControllerTest, AShowWithNoAdFailsOrPreparesFirst) {
    Network<RewardVideoAdController> network;
    network.ready = false;
    EXPECT_EQ(network.Show("daily_spin"), std::vector<EAdResult>{EAdResult::ERROR_NO_AD});

    AdControllerBase::_sPrepareOnShowIfNotReady = true;
    int prepares = 0;
    network.controller._pPrepareAd = [&](const PlacementId&) { ++prepares; };
    network.results.clear();
    // With preparing switched on, the missing ad starts a load instead of failing, and the
    // network's show call waits for the ready report.
    network.Show("daily_spin");
    EXPECT_EQ(prepares, 1);
    EXPECT_EQ(network.shows, 0);
    network.ready = true;
    network.controller.OnReady(std::nullopt);
    EXPECT_EQ(network.shows, 1);

    // Without a load hook, the readiness query decides at once.
    Network<InterstitialAdController> noLoad;
    // Preparing on show is still switched on here, so it is the unset `_pPrepareAd` that makes
    // this show fail at once.
    noLoad.ready = false;
    EXPECT_EQ(noLoad.Show("post_game_pre_rewards"), std::vector<EAdResult>{EAdResult::ERROR_NO_AD});
}

// The second show closes without a click and gives OK_COMPLETED, so the first one's click was not
// carried over. An interstitial needs no completion report and, unlike the rewarded video above,
// gives its result here without an `Update`.
TEST_F(AdControllerTest, AClickedInterstitialSaysSoAndTheNextStartsClean) {
    Network<InterstitialAdController> network;
    network.Show("post_game_pre_rewards");
    network.controller.OnShown(std::nullopt);
    network.controller.OnClicked(std::nullopt);
    network.controller.OnClosed(std::nullopt);
    network.Show("post_game_pre_rewards");
    network.controller.OnClosed(std::nullopt);
    EXPECT_EQ(network.results, (std::vector<EAdResult>{EAdResult::OK_CLICKED, EAdResult::OK_COMPLETED}));
    EXPECT_EQ(network.controller.GetAdState("post_game_pre_rewards"), EAdState::READY);
}
