#pragma once
// The player's daily quests: three at a time, one easy, one medium and one hard, drawn from the game data's list.
// Play advances them through the three notifications; a finished quest is claimed from the quests popup for its
// reward, and claiming all three earns the "all quests complete" bonus. At local midnight the set is replaced:
// finished quests not yet claimed are paid without a popup first, and the bonus too when it is due.
//
//     ControllerDailyQuests::NotifyMatchMade(&definition);     // the round, for each of the player's matches
//     ControllerDailyQuests::_OnNumClaimableQuestsChanged().Subscribe(*this, [this] { RefreshPip(); });
//
// Everything is static, so callers need no instance; one scene component, made in the start-up graph once the game
// data is published, loads the set and runs the midnight check every second. The set is written under "CDQ_AQ" at
// every whole-store save, the next reset time under "CDQ_NQT" and the bonus flag under "CDQ_CACB".
#include "core/startup/initialisation.h"
#include "features/quests/active_daily_quest.h"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

struct ImageDefinition;

class ControllerDailyQuests : public Component, public InitialisationProxy::ITarget {
public:
    static constexpr std::string_view KEY_NEXT_QUEST_TIME = "CDQ_NQT";
    static constexpr std::string_view KEY_ACTIVE_QUESTS = "CDQ_AQ";
    static constexpr std::string_view KEY_HAS_CLAIMED_ALL_COMPLETE_BONUS = "CDQ_CACB";
    static constexpr int NUM_QUESTS = 3;
    static constexpr std::string_view LOG_TAG = "[ControllerDailyQuests] ";

    using QuestPtr = std::shared_ptr<ActiveDailyQuest>;

    static ControllerDailyQuests* _pInstance();
    static const std::vector<QuestPtr>& _pActiveQuests();
    // When the set is next replaced, on the device-local clock.
    static DateTime _pNextNewQuestsTime();
    static TimeSpan _pTimeUntilNewQuests();
    static bool _pHasClaimedAllCompleteBonus();
    static void _pHasClaimedAllCompleteBonus(bool claimed);
    static int _pNumCompleteQuests();
    static int _pNumClaimableQuests();
    static bool _pAreAllQuestsComplete();
    static bool _pAreAllQuestsClaimed();

    static Event<>& _OnNewDailyQuestsSet();
    static Event<ActiveDailyQuest&>& _OnQuestProgressAdded();
    static Event<ActiveDailyQuest&>& _OnQuestClaimed();
    static Event<ActiveDailyQuest&>& _OnQuestCompleted();
    static Event<>& _OnNumClaimableQuestsChanged();

    // The player matched a symbol: every unfinished quest on any match, or on one of the symbol's objectives, moves.
    static void NotifyMatchMade(const ImageDefinition* imageDefinition);
    static void NotifyFastMatchMade();
    static void NotifyPowerupUsed();
    // Grants the bonus of a set whose quests are all claimed; once a set.
    static void ClaimAllQuestsCompleteBonus(bool showRewardPopup, bool wasManuallyClaimedByPlayer);

    // Loads the stored set (drawing a new one when it is missing or short) and hooks the saving; the component
    // calls it when its start-up step begins, tests call it directly.
    static void Start();
    // The midnight check: replaces the set once its time has come.
    static void CheckForNewQuests();
    static void SetNewQuests(bool claimUnclaimed, bool showRewardPopup);
    static void SetNextNewQuestsTimeToMidnight();
    static void SetNextNewQuestsTime(const DateTime& time);
    static void LoadActiveQuests();
    static void SaveActiveQuests();
    // Forgets the run's set and subscriptions, as a new run begins with none.
    static void ResetForNewRun();

    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override { return _initState; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static void TryAddProgress(const std::function<bool(const ActiveDailyQuest&)>& predicate);
    static void Attach(const QuestPtr& quest);
    static void AddDebug();
    void Tick() { CheckForNewQuests(); }

    InitialisationState _initState = InitialisationState::WAITING_TO_START;
};
