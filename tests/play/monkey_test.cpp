// The monkey catches what it is there to catch: a callback that raises while it plays fails its life, and a game
// that takes no input is stuck, while the same game taking input finds its way home.
#include "monkey.h"
#include "app/drive/driver.h"
#include "platform/base/programming_error.h"
#include "platform/scene/engine.h"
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
