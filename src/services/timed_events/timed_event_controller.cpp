/*
 * Runs the game's timed events through one static TimedEventSystem, which the static methods reach
 * by event id. A scene component gives it its updates, loads the stored list when created and
 * writes it back at each save event. Calls that start, extend, shorten or register an event create
 * that component first; the others use the list as it stands. Remaining times are measured against
 * InternetTime's fallback clock and turned into short texts with localised unit letters.
 */
#include "services/timed_events/timed_event_controller.h"

#include "platform/base/log.h"
#include "platform/base/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "services/localisation/localisation_facade.h"
#include "services/time/internet_time.h"
#include "storage/savedata/save_data_facade.h"
#include "storage/savedata/save_data_group.h"

namespace {

// Lives outside the component, so the events and unit letters remain when the scene object is
// destroyed.
struct Statics {
    Ref<TimedEventController> instance;
    TimedEventSystem _eventSystem;
    std::shared_ptr<SaveDataGroup> _saveDataGroup;
    std::string _dayFormattedPostfix = "d", _hourFormattedPostfix = "h", _minFormattedPostfix = "m",
                _secFormattedPostfix = "s";
    Tracked saveListener;
};

Statics& State() {
    static Statics statics;
    return statics;
}

// The group is made on first use and kept.
SaveDataGroup* Group() {
    Statics& state = State();
    // A null result is not remembered: the next call asks again.
    if (!state._saveDataGroup)
        state._saveDataGroup = SaveDataFacade::FindOrCreateSaveDataGroup(TimedEventController::SAVE_GROUP);
    return state._saveDataGroup.get();
}

void LocaliseUnit(std::string& unit, const char* key) {
    std::string text = LocalisationFacade::Instance().GetString(key);
    // An empty text leaves the unit as it was, so the caller puts the default letter in place
    // beforehand.
    if (!text.empty()) unit = std::move(text);
}

}  // namespace

TimedEventSystem& TimedEventController::_pEventSystem() {
    return State()._eventSystem;
}

void TimedEventController::ResetStatics() {
    // Drops the events in memory without saving them; the cached group goes too, so the next use
    // looks it up afresh.
    State()._eventSystem = TimedEventSystem{};
    State()._saveDataGroup.reset();
    State().instance = nullptr;
}

TimedEventController& TimedEventController::Ensure() {
    if (TimedEventController* instance = State().instance.Get()) return *instance;
    // The instance is not set here but by OnCreate of the new component.
    return SceneObject::Create("TimedEventManager").AddComponent<TimedEventController>();
}

void TimedEventController::OnCreate() {
    Scenes::KeepAcrossScenes(Object());
    Statics& state = State();
    // The first controller stays the shared one until it is destroyed or the statics are reset.
    if (!state.instance) state.instance = this;
    SaveDataFacade::_pOnSave().Subscribe(state.saveListener, &TimedEventController::Save);
    Load();
    // Back to the defaults before localising, or a unit without a text would keep the letter of an
    // earlier controller.
    state._dayFormattedPostfix = "d", state._hourFormattedPostfix = "h", state._minFormattedPostfix = "m",
    state._secFormattedPostfix = "s";
    LocaliseUnit(state._dayFormattedPostfix, "TIMESPAN_SHORT_DAYS");
    LocaliseUnit(state._hourFormattedPostfix, "TIMESPAN_SHORT_HOURS");
    LocaliseUnit(state._minFormattedPostfix, "TIMESPAN_SHORT_MINS");
    LocaliseUnit(state._secFormattedPostfix, "TIMESPAN_SHORT_SECS");
}

void TimedEventController::OnDestroy() {
    if (State().instance.Get() == this) State().instance = nullptr;
}

void TimedEventController::OnUpdate() {
    State()._eventSystem.Update();
}

void TimedEventController::Load() {
    SaveDataGroup* group = Group();
    if (!group) return;
    const std::string text = group->GetString(SAVE_KEY, std::string()).value_or("");
    // Nothing stored yet: the system stays as it is, without an error.
    if (text.empty()) return;
    if (std::optional<TimedEventSystem> loaded = TimedEventSystem::FromJson(text))
        State()._eventSystem = std::move(*loaded);
    else
        Log::Error("[TimedEventController] Load: the stored timed events do not read as a list");
}

void TimedEventController::Save() {
    if (SaveDataGroup* group = Group()) group->SetString(SAVE_KEY, State()._eventSystem.ToJson());
}

void TimedEventController::StartEvent(const ITimedEvent& timedEvent, double durationSecs, bool checkActive) {
    // Comes before the check and the start: creating the controller loads the stored list over the
    // current one, so an event started earlier would be lost, and the check would not see a stored
    // event.
    Ensure();
    // With checkActive, a running event keeps its expiry; without it, the request always goes on
    // to the system.
    if (checkActive && IsEventActive(timedEvent)) return;
    State()._eventSystem.StartEvent(timedEvent._pTimedEventId(), durationSecs);
}

void TimedEventController::AddToEventTime(const ITimedEvent& timedEvent, double additionalTime) {
    Ensure();
    State()._eventSystem.AddToEventTime(timedEvent._pTimedEventId(), additionalTime);
}

void TimedEventController::DeductFromEventTime(const ITimedEvent& timedEvent, double deductedTime) {
    Ensure();
    State()._eventSystem.DeductFromEventTime(timedEvent._pTimedEventId(), deductedTime);
}

void TimedEventController::RegisterTimedEvent(const ITimedEvent& timedEvent, std::function<void()> onComplete) {
    Ensure();
    State()._eventSystem.RegisterTimedEvent(timedEvent._pTimedEventId(), std::move(onComplete));
}

void TimedEventController::UnRegisterTimedEvent(const ITimedEvent& timedEvent) {
    // No controller is created for this, so an object can unregister while the scene is being torn
    // down without bringing a new one to life.
    State()._eventSystem.UnRegisterTimedEvent(timedEvent._pTimedEventId());
}

void TimedEventController::ForceEventFinished(const ITimedEvent& timedEvent) {
    State()._eventSystem.ForceEventFinished(timedEvent._pTimedEventId());
}

void TimedEventController::RemoveTimedEvent(const ITimedEvent& timedEvent) {
    State()._eventSystem.RemoveTimedEvent(timedEvent._pTimedEventId());
}

bool TimedEventController::IsEventActive(const std::string& eventId) {
    return State()._eventSystem.IsEventActive(eventId);
}

TimeSpan TimedEventController::GetRemaingEventTime(const std::string& eventId) {
    // Negative once the expiry has passed. The fallback clock uses the device's time until a
    // server time is known, so the result can jump at the first sync.
    return State()._eventSystem.GetEventExpiryDateTime(eventId) - InternetTime::_pFallbackNowUtc();
}

std::string TimedEventController::GetRemainingTimeFormatted(const ITimedEvent& timedEvent) {
    const std::string id = timedEvent._pTimedEventId();
    const TimeSpan remaining = GetRemaingEventTime(id);
    // The time left is checked as well as the state, because an expiry can pass before the system
    // has marked the event as ended.
    if (remaining.Ticks() <= 0 || State()._eventSystem.HasEventExpired(id) || !IsEventActive(id)) return "0s";
    return TimeSpanFormattedString(remaining);
}

std::string TimedEventController::TimeSpanFormattedString(TimeSpan timeSpan) {
    // A span below zero (an expiry passed but not yet ended) reads as nothing left.
    if (timeSpan.Ticks() < 0) return "0s";
    const Statics& units = State();
    std::string text;
    // Units at zero are left out, also in the middle: 1 day, 0 hours and 5 minutes reads "1d 5m".
    if (timeSpan.Days() > 0) text += std::to_string(timeSpan.Days()) + units._dayFormattedPostfix + " ";
    if (timeSpan.Hours() > 0) text += std::to_string(timeSpan.Hours()) + units._hourFormattedPostfix + " ";
    if (timeSpan.Minutes() > 0) text += std::to_string(timeSpan.Minutes()) + units._minFormattedPostfix + " ";
    // Seconds are dropped once there is a whole day: 1 day, 2 hours and 5 seconds reads "1d 2h",
    // while 90 seconds reads "1m 30s".
    if (timeSpan.Seconds() > 0 && timeSpan.Days() == 0)
        text += std::to_string(timeSpan.Seconds()) + units._secFormattedPostfix;
    // Every unit but the seconds adds a space after itself, so exactly one hour is "1h " until
    // this trims it.
    if (!text.empty() && text.back() == ' ') text.pop_back();
    // Less than a second leaves no unit at all. This "0s" is fixed text and does not use the
    // localised letter.
    return text.empty() ? "0s" : text;
}

std::vector<TimedEventSystem::EventItem> TimedEventController::GetAllActiveEvents() {
    return State()._eventSystem.GetAllActiveEvents();
}

TimedEventController::Stats TimedEventController::EditorGetStats() {
    const TimedEventSystem& system = State()._eventSystem;
    // Filled by position, so the order here has to follow that of Stats.
    return {system._pNumEvents(), system._pNumActiveEvents(), system._pNumExpiredEvents()};
}

std::optional<std::string> TimedEventController::EditorGetEventIdByIndex(int index) {
    const TimedEventSystem::EventItem* item = State()._eventSystem.GetEventByIndex(index);
    return item ? std::optional<std::string>(item->_id) : std::nullopt;
}

DateTime TimedEventController::EditorGetEventExpiryByIndex(int index) {
    const TimedEventSystem::EventItem* item = State()._eventSystem.GetEventByIndex(index);
    // An index without an event gives the minimum date, where EditorGetEventIdByIndex gives no
    // value.
    return item ? item->_expiryDate : DateTime::MinValue();
}

void ITimedEvent::StartTimedEvent(double duration, bool checkActive) const {
    // Only the id and the duration reach the system, so the event is tied to the id and not to
    // this object.
    TimedEventController::StartEvent(*this, duration, checkActive);
}

void ITimedEvent::RegisterTimedEvent(std::function<void()> onComplete) const {
    // The callback goes into the static system and nothing here ties it to this object's life, so
    // an object that it captures should call UnRegisterTimedEvent before it goes away.
    TimedEventController::RegisterTimedEvent(*this, std::move(onComplete));
}

void ITimedEvent::UnRegisterTimedEvent() const {
    TimedEventController::UnRegisterTimedEvent(*this);
}
