/*
 * Checks the profile's plain values: their defaults, their change events, and how they survive a
 * restart. Within one process the calls go through values held in memory over the settings store.
 * For the restart, one child process writes a store file and a second child reads it, so nothing
 * held in memory can pass between them.
 */
#include "content/profile/controller_player_profile.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

using P = ControllerPlayerProfile;
using ProfileValues = ProfileTest;

TEST_F(ProfileValues, AFreshProfileReadsItsDefaultsAndStoresThem) {
    EXPECT_EQ(P::_pCoins(), 2000);
    // Reading the coins was enough to write the default to the store.
    EXPECT_EQ(store.GetInt("PP_COINS"), 2000);
    EXPECT_TRUE(P::_pAllowSocialMediaAccountConnections());
    EXPECT_TRUE(P::_pShowFtueChaosBubble());
    EXPECT_TRUE(P::_pShowFtueChaosButton());
    EXPECT_TRUE(P::_pShowFtueChaosSelection());
    EXPECT_EQ(P::_pSelectedPowerUp(), -1);
    EXPECT_EQ(P::_pVersionCached(), -1);
    EXPECT_FLOAT_EQ(P::_pAIBaseReactionSpeed(), 8.0f);
    for (DateTime date : {P::_pInstallDate(), P::_pLastLaunchDate(), P::_pPlayerDoB(), P::_pDailySpinDate(),
                          P::_pDailyBonusDate(), P::_pNextGiftBoxReadyDate(), P::_pCoinAdDate()})
        EXPECT_EQ(date, P::UNSET_DATE);
    EXPECT_EQ(P::_pPlayerAvatarID(), "");
    EXPECT_TRUE(P::_pEquippedEmojiIDs().empty());
}

TEST_F(ProfileValues, ChangeEventsFireOnceForEachRealChange) {
    std::vector<int> coins;
    int fullGame = 0, dob = 0, active = 0, spins = 0;
    // Made after what its handlers count, so that it ends first and nothing heard later reaches them.
    Tracked listener;
    P::_OnCoinsChanged().Subscribe(listener, [&](int value) { coins.push_back(value); });
    // The fresh value is 2000, so this is a change; repeating 250 is not, and the list holds a
    // single entry.
    P::_pCoins(250);
    P::_pCoins(250);
    EXPECT_EQ(coins, std::vector<int>{250});

    P::_OnFullGameUnlockedChanged().Subscribe(listener, [&](bool) { ++fullGame; });
    P::_OnPlayerDoBChanged().Subscribe(listener, [&](DateTime) { ++dob; });
    P::_OnTamsisDailyCoinsActiveChanged().Subscribe(listener, [&](bool) { ++active; });
    P::_OnDailySpinExtraSpinsChanged().Subscribe(listener, [&](int) { ++spins; });
    P::_pFullGameUnlocked(true);
    P::_pPlayerDoB(*DateTime::FromCivil(2010, 6, 10));
    P::_pTamsisDailyCoinsActive(false);  // already false
    P::_pDailySpinExtraSpins(2);
    P::_pTickets(5);  // tickets have no event
    EXPECT_EQ(fullGame, 1);
    EXPECT_EQ(dob, 1);
    EXPECT_EQ(active, 0);
    EXPECT_EQ(spins, 1);
}

TEST_F(ProfileValues, ARestartReadsBackEveryFormUnderItsExactKey) {
    // A forked child inherits the parent's memory, so cached values are dropped first.
    ControllerPlayerProfile::ForgetCachedValues();
    TempFolder folder;
    DateTime dob = *DateTime::FromCivil(2009, 2, 3);
    DateTime end = *DateTime::FromCivil(2027, 3, 1, 23, 59, 58);
    // The helper saves after the body returns, so no save is needed here. If writing fails, the
    // test stops before the read.
    ASSERT_TRUE(InChildProcess(folder, [&](SettingsStore&) {
        P::_pCoins(1234);
        P::_pPlayerDoB(dob);
        P::_pPlayerName("Quibby");
        P::_pDuelWins(3);
        P::_pAIBaseReactionSpeed(6.5f);
        P::SetPowerUpCount("HAMMER", 2);
        P::SetCodeRedeemed("SPRING");
        P::LeaderboardAdd("DUEL_CLASSIC_DAILY", "srv-1", end);
        P::LeaderboardScoreSet("DUEL_CLASSIC_DAILY", 40);
        return true;
    }));
    // The second child is forked from the same parent, which never saw the first child's changes.
    // The parameter hides the fixture's store and is the one opened from the file.
    EXPECT_TRUE(InChildProcess(folder, [&](SettingsStore& store) {
        // The key's spelling is DUALWINS although the accessor says duel; renaming the key would
        // lose values already stored.
        bool same = store.GetInt("PP_COINS") == 1234 && store.GetInt("PP_DUALWINS") == 3;
        same &= Same("PP_PLAYERNAME", store.GetString("PP_PLAYERNAME"), "Quibby");
        // Entries in these lists have the form name:value; with a closing semicolon, while
        // redeemed codes are bare names.
        same &= Same("PP_POWERUPS", store.GetString("PP_POWERUPS"), "HAMMER:2;");
        same &= Same("PP_REDEEMED_CODES", store.GetString("PP_REDEEMED_CODES"), "SPRING;");
        same &= Same("PP_LBSID", store.GetString("PP_LBSID"), "DUEL_CLASSIC_DAILY:srv-1;");
        same &= Same("PP_LBS", store.GetString("PP_LBS"), "DUEL_CLASSIC_DAILY:40;");
        same &= P::_pCoins() == 1234 && P::_pPlayerDoB() == dob && P::_pPlayerName() == "Quibby";
        // 6.5 has an exact binary form, so comparing with == holds after the round trip.
        same &= P::_pAIBaseReactionSpeed() == 6.5f && P::GetPowerUpCount("HAMMER") == 2;
        // Codes are matched by case: the lower-case spelling does not count as redeemed.
        same &= P::GetCodeRedeemed("SPRING") && !P::GetCodeRedeemed("spring");
        same &= P::LeaderboardGetEndTime("DUEL_CLASSIC_DAILY") == end;
        // No position was set for this board, which reads as -1.
        same &= P::LeaderboardGetPosition("DUEL_CLASSIC_DAILY") == -1;
        return same;
    }));
}
