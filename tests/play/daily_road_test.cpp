// The daily road, lived as a player would by real taps on a controlled clock: eight days of login bonus (with a
// missed day that starts the week over), the daily features opened by the story rounds a new player plays, the
// free spin, the gift box opened from the map and the daily quests advanced by rounds played, paid and replaced; an
// event season whose boss is played, and whose end pays its board's prize once; and a link that opens a season's
// home. Each launch is a process of its own over one data folder, so what a restart keeps is what the player finds,
// and a clock set back pays nothing twice.
#include "app/drive/driver.h"
#include "content/config/game_data.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "features/quests/controller_daily_quests.h"
#include "platform/base/json.h"
#include "support/own_process.h"
#include "support/play_round.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
    std::string TopScreen() {
        const std::vector<JsonPtr> screens = List("screens");
        return screens.empty() ? std::string() : screens.front()->String();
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
    // Steps until the button can be tapped; false after `seconds`.
    bool WaitFor(const std::string& id, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.5) {
            if (CanTap(id)) return true;
            Do("run 0.5");
        }
        return CanTap(id);
    }
    // The landing's popups: the day's bonus is taken (`_collectedOnLanding`), the reminders question answered no,
    // and the season popups put away, except the ended season's, which is left for the player when `keepEnded`.
    void Land(bool keepEnded = false) {
        for (int i = 0; i < 12; ++i) {
            Do("run 0.5");
            if (keepEnded && Shows("ScreenPopupEventSeasonEnded")) return;
            if (CanTap("DAILYBONUS_COLLECT")) {
                Tap("DAILYBONUS_COLLECT");
                CollectRewards();
                _collectedOnLanding = true;
                continue;
            }
            if (Shows("ScreenPopupRewards")) CollectRewards();
            for (const char* close : {"NEWSEASON_CLOSE", "SEASONENDED_CLOSE", "FTUE_CLOSE", "HAVINGFUN_CLOSE"})
                if (CanTap(close)) Tap(close);
        }
    }
    // Whatever waited for the player on landing is taken or put away, and the events hub opened.
    void ToEvents() {
        for (int i = 0; i < 12 && !Shows("ScreenEvents"); ++i) {
            Land();
            if (CanTap("NAVIGATION_EVENTS")) Tap("NAVIGATION_EVENTS", 2);
        }
        for (const char* close : {"NEWSEASON_CLOSE", "SEASONENDED_CLOSE"})
            if (CanTap(close)) Tap(close);
        ASSERT_TRUE(Shows("ScreenEvents")) << driver.Command("state");
    }
    // Home, the story's first chapter and its map, through the chapter's comic the first time.
    void ToMap() {
        Land();
        if (TopScreen() == "ScreenMap") return;
        if (!CanTap("HOME_STORY") && CanTap("NAVIGATION_HOME")) Tap("NAVIGATION_HOME", 2);
        Tap("HOME_STORY");
        Tap("CHAPTER_GO");
        if (WaitFor("COMIC_SKIP", 3)) Tap("COMIC_SKIP", 2);
        Do("run 1");
        ASSERT_EQ(TopScreen(), "ScreenMap") << driver.Command("state");
        SettleMap();
    }
    // The map shows the stickers the round earned and the features the player has opened, one by one, flying
    // each to its button, and may ask whether the player is having fun (later) or wants reminders (no).
    void SettleMap() {
        for (int step = 0; step < 60; ++step) {
            if (Shows("ScreenPopupNewSymbols") || Shows("ScreenPopupFeatureUnlocked")) {
                NoteUnlock();
                Do("run 0.5");
                continue;
            }
            Do("run 0.3");
            if (CanTap("HAVINGFUN_CLOSE"))
                Tap("HAVINGFUN_CLOSE");
            else if (CanTap("NOTIFICATIONS_NO"))
                Tap("NOTIFICATIONS_NO");
            else
                break;
        }
        EXPECT_FALSE(Shows("ScreenPopupNewSymbols"));
        EXPECT_FALSE(Shows("ScreenPopupFeatureUnlocked"));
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
    // The feature-unlocked popup announces one feature at a time, by its line, then puts itself away; each
    // announcement is noted once, in the order shown.
    void NoteUnlock() {
        if (!Shows("ScreenPopupFeatureUnlocked")) return;
        for (const char* line : {kGiftBoxOpen, kDailySpinOpen, kDailyQuestsOpen})
            if (ShowsText(line) && (_unlocksSeen.empty() || _unlocksSeen.back() != line))
                _unlocksSeen.emplace_back(line);
    }
    static constexpr const char* kGiftBoxOpen = "The Gift Box fills with free coins over time.";
    static constexpr const char* kDailySpinOpen = "The Daily Spin is open! Spin once a day for prizes.";
    static constexpr const char* kDailyQuestsOpen = "Daily Quests are open! Finish them for rewards.";
    std::vector<std::string> _unlocksSeen;

    // From the map, the first chapter's level is played and won by taps, its rewards collected, and the results
    // closed back to the map.
    void PlayLevel(int level) {
        SettleMap();
        ASSERT_EQ(TopScreen(), "ScreenMap") << driver.Command("state");
        // The map's first lesson lets its marker be pressed once Quibby has said so; once the freeze is won, the
        // level popup's lesson has the player take one into the level, pointing at it alone.
        const std::string marker = "MAP" + std::to_string(level) + "QUIBBYSVILLAGE";
        for (int tries = 0; tries < 40 && !CanTap("LEVEL_PLAY"); ++tries) {
            const std::vector<JsonPtr> buttons = List("buttons");
            if (Shows("ScreenPopupHavingFun") || Shows("ScreenPopupNotifications"))
                SettleMap();
            else if (buttons.size() == 1 && buttons[0]->Get("id")->String() != "SETTINGS")
                Tap(buttons[0]->Get("id")->String(), 0.5);
            else if (!Shows("ScreenPopupLevelInfo"))
                driver.Command("tap " + marker);
            Do("run 0.5");
        }
        ASSERT_TRUE(WaitFor("LEVEL_PLAY", 5)) << driver.Command("state");
        Tap("LEVEL_PLAY", 4);
        ASSERT_EQ(TopScreen(), "ScreenGame") << driver.Command("state");
        const std::string end = PlayRoundByTaps(driver);
        EXPECT_TRUE(end == "END_ROUND" || end == "WINNER") << end;
        for (int step = 0; step < 60 && TopScreen() != "ScreenMap"; ++step) {
            Do("run 0.5");
            NoteUnlock();
            for (const char* button : {"REWARDS_BOX", "REWARDS_COLLECT", "RESULTS_CLOSE", "HAVINGFUN_CLOSE",
                                       "NOTIFICATIONS_NO", "FTUE_CLOSE", "LEVEL_CLOSE"})
                if (CanTap(button)) {
                    Tap(button);
                    break;
                }
        }
        for (int step = 0; step < 6; ++step) {
            NoteUnlock();
            Do("run 0.5");
        }
        SettleMap();
        ASSERT_EQ(TopScreen(), "ScreenMap") << driver.Command("state");
    }
    // The map's gift box: opened by its button; true when a gift was there to collect, and was.
    // The gift box's gift, taken from the map; `paid` is what the gift alone paid, counted from the map, once
    // whatever waited there on the way (a medal's coins, say) has been taken.
    bool TakeGift(int* paid = nullptr) {
        ToMap();
        Tap("SIDE_GIFTBOX_MAP", 1.5);
        EXPECT_TRUE(Shows("ScreenPopupGiftBox")) << driver.Command("state");
        if (!CanTap("GIFTBOX_COLLECT")) {
            Tap("GIFTBOX_CLOSE");
            return false;
        }
        const int before = Coins();
        Tap("GIFTBOX_COLLECT", 3);
        if (paid) *paid = Coins() - before;
        AnswerReminders();
        return true;
    }
    static EventSeasonSaveData& Easter() {
        return ControllerPlayerProfile::GetEventSeasonSaveData(eEventSeason::EASTER_2024);
    }

    Driver driver;
};

// What one launch saw, for a later one (each runs in a process of its own).
std::string ReadFile(const std::filesystem::path& path) {
    std::stringstream seen;
    seen << std::ifstream(path).rdbuf();
    return seen.str();
}

}  // namespace

TEST(DailyRoad, EightDaysOfDailyFeaturesAndASeasonPayEverythingOnceAcrossRestartsAndAClockSetBack) {
    TempFolder folder;
    const std::filesystem::path questsSeen = folder / "quests-seen.json";
    const std::filesystem::path coinsSeen = folder / "coins-seen";
    // Day 1: a new player collects the first bonus, plays the rounds that open the gift box, the spin and the
    // quests, then those that finish the easy quest, takes the gift, spins for free and claims the quest.
    ASSERT_TRUE(InOwnProcess([&] {
        Launch day(folder, "2027-03-14T09:00:00Z");
        ASSERT_TRUE(day.driver.Ready()) << day.driver.Error();
        day.Do("run 3");
        TypePlayerName(day.driver, "Sam");
        day.Tap("SETUP_PLAY", 3);
        int coins = day.Coins();
        ASSERT_TRUE(day.CollectBonus());
        EXPECT_EQ(day.Coins(), coins + 100);
        EXPECT_EQ(day.Stored("PP_DAILYBONUSDAY"), "1");
        EXPECT_FALSE(day.CanTap("EVENTS_SEASON"));
        EXPECT_FALSE(day.CanTap("EVENTS_DAILYSPIN")) << "a new player has played no round yet";
        EXPECT_FALSE(day.CanTap("EVENTS_DAILYQUESTS"));

        // The chapter's first three levels, won and played again, open the gift box, the spin and the quests, each
        // after its count of rounds; each is announced by its popup as the player comes back to the map.
        struct Unlock {
            eFeature feature;
            int rounds;
            const char* line;
            const char* button;
        };
        std::vector<Unlock> unlocks = {
            {eFeature::GIFTBOX, GameData::_pGiftBoxRoundsToUnlock(), Launch::kGiftBoxOpen, "SIDE_GIFTBOX_MAP"},
            {eFeature::DAILY_SPIN, GameData::_pDailySpinRoundsToUnlock(), Launch::kDailySpinOpen, "SIDE_DAILYSPIN_MAP"},
            {eFeature::DAILY_QUESTS, GameData::_pDailyQuestsRoundsToUnlock(), Launch::kDailyQuestsOpen,
             "SIDE_DAILYQUESTS_MAP"},
        };
        std::stable_sort(unlocks.begin(), unlocks.end(),
                         [](const Unlock& a, const Unlock& b) { return a.rounds < b.rounds; });
        day.ToMap();
        for (const Unlock& unlock : unlocks) EXPECT_FALSE(ControllerPermissions::CheckPermission(unlock.feature));
        int played = 0;
        for (; played < unlocks.back().rounds; ++played) {
            day.PlayLevel(1 + played % 3);
            if (::testing::Test::HasFatalFailure()) return;
            std::vector<std::string> due;
            for (const Unlock& unlock : unlocks) {
                const bool open = played + 1 >= unlock.rounds;
                EXPECT_EQ(ControllerPermissions::CheckPermission(unlock.feature), open)
                    << unlock.line << " after " << played + 1 << " rounds";
                if (open) due.emplace_back(unlock.line);
            }
            EXPECT_EQ(day._unlocksSeen, due) << "after " << played + 1 << " rounds";
        }
        // The map's first lessons hold its other buttons while they run; by now they are over.
        for (const Unlock& unlock : unlocks) EXPECT_TRUE(day.CanTap(unlock.button)) << unlock.button;
        ASSERT_TRUE(ControllerPermissions::_pFeaturesUnlocked());
        EXPECT_TRUE(ControllerPermissions::_pFeaturesUnlocked()->empty()) << "every opened feature was announced";

        // The easy quest counts the green and red symbols the player matches, from the round after the quests open.
        ASSERT_EQ(ControllerDailyQuests::_pActiveQuests().size(), 3u);
        const auto easy = ControllerDailyQuests::_pActiveQuests()[0];
        ASSERT_EQ(easy->_pDifficulty(), eDailyQuestDifficulty::EASY);
        for (int round = 0; round < 8 && !easy->_pIsComplete(); ++round, ++played) {
            const int before = easy->_pProgress();
            day.PlayLevel(1 + played % 3);
            if (::testing::Test::HasFatalFailure()) return;
            EXPECT_GE(easy->_pProgress(), before);
        }
        ASSERT_TRUE(easy->_pIsComplete()) << day.Stored("CDQ_AQ");
        EXPECT_FALSE(easy->_pClaimed()) << "a finished quest waits for the player to claim it";

        int paid = 0;
        ASSERT_TRUE(day.TakeGift(&paid));
        EXPECT_EQ(paid, 1000);

        day.ToEvents();
        day.Tap("EVENTS_DAILYSPIN", 2.5);
        ASSERT_TRUE(day.Shows("ScreenDailySpin"));
        EXPECT_TRUE(day.ShowsText("Spin!"));
        day.Tap("DAILYSPIN_SPIN", 12);
        day.CollectRewards();
        EXPECT_TRUE(day.ShowsText("Free spin in")) << "the next free spin waits for UTC midnight";
        // The spin's coins may pass the sum at which the coin shop's lesson speaks up: heard out, it lets go.
        for (int line = 0; line < 4 && day.CanTap("FTUE_CLOSE"); ++line) day.Tap("FTUE_CLOSE");
        day.Tap("BACK", 2);

        day.ToEvents();
        day.Tap("EVENTS_DAILYQUESTS");
        coins = day.Coins();
        day.Tap("DAILYQUEST_1", 2);
        EXPECT_EQ(day.Coins(), coins + 100);
        EXPECT_TRUE(easy->_pClaimed());
        day.Tap("DAILYQUESTS_CLOSE");
        day.Do("quit");
    }));
    // Later that day nothing is due again, and the claimed quest stays claimed.
    ASSERT_TRUE(InOwnProcess([&] {
        Launch day(folder, "2027-03-14T09:30:00Z");
        day.Do("run 3");
        day.ToEvents();
        const int coins = day.Coins();
        EXPECT_FALSE(day.CollectBonus());
        EXPECT_FALSE(day.TakeGift()) << "the gift refills an hour after it was taken";
        day.ToEvents();
        day.Tap("EVENTS_DAILYQUESTS");
        EXPECT_FALSE(day.CanTap("DAILYQUEST_1"));
        day.Tap("DAILYQUESTS_CLOSE");
        EXPECT_EQ(day.Coins(), coins);
        day.Do("quit");
    }));
    // Day 2: Easter begins, with its popup and its home, where the player fights its boss; the second bonus, new
    // quests, a new free spin and a new gift.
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

        // The boss: its introduction, its round's panel, and the round won by taps, which gathers eggs.
        day.Tap("SEASON_BOSS");
        ASSERT_TRUE(day.CanTap("SEASON_INTRO_CONTINUE")) << day.driver.Command("state");
        day.Tap("SEASON_INTRO_CONTINUE", 2);
        ASSERT_TRUE(day.WaitFor("SEASON_BOSS_PLAY", 10)) << day.driver.Command("state");
        day.Tap("SEASON_BOSS_PLAY", 4);
        ASSERT_EQ(day.TopScreen(), "ScreenGame") << day.driver.Command("state");
        PlayRoundByTaps(day.driver);
        ASSERT_TRUE(day.WaitFor("RESULTSEVENT_CONTINUE", 30)) << day.driver.Command("state");
        EXPECT_GT(Launch::Easter()._pNumOwnedCollectables(), 0) << "the boss's matches gather eggs";
        day.Tap("RESULTSEVENT_CONTINUE", 4);
        EXPECT_TRUE(day.Shows("ScreenEventSeasonHome")) << day.driver.Command("state");
        day.Tap("BACK", 2);

        EXPECT_FALSE(day.CollectBonus());
        const std::string quests = day.Stored("CDQ_AQ");
        EXPECT_EQ(quests.find("\"CLAIMED\":true"), std::string::npos) << "a new set is drawn at local midnight";
        std::ofstream(questsSeen) << quests;
        day.Tap("EVENTS_DAILYSPIN", 2.5);
        EXPECT_TRUE(day.ShowsText("Spin!"));
        day.Tap("DAILYSPIN_SPIN", 12);
        day.CollectRewards();
        day.Tap("BACK", 2);
        int paid = 0;
        ASSERT_TRUE(day.TakeGift(&paid));
        EXPECT_EQ(paid, 1000);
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
        EXPECT_FALSE(day.TakeGift()) << "the gift taken on day 2 is not there again on day 1";
        EXPECT_EQ(day.Stored("CDQ_AQ"), ReadFile(questsSeen)) << "no new set is drawn on the way back";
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
    // The day after its last, the season has ended: the landing offers the prize of the player's place on its
    // board. Put away, it is offered again at the next launch.
    ASSERT_TRUE(InOwnProcess([&] {
        Launch day(folder, "2027-04-12T09:00:00Z");
        day.Do("run 3");
        day.Land(true);
        ASSERT_TRUE(day.Shows("ScreenPopupEventSeasonEnded")) << day.driver.Command("state");
        ASSERT_TRUE(day.WaitFor("SEASONENDED_PRIZES", 10)) << "the only player of the board is ranked first";
        EXPECT_FALSE(Launch::Easter()._pHasClaimedEndOfSeasonLeaderboardRewards());
        day.Tap("SEASONENDED_CLOSE");
        day.Do("quit");
    }));
    ASSERT_TRUE(InOwnProcess([&] {
        Launch day(folder, "2027-04-12T10:00:00Z");
        day.Do("run 3");
        day.Land(true);
        ASSERT_TRUE(day.WaitFor("SEASONENDED_PRIZES", 10)) << day.driver.Command("state");
        const int coins = day.Coins();
        day.Tap("SEASONENDED_PRIZES", 3);
        day.CollectRewards();
        // The board's computer players share it with the player: the prize is that of a place in the first ten
        // (1000 coins and a key) or the first (2000 coins and the season's avatar).
        const int prize = day.Coins() - coins;
        EXPECT_TRUE(prize == 2000 || prize == 1000) << prize;
        EXPECT_TRUE(Launch::Easter()._pHasClaimedEndOfSeasonLeaderboardRewards());
        EXPECT_EQ(day.Stored("RM_CACHEDREWARDS"), "") << "nothing of the prize is left pending";
        std::ofstream(coinsSeen) << day.Coins();
        day.Do("quit");
    }));
    // Once taken, the prize is neither offered nor paid again; the hub still offers the season's results.
    ASSERT_TRUE(InOwnProcess([&] {
        Launch day(folder, "2027-04-12T11:00:00Z");
        day.Do("run 3");
        day.Land(true);
        EXPECT_FALSE(day.Shows("ScreenPopupEventSeasonEnded")) << day.driver.Command("state");
        EXPECT_EQ(std::to_string(day.Coins()), ReadFile(coinsSeen));
        day.ToEvents();
        EXPECT_FALSE(day.CanTap("EVENTS_SEASON"));
        ASSERT_TRUE(day.CanTap("EVENTS_ENDED_SEASON"));
        day.Tap("EVENTS_ENDED_SEASON", 3);
        EXPECT_TRUE(day.Shows("ScreenEventSeasonHome"));
        EXPECT_TRUE(day.ShowsText("This event has ended"));
        EXPECT_FALSE(day.CanTap("SEASON_BOSS"));
        EXPECT_FALSE(day.CanTap("SEASONENDED_PRIZES"));
        EXPECT_EQ(std::to_string(day.Coins()), ReadFile(coinsSeen));
        EXPECT_EQ(day.State()->Get("errors")->Count(), 0u) << day.driver.Command("state");
        day.Do("quit");
    }));
}
