// The main road, played as a new player would: by real taps through the driver, from the first launch through the
// first lesson, player setup, won and lost levels, their rewards and results and back to the map, then a second
// launch that remembers it all.
#include "app/drive/driver.h"
#include "platform/base/json.h"
#include "support/own_process.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

class MainRoad {
public:
    explicit MainRoad(const TempFolder& folder) : driver(Options(folder)) {}

    static AppOptions Options(const TempFolder& folder) {
        AppOptions options;
        options.data = folder.Path();
        options.seed = 11;
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        return options;
    }

    JsonPtr Do(const std::string& command) {
        JsonPtr answer = Json::Parse(driver.Command(command));
        EXPECT_TRUE(answer && answer->Get("ok")->Bool()) << command << " answered " << driver.Command("state");
        return answer;
    }
    JsonPtr State() { return Do("state"); }
    // The answer, whether it is a success or not.
    JsonPtr Json(const std::string& command) { return Json::Parse(driver.Command(command)); }
    std::string TopScreen() {
        JsonPtr screens = State()->Get("screens");
        return screens->Count() ? screens->At(0)->String() : std::string();
    }
    void Tap(const std::string& id) {
        Do("tap " + id);
        Do("run 1.5");
    }
    int Coins() { return State()->Get("coins")->Int(); }
    bool Shows(const std::string& screen) {
        JsonPtr state = State();
        for (const JsonPtr& name : state->Get("screens")->Elements())
            if (name->String() == screen) return true;
        return false;
    }
    // From the second launch on, the day's login bonus waits on landing; the player takes it, and collects it from
    // the rewards popup that reveals it. Rewards of other sources that wait are left for the landing to show.
    void TakeDailyBonus() {
        if (!Reachable("DAILYBONUS_COLLECT")) return;
        Tap("DAILYBONUS_COLLECT");
        for (int step = 0; step < 12 && Shows("ScreenPopupRewards") && ShowsText("Daily Bonus"); ++step) {
            Do("run 0.8");
            if (Reachable("REWARDS_BOX"))
                Tap("REWARDS_BOX");
            else if (Reachable("REWARDS_COLLECT"))
                Tap("REWARDS_COLLECT");
        }
        Do("run 1");
    }
    // A player who is asked whether they are having fun, after a few wins, answers later.
    void DismissRatePrompt() {
        // The symbols matched for the first time are shown first, and go by themselves.
        for (int step = 0; step < 20 && Shows("ScreenPopupNewSymbols"); ++step) Do("run 0.5");
        if (!Shows("ScreenPopupHavingFun")) return;
        Do("until ScreenPopupHavingFun 5");
        Tap("HAVINGFUN_CLOSE");
    }
    // Whether the map marker opens its level's popup: only the levels won and the current one do.
    bool OpensLevel(const std::string& marker) {
        Tap(marker);
        const bool opens = Shows("ScreenPopupLevelInfo");
        if (opens) Tap("LEVEL_CLOSE");
        return opens;
    }
    bool Reachable(const std::string& id) {
        JsonPtr state = State();
        for (const JsonPtr& button : state->Get("buttons")->Elements())
            if (button->Get("id")->String() == id) return true;
        return false;
    }
    // Steps until the button can be tapped; false after `seconds`.
    bool WaitFor(const std::string& id, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.25) {
            if (Reachable(id)) return true;
            Do("run 0.25");
        }
        return Reachable(id);
    }
    bool ShowsText(const std::string& text) {
        JsonPtr state = State();
        for (const JsonPtr& shown : state->Get("texts")->Elements())
            if (shown->String().find(text) != std::string::npos) return true;
        return false;
    }
    // Plays the round on the table, tapping the shared symbol of every pair when `win`, until it ends.
    std::string PlayRound(bool win) {
        std::string round;
        for (int turn = 0; turn < 200; ++turn) {
            JsonPtr state = State();
            round = state->Get("round")->String();
            if (round == "END_ROUND" || round == "WINNER" || round == "KEEP_PLAYING") break;
            JsonPtr shared;
            for (const JsonPtr& symbol : state->Get("symbols")->Elements())
                if (symbol->Get("shared")->Bool()) shared = symbol;
            if (win && round == "WAIT_CLICK" && shared) {
                Do("down " + std::to_string(shared->Get("x")->Int()) + " " + std::to_string(shared->Get("y")->Int()));
                Do("up");
            }
            Do("run 0.5");
        }
        return round;
    }

    Driver driver;
};

// A process holds one game, so each launch runs in a process of its own, forked before any game exists. The
// launch's checks run there; a failed one makes the process end with a failing status.
// The first lesson: the onboarding round's three matches by taps, the first of them pointed at by Quibby, then its
// results, which lead on to player setup.
void PlayFirstLesson(MainRoad& road) {
    road.Do("run 3");
    ASSERT_EQ(road.State()->Get("flow")->String(), "ONBOARDING");
    ASSERT_EQ(road.TopScreen(), "ScreenGame");
    EXPECT_EQ(road.PlayRound(true), "END_ROUND") << "the lesson's round is won in three matches";
    EXPECT_EQ(road.Json("stored COMPLETEDFTUEMODULES")->Get("value")->String(), R"({"_completedModules":[0]})");
    road.Do("until ScreenPopupResults 15");
    road.Do("run 0.5");
    EXPECT_TRUE(road.ShowsText("You win!"));
    road.Tap("RESULTS_NEXT");
    road.Do("run 2");
}

// From the first launch to the home screen, through the first lesson and player setup by taps.
void SetUpPlayer(MainRoad& road) {
    PlayFirstLesson(road);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(road.TopScreen(), "ScreenPlayerSetup");
    TypePlayerName(road.driver, "Sam");
    road.Tap("SETUP_PLAY");
    road.Do("run 2");
    ASSERT_EQ(road.TopScreen(), "ScreenHome");
    ASSERT_TRUE(road.Shows("ScreenPopupFtue")) << "Quibby shows the new player round home";
    for (int page = 0; page < 3; ++page) road.Tap("FTUE_CLOSE");
    road.Do("run 1");
    ASSERT_FALSE(road.Shows("ScreenPopupFtue"));
}

TEST(MainRoad, ANewPlayerWinsAndLosesLevelsAndComesBackToTheMapWithEverythingRemembered) {
    TempFolder folder;
    // The launches run in processes of their own: the first leaves its coin count in a file for the second.
    const std::filesystem::path coinsFile = folder.Path() / "coins-at-quit";
    EXPECT_TRUE(InOwnProcess([&] {
        MainRoad road(folder);
        ASSERT_TRUE(road.driver.Ready()) << road.driver.Error();
        SetUpPlayer(road);
        if (::testing::Test::HasFatalFailure()) return;
        const int coins = road.Coins();

        road.Tap("HOME_STORY");
        ASSERT_EQ(road.TopScreen(), "ScreenChapterSelect");
        road.Tap("CHAPTER_GO");
        ASSERT_EQ(road.TopScreen(), "ScreenComicStrip") << "the chapter's intro comic plays on the way in";
        ASSERT_TRUE(road.WaitFor("COMIC_SKIP", 10));
        road.Tap("COMIC_SKIP");
        road.Do("run 2");
        ASSERT_EQ(road.TopScreen(), "ScreenMap");
        road.Do("run 1");
        EXPECT_FALSE(road.Json("tap MAP_FIND_QUIBBY")->Get("ok")->Bool()) << "the first lesson points at level 1 only";
        road.Tap("MAP1QUIBBYSVILLAGE");
        road.Tap("LEVEL_PLAY");
        road.Do("run 4");
        ASSERT_EQ(road.TopScreen(), "ScreenGame");
        const int paid = road.Coins();
        EXPECT_LT(paid, coins) << "the level's cost is paid once it starts";

        // A win: the results say so and pay for the stars; Next goes back to the map, where the next level opens.
        EXPECT_EQ(road.PlayRound(true), "END_ROUND");
        // Home, the map's first level, and the first level's popup and round.
        EXPECT_EQ(road.Json("stored COMPLETEDFTUEMODULES")->Get("value")->String(),
                  R"({"_completedModules":[0,19,1,5,6]})");
        road.Do("until ScreenPopupResults 30");
        road.Do("run 1");
        EXPECT_TRUE(road.ShowsText("You win!"));
        EXPECT_GT(road.Coins(), paid) << "the stars of a first win pay coins";
        EXPECT_NE(road.Json("stored CHPTR_QUIBBYSVILLAGE")->Get("value")->String().find(R"("hcmli":0)"),
                  std::string::npos)
            << "the chapter has moved on past its first level";
        road.Tap("RESULTS_NEXT");
        road.Do("until ScreenPopupLevelInfo 15");
        road.Do("run 0.5");
        EXPECT_TRUE(road.Reachable("LEVEL_PLAY")) << "the next level's popup opens by itself";

        // The second level gives an avatar and coins in a chest, revealed before the results.
        road.Tap("LEVEL_PLAY");
        road.Do("run 4");
        ASSERT_EQ(road.TopScreen(), "ScreenGame");
        EXPECT_EQ(road.PlayRound(true), "END_ROUND");
        ASSERT_TRUE(road.WaitFor("REWARDS_BOX", 30)) << road.driver.Command("state");
        road.Do("until ScreenPopupRewards 5");
        const int beforeRewards = road.Coins();
        road.Tap("REWARDS_BOX");
        ASSERT_TRUE(road.WaitFor("REWARDS_COLLECT", 10));
        EXPECT_TRUE(road.ShowsText("Puppy"));
        road.Tap("REWARDS_COLLECT");
        EXPECT_EQ(road.Coins(), beforeRewards + 100) << "collecting grants the chest's coins";
        road.Do("until ScreenPopupResults 15");
        road.Tap("RESULTS_CLOSE");
        road.Do("run 3");
        road.DismissRatePrompt();
        EXPECT_EQ(road.TopScreen(), "ScreenMap");
        EXPECT_EQ(road.Do("stored RM_CACHEDREWARDS")->Get("value")->String(), "") << "nothing is left pending";

        // A loss: the timed third level runs out of time untouched; the offer to keep playing is declined.
        road.Do("run 2");
        road.Tap("MAP3QUIBBYSVILLAGE");
        road.Tap("LEVEL_PLAY");
        road.Do("run 4");
        EXPECT_EQ(road.PlayRound(false), "END_ROUND");
        ASSERT_TRUE(road.WaitFor("KEEPPLAYING_CLOSE", 15)) << road.driver.Command("state");
        road.Do("until ScreenPopupKeepPlaying 5");
        road.Tap("KEEPPLAYING_CLOSE");
        road.Do("until ScreenPopupResults 15");
        EXPECT_FALSE(road.Reachable("RESULTS_NEXT")) << "a lost level offers no next level";
        road.Tap("RESULTS_CLOSE");
        road.Do("run 3");
        road.DismissRatePrompt();
        EXPECT_EQ(road.TopScreen(), "ScreenMap");
        EXPECT_TRUE(road.OpensLevel("MAP3QUIBBYSVILLAGE")) << "the lost level is still the current one";
        EXPECT_FALSE(road.OpensLevel("MAP4QUIBBYSVILLAGE"));
        EXPECT_EQ(road.State()->Get("errors")->Count(), 0u) << road.driver.Command("state");
        std::ofstream(coinsFile) << road.Coins();
        road.Do("quit");
    })) << "the first launch";
    EXPECT_TRUE(InOwnProcess([&] {
        MainRoad again(folder);
        ASSERT_TRUE(again.driver.Ready()) << again.driver.Error();
        again.Do("run 4");
        EXPECT_EQ(again.TopScreen(), "ScreenHome") << "a second launch lands on home";
        again.DismissRatePrompt();
        int coinsAtQuit = -1;
        std::ifstream(coinsFile) >> coinsAtQuit;
        EXPECT_EQ(again.Coins(), coinsAtQuit) << "every coin earned and spent is remembered";
        again.TakeDailyBonus();
        again.DismissRatePrompt();
        again.Tap("HOME_STORY");
        again.Tap("CHAPTER_GO");
        again.Do("run 1");
        EXPECT_EQ(again.TopScreen(), "ScreenMap");
        EXPECT_TRUE(again.OpensLevel("MAP3QUIBBYSVILLAGE")) << "the map remembers the levels won";
        EXPECT_FALSE(again.OpensLevel("MAP4QUIBBYSVILLAGE"));
        EXPECT_TRUE(again.OpensLevel("MAP1QUIBBYSVILLAGE"));
        EXPECT_EQ(again.State()->Get("errors")->Count(), 0u) << again.driver.Command("state");
    })) << "the second launch";
}

TEST(MainRoad, QuittingBeforeCollectingARewardLosesNeitherItNorTheLevelsProgress) {
    TempFolder folder;
    EXPECT_TRUE(InOwnProcess([&] {
        MainRoad road(folder);
        ASSERT_TRUE(road.driver.Ready()) << road.driver.Error();
        SetUpPlayer(road);
        if (::testing::Test::HasFatalFailure()) return;
        road.Tap("HOME_STORY");
        road.Tap("CHAPTER_GO");
        ASSERT_TRUE(road.WaitFor("COMIC_SKIP", 10));
        road.Tap("COMIC_SKIP");
        road.Do("run 3");
        road.Tap("MAP1QUIBBYSVILLAGE");
        road.Tap("LEVEL_PLAY");
        road.Do("run 4");
        EXPECT_EQ(road.PlayRound(true), "END_ROUND");
        road.Do("until ScreenPopupResults 30");
        road.Tap("RESULTS_NEXT");
        road.Do("until ScreenPopupLevelInfo 15");
        road.Tap("LEVEL_PLAY");
        road.Do("run 4");
        EXPECT_EQ(road.PlayRound(true), "END_ROUND");
        ASSERT_TRUE(road.WaitFor("REWARDS_BOX", 30));
        // The chest waits to be opened: the app is closed now.
        road.Do("quit");
    })) << "the first launch";
    EXPECT_TRUE(InOwnProcess([&] {
        MainRoad again(folder);
        ASSERT_TRUE(again.driver.Ready()) << again.driver.Error();
        again.Do("run 4");
        const std::string pending = again.Do("stored RM_CACHEDREWARDS")->Get("value")->String();
        EXPECT_NE(pending.find("AV_PUPPY"), std::string::npos) << "the avatar still waits: " << pending;
        again.TakeDailyBonus();
        // The landing shows them again, in their chest, to be collected now.
        ASSERT_TRUE(again.WaitFor("REWARDS_BOX", 10)) << again.driver.Command("state");
        again.Do("until ScreenPopupRewards 5");
        again.Tap("REWARDS_BOX");
        ASSERT_TRUE(again.WaitFor("REWARDS_COLLECT", 10));
        const int coins = again.Coins();
        again.Tap("REWARDS_COLLECT");
        EXPECT_EQ(again.Coins(), coins + 100);
        EXPECT_EQ(again.Do("stored RM_CACHEDREWARDS")->Get("value")->String(), "");
        again.Do("run 2");
        again.DismissRatePrompt();
        again.Tap("HOME_STORY");
        again.Tap("CHAPTER_GO");
        again.Do("run 1");
        EXPECT_TRUE(again.OpensLevel("MAP3QUIBBYSVILLAGE")) << "the second level counts as won";
    })) << "the second launch";
}

}  // namespace
