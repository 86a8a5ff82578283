/*
 * Holds the configuration as plain members with starting values, and wraps them in static
 * functions that read whichever record is published. Data flows one way: the described fields are
 * filled, OnLoaded derives the remaining tables, and Publish makes the record visible to the
 * accessors. Single values and most lists are returned as copies, while the large tables are
 * returned as pointers into the record, which are null without one and end with it. Member
 * starting values and accessor fallbacks are two separate sets of numbers, and several of them
 * differ on purpose of use: one fills a fresh record, the other answers when there is no record.
 */
#pragma once
// The one configuration record of the game: every tuning number of scoring, economy, timings and feature unlocks,
// and the content tables (chapters, card sets, symbol images, power-ups, rewards, quests, wheels, leaderboards,
// opponents, collections, event seasons). It is loaded from assets/data/ and published once at start-up; the
// served configuration may retune it in memory. Everything else reads it through the static accessors `_p...`,
// which give the published record's value, or the accessor's own fallback while none is published, and through the
// lookups, which find nothing while none is published.
//
//     const int cost = GameData::_pCoinCostLocal2Player();
//     if (const Chapter* chapter = GameData::GetChapter("TWINTROPICS")) ...
#include "content/collections/collection_datas.h"
#include "content/collections/reward.h"
#include "content/config/card_set_data.h"
#include "content/config/chapter.h"
#include "content/config/game_enums.h"
#include "content/config/game_tables.h"
#include "content/config/level.h"
#include "core/extensions/extension_methods.h"
#include "core/singletons/resources.h"
#include "platform/base/date_time.h"
#include "platform/base/describe.h"
#include "platform/base/json.h"
#include "platform/base/random.h"

#include <memory>
#include <string>
#include <vector>

// A pair of whole numbers: x the lower, y the upper.
struct IntPair {
    // Both ends start at 0, so an unfilled range reads as 0 to 0. Nothing here swaps the ends, so
    // the data must give the lower one first.
    int x = 0;
    int y = 0;
    static void Describe(TypeBuilder<IntPair>& type);
};

// The members belong to one record, while the static functions speak for the published one. Code
// that prepares a record must read its members directly, since the accessors would answer from
// another record or from their fallbacks.
class GameData : public CopyableAsset<GameData> {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "GameData - ";

    // Implements IWeightedItem so that a reward can take part in a weighted draw without the draw
    // knowing about rewards.
    struct VaultReward : IWeightedItem {
        std::string _rewardId;
        // Starts at 1, not 0, so entries that set no weight of their own have equal weights. The
        // number is a weight and not a percentage: weights in a list need not add up to 100.
        float _chanceWeight = 1;
        float _pWeight() const override { return _chanceWeight; }
        static void Describe(TypeBuilder<VaultReward>& type);
    };
    // Pairs a price limit with a discount range in percent. A range of x = 10 and y = 25 stands
    // for discounts from 10 to 25 percent.
    struct DailyDealItemDiscountBracket {
        int _maxItemCoinValue = 0;
        IntPair _percentDiscountRange;
        static void Describe(TypeBuilder<DailyDealItemDiscountBracket>& type);
    };

    // --- Content tables ---
    int _version = 1;
    AIPlayerData _aiPlayerData;
    ObjectiveData _objectiveData;
    // Built by LinkTables, not read from the data, so edits made to it by hand are lost on the
    // next linking. Its address is what Publish gives to the decks.
    CardSetData _cardSets;
    std::vector<ImageSetSource> _imageSetSources;  // as the pictures' data file gives them
    // Derived from the sources above by position and rebuilt on every linking. The lookup by image
    // set searches this vector, so a set without a source has no entry.
    std::vector<ImageDefinitionData> _imageDefinitions;
    // Derived as well, from the card sets and the definitions together; it is out of date as soon
    // as either changes without a new linking.
    std::vector<ImageRemapData> _imageRemaps;
    PowerUpData _powerUpData;
    RewardData _rewardData;
    ChestVisualData _chestVisualData;
    DailyQuestData _dailyQuestData;
    DailySpinData _dailySpinData;
    TreeLevelData _treeLevelData;
    LeaderboardData _leaderboardData;
    std::string _namesTextAsset;
    CollectionDatas _collections;
    std::vector<Chapter> _chapters;
    std::vector<EventSeason> _eventSeasons;
    std::vector<VaultReward> _vaultRewards;
    std::vector<RewardCode> _rewardCodes;
    std::vector<DailyDealItemDiscountBracket> _dailyDealItemDiscountBrackets;
    IntPair _defaultDailyDealItemDiscountPercentRange;
    IntPair _dailyDealPowerUpDiscountPercentRange;
    std::string _ftueFinger;
    std::string _ftueSpeech;

    // --- Tuning ---
    float _wrongSymbolFreezeTime = 0;
    // The starting values in this block belong to a fresh record, before any data is applied. A
    // new tuning number needs a member here, a line in Describe and an accessor with its own
    // fallback.
    int _scoreMatch = 100;
    int _scoreFastMatch = 100;
    int _scoreConsecutive3MatchStreak = 100;
    int _scorePerfectRound = 500;
    int _scorePerSecondLeft = 100;
    // On a scale of 0 to 100, unlike _storyModePostGameRVProb below, which is a fraction.
    float _tamsisBonusPercentChance = 30;
    // The entries add up to 165, so they can't be read as shares of one whole; each is a
    // percentage by itself.
    std::vector<int> _tamsisBonusRewardPercentages{40, 35, 30, 25, 20, 15};
    int _playerBaseHealth = 1500;
    int _storyModePreGameRVCoinMulti = 3;
    int _storyModePostGameRVCoinMulti = 2;
    // A fraction from 0 to 1: 0.1 is one chance in ten. Writing 10 here, as the percent fields do,
    // would be far out of range.
    float _storyModePostGameRVProb = 0.1f;
    int _undoNumFree = 3;
    float _aiBalancingDefaultBaseReactionTime = 8;
    // This and the next are relative to the player, not seconds. Applied to a reaction of 2
    // seconds, 0.9 and 1.1 give a span of 1.8 to 2.2 seconds.
    float _aiBalancingMinReactionRelativeToPlayer = 0.9f;
    float _aiBalancingMaxReactionRelativeToPlayer = 1.1f;
    // The two adjustments pull in opposite directions: 0.5 lies under 1 and 1.3 above it, and
    // their setters keep them on those sides of 1.
    float _aiBalancingPlayerMatchedAdjustment = 0.5f;
    float _aiBalancingPlayerLostAdjustment = 1.3f;
    int _defaultPlayerStartCoins = 2000;
    int _coinCostLocal2Player = 100;
    int _coinCostOnlineClassic = 300;
    int _coinCostOnlineChaos = 300;
    int _coinCostOnlineFriendsHost = 300;
    int _coinCostOnlineFriendsJoin = 300;
    int _coinCostEventSeasonBoss = 200;
    // The digit in the name of a prize list is the player count, and the starting list has that
    // many entries. They run from the highest prize down, with the last two equal here, so order
    // carries meaning.
    std::vector<int> _coinPrizesPartyPlay4{300, 200, 100, 100};
    std::vector<int> _coinPrizesPartyPlay3{300, 200, 100};
    std::vector<int> _coinPrizesPartyPlay2{300, 100};
    // Duel prizes start higher than those of party play, 500 against 300, and end at the same 100.
    std::vector<int> _coinPrizesDuel4{500, 250, 150, 100};
    std::vector<int> _coinPrizesDuel3{500, 200, 100};
    std::vector<int> _coinPrizesDuel2{500, 100};
    int _coinFreeWatchAd = 300;
    int _tamsisDailyCoinsAmount = 3000;
    int _tamsisDailyCoinsDays = 30;
    int _ticketCoinValue = 10;
    int _maxDailyAdCoins = 5;
    int _maxDailyAdSpins = 3;
    // A fresh record starts with a cost of 0, while the accessor answers 3000 when nothing is
    // published. The daily spin cost is split the same way, 0 against 300.
    int _mysteryBoxCoinCost = 0;
    int _mysteryBoxCoinValueMinimum = 2000;
    float _mysteryBoxKeyChancePercentage = 10;
    // In minutes, whereas the ticket times below are in seconds. The accessor converts it to a
    // TimeSpan, which spares callers the unit.
    int _giftBoxRegenTimeMinutes = 60;
    int _giftBoxCoins = 1000;
    int _giftBoxRoundsToUnlock = 1;
    int _dailySpinRoundsToUnlock = 5;
    int _dailyQuestsRoundsToUnlock = 7;
    int _ftueCoinsToTriggerShop = 5000;
    int _dailySpinCost = 0;
    int _dailySpinSpinsForBonus = 5;
    int _daysForReturningPlayerBonus = 5;
    int _winsToTriggerInitialRateApp = 2;
    int _winsToTriggerSubsequentRateApp = 3;
    // The three ways to keep playing, by matches, health and time, share one pattern: the amount
    // bought, the smaller amount for an ad, and the coin cost. For matches that is 3 for 200 coins
    // or 1 for an ad.
    int _keepPlayingMatchesReduction = 3;
    int _keepPlayingMatchesReductionAd = 1;
    int _keepPlayingMatchesCost = 200;
    int _keepPlayingHealthIncrease = 30;
    int _keepPlayingHealthIncreaseAd = 10;
    int _keepPlayingHealthCost = 300;
    int _keepPlayingTimeIncrease = 10;
    int _keepPlayingTimeIncreaseAd = 3;
    int _keepPlayingTimeCost = 250;
    int _keepPlayingMaxAds = 3;
    int _keepPlayingTimesToShow = 1;
    // Starts empty, as do the two rule lists after it, and their accessors fall back to empty
    // lists too. Code that picks an entry has to allow for there being none.
    std::vector<int> _validNumSymbolsPerCard{};
    std::vector<eGameRules> _gameRuleOptionsLocal2Player{};
    std::vector<eGameRules> _gameRuleOptionsOnlineMultiplayer{};
    float _timeMatchMakingWait = 3;
    float _timeOtherPlayerWait = 10;
    float _timeOtherPlayerWait3Plus = 4;
    float _timeChaosAbilitySpawn = 5;
    float _timeShowChat = 5;
    float _mpFastMatchTime = 2;
    int _mpRVCoinMulti = 2;
    // This and the next start at 0 in the record, but their accessors give 10 and 300 when none is
    // published. An unfilled record and a missing one therefore behave differently.
    float _mailNotificationAutoHideTime = 0;
    float _mailLobbyInviteTimeOutTime = 0;
    int _leaderboardTimeOut = 5;
    int _defaultPlayerStartTickets = 0;
    int _maxRegenTickets = 5;
    // One hour for a ticket. With a limit of 5 tickets, going from none to full takes 5 * 3600 =
    // 18000 seconds, or five hours.
    int _ticketRegenerateTimeSeconds = 3600;
    // Half an hour, and the extension below is equally long; they are separate fields so that each
    // can be tuned without the other.
    int _ticketBoosterTimeSeconds = 1800;
    int _ticketBoosterExtendTimeSeconds = 1800;
    int _maxDailyAdTickets = 5;
    // Empty in a fresh record, although the accessor has a list of six as its fallback. That
    // fallback doesn't step in for a published record whose list is empty.
    std::vector<float> _dailySpinPercentages{};
    int _minDataVersionNetwork = 0;
    int _minDataVersionNetPlayer = 0;
    // The one minimum version here that starts at 1; the other three start at 0. The accessors'
    // fallbacks repeat the same four numbers.
    int _minDataVersionNetGame = 1;
    int _minDataVersionNetSessionProps = 0;
    std::string _imgFrameFb;
    std::string _imgBannerFb;
    std::vector<float> _cardRotationSpeeds{};
    std::vector<float> _symbolRotationSpeeds{};
    std::vector<float> _symbolPulseSpeeds{};

    // Player names that stand in for the reserved ones: their looks are fixed.
    struct ReservedName {
        // After the name come the four ids of a fixed look, the same four that
        // GetCollectionItemsForName gives back through its parameters.
        std::string _name, _avatarID, _frameID, _bannerID, _chatStyleID;
        static void Describe(TypeBuilder<ReservedName>& type);
    };
    std::vector<ReservedName> _reservedPlayerNames;

    static void Describe(TypeBuilder<GameData>& type);

    // --- The published record ---
    static GameData* _pInstance() { return Published(); }
    // Publishes the record, and with it its card-set table for the decks.
    static void Publish(std::shared_ptr<GameData> data);
    // For callers that need the record to outlive a later Publish. The bare pointer from
    // _pInstance gives no such hold.
    static std::shared_ptr<GameData> _pPublished();

    // --- Accessors ---
    static int _pVersion() { return Published() ? Published()->_version : 0; }
    // Returns a copy of all power-ups, so changes to the result don't reach the record. Calling it
    // inside a loop copies the list each time; take it once before the loop.
    static std::vector<PowerUp> _pPowerUps() {
        return Published() ? Published()->_powerUpData._powerUps : std::vector<PowerUp>();
    }
    // The table accessors from here on return a pointer into the record and have no fallback
    // table, so callers must test for null. The pointer must not be kept past the next Publish.
    static const RewardData* _pRewards() { return Published() ? &Published()->_rewardData : nullptr; }
    static const ChestVisualData* _pChestVisualData() { return Published() ? &Published()->_chestVisualData : nullptr; }
    static const DailyQuestData* _pDailyQuests() { return Published() ? &Published()->_dailyQuestData : nullptr; }
    static const DailySpinData* _pDailySpinData() { return Published() ? &Published()->_dailySpinData : nullptr; }
    static const TreeLevelData* _pTreeLevelData() { return Published() ? &Published()->_treeLevelData : nullptr; }
    static const LeaderboardData* _pLeaderboardData() { return Published() ? &Published()->_leaderboardData : nullptr; }
    static const std::string* _pNamesTextAsset() { return Published() ? &Published()->_namesTextAsset : nullptr; }
    static const CollectionDatas* _pCollections() { return Published() ? &Published()->_collections : nullptr; }
    static const std::vector<Chapter>* _pChapters() { return Published() ? &Published()->_chapters : nullptr; }
    static const std::vector<EventSeason>* _pEventSeasons() {
        return Published() ? &Published()->_eventSeasons : nullptr;
    }
    static const std::string* _pFtueFinger() { return Published() ? &Published()->_ftueFinger : nullptr; }
    static const std::string* _pFtueSpeech() { return Published() ? &Published()->_ftueSpeech : nullptr; }
    static const std::string* _pFacebookFriendFrame() { return Published() ? &Published()->_imgFrameFb : nullptr; }
    static const std::string* _pFacebookFriendBanner() { return Published() ? &Published()->_imgBannerFb : nullptr; }
    // Turns the minutes of the record into a time span: 60 becomes one hour. Without a record the
    // wait is zero, not the 60 minutes a fresh record starts with.
    static TimeSpan _pGiftBoxRegenTime() {
        return Published() ? TimeSpan::FromMinutes(Published()->_giftBoxRegenTimeMinutes) : TimeSpan::Zero();
    }
    // The fallback is 2 while the member starts at 0. When changing a default, decide which of the
    // two cases is meant, as they are set in different places.
    static float _pWrongSymbolFreezeTime() { return Published() ? Published()->_wrongSymbolFreezeTime : 2; }
    static int _pScoreMatch() { return Published() ? Published()->_scoreMatch : 100; }
    static int _pScoreFastMatch() { return Published() ? Published()->_scoreFastMatch : 100; }
    static int _pScoreConsecutive3MatchStreak() {
        return Published() ? Published()->_scoreConsecutive3MatchStreak : 100;
    }
    static int _pScorePerfectRound() { return Published() ? Published()->_scorePerfectRound : 500; }
    static int _pScorePerSecondLeft() { return Published() ? Published()->_scorePerSecondLeft : 100; }
    static float _pTamsisBonusPercentChance() { return Published() ? Published()->_tamsisBonusPercentChance : 30; }
    // The list accessors that return by value build their fallback afresh on each call, so no
    // shared list can be changed by a caller.
    static std::vector<int> _pTamsisBonusRewardPercentages() {
        return Published() ? Published()->_tamsisBonusRewardPercentages : std::vector<int>{40, 35, 30, 25, 20, 15};
    }
    static int _pPlayerBaseHealth() { return Published() ? Published()->_playerBaseHealth : 1500; }
    // The fallback multiplier is 1, which leaves an amount unchanged: 200 coins stay 200 without a
    // record, while the member's starting value of 3 would make them 600.
    static int _pStoryModePreGameRVCoinMulti() { return Published() ? Published()->_storyModePreGameRVCoinMulti : 1; }
    static int _pStoryModePostGameRVCoinMulti() { return Published() ? Published()->_storyModePostGameRVCoinMulti : 1; }
    // Falls back to 0, a chance that never comes up, where a fresh record starts at 0.1.
    static float _pStoryModePostGameRVProb() { return Published() ? Published()->_storyModePostGameRVProb : 0; }
    static int _pUndoNumFree() { return Published() ? Published()->_undoNumFree : 3; }
    static float _pAiBalancingDefaultBaseReactionTime() {
        return Published() ? Published()->_aiBalancingDefaultBaseReactionTime : 8;
    }
    static float _pAiBalancingMinReactionRelativeToPlayer() {
        return Published() ? Published()->_aiBalancingMinReactionRelativeToPlayer : 0.9f;
    }
    static float _pAiBalancingMaxReactionRelativeToPlayer() {
        return Published() ? Published()->_aiBalancingMaxReactionRelativeToPlayer : 1.1f;
    }
    static float _pAiBalancingPlayerMatchedAdjustment() {
        return Published() ? Published()->_aiBalancingPlayerMatchedAdjustment : 0.5f;
    }
    static float _pAiBalancingPlayerLostAdjustment() {
        return Published() ? Published()->_aiBalancingPlayerLostAdjustment : 1.3f;
    }
    static int _pDefaultPlayerStartCoins() { return Published() ? Published()->_defaultPlayerStartCoins : 2000; }
    static int _pCoinCostLocal2Player() { return Published() ? Published()->_coinCostLocal2Player : 100; }
    static int _pCoinCostOnlineClassic() { return Published() ? Published()->_coinCostOnlineClassic : 300; }
    static int _pCoinCostOnlineChaos() { return Published() ? Published()->_coinCostOnlineChaos : 300; }
    static int _pCoinCostOnlineFriendsHost() { return Published() ? Published()->_coinCostOnlineFriendsHost : 300; }
    static int _pCoinCostOnlineFriendsJoin() { return Published() ? Published()->_coinCostOnlineFriendsJoin : 300; }
    static int _pCoinCostEventSeasonBoss() { return Published() ? Published()->_coinCostEventSeasonBoss : 200; }
    static std::vector<int> _pCoinPrizesPartyPlay4() {
        return Published() ? Published()->_coinPrizesPartyPlay4 : std::vector<int>{300, 200, 100, 100};
    }
    static std::vector<int> _pCoinPrizesPartyPlay3() {
        return Published() ? Published()->_coinPrizesPartyPlay3 : std::vector<int>{300, 200, 100};
    }
    static std::vector<int> _pCoinPrizesPartyPlay2() {
        return Published() ? Published()->_coinPrizesPartyPlay2 : std::vector<int>{300, 100};
    }
    static std::vector<int> _pCoinPrizesDuel4() {
        return Published() ? Published()->_coinPrizesDuel4 : std::vector<int>{500, 250, 150, 100};
    }
    static std::vector<int> _pCoinPrizesDuel3() {
        return Published() ? Published()->_coinPrizesDuel3 : std::vector<int>{500, 200, 100};
    }
    static std::vector<int> _pCoinPrizesDuel2() {
        return Published() ? Published()->_coinPrizesDuel2 : std::vector<int>{500, 100};
    }
    // Falls back to 100, a third of the 300 a fresh record starts with.
    static int _pCoinFreeWatchAd() { return Published() ? Published()->_coinFreeWatchAd : 100; }
    static int _pTamsisDailyCoinsAmount() { return Published() ? Published()->_tamsisDailyCoinsAmount : 3000; }
    static int _pTamsisDailyCoinsDays() { return Published() ? Published()->_tamsisDailyCoinsDays : 30; }
    static int _pTicketCoinValue() { return Published() ? Published()->_ticketCoinValue : 10; }
    static int _pMaxDailyAdCoins() { return Published() ? Published()->_maxDailyAdCoins : 5; }
    static int _pMaxDailyAdSpinx() { return Published() ? Published()->_maxDailyAdSpins : 3; }
    static int _pMysteryBoxCoinCost() { return Published() ? Published()->_mysteryBoxCoinCost : 3000; }
    static int _pMysteryBoxCoinValueMinimum() { return Published() ? Published()->_mysteryBoxCoinValueMinimum : 2000; }
    static float _pMysteryBoxKeyChancePercentage() {
        return Published() ? Published()->_mysteryBoxKeyChancePercentage : 10;
    }
    // Falls back to 0, so without a record the box is worth no coins, against 1000 in a fresh one.
    static int _pGiftBoxCoins() { return Published() ? Published()->_giftBoxCoins : 0; }
    static int _pGiftBoxRoundsToUnlock() { return Published() ? Published()->_giftBoxRoundsToUnlock : 1; }
    static int _pDailySpinRoundsToUnlock() { return Published() ? Published()->_dailySpinRoundsToUnlock : 5; }
    static int _pDailyQuestsRoundsToUnlock() { return Published() ? Published()->_dailyQuestsRoundsToUnlock : 7; }
    static int _pFtueCoinsToTriggerShop() { return Published() ? Published()->_ftueCoinsToTriggerShop : 5000; }
    static int _pDailySpinCost() { return Published() ? Published()->_dailySpinCost : 300; }
    static int _pDailySpinSpinsForBonus() { return Published() ? Published()->_dailySpinSpinsForBonus : 5; }
    static int _pDaysForReturningPlayerBonus() { return Published() ? Published()->_daysForReturningPlayerBonus : 5; }
    // Without a record it takes 4 wins here and 20 for the next accessor, against 2 and 3 in a
    // fresh record, so the missing record is the more reserved case.
    static int _pWinsToTriggerInitialRateApp() { return Published() ? Published()->_winsToTriggerInitialRateApp : 4; }
    static int _pWinsToTriggerSubsequentRateApp() {
        return Published() ? Published()->_winsToTriggerSubsequentRateApp : 20;
    }
    static int _pKeepPlayingMatchesReduction() { return Published() ? Published()->_keepPlayingMatchesReduction : 3; }
    static int _pKeepPlayingMatchesReductionAd() {
        return Published() ? Published()->_keepPlayingMatchesReductionAd : 1;
    }
    static int _pKeepPlayingMatchesCost() { return Published() ? Published()->_keepPlayingMatchesCost : 200; }
    static int _pKeepPlayingHealthIncrease() { return Published() ? Published()->_keepPlayingHealthIncrease : 30; }
    static int _pKeepPlayingHealthIncreaseAd() { return Published() ? Published()->_keepPlayingHealthIncreaseAd : 10; }
    static int _pKeepPlayingHealthCost() { return Published() ? Published()->_keepPlayingHealthCost : 300; }
    static int _pKeepPlayingTimeIncrease() { return Published() ? Published()->_keepPlayingTimeIncrease : 10; }
    static int _pKeepPlayingTimeIncreaseAd() { return Published() ? Published()->_keepPlayingTimeIncreaseAd : 3; }
    static int _pKeepPlayingTimeCost() { return Published() ? Published()->_keepPlayingTimeCost : 250; }
    static int _pKeepPlayingMaxAds() { return Published() ? Published()->_keepPlayingMaxAds : 3; }
    // Falls back to 3, while a fresh record starts at 1.
    static int _pKeepPlayingTimesToShow() { return Published() ? Published()->_keepPlayingTimesToShow : 3; }
    static std::vector<int> _pValidNumSymbolsPerCard() {
        return Published() ? Published()->_validNumSymbolsPerCard : std::vector<int>{};
    }
    static std::vector<eGameRules> _pGameRuleOptionsLocal2Player() {
        return Published() ? Published()->_gameRuleOptionsLocal2Player : std::vector<eGameRules>{};
    }
    static std::vector<eGameRules> _pGameRuleOptionsOnlineMultiplayer() {
        return Published() ? Published()->_gameRuleOptionsOnlineMultiplayer : std::vector<eGameRules>{};
    }
    static float _pTimeMatchMakingWait() { return Published() ? Published()->_timeMatchMakingWait : 3; }
    static float _pTimeOtherPlayerWait() { return Published() ? Published()->_timeOtherPlayerWait : 10; }
    static float _pTimeOtherPlayerWait3Plus() { return Published() ? Published()->_timeOtherPlayerWait3Plus : 4; }
    static float _pTimeChaosAbilitySpawn() { return Published() ? Published()->_timeChaosAbilitySpawn : 5; }
    static float _pTimeShowChat() { return Published() ? Published()->_timeShowChat : 5; }
    static float _pMpFastMatchTime() { return Published() ? Published()->_mpFastMatchTime : 2; }
    // As with the story mode multipliers, the fallback of 1 leaves the prize as it was.
    static int _pMPRVCoinMulti() { return Published() ? Published()->_mpRVCoinMulti : 1; }
    static float _pMailNotificationAutoHideTime() {
        return Published() ? Published()->_mailNotificationAutoHideTime : 10;
    }
    static float _pMailLobbyInviteTimeOutTime() { return Published() ? Published()->_mailLobbyInviteTimeOutTime : 300; }
    static int _pLeaderboardTimeOut() { return Published() ? Published()->_leaderboardTimeOut : 5; }
    static int _pDefaultPlayerStartTickets() { return Published() ? Published()->_defaultPlayerStartTickets : 0; }
    static int _pMaxRegenTickets() { return Published() ? Published()->_maxRegenTickets : 5; }
    static int _pTicketRegenerateTimeSeconds() {
        return Published() ? Published()->_ticketRegenerateTimeSeconds : 3600;
    }
    static int _pTicketBoosterTimeSeconds() { return Published() ? Published()->_ticketBoosterTimeSeconds : 1800; }
    static int _pTicketBoosterExtendTimeSeconds() {
        return Published() ? Published()->_ticketBoosterExtendTimeSeconds : 1800;
    }
    static int _pMaxDailyAdTickets() { return Published() ? Published()->_maxDailyAdTickets : 5; }
    // The fallback climbs to 100 in steps of 20, 20, 20, 20, 10 and 10. Its entries are running
    // totals in form, so inserting one means adjusting those around it.
    static std::vector<float> _pDailySpinPercentages() {
        return Published() ? Published()->_dailySpinPercentages : std::vector<float>{20, 40, 60, 80, 90, 100};
    }
    static int _pMinDataVersionNetwork() { return Published() ? Published()->_minDataVersionNetwork : 0; }
    static int _pMinDataVersionNetPlayer() { return Published() ? Published()->_minDataVersionNetPlayer : 0; }
    static int _pMinDataVersionNetGame() { return Published() ? Published()->_minDataVersionNetGame : 1; }
    static int _pMinDataVersionNetSessionProps() {
        return Published() ? Published()->_minDataVersionNetSessionProps : 0;
    }

    // The balancing values that can be set: nothing happens while no record is published.
    static void _pAiBalancingMinReactionRelativeToPlayer(float value);
    // The setters share their names with the getters and differ only by the argument. They change
    // the record in memory and leave the data it was loaded from as it is.
    static void _pAiBalancingMaxReactionRelativeToPlayer(float value);
    // The stored value can differ from the one passed in, because it is brought into 0 to 1; read
    // it back through the getter when the exact number matters.
    static void _pAiBalancingPlayerMatchedAdjustment(float value);
    static void _pAiBalancingPlayerLostAdjustment(float value);

    // Returns a reference to a list that lives as long as the program, so it works before anything
    // is published.
    static const std::vector<std::string>& _pMarvikLocales();

    // The deck of generated opponents' names, dealt by `GetNextPlayerName`; never saved.
    const std::vector<std::string>& _pPlayerNames() const { return _playerNames; }
    // Not static, so it acts on the record it is called on, which need not be the published one.
    // Taking the names by value lets a caller move in a long list without copying it; references
    // into the old deck no longer hold afterwards.
    void _pPlayerNames(std::vector<std::string> names) { _playerNames = std::move(names); }

    // --- Lookups: chapters and levels ---
    static const Chapter* GetChapter(const std::string& id);
    // Depends on the chapter's id in the data. If that id changes there, this finds nothing and
    // returns null.
    static const Chapter* _pChapterQuibbysVillage() { return GetChapter("QUIBBYSVILLAGE"); }
    static const Chapter* GetChapterForBoss(eBoss boss);
    // Gives two results: the chapter as the return value and the level through levelIndex. Check
    // the chapter for null before using the index.
    static const Chapter* GetChapterAndLevel(eFeature feature, int& levelIndex);
    // Passes count from 0 and the boss closes each run of ten levels: pass 0 gives level 10, pass
    // 1 gives 20 and pass 2 gives 30.
    static int GetLevelNumberForBoss(int mapPass) { return mapPass * 10 + 10; }

    // --- Cards and symbols ---
    static const CardSet* GetCardSet(eCardSet value);
    static eImageSet GetImageSetFromCardSet(eCardSet value);
    static int GetMaxCardSetCount();
    static const ImageRemapData* GetImageRemapData(eCardSet value);
    // The logging flag has no default here, so callers must say whether a missing set is an error,
    // unlike GetReward below, which logs unless told otherwise.
    static const ImageDefinitionData* GetImageDefinitionData(eImageSet value, bool logErrorIfNotFound);
    static const ImageDefinition* GetImageDefinition(eImageSet value, const std::string& id);
    // Appends the pictures of the card set's symbols that meet the objective.
    static void GetMatchingSymbols(eObjective objective, eCardSet cardSet, eImageSet imageSet,
                                   std::vector<std::string>& images);
    static eCardSet GetSelectedCardSet(eImageSet imageSet, int symbolsPerCard);
    static float GetCardRotationSpeed(int speed);
    static float GetSymbolRotationSpeed(int speed);
    static float GetSymbolPulseSpeed(int speed);

    // --- Objectives, opponents, power-ups, rewards ---
    static const Objective* GetObjective(eObjective objective);
    static const AIPlayer* GetAIPlayer(const std::string& id);
    static const PowerUp* GetPowerUp(const std::string& id);
    static int GetPowerUpIndex(const std::string& id);
    static void GetPowerUps(std::vector<PowerUp>& list);
    // Pass false when only asking whether an id exists, so that an expected miss is not logged.
    // The result can be null either way.
    static const Reward* GetReward(const std::string& id, bool logErrorIfNotFound = true);
    static std::string GetRandomVaultRewardID();
    static const RewardCode* GetRewardCode(const std::string& code);
    // The discount range (lowest, highest percent) of an item deal by the item's price, and of a power-up deal.
    static IntPair GetDailyDealCollectionItemPercentDiscountRange(int itemCoinCost);
    static IntPair GetDailyDealPowerUpPercentDiscountRange();
    // The generator comes from the caller by reference because drawing a number advances its
    // state. Results therefore depend on what was drawn from it before.
    static int GetDailyDealCollectionItemPercentDiscount(int itemCoinCost, RandomGenerator& random);
    static int GetDailyDealPowerUpPercentDiscount(RandomGenerator& random);

    // --- Event seasons ---
    static EventSeason* GetEventSeason(eEventSeason season);
    // The answer is about one named season; GetActiveEventSeason below starts from no season and
    // returns null when it finds none.
    static bool IsEventSeasonActive(eEventSeason season);
    static EventSeason* GetActiveEventSeason();
    static EventSeason* GetEventSeasonWithin7DaysAfterEnded();
    // Returns nothing, so a caller has to ask IsEventSeasonActive to learn the outcome.
    static void ForceOnlyEventSeasonActive(eEventSeason season);

    // --- The alternative title and generated opponents ---
    static bool IsMarvikLocale();
    static std::string GetNextPlayerName();
    void LoadPlayerAiNames();
    // Hands back four ids through reference parameters that all have the same type, so the
    // compiler won't notice two swapped arguments. The order is avatar, frame, banner, chat style.
    static void GetCollectionItemsForName(const std::string& name, std::string& avatarId, std::string& frameId,
                                          std::string& bannerId, std::string& chatStyleId);
    // The hash of a name that picks its looks: the same on every device.
    static std::int32_t NameHash(std::string_view name);

    // --- Served configuration ---
    // Applies every game-data section of the served configuration's root; none means it is not ready yet.
    void ApplyRemoteConfig(const JsonPtr& configRoot);

    // Makes the symbol pictures and the card sets, links levels to their chapters, builds the collections'
    // lookups and numbers the seasons' tiers, then has the seasons follow the save data. Runs after loading and
    // after any change of the tables.
    void OnLoaded();
    // The two halves of OnLoaded. Linking touches nothing but the record, so a record filled on a thread of its
    // own is linked there; the seasons' following of the save data is the main thread's.
    void LinkTables();
    void FollowSaveData();

private:
    // Private, so outside code goes through _pInstance or the accessors. It is the one place where
    // they learn whether a record exists.
    static GameData* Published();
    // Left out of Describe, so it is not read from the data file with the other fields and starts
    // empty in a fresh record.
    std::vector<std::string> _playerNames;
};
