#pragma once
// One seasonal event: its dates, its boss round, the collectable players earn in it, the reward track paid out by
// collectables, its leaderboard, art and music. The timing is worked out on every read from the trusted clock:
//
//     if (season->_pIsActive()) ShowCountdown(season->_pEndsIn());
//     int collectables = season->MatchesToCollectables(matches);
//
// Dates are UTC days written day/month/year; a season runs from midnight UTC of its first day to midnight UTC
// after its last. A start that cannot be read never comes, and an end that cannot be read leaves no time at all:
// such a season is neither active nor recently ended. The developer tools may hold a season open or shut with
// overrides, stored under the season's member name + "_ODS" and "_ODE"; stored overrides are read and written only
// while developer overrides are allowed (`AllowDeveloperOverrides`), so that a player's store cannot move a season.
#include "content/collections/value_tables.h"
#include "content/config/card_set_types.h"
#include "content/config/content_colour.h"
#include "content/config/game_enums.h"
#include "platform/base/date_time.h"
#include "platform/base/describe.h"

#include <optional>
#include <string>
#include <vector>

class EventSeasonSaveData;
class Reward;

struct EventSeason {
    struct CollectablesRewardTierData {
        int _tier = 0;  // 1-based place in the track, set when the season loads
        int _numRequiredCollectables = 0;
        std::string _rewardID;
        std::string _rewardsPopupIcon;
        const EventSeason* _pSeason() const { return _season; }
        const Reward* _pReward() const;
        static void Describe(TypeBuilder<CollectablesRewardTierData>& type);

    private:
        friend struct EventSeason;
        const EventSeason* _season = nullptr;
    };
    struct LeaderboardRewardTierData {
        int _tier = 0;
        int _placementPercent = 100;  // the worst placement that still earns the tier
        std::string _rewardID;
        const Reward* _pReward() const;
        static void Describe(TypeBuilder<LeaderboardRewardTierData>& type);
    };
    struct LeaderboardCardSetData {
        int _placementPercent = 100;
        eCardSet _cardSet = eCardSet::CLASSIC_8;
        static void Describe(TypeBuilder<LeaderboardCardSetData>& type);
    };
    struct LeaderboardAIModifierData {
        int _placementPercent = 100;
        float _aiModifier = 1;
        static void Describe(TypeBuilder<LeaderboardAIModifierData>& type);
    };

    eEventSeason _season = eEventSeason::CHRISTMAS_2023;
    std::string _dateStart, _dateEnd;  // UTC days, day/month/year
    std::string _mapScreenSideButtonSprite, _eventsScreenButtonSprite;
    ContentColour _eventScreenButtonBgCol;
    std::vector<std::string> _collectablesSprites;
    std::string _bossID;
    std::string _leaderboardID;
    eCardSet _defaultCardSet = eCardSet::CLASSIC_8;
    std::vector<LeaderboardCardSetData> _leaderboardCardSets;
    std::vector<LeaderboardAIModifierData> _leaderboardAIModifiers;
    int _bossGameTime = 60;
    std::string _collectableNameSingular, _collectableNamePlural;
    IntRangeRemapData _matchesToCollectables;
    IntRangeRemapData _matchesToCoins;
    std::string _backgroundAssetRef, _backgroundBlurredAssetRef;
    std::vector<CollectablesRewardTierData> _collectablesRewardTiers;
    std::vector<LeaderboardRewardTierData> _leaderboardRewardTiers;
    std::string _music;
    std::optional<DateTime> _overrideStartTime, _overrideEndTime;

    eEventSeason _pSeason() const { return _season; }
    const std::string& _pDateStartStr() const { return _dateStart; }
    void _pDateStartStr(std::string text) { _dateStart = std::move(text); }
    const std::string& _pDateEndStr() const { return _dateEnd; }
    void _pDateEndStr(std::string text) { _dateEnd = std::move(text); }
    const std::string& _pMapScreenSideButtonSprite() const { return _mapScreenSideButtonSprite; }
    const std::string& _pEventsScreenButtonSprite() const { return _eventsScreenButtonSprite; }
    const ContentColour& _pEventScreenButtonBgCol() const { return _eventScreenButtonBgCol; }
    const std::vector<std::string>& _pCollectablesSprites() const { return _collectablesSprites; }
    const std::string& _pBossID() const { return _bossID; }
    int _pBossGameTime() const { return _bossGameTime; }
    const std::string& _pCollectableNameSingular() const { return _collectableNameSingular; }
    const std::string& _pCollectableNamePlural() const { return _collectableNamePlural; }
    const std::string& _pBackgroundAssetRef() const { return _backgroundAssetRef; }
    const std::string& _pBackgroundBlurredAssetRef() const { return _backgroundBlurredAssetRef; }
    const std::vector<CollectablesRewardTierData>& _pCollectablesRewardTiers() const {
        return _collectablesRewardTiers;
    }
    const std::vector<LeaderboardRewardTierData>& _pLeaderboardRewardTiers() const { return _leaderboardRewardTiers; }
    eCardSet _pDefaultCardSet() const { return _defaultCardSet; }
    const std::string& _pMusic() const { return _music; }
    const std::string& _pLeaderboardID() const { return _leaderboardID; }
    const std::string& _pRealLeaderboardID() const { return _leaderboardID; }

    // --- Timing, by the trusted UTC clock ---
    DateTime _pStartTime() const;
    // Midnight UTC after the last day; the latest date-time when the end cannot be read.
    DateTime _pEndTime() const;
    // The time left, negative once ended; zero when the end cannot be read.
    TimeSpan _pEndsIn() const;
    bool _pIsActive() const;
    // Not active, which is also true before the start.
    bool _pIsEnded() const { return !_pIsActive(); }
    // Ended less than seven days ago.
    bool _pIsWithin7DaysAfterEnded() const;

    EventSeasonSaveData& GetPlayerSaveData() const;

    // --- The boss round's tables ---
    int MatchesToCollectables(int matches) const;
    int MatchesToCoins(int matches) const;

    // --- Lookups; a miss is logged and answered with an empty record or the stated default ---
    const CollectablesRewardTierData& GetCollectablesRewardTierData(int tier) const;
    const LeaderboardRewardTierData& GetLeaderboardRewardTierDataForTier(int tier) const;
    const LeaderboardRewardTierData& GetLeaderboardRewardTierDataForPlacementPercent(int placementPercent) const;
    eCardSet GetLeaderboardCardSetForPlacementPercent(int placementPercent) const;
    float GetLeaderboardAIModifierForPlacementPercent(int placementPercent) const;

    // --- Developer overrides ---
    // Holds the season open or shut whatever its dates say; `true` on a season its dates already open clears them.
    void ForceActiveState(bool active);
    void LoadStartEndTimeOverrides();
    void SaveStartEndTimeOverrides() const;
    // Whether stored overrides are read and written at all: only in a developer's run.
    static void AllowDeveloperOverrides(bool allowed);
    static bool _pDeveloperOverridesAllowed();

    // Numbers the tiers from 1, in list order, ties them to the season and reads the stored overrides.
    void OnLoaded();
    // The two halves of OnLoaded: the numbering touches the season alone; following the save data (its stored
    // overrides, read now and at every load and save of the store) is the main thread's.
    void NumberTiers();
    void FollowSaveData();

    static void Describe(TypeBuilder<EventSeason>& type);

private:
    // The end as the dates write it, none when it cannot be read.
    std::optional<DateTime> ParsedEnd() const;
    std::optional<DateTime> EndTime() const;
};
