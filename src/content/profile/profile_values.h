/*
 * Binds each piece of persistent player state to its key in the save store, together with the
 * default for an absent key and, for some values, the event to raise on a change. A read goes
 * through a typed handle to the store, and the first read of an absent key writes the default
 * back. A write that differs from the stored value goes to the store first and then raises the
 * event, so listeners already read the new value. Beside these handles sit session-only members, a
 * text check to make before filling lists and dictionaries, and shortcuts to the clock.
 */
#pragma once
// The profile's stored values, one typed save value per key, in the order of the fields. Only the profile's own
// files include this; everybody else goes through the static properties.
#include "content/config/game_data.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/collection_item_save_data.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "content/profile/save_data_typed_lists.h"
#include "content/profile/save_data_typed_value.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/time/internet_time.h"

#include <map>
#include <memory>

// Whether a text can go into a stored list (`forKey` false) or be a dictionary key without breaking the stored
// form, whose items end at ";" and whose pairs split at ":". A refusal is logged without the text itself, which
// may be a secret such as a redeem code.
inline bool IsStorableText(std::string_view text, bool forKey, std::string_view what) {
    // A semicolon is refused everywhere, a colon only in keys, because a pair splits at its first
    // colon. So "10:30" passes as a list item or dictionary value but fails as a key, while "A;B"
    // fails as either. Empty text passes.
    if (text.find(';') == std::string_view::npos && (!forKey || text.find(':') == std::string_view::npos)) return true;
    Log::Error("{}A {} holds a separator of its stored form and is not kept", ControllerPlayerProfile::LOG_TAG, what);
    // Nothing is stored or removed here, so the caller has to skip its own write when it gets
    // false.
    return false;
}

// The trusted clock, which falls back to the device's.
namespace ProfileTime {

inline DateTime NowUtc() {
    return InternetTime::_pFallbackNowUtc();
}
inline DateTime NowLocal() {
    return InternetTime::_pFallbackNowLocal();
}
inline DateTime TodayLocal() {
    return InternetTime::_pFallbackTodayLocal();
}

}  // namespace ProfileTime

// The key strings are the link to existing saves: under a renamed key a player's old value is no
// longer found and the default takes its place. Two fields must not share a key either, since each
// handle caches its value and does not see the other's writes. Reading may write a default, so
// even the getters need a non-const `Values`.
struct ControllerPlayerProfile::Values {
    SaveDataStringIntDictionary _powerUps{"PP_POWERUPS"};
    // Without this default an absent key would read as 0; -1 keeps "never written" apart from a
    // stored 0.
    SaveDataIntValue _versionCached{"PP_VERSION", [] { return -1; }};
    SaveDataBoolValue _playerSetup{"PP_PLAYERSETUP"};
    SaveDataBoolValue _playedOnboarding{"PP_PLAYEDONBOARDING"};
    SaveDataDateTimeValue _installDate{"PP_INSTALLDATE"};
    SaveDataDateTimeValue _lastLaunchDate{"PP_LASTLAUNCHDATE"};
    SaveDataBoolValue _returningPlayerBonus{"PP_RETURNINGPLAYERBONUS"};
    SaveDataIntValue _appRateWins{"PP_APPRATEWINS"};
    SaveDataBoolValue _showRateAppFlow{"PP_SHOWRATEAPPFLOW"};
    SaveDataIntValue _rateAppShownCount{"PP_RATEAPPSHOWNCOUNT"};
    SaveDataBoolValue _havingFun{"PP_HAVINGFUN"};
    SaveDataBoolValue _appRated{"PP_APPRATED"};
    SaveDataIntValue _appLaunches{"PP_LAUNCHES"};
    // The starting amount is fetched when an absent key is first read, not at construction, and is
    // then stored, so a later change of the configured amount does not reach this player. That
    // first read raises no event. With 100 stored, writing 100 does nothing, while writing 250
    // stores it and raises the event with 250.
    SaveDataIntValue _coins{"PP_COINS", [] { return GameData::_pDefaultPlayerStartCoins(); },
                            [](const int& value) { _OnCoinsChanged().Raise(value); }};
    SaveDataIntValue _keys{"PP_KEYS"};
    SaveDataIntValue _tickets{"PP_TICKETS"};
    // The null default stands for false here and only fills the position before the change
    // callback.
    SaveDataBoolValue _fullGameUnlocked{"PP_FULLGAMEUNLOCKED", nullptr,
                                        [](const bool& value) { _OnFullGameUnlockedChanged().Raise(value); }};
    // The localised text is saved as the name on the first read, so it stays in that language if
    // the player switches later. Localisation has to be ready by then.
    SaveDataStringValue _playerName{
        "PP_PLAYERNAME", [] { return ProjectLocalisationFacade::GetLocalisedText("ScreenPopupResults.NewPlayer"); },
        [](const std::string& value) { _OnPlayerNameChanged().Raise(value); }};
    SaveDataStringValue _player2Name{
        "PP_PLAYER2NAME", [] { return ProjectLocalisationFacade::GetLocalisedText("General.DefaultPlayer2Name"); }};
    SaveDataDateTimeValue _playerDoB{"PP_PLAYERDOB", nullptr,
                                     [](const DateTime& value) { _OnPlayerDoBChanged().Raise(value); }};
    SaveDataStringValue _playerAvatarID{"PP_PLAYERAVATAR"};
    SaveDataStringValue _playerFrameID{"PP_PLAYERFRAME"};
    SaveDataStringValue _playerBannerID{"PP_PLAYERBANNER"};
    SaveDataStringValue _playerChatStyleID{"PP_PLAYERCHATSTYLE"};
    SaveDataStringValue _playerSocialFxID{"PP_PLAYERSOCIALFX"};
    SaveDataStringValue _player2AvatarID{"PP_PLAYER2AVATAR"};
    SaveDataStringValue _player2FrameID{"PP_PLAYER2FRAME"};
    SaveDataStringValue _player2BannerID{"PP_PLAYER2BANNER"};
    SaveDataStringValue _playerShowcaseMedalID{"PP_PLAYERSHOWCASEMEDAL"};
    // Lists and dictionaries take no change callback, so editing them raises none of the profile's
    // events.
    SaveDataStringList _equippedEmojiIDs{"PP_SELECTED_EMOJIS"};
    SaveDataStringList _equippedPhraseIDs{"PP_SELECTED_PHRASES"};
    SaveDataIntValue _winStreak{"PP_WINSTREAK"};
    SaveDataIntValue _dualWins{"PP_DUALWINS"};
    SaveDataDateTimeValue _dailySpinDate{"PP_DAILYSPINDATE"};
    SaveDataDateTimeValue _dailySpinLastSpin{"PP_DAILYSPINLASTSPIN"};
    SaveDataIntValue _dailySpinExtraSpins{"PP_DAILYSPINEXTRASPINS", nullptr,
                                          [](const int& value) { _OnDailySpinExtraSpinsChanged().Raise(value); }};
    SaveDataIntValue _dailySpinCount{"PP_DAILYSPINCOUNT"};
    SaveDataDateTimeValue _dailyBonusDate{"PP_DAILYBONUSDATE"};
    SaveDataIntValue _dailyBonusDay{"PP_DAILYBONUSDAY"};
    SaveDataBoolValue _debugMasks{"PP_DEBUGMASKS"};
    SaveDataBoolValue _debugCardInfo{"PP_DEBUGCARDINFO"};
    SaveDataBoolValue _debugScoreInfo{"PP_DEBUGSCOREINFO"};
    SaveDataBoolValue _debugAiDisabled{"PP_DEBUGAIDISABLED"};
    SaveDataIntValue _numLocal2PlayerGames{"PP_NUMLOCAL2PLAYERGAMES"};
    SaveDataIntValue _numJoinByNameAttempts{"PP_NJNA"};
    SaveDataIntValue _numFriendGamesStarted{"PP_NFGS"};
    SaveDataIntValue _numFriendGamesFinished{"PP_NFGF"};
    SaveDataIntValue _numClassicGamesAttempted{"PP_NClGA"};
    SaveDataIntValue _numClassicGamesStarted{"PP_NClGS"};
    SaveDataIntValue _numClassicGamesFinished{"PP_NClGF"};
    SaveDataIntValue _numChaosGamesAttempted{"PP_NChGA"};
    SaveDataIntValue _numChaosGamesStarted{"PP_NChGS"};
    SaveDataIntValue _numChaosGamesFinished{"PP_NChGF"};
    // Absent means allowed; only a stored false turns this off.
    SaveDataBoolValue _allowSocialConnections{"PP_ASMAC", [] { return true; }};
    SaveDataBoolValue _gotFtuePowerUpBundle{"PP_FTUEPOWERUPBUNDLE"};
    SaveDataIntValue _numRoundsPlayed{"PP_NUMROUNDSPLAYED"};
    SaveDataBoolValue _showFtueModuleProfile{"PP_FTUEMODULEPROFILE"};
    SaveDataBoolValue _showFtueChaosBubble{"PP_FTUECHAOSBUBBLE", [] { return true; }};
    SaveDataBoolValue _showFtueChaosButton{"PP_FTUECHAOSBUTTON", [] { return true; }};
    SaveDataBoolValue _showFtueChaosSelection{"PP_FTUECHAOSSELECTION", [] { return true; }};
    SaveDataStringList _redeemedCodes{"PP_REDEEMED_CODES"};
    SaveDataBoolValue _initialNotificationSetup{"PP_INITIALNOTIFICATIONSETUP"};
    SaveDataDateTimeValue _coinAdDate{"PP_COINADDATE"};
    SaveDataIntValue _coinAdWatches{"PP_COINADWATCHES"};
    SaveDataDateTimeValue _spinsAdDate{"PP_SPINSADDATE"};
    SaveDataIntValue _spinsAdWatches{"PP_SPINSADWATCHES"};
    SaveDataStringValue _lastEnteredChapterPortal{"PP_LECP"};
    // The configured time is copied into the save on first read, so later balancing changes do not
    // alter a profile that already holds a value.
    SaveDataFloatValue _aiBaseReactionSpeed{"PP_AIBASEREACTIONSPEED",
                                            [] { return GameData::_pAiBalancingDefaultBaseReactionTime(); }};
    SaveDataBoolValue _debugOverlay{"PP_DEBUGOVERLAY"};
    // 0 stays usable as a real selection because an absent key reads as -1.
    SaveDataIntValue _selectedPowerUp{"PP_SELECTEDPOWERUP", [] { return -1; }};
    SaveDataDateTimeValue _nextGiftBoxRegenDate{"PP_GIFTBOXDATE"};
    SaveDataBoolValue _visitedShop{"PP_VISITEDSHOP"};
    SaveDataIntValue _undoUseCount{"PP_UNDOUSECOUNT"};
    SaveDataBoolValue _showNewVersionPopup{"PP_SHOWUPDATEDVERSIONPOPUP"};
    SaveDataBoolValue _tamsisDailyCoinsActive{"PP_TAMSISDAILYCOINSACTIVE", nullptr, [](const bool& value) {
                                                  _OnTamsisDailyCoinsActiveChanged().Raise(value);
                                              }};
    SaveDataIntValue _tamsisDailyCoinsCollected{"PP_TAMSISDAILYCOINSCOLLECTED"};
    SaveDataDateTimeValue _tamsisDailyCoinsFirstClaimTime{"PP_TAMSISDAILYCOINSFIRSTCLAIMTIME"};
    SaveDataDateTimeValue _tamsisDailyCoinsExpireTime{"PP_TAMSISDAILYCOINSEXPIRETIME"};
    SaveDataIntValue _numTimesShownQuibbyTastic{"PP_NTSQT"};
    SaveDataBoolValue _hasShownNotificationsPopup{"PP_HSNP"};
    SaveDataStringStringDictionary _leaderboardServerIDs{"PP_LBSID"};
    // Splitting at the first colon lets the time of day survive: "X:10:30" gives key "X" and value
    // "10:30".
    SaveDataStringDateTimeDictionary _leaderboardEndTimes{"PP_LBET"};
    SaveDataStringIntDictionary _leaderboardThresholds{"PP_LBT"};
    SaveDataStringIntDictionary _leaderboardScores{"PP_LBS"};
    SaveDataStringIntDictionary _leaderboardPositions{"PP_LBP"};

    // Not stored: lost when the app stops.
    int _pendingCoinSpendAmount = 0;
    std::string _pendingCoinSpendID;
    // The map owns its objects through pointers, so a reference to one stays valid while other
    // entries are added and ends when its own entry is erased or reset.
    std::map<std::string, std::unique_ptr<ChapterSaveData>> _chapterSaveDatas;
    // Keyed by type first, so the same ID under two types gets two separate objects. Look up with
    // `find`, because `operator[]` on a missing ID inserts a null pointer.
    std::map<eCollectionType, std::map<std::string, std::unique_ptr<CollectionItemSaveData>>> _collectionItemSaveDatas;
    std::map<eEventSeason, std::unique_ptr<EventSeasonSaveData>> _eventSeasonSaveDatas;
};
