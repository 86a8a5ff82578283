/*
 * Works out whether a season is running from its date texts and the clock, looks up its reward,
 * card set and AI tables, and keeps its overrides in step with the save store. Each timing answer
 * is computed on the call from the start and end, where an override, when set, replaces the parsed
 * date. OnLoaded has to run once a season sits at its final address, because it numbers the tiers,
 * points them back at the season and hooks the store's load and save events. The hooks and one
 * permission flag are shared by all seasons.
 */
#include "content/config/event_season.h"

#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "core/utilities/utils.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "services/time/internet_time.h"
#include "storage/savedata/save_data_facade.h"

namespace {

constexpr std::string_view kClass = "EventSeason";

// The trusted clock; the device's before there is one (content tools and tests that run no frames).
DateTime Now() {
    return InternetTime::_pExists() ? InternetTime::_pFallbackNowUtc() : Clock::Current().UtcNow();
}

// Returns a reference so that the setter and the readers share one flag. It starts false, so
// stored overrides stay untouched until AllowDeveloperOverrides(true) is called.
bool& OverridesAllowed() {
    static bool allowed = false;
    return allowed;
}

// A date text as a UTC day; none when it is empty or cannot be read.
std::optional<DateTime> ParseDay(const std::string& text) {
    // The latest date-time doubles as the failure mark, so a text that really parsed to that value
    // would also count as unreadable.
    const DateTime parsed = Utils::ParseDateTime(text, DateTime::MaxValue());
    if (parsed == DateTime::MaxValue()) return std::nullopt;
    return parsed;
}

// One blank record per type, alive until the program ends, so the lookups can return it by
// reference after a miss. A blank collectables tier has _tier 0 and a null season, which tells it
// from a real tier once those are numbered from 1.
template <typename Record>
const Record& Empty() {
    static const Record empty;
    return empty;
}

// The stored overrides follow every whole-store load and save, for every configured season. Hooked again at
// every load of the game data, once.
void HookSaveData() {
    static Tracked owner;
    // Dropping the owner's earlier subscriptions first keeps one handler per event, however many
    // seasons call this. Without it each store save would write every season's overrides several
    // times over.
    SaveDataFacade::_pOnSave().UnsubscribeAll(owner);
    SaveDataFacade::_pOnLoaded().UnsubscribeAll(owner);
    {
        // The handlers capture nothing and look the seasons up when the event fires, so they hold
        // no pointer into game data that a later load may have replaced.
        SaveDataFacade::_pOnSave().Subscribe(owner, [] {
            if (const auto* seasons = GameData::_pEventSeasons())
                for (const EventSeason& season : *seasons) season.SaveStartEndTimeOverrides();
        });
        SaveDataFacade::_pOnLoaded().Subscribe(owner, [] {
            if (GameData::_pInstance())
                for (EventSeason& season : GameData::_pInstance()->_eventSeasons) season.LoadStartEndTimeOverrides();
        });
    }
}

}  // namespace

// The reward is looked up by id on each call, not cached, so the answer follows the game data as
// it stands.
const Reward* EventSeason::CollectablesRewardTierData::_pReward() const {
    return GameData::GetReward(_rewardID);
}

const Reward* EventSeason::LeaderboardRewardTierData::_pReward() const {
    return GameData::GetReward(_rewardID);
}

void EventSeason::AllowDeveloperOverrides(bool allowed) {
    // The flag is tested at the moment of a load or save. Turning it on after the store has loaded
    // reads nothing by itself; the overrides come in at the next store load or the next
    // FollowSaveData.
    OverridesAllowed() = allowed;
}

bool EventSeason::_pDeveloperOverridesAllowed() {
    return OverridesAllowed();
}

// --- Timing ---

DateTime EventSeason::_pStartTime() const {
    // An override wins over the date text. An unreadable start becomes the latest date-time, which
    // the clock does not reach.
    if (_overrideStartTime) return *_overrideStartTime;
    return Utils::ParseDateTime(_dateStart, DateTime::MaxValue());
}

std::optional<DateTime> EventSeason::ParsedEnd() const {
    std::optional<DateTime> last = ParseDay(_dateEnd);
    // The empty test must come first, as the second test dereferences the value. The second leaves
    // room for the day added below, which would otherwise run past the latest date-time.
    if (!last || *last > DateTime::MaxValue().AddDays(-1)) return std::nullopt;
    // The last day counts in full: an end written 25/12/2023 gives midnight UTC at the start of
    // 26/12/2023.
    return last->AddDays(1);
}

std::optional<DateTime> EventSeason::EndTime() const {
    // An override is an exact moment, so no day is added to it.
    if (_overrideEndTime) return *_overrideEndTime;
    return ParsedEnd();
}

DateTime EventSeason::_pEndTime() const {
    return EndTime().value_or(DateTime::MaxValue());
}

TimeSpan EventSeason::_pEndsIn() const {
    const std::optional<DateTime> end = EndTime();
    // Zero for a missing end fails the strict "greater than zero" test in _pIsActive, which keeps
    // such a season shut.
    return end ? *end - Now() : TimeSpan::Zero();
}

bool EventSeason::_pIsActive() const {
    // The start is included and the end is not. With dates 01/12/2023 and 25/12/2023 the season is
    // active from 1 December 00:00 until just before 26 December 00:00.
    return Now() >= _pStartTime() && _pEndsIn() > TimeSpan::Zero();
}

bool EventSeason::_pIsWithin7DaysAfterEnded() const {
    // A season whose end cannot be read never ran, so it never ended either.
    if (!EndTime()) return false;
    const TimeSpan left = _pEndsIn();
    // True from the very moment of the end up to, but not including, seven days later. An end of
    // 26 December 00:00 gives true until just before 2 January 00:00.
    return left <= TimeSpan::Zero() && left > -TimeSpan::FromDays(7);
}

EventSeasonSaveData& EventSeason::GetPlayerSaveData() const {
    // The save data is found by the season's enum value, so two records with the same _season
    // would share it.
    return ControllerPlayerProfile::GetEventSeasonSaveData(_season);
}

// --- Tables ---

int EventSeason::MatchesToCollectables(int matches) const {
    // A table without ranges is logged and pays nothing, and Remap is not reached.
    if (_matchesToCollectables._rangeRemapData.empty()) {
        Log::Error("EventSeason : _matchesToCollectables array is null");
        return 0;
    }
    return _matchesToCollectables.Remap(matches);
}

int EventSeason::MatchesToCoins(int matches) const {
    if (_matchesToCoins._rangeRemapData.empty()) {
        Log::Error("EventSeason : _matchesToCoins array is null");
        return 0;
    }
    return _matchesToCoins.Remap(matches);
}

const EventSeason::CollectablesRewardTierData& EventSeason::GetCollectablesRewardTierData(int tier) const {
    const auto& tiers = _collectablesRewardTiers;
    if (tiers.empty()) {
        Log::Error("{}.{} - There are no tiers set up in season {}", kClass, __func__, _season);
        return Empty<CollectablesRewardTierData>();
    }
    // Testing for values below 1 first means the cast to an unsigned size sees no negative number.
    // Tier 1 is element 0, so with three tiers 1 to 3 are accepted, and 0 and 4 are logged and get
    // the blank record.
    if (tier < 1 || static_cast<size_t>(tier) > tiers.size()) {
        Log::Error("{}.{} - {} \"{}\" is out of range [1, {}] in season {}", kClass, __func__, "tier", tier,
                   tiers.size(), _season);
        return Empty<CollectablesRewardTierData>();
    }
    return tiers[static_cast<size_t>(tier - 1)];
}

const EventSeason::LeaderboardRewardTierData& EventSeason::GetLeaderboardRewardTierDataForTier(int tier) const {
    const auto& tiers = _leaderboardRewardTiers;
    if (tiers.empty()) {
        Log::Error("{}.{} - There are no tiers set up in season {}", kClass, __func__, _season);
        return Empty<LeaderboardRewardTierData>();
    }
    if (tier < 1 || static_cast<size_t>(tier) > tiers.size()) {
        Log::Error("{}.{} - {} \"{}\" is out of range [1, {}]", kClass, __func__, "tier", tier, tiers.size());
        return Empty<LeaderboardRewardTierData>();
    }
    return tiers[static_cast<size_t>(tier - 1)];
}

// Takes the first tier whose percent is at least the placement, so the list must run from the
// smallest percent to the largest. With tiers at 1, 10 and 100, a placement of 5 skips the first
// and earns the second. Were the 100 listed first, it would catch every placement up to 100.
const EventSeason::LeaderboardRewardTierData& EventSeason::GetLeaderboardRewardTierDataForPlacementPercent(
    int placementPercent) const {
    if (_leaderboardRewardTiers.empty()) {
        Log::Error("{}.{} - There are no tiers set up in season {}", kClass, __func__, _season);
        return Empty<LeaderboardRewardTierData>();
    }
    for (const LeaderboardRewardTierData& tier : _leaderboardRewardTiers)
        if (tier._placementPercent >= placementPercent) return tier;
    Log::Error("{}.{} - There is no tier set up for a placement percent of {}", kClass, __func__, placementPercent);
    return Empty<LeaderboardRewardTierData>();
}

eCardSet EventSeason::GetLeaderboardCardSetForPlacementPercent(int placementPercent) const {
    if (_leaderboardCardSets.empty()) {
        Log::Error("{}.{} - There are no cardsets set up in season {}", kClass, __func__, _season);
        return eCardSet::CLASSIC_3;
    }
    // The same first-match rule as the reward tiers, so these rows need ascending percents too. A
    // placement beyond the last row is logged and gets the season's default set.
    for (const LeaderboardCardSetData& row : _leaderboardCardSets)
        if (row._placementPercent >= placementPercent) return row._cardSet;
    Log::Error("{}.{} - There is no cardset set up for a placement percent of {}", kClass, __func__, placementPercent);
    return _defaultCardSet;
}

float EventSeason::GetLeaderboardAIModifierForPlacementPercent(int placementPercent) const {
    if (_leaderboardAIModifiers.empty()) {
        Log::Error("{}.{} - There are no AI modifiers set up in season {}", kClass, __func__, _season);
        return 0;
    }
    // Rows are again tried in list order and need ascending percents.
    for (const LeaderboardAIModifierData& row : _leaderboardAIModifiers)
        if (row._placementPercent >= placementPercent) return row._aiModifier;
    Log::Error("{}.{} - There is no AI Modifier set up for a placement percent of {}", kClass, __func__,
               placementPercent);
    return 1;
}

// --- Developer overrides ---

void EventSeason::ForceActiveState(bool active) {
    const DateTime now = Now();
    const std::optional<DateTime> end = ParsedEnd();
    // Judged by the written dates alone, ignoring any override in force, so forcing a season open
    // that its dates already open can simply drop the overrides.
    const bool datesActive = now >= Utils::ParseDateTime(_dateStart, DateTime::MaxValue()) && end && now < *end;
    if (active && datesActive) {
        _overrideStartTime.reset();
        _overrideEndTime.reset();
        return;
    }
    // Both ends are set together. Open spans the earliest date-time to a day before the latest;
    // shut puts the end at the earliest date-time, so the season also falls outside the seven days
    // after ending. The change applies at once in memory and reaches the store at its next save,
    // if overrides are allowed.
    _overrideStartTime = DateTime::MinValue();
    _overrideEndTime = active ? DateTime::MaxValue().AddDays(-1) : DateTime::MinValue();
}

void EventSeason::LoadStartEndTimeOverrides() {
    if (!OverridesAllowed()) return;
    const std::string name = EnumName(_season);
    // Cleared before reading, so an override from a previously loaded store does not survive when
    // the new one has no key for it.
    _overrideStartTime.reset();
    _overrideEndTime.reset();
    if (SaveDataFacade::HasKey(name + "_ODS"))
        _overrideStartTime = SaveDataFacade::GetDateTime(name + "_ODS", DateTime::MinValue());
    if (SaveDataFacade::HasKey(name + "_ODE"))
        _overrideEndTime = SaveDataFacade::GetDateTime(name + "_ODE", DateTime::MinValue());
}

void EventSeason::SaveStartEndTimeOverrides() const {
    if (!OverridesAllowed()) return;
    const std::string name = EnumName(_season);
    // An unset override deletes its key; otherwise a cleared override would come back at the next
    // load. The keys are built from the enum member's name, so renaming a member cuts it off from
    // what was stored under the old name.
    auto write = [](const std::string& key, const std::optional<DateTime>& value) {
        if (value)
            SaveDataFacade::SetDateTime(key, *value);
        else if (SaveDataFacade::HasKey(key))
            SaveDataFacade::DeleteKey(key);
    };
    write(name + "_ODS", _overrideStartTime);
    write(name + "_ODE", _overrideEndTime);
}

void EventSeason::OnLoaded() {
    NumberTiers();
    FollowSaveData();
}

void EventSeason::NumberTiers() {
    for (size_t i = 0; i < _collectablesRewardTiers.size(); ++i) {
        _collectablesRewardTiers[i]._tier = static_cast<int>(i) + 1;
        // A raw pointer to this season: copying or moving the season afterwards leaves its tiers
        // pointing at the old object until NumberTiers runs again.
        _collectablesRewardTiers[i]._season = this;
    }
    for (size_t i = 0; i < _leaderboardRewardTiers.size(); ++i)
        _leaderboardRewardTiers[i]._tier = static_cast<int>(i) + 1;
}

void EventSeason::FollowSaveData() {
    HookSaveData();
    // If the store loaded before the hook was in place, that load's event has already passed, so
    // the overrides are read here. Otherwise the hook reads them when the store loads.
    if (SaveDataFacade::_pHasLoaded()) LoadStartEndTimeOverrides();
}

// _tier and _season are not described as data fields; NumberTiers fills them from the list order.
void EventSeason::CollectablesRewardTierData::Describe(TypeBuilder<CollectablesRewardTierData>& type) {
    type.Field("_numRequiredCollectables", &CollectablesRewardTierData::_numRequiredCollectables);
    type.Field("_rewardID", &CollectablesRewardTierData::_rewardID);
    type.Field("_rewardsPopupIcon", &CollectablesRewardTierData::_rewardsPopupIcon);
}

void EventSeason::LeaderboardRewardTierData::Describe(TypeBuilder<LeaderboardRewardTierData>& type) {
    type.Field("_placementPercent", &LeaderboardRewardTierData::_placementPercent);
    type.Field("_rewardID", &LeaderboardRewardTierData::_rewardID);
}

void EventSeason::LeaderboardCardSetData::Describe(TypeBuilder<LeaderboardCardSetData>& type) {
    type.Field("_placementPercent", &LeaderboardCardSetData::_placementPercent);
    type.Field("_cardSet", &LeaderboardCardSetData::_cardSet);
}

void EventSeason::LeaderboardAIModifierData::Describe(TypeBuilder<LeaderboardAIModifierData>& type) {
    type.Field("_placementPercent", &LeaderboardAIModifierData::_placementPercent);
    type.Field("_aiModifier", &LeaderboardAIModifierData::_aiModifier);
}

// Ties each data name to its member. The two override times are left out, as they come from the
// save store or ForceActiveState and not from the content.
void EventSeason::Describe(TypeBuilder<EventSeason>& type) {
    type.Field("_season", &EventSeason::_season);
    type.Field("_dateStart", &EventSeason::_dateStart);
    type.Field("_dateEnd", &EventSeason::_dateEnd);
    type.Field("_mapScreenSideButtonSprite", &EventSeason::_mapScreenSideButtonSprite);
    type.Field("_eventsScreenButtonSprite", &EventSeason::_eventsScreenButtonSprite);
    type.Field("_eventScreenButtonBgCol", &EventSeason::_eventScreenButtonBgCol);
    type.Field("_collectablesSprites", &EventSeason::_collectablesSprites);
    type.Field("_bossID", &EventSeason::_bossID);
    type.Field("_leaderboardID", &EventSeason::_leaderboardID);
    type.Field("_defaultCardSet", &EventSeason::_defaultCardSet);
    type.Field("_leaderboardCardSets", &EventSeason::_leaderboardCardSets);
    type.Field("_leaderboardAIModifiers", &EventSeason::_leaderboardAIModifiers);
    type.Field("_bossGameTime", &EventSeason::_bossGameTime);
    type.Field("_collectableNameSingular", &EventSeason::_collectableNameSingular);
    type.Field("_collectableNamePlural", &EventSeason::_collectableNamePlural);
    type.Field("_matchesToCollectables", &EventSeason::_matchesToCollectables);
    type.Field("_matchesToCoins", &EventSeason::_matchesToCoins);
    type.Field("_backgroundAssetRef", &EventSeason::_backgroundAssetRef);
    type.Field("_backgroundBlurredAssetRef", &EventSeason::_backgroundBlurredAssetRef);
    type.Field("_collectablesRewardTiers", &EventSeason::_collectablesRewardTiers);
    type.Field("_leaderboardRewardTiers", &EventSeason::_leaderboardRewardTiers);
    type.Field("_music", &EventSeason::_music);
}
