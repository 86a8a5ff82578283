// The timed rewards: the daily spin, the login bonus, the gift box, the rewarded-ad windows and the daily-coins run.
#include "content/profile/profile_values.h"

#include <algorithm>

namespace {

constexpr TimeSpan kOneDay = TimeSpan(TimeSpan::kTicksPerDay);

// Whole days from the run's first claim to today; negative when the clock stands before the first claim.
int TamsisDayIndex() {
    return (ProfileTime::TodayLocal() - ControllerPlayerProfile::_pTamsisDailyCoinsFirstClaimTime()).Days();
}

}  // namespace

// The spin date is compared in UTC, while the bonus and the gift box use local time, so a new spin
// date must be written in UTC. An extra spin makes the wheel ready whatever the date.
bool ControllerPlayerProfile::_pIsDailySpinReady() {
    return ProfileTime::NowUtc() >= _pDailySpinDate() || _pDailySpinExtraSpins() > 0;
}

bool ControllerPlayerProfile::_pIsDailyBonusReady() {
    return ProfileTime::NowLocal() >= _pDailyBonusDate();
}

// A bonus collected on 5 May stores 6 May 00:00, so the streak lasts through 7 May 00:00 and is
// dropped after that.
void ControllerPlayerProfile::CheckDailyBonusReset() {
    if (ProfileTime::NowLocal() <= _pDailyBonusDate() + kOneDay) return;
    _pDailyBonusDay(0);
    _pDailyBonusDate(UNSET_DATE);
}

void ControllerPlayerProfile::DailyBonusCollected() {
    // The day runs from 0 to 6; after day 6 it wraps to 0.
    _pDailyBonusDay((_pDailyBonusDay() + 1) % 7);
    _pDailyBonusDate(ProfileTime::TodayLocal() + kOneDay);
}

bool ControllerPlayerProfile::_pIsGiftBoxReady() {
    return ProfileTime::NowLocal() >= _pNextGiftBoxReadyDate();
}

// A date already passed gives zero, not a negative span.
TimeSpan ControllerPlayerProfile::_pTimeUntilGiftBoxReady() {
    return std::max(_pNextGiftBoxReadyDate() - ProfileTime::NowLocal(), TimeSpan::Zero());
}

void ControllerPlayerProfile::ResetGiftBoxTimer() {
    _pNextGiftBoxReadyDate(ProfileTime::NowLocal() + GameData::_pGiftBoxRegenTime());
}

void ControllerPlayerProfile::CheckResetCoinAdDate() {
    DateTime today = ProfileTime::TodayLocal();
    // With the clock set back a day the difference is -1, so the old date and watch count stay.
    if ((today - _pCoinAdDate()).TotalDays() < 1) return;
    _pCoinAdDate(today);
    _pCoinAdWatches(0);
}

void ControllerPlayerProfile::CheckResetSpinsAdDate() {
    DateTime today = ProfileTime::TodayLocal();
    if ((today - _pSpinsAdDate()).TotalDays() < 1) return;
    _pSpinsAdDate(today);
    _pSpinsAdWatches(0);
}

int ControllerPlayerProfile::TamsisDailyCoinsDays() {
    // The claimed days are the bits of one int.
    return std::clamp(GameData::_pTamsisDailyCoinsDays(), 0, 32);
}

void ControllerPlayerProfile::InitialiseTamsisDailyCoins() {
    _pTamsisDailyCoinsActive(true);
    _pTamsisDailyCoinsCollected(0);
    // The unset first claim means that day 0 is not fixed yet; the expiry below is provisional
    // until the first claim moves it.
    _pTamsisDailyCoinsFirstClaimTime(UNSET_DATE);
    _pTamsisDailyCoinsExpireTime(ProfileTime::TodayLocal() + TimeSpan::FromDays(TamsisDailyCoinsDays()));
}

// This check can also change state: in a run of 7 days, day 6 is the last that can pay and day 7
// switches the run off. With 5 collected (days 0 and 2), day 1 is free and day 2 is refused. A
// missed day cannot be claimed later, since just today's bit is tested.
bool ControllerPlayerProfile::CheckCanGiveTamsisDailyCoins() {
    if (!_pTamsisDailyCoinsActive()) return false;
    if (_pTamsisDailyCoinsFirstClaimTime() == UNSET_DATE) return true;
    int day = TamsisDayIndex();
    // A clock set back before the first claim gives nothing until it catches up.
    if (day < 0) return false;
    if (day < TamsisDailyCoinsDays())
        return (static_cast<std::uint32_t>(_pTamsisDailyCoinsCollected()) & (1u << day)) == 0;
    _pTamsisDailyCoinsActive(false);
    return false;
}

void ControllerPlayerProfile::TamsisDailyCoinsClaimed() {
    if (!_pTamsisDailyCoinsActive()) return;
    // The first claim must be stored before the day index is read, because the index counts from
    // it; this claim then becomes day 0.
    if (_pTamsisDailyCoinsFirstClaimTime() == UNSET_DATE) {
        DateTime today = ProfileTime::TodayLocal();
        _pTamsisDailyCoinsFirstClaimTime(today);
        _pTamsisDailyCoinsExpireTime(today + TimeSpan::FromDays(TamsisDailyCoinsDays()));
    }
    int day = TamsisDayIndex();
    if (day < 0) return;
    if (day >= TamsisDailyCoinsDays() - 1) _pTamsisDailyCoinsActive(false);
    // Shifting a 32-bit value by 32 or more is undefined, and a late claim can have such an index.
    if (day >= 32) return;
    auto collected = static_cast<std::uint32_t>(_pTamsisDailyCoinsCollected()) | (1u << day);
    _pTamsisDailyCoinsCollected(static_cast<int>(collected));
}
