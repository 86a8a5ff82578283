/*
 * Keeps the timed events in memory, moves their expiries, ends those that are due and turns the
 * list into JSON and back. Entries are found by id with a linear search; starting, registering and
 * force-finishing add one when there is none. `Update` and `ForceEventFinished` both finish
 * through `End`, which sets the flags, runs the completion and raises the end event. Completions
 * and listeners may change the list, so no reference to an entry is used after they have run.
 */
#include "services/timed_events/timed_event_system.h"

#include "platform/base/json.h"
#include "services/time/internet_time.h"
#include "storage/serialize/invariant_text.h"

#include <algorithm>

namespace {

DateTime Now() {
    return InternetTime::_pFallbackNowUtc();
}

}  // namespace

TimedEventSystem::EventItem* TimedEventSystem::Find(const std::string& id) {
    auto found = std::find_if(_eventItems.begin(), _eventItems.end(), [&](const EventItem& e) { return e._id == id; });
    return found == _eventItems.end() ? nullptr : &*found;
}

const TimedEventSystem::EventItem* TimedEventSystem::Find(const std::string& id) const {
    return const_cast<TimedEventSystem*>(this)->Find(id);
}

TimedEventSystem::EventItem& TimedEventSystem::GetOrCreate(const std::string& id) {
    if (EventItem* item = Find(id)) return *item;
    _eventItems.push_back({._id = id});
    return _eventItems.back();
}

// The expiry is kept as text to the second, and read back from it, so that a loaded list and a live one agree.
void TimedEventSystem::SetExpiry(EventItem& item, const DateTime& expiry) {
    item._expiryDateTimeStr = InvariantText::FormatDateTime(expiry);
    item._expiryDate = InvariantText::ParseDateTime(item._expiryDateTimeStr).value_or(expiry);
}

// Needed after a load, since only the text is stored. A text that cannot be read gives the minimum
// date, so an active event with a completion ends at the next `Update`.
void TimedEventSystem::Initialise() {
    for (EventItem& item : _eventItems)
        item._expiryDate = InvariantText::ParseDateTime(item._expiryDateTimeStr).value_or(DateTime::MinValue());
}

// Starting an event that is already running restarts it: the expiry is counted from now, not added
// to the old one, and the completion stays registered. With 100 seconds left, a start for 60
// leaves 60.
void TimedEventSystem::StartEvent(const std::string& id, double durationSecs) {
    EventItem& item = GetOrCreate(id);
    SetExpiry(item, Now().Add(TimeSpan::FromSeconds(durationSecs)));
    item._hasExpired = false;
    item._isActive = true;
    _OnAnyEventStart.Raise(id);
}

void TimedEventSystem::AddToEventTime(const std::string& id, double additionalSecs) {
    EventItem* item = Find(id);
    // An event that has ended or was never started has no useful expiry to extend, so the extra
    // time is counted from now as a fresh start, and the start event is raised.
    if (!item || !item->_isActive) {
        StartEvent(id, additionalSecs);
        return;
    }
    SetExpiry(*item, item->_expiryDate.Add(TimeSpan::FromSeconds(additionalSecs)));
}

void TimedEventSystem::DeductFromEventTime(const std::string& id, double deductedSecs) {
    EventItem* item = Find(id);
    // The expiry may land in the past: taking 150 seconds from an event with 100 left puts it 50
    // seconds back, and `Update` ends it on its next pass if it has a completion.
    if (item && item->_isActive) SetExpiry(*item, item->_expiryDate.Add(TimeSpan::FromSeconds(-deductedSecs)));
}

void TimedEventSystem::RegisterTimedEvent(const std::string& id, std::function<void()> onComplete) {
    GetOrCreate(id)._onComplete = std::move(onComplete);
}

void TimedEventSystem::UnRegisterTimedEvent(const std::string& id) {
    if (EventItem* item = Find(id)) item->_onComplete = nullptr;
}

void TimedEventSystem::End(EventItem& item) {
    // The flags are set before the completion runs, so a completion that starts the same event
    // again keeps it active. Set afterwards, they would undo that restart.
    item._hasExpired = true;
    item._isActive = false;
    const std::string id = item._id;  // the completion may change the list
    if (item._onComplete) {
        // Runs a copy, because the completion may unregister itself or remove the event, which
        // would destroy the function while it is running.
        std::function<void()> done = item._onComplete;
        done();
    }
    _OnAnyEventEnd.Raise(id);
}

void TimedEventSystem::ForceEventFinished(const std::string& id) {
    EventItem& item = GetOrCreate(id);
    if (!item._isActive) return;
    // Moves the expiry to now, so that the event does not go on reporting the time it had left.
    // `End` then runs with or without a completion, unlike in `Update`.
    SetExpiry(item, Now());
    End(item);
}

// Drops the event without ending it: neither its completion nor the end event is called.
void TimedEventSystem::RemoveTimedEvent(const std::string& id) {
    std::erase_if(_eventItems, [&](const EventItem& e) { return e._id == id; });
}

bool TimedEventSystem::IsEventActive(const std::string& id) const {
    const EventItem* item = Find(id);
    return item && item->_isActive;
}

bool TimedEventSystem::HasEventExpired(const std::string& id) const {
    const EventItem* item = Find(id);
    return item && item->_hasExpired;
}

DateTime TimedEventSystem::GetEventExpiryDateTime(const std::string& id) const {
    const EventItem* item = Find(id);
    return item ? item->_expiryDate : DateTime::MinValue();
}

const TimedEventSystem::EventItem* TimedEventSystem::GetEventByIndex(int index) const {
    return index >= 0 && index < _pNumEvents() ? &_eventItems[size_t(index)] : nullptr;
}

std::vector<TimedEventSystem::EventItem> TimedEventSystem::GetAllActiveEvents() const {
    std::vector<EventItem> active;
    for (const EventItem& item : _eventItems)
        if (item._isActive) active.push_back(item);
    return active;
}

int TimedEventSystem::_pNumActiveEvents() const {
    return static_cast<int>(std::count_if(_eventItems.begin(), _eventItems.end(), [](auto& e) { return e._isActive; }));
}

int TimedEventSystem::_pNumExpiredEvents() const {
    return static_cast<int>(
        std::count_if(_eventItems.begin(), _eventItems.end(), [](auto& e) { return e._hasExpired; }));
}

void TimedEventSystem::Update() {
    const DateTime now = Now();
    // Walks by index and reads the size afresh each time, as a completion run by `End` may add or
    // remove events and so invalidate iterators.
    for (size_t i = 0; i < _eventItems.size(); ++i) {
        EventItem& item = _eventItems[i];
        if (item._onComplete && !item._hasExpired && item._isActive && now >= item._expiryDate) End(item);
    }
}

std::string TimedEventSystem::ToJson() const {
    JsonStreamWriter json;
    json.WriteObjectStart();
    json.WritePropertyName("_eventItems");
    json.WriteArrayStart();
    for (const EventItem& item : _eventItems) {
        json.WriteObjectStart();
        json.WritePropertyName("_id");
        json.Write(item._id);
        json.WritePropertyName("_expiryDateTimeStr");
        json.Write(item._expiryDateTimeStr);
        json.WritePropertyName("_hasExpired");
        json.Write(item._hasExpired);
        json.WritePropertyName("_isActive");
        json.Write(item._isActive);
        json.WriteObjectEnd();
    }
    json.WriteArrayEnd();
    json.WriteObjectEnd();
    return json.Text();
}

std::optional<TimedEventSystem> TimedEventSystem::FromJson(std::string_view text) {
    JsonPtr root = Json::Parse(text);
    if (!root || root->Type() != JsonNodeType::Object) return std::nullopt;
    JsonPtr items = root->Get("_eventItems");
    TimedEventSystem system;
    // An object without the array still reads as an empty list; only text that is not a JSON
    // object gives nothing.
    if (!items || items->Type() != JsonNodeType::Array) return system;
    for (const JsonPtr& entry : items->Elements()) {
        if (!entry || entry->Type() != JsonNodeType::Object) continue;
        EventItem item;
        if (JsonPtr id = entry->Get("_id"); id && id->Type() == JsonNodeType::String) item._id = id->String();
        if (JsonPtr expiry = entry->Get("_expiryDateTimeStr"); expiry && expiry->Type() == JsonNodeType::String)
            item._expiryDateTimeStr = expiry->String();
        if (JsonPtr expired = entry->Get("_hasExpired"); expired && expired->Type() == JsonNodeType::Boolean)
            item._hasExpired = expired->Bool();
        if (JsonPtr active = entry->Get("_isActive"); active && active->Type() == JsonNodeType::Boolean)
            item._isActive = active->Bool();
        system._eventItems.push_back(std::move(item));
    }
    system.Initialise();
    return system;
}
