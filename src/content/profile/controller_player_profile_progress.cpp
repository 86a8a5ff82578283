// Counters that open features and prompt for a rating, the used reward codes and the claimed category rewards.
#include "content/permissions/controller_permissions.h"
#include "content/profile/profile_values.h"

#include <algorithm>

// Turns stored counters into events: a write to the rounds or rating wins also compares the new
// value with its configured threshold. Features are opened and the rating prompt requested from
// inside the setters, so writing a slot in V() directly skips that check.
int ControllerPlayerProfile::_pNumRoundsPlayed() {
    return V()._numRoundsPlayed._pValue();
}

void ControllerPlayerProfile::_pNumRoundsPlayed(const int& value) {
    V()._numRoundsPlayed._pValue(value);
    std::pair<eFeature, int> thresholds[] = {
        {eFeature::DAILY_SPIN, GameData::_pDailySpinRoundsToUnlock()},
        {eFeature::DAILY_QUESTS, GameData::_pDailyQuestsRoundsToUnlock()},
        {eFeature::GIFTBOX, GameData::_pGiftBoxRoundsToUnlock()},
    };
    // Permissions are set again on every write at or past the threshold: with 3 rounds required,
    // rounds 3, 4 and 5 all set it.
    for (auto [feature, rounds] : thresholds)
        if (_pNumRoundsPlayed() >= rounds) ControllerPermissions::SetPermission(feature, true, true);
}

int ControllerPlayerProfile::_pAppRateWins() {
    return V()._appRateWins._pValue();
}

void ControllerPlayerProfile::_pAppRateWins(const int& value) {
    V()._appRateWins._pValue(value);
    int threshold = _pRateAppShownCount() == 0 ? GameData::_pWinsToTriggerInitialRateApp()
                                               : GameData::_pWinsToTriggerSubsequentRateApp();
    if (_pAppRateWins() < threshold) return;
    _pShowRateAppFlow(true);
    // Written to the slot, not through the setter, which would compare again and, with a threshold
    // of 0, call itself without end.
    V()._appRateWins._pValue(0);
}

void ControllerPlayerProfile::IncreaseDuelWins() {
    _pDuelWins(_pDuelWins() + 1);
}

bool ControllerPlayerProfile::GetCodeRedeemed(const std::string& code) {
    return V()._redeemedCodes.Contains(code);
}

void ControllerPlayerProfile::SetCodeRedeemed(const std::string& code) {
    if (GetCodeRedeemed(code) || !IsStorableText(code, false, "redeemed code")) return;
    V()._redeemedCodes.Add(code);
}
