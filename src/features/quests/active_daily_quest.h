#pragma once
// One of the player's three daily quests: the quest drawn from the game data, its slot (easy, medium or hard), the
// progress made and whether its reward was taken. Goal, wording and coins are worked out once, when the record is
// made, from the game data of that moment.
//
//     quest.AddProgress();                 // the round reports a match; completion raises _OnCompleted
//     if (quest._pReadyToClaim()) quest.Claim(true, true);
//
// Stored as one object of the quests' JSON array: {"QUEST_ID":"QUEST_MATCHES","DIFF":0,"PROG":3,"CLAIMED":false}.
#include "content/collections/collection_enums.h"
#include "content/config/game_tables.h"
#include "platform/base/event.h"
#include "platform/base/json.h"
#include "platform/base/ref.h"

#include <memory>
#include <optional>
#include <string>

class ActiveDailyQuest : public Tracked {
public:
    ActiveDailyQuest(const DailyQuest& quest, eDailyQuestDifficulty difficulty, int progress = 0, bool claimed = false);
    // A record for display only, with no quest behind it (the "all quests" progress).
    ActiveDailyQuest(int progress, int goal, std::string description, int coins);

    // The quest drawn; none for a display-only record.
    const DailyQuest* _pQuest() const { return _quest ? &*_quest : nullptr; }
    eDailyQuestDifficulty _pDifficulty() const { return _difficulty; }
    int _pProgress() const { return _progress; }
    bool _pClaimed() const { return _claimed; }
    int _pGoal() const { return _goal; }
    const std::string& _pObjectiveDescription() const { return _objectiveDescription; }
    int _pCoins() const { return _coins; }
    bool _pIsComplete() const { return _progress >= _goal; }
    bool _pReadyToClaim() const { return _pIsComplete() && !_claimed; }
    eObjective _pObjectiveType() const { return _quest ? _quest->_objective : eObjective::NONE; }
    // "[DailyQuest:MAKE_MATCHES,EASY] ", the start of the quest's log lines.
    std::string _pLogTag() const;

    // One step of progress; refused, logged, once the goal is reached.
    void AddProgress();
    // Steps progress up to the goal, one at a time, as play would.
    void ForceComplete();
    // Takes the reward, once. With `showRewardPopup` the rewards popup reveals it, unless it shows already.
    void Claim(bool showRewardPopup, bool wasManuallyClaimedByPlayer);

    void WriteJson(JsonStreamWriter& writer) const;
    // The record an element of the stored array describes, rebuilt from today's game data; none, logged, when the
    // element names no quest of the game data or no difficulty.
    static std::shared_ptr<ActiveDailyQuest> FromJson(const JsonNode& json);

    Event<ActiveDailyQuest&> _OnProgressAdded;
    Event<ActiveDailyQuest&> _OnClaimed;
    Event<ActiveDailyQuest&> _OnCompleted;

private:
    eRewardSource RewardSource() const;

    std::optional<DailyQuest> _quest;
    eDailyQuestDifficulty _difficulty = eDailyQuestDifficulty::EASY;
    int _progress = 0;
    bool _claimed = false;
    int _goal = 0;
    std::string _objectiveDescription;
    int _coins = 0;
};
