// A season lived by taps: a player in the middle of Easter opens its home from the events hub, fights its boss for
// the round's coin cost once a round until the rounds' eggs reach the reward track's third tier, and claims that
// tier, which takes the two below it with it, each paid once and remembered after a restart.
#include "app/drive/driver.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "platform/base/json.h"
#include "support/own_process.h"
#include "support/play_round.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

class Player {
public:
    explicit Player(const TempFolder& folder) : driver(Options(folder)) {}

    static AppOptions Options(const TempFolder& folder) {
        // A player past the first lesson: the game starts at player setup.
        ControllerFtue::SetModuleFactories(
            ControllerFtue::DefaultModuleFactoriesExcept({FtueModuleBase::eModuleType::ONBOARDING}));
        AppOptions options;
        options.data = folder.Path();
        options.seed = 5;
        options.clock = DateTime::ParseIso("2027-03-20T10:00:00Z");
        return options;
    }
    JsonPtr Do(const std::string& command) {
        JsonPtr answer = Json::Parse(driver.Command(command));
        EXPECT_TRUE(answer && answer->Get("ok")->Bool()) << command << " answered " << driver.Command("state");
        return answer;
    }
    std::vector<JsonPtr> List(const char* key) {
        JsonPtr state = Do("state");
        JsonPtr list = state ? state->Get(key) : nullptr;
        return list && list->IsArray() ? list->Elements() : std::vector<JsonPtr>();
    }
    bool Shows(const std::string& screen) {
        for (const JsonPtr& name : List("screens"))
            if (name && name->IsString() && name->String() == screen) return true;
        return false;
    }
    bool CanTap(const std::string& id) {
        for (const JsonPtr& button : List("buttons")) {
            JsonPtr name = button->Get("id");
            if (name && name->IsString() && name->String() == id) return true;
        }
        return false;
    }
    int Coins() { return Do("state")->Get("coins")->Int(); }
    void Tap(const std::string& id, double settle = 1.5) {
        Do("tap " + id);
        Do("run " + std::to_string(settle));
    }
    // Taps until the button shows, for up to `seconds`.
    bool TapWhenReady(const std::string& id, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.5) {
            if (CanTap(id)) {
                Tap(id);
                return true;
            }
            Do("run 0.5");
        }
        return false;
    }
    void CollectRewards() {
        for (int step = 0; step < 12 && Shows("ScreenPopupRewards"); ++step) {
            Do("run 0.8");
            if (CanTap("REWARDS_BOX"))
                Tap("REWARDS_BOX", 2);
            else if (CanTap("REWARDS_COLLECT"))
                Tap("REWARDS_COLLECT", 2);
        }
    }
    // Whatever waits on landing is put away, then the season's home is opened from the hub.
    void ToSeasonHome() {
        for (int i = 0; i < 6 && !Shows("ScreenEvents"); ++i) {
            for (const char* close : {"NEWSEASON_CLOSE", "FTUE_CLOSE"})
                if (CanTap(close)) Tap(close);
            if (CanTap("DAILYBONUS_COLLECT")) Tap("DAILYBONUS_COLLECT");
            CollectRewards();
            if (CanTap("NAVIGATION_EVENTS")) Tap("NAVIGATION_EVENTS", 2);
        }
        if (CanTap("NEWSEASON_CLOSE")) Tap("NEWSEASON_CLOSE");
        ASSERT_TRUE(CanTap("EVENTS_SEASON")) << driver.Command("state");
        Tap("EVENTS_SEASON", 3);
        ASSERT_TRUE(Shows("ScreenEventSeasonHome"));
        if (CanTap("SEASON_INFO_CLOSE")) Tap("SEASON_INFO_CLOSE");
    }
    // From the season's home: the boss round, paid for as it starts, played by taps, and back to the home, where its
    // eggs are banked.
    void FightBoss() {
        Tap("SEASON_BOSS");
        if (CanTap("SEASON_INTRO_CONTINUE")) Tap("SEASON_INTRO_CONTINUE", 2);
        const int coins = Coins();
        ASSERT_TRUE(TapWhenReady("SEASON_BOSS_PLAY", 10)) << driver.Command("state");
        Do("run 4");
        ASSERT_TRUE(Shows("ScreenGame")) << driver.Command("state");
        EXPECT_EQ(Coins(), coins - 200) << "the boss round costs its coins once, as it starts";
        const int eggs = Easter()._pNumOwnedCollectables();
        PlayRoundByTaps(driver);
        ASSERT_TRUE(TapWhenReady("RESULTSEVENT_CONTINUE", 30)) << driver.Command("state");
        Do("run 4");
        ASSERT_TRUE(Shows("ScreenEventSeasonHome")) << driver.Command("state");
        EXPECT_GT(Easter()._pNumOwnedCollectables(), eggs) << "the boss's matches gather eggs";
    }
    static EventSeasonSaveData& Easter() {
        return ControllerPlayerProfile::GetEventSeasonSaveData(eEventSeason::EASTER_2024);
    }

    Driver driver;
};

}  // namespace

TEST(SeasonRoad, TheBossCostsItsCoinsOnceAndAHigherTierTakesTheTiersBelowItOnce) {
    TempFolder folder;
    ASSERT_TRUE(InOwnProcess([&] {
        Player me(folder);
        ASSERT_TRUE(me.driver.Ready()) << me.driver.Error();
        me.Do("run 3");
        TypePlayerName(me.driver, "Sam");
        me.Tap("SETUP_PLAY", 3);
        me.ToSeasonHome();

        // The boss: the introduction first, then the round's panel, whose play button waits for the board. The rounds
        // go on until their eggs reach the third tier.
        ASSERT_TRUE(me.CanTap("SEASON_BOSS"));
        for (int round = 0; round < 5 && Player::Easter()._pNumOwnedCollectables() < 30; ++round) {
            me.FightBoss();
            if (::testing::Test::HasFatalFailure()) return;
        }
        EXPECT_GE(Player::Easter()._pNumOwnedCollectables(), 30);
        me.Do("quit");
    }));
    ASSERT_TRUE(InOwnProcess([&] {
        Player me(folder);
        me.Do("run 3");
        me.ToSeasonHome();
        me.Tap("SEASON_REWARDS", 2);
        for (const char* tier : {"SEASON_TIER_1", "SEASON_TIER_2", "SEASON_TIER_3"})
            EXPECT_TRUE(me.CanTap(tier)) << tier;
        const int coins = me.Coins();
        me.Tap("SEASON_TIER_3", 2);
        me.CollectRewards();
        EXPECT_EQ(me.Coins(), coins + 200 + 400 + 600) << "the three tiers are paid together";
        EXPECT_EQ(Player::Easter()._pHighestClaimedCollectablesTier(), 3);
        for (const char* tier : {"SEASON_TIER_1", "SEASON_TIER_2", "SEASON_TIER_3"})
            EXPECT_FALSE(me.CanTap(tier)) << tier;
        me.Do("quit");
    }));
    ASSERT_TRUE(InOwnProcess([&] {
        Player me(folder);
        me.Do("run 3");
        const int coins = me.Coins();
        me.ToSeasonHome();
        me.Tap("SEASON_REWARDS", 2);
        for (const char* tier : {"SEASON_TIER_1", "SEASON_TIER_2", "SEASON_TIER_3"})
            EXPECT_FALSE(me.CanTap(tier)) << tier;
        EXPECT_EQ(me.Coins(), coins);
        EXPECT_EQ(Player::Easter()._pHighestClaimedCollectablesTier(), 3);
        me.Do("quit");
    }));
}
