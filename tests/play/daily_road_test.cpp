// The daily road, lived as a player would by real taps on a controlled clock: eight days of login bonus (with a
// missed day that starts the week over), the free spin, the gift box and the daily quests drawn, paid and replaced;
// an event season that starts and ends; and a link that opens a season's home. Each launch is a process of its
// own over one data folder, so what a restart keeps is what the player finds, and a clock set back pays nothing
// twice.
#include "app/drive/driver.h"
#include "content/permissions/controller_permissions.h"
#include "features/gift_box/screen_popup_gift_box.h"
#include "features/quests/controller_daily_quests.h"
#include "platform/base/json.h"
#include "support/own_process.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

class Launch {
public:
    Launch(const TempFolder& folder, const char* clock, std::string link = {})
        : driver(Options(folder, clock, std::move(link))) {}

    static AppOptions Options(const TempFolder& folder, const char* clock, std::string link) {
        // A player past the first lesson: the game starts at player setup.
        ControllerFtue::SetModuleFactories(
            ControllerFtue::DefaultModuleFactoriesExcept({FtueModuleBase::eModuleType::ONBOARDING}));
        AppOptions options;
        options.data = folder.Path();
        options.seed = 7;
        options.clock = DateTime::ParseIso(clock);
        options.link = std::move(link);
        return options;
    }

    JsonPtr Do(const std::string& command) {
        JsonPtr answer = Json::Parse(driver.Command(command));
        EXPECT_TRUE(answer && answer->Get("ok")->Bool()) << command << " answered " << driver.Command(command);
        return answer;
    }
    JsonPtr State() { return Do("state"); }
    // A list of the state, empty when the state has none.
    std::vector<JsonPtr> List(const char* key) {
        JsonPtr state = State();
        JsonPtr list = state ? state->Get(key) : nullptr;
        return list && list->IsArray() ? list->Elements() : std::vector<JsonPtr>();
    }
    int Coins() { return State()->Get("coins")->Int(); }
    std::string Stored(const std::string& key) {
        JsonPtr answer = Json::Parse(driver.Command("stored " + key));
        JsonPtr value = answer ? answer->Get("value") : nullptr;
        return value && value->IsString() ? value->String() : std::string();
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
    bool ShowsText(const std::string& text) {
        for (const JsonPtr& shown : List("texts"))
            if (shown && shown->IsString() && shown->String().find(text) != std::string::npos) return true;
        return false;
    }
    void Tap(const std::string& id, double settle = 1.5) {
        Do("tap " + id);
        Do("run " + std::to_string(settle));
    }
    // Whatever waited for the player on landing is taken or put away, and the events hub opened.
    void ToEvents() {
        for (int i = 0; i < 12 && !Shows("ScreenEvents"); ++i) {
            if (CanTap("DAILYBONUS_COLLECT")) {
                Tap("DAILYBONUS_COLLECT");
                CollectRewards();
                _collectedOnLanding = true;
            }
            if (Shows("ScreenPopupRewards")) CollectRewards();
            Do("run 0.5");
            for (const char* close : {"NEWSEASON_CLOSE", "SEASONENDED_CLOSE", "FTUE_CLOSE"})
                if (CanTap(close)) Tap(close);
            if (CanTap("NAVIGATION_EVENTS")) Tap("NAVIGATION_EVENTS", 2);
        }
        for (const char* close : {"NEWSEASON_CLOSE", "SEASONENDED_CLOSE"})
            if (CanTap(close)) Tap(close);
        ASSERT_TRUE(Shows("ScreenEvents")) << driver.Command("state");
    }
    // The rewards popup reveals what was won; the player opens the box and collects.
    void CollectRewards() {
        for (int step = 0; step < 12 && Shows("ScreenPopupRewards"); ++step) {
            Do("run 0.8");
            if (CanTap("REWARDS_BOX"))
                Tap("REWARDS_BOX", 2);
            else if (CanTap("REWARDS_COLLECT"))
                Tap("REWARDS_COLLECT", 2);
        }
        AnswerReminders();
    }
    // After a reward the game may ask once whether to send reminders; this player says no.
    void AnswerReminders() {
        Do("run 0.5");
        if (Shows("ScreenPopupNotifications") && CanTap("NOTIFICATIONS_NO")) Tap("NOTIFICATIONS_NO", 1.5);
    }
    // The login bonus of the day, from the hub; false when none is due.
    // The landing shows the bonus once a day from the second launch on; either way it is collected once.
    bool CollectBonus() {
        ToEvents();
        Tap("EVENTS_DAILYBONUS");
        const bool due = CanTap("DAILYBONUS_COLLECT");
        Tap(due ? "DAILYBONUS_COLLECT" : "DAILYBONUS_CLOSE");
        CollectRewards();
        EXPECT_FALSE(due && _collectedOnLanding) << "a bonus taken on landing is not due again";
        const bool collected = due || _collectedOnLanding;
        _collectedOnLanding = false;
        return collected;
    }
    bool _collectedOnLanding = false;
    // The player has played rounds enough for the daily spin, the quests and the gift box to open.
    static void FeaturesOpen() {
        for (eFeature feature : {eFeature::DAILY_SPIN, eFeature::DAILY_QUESTS, eFeature::GIFTBOX})
            ControllerPermissions::SetPermission(feature, true, false);
    }
    // The map's gift-box button, which is not in the game yet, opens the popup.
    void OpenGiftBox() {
        ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupGiftBox::_pInstance());
        Do("run 1");
    }

    Driver driver;
};

}  // namespace

TEST(DailyRoad, EightDaysOfDailyFeaturesAndASeasonPayEverythingOnceAcrossRestartsAndAClockSetBack) {
    TempFolder folder;
    // Day 1: a new player collects the first bonus, spins for free, takes the gift and claims a finished quest.
    ASSERT_TRUE(InOwnProcess([&] {
        Launch day(folder, "2027-03-14T09:00:00Z");
        ASSERT_TRUE(day.driver.Ready()) << day.driver.Error();
        day.Do("run 3");
        JsonPtr field = day.State()->Get("fields")->At(0);
        day.Do("down " + std::to_string(field->Get("x")->Int()) + " " + std::to_string(field->Get("y")->Int()));
        day.Do("up");
        day.Do("type Sam");
        day.Do("enter");
        day.Tap("SETUP_PLAY", 3);
        Launch::FeaturesOpen();
        int coins = day.Coins();
        ASSERT_TRUE(day.CollectBonus());
        EXPECT_EQ(day.Coins(), coins + 100);
        EXPECT_EQ(day.Stored("PP_DAILYBONUSDAY"), "1");
        EXPECT_FALSE(day.CanTap("EVENTS_SEASON"));

        day.Tap("EVENTS_DAILYSPIN", 2.5);
        ASSERT_TRUE(day.Shows("ScreenDailySpin"));
        EXPECT_TRUE(day.ShowsText("Spin!"));
        day.Tap("DAILYSPIN_SPIN", 12);
        day.CollectRewards();
        EXPECT_TRUE(day.ShowsText("Free spin in")) << "the next free spin waits for UTC midnight";
        day.Tap("BACK", 2);

        day.OpenGiftBox();
        coins = day.Coins();
        day.Tap("GIFTBOX_COLLECT", 3);
        day.AnswerReminders();
        EXPECT_EQ(day.Coins(), coins + 1000);

        ASSERT_EQ(ControllerDailyQuests::_pActiveQuests().size(), 3u);
        // The day's rounds finish the easy quest.
        ControllerDailyQuests::_pActiveQuests()[0]->ForceComplete();
        day.ToEvents();
        day.Tap("EVENTS_DAILYQUESTS");
        coins = day.Coins();
        day.Tap("DAILYQUEST_1", 2);
        EXPECT_EQ(day.Coins(), coins + 100);
        day.Tap("DAILYQUESTS_CLOSE");
        day.Do("quit");
    }));
    // What one launch saw, for a later one (each runs in a process of its own).
    const std::filesystem::path questsSeen = folder / "quests-seen.json";
    // Later that day nothing is due again, and the claimed quest stays claimed.
    ASSERT_TRUE(InOwnProcess([&] {
        Launch day(folder, "2027-03-14T09:30:00Z");
        day.Do("run 3");
        day.ToEvents();
        const int coins = day.Coins();
        EXPECT_FALSE(day.CollectBonus());
        day.OpenGiftBox();
        EXPECT_FALSE(day.CanTap("GIFTBOX_COLLECT")) << "the gift refills an hour after it was taken";
        day.Tap("GIFTBOX_CLOSE");
        day.ToEvents();
        day.Tap("EVENTS_DAILYQUESTS");
        EXPECT_FALSE(day.CanTap("DAILYQUEST_1"));
        day.Tap("DAILYQUESTS_CLOSE");
        EXPECT_EQ(day.Coins(), coins);
        day.Do("quit");
    }));
    // Day 2: Easter begins, with its popup and its home; the second bonus, new quests and a new free spin.
    ASSERT_TRUE(InOwnProcess([&] {
        Launch day(folder, "2027-03-15T09:00:00Z");
        day.Do("run 3");
        int coins = day.Coins();
        // The landing shows the day's bonus, then the new season.
        ASSERT_TRUE(day.CanTap("DAILYBONUS_COLLECT")) << day.driver.Command("state");
        day.Tap("DAILYBONUS_COLLECT", 2);
        day.CollectRewards();
        EXPECT_EQ(day.Stored("PP_DAILYBONUSDAY"), "2");
        EXPECT_EQ(day.Coins(), coins + 150);
        ASSERT_TRUE(day.CanTap("NEWSEASON_GO")) << day.driver.Command("state");
        day.Tap("NEWSEASON_GO", 3);
        EXPECT_TRUE(day.Shows("ScreenEventSeasonHome"));
        day.Do("run 2");
        // The first visit explains the season.
        ASSERT_TRUE(day.CanTap("SEASON_INFO_CLOSE"));
        day.Tap("SEASON_INFO_CLOSE");
        EXPECT_TRUE(day.CanTap("SEASON_BOSS"));
        day.Tap("BACK", 2);
        EXPECT_FALSE(day.CollectBonus());
        const std::string quests = day.Stored("CDQ_AQ");
        EXPECT_EQ(quests.find("\"CLAIMED\":true"), std::string::npos) << "a new set is drawn at local midnight";
        std::ofstream(questsSeen) << quests;
        day.Tap("EVENTS_DAILYSPIN", 2.5);
        EXPECT_TRUE(day.ShowsText("Spin!"));
        day.Tap("DAILYSPIN_SPIN", 12);
        day.CollectRewards();
        day.Do("quit");
    }));
    // The clock set back to day 1 pays no bonus, spin, gift or quest again.
    ASSERT_TRUE(InOwnProcess([&] {
        Launch day(folder, "2027-03-14T20:00:00Z");
        day.Do("run 3");
        // Whatever the landing shows was won before; what counts is that nothing more is paid from here.
        day.ToEvents();
        const int coins = day.Coins();
        EXPECT_FALSE(day.CollectBonus());
        day.Tap("EVENTS_DAILYSPIN", 2.5);
        EXPECT_TRUE(day.ShowsText("Free spin in"));
        day.Tap("BACK", 2);
        std::stringstream seen;
        seen << std::ifstream(questsSeen).rdbuf();
        EXPECT_EQ(day.Stored("CDQ_AQ"), seen.str()) << "no new set is drawn on the way back";
        EXPECT_EQ(day.Coins(), coins);
        EXPECT_EQ(day.Stored("PP_DAILYBONUSDAY"), "2");
        day.Do("quit");
    }));
    // Day 3 is missed; day 4 starts the week over, and days 5 to 8 go on from there.
    const char* days[] = {"2027-03-17T09:00:00Z", "2027-03-18T09:00:00Z", "2027-03-19T09:00:00Z",
                          "2027-03-20T09:00:00Z", "2027-03-21T09:00:00Z"};
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(InOwnProcess([&] {
            Launch day(folder, days[i]);
            day.Do("run 3");
            EXPECT_TRUE(day.CollectBonus()) << days[i];
            EXPECT_EQ(day.Stored("PP_DAILYBONUSDAY"), std::to_string(i + 1)) << days[i];
            day.Do("quit");
        }));
    // A link to the season lands on its home.
    ASSERT_TRUE(InOwnProcess([&] {
        Launch day(folder, "2027-03-22T09:00:00Z", "quibbo://launch?action=event&eventid=easter");
        day.Do("run 4");
        EXPECT_TRUE(day.Shows("ScreenEventSeasonHome")) << day.driver.Command("state");
        day.Do("quit");
    }));
    // The day after its last, the season has ended: the hub offers its results and its home says so.
    ASSERT_TRUE(InOwnProcess([&] {
        Launch day(folder, "2027-04-12T09:00:00Z");
        day.Do("run 3");
        day.ToEvents();
        EXPECT_FALSE(day.CanTap("EVENTS_SEASON"));
        ASSERT_TRUE(day.CanTap("EVENTS_ENDED_SEASON"));
        day.Tap("EVENTS_ENDED_SEASON", 3);
        EXPECT_TRUE(day.Shows("ScreenEventSeasonHome"));
        EXPECT_TRUE(day.ShowsText("This event has ended"));
        EXPECT_FALSE(day.CanTap("SEASON_BOSS"));
        EXPECT_EQ(day.State()->Get("errors")->Count(), 0u) << day.driver.Command("state");
        day.Do("quit");
    }));
}
