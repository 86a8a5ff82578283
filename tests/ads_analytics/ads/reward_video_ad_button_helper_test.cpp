/*
 * Covers the helper behind a rewarded-video button: which presses are refused, blocked or played,
 * which are counted, and what is reported. One recording object acts as both ad handler and
 * analytics handler, and it holds the result callback until the test answers it. A helper is set
 * up, initialised and then shown before a press can play a video. Press counts go to the store
 * under the button's id, so they outlive the helper.
 */
#include "ads_analytics/ads/button/reward_video_ad_button_helper.h"

#include "ad_fixture.h"

#include <string>
#include <vector>

namespace {

using Helper = RewardVideoAdButtonHelper;

// Plays a video when told, and keeps what the button reports.
class Handlers : public Helper::IRewardVideoAdHandler, public Helper::IAnalyticsEventHandler {
public:
    bool IsRewardVideoAdReady(const std::string&) override { return ready; }
    void ShowRewardVideoAd(const std::string& placementID, DAdResultCallback onResult) override {
        shown.push_back(placementID);
        // Kept instead of called, so the video stays open and the test can press again during it.
        pending = std::move(onResult);
    }
    void OnRewardVideoAdButtonShown(Helper& b) override { events.push_back("shown " + b._pAnalyticsId()); }
    void OnRewardVideoAdButtonGone(Helper&, Helper::EAnalyticsUserAction action, const std::string& other) override {
        // The space is added even when the other text is empty, which is why a plain press is
        // expected as "gone PRESS " with a trailing space.
        events.push_back("gone " + std::string(EnumName(action)) + " " + other);
    }
    void OnRewardVideoAdStarted(Helper&) override { events.push_back("started"); }
    void OnRewardVideoAdRewarded(Helper&) override { events.push_back("rewarded"); }
    void OnRewardVideoAdComplete(Helper&, bool rewarded) override {
        events.push_back(rewarded ? "complete true" : "complete false");
    }

    bool ready = true;
    std::vector<std::string> shown, events;
    DAdResultCallback pending;
};

}  // namespace

class RewardVideoButtonTest : public AdTest {
protected:
    RewardVideoButtonTest() {
        Helper::SetRewardVideoAdHandler(&handlers);
        Helper::SetAnalyticsEventHandler(&handlers);
    }
    ~RewardVideoButtonTest() override {
        // The helper holds these pointers statically while the handlers belong to the fixture, so
        // they are cleared before the fixture goes away.
        Helper::SetRewardVideoAdHandler(nullptr);
        Helper::SetAnalyticsEventHandler(nullptr);
    }
    Helper& Make(const std::string& id, bool ftue) {
        auto& helper = SceneObject::Create(id).AddComponent<Helper>();
        helper._placementID = "daily_spin";
        helper.Setup(id, ftue, "an_" + id);
        // Showing the button is left to each test, so that a press on an unshown one can be tried
        // too.
        helper.Initialize();
        return helper;
    }
    void Press(Helper& helper) {
        helper.OnButtonPressed([this](EAdResult r) { last.push_back(r); });
    }
    Handlers handlers;
    std::vector<EAdResult> last;
};

TEST_F(RewardVideoButtonTest, TheFirstPressInFirstUseModeRewardsWithoutAVideoAndIsCountedForGood) {
    Helper& helper = Make("spin", true);
    helper.OnButtonShown();
    // Drops the shown report, so the empty check below speaks for the press alone.
    handlers.events.clear();
    EXPECT_TRUE(helper._pIsFTUEMode());
    Press(helper);
    // The answer arrives inside the press, with no video and no handler involved.
    EXPECT_EQ(last, std::vector<EAdResult>{EAdResult::OK_COMPLETED});
    EXPECT_TRUE(handlers.shown.empty());
    EXPECT_TRUE(handlers.events.empty());
    EXPECT_FALSE(helper._pIsFTUEMode());
    EXPECT_EQ(store.GetInt("RVABC_spin", 0), 1);
    // A second button of another id counts apart, and a new helper of the first id reads its count back.
    EXPECT_TRUE(Make("coins", true)._pIsFTUEMode());
    // First-use mode is asked for again, but the stored count of 1 keeps it off.
    EXPECT_FALSE(Make("spin", true)._pIsFTUEMode());
}

TEST_F(RewardVideoButtonTest, APressPlaysTheVideoAndReportsWhatCameOfIt) {
    Helper& helper = Make("results", false);
    helper.OnButtonShown();
    struct Case {
        EAdResult answer;
        std::vector<std::string> events;
    };
    // An error leaves no events at all, not even "started", so the start is reported only once the
    // answer shows that a video really ran.
    for (const Case& c :
         {Case{EAdResult::OK_COMPLETED, {"started", "rewarded", "complete true"}},
          Case{EAdResult::OK_SKIPPED, {"started", "complete false"}}, Case{EAdResult::ERROR_UNKNOWN, {}}}) {
        handlers.events.clear();
        last.clear();
        Press(helper);
        // A press during its own video is blocked and not counted.
        const int count = helper._pPressedCount();
        Press(helper);
        EXPECT_EQ(helper._pPressedCount(), count);
        // Taken out first, so a show begun from within the answer could not overwrite the callback
        // while it runs.
        DAdResultCallback answer = std::move(handlers.pending);
        answer(c.answer);
        // The blocked press is answered at once and the first press only when the video ends, so
        // the block comes first.
        EXPECT_EQ(last, (std::vector<EAdResult>{EAdResult::OK_BLOCKED, c.answer})) << EnumName(c.answer);
        EXPECT_EQ(handlers.events, c.events) << EnumName(c.answer);
    }
    EXPECT_EQ(handlers.shown.size(), 3u);
    // One counted press for each of the three cases, the failed one included; the three blocked
    // presses add nothing.
    EXPECT_EQ(store.GetInt("RVABC_results", 0), 3);
}

TEST_F(RewardVideoButtonTest, PressesThatCannotPlayAndTheGoneReport) {
    Helper& helper = Make("offer", false);
    // Not shown: refused and not counted.
    Press(helper);
    EXPECT_EQ(last, std::vector<EAdResult>{EAdResult::ERROR_STATE});
    EXPECT_EQ(helper._pPressedCount(), 0);
    // Not ready: no video, but the press counts.
    helper.OnButtonShown();
    handlers.ready = false;
    Press(helper);
    EXPECT_EQ(last.back(), EAdResult::ERROR_NO_AD);
    EXPECT_EQ(helper._pPressedCount(), 1);
    // The press counts as the user's action even though no video could play, so this reports
    // PRESS.
    helper.OnButtonGone();
    helper.OnButtonShown();
    helper.OnOtherUserAction("close");
    // The later action replaces the earlier one: "close" is never reported.
    helper.OnOtherUserAction("shop");
    helper.OnButtonGone();
    // Already gone, so this second call adds no event.
    helper.OnButtonGone();
    EXPECT_EQ(handlers.events,
              (std::vector<std::string>{"shown an_offer", "gone PRESS ", "shown an_offer", "gone OTHER shop"}));
}
