// Games started one after the other in one process, each on a profile of its own: the later game begins with
// nothing of the earlier one, and keeps what it should as the first did.
#include "app/drive/driver.h"
#include "features/quests/controller_daily_quests.h"
#include "gameplay/round/controller_round.h"
#include "platform/store/settings_store.h"
#include "support/whole_game.h"

#include <gtest/gtest.h>

TEST(GameStartedAgain, SavesItsOwnDailyQuestsAsTheFirstGameDid) {
    for (int game = 1; game <= 2; ++game) {
        TempFolder folder;
        std::vector<std::string> drawn;
        {
            Driver driver(WholeGameOptions(folder, 4));
            ASSERT_TRUE(driver.Ready()) << driver.Error();
            driver.Command("run 3");
            for (const auto& quest : ControllerDailyQuests::_pActiveQuests()) drawn.push_back(quest->_pQuest()->_id);
            ASSERT_EQ(drawn.size(), 3u) << "game " << game;
            driver.Command("quit");
        }
        std::string error;
        auto store = SettingsStore::Open(folder / "data" / "settings.db", error);
        ASSERT_TRUE(store) << error;
        const std::string saved = store->GetString(std::string(ControllerDailyQuests::KEY_ACTIVE_QUESTS));
        for (const std::string& id : drawn)
            EXPECT_NE(saved.find(id), std::string::npos) << "game " << game << " saved " << saved;
    }
}

TEST(GameStartedAgain, HasNoRoundScreenUntilItsOwnShows) {
    {
        TempFolder folder;
        Driver first(WholeGameOptions(folder, 4));
        ASSERT_TRUE(first.Ready()) << first.Error();
        // A new player's first lesson is a round: the in-game screen shows and the round talks to it.
        const std::string shown = first.Command("until ScreenGame 10");
        ASSERT_TRUE(shown.starts_with(R"({"ok":true)")) << shown;
        ASSERT_TRUE(ControllerRound::_pScreen());
        first.Command("quit");
    }
    TempFolder folder;
    Driver second(WholeGameOptions(folder, 4));
    ASSERT_TRUE(second.Ready()) << second.Error();
    EXPECT_EQ(ControllerRound::_pScreen(), nullptr) << "the first game's screen, which went with it";
    const std::string shown = second.Command("until ScreenGame 10");
    ASSERT_TRUE(shown.starts_with(R"({"ok":true)")) << shown;
    EXPECT_TRUE(ControllerRound::_pScreen());
}
