#pragma once
// Everything the game remembers about the player between runs: balances, equipped cosmetics, counters, the dates
// of the timed rewards, tutorial and popup flags, leaderboard bookkeeping and a few debug switches. Nearly all of
// it is static: each value is one typed save value on one key of the save store's global group, made when the
// class is first used and read lazily, so the profile is readable before any scene exists:
//
//     ControllerPlayerProfile::_pCoins(ControllerPlayerProfile::_pCoins() + 50);   // raises _OnCoinsChanged
//     ControllerPlayerProfile::_OnCoinsChanged().Subscribe(*this, [this](int coins) { Show(coins); });
//
// Writing a value puts it into the store at once but never saves the store; lists and dictionaries reach the
// store when the facade saves. The bigger per-item records (chapters, collection items, event seasons) are made on
// first request and cached for the rest of the run.
//
// One scene component of this class, in the start-up scene and kept across scene loads, runs the session start,
// holds back its start-up job until the first-run player setup is done, and checks the daily spin every second.
#include "core/startup/initialisation.h"
#include "platform/base/date_time.h"
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ChapterSaveData;
class IChapterContent;
class CollectionItem;
class CollectionItemSaveData;
class EventSeasonSaveData;
struct Avatar;
struct Banner;
struct Frame;
struct Medal;
struct SocialChatStyle;
enum class eCollectionType : int;
enum class eEventSeason : int;
enum class eImageSet : int;

QUIBBO_ENUM(eSpendCoinsPlacement, int, INVALID = -1, SHOP = 0, DAILY_DEAL = 1, MYSTERY_BOX = 2, SECOND_CHANCE = 3,
            START_GAME = 4, UNDO_LAST_MOVE = 5, LEVEL_INFO_POWERUP = 6, DAILY_SPIN = 7, IN_GAME_POWERUP = 8,
            POWERUP_INFO = 9)
QUIBBO_ENUM(eSpendKeysPlacement, int, INVALID = -1, OPEN_TREASURE_CHEST = 0)

// Declares a static read and write property of the profile over one stored value.
#define QUIBBO_PROFILE_PROPERTY(Type, Property) \
    static Type Property();                     \
    static void Property(const Type& value);

class ControllerPlayerProfile : public Component, public InitialisationProxy::ITarget {
public:
    static constexpr std::string_view LOG_TAG = "ControllerPlayerProfile - ";
    // The date that a never-set date value reads as: 1 January of year 1.
    static constexpr DateTime UNSET_DATE = DateTime::MinValue();

    // --- Stored values (each over one "PP_" key) ---
    QUIBBO_PROFILE_PROPERTY(int, _pVersionCached)
    QUIBBO_PROFILE_PROPERTY(bool, _pPlayerSetup)
    QUIBBO_PROFILE_PROPERTY(bool, _pPlayedOnboarding)
    QUIBBO_PROFILE_PROPERTY(DateTime, _pInstallDate)
    QUIBBO_PROFILE_PROPERTY(DateTime, _pLastLaunchDate)
    QUIBBO_PROFILE_PROPERTY(bool, _pReturningPlayerBonus)
    QUIBBO_PROFILE_PROPERTY(int, _pAppRateWins)  // the write may trigger the rate-app prompt
    QUIBBO_PROFILE_PROPERTY(bool, _pShowRateAppFlow)
    QUIBBO_PROFILE_PROPERTY(int, _pRateAppShownCount)
    QUIBBO_PROFILE_PROPERTY(bool, _pHavingFun)
    QUIBBO_PROFILE_PROPERTY(bool, _pAppRated)
    QUIBBO_PROFILE_PROPERTY(int, _pAppLaunches)
    QUIBBO_PROFILE_PROPERTY(int, _pCoins)
    QUIBBO_PROFILE_PROPERTY(int, _pKeys)  // the write opens the treasure vault while keys are held
    QUIBBO_PROFILE_PROPERTY(int, _pTickets)
    QUIBBO_PROFILE_PROPERTY(bool, _pFullGameUnlocked)
    QUIBBO_PROFILE_PROPERTY(std::string, _pPlayerName)  // the write pushes the user to the leaderboards
    QUIBBO_PROFILE_PROPERTY(std::string, _pPlayer2Name)
    QUIBBO_PROFILE_PROPERTY(DateTime, _pPlayerDoB)
    QUIBBO_PROFILE_PROPERTY(std::string, _pPlayerAvatarID)  // the equip writes: see the currencies file
    QUIBBO_PROFILE_PROPERTY(std::string, _pPlayerFrameID)
    QUIBBO_PROFILE_PROPERTY(std::string, _pPlayerBannerID)
    QUIBBO_PROFILE_PROPERTY(std::string, _pPlayerChatStyleID)
    QUIBBO_PROFILE_PROPERTY(std::string, _pPlayerSocialFxID)
    QUIBBO_PROFILE_PROPERTY(std::string, _pPlayer2AvatarID)
    QUIBBO_PROFILE_PROPERTY(std::string, _pPlayer2FrameID)
    QUIBBO_PROFILE_PROPERTY(std::string, _pPlayer2BannerID)
    QUIBBO_PROFILE_PROPERTY(std::string, _pPlayerShowcaseMedalID)
    QUIBBO_PROFILE_PROPERTY(int, _pWinStreak)
    QUIBBO_PROFILE_PROPERTY(int, _pDuelWins)
    QUIBBO_PROFILE_PROPERTY(DateTime, _pDailySpinDate)
    QUIBBO_PROFILE_PROPERTY(DateTime, _pDailySpinLastSpin)
    QUIBBO_PROFILE_PROPERTY(int, _pDailySpinExtraSpins)
    QUIBBO_PROFILE_PROPERTY(int, _pDailySpinCount)
    QUIBBO_PROFILE_PROPERTY(DateTime, _pDailyBonusDate)
    QUIBBO_PROFILE_PROPERTY(int, _pDailyBonusDay)
    QUIBBO_PROFILE_PROPERTY(bool, _pDebugMasks)
    QUIBBO_PROFILE_PROPERTY(bool, _pDebugCardInfo)
    QUIBBO_PROFILE_PROPERTY(bool, _pDebugScoreInfo)
    QUIBBO_PROFILE_PROPERTY(bool, _pDebugAiDisabled)
    QUIBBO_PROFILE_PROPERTY(int, _pNumLocal2PlayerGames)
    QUIBBO_PROFILE_PROPERTY(int, _pNumJoinByNameAttempts)
    QUIBBO_PROFILE_PROPERTY(int, _pNumFriendGamesStarted)
    QUIBBO_PROFILE_PROPERTY(int, _pNumFriendGamesFinished)
    QUIBBO_PROFILE_PROPERTY(int, _pNumClassicGamesAttempted)
    QUIBBO_PROFILE_PROPERTY(int, _pNumClassicGamesStarted)
    QUIBBO_PROFILE_PROPERTY(int, _pNumClassicGamesFinished)
    QUIBBO_PROFILE_PROPERTY(int, _pNumChaosGamesAttempted)
    QUIBBO_PROFILE_PROPERTY(int, _pNumChaosGamesStarted)
    QUIBBO_PROFILE_PROPERTY(int, _pNumChaosGamesFinished)
    QUIBBO_PROFILE_PROPERTY(bool, _pAllowSocialMediaAccountConnections)
    QUIBBO_PROFILE_PROPERTY(bool, _pGotFtuePowerUpBundle)
    QUIBBO_PROFILE_PROPERTY(int, _pNumRoundsPlayed)  // the write unlocks features at their thresholds
    QUIBBO_PROFILE_PROPERTY(bool, _pShowFtueModuleProfile)
    QUIBBO_PROFILE_PROPERTY(bool, _pShowFtueChaosBubble)
    QUIBBO_PROFILE_PROPERTY(bool, _pShowFtueChaosButton)
    QUIBBO_PROFILE_PROPERTY(bool, _pShowFtueChaosSelection)
    QUIBBO_PROFILE_PROPERTY(bool, _pInitialNotificationSetup)
    QUIBBO_PROFILE_PROPERTY(DateTime, _pCoinAdDate)
    QUIBBO_PROFILE_PROPERTY(int, _pCoinAdWatches)
    QUIBBO_PROFILE_PROPERTY(DateTime, _pSpinsAdDate)
    QUIBBO_PROFILE_PROPERTY(int, _pSpinsAdWatches)
    QUIBBO_PROFILE_PROPERTY(std::string, _pLastEnteredChapterPortal)
    QUIBBO_PROFILE_PROPERTY(float, _pAIBaseReactionSpeed)
    QUIBBO_PROFILE_PROPERTY(bool, _pDebugOverlay)
    QUIBBO_PROFILE_PROPERTY(int, _pSelectedPowerUp)
    QUIBBO_PROFILE_PROPERTY(DateTime, _pNextGiftBoxReadyDate)
    QUIBBO_PROFILE_PROPERTY(bool, _pVisitedShop)
    QUIBBO_PROFILE_PROPERTY(int, _pUndoUseCount)
    QUIBBO_PROFILE_PROPERTY(bool, _pShowNewVersionPopup)
    QUIBBO_PROFILE_PROPERTY(bool, _pTamsisDailyCoinsActive)
    QUIBBO_PROFILE_PROPERTY(int, _pTamsisDailyCoinsCollected)
    QUIBBO_PROFILE_PROPERTY(DateTime, _pTamsisDailyCoinsFirstClaimTime)
    QUIBBO_PROFILE_PROPERTY(DateTime, _pTamsisDailyCoinsExpireTime)
    QUIBBO_PROFILE_PROPERTY(int, _pNumTimesShownQuibbyTastic)
    QUIBBO_PROFILE_PROPERTY(bool, _pHasShownNotificationsPopup)

    // The equipped chat emojis and phrases, in the order equipped.
    static std::vector<std::string> _pEquippedEmojiIDs();
    static std::vector<std::string> _pEquippedPhraseIDs();

    // --- Events ---
    static Event<>& _OnDailySpinReady();
    static Event<int>& _OnCoinsChanged();
    static Event<int>& _OnKeysChanged();
    static Event<int>& _OnDailySpinExtraSpinsChanged();
    static Event<bool>& _OnFullGameUnlockedChanged();
    static Event<bool>& _OnTamsisDailyCoinsActiveChanged();
    static Event<DateTime>& _OnPlayerDoBChanged();
    // Every change of the player's name (the start-up component forwards it to the sign-in service).
    static Event<std::string>& _OnPlayerNameChanged();

    // --- State of this run only ---
    static ControllerPlayerProfile* _pInstance();
    static int _pPendingCoinSpendAmount();
    static void _pPendingCoinSpendAmount(int amount);
    static std::string _pPendingCoinSpendID();
    static void _pPendingCoinSpendID(std::string id);
    // This run's counts of online games, next to the stored ones.
    static inline int _numClassicGamesAttemptedSesh = 0, _numClassicGamesStartedSesh = 0,
                      _numClassicGamesFinishedSesh = 0;
    static inline int _numChaosGamesAttemptedSesh = 0, _numChaosGamesStartedSesh = 0, _numChaosGamesFinishedSesh = 0;

    // --- Currencies and power-ups ---
    static bool CanAffordCoins(int coins);
    // Takes the coins, never below 0, and reports the amount asked.
    static void SpendCoins(int amount, eSpendCoinsPlacement placement, const std::string& itemID);
    static bool CanAffordKeys(int amount);
    // Takes the keys without a floor.
    static void SpendKeys(int amount, eSpendKeysPlacement placement, const std::string& itemID);
    static int GetPowerUpCount(const std::string& id);
    static void SetPowerUpCount(const std::string& id, int value);
    static void IncreasePowerUpCount(const std::string& id, int numToAdd);
    static void UnlockFullGame();
    static void RelockFullGame();

    // --- Leaderboard bookkeeping, per leaderboard id ---
    static bool LeaderboardIDExists(const std::string& id);
    static bool LeaderboardEndTimeExists(const std::string& id);
    static bool LeaderboardThresholdExists(const std::string& id);
    static bool LeaderboardScoreExists(const std::string& id);
    static bool LeaderboardPositionsExists(const std::string& id);
    // Joins a board; entries already there are kept.
    static void LeaderboardAdd(const std::string& id, const std::string& serverID, const DateTime& endTime);
    static std::string LeaderboardGetServerUID(const std::string& id);
    static DateTime LeaderboardGetEndTime(const std::string& id);
    // Replaces a stored end time only.
    static void LeaderboardSetEndTime(const std::string& id, const DateTime& endTime);
    static void LeaderboardThresholdIncrease(const std::string& id, int value);
    static void LeaderboardThresholdSet(const std::string& id, int value);
    static int LeaderboardGetThreshold(const std::string& id);
    static void LeaderboardScoreIncrease(const std::string& id, int value);
    static void LeaderboardScoreSet(const std::string& id, int value);
    static int LeaderboardGetScore(const std::string& id);
    static void LeaderboardSetPosition(const std::string& id, int position);
    static int LeaderboardGetPosition(const std::string& id);
    static void LeaderboardReset(const std::string& id);
    static void LeaderboardResetAll();
    // Sends the player's public details to the leaderboard service once set up and signed in.
    static void SaveUserToLeaderboards();

    // --- Daily timers and windows ---
    static bool _pIsDailySpinReady();
    static bool _pIsDailyBonusReady();
    static void CheckDailyBonusReset();
    static void DailyBonusCollected();
    static bool _pIsGiftBoxReady();
    static TimeSpan _pTimeUntilGiftBoxReady();
    static void ResetGiftBoxTimer();
    static void CheckResetCoinAdDate();
    static void CheckResetSpinsAdDate();
    static void InitialiseTamsisDailyCoins();
    static bool CheckCanGiveTamsisDailyCoins();
    static void TamsisDailyCoinsClaimed();
    // The days of a daily-coins run; the bit set of claimed days holds at most 32.
    static int TamsisDailyCoinsDays();

    // --- Progress counters and small records ---
    static void IncreaseDuelWins();
    static bool GetCodeRedeemed(const std::string& code);
    static void SetCodeRedeemed(const std::string& code);

    // --- Records, made on first request and cached for the run ---
    // The record of a configured chapter. An id that the configuration does not know is logged and gets an empty
    // record that never writes anything.
    static ChapterSaveData& GetChapterSaveData(const std::string& chapterID);
    // The record of a chapter whose content the caller holds.
    static ChapterSaveData& GetChapterSaveData(const IChapterContent& chapter);
    // Removes the record's key and forgets the record.
    static void DeleteChapterSaveData(const std::string& chapterID);
    static CollectionItemSaveData& GetCollectionItemSaveData(const CollectionItem& item);
    static void DeleteCollectionItemSaveData(const CollectionItem& item);
    static EventSeasonSaveData& GetEventSeasonSaveData(eEventSeason season);

    // --- Equipped cosmetics ---
    // The equipped items, none for an unknown id; writing one writes its id (none writes the empty text).
    static const Avatar* _pPlayerAvatar();
    static void _pPlayerAvatar(const Avatar* item);
    static const Frame* _pPlayerFrame();
    static void _pPlayerFrame(const Frame* item);
    static const Banner* _pPlayerBanner();
    static void _pPlayerBanner(const Banner* item);
    static const SocialChatStyle* _pPlayerChatStyle();
    static void _pPlayerChatStyle(const SocialChatStyle* item);
    static const Medal* _pPlayerShowcaseMedal();
    static void _pPlayerShowcaseMedal(const Medal* medal);
    // Equips or unequips; an unequipped single slot gets a random item owned by default.
    static void SetCollectionItemSelected(const CollectionItem& item, bool selected);
    static bool GetCollectionItemSelected(const CollectionItem& item);

    // --- Collections and decks ---
    // Flags in the device settings store, under "ColCatRewCl_" + collection type + "_" + category id.
    static bool GetHasClaimedCollectionCategoryReward(eCollectionType collection, const std::string& categoryID);
    static void SetHasClaimedCollectionCategoryReward(eCollectionType collection, const std::string& categoryID,
                                                      bool hasClaimed);
    // Marks the symbol matched in the collectable deck of the image set; the last one completes the deck.
    static void NotifySymbolMatched(eImageSet imageSet, const std::string& symbolID);

    // --- Start-up and session ---
    // Runs once when the app loads, before any scene.
    static void StaticInit();
    static void SessionStart();
    static void MigrateLevelProgressFromOldMapLevel();
    // Fills the empty cosmetic slots and the absent emoji and phrase lists from the collections' defaults.
    static void GiveDefaultCosmetics();
    // The migration over the given story chapters, first chapter first; none ends the list.
    static void MigrateLevelProgressFromOldMapLevel(const std::vector<const IChapterContent*>& chapters);
    static void PlayerSetup();
    static int _pPlayerAge();
    static bool _pIsPlayerAdult();
    static float _pSessionTime();
    static float _pTotalSessionTime();
    static int GetAIBalancingModifier() { return 1; }
    static void OnEndSession();
    // Forgets the whole profile: every stored key, every cached value and record, and the feature permissions.
    void ResetAll(bool withSessionStart);
    // Once a second: raises _OnDailySpinReady when the spin has just become ready.
    void CheckDailySpinReady();

    // The start-up job: finished once the first-run player setup is done.
    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override;

    // Drops every cached value and record, so that each reads the store again at its next use.
    static void ForgetCachedValues();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Values;
    static Values& V();
    static std::unique_ptr<Values>& ValuesHolder();

    bool _wasDailySpinReady = false;
    InitialisationState _initState = InitialisationState::WAITING_TO_START;
};

#undef QUIBBO_PROFILE_PROPERTY
