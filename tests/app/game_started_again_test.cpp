// Games started one after the other in one process, each on a profile of its own: the later game begins with
// nothing of the earlier one, and keeps what it should as the first did.
#include "app/drive/driver.h"
#include "content/collections/reward_manager.h"
#include "content/profile/controller_player_profile.h"
#include "features/deals/controller_featured_shop.h"
#include "features/quests/controller_daily_quests.h"
#include "gameplay/round/controller_round.h"
#include "platform/store/settings_store.h"
#include "services/lifecycle/app_session_events.h"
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

TEST(GameStartedAgain, HandsOverOnlyTheRewardsItsOwnProfileWaitsFor) {
    {
        TempFolder folder;
        Driver first(WholeGameOptions(folder, 4));
        ASSERT_TRUE(first.Ready()) << first.Error();
        first.Command("run 1");
        // Won just before the game closed: the first profile is handed it at its next launch.
        RewardManager::AddReward(RewardDisplay(eRewardSource::DAILY_QUEST_EASY, eRewardType::COINS, "", 250, ""), true);
        ASSERT_EQ(RewardManager::_pCachedRewards()->size(), 1u);
        first.Command("quit");
    }
    TempFolder folder;
    Driver second(WholeGameOptions(folder, 4));
    ASSERT_TRUE(second.Ready()) << second.Error();
    second.Command("run 1");
    EXPECT_TRUE(RewardManager::_pCachedRewards()->empty()) << "a new player waits for nothing";
}

TEST(GameStartedAgain, BeginsItsSessionOnce) {
    {
        TempFolder folder;
        Driver first(WholeGameOptions(folder, 4));
        ASSERT_TRUE(first.Ready()) << first.Error();
        first.Command("run 1");
        first.Command("quit");
    }
    int begun = 0;
    Tracked owner;
    AppSessionEvents::_pOnBeginSession().Subscribe(owner, [&] { ++begun; });
    TempFolder folder;
    Driver second(WholeGameOptions(folder, 4));
    ASSERT_TRUE(second.Ready()) << second.Error();
    second.Command("run 1");
    EXPECT_EQ(begun, 1);
}

TEST(GameStartedAgain, OffersTheVideoDealOfItsOwnPlayer) {
    using Shop = ControllerFeaturedShop;
    {
        // A child, who is shown no videos, and so is offered no deal for one.
        TempFolder folder;
        Driver first(WholeGameOptions(folder, 4));
        ASSERT_TRUE(first.Ready()) << first.Error();
        first.Command("run 3");
        ControllerPlayerProfile::_pPlayerDoB(Clock::Current().UtcNow().AddYears(-8));
        EXPECT_EQ(Shop::GetRVDailyDealCollectionItem(), nullptr);
        first.Command("quit");
    }
    // A grown-up on the same day.
    TempFolder folder;
    Driver second(WholeGameOptions(folder, 4));
    ASSERT_TRUE(second.Ready()) << second.Error();
    second.Command("run 3");
    ControllerPlayerProfile::_pPlayerDoB(Clock::Current().UtcNow().AddYears(-30));
    const CollectionItem* item = nullptr;
    const PowerUp* powerUp = nullptr;
    int cost = 0, percent = 0;
    ASSERT_EQ(Shop::GetTodaysDeal(Shop::RV_DAILY_DEAL_IDX, item, powerUp, cost, percent),
              Shop::eDailyDealType::COLLECTION_ITEM);
    ASSERT_TRUE(item);
    EXPECT_EQ(Shop::GetRVDailyDealCollectionItem(), item);
}
