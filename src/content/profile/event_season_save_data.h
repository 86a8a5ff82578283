#pragma once
// The player's part in one seasonal event: the collectables owned (the season leaderboard's score), a small pool of
// collectables waiting to be picked up, the highest reward tier claimed and which of the season's introductions
// have been shown. It is stored as one compact JSON text under "ESD_" + the season's member name in the save
// store's global group, with the two counts scrambled:
//
//     {"npc":"…","noc":"…","hnesps":true,"hceoslr":false,"hhsips":false,"hrpits":false,"hbips":false,
//      "hcct":2,"lfcst":"01/03/2027 10:15:00","hgsspt":true}
//
// The profile makes a season's record at its first request and keeps it for the run; the record loads itself then,
// again after every whole-store load, and writes itself at every whole-store save. A count whose scrambled text is
// damaged reads as 0 and is logged.
#include "content/config/game_enums.h"
#include "content/config/game_tables.h"
#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"

#include <string>

class EventSeasonSaveData : public Tracked {
public:
    static constexpr int MAX_POTENTIAL_COLLECTABLES = 5;
    static constexpr int NUM_POTENTIAL_COLLECTABLES_TO_GIVE_ON_SEASON_START = 5;
    static constexpr int MIN_MINUTES_BETWEEN_FLOATING_COLLECTABLE_SPAWNS = 3;
    static constexpr std::string_view DEBUG_LOG_PREFIX = "[EventSeasonSaveData] ";
    static constexpr std::string_view KEY_PREFIX = "ESD_";

    explicit EventSeasonSaveData(eEventSeason season);
    EventSeasonSaveData(const EventSeasonSaveData&) = delete;
    EventSeasonSaveData& operator=(const EventSeasonSaveData&) = delete;

    void Load();
    void Save();

    // The season's content, or none when the configuration does not hold it.
    const EventSeason* _pSeason() const { return _season; }
    const std::string& _pSaveDataKey() const { return _saveDataKey; }

    int _pNumPotentialCollectables() const { return _numPotentialCollectables; }
    void _pNumPotentialCollectables(int count) { _numPotentialCollectables = count; }
    int _pNumOwnedCollectables() const { return _numOwnedCollectables; }
    void _pNumOwnedCollectables(int count) { _numOwnedCollectables = count; }
    int _pHighestClaimedCollectablesTier() const { return _highestClaimedCollectablesTier; }
    void _pHighestClaimedCollectablesTier(int tier) { _highestClaimedCollectablesTier = tier; }
    bool _pHasNewEventSeasonPopupShown() const { return _hasNewEventSeasonPopupShown; }
    void _pHasNewEventSeasonPopupShown(bool value) { _hasNewEventSeasonPopupShown = value; }
    bool _pHasClaimedEndOfSeasonLeaderboardRewards() const { return _hasClaimedEndOfSeasonLeaderboardRewards; }
    void _pHasClaimedEndOfSeasonLeaderboardRewards(bool value) { _hasClaimedEndOfSeasonLeaderboardRewards = value; }
    bool _pHasHomeScreenInfoPopupShown() const { return _hasHomeScreenInfoPopupShown; }
    void _pHasHomeScreenInfoPopupShown(bool value) { _hasHomeScreenInfoPopupShown = value; }
    bool _pHasRewardsPopupIntroTipShown() const { return _hasRewardsPopupIntroTipShown; }
    void _pHasRewardsPopupIntroTipShown(bool value) { _hasRewardsPopupIntroTipShown = value; }
    bool _pHasBossIntroPopupShown() const { return _hasBossIntroPopupShown; }
    void _pHasBossIntroPopupShown(bool value) { _hasBossIntroPopupShown = value; }
    bool _pHasGivenSeasonStartPotentialCollectables() const { return _hasGivenSeasonStartPotentialCollectables; }
    void _pHasGivenSeasonStartPotentialCollectables(bool value) { _hasGivenSeasonStartPotentialCollectables = value; }

    // The first session of a day: the start-of-season grant once, the random top-up after that.
    void OnFirstSessionOfTheDay();
    // Adds to the pool without a cap.
    void AddPotentialCollectables(int count, bool save);
    // Tops the pool up by a random 1 .. (5 - pool), never beyond 5.
    void AddPotentialCollectables();
    void OnCoinsSpentWhenEnteringGameRound();
    // One collectable of the pool picked up.
    void BankPotentialCollectable(bool save);
    // The owned count never goes below 0; every change is uploaded to the season's leaderboard.
    void AddToOwnedCollectables(int count, bool save);
    void UploadScoreToLeaderboard();

    void SetHasNewEventSeasonPopupShown(bool value, bool save);
    void SetHasClaimedEndOfSeasonLeaderboardRewards(bool value, bool save);
    void SetHasHomeScreenInfoPopupShown(bool value, bool save);
    void SetHasRewardsPopupIntroTipShown(bool value, bool save);
    void SetHasBossIntroPopupShown(bool value, bool save);
    // Sets the claimed tier (never below 0).
    void SetHighestClaimedCollectablesTier(int tier, bool save);
    // Raises the claimed tier; never lowers it.
    void ClaimCollectablesTier(int tier, bool save);
    bool IsTierClaimable(const EventSeason::CollectablesRewardTierData& tier) const;
    int GetNumClaimableCollectablesRewards() const;
    bool HasClaimedAllRewards() const;

    void NotifyFloatingCollectableSpawned();
    TimeSpan _pTimeSinceLastFloatingCollectableSpawn() const;
    bool _pHasMinimumTimePassedSinceLastFloatingCollectableSpawn() const;

    Event<> _pNumOwnedCollectablesChanged;
    Event<> _HighestClaimedCollectablesTierChanged;

private:
    // The count that a scrambled text holds; 0, logged, when the text is damaged.
    int ReadScrambledCount(const std::string& scrambled, std::string_view key) const;
    void SaveIf(bool save) {
        if (save) Save();
    }

    eEventSeason _seasonID;
    const EventSeason* _season = nullptr;
    std::string _saveDataKey;
    int _numPotentialCollectables = 0;
    int _numOwnedCollectables = 0;
    int _highestClaimedCollectablesTier = 0;
    bool _hasNewEventSeasonPopupShown = false;
    bool _hasClaimedEndOfSeasonLeaderboardRewards = false;
    bool _hasHomeScreenInfoPopupShown = false;
    bool _hasRewardsPopupIntroTipShown = false;
    bool _hasBossIntroPopupShown = false;
    bool _hasGivenSeasonStartPotentialCollectables = false;
    DateTime _lastFloatingCollectableSpawnTime = DateTime::MinValue();
};
