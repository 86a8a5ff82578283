#pragma once
// The game's own analytics layer: one operation per game event. Each builds its event's pairs, in the order that
// dashboards read them, and hands them to the analytics facade for the main adapters, which hold events sent
// before start-up ends. The event ids and keys are fixed texts of an outside interface; enumerations go as their
// member names, times as seconds.
//
//     ProjectAnalyticsFacade::OnMapLevelStart(12, "CHAPTER_2");   // "MapLevelStart", then "AnyGameStarted"
//
// Besides what the game reports, the layer raises events of its own from the app's opens and closes, play
// sessions, screen changes, ad results and remote configuration, and keeps the persisted counters and timers that
// those events carry. `Init` subscribes it once when the app loads.
#include "ads_analytics/analytics/analytics_event_data.h"
#include "platform/base/date_time.h"
#include "platform/base/enum.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

enum class eCollectionType : int;
enum class eRewardSource : int;
enum class eRewardType : int;
enum class eSpendCoinsPlacement : int;
enum class eSpendKeysPlacement : int;
enum class eLevelType : int;
enum class eGameMode : int;
enum class eGameRules : int;
enum class eMedalTier : int;
enum class eImageSet : int;
enum class eFeature : int;
enum class eObjective : int;
enum class eChaosAbility : int;
class CollectionItem;

class ProjectAnalyticsFacade {
public:
    static constexpr std::string_view LOG_TAG = "[ProjectAnalyticsFacade] ";
    QUIBBO_NESTED_ENUM(eAnyGameType, int, Unknown = 0, OnlineClassic = 1, OnlineChaos = 2, Local2Player = 3,
                       FriendsClassic = 4, FriendsChaos = 5, Story = 6, SeasonEventBoss = 7)

    // Once when the app loads: subscribes the layer's own handlers.
    static void Init();
    // Forgets the subscriptions and the unsaved state; for tests.
    static void Shutdown();

    static void SendCustomEvent(const std::string& eventID, const AnalyticsEventData& eventData);

    // --- The layer's own events ---
    static void OnFirstLaunch(const DateTime& launchDateTime);
    static void OnVersionUpdate(bool updated, int oldVersion, int newVersion);
    static void OnSessionTime(float sessionTime, float totalSessionTime);
    static void OnBeginSession();
    static void OnButtonPressed(const std::string& buttonID);
    static void OnAnyGameStarted(eAnyGameType gameType);

    static int _pSessionCount();
    static int _pDaysCount();
    static DateTime _pFirstSessionDay();
    static DateTime _pLastSessionDay();
    static int _pLifetimeAdsWatchedCount();
    static int _pSessionAdsWatchedCount();
    static DateTime _pToday();

    // --- Progress, economy and meta ---
    static void OnPlayerProfileSetup(int age, const std::string& avatarID,
                                     const std::vector<std::string>& filteredNames);
    static void OnHavingFun(const std::string& answer);
    static void OnItemEquipped(const std::string& itemID, eCollectionType type);
    static void OnRewardReceived(eRewardSource source, eRewardType type, const std::optional<std::string>& id,
                                 int count);
    static void OnSpendCoins(int amount, int balanceBeforeSpend, eSpendCoinsPlacement placement,
                             const std::string& itemID);
    static void OnSpendKeys(int amount, int balanceBeforeSpend, eSpendKeysPlacement placement,
                            const std::string& itemID);
    static void OnMapLevelStart(int levelNumber, const std::string& chapterID);
    struct MapLevelEnd {
        int levelNumber = 0;
        std::string chapterID;
        eLevelType levelType{};
        bool won = false;
        int score = 0, stars = 0;
        // Power-up id to number used, in order; none sends no "_Used" pairs.
        std::optional<std::vector<std::pair<std::string, int>>> powerUpsUsed;
        int playerMatches = 0;
        float aiReactionSpeed = 0, timeRemaining = 0;
        int aiMatches = 0, playerHealth = 0, bossHealth = 0, undosUsed = 0;
        int keepPlayingUsedCoins = 0, keepPlayingUsedAds = 0, coinsRemaining = 0;
    };
    static void OnMapLevelEnd(const MapLevelEnd& level);
    static void OnMapLevelQuit(int levelNumber, const std::string& chapterID, int playerMatches);
    static void OnQuitGame(eGameMode gameMode, int playerMatches);
    static void OnSeasonEventBossStart(const std::string& seasonEvent, int collectables);
    static void OnSeasonEventBossEnd(const std::string& seasonEvent, int collectables);
    static void OnVaultChestOpened(int chestNumber);
    // The quest's difficulty enumeration belongs to the daily quests; its member name is sent.
    template <typename Difficulty>
    static void OnDailyQuestComplete(eObjective questObjectiveID, Difficulty difficulty) {
        SendDailyQuest("DailyQuestComplete", questObjectiveID, std::string(EnumName(difficulty)));
    }
    template <typename Difficulty>
    static void OnDailyQuestClaimed(eObjective questObjectiveID, Difficulty difficulty) {
        SendDailyQuest("DailyQuestClaimed", questObjectiveID, std::string(EnumName(difficulty)));
    }
    static void OnAllDailyQuestsCompleteBonusClaimed();
    static void OnDailySpinPlayed();
    static void OnDailyPuzzlePlayed();
    static void OnMedalUpgraded(const std::string& medalID, eMedalTier upgradeLevel);
    static void OnMedalClaimed(const std::string& medalID, eMedalTier medalLevel);
    static void OnDeckClaimed(eImageSet imageSet);
    static void OnDeckCompleted(const std::string& deckID);
    static void OnProfileVisited();
    static void OnCollectionItemUnlocked(const CollectionItem& item);
    static void OnFtueComplete(int id, const std::string& name);
    static void OnVolumeMusic(float volume);
    static void OnVolumeSfx(float volume);
    static void OnVibrateToggle(bool newState);
    static void OnLocalPushNotificationsToggle(bool newState);
    static void OnFeatureUnlocked(eFeature featureName);

    // --- Multiplayer and friends ---
    struct LocalGame {
        eGameRules gameRules{};
        int symbolsPerCard = 0;
        eImageSet cardDeck{};
        int matchesToWin = 0, playerHealth = 0;
        std::string player2AvatarID;
    };
    static void OnFriendsLocalTwoPlayerStartGame(const LocalGame& game);
    static void OnFriendsLocalTwoPlayerEndGame(const LocalGame& game);
    static void OnFriendRequestSent(int friendCount, const std::string& friendId, bool success);
    static void OnFriendRequestAccepted(int friendCount, const std::string& friendId, bool success);
    static void OnFriendRequestDeclined(int friendCount, const std::string& friendId, bool success);
    static void OnFriendRequestCancelled(int friendCount, const std::string& friendId, bool success);
    static void OnFriendDeleted(int friendCount, const std::string& friendId, bool success);
    static void OnFriendJoinedGameByName(bool success, const std::string& region, const std::string& roomName);
    static void OnFriendHostedGameCreate(bool success);
    static void OnFriendHostedGameStart();
    static void OnFriendHostedGameFinish(bool won);
    static void OnRequestRandomMpGame(bool classic);
    static void OnStartRandomMpGame(bool classic, bool realOpponent, int players);
    static void OnFinishRandomMpGame(bool classic, bool realOpponent, bool won, bool quit, int spellsUsed,
                                     int spellsHitUs, int players);
    static void OnMatchmakingRankChanged(int oldBracket, int newBracket);
    static void OnMpMagicAppear(int countInMatch, eChaosAbility type);
    static void OnMpMagicClaim(int countInMatch, eChaosAbility type);
    static void OnMpMagicUsed(int countInMatch, eChaosAbility type);

private:
    static void SendDailyQuest(const char* eventID, eObjective objective, const std::string& difficulty);
};
