// Popups that meet over the daily spin: the settings popup opened while the wheel turns or pays, the rewards
// popup arriving while settings is open or closing, back pressed in between, the device's clock turned and the
// game minimised. Whatever the order, the popup drawn on top
// is the one that takes the presses, a button of it can always be reached once it has settled, and closing the
// popups one after the other, top first, gets back to the wheel.
#include "app/drive/driver.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "profiles.h"
#include "support/own_process.h"
#include "support/temp_folder.h"
#include "ui/screens/screen_base_project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <tuple>

namespace {

class PopupsOverSpin : public ::testing::TestWithParam<std::vector<std::string>> {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(MonkeyProfiles::Make("finished", Finished().Path(), error)) << error;
    }
    static TempFolder& Finished() {
        static TempFolder folder;
        return folder;
    }

    // The game on a copy of the finished profile.
    void Open() {
        std::filesystem::copy(
            Finished().Path(), folder.Path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        driver.emplace(MonkeyProfiles::Options(folder.Path(), 2, *DateTime::ParseIso("2027-03-01T12:00:00Z")));
        ASSERT_TRUE(driver->Ready()) << driver->Error();
    }

    JsonPtr Do(const std::string& command) { return Json::Parse(driver->Command(command)); }
    bool Done(const std::string& command) {
        JsonPtr answer = Do(command);
        return answer && answer->Get("ok")->Bool();
    }
    // The reachable buttons' ids, or their paths.
    std::vector<std::string> Reachable(const char* what = "id") {
        std::vector<std::string> found;
        JsonPtr state = Do("state");
        JsonPtr buttons = state ? state->Get("buttons") : nullptr;
        EXPECT_TRUE(buttons) << driver->Command("state");
        if (buttons)
            for (const JsonPtr& button : buttons->Elements()) found.push_back(button->Get(what)->String());
        return found;
    }
    bool CanTap(const std::string& id) {
        const auto ids = Reachable();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // What the landing shows is taken or put away, and the wheel opened with its free spin.
    void OpenSpin() {
        Do("run 3");
        for (int i = 0; i < 12; ++i) {
            for (const char* id : {"DAILYBONUS_COLLECT", "REWARDS_BOX", "REWARDS_COLLECT", "NEWSEASON_CLOSE"})
                if (CanTap(id)) Do("tap " + std::string(id));
            Do("run 1");
        }
        ASSERT_TRUE(Done("show ScreenDailySpin"));
        Do("run 2");
        ASSERT_TRUE(CanTap("DAILYSPIN_SPIN")) << driver->Command("state");
    }
    // The popups showing, the one drawn on top last.
    static std::vector<ScreenBaseProject<>*> Popups() {
        std::vector<ScreenBaseProject<>*> popups;
        for (ScreenBaseProject<>* popup : ScreenBaseProject<>::_pPopups())
            if (popup->_pIsShowing() && popup->Object().GetComponent<Canvas>()) popups.push_back(popup);
        std::sort(popups.begin(), popups.end(), [](ScreenBaseProject<>* a, ScreenBaseProject<>* b) {
            return a->Object().GetComponent<Canvas>()->SortKey() < b->Object().GetComponent<Canvas>()->SortKey();
        });
        return popups;
    }

    void Play();

    TempFolder folder;
    std::optional<Driver> driver;
};

}  // namespace

TEST_P(PopupsOverSpin, TheTopPopupTakesThePressesAndEachClosesInTurn) {
    // A game of its own process, as the game holds one app at a time.
    EXPECT_TRUE(InOwnProcess([&] { Play(); }));
}

void PopupsOverSpin::Play() {
    Open();
    if (HasFatalFailure()) return;
    OpenSpin();
    if (HasFatalFailure()) return;
    for (const std::string& command : GetParam()) Do(command);
    // The way out of each popup, as a player takes it.
    const std::vector<std::string> ways = {"REWARDS_BOX", "REWARDS_COLLECT", "NOTIFICATIONS_NO", "SETTINGS_CLOSE",
                                           "CREDITS_CONTINUE"};
    std::vector<std::string> closed;
    for (int step = 0; step < 40 && !Popups().empty(); ++step) {
        const std::string top = Popups().back()->Object().Name();
        // The popup on top, once it has settled, offers a button, and only its own buttons take a press.
        std::vector<std::string> paths;
        for (int wait = 0; wait < 12 && (paths = Reachable("path")).empty(); ++wait) Do("run 0.5");
        ASSERT_FALSE(paths.empty()) << top << " shows on top with no button to press; time runs at " << Time::Scale()
                                    << "; " << driver->Command("state");
        for (const std::string& path : paths)
            EXPECT_TRUE(path.starts_with("UI/" + top + "/")) << path << " takes a press under " << top;
        bool tapped = false;
        for (const std::string& id : Reachable())
            if (std::find(ways.begin(), ways.end(), id) != ways.end()) {
                ASSERT_TRUE(Done("tap " + id)) << id;
                tapped = true;
                break;
            }
        ASSERT_TRUE(tapped) << top << " offers no way out: " << driver->Command("state");
        Do("run 2");
        if (Popups().empty() || Popups().back()->Object().Name() != top) closed.push_back(top);
    }
    EXPECT_TRUE(Popups().empty()) << driver->Command("state");
    EXPECT_NE(std::find(closed.begin(), closed.end(), "ScreenPopupRewards"), closed.end()) << "the prize was shown";
    EXPECT_EQ(Time::Scale(), 1.0f);
    // Back on the wheel, which takes presses again.
    EXPECT_TRUE(CanTap("BACK")) << driver->Command("state");
}

INSTANTIATE_TEST_SUITE_P(
    Orders, PopupsOverSpin,
    ::testing::Values(
        // Settings opened while the wheel turns; the prize arrives over it.
        std::vector<std::string>{"tap DAILYSPIN_SPIN", "run 1", "tap SETTINGS", "run 8"},
        // Settings opened as the wheel pays, in the moment before the prize shows.
        std::vector<std::string>{"tap DAILYSPIN_SPIN", "run 6.2", "tap SETTINGS", "run 0.3"},
        std::vector<std::string>{"tap DAILYSPIN_SPIN", "run 6.2", "tap SETTINGS", "run 3"},
        // Back pressed with settings open under the arriving prize, and back again.
        std::vector<std::string>{"tap DAILYSPIN_SPIN", "run 6.2", "tap SETTINGS", "run 0.3", "back", "run 0.5", "back"},
        // Settings closed by back while the wheel turns, and opened again.
        std::vector<std::string>{"tap DAILYSPIN_SPIN", "run 1", "tap SETTINGS", "run 1", "back", "run 2",
                                 "tap SETTINGS", "run 4"},
        // Settings's own popups opened before the prize arrives.
        std::vector<std::string>{"tap DAILYSPIN_SPIN", "run 1", "tap SETTINGS", "run 1", "tap SETTINGS_CREDITS",
                                 "run 6"},
        // The prize shows first; back while it settles.
        std::vector<std::string>{"tap DAILYSPIN_SPIN", "run 6.6", "back", "run 1", "back"},
        // Settings closed in the moment the prize arrives, so that the prize opens over a
        // closing popup.
        std::vector<std::string>{"tap DAILYSPIN_SPIN", "run 6.2", "tap SETTINGS", "run 0.55", "tap SETTINGS_CLOSE",
                                 "run 3"},
        // The credits opened from a settings popup that is already closing, and the prize
        // arriving over both.
        std::vector<std::string>{"tap DAILYSPIN_SPIN", "run 6.2", "tap SETTINGS", "run 0.5", "tap SETTINGS_CLOSE",
                                 "run 0.05", "tap SETTINGS_CREDITS", "run 3"},
        // Back while settings is still opening, which it ignores, and the prize over it.
        std::vector<std::string>{"tap DAILYSPIN_SPIN", "run 6.2", "tap SETTINGS", "run 0.05", "back", "run 3"},
        // The device's clock turned a day on, and back, while the wheel turns under settings.
        std::vector<std::string>{"tap DAILYSPIN_SPIN", "run 1", "tap SETTINGS", "clock 2027-03-02T12:00:05Z", "run 2",
                                 "clock 2027-03-01T12:00:05Z", "run 6"},
        // The game minimised under settings as the prize arrives.
        std::vector<std::string>{"tap DAILYSPIN_SPIN", "run 6.2", "tap SETTINGS", "run 0.5", "pause", "run 1", "resume",
                                 "run 3"}));
