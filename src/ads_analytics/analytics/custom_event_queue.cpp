/*
 * Keeps events in a deque, first in, first out, and moves them to and from one JSON text in the
 * device store. An entry can name its adapter by pointer, by id or not at all. Only the id can be
 * stored, so a loaded event finds its adapter when it is taken out. Saving drains the deque and a
 * completed load deletes the text, so events do not stay in both places. A queue without an id
 * skips all of this.
 */
#include "ads_analytics/analytics/custom_event_queue.h"

#include "ads_analytics/analytics/analytics_facade.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/store/settings_store.h"
#include "storage/prefs/device_store.h"

// An id read from an earlier run may arrive before its adapter is active, so the lookup waits
// until the first call. A failed lookup is not kept, and the next call tries again.
IAnalyticsSystem* CustomEventQueue::EventData::_pSpecificSystem() {
    if (!_specificSystem && _specificSystemId) _specificSystem = AnalyticsFacade::FindActiveSystem(*_specificSystemId);
    return _specificSystem;
}

void CustomEventQueue::EventData::_pSpecificSystem(IAnalyticsSystem* system) {
    _specificSystem = system;
    _specificSystemId = system ? std::optional<std::string>(system->_pSystemID()) : std::nullopt;
}

// Dropping the pointer forces a new lookup; otherwise an adapter found for the former id would
// still be returned.
void CustomEventQueue::EventData::_pSpecificSystemId(std::optional<std::string> id) {
    _specificSystemId = std::move(id);
    _specificSystem = nullptr;
}

CustomEventQueue::CustomEventQueue(std::string queueID) : _queueID(std::move(queueID)) {}

void CustomEventQueue::Enqueue(const std::string& eventID, const AnalyticsEventData* eventData,
                               IAnalyticsSystem* specificSystem) {
    if (!_pHasStorage()) return;
    EventData held{eventID, eventData ? *eventData : AnalyticsEventData()};
    held._pSpecificSystem(specificSystem);
    _queueImpl.push_back(std::move(held));
}

void CustomEventQueue::Enqueue(const std::string& eventID, const AnalyticsEventData* eventData,
                               std::optional<std::string> specificSystemID) {
    if (!_pHasStorage()) return;
    EventData held{eventID, eventData ? *eventData : AnalyticsEventData()};
    held._pSpecificSystemId(std::move(specificSystemID));
    _queueImpl.push_back(std::move(held));
}

// A true result with a null adapter has two meanings, told apart by the id: with an id, the wanted
// adapter is not active now; without one, the event was meant for the main adapters.
bool CustomEventQueue::TryDequeue(std::string& eventID, AnalyticsEventData& eventData,
                                  IAnalyticsSystem*& specificSystem, std::optional<std::string>& specificSystemID) {
    if (_queueImpl.empty()) {
        // Clearing the outputs keeps the last event's values from lingering in variables the
        // caller reuses.
        eventID.clear();
        eventData = {};
        specificSystem = nullptr;
        specificSystemID.reset();
        return false;
    }
    EventData held = std::move(_queueImpl.front());
    _queueImpl.pop_front();
    eventID = std::move(held._eventId);
    specificSystem = held._pSpecificSystem();
    specificSystemID = held._specificSystemId;
    eventData = std::move(held._eventData);
    return true;
}

bool CustomEventQueue::TryDequeue(std::string& eventID, AnalyticsEventData& eventData,
                                  IAnalyticsSystem*& specificSystem) {
    std::optional<std::string> ignored;
    return TryDequeue(eventID, eventData, specificSystem, ignored);
}

void CustomEventQueue::SaveQueue() {
    if (!_pHasStorage()) return;
    // An empty queue still writes an empty list, which replaces any older text under the key.
    JsonPtr events = JsonNode::MakeArray();
    while (!_queueImpl.empty()) {
        EventData held = std::move(_queueImpl.front());
        _queueImpl.pop_front();
        JsonPtr event = JsonNode::MakeObject();
        event->Set("id", JsonNode::Make(held._eventId));
        JsonPtr data = JsonNode::MakeArray();
        for (const auto& [key, value] : held._eventData.Entries()) {
            JsonPtr entry = JsonNode::MakeObject();
            entry->Set("key", JsonNode::Make(key));
            // A none value is stored as a bare key, and LoadQueue turns a pair without type and
            // value back into none. With Level 12 and Mode none, Level gets key, type and value,
            // while Mode gets only its key.
            if (!AnalyticsValues::IsNone(value)) {
                entry->Set("type", JsonNode::Make(AnalyticsValues::TypeName(value)));
                entry->Set("value", JsonNode::Make(AnalyticsValues::ToText(value)));
            }
            data->Add(entry);
        }
        event->Set("data", data);
        if (held._specificSystemId && !held._specificSystemId->empty())
            event->Set("system", JsonNode::Make(*held._specificSystemId));
        events->Add(event);
    }
    JsonNode root(JsonNodeType::Object);
    root.Set("events", events);
    DeviceStore::Get().SetString(_pSaveKey(), Json::Write(root));
}

void CustomEventQueue::LoadQueue() {
    if (!_pHasStorage()) return;
    SettingsStore& store = DeviceStore::Get();
    std::string text = store.GetString(_pSaveKey());
    if (text.empty()) return;
    JsonPtr root;
    try {
        root = Json::ParseOrThrow(text);
    } catch (const JsonError&) {
    }
    if (!root) {
        Log::Warning("{}LoadQueue: Failed to read json: \n{}", _pLogTag(), text);
        return;
    }
    if (!root->IsObject()) {
        Log::Warning("{}LoadQueue: Unexpected json: \n{}", _pLogTag(), text);
        return;
    }
    JsonPtr events = root->Get("events");
    if (!events || !events->IsArray()) return;
    for (const JsonPtr& event : events->Elements()) {
        // Bad events and pairs are skipped one by one, so a damaged element does not cost the
        // others.
        if (!event->IsObject()) continue;
        JsonPtr id = event->Get("id");
        if (!id || !id->IsString()) continue;
        AnalyticsEventData data;
        if (JsonPtr entries = event->Get("data"); entries && entries->IsArray())
            for (const JsonPtr& entry : entries->Elements()) {
                if (!entry->IsObject()) continue;
                JsonPtr key = entry->Get("key");
                if (!key || !key->IsString()) continue;
                JsonPtr type = entry->Get("type"), value = entry->Get("value");
                if (type && type->IsString() && value && value->IsString()) {
                    AnalyticsValue parsed;
                    // Only the known type names are read; anything else drops the entry.
                    if (AnalyticsValues::TryParse(type->String(), value->String(), parsed))
                        data.Set(key->String(), std::move(parsed));
                } else {
                    data.Set(key->String(), AnalyticsValue());
                }
            }
        std::optional<std::string> system;
        if (JsonPtr target = event->Get("system"); target && target->IsString()) system = target->String();
        Enqueue(id->String(), &data, std::move(system));
    }
    // Deleted only once the events are held in memory; if the text stayed, a later load would
    // queue the same events again.
    store.DeleteKey(_pSaveKey());
}
