/*
 * Keeps the current quests in one per-run record behind static functions and takes them through
 * loading, play, claiming and replacement. Start loads or draws the set; from then on a tick each
 * second compares the reset time with the local clock. The notifications pick quests by objective
 * and step them, and Attach passes each quest's own events on to the static ones. The list lives
 * in memory and is written when the save data raises its save event, while the reset time and the
 * bonus flag are handed to the save data as they change.
 */
#include "features/quests/controller_daily_quests.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/collections/reward_manager.h"
#include "content/config/card_set_types.h"
#include "content/config/game_data.h"
#include "content/medals/medals_progress_manager.h"
#include "content/permissions/controller_permissions.h"
#include "features/common/reward_reveal.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/run_local.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "services/time/internet_time.h"
#include "storage/savedata/save_data_facade.h"

#include <algorithm>

namespace {

struct Shared {
    // Holds up to NUM_QUESTS entries, easier slots first; it is shorter when the game data or the
    // stored array gave fewer.
    std::vector<ControllerDailyQuests::QuestPtr> _activeQuests;
    // Copy of the stored reset time, empty until first asked for, so the check made every second
    // need not read the save data.
    std::optional<DateTime> nextTime;
    // Set while the save hook is in place; Start looks at it so that a second call does not
    // subscribe twice.
    std::optional<SubscriptionId> onSave;
    Ref<ControllerDailyQuests> instance;
    Event<> onNewSet, onNumClaimableChanged;
    Event<ActiveDailyQuest&> onProgress, onClaimed, onCompleted;
};

// The run's set and its subscriptions: a game started again in the process loads its own set and hooks its own
// saving, as the save data it saves through is new too.
Shared& Statics() {
    static RunLocal<Shared> shared;
    return shared.Get();
}

std::string Key(std::string_view key) {
    return std::string(key);
}

}  // namespace

ControllerDailyQuests* ControllerDailyQuests::_pInstance() {
    return Statics().instance.Get();
}

const std::vector<ControllerDailyQuests::QuestPtr>& ControllerDailyQuests::_pActiveQuests() {
    return Statics()._activeQuests;
}

// Reads the stored time on first use and answers from the cache afterwards. With nothing stored
// the default is the current time, so the next check finds the timer already expired.
DateTime ControllerDailyQuests::_pNextNewQuestsTime() {
    Shared& shared = Statics();
    if (!shared.nextTime)
        shared.nextTime = SaveDataFacade::GetDateTime(Key(KEY_NEXT_QUEST_TIME), InternetTime::_pFallbackNowLocal());
    return *shared.nextTime;
}

// Never negative: a reset time two hours in the past gives zero, which CheckForNewQuests takes as
// expired.
TimeSpan ControllerDailyQuests::_pTimeUntilNewQuests() {
    return std::max(_pNextNewQuestsTime() - InternetTime::_pFallbackNowLocal(), TimeSpan::Zero());
}

bool ControllerDailyQuests::_pHasClaimedAllCompleteBonus() {
    return SaveDataFacade::GetBool(Key(KEY_HAS_CLAIMED_ALL_COMPLETE_BONUS), false);
}

void ControllerDailyQuests::_pHasClaimedAllCompleteBonus(bool claimed) {
    SaveDataFacade::SetBool(Key(KEY_HAS_CLAIMED_ALL_COMPLETE_BONUS), claimed);
}

int ControllerDailyQuests::_pNumCompleteQuests() {
    const auto& quests = Statics()._activeQuests;
    return static_cast<int>(std::count_if(quests.begin(), quests.end(), [](auto& q) { return q->_pIsComplete(); }));
}

// Counts finished quests whose reward is still waiting. With 5/5 claimed, 3/3 unclaimed and 1/4,
// this gives 1 while _pNumCompleteQuests gives 2.
int ControllerDailyQuests::_pNumClaimableQuests() {
    const auto& quests = Statics()._activeQuests;
    return static_cast<int>(std::count_if(quests.begin(), quests.end(), [](auto& q) { return q->_pReadyToClaim(); }));
}

// True for an empty set too, as 0 equals 0; _pAreAllQuestsClaimed behaves the same way, so callers
// that pay out must rule out an empty set themselves.
bool ControllerDailyQuests::_pAreAllQuestsComplete() {
    return _pNumCompleteQuests() == static_cast<int>(Statics()._activeQuests.size());
}

bool ControllerDailyQuests::_pAreAllQuestsClaimed() {
    const auto& quests = Statics()._activeQuests;
    return std::all_of(quests.begin(), quests.end(), [](auto& q) { return q->_pClaimed(); });
}

Event<>& ControllerDailyQuests::_OnNewDailyQuestsSet() {
    return Statics().onNewSet;
}
Event<ActiveDailyQuest&>& ControllerDailyQuests::_OnQuestProgressAdded() {
    return Statics().onProgress;
}
Event<ActiveDailyQuest&>& ControllerDailyQuests::_OnQuestClaimed() {
    return Statics().onClaimed;
}
Event<ActiveDailyQuest&>& ControllerDailyQuests::_OnQuestCompleted() {
    return Statics().onCompleted;
}
Event<>& ControllerDailyQuests::_OnNumClaimableQuestsChanged() {
    return Statics().onNumClaimableChanged;
}

// --- Start-up ---

void ControllerDailyQuests::OnCreate() {
    if (_pInstance()) {
        Log::Warning("{}controller already exists, deleting this duplicate: {}", LOG_TAG, Object().Name());
        Object().Destroy();
        return;
    }
    Statics().instance = this;
    Scenes::KeepAcrossScenes(Object());
}

void ControllerDailyQuests::OnDestroy() {
    // A duplicate destroyed in OnCreate also ends here, and the comparison keeps it from clearing
    // the reference to the controller that stays.
    if (Statics().instance.Get() == this) Statics().instance.Reset();
}

void ControllerDailyQuests::OnStartInitialising() {
    // The set must be loaded before the first tick, which comes without delay: if the timer ran
    // out while the game was closed, that tick pays the finished quests of the loaded set before
    // replacing it.
    Start();
    InvokeRepeating(&ControllerDailyQuests::Tick, 0, 1);
    AddDebug();
    _initState = InitialisationState::FINISHED;
}

void ControllerDailyQuests::Start() {
    Shared& shared = Statics();
    // Dropping the cache and asking again makes the time come from the current save data, not from
    // an earlier call.
    shared.nextTime.reset();
    _pNextNewQuestsTime();
    const DailyQuestData* data = GameData::_pDailyQuests();
    // The largest set the game data can fill. With two quests in the data this is 2, so a stored
    // set of two is kept and a stored set of one is replaced.
    const int drawable = std::min<int>(NUM_QUESTS, data ? static_cast<int>(data->_pDailyQuests().size()) : 0);
    if (SaveDataFacade::HasKey(Key(KEY_ACTIVE_QUESTS))) {
        LoadActiveQuests();
        const int loaded = static_cast<int>(shared._activeQuests.size());
        // A game data with fewer quests than a set can only ever give a short set, which is then whole.
        if (loaded < NUM_QUESTS && (loaded < drawable || loaded == 0)) {
            Log::Error("{}Not enough active quests loaded from save data ({}) - setting new quests", LOG_TAG, loaded);
            SetNewQuests(true, false);
        }
    } else {
        // No set was stored, so there is nothing to pay out first.
        SetNewQuests(false, false);
    }
    if (!shared.onSave) shared.onSave = SaveDataFacade::_pOnSave().Subscribe([] { SaveActiveQuests(); });
}

void ControllerDailyQuests::ResetForNewRun() {
    Shared& shared = Statics();
    // Unsubscribing needs the stored id, so it comes before the reset; the next Start then hooks
    // the saving afresh.
    if (shared.onSave) SaveDataFacade::_pOnSave().Unsubscribe(*shared.onSave);
    shared.onSave.reset();
    shared._activeQuests.clear();
    shared.nextTime.reset();
}

void ControllerDailyQuests::CheckForNewQuests() {
    if (_pTimeUntilNewQuests() > TimeSpan::Zero()) return;
    Log::Info("{}Timer expired - setting new quests", LOG_TAG);
    // The old set is paid and replaced before the timer moves on. Were the time left in the past,
    // every tick would draw another set.
    SetNewQuests(true, false);
    SetNextNewQuestsTimeToMidnight();
}

void ControllerDailyQuests::SetNextNewQuestsTimeToMidnight() {
    SetNextNewQuestsTime(InternetTime::_pFallbackTodayLocal().AddDays(1));
}

void ControllerDailyQuests::SetNextNewQuestsTime(const DateTime& time) {
    // Cache and save data change together, as _pNextNewQuestsTime no longer reads the stored value
    // once the cache is filled.
    Statics().nextTime = time;
    SaveDataFacade::SetDateTime(Key(KEY_NEXT_QUEST_TIME), time);
}

// --- The set ---

void ControllerDailyQuests::Attach(const QuestPtr& quest) {
    quest->_OnProgressAdded.Subscribe([](ActiveDailyQuest& q) { _OnQuestProgressAdded().Raise(q); });
    quest->_OnClaimed.Subscribe([](ActiveDailyQuest& q) {
        _OnQuestClaimed().Raise(q);
        _OnNumClaimableQuestsChanged().Raise();
    });
    quest->_OnCompleted.Subscribe([](ActiveDailyQuest& q) {
        _OnQuestCompleted().Raise(q);
        // Completing a quest makes it claimable and claiming it ends that, so both handlers report
        // a changed count.
        _OnNumClaimableQuestsChanged().Raise();
        MedalsProgressManager::OnDailyQuestCompleted();
    });
}

void ControllerDailyQuests::SetNewQuests(bool claimUnclaimed, bool showRewardPopup) {
    Log::Info("{}Setting new quests - {} = {}, {} = {}", LOG_TAG, "claimUnclaimed", claimUnclaimed, "showRewardPopup",
              showRewardPopup);
    Shared& shared = Statics();
    if (claimUnclaimed) {
        // A copy: claiming raises events whose handlers may look at the list.
        const std::vector<QuestPtr> quests = shared._activeQuests;
        for (const QuestPtr& quest : quests)
            if (quest->_pReadyToClaim()) quest->Claim(showRewardPopup, false);
        // An empty set has claimed nothing, so it earns no bonus.
        if (!quests.empty() && _pAreAllQuestsClaimed() && !_pHasClaimedAllCompleteBonus())
            ClaimAllQuestsCompleteBonus(showRewardPopup, false);
    }

    std::vector<DailyQuest> pool;
    if (const DailyQuestData* data = GameData::_pDailyQuests()) pool = data->_pDailyQuests();
    if (pool.size() < NUM_QUESTS)
        Log::Error("{}The game data holds {} daily quests, fewer than a set of {}", LOG_TAG, pool.size(), NUM_QUESTS);
    // The hard slot is drawn first, from the whole list; a short list leaves the easier slots empty.
    std::vector<std::optional<DailyQuest>> slots(NUM_QUESTS);
    // Each drawn quest leaves the pool, so no entry is drawn twice. From five entries the hard
    // slot picks among 5, the medium among 4 and the easy among 3; from two entries only the hard
    // and medium slots are filled.
    for (int slot = NUM_QUESTS - 1; slot >= 0 && !pool.empty(); --slot) {
        const int index = Random::Range(0, static_cast<int>(pool.size()));
        slots[static_cast<size_t>(slot)] = pool[static_cast<size_t>(index)];
        pool.erase(pool.begin() + index);
    }
    shared._activeQuests.clear();
    for (int slot = 0; slot < NUM_QUESTS; ++slot) {
        if (!slots[static_cast<size_t>(slot)]) continue;
        // The slot number becomes the difficulty, so the enum's values must follow the slot order,
        // from 0 for easy upwards.
        auto quest = std::make_shared<ActiveDailyQuest>(*slots[static_cast<size_t>(slot)],
                                                        static_cast<eDailyQuestDifficulty>(slot));
        Attach(quest);
        shared._activeQuests.push_back(std::move(quest));
    }
    // The flag belongs to the set just replaced, so it is cleared after the old bonus was dealt
    // with and before listeners hear of the new set.
    _pHasClaimedAllCompleteBonus(false);
    _OnNewDailyQuestsSet().Raise();
    _OnNumClaimableQuestsChanged().Raise();
}

void ControllerDailyQuests::LoadActiveQuests() {
    Shared& shared = Statics();
    // Cleared first, so each early return below leaves an empty set, which Start answers by
    // drawing a new one.
    shared._activeQuests.clear();
    const NullableText stored = SaveDataFacade::GetString(Key(KEY_ACTIVE_QUESTS), NullableText(std::string()));
    if (!stored || stored->empty()) return;
    JsonPtr array = Json::Parse(*stored);
    if (!array || !array->IsArray()) return;
    for (const JsonPtr& element : array->Elements()) {
        if (!element) continue;
        // An element that yields no quest is dropped and the rest still load, so the set may come
        // out short.
        if (QuestPtr quest = ActiveDailyQuest::FromJson(*element)) {
            Attach(quest);
            shared._activeQuests.push_back(std::move(quest));
        }
    }
}

// Runs from the save hook and turns the list into one JSON array. An empty set is stored as [], so
// the key exists and the next Start takes the loading branch.
void ControllerDailyQuests::SaveActiveQuests() {
    JsonStreamWriter writer;
    writer.WriteArrayStart();
    for (const QuestPtr& quest : Statics()._activeQuests) quest->WriteJson(writer);
    writer.WriteArrayEnd();
    SaveDataFacade::SetString(Key(KEY_ACTIVE_QUESTS), NullableText(writer.Text()));
}

// --- Progress and the bonus ---

void ControllerDailyQuests::TryAddProgress(const std::function<bool(const ActiveDailyQuest&)>& predicate) {
    if (!ControllerPermissions::CheckPermission(eFeature::DAILY_QUESTS)) return;
    // A copy, because progress can complete a quest and raise events whose handlers may replace
    // the set during the loop.
    const std::vector<QuestPtr> quests = Statics()._activeQuests;
    for (const QuestPtr& quest : quests)
        if (quest->_pProgress() < quest->_pGoal() && predicate(*quest)) quest->AddProgress();
}

void ControllerDailyQuests::NotifyMatchMade(const ImageDefinition* imageDefinition) {
    TryAddProgress([imageDefinition](const ActiveDailyQuest& quest) {
        const eObjective objective = quest._pObjectiveType();
        // Any match counts for this objective, even one without an image definition; the other
        // objectives need the definition, whose list holds them as integers.
        if (objective == eObjective::MAKE_MATCHES) return true;
        if (!imageDefinition) return false;
        const auto& matching = imageDefinition->_pMatchingObjectives();
        return std::find(matching.begin(), matching.end(), EnumInt(objective)) != matching.end();
    });
}

void ControllerDailyQuests::NotifyFastMatchMade() {
    TryAddProgress([](const ActiveDailyQuest& q) { return q._pObjectiveType() == eObjective::MAKE_FAST_MATCHES; });
}

void ControllerDailyQuests::NotifyPowerupUsed() {
    TryAddProgress([](const ActiveDailyQuest& q) { return q._pObjectiveType() == eObjective::USE_POWERUPS; });
}

void ControllerDailyQuests::ClaimAllQuestsCompleteBonus(bool showRewardPopup, bool wasManuallyClaimedByPlayer) {
    if (!_pAreAllQuestsComplete())
        Log::Error(
            "{}Warning - claiming \"all quests complete bonus\" but not all quests are complete (claiming anyway)",
            LOG_TAG);
    if (_pHasClaimedAllCompleteBonus()) {
        Log::Error("{}Warning - \"all quests complete bonus\" has already been claimed (cancelling claim)", LOG_TAG);
        return;
    }
    // Marked before the rewards are handed out, so a further call made meanwhile stops at the
    // check above.
    _pHasClaimedAllCompleteBonus(true);
    Log::Info("{}Claimed \"all quests complete\" bonus. By player: {}", LOG_TAG, wasManuallyClaimedByPlayer);
    const eRewardSource source = eRewardSource::ALL_DAILY_QUESTS_COMPLETE;
    // The rewards are parsed under their source and then leave by one of two ways: the popup shows
    // them, or they are flushed directly when no popup is wanted, one is already showing or
    // nothing is pending to reveal.
    RewardManager::InitRewards();
    RewardManager::ParseRewards("ALL_DAILY_QUESTS_COMPLETE", source);
    if (!showRewardPopup || RewardReveal::IsShowing() || !RewardReveal::HasPending(source))
        RewardManager::FlushRewards(source);
    else
        RewardReveal::Show(source);
    ProjectAnalyticsFacade::OnAllDailyQuestsCompleteBonusClaimed();
}
