/*
 * One quest of the day is carried here from progress through completion to its claimed reward, and
 * to and from saved JSON. AddProgress counts steps and raises the events, and Claim marks the
 * quest and passes its reward to RewardManager. Goal, description and coins come from the config
 * through the quest and difficulty, so only the id, difficulty, progress and claimed flag are
 * saved.
 */
#include "features/quests/active_daily_quest.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "features/common/reward_reveal.h"
#include "platform/base/log.h"

#include <cmath>

namespace {

// The coins a quest shows: the first coins line of its reward, one draw when that line is a range.
int CoinsOf(const std::string& rewardId) {
    // A reward that isn't found, or has no coins line, shows as 0 coins.
    const Reward* reward = GameData::GetReward(rewardId, false);
    const RewardItem* coins = reward ? reward->GetFirstRewardItemOfType(eRewardType::COINS) : nullptr;
    return coins ? coins->GetAmount() : 0;
}

}  // namespace

// Progress is taken as given, without being held to the goal. The coins are drawn once here, so
// the figure stays the same for the life of the object.
ActiveDailyQuest::ActiveDailyQuest(const DailyQuest& quest, eDailyQuestDifficulty difficulty, int progress,
                                   bool claimed)
    : _quest(quest), _difficulty(difficulty), _progress(progress), _claimed(claimed) {
    _goal = quest.GetGoal(difficulty);
    _objectiveDescription = quest.GetObjectiveDescripion(difficulty);
    _coins = CoinsOf(DailyQuest::GetRewardID(difficulty));
}

// This form takes goal, description and coins directly and looks nothing up in the config.
ActiveDailyQuest::ActiveDailyQuest(int progress, int goal, std::string description, int coins)
    : _progress(progress), _goal(goal), _objectiveDescription(std::move(description)), _coins(coins) {}

std::string ActiveDailyQuest::_pLogTag() const {
    return fmt::format("[DailyQuest:{},{}] ", _pObjectiveType(), _difficulty);
}

// Calls at or past the goal are refused, so completion is announced on the step that reaches it.
// With a goal of 3, the step from 2 to 3 raises _OnProgressAdded and then _OnCompleted; a fourth
// call only logs an error.
void ActiveDailyQuest::AddProgress() {
    if (_progress >= _goal) {
        Log::Error("{}Can't add progress - already completed", _pLogTag());
        return;
    }
    ++_progress;
    Log::Info("{}Progress made: {}/{}", _pLogTag(), _progress, _goal);
    _OnProgressAdded.Raise(*this);
    if (_progress < _goal) return;
    Log::Info("{}Complete!", _pLogTag());
    ProjectAnalyticsFacade::OnDailyQuestComplete(_pObjectiveType(), _difficulty);
    _OnCompleted.Raise(*this);
}

// Going through AddProgress step by step gives listeners the same events as real play: from 1 of
// 4, three progress events and one completion. A finished quest raises none.
void ActiveDailyQuest::ForceComplete() {
    while (_progress < _goal) AddProgress();
}

eRewardSource ActiveDailyQuest::RewardSource() const {
    switch (_difficulty) {
        case eDailyQuestDifficulty::MEDIUM: return eRewardSource::DAILY_QUEST_MEDIUM;
        case eDailyQuestDifficulty::HARD: return eRewardSource::DAILY_QUEST_HARD;
        default: return eRewardSource::DAILY_QUEST_EASY;
    }
}

void ActiveDailyQuest::Claim(bool showRewardPopup, bool wasManuallyClaimedByPlayer) {
    // An incomplete quest is logged but still claimed; only an earlier claim stops the method.
    if (!_pIsComplete()) Log::Error("{}WARNING: Claiming an incomplete daily quest", _pLogTag());
    if (_claimed) {
        Log::Error("{}Can't claim - already claimed", _pLogTag());
        return;
    }
    // Set before the event, so listeners see the quest as claimed and a second Claim from inside
    // one is refused.
    _claimed = true;
    Log::Info("{}Claimed. By player: {}", _pLogTag(), wasManuallyClaimedByPlayer);
    _OnClaimed.Raise(*this);

    const eRewardSource source = RewardSource();
    RewardManager::InitRewards();
    // The rewards must be parsed under this source before the test below, which asks whether that
    // source has anything pending to reveal.
    RewardManager::ParseRewards(DailyQuest::GetRewardID(_difficulty), source);
    // The reveal is skipped when the caller doesn't want it, when another is already showing, or
    // when nothing is pending. The rewards are then flushed directly, so a claim takes just one of
    // the two routes.
    if (!showRewardPopup || RewardReveal::IsShowing() || !RewardReveal::HasPending(source))
        RewardManager::FlushRewards(source);
    else
        RewardReveal::Show(source);
    ProjectAnalyticsFacade::OnDailyQuestClaimed(_pObjectiveType(), _difficulty);
    (void)wasManuallyClaimedByPlayer;
}

// The keys and value types have to match what FromJson reads. Difficulty is written as its number,
// which must lie within the 0 to 2 accepted there.
void ActiveDailyQuest::WriteJson(JsonStreamWriter& writer) const {
    writer.WriteObjectStart();
    writer.WritePropertyName("QUEST_ID");
    writer.Write(_quest ? _quest->_id : std::string());
    writer.WritePropertyName("DIFF");
    writer.Write(EnumInt(_difficulty));
    writer.WritePropertyName("PROG");
    writer.Write(_progress);
    writer.WritePropertyName("CLAIMED");
    writer.Write(_claimed);
    writer.WriteObjectEnd();
}

std::shared_ptr<ActiveDailyQuest> ActiveDailyQuest::FromJson(const JsonNode& json) {
    const std::string text = Json::Write(json);
    // JSON that isn't an object takes the same way out as a missing id, so the later Get calls run
    // on an object.
    JsonPtr id = json.IsObject() ? json.Get("QUEST_ID") : nullptr;
    if (!id || !id->IsString()) {
        Log::Error("Error loading ActiveDailyQuest from json: Key QUEST_ID not found\njson: {}", text);
        return nullptr;
    }
    // Missing quest data and an unknown id end alike, with an error and no quest.
    const DailyQuestData* data = GameData::_pDailyQuests();
    const DailyQuest* quest = data ? data->GetDailyQuest(id->String()) : nullptr;
    if (!quest) {
        Log::Error("Error loading ActiveDailyQuest from json: Quest ID \"{}\" is invalid\njson: {}", id->String(),
                   text);
        return nullptr;
    }
    JsonPtr diff = json.Get("DIFF");
    if (!diff || !(diff->IsInt() || diff->IsLong() || diff->IsDouble())) {
        Log::Error("Error loading ActiveDailyQuest from json: Key DIFF not found\njson: {}", text);
        return nullptr;
    }
    // A fraction is cut off; a number that names no slot is refused rather than given a goal of 0.
    const double number = std::trunc(diff->IsDouble() ? diff->Double()
                                     : diff->IsLong() ? static_cast<double>(diff->Long())
                                                      : diff->Int());
    // After truncation 1.9 counts as 1 and 2.7 as 2, while 3 is refused. The negated form also
    // refuses NaN, which fails both comparisons and would slip past a test for being below 0 or
    // above 2.
    if (!(number >= 0 && number <= 2)) {
        Log::Error("Error loading ActiveDailyQuest from json: Key DIFF holds no difficulty\njson: {}", text);
        return nullptr;
    }
    // These two are optional: if missing or of another type they fall back to 0 and false, and the
    // quest still loads. Unlike DIFF, PROG is accepted only as an int, so one stored as a double
    // starts again from 0.
    JsonPtr progress = json.Get("PROG");
    JsonPtr claimed = json.Get("CLAIMED");
    return std::make_shared<ActiveDailyQuest>(*quest, static_cast<eDailyQuestDifficulty>(static_cast<int>(number)),
                                              progress && progress->IsInt() ? progress->Int() : 0,
                                              claimed && claimed->IsBoolean() && claimed->Bool());
}
