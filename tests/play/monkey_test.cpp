// The monkey catches what it is there to catch: a callback that raises while it plays fails its life, and a game
// that takes no input is stuck, while the same game taking input finds its way home, through a round too.
#include "monkey.h"
#include "app/drive/driver.h"
#include "platform/base/json.h"
#include "platform/base/programming_error.h"
#include "platform/scene/engine.h"
#include "profiles.h"
#include "support/temp_folder.h"
#include "ui/input/canvas_ui_input_blocker.h"

#include <gtest/gtest.h>

namespace {

AppOptions Options(const TempFolder& folder) {
    AppOptions options;
    options.data = folder.Path();
    options.seed = 3;
    options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
    return options;
}

}  // namespace

TEST(Monkey, ACallbackThatRaisesFailsTheLifeAndNamesIt) {
    TempFolder folder;
    Driver driver(Options(folder));
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    Monkey monkey(driver, 1);
    EXPECT_EQ(monkey.Do("run 3"), "");
    for (int input = 0; input < 20; ++input) ASSERT_EQ(monkey.Step(), "") << "an input of a sound game";
    driver.GetApp().GetEngine().AddHook(FramePhase::Input, "broken", [] { throw ProgrammingError("no card"); });
    const std::string failure = monkey.Step();
    EXPECT_NE(failure.find("a callback raised"), std::string::npos) << failure;
    EXPECT_NE(failure.find("no card"), std::string::npos) << failure;
}

TEST(Monkey, AGameThatTakesNoInputIsStuckAndOneThatDoesReachesHome) {
    TempFolder folder;
    Driver driver(Options(folder));
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    Monkey monkey(driver, 2);
    EXPECT_EQ(monkey.Do("run 3"), "");
    Tracked holder;
    CanvasUiInputBlocker::RequestInputBlocked(true, holder, 0);
    const std::string failure = monkey.Escape(20);
    EXPECT_NE(failure.find("stuck"), std::string::npos) << failure;
    // Given its input back, the new player plays the first lesson, sets up and reaches home.
    CanvasUiInputBlocker::RequestInputBlocked(false, holder, 0);
    EXPECT_EQ(monkey.Escape(150), "");
}

TEST(Monkey, ItsWayHomePlaysALocalRoundWhoseBackAsksToLeaveToItsEnd) {
    TempFolder folder;
    std::string error;
    ASSERT_TRUE(MonkeyProfiles::Make("finished", folder.Path(), error)) << error;
    Driver driver(MonkeyProfiles::Options(folder.Path(), 2, *DateTime::ParseIso("2027-03-01T12:00:00Z")));
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    auto canTap = [&](const std::string& id) {
        const std::string answer = driver.Command("state");
        JsonPtr state = Json::Parse(answer);
        JsonPtr buttons = state ? state->Get("buttons") : nullptr;
        EXPECT_TRUE(buttons) << answer;
        if (buttons)
            for (const JsonPtr& button : buttons->Elements())
                if (button->Get("id")->String() == id) return true;
        return false;
    };
    // The landing's popups put away.
    driver.Command("run 3");
    for (int i = 0; i < 12 && !canTap("HOME_FRIENDS"); ++i) {
        for (const char* id : {"DAILYBONUS_COLLECT", "REWARDS_BOX", "REWARDS_COLLECT", "NEWSEASON_CLOSE"})
            if (canTap(id)) driver.Command("tap " + std::string(id));
        driver.Command("run 1");
    }
    // A local round for two on this device has no clock and no computer player: only playing it, or leaving it
    // through the question that back asks, ends it. A round of the default ten matches is played to its end; one
    // of fifty is longer than the way home may take, and is left.
    std::uint64_t seed = 0;
    for (int matches : {10, 10, 10, 50}) {
        for (const char* id : {"HOME_FRIENDS", "PLAYWITHFRIENDS_LOCAL"}) {
            ASSERT_TRUE(canTap(id)) << id << ": " << driver.Command("state");
            driver.Command("tap " + std::string(id));
            driver.Command("run 3");
        }
        const std::string count = "\"" + std::to_string(matches) + "\"";
        for (int more = 0; more < 20 && driver.Command("state").find(count) == std::string::npos; ++more) {
            driver.Command("tap SETUP_MATCHES_RIGHT");
            driver.Command("run 0.5");
        }
        ASSERT_NE(driver.Command("state").find(count), std::string::npos) << driver.Command("state");
        ASSERT_TRUE(canTap("SETUP_CONTINUE_LOCAL")) << driver.Command("state");
        driver.Command("tap SETUP_CONTINUE_LOCAL");
        auto round = [&] { return Json::Parse(driver.Command("state"))->Get("round")->String(); };
        for (int wait = 0; wait < 40 && round() != "WAIT_CLICK"; ++wait) driver.Command("run 0.5");
        ASSERT_EQ(round(), "WAIT_CLICK") << matches << " matches: " << driver.Command("state");
        driver.Command("back");
        driver.Command("run 1");
        ASSERT_TRUE(canTap("DIALOGUE_CLOSE")) << driver.Command("state");
        driver.Command("tap DIALOGUE_CLOSE");
        driver.Command("run 1");
        Monkey monkey(driver, ++seed);
        EXPECT_EQ(monkey.Escape(150), "") << "seed " << seed;
        if (matches == 10)
            EXPECT_TRUE(monkey.Seen().contains("ScreenPopupResultsLocal2Player"))
                << "seed " << seed << ": left unplayed";
        driver.Command("run 2");
    }
}
