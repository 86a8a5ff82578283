// The profile's stored values as static properties, and its static events.
#include "content/profile/profile_values.h"

#include "core/debug_menu/developer_switch.h"

// The values sit behind a pointer, not in a plain static object, so that they can be thrown away
// and built again while the program runs.
std::unique_ptr<ControllerPlayerProfile::Values>& ControllerPlayerProfile::ValuesHolder() {
    static std::unique_ptr<Values> values;
    return values;
}

// The values are made at the first access and again at the first access after ForgetCachedValues.
// Don't keep the returned reference, or one to a field inside it, across that call: the object
// behind it is destroyed. Creation takes no lock, so calls from several threads need their own
// ordering.
ControllerPlayerProfile::Values& ControllerPlayerProfile::V() {
    auto& values = ValuesHolder();
    if (!values) values = std::make_unique<Values>();
    return *values;
}

// This drops the whole object, the pending coin spend included. The events below live outside it,
// so their subscribers survive a reset. Calling it when nothing has been built yet does no harm.
void ControllerPlayerProfile::ForgetCachedValues() {
    ValuesHolder().reset();
}

// Each use writes two overloads of one name: without an argument it reads, with one it writes, as
// in _pCoins() and _pCoins(5). The getter returns by value, so changing the result does not change
// the profile. The generated code checks no range and raises no event itself. A type with a comma
// in it, such as a map, would be split into two macro arguments and needs an alias first.
#define QUIBBO_PROFILE_VALUE(Type, Property, Field)             \
    Type ControllerPlayerProfile::Property() {                  \
        return V().Field._pValue();                             \
    }                                                           \
    void ControllerPlayerProfile::Property(const Type& value) { \
        V().Field._pValue(value);                               \
    }

// A debug flag reads as off unless the developer tools are on: without them nothing may switch the game's rules.
#define QUIBBO_PROFILE_DEBUG_VALUE(Property, Field)             \
    bool ControllerPlayerProfile::Property() {                  \
        return DeveloperSwitch::IsOn() && V().Field._pValue();  \
    }                                                           \
    void ControllerPlayerProfile::Property(const bool& value) { \
        V().Field._pValue(value);                               \
    }

// Each line ties a public property to its field in Values, and a wrong pairing of the same type
// would still compile. Some names differ between the two columns: _pDuelWins reads _dualWins, and
// _pNextGiftBoxReadyDate reads _nextGiftBoxRegenDate, so search for both when tracing a value. The
// debug lines gate just the reading: a flag set while the developer tools are off is still passed
// to its field, and shows once they are on.
QUIBBO_PROFILE_VALUE(int, _pVersionCached, _versionCached)
QUIBBO_PROFILE_VALUE(bool, _pPlayerSetup, _playerSetup)
QUIBBO_PROFILE_VALUE(bool, _pPlayedOnboarding, _playedOnboarding)
QUIBBO_PROFILE_VALUE(DateTime, _pInstallDate, _installDate)
QUIBBO_PROFILE_VALUE(DateTime, _pLastLaunchDate, _lastLaunchDate)
QUIBBO_PROFILE_VALUE(bool, _pReturningPlayerBonus, _returningPlayerBonus)
QUIBBO_PROFILE_VALUE(bool, _pShowRateAppFlow, _showRateAppFlow)
QUIBBO_PROFILE_VALUE(int, _pRateAppShownCount, _rateAppShownCount)
QUIBBO_PROFILE_VALUE(bool, _pHavingFun, _havingFun)
QUIBBO_PROFILE_VALUE(bool, _pAppRated, _appRated)
QUIBBO_PROFILE_VALUE(int, _pAppLaunches, _appLaunches)
QUIBBO_PROFILE_VALUE(int, _pCoins, _coins)
QUIBBO_PROFILE_VALUE(int, _pTickets, _tickets)
QUIBBO_PROFILE_VALUE(bool, _pFullGameUnlocked, _fullGameUnlocked)
QUIBBO_PROFILE_VALUE(std::string, _pPlayer2Name, _player2Name)
QUIBBO_PROFILE_VALUE(DateTime, _pPlayerDoB, _playerDoB)
QUIBBO_PROFILE_VALUE(std::string, _pPlayerChatStyleID, _playerChatStyleID)
QUIBBO_PROFILE_VALUE(std::string, _pPlayerSocialFxID, _playerSocialFxID)
QUIBBO_PROFILE_VALUE(std::string, _pPlayer2AvatarID, _player2AvatarID)
QUIBBO_PROFILE_VALUE(std::string, _pPlayer2FrameID, _player2FrameID)
QUIBBO_PROFILE_VALUE(std::string, _pPlayer2BannerID, _player2BannerID)
QUIBBO_PROFILE_VALUE(std::string, _pPlayerShowcaseMedalID, _playerShowcaseMedalID)
QUIBBO_PROFILE_VALUE(int, _pWinStreak, _winStreak)
QUIBBO_PROFILE_VALUE(int, _pDuelWins, _dualWins)
QUIBBO_PROFILE_VALUE(DateTime, _pDailySpinDate, _dailySpinDate)
QUIBBO_PROFILE_VALUE(DateTime, _pDailySpinLastSpin, _dailySpinLastSpin)
QUIBBO_PROFILE_VALUE(int, _pDailySpinExtraSpins, _dailySpinExtraSpins)
QUIBBO_PROFILE_VALUE(int, _pDailySpinCount, _dailySpinCount)
QUIBBO_PROFILE_VALUE(DateTime, _pDailyBonusDate, _dailyBonusDate)
QUIBBO_PROFILE_VALUE(int, _pDailyBonusDay, _dailyBonusDay)
QUIBBO_PROFILE_DEBUG_VALUE(_pDebugMasks, _debugMasks)
QUIBBO_PROFILE_DEBUG_VALUE(_pDebugCardInfo, _debugCardInfo)
QUIBBO_PROFILE_DEBUG_VALUE(_pDebugScoreInfo, _debugScoreInfo)
QUIBBO_PROFILE_DEBUG_VALUE(_pDebugAiDisabled, _debugAiDisabled)
QUIBBO_PROFILE_VALUE(int, _pNumLocal2PlayerGames, _numLocal2PlayerGames)
QUIBBO_PROFILE_VALUE(int, _pNumJoinByNameAttempts, _numJoinByNameAttempts)
QUIBBO_PROFILE_VALUE(int, _pNumFriendGamesStarted, _numFriendGamesStarted)
QUIBBO_PROFILE_VALUE(int, _pNumFriendGamesFinished, _numFriendGamesFinished)
QUIBBO_PROFILE_VALUE(int, _pNumClassicGamesAttempted, _numClassicGamesAttempted)
QUIBBO_PROFILE_VALUE(int, _pNumClassicGamesStarted, _numClassicGamesStarted)
QUIBBO_PROFILE_VALUE(int, _pNumClassicGamesFinished, _numClassicGamesFinished)
QUIBBO_PROFILE_VALUE(int, _pNumChaosGamesAttempted, _numChaosGamesAttempted)
QUIBBO_PROFILE_VALUE(int, _pNumChaosGamesStarted, _numChaosGamesStarted)
QUIBBO_PROFILE_VALUE(int, _pNumChaosGamesFinished, _numChaosGamesFinished)
QUIBBO_PROFILE_VALUE(bool, _pAllowSocialMediaAccountConnections, _allowSocialConnections)
QUIBBO_PROFILE_VALUE(bool, _pGotFtuePowerUpBundle, _gotFtuePowerUpBundle)
QUIBBO_PROFILE_VALUE(bool, _pShowFtueModuleProfile, _showFtueModuleProfile)
QUIBBO_PROFILE_VALUE(bool, _pShowFtueChaosBubble, _showFtueChaosBubble)
QUIBBO_PROFILE_VALUE(bool, _pShowFtueChaosButton, _showFtueChaosButton)
QUIBBO_PROFILE_VALUE(bool, _pShowFtueChaosSelection, _showFtueChaosSelection)
QUIBBO_PROFILE_VALUE(bool, _pInitialNotificationSetup, _initialNotificationSetup)
QUIBBO_PROFILE_VALUE(DateTime, _pCoinAdDate, _coinAdDate)
QUIBBO_PROFILE_VALUE(int, _pCoinAdWatches, _coinAdWatches)
QUIBBO_PROFILE_VALUE(DateTime, _pSpinsAdDate, _spinsAdDate)
QUIBBO_PROFILE_VALUE(int, _pSpinsAdWatches, _spinsAdWatches)
QUIBBO_PROFILE_VALUE(std::string, _pLastEnteredChapterPortal, _lastEnteredChapterPortal)
QUIBBO_PROFILE_VALUE(float, _pAIBaseReactionSpeed, _aiBaseReactionSpeed)
QUIBBO_PROFILE_DEBUG_VALUE(_pDebugOverlay, _debugOverlay)
QUIBBO_PROFILE_VALUE(int, _pSelectedPowerUp, _selectedPowerUp)
QUIBBO_PROFILE_VALUE(DateTime, _pNextGiftBoxReadyDate, _nextGiftBoxRegenDate)
QUIBBO_PROFILE_VALUE(bool, _pVisitedShop, _visitedShop)
QUIBBO_PROFILE_VALUE(int, _pUndoUseCount, _undoUseCount)
QUIBBO_PROFILE_VALUE(bool, _pShowNewVersionPopup, _showNewVersionPopup)
QUIBBO_PROFILE_VALUE(bool, _pTamsisDailyCoinsActive, _tamsisDailyCoinsActive)
QUIBBO_PROFILE_VALUE(int, _pTamsisDailyCoinsCollected, _tamsisDailyCoinsCollected)
QUIBBO_PROFILE_VALUE(DateTime, _pTamsisDailyCoinsFirstClaimTime, _tamsisDailyCoinsFirstClaimTime)
QUIBBO_PROFILE_VALUE(DateTime, _pTamsisDailyCoinsExpireTime, _tamsisDailyCoinsExpireTime)
QUIBBO_PROFILE_VALUE(int, _pNumTimesShownQuibbyTastic, _numTimesShownQuibbyTastic)
QUIBBO_PROFILE_VALUE(bool, _pHasShownNotificationsPopup, _hasShownNotificationsPopup)
#undef QUIBBO_PROFILE_VALUE

std::vector<std::string> ControllerPlayerProfile::_pEquippedEmojiIDs() {
    // The list is bound by reference and its entries are then copied into a new vector. The caller
    // gets a snapshot: editing it does not change what is equipped, and later changes do not
    // appear in it.
    auto& list = V()._equippedEmojiIDs;
    return {list.begin(), list.end()};
}
std::vector<std::string> ControllerPlayerProfile::_pEquippedPhraseIDs() {
    // As with the emojis, the result is a copy, so it stays usable even after the cached values
    // are dropped.
    auto& list = V()._equippedPhraseIDs;
    return {list.begin(), list.end()};
}

// CheckDailySpinReady raises this one. Like the events after it, it is a static inside its
// function: it is built at the first call, so code that runs during static set-up may subscribe.
// The result must be bound as a reference, because all callers share this one object and its list
// of subscribers.
Event<>& ControllerPlayerProfile::_OnDailySpinReady() {
    static Event<> event;
    return event;
}
Event<int>& ControllerPlayerProfile::_OnCoinsChanged() {
    static Event<int> event;
    return event;
}
Event<int>& ControllerPlayerProfile::_OnKeysChanged() {
    static Event<int> event;
    return event;
}
Event<int>& ControllerPlayerProfile::_OnDailySpinExtraSpinsChanged() {
    static Event<int> event;
    return event;
}
Event<bool>& ControllerPlayerProfile::_OnFullGameUnlockedChanged() {
    static Event<bool> event;
    return event;
}
Event<bool>& ControllerPlayerProfile::_OnTamsisDailyCoinsActiveChanged() {
    static Event<bool> event;
    return event;
}
Event<DateTime>& ControllerPlayerProfile::_OnPlayerDoBChanged() {
    static Event<DateTime> event;
    return event;
}
// The controller subscribes to this in OnCreate, after its SessionStart, and passes the new name
// on to ContentHooks.
Event<std::string>& ControllerPlayerProfile::_OnPlayerNameChanged() {
    static Event<std::string> event;
    return event;
}

// The pending spend uses plain members of Values and not the _pValue access of the properties
// above. After ForgetCachedValues it reads whatever a new Values object starts with.
int ControllerPlayerProfile::_pPendingCoinSpendAmount() {
    return V()._pendingCoinSpendAmount;
}
// Neither setter touches the other half, so a caller that records a spend must set both the amount
// and the ID, and clear both afterwards. The amount is stored as given, with no check against the
// coins held.
void ControllerPlayerProfile::_pPendingCoinSpendAmount(int amount) {
    V()._pendingCoinSpendAmount = amount;
}
std::string ControllerPlayerProfile::_pPendingCoinSpendID() {
    return V()._pendingCoinSpendID;
}
// The ID is taken by value and then moved, so passing a temporary string costs no extra copy.
void ControllerPlayerProfile::_pPendingCoinSpendID(std::string id) {
    V()._pendingCoinSpendID = std::move(id);
}
