/*
 * Keeps one season's progress in memory and moves it to and from a single JSON string in the save
 * store. Construction loads the record and then ties it to the store's load and save events.
 * Changes are made in memory first and are written at once, on the caller's save flag, or with the
 * next whole-store save. Collectables enter the pool, are banked one at a time into the owned
 * count, and that count feeds both the reward tiers and the leaderboard.
 */
#include "content/profile/event_season_save_data.h"
#include "content/profile/content_hooks.h"

#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/profile_values.h"
#include "core/encryption/basic_encryption.h"
#include "core/utilities/utils.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/base/random.h"
#include "storage/savedata/save_data_facade.h"

#include <algorithm>

EventSeasonSaveData::EventSeasonSaveData(eEventSeason season)
    : _seasonID(season),
      _season(GameData::GetEventSeason(season)),
      _saveDataKey(std::string(KEY_PREFIX) + EnumName(season)) {
    // This first load covers a store that was loaded before the record existed; the subscription
    // covers later loads. Both callbacks hold this object's address.
    Load();
    SaveDataFacade::_pOnLoaded().Subscribe(*this, [this] { Load(); });
    SaveDataFacade::_pOnSave().Subscribe(*this, [this] { Save(); });
}

int EventSeasonSaveData::ReadScrambledCount(const std::string& scrambled, std::string_view key) const {
    // The key alphabet is the scrambler's setting; no override here.
    std::optional<std::string> text = BasicEncryption::DecryptImmediateFast(scrambled);
    // Text that cannot be unscrambled and text that is not a number end the same way: logged, and
    // read as 0.
    std::optional<int> count = text ? NumberText::ParseInt(*text) : std::nullopt;
    if (count) return *count;
    Log::Error("{}The stored \"{}\" of {} is damaged and reads as 0", DEBUG_LOG_PREFIX, key, EnumName(_seasonID));
    return 0;
}

void EventSeasonSaveData::Load() {
    // Without a stored text the fields keep their present values, which for a new record are the
    // defaults. Text that does not parse, or is not an object, leaves them alone too.
    if (!SaveDataFacade::HasKey(_saveDataKey)) return;
    std::string text = SaveDataFacade::GetString(_saveDataKey, std::string()).value_or("");
    try {
        JsonPtr root = Json::ParseOrThrow(text);
        if (!root || !root->IsObject()) return;
        // A missing key or one of the wrong type gives 0 with no log entry, so a text that lacks
        // some keys still loads.
        auto count = [&](const char* key) {
            JsonPtr node = root->Get(key);
            return node && node->IsString() ? ReadScrambledCount(node->String(), key) : 0;
        };
        auto flag = [&](const char* key) {
            JsonPtr node = root->Get(key);
            return node && node->IsBoolean() && node->Bool();
        };
        _numPotentialCollectables = count("npc");
        _numOwnedCollectables = count("noc");
        _hasNewEventSeasonPopupShown = flag("hnesps");
        _hasClaimedEndOfSeasonLeaderboardRewards = flag("hceoslr");
        _hasHomeScreenInfoPopupShown = flag("hhsips");
        _hasRewardsPopupIntroTipShown = flag("hrpits");
        _hasBossIntroPopupShown = flag("hbips");
        JsonPtr tier = root->Get("hcct");
        _highestClaimedCollectablesTier = tier && tier->IsInt() ? tier->Int() : 0;
        JsonPtr spawn = root->Get("lfcst");
        // The never-spawned time is written as the smallest date, whose text the date parser does not take.
        const std::string never = Utils::ToStringGB(DateTime::MinValue());
        std::string spawnText = spawn && spawn->IsString() ? spawn->String() : never;
        _lastFloatingCollectableSpawnTime =
            spawnText == never ? DateTime::MinValue() : Utils::ParseDateTime(spawnText, DateTime::MinValue());
        _hasGivenSeasonStartPotentialCollectables = flag("hgsspt");
    } catch (const std::exception& error) {
        Log::Error("{}Error loading event season save data for {}: {}", DEBUG_LOG_PREFIX, EnumName(_seasonID),
                   error.what());
    }
}

void EventSeasonSaveData::Save() {
    try {
        // The short keys, and the type written under each, must match what Load looks for; a
        // mismatch would quietly read as 0, false or never spawned.
        JsonPtr root = JsonNode::MakeObject();
        root->Set("npc",
                  JsonNode::Make(BasicEncryption::EncryptImmediateFast(std::to_string(_numPotentialCollectables))));
        root->Set("noc", JsonNode::Make(BasicEncryption::EncryptImmediateFast(std::to_string(_numOwnedCollectables))));
        root->Set("hnesps", JsonNode::Make(_hasNewEventSeasonPopupShown));
        root->Set("hceoslr", JsonNode::Make(_hasClaimedEndOfSeasonLeaderboardRewards));
        root->Set("hhsips", JsonNode::Make(_hasHomeScreenInfoPopupShown));
        root->Set("hrpits", JsonNode::Make(_hasRewardsPopupIntroTipShown));
        root->Set("hbips", JsonNode::Make(_hasBossIntroPopupShown));
        root->Set("hcct", JsonNode::Make(_highestClaimedCollectablesTier));
        root->Set("lfcst", JsonNode::Make(Utils::ToStringGB(_lastFloatingCollectableSpawnTime)));
        root->Set("hgsspt", JsonNode::Make(_hasGivenSeasonStartPotentialCollectables));
        SaveDataFacade::SetString(_saveDataKey, Json::Write(*root));
    } catch (const std::exception& error) {
        Log::Error("{}Error saving event season save data for {}: {}", DEBUG_LOG_PREFIX, EnumName(_seasonID),
                   error.what());
    }
}

void EventSeasonSaveData::OnFirstSessionOfTheDay() {
    Log::Info("{}OnFirstSessionOfTheDay", DEBUG_LOG_PREFIX);
    // The grant ignores the cap: a pool of 2 becomes 7, and random top-ups then do nothing until
    // it falls below 5. The flag is saved together with the count, so a restart does not grant
    // twice.
    if (_hasGivenSeasonStartPotentialCollectables) {
        AddPotentialCollectables();
        return;
    }
    Log::Info("{}Adding {} start-of-season potential collectables", DEBUG_LOG_PREFIX,
              NUM_POTENTIAL_COLLECTABLES_TO_GIVE_ON_SEASON_START);
    _numPotentialCollectables += NUM_POTENTIAL_COLLECTABLES_TO_GIVE_ON_SEASON_START;
    _hasGivenSeasonStartPotentialCollectables = true;
    Save();
}

void EventSeasonSaveData::AddPotentialCollectables(int count, bool save) {
    _numPotentialCollectables += count;
    SaveIf(save);
}

void EventSeasonSaveData::AddPotentialCollectables() {
    constexpr std::string_view method = "AddPotentialCollectables";
    Log::Info("{}{} - Num existing potential collectables = {}", DEBUG_LOG_PREFIX, method, _numPotentialCollectables);
    if (_numPotentialCollectables >= MAX_POTENTIAL_COLLECTABLES) {
        Log::Info("{}{} - Not adding any collectables; already maxed out at {}", DEBUG_LOG_PREFIX, method,
                  MAX_POTENTIAL_COLLECTABLES);
        return;
    }
    int room = MAX_POTENTIAL_COLLECTABLES - _numPotentialCollectables;
    // The upper bound is exclusive, hence the + 1: a pool of 3 leaves room for 2, so the draw is 1
    // or 2. The early return above keeps the room at 1 or more.
    int count = Random::Range(1, room + 1);
    Log::Info("{}{} - Choosing number of collectables to add in range [1, {}] = {}", DEBUG_LOG_PREFIX, method, room,
              count);
    _numPotentialCollectables += count;
    Save();
}

void EventSeasonSaveData::OnCoinsSpentWhenEnteringGameRound() {
    Log::Info("{}OnCoinsSpentWhenEnteringGameRound", DEBUG_LOG_PREFIX);
    AddPotentialCollectables();
}

void EventSeasonSaveData::BankPotentialCollectable(bool save) {
    if (_numPotentialCollectables <= 0) {
        Log::Info("{}BankPotentialCollectable - No potential collectables to bank", DEBUG_LOG_PREFIX);
        return;
    }
    --_numPotentialCollectables;
    // The inner call gets false so that the smaller pool and the larger owned count go out in one
    // write below. Its event and leaderboard update still happen, before that write.
    AddToOwnedCollectables(1, false);
    SaveIf(save);
}

void EventSeasonSaveData::AddToOwnedCollectables(int count, bool save) {
    // Three owned with a count of -5 gives 0. Subscribers are told before the save, so they see
    // the new count in memory while the stored text may still be old.
    _numOwnedCollectables = std::max(_numOwnedCollectables + count, 0);
    _pNumOwnedCollectablesChanged.Raise();
    SaveIf(save);
    UploadScoreToLeaderboard();
}

// The owned count is first recorded as the player's threshold value, even when it is too low for
// the board. Once the value read back reaches the board's threshold, the score is set and the user
// saved; the upload also needs a signed-in player. Without season content or a matching board
// nothing happens.
void EventSeasonSaveData::UploadScoreToLeaderboard() {
    const LeaderboardData* boards = GameData::_pLeaderboardData();
    if (!boards || !_season) return;
    const std::string& id = _season->_leaderboardID;
    const Leaderboard* board = boards->GetLeaderboard(id);
    if (!board) return;
    ControllerPlayerProfile::LeaderboardThresholdSet(id, _numOwnedCollectables);
    if (ControllerPlayerProfile::LeaderboardGetThreshold(id) < board->_threshold) return;
    ControllerPlayerProfile::LeaderboardScoreSet(id, _numOwnedCollectables);
    ControllerPlayerProfile::SaveUserToLeaderboards();
    const std::string uid = ContentHooks::SignedInPlayerID();
    if (uid.empty()) return;
    // The season's own end, as the rest of the game reads it (a developer's forced dates included).
    ContentHooks::Report(&ContentHooks::uploadLeaderboardScore, uid, id,
                         ControllerPlayerProfile::LeaderboardGetScore(id), _season->_pEndTime());
}

// Unlike the plain property of the same flag, which changes memory and leaves the writing to a
// later save, these setters can write at once.
void EventSeasonSaveData::SetHasNewEventSeasonPopupShown(bool value, bool save) {
    _hasNewEventSeasonPopupShown = value;
    SaveIf(save);
}
void EventSeasonSaveData::SetHasClaimedEndOfSeasonLeaderboardRewards(bool value, bool save) {
    _hasClaimedEndOfSeasonLeaderboardRewards = value;
    SaveIf(save);
}
void EventSeasonSaveData::SetHasHomeScreenInfoPopupShown(bool value, bool save) {
    _hasHomeScreenInfoPopupShown = value;
    SaveIf(save);
}
void EventSeasonSaveData::SetHasRewardsPopupIntroTipShown(bool value, bool save) {
    _hasRewardsPopupIntroTipShown = value;
    SaveIf(save);
}
void EventSeasonSaveData::SetHasBossIntroPopupShown(bool value, bool save) {
    _hasBossIntroPopupShown = value;
    SaveIf(save);
}

void EventSeasonSaveData::SetHighestClaimedCollectablesTier(int tier, bool save) {
    // This can also lower the tier, for instance back to 0, which ClaimCollectablesTier cannot do.
    _highestClaimedCollectablesTier = std::max(tier, 0);
    _HighestClaimedCollectablesTierChanged.Raise();
    SaveIf(save);
}

void EventSeasonSaveData::ClaimCollectablesTier(int tier, bool save) {
    // Claiming tier 2 when 4 is already claimed leaves 4, yet the event is still raised.
    _highestClaimedCollectablesTier = std::max(tier, _highestClaimedCollectablesTier);
    _HighestClaimedCollectablesTierChanged.Raise();
    SaveIf(save);
}

// One number stands for all claims, so claiming tier 3 also closes tiers 1 and 2. A tier that
// requires 0 collectables is not claimable.
bool EventSeasonSaveData::IsTierClaimable(const EventSeason::CollectablesRewardTierData& tier) const {
    return tier._numRequiredCollectables != 0 && _numOwnedCollectables >= tier._numRequiredCollectables &&
           _highestClaimedCollectablesTier < tier._tier;
}

int EventSeasonSaveData::GetNumClaimableCollectablesRewards() const {
    if (!_season) return 0;
    const auto& tiers = _season->_collectablesRewardTiers;
    // With tiers 1, 2 and 3 at 5, 10 and 20 collectables, 12 owned and none claimed, the result is
    // 2.
    return static_cast<int>(
        std::count_if(tiers.begin(), tiers.end(), [this](const auto& t) { return IsTierClaimable(t); }));
}

bool EventSeasonSaveData::HasClaimedAllRewards() const {
    int tiers = _season ? static_cast<int>(_season->_collectablesRewardTiers.size()) : 0;
    // Comparing with the number of tiers relies on their being numbered from 1 without gaps.
    // Without season content the number is 0, so a claimed tier of 0 already counts as complete.
    return _highestClaimedCollectablesTier >= tiers;
}

void EventSeasonSaveData::NotifyFloatingCollectableSpawned() {
    // The time is changed in memory and not saved here; it reaches the store with the next save of
    // the record.
    _lastFloatingCollectableSpawnTime = ProfileTime::NowUtc();
}

TimeSpan EventSeasonSaveData::_pTimeSinceLastFloatingCollectableSpawn() const {
    // Both times are UTC. For a record with no spawn yet the span runs from the smallest date, so
    // the minimum wait below is already met.
    return ProfileTime::NowUtc() - _lastFloatingCollectableSpawnTime;
}

bool EventSeasonSaveData::_pHasMinimumTimePassedSinceLastFloatingCollectableSpawn() const {
    // A wait of exactly 3 minutes is enough.
    return _pTimeSinceLastFloatingCollectableSpawn() >=
           TimeSpan::FromMinutes(MIN_MINUTES_BETWEEN_FLOATING_COLLECTABLE_SPAWNS);
}
