#pragma once
// The analytics events sent before the facade was ready, oldest first. The queue is kept in the settings store
// across runs: written whole when the app closes, read back and deleted when it opens, so that the events of a run
// that closed before start-up ended are sent in a later one. There is no limit on how many it holds.
//
//     CustomEventQueue queue("AnalyticsFacade");            // stored under "AnFa_CuEvQu_AnalyticsFacade"
//     queue.Enqueue("Session_Start", data, nullptr);
//     std::string id; AnalyticsEventData data; IAnalyticsSystem* system; std::optional<std::string> systemId;
//     while (queue.TryDequeue(id, data, system, systemId)) Send(...);
#include "ads_analytics/analytics/analytics_system.h"

#include <deque>
#include <optional>
#include <string>

class CustomEventQueue {
public:
    static constexpr std::string_view SAVE_KEY_PREFIX = "AnFa_CuEvQu_";

    struct EventData {
        std::string _eventId;
        AnalyticsEventData _eventData;
        IAnalyticsSystem* _specificSystem = nullptr;
        std::optional<std::string> _specificSystemId;

        // The held adapter, or the active adapter of the held id, found once.
        IAnalyticsSystem* _pSpecificSystem();
        void _pSpecificSystem(IAnalyticsSystem* system);
        void _pSpecificSystemId(std::optional<std::string> id);
    };

    explicit CustomEventQueue(std::string queueID);
    // A queue with no id has no storage: it holds nothing and every operation does nothing.
    static CustomEventQueue Unstored() { return CustomEventQueue(); }

    void Enqueue(const std::string& eventID, const AnalyticsEventData* eventData, IAnalyticsSystem* specificSystem);
    void Enqueue(const std::string& eventID, const AnalyticsEventData* eventData,
                 std::optional<std::string> specificSystemID);
    bool TryDequeue(std::string& eventID, AnalyticsEventData& eventData, IAnalyticsSystem*& specificSystem,
                    std::optional<std::string>& specificSystemID);
    bool TryDequeue(std::string& eventID, AnalyticsEventData& eventData, IAnalyticsSystem*& specificSystem);
    int _pCount() const { return static_cast<int>(_queueImpl.size()); }

    std::string _pSaveKey() const { return std::string(SAVE_KEY_PREFIX) + _queueID; }
    std::string _pLogTag() const { return "[CustomEventQueue:" + _queueID + "] "; }
    // Writes every held event and empties the queue.
    void SaveQueue();
    // Appends the stored events behind those held, then deletes the stored text.
    void LoadQueue();

private:
    CustomEventQueue() = default;
    bool _pHasStorage() const { return !_queueID.empty(); }

    std::string _queueID;
    std::deque<EventData> _queueImpl;
};
