/*
 * Exercises the balances, counters and small lists kept by ControllerPlayerProfile, and the
 * permissions that follow from them. Setters write static profile state, events tell listeners,
 * and ControllerPermissions opens features when keys or rounds played reach a threshold. Tests
 * about features must therefore create the permissions component before they write the values.
 * What is saved is checked through the settings store.
 */
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "platform/scene/scene_object.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

namespace {

using P = ControllerPlayerProfile;

class Balances : public ProfileSceneTest {
protected:
    void CreatePermissions() {
        SceneObject::Create("Permissions").AddComponent<ControllerPermissions>();
        // The component gets one frame to come to life before a test relies on it.
        Frames(1);
    }
};

}  // namespace

TEST_F(Balances, SpendingCoinsFloorsAtZero) {
    P::_pCoins(300);
    EXPECT_FALSE(P::CanAffordCoins(500));
    // Spending more than is held is not refused: 300 - 500 ends at 0. Asking CanAffordCoins first
    // is up to the caller.
    P::SpendCoins(500, eSpendCoinsPlacement::SHOP, "item");
    EXPECT_EQ(P::_pCoins(), 0);
    P::_pCoins(300);
    P::SpendCoins(120, eSpendCoinsPlacement::UNDO_LAST_MOVE, "");
    EXPECT_EQ(P::_pCoins(), 180);
    EXPECT_TRUE(P::CanAffordCoins(180));
}

TEST_F(Balances, KeysGoNegativeAnnounceEveryWriteAndOpenTheVault) {
    CreatePermissions();
    std::vector<int> heard;
    int changes = 0;
    // Made after what its handlers count, so that it ends first and nothing heard later reaches them.
    Tracked listener;
    P::_OnKeysChanged().Subscribe(listener, [&](int keys) { heard.push_back(keys); });
    P::_pKeys(0);
    EXPECT_FALSE(ControllerPermissions::CheckPermission(eFeature::TREASURE_VAULT));
    // Keys have no floor, unlike coins: 0 - 1 is kept as -1.
    P::SpendKeys(1, eSpendKeysPlacement::OPEN_TREASURE_CHEST, "");
    EXPECT_EQ(P::_pKeys(), -1);
    EXPECT_FALSE(P::CanAffordKeys(1));
    // Subscribed after the first writes, so changes counts from here on. The first write of 3
    // opens the vault and is counted; the second leaves the permission as it is.
    ControllerPermissions::_OnPermissionsChanged().Subscribe(listener, [&] { ++changes; });
    P::_pKeys(3);
    P::_pKeys(3);
    EXPECT_TRUE(ControllerPermissions::CheckPermission(eFeature::TREASURE_VAULT));
    EXPECT_EQ(changes, 1);
    // One call per write, the repeated 3 included; the event does not compare old and new values.
    EXPECT_EQ(heard, (std::vector<int>{0, -1, 3, 3}));
}

TEST_F(Balances, PowerUpCountsAndTheFullGameFlag) {
    EXPECT_EQ(P::GetPowerUpCount("WAND"), 0);
    P::SetPowerUpCount("WAND", 2);
    P::IncreasePowerUpCount("WAND", 3);
    // A negative count takes away: 2 + 3 - 1 leaves 4.
    P::IncreasePowerUpCount("WAND", -1);
    EXPECT_EQ(P::GetPowerUpCount("WAND"), 4);

    int changes = 0;
    Tracked listener;
    P::_OnFullGameUnlockedChanged().Subscribe(listener, [&](bool) { ++changes; });
    P::UnlockFullGame();
    P::UnlockFullGame();
    EXPECT_TRUE(P::_pFullGameUnlocked());
    P::RelockFullGame();
    EXPECT_FALSE(P::_pFullGameUnlocked());
    // The second unlock is silent because nothing changed, so the two calls come from the first
    // unlock and the relock.
    EXPECT_EQ(changes, 2);
}

TEST_F(Balances, RoundsPlayedOpenFeaturesAtTheirThresholds) {
    CreatePermissions();
    using F = eFeature;
    P::_pNumRoundsPlayed(1);
    EXPECT_TRUE(ControllerPermissions::CheckPermission(F::GIFTBOX));
    EXPECT_FALSE(ControllerPermissions::CheckPermission(F::DAILY_SPIN));
    P::_pNumRoundsPlayed(5);
    EXPECT_TRUE(ControllerPermissions::CheckPermission(F::DAILY_SPIN));
    EXPECT_FALSE(ControllerPermissions::CheckPermission(F::DAILY_QUESTS));
    // DAILY_QUESTS is shut at 5 rounds and open after 7 and 8 have both been written; the test
    // does not pin down which of them opens it.
    P::_pNumRoundsPlayed(7);
    P::_pNumRoundsPlayed(8);
    EXPECT_TRUE(ControllerPermissions::CheckPermission(F::DAILY_QUESTS));
    // Each feature appears once, in the order in which it opened.
    EXPECT_EQ(*ControllerPermissions::_pFeaturesUnlocked(),
              (std::vector<F>{F::GIFTBOX, F::DAILY_SPIN, F::DAILY_QUESTS}));
}

TEST_F(Balances, WinsPromptForARatingAfterFourThenTwentyMore) {
    for (int wins = 1; wins <= 3; ++wins) P::_pAppRateWins(wins);
    EXPECT_FALSE(P::_pShowRateAppFlow());
    // The fourth win raises the flag and sets the count back to 0, so the next prompt is counted
    // afresh.
    P::_pAppRateWins(4);
    EXPECT_TRUE(P::_pShowRateAppFlow());
    EXPECT_EQ(P::_pAppRateWins(), 0);
    P::_pShowRateAppFlow(false);
    // With one prompt already shown the threshold moves from 4 to 20: 19 wins do nothing, 20 raise
    // the flag again.
    P::_pRateAppShownCount(1);
    P::_pAppRateWins(19);
    EXPECT_FALSE(P::_pShowRateAppFlow());
    P::_pAppRateWins(20);
    EXPECT_TRUE(P::_pShowRateAppFlow());
}

TEST_F(Balances, CodesAreKeptOnceAndCompareExactly) {
    P::SetCodeRedeemed("Spring");
    P::SetCodeRedeemed("Spring");
    EXPECT_TRUE(P::GetCodeRedeemed("Spring"));
    EXPECT_FALSE(P::GetCodeRedeemed("SPRING"));
    // The semicolon ends each code in the stored list, so this one would read back as two codes.
    // It is refused, and the log line leaves the code itself out.
    P::SetCodeRedeemed("WIN;FREE");
    EXPECT_FALSE(P::GetCodeRedeemed("WIN;FREE"));
    EXPECT_TRUE(HasError(log, "ControllerPlayerProfile - A redeemed code holds a separator"));
    for (const std::string& line : log.errors) EXPECT_EQ(line.find("FREE"), std::string::npos);
    // Power-up ids may not hold a colon nor board ids a semicolon; such writes leave nothing
    // behind.
    P::SetPowerUpCount("HAM:MER", 1);
    P::LeaderboardAdd("DUEL;", "a", P::UNSET_DATE);
    EXPECT_EQ(P::GetPowerUpCount("HAM:MER"), 0);
    EXPECT_FALSE(P::LeaderboardIDExists("DUEL;"));
    P::IncreaseDuelWins();
    EXPECT_EQ(P::_pDuelWins(), 1);
    SaveDataFacade::Save();
    // Adding Spring twice stored it once, and the refused code left no trace.
    EXPECT_EQ(store.GetString("PP_REDEEMED_CODES"), "Spring;");
}

TEST_F(Balances, LeaderboardEntriesAreKeptUntilTheBoardIsReset) {
    DateTime end = *DateTime::FromCivil(2027, 3, 2), later = *DateTime::FromCivil(2027, 3, 9);
    // An end time cannot be set for a board that has not been added; the read then gives
    // UNSET_DATE.
    P::LeaderboardSetEndTime("DUEL_CHAOS_DAILY", end);
    EXPECT_FALSE(P::LeaderboardEndTimeExists("DUEL_CHAOS_DAILY"));
    EXPECT_EQ(P::LeaderboardGetEndTime("DUEL_CHAOS_DAILY"), P::UNSET_DATE);
    P::LeaderboardAdd("DUEL_CHAOS_DAILY", "a", end);
    // -1 means that no position has been set yet.
    EXPECT_EQ(P::LeaderboardGetPosition("DUEL_CHAOS_DAILY"), -1);
    // A second add for a known board changes neither its id nor its end time; a change of end time
    // goes through LeaderboardSetEndTime.
    P::LeaderboardAdd("DUEL_CHAOS_DAILY", "b", later);
    EXPECT_EQ(P::LeaderboardGetServerUID("DUEL_CHAOS_DAILY"), "a");
    EXPECT_EQ(P::LeaderboardGetEndTime("DUEL_CHAOS_DAILY"), end);
    for (int i = 0; i < 3; ++i) P::LeaderboardThresholdIncrease("DUEL_CHAOS_DAILY", 1);
    EXPECT_EQ(P::LeaderboardGetThreshold("DUEL_CHAOS_DAILY"), 3);
    P::LeaderboardScoreIncrease("DUEL_CHAOS_DAILY", 5);
    P::LeaderboardSetPosition("DUEL_CHAOS_DAILY", 12);
    P::LeaderboardSetEndTime("DUEL_CHAOS_DAILY", later);
    EXPECT_EQ(P::LeaderboardGetEndTime("DUEL_CHAOS_DAILY"), later);
    P::LeaderboardReset("DUEL_CHAOS_DAILY");
    // Reset has to drop the id together with score, threshold and position, because a leftover id
    // would make the next add a no-op.
    EXPECT_FALSE(P::LeaderboardIDExists("DUEL_CHAOS_DAILY") || P::LeaderboardScoreExists("DUEL_CHAOS_DAILY") ||
                 P::LeaderboardThresholdExists("DUEL_CHAOS_DAILY") ||
                 P::LeaderboardPositionsExists("DUEL_CHAOS_DAILY"));
    P::LeaderboardAdd("DUEL_CHAOS_DAILY", "b", later);
    EXPECT_EQ(P::LeaderboardGetServerUID("DUEL_CHAOS_DAILY"), "b");
    P::LeaderboardResetAll();
    EXPECT_FALSE(P::LeaderboardIDExists("DUEL_CHAOS_DAILY"));
}
