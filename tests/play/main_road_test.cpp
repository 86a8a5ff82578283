// The main road, played as a new player would: by real taps through the driver, from the first launch to a won
// first round, then a second launch that lands on home with the player remembered.
#include "app/drive/driver.h"
#include "platform/base/json.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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
    bool Shows(const std::string& screen) {
        JsonPtr state = State();
        for (const JsonPtr& name : state->Get("screens")->Elements())
            if (name->String() == screen) return true;
        return false;
    }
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

    Driver driver;
};

// A process holds one game, so each launch runs in a process of its own, forked before any game exists. The
// launch's checks run there; a failed one makes the process end with a failing status.
bool InOwnProcess(const std::function<void()>& launch) {
    pid_t child = fork();
    if (child == 0) {
        launch();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(MainRoad, ANewPlayerReachesAndWinsTheirFirstRoundAndIsRememberedNextTime) {
    TempFolder folder;
    EXPECT_TRUE(InOwnProcess([&] {
        MainRoad road(folder);
        ASSERT_TRUE(road.driver.Ready()) << road.driver.Error();
        road.Do("run 3");
        ASSERT_EQ(road.TopScreen(), "ScreenPlayerSetup");
        JsonPtr field = road.State()->Get("fields")->At(0);
        road.Do("down " + std::to_string(field->Get("x")->Int()) + " " + std::to_string(field->Get("y")->Int()));
        road.Do("up");
        road.Do("type Sam");
        road.Do("enter");
        road.Tap("SETUP_PLAY");
        road.Do("run 2");
        ASSERT_EQ(road.TopScreen(), "ScreenHome");
        ASSERT_TRUE(road.Shows("ScreenPopupFtue")) << "Quibby shows the new player round home";
        for (int page = 0; page < 3; ++page) road.Tap("FTUE_CLOSE");
        road.Do("run 1");
        ASSERT_FALSE(road.Shows("ScreenPopupFtue"));
        const int coins = road.State()->Get("coins")->Int();

        road.Tap("HOME_STORY");
        ASSERT_EQ(road.TopScreen(), "ScreenChapterSelect");
        road.Tap("CHAPTER_GO");
        ASSERT_EQ(road.TopScreen(), "ScreenMap");
        road.Do("run 1");
        EXPECT_FALSE(road.Json("tap MAP_FIND_QUIBBY")->Get("ok")->Bool()) << "the first lesson points at level 1 only";
        road.Tap("MAP1QUIBBYSVILLAGE");
        road.Tap("LEVEL_PLAY");
        road.Do("run 4");
        ASSERT_EQ(road.TopScreen(), "ScreenGame");
        const int paid = road.State()->Get("coins")->Int();
        EXPECT_LT(paid, coins) << "the level's cost is paid once it starts";

        // Tap the shared symbol of every pair until the round ends.
        std::string round;
        for (int turn = 0; turn < 40; ++turn) {
            JsonPtr state = road.State();
            round = state->Get("round")->String();
            if (round == "END_ROUND" || round == "WINNER") break;
            JsonPtr shared;
            for (const JsonPtr& symbol : state->Get("symbols")->Elements())
                if (symbol->Get("shared")->Bool()) shared = symbol;
            if (round == "WAIT_CLICK" && shared) {
                road.Do("down " + std::to_string(shared->Get("x")->Int()) + " " +
                        std::to_string(shared->Get("y")->Int()));
                road.Do("up");
            }
            road.Do("run 0.5");
        }
        EXPECT_TRUE(round == "END_ROUND" || round == "WINNER") << "the round stood at " << round;
        road.Do("run 3");
        EXPECT_GT(road.State()->Get("coins")->Int(), paid) << "the level's new stars pay their coins";
        EXPECT_EQ(
            road.Json("stored CHPTR_QUIBBYSVILLAGE")->Get("value")->String().find(R"("hcmli":0)") != std::string::npos,
            true)
            << "the chapter has moved on past its first level";
        // Home, the map's first level, and the first level's popup and round.
        EXPECT_EQ(road.Json("stored COMPLETEDFTUEMODULES")->Get("value")->String(),
                  R"({"_completedModules":[19,1,5,6]})");
        EXPECT_EQ(road.State()->Get("errors")->Count(), 0u) << road.driver.Command("state");
        road.Do("quit");
    })) << "the first launch";
    EXPECT_TRUE(InOwnProcess([&] {
        MainRoad again(folder);
        ASSERT_TRUE(again.driver.Ready()) << again.driver.Error();
        again.Do("run 4");
        EXPECT_EQ(again.TopScreen(), "ScreenHome") << "a second launch lands on home";
    })) << "the second launch";
}

}  // namespace
