/*
 * Describes the content records field by field for loading, and answers lookups on the loaded
 * tables. A field given a RemoteKey can also be retuned by the served configuration; the others
 * keep their loaded values. Lookups by id scan the table in order and return a pointer into it, or
 * log an error and return null, so callers must test the result. Daily quests reach beyond their
 * own table, taking their wording from the objectives in GameData.
 */
#include "content/config/game_tables.h"

#include "content/config/game_data.h"
#include "content/config/level.h"
#include "content/config/remote_key.h"
#include "core/utilities/utils.h"
#include "platform/base/log.h"
#include "services/localisation/project_localisation_facade.h"

Color ContentColour::_pColor() const {
    // Missing channels are filled in: colour channels with 0, alpha with 1. A list of {1, 0.5}
    // gives (1, 0.5, 0, 1), and an empty list gives opaque black.
    auto channel = [this](size_t i) { return i < _rgba.size() ? _rgba[i] : (i == 3 ? 1.0f : 0.0f); };
    return Color(channel(0), channel(1), channel(2), channel(3));
}

// An empty list or one of zeros counts as not set. Opaque black, {0, 0, 0, 1}, is set because of
// its alpha.
bool ContentColour::_pIsSet() const {
    for (float value : _rgba)
        if (value != 0) return true;
    return false;
}

void ContentColour::Describe(TypeBuilder<ContentColour>& type) {
    // This field's name in the data has no leading underscore, unlike those of the other records
    // here.
    type.Field("rgba", &ContentColour::_rgba);
}

void PowerUp::Describe(TypeBuilder<PowerUp>& type) {
    type.Field("_id", &PowerUp::_id);
    type.Field("_feature", &PowerUp::_feature);
    type.Field("_nameLocNode", &PowerUp::_nameLocNode);
    type.Field("_descLocNode", &PowerUp::_descLocNode);
    // Only the starting count, the cost and the active time are marked; the id stays fixed, as
    // served elements are matched by it.
    type.Field("_initialCount", &PowerUp::_initialCount).Attribute(RemoteKey("_initialCount"));
    type.Field("_coinCost", &PowerUp::_coinCost).Attribute(RemoteKey("_coinCost"));
    type.Field("_activeTime", &PowerUp::_activeTime).Attribute(RemoteKey("_activeTime"));
    type.Field("_sprButton", &PowerUp::_sprButton);
    type.Field("_sprIcon", &PowerUp::_sprIcon);
    type.Field("_sprIconLarge", &PowerUp::_sprIconLarge);
    type.Field("_ftueModule", &PowerUp::_ftueModule);
    type.Field("_ftueModuleGameplay", &PowerUp::_ftueModuleGameplay);
}

void PowerUpData::Describe(TypeBuilder<PowerUpData>& type) {
    type.Field("_powerUps", &PowerUpData::_powerUps);
}

void DailyQuest::Describe(TypeBuilder<DailyQuest>& type) {
    type.Field("_id", &DailyQuest::_id);
    type.Field("_objective", &DailyQuest::_objective).Attribute(RemoteKey("_objective"));
    type.Field("_goalEasy", &DailyQuest::_goalEasy).Attribute(RemoteKey("_goalEasy"));
    type.Field("_goalMedium", &DailyQuest::_goalMedium).Attribute(RemoteKey("_goalMedium"));
    type.Field("_goalHard", &DailyQuest::_goalHard).Attribute(RemoteKey("_goalHard"));
}

const Objective* DailyQuest::_pObjective() const {
    // Looked up on each call and not kept, so a served change of `_objective` takes effect at the
    // next call.
    return GameData::GetObjective(_objective);
}

int DailyQuest::GetGoal(eDailyQuestDifficulty difficulty) const {
    switch (difficulty) {
        case eDailyQuestDifficulty::EASY: return _goalEasy;
        case eDailyQuestDifficulty::MEDIUM: return _goalMedium;
        case eDailyQuestDifficulty::HARD: return _goalHard;
    }
    // Reached only by a value outside the enumeration, such as one cast from a bad number, since
    // each member returns above.
    Log::Error("Unhandled difficulty: {}", difficulty);
    return 0;
}

std::string DailyQuest::GetObjectiveDescripion(eDailyQuestDifficulty difficulty) const {
    const Objective* objective = _pObjective();
    // A missing objective gives an empty text, and the goal is then not looked up.
    return objective ? objective->GetDescription(GetGoal(difficulty)) : std::string();
}

std::string DailyQuest::GetRewardID(eDailyQuestDifficulty difficulty) {
    // The id is built from the member's name, so renaming a difficulty changes the reward that is
    // asked for.
    return "DAILY_QUEST_" + EnumName(difficulty);
}

void DailyQuestData::Describe(TypeBuilder<DailyQuestData>& type) {
    type.Field("_dailyQuests", &DailyQuestData::_dailyQuests);
}

const DailyQuest* DailyQuestData::GetDailyQuest(const std::string& id) const {
    // The id must match exactly, and the first of two equal ids wins. The pointer holds only while
    // the table is not resized or replaced.
    for (const DailyQuest& quest : _dailyQuests)
        if (quest._id == id) return &quest;
    Log::Error("Couldn't get daily quest with id \"{}\"", id);
    return nullptr;
}

void DailySpin::Describe(TypeBuilder<DailySpin>& type) {
    type.Field("_id", &DailySpin::_id);
    // These six lists describe the same segments by index, so a served change to the length of one
    // needs the same change in the others.
    type.Field("_angles", &DailySpin::_angles).Attribute(RemoteKey("_angles", RemoteKey::MATCH));
    type.Field("_colours", &DailySpin::_colours).Attribute(RemoteKey("_colours", RemoteKey::MATCH));
    type.Field("_rewards", &DailySpin::_rewards).Attribute(RemoteKey("_rewards", RemoteKey::MATCH));
    type.Field("_probabilities", &DailySpin::_probabilities).Attribute(RemoteKey("_probabilities", RemoteKey::MATCH));
    type.Field("_scales", &DailySpin::_scales).Attribute(RemoteKey("_scales", RemoteKey::MATCH));
    type.Field("_offsets", &DailySpin::_offsets).Attribute(RemoteKey("_offsets", RemoteKey::MATCH));
}

bool DailySpin::ValidateData() const {
    const size_t sizes[] = {_angles.size(),        _colours.size(), _rewards.size(),
                            _probabilities.size(), _scales.size(),  _offsets.size()};
    // Each length is compared with that of the angles, and the zero test catches the case where
    // all are empty and so agree. Six angles with five rewards fail at the third list, with one
    // log line.
    for (size_t size : sizes)
        if (size == 0 || size != sizes[0]) {
            Log::Error(
                "Daily Spin data with id \"{}\" has invalid or mismatching data (check arrays are initialised, "
                "contain data, and are all the same length!)",
                _id);
            return false;
        }
    return true;
}

void TreeLevel::Describe(TypeBuilder<TreeLevel>& type) {
    type.Field("_id", &TreeLevel::_id);
    type.Field("_title", &TreeLevel::_title);
    type.Field("_costs", &TreeLevel::_costs);
    type.Field("_rewardID", &TreeLevel::_rewardID);
    type.Field("_featureUnlocks", &TreeLevel::_featureUnlocks);
}

void TreeLevelData::Describe(TypeBuilder<TreeLevelData>& type) {
    type.Field("_treeLevels", &TreeLevelData::_treeLevels);
}

const TreeLevel* TreeLevelData::GetTreeLevel(int level) const {
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index. Unlike the lookups by id, a miss here is not logged.
    if (level < 0 || level >= GetTreeLevelCount()) return nullptr;
    return &_treeLevels[static_cast<size_t>(level)];
}

void DailySpinData::Describe(TypeBuilder<DailySpinData>& type) {
    type.Field("_dailySpins", &DailySpinData::_dailySpins);
}

const DailySpin* DailySpinData::GetDailySpin(const std::string& id) const {
    for (const DailySpin& spin : _dailySpins)
        if (spin._id == id) return &spin;
    Log::Error("Couldn't get daily spin with id \"{}\"", id);
    return nullptr;
}

void Leaderboard::Describe(TypeBuilder<Leaderboard>& type) {
    type.Field("_id", &Leaderboard::_id);
    // From here to the coin rewards, the fields set how the board runs, scores and pays, and carry
    // keys. The fields after them are its look and do not.
    type.Field("_type", &Leaderboard::_type).Attribute(RemoteKey("_type"));
    type.Field("_duration", &Leaderboard::_duration).Attribute(RemoteKey("_duration"));
    type.Field("_threshold", &Leaderboard::_threshold).Attribute(RemoteKey("_threshold"));
    type.Field("_capacity", &Leaderboard::_capacity).Attribute(RemoteKey("_capacity"));
    type.Field("_aiCount", &Leaderboard::_aiCount).Attribute(RemoteKey("_aiCount"));
    type.Field("_aiScoreMin", &Leaderboard::_aiScoreMin).Attribute(RemoteKey("_aiScoreMin"));
    type.Field("_aiScoreMax", &Leaderboard::_aiScoreMax).Attribute(RemoteKey("_aiScoreMax"));
    type.Field("_aiScoreMult", &Leaderboard::_aiScoreMult).Attribute(RemoteKey("_aiScoreMult"));
    type.Field("_pointsPerMatch", &Leaderboard::_pointsPerMatch)
        .Attribute(RemoteKey("_pointsPerMatch", RemoteKey::MATCH));
    type.Field("_rewards", &Leaderboard::_rewards).Attribute(RemoteKey("_rewards", RemoteKey::MATCH));
    type.Field("_coinRewards", &Leaderboard::_coinRewards).Attribute(RemoteKey("_coinRewards", RemoteKey::MATCH));
    type.Field("_displayTitle", &Leaderboard::_displayTitle);
    type.Field("_displaySubtitle", &Leaderboard::_displaySubtitle);
    type.Field("_colourSubtitle", &Leaderboard::_colourSubtitle);
    type.Field("_sprPanel", &Leaderboard::_sprPanel);
    type.Field("_colourPanelSymbols", &Leaderboard::_colourPanelSymbols);
    type.Field("_sprBadge", &Leaderboard::_sprBadge);
    type.Field("_colourEntryOdd", &Leaderboard::_colourEntryOdd);
    type.Field("_colourEntryEven", &Leaderboard::_colourEntryEven);
    type.Field("_texturePanelSymbols", &Leaderboard::_texturePanelSymbols);
}

void LeaderboardData::Describe(TypeBuilder<LeaderboardData>& type) {
    type.Field("_leaderboards", &LeaderboardData::_leaderboards);
}

const Leaderboard* LeaderboardData::GetLeaderboard(const std::string& id) const {
    // The same contract as the other id lookups: exact match, first one wins, null after a log
    // line.
    for (const Leaderboard& board : _leaderboards)
        if (board._id == id) return &board;
    Log::Error("Couldn't get leaderboard with id \"{}\"", id);
    return nullptr;
}

const std::string& PowerUp::_pName() const {
    // An empty result is not treated as final, so a call made before the text is available tries
    // again later. Once filled, the text stays with the record.
    if (_name.empty()) _name = ProjectLocalisationFacade::GetLocalisedText(_nameLocNode);
    return _name;
}

const std::string& PowerUp::_pDesc() const {
    // Cached separately from the name, so asking for one does not look up the other.
    if (_desc.empty()) _desc = ProjectLocalisationFacade::GetLocalisedText(_descLocNode);
    return _desc;
}
