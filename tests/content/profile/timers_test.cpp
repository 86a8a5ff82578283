/*
 * Runs the profile's daily timers against a clock that each test sets by hand, then checks what is
 * ready, claimed or reset at that moment. The profile is reached through static calls, so every
 * step sees what the earlier ones stored. The clock has to be moved before the call that is meant
 * to notice the new time.
 */
#include "content/profile/controller_player_profile.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

namespace {

using P = ControllerPlayerProfile;
using Timers = ProfileSceneTest;

// The result of FromCivil is dereferenced unchecked, so pass only real calendar dates.
DateTime Day(int year, int month, int day, int hour = 0) {
    return *DateTime::FromCivil(year, month, day, hour);
}

}  // namespace

TEST_F(Timers, AFreshProfileHasEveryTimerReady) {
    SetNow(2027, 3, 1);
    EXPECT_TRUE(P::_pIsDailySpinReady());
    EXPECT_TRUE(P::_pIsDailyBonusReady());
    EXPECT_TRUE(P::_pIsGiftBoxReady());
    P::_pCoinAdWatches(3);
    P::CheckResetCoinAdDate();
    EXPECT_EQ(P::_pCoinAdWatches(), 0);
    EXPECT_EQ(P::_pCoinAdDate(), Day(2027, 3, 1));
    P::_pCoinAdWatches(2);
    // 23:00 on the date already stamped is still the same day, so the two watches survive the
    // check.
    clock->SetUtc(Day(2027, 3, 1, 23));
    P::CheckResetCoinAdDate();
    EXPECT_EQ(P::_pCoinAdWatches(), 2);
    // Spin ads keep a date of their own: the coin checks above did not stamp it, so the first
    // spins check still clears the count.
    P::_pSpinsAdWatches(1);
    P::CheckResetSpinsAdDate();
    EXPECT_EQ(P::_pSpinsAdWatches(), 0);
}

TEST_F(Timers, TheSpinIsReadyWithAnExtraSpinBeforeItsDate) {
    SetNow(2027, 3, 1);
    P::_pDailySpinDate(Day(2027, 3, 2));
    EXPECT_FALSE(P::_pIsDailySpinReady());
    P::_pDailySpinExtraSpins(1);
    EXPECT_TRUE(P::_pIsDailySpinReady());
}

TEST_F(Timers, TheLoginBonusCyclesAndRestartsAfterAMissedDay) {
    SetNow(2027, 3, 1, 9);
    // Day 6 is the last of the cycle, so collecting it wraps to 0. The next date is the following
    // midnight, although the clock stands at 09:00.
    P::_pDailyBonusDay(6);
    P::DailyBonusCollected();
    EXPECT_EQ(P::_pDailyBonusDay(), 0);
    EXPECT_EQ(P::_pDailyBonusDate(), Day(2027, 3, 2));
    EXPECT_FALSE(P::_pIsDailyBonusReady());
    P::_pDailyBonusDay(3);
    // The bonus due on 2 March may be late by one whole day. Exactly midnight on 3 March keeps the
    // streak; one tick later loses it.
    clock->SetUtc(Day(2027, 3, 3));
    P::CheckDailyBonusReset();
    EXPECT_EQ(P::_pDailyBonusDay(), 3);
    clock->SetUtc(DateTime(Day(2027, 3, 3).Ticks() + 1));
    P::CheckDailyBonusReset();
    EXPECT_EQ(P::_pDailyBonusDay(), 0);
    EXPECT_EQ(P::_pDailyBonusDate(), P::UNSET_DATE);
}

TEST_F(Timers, TheDailyCoinsRunClaimsOncePerDayAndEndsOnItsLastDay) {
    SetNow(2027, 3, 1);
    int changes = 0;
    Tracked listener;
    P::_OnTamsisDailyCoinsActiveChanged().Subscribe(listener, [&](bool) { ++changes; });
    P::InitialiseTamsisDailyCoins();
    EXPECT_EQ(P::_pTamsisDailyCoinsExpireTime(), Day(2027, 3, 31));
    EXPECT_TRUE(P::CheckCanGiveTamsisDailyCoins());
    P::TamsisDailyCoinsClaimed();
    EXPECT_EQ(P::_pTamsisDailyCoinsFirstClaimTime(), Day(2027, 3, 1));
    EXPECT_FALSE(P::CheckCanGiveTamsisDailyCoins());
    EXPECT_TRUE(P::_pTamsisDailyCoinsActive());
    SetNow(2027, 3, 30);  // day 29, the last
    EXPECT_TRUE(P::CheckCanGiveTamsisDailyCoins());
    P::TamsisDailyCoinsClaimed();
    EXPECT_FALSE(P::_pTamsisDailyCoinsActive());
    // Days count from the first claim: 1 March sets bit 0 and 30 March sets bit 29.
    EXPECT_EQ(static_cast<std::uint32_t>(P::_pTamsisDailyCoinsCollected()), 1u | 1u << 29);
    // One change for the start of the run and one for its end; the claim on day 0 announces
    // nothing.
    EXPECT_EQ(changes, 2);

    P::InitialiseTamsisDailyCoins();  // a new run starts from scratch
    EXPECT_EQ(P::_pTamsisDailyCoinsCollected(), 0);
    EXPECT_EQ(P::_pTamsisDailyCoinsFirstClaimTime(), P::UNSET_DATE);
}

TEST_F(Timers, AMissedLastDayEndsTheRunAtTheNextCheck) {
    SetNow(2027, 3, 1);
    P::InitialiseTamsisDailyCoins();
    P::TamsisDailyCoinsClaimed();
    SetNow(2027, 4, 2);
    // 2 April is day 32, past the last day 29. The check itself ends the run, so it is more than a
    // read.
    EXPECT_FALSE(P::CheckCanGiveTamsisDailyCoins());
    EXPECT_FALSE(P::_pTamsisDailyCoinsActive());
}

TEST_F(Timers, AClockSetBeforeTheFirstClaimNeitherClaimsNorSetsABit) {
    SetNow(2027, 3, 10);
    P::InitialiseTamsisDailyCoins();
    P::TamsisDailyCoinsClaimed();
    // Five days before the first claim would be day -5, which is no bit index, so the claim must
    // leave the mask at 1.
    SetNow(2027, 3, 5);
    EXPECT_FALSE(P::CheckCanGiveTamsisDailyCoins());
    P::TamsisDailyCoinsClaimed();
    EXPECT_EQ(P::_pTamsisDailyCoinsCollected(), 1);
    EXPECT_TRUE(P::_pTamsisDailyCoinsActive());
}
