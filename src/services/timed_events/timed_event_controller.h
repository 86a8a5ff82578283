#pragma once
// The entry point to the timed events and their per-frame driver: a component kept across scene loads that owns
// the list, loads it from the save data ("TEC", key "D") when it is made and writes it back at the start of every
// whole-store save. Operations that need it make it, on an object named "TimedEventManager".
//
//     TimedEventController::StartEvent(offer, 3600, true);
//     TimedEventController::RegisterTimedEvent(offer, [] { HideOffer(); });
//     label.SetText(TimedEventController::GetRemainingTimeFormatted(offer));   // "2h 5m"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"
#include "services/timed_events/timed_event_system.h"

class TimedEventController : public Component {
public:
    static constexpr const char* SAVE_GROUP = "TEC";
    static constexpr const char* SAVE_KEY = "D";

    static void StartEvent(const ITimedEvent& timedEvent, double durationSecs, bool checkActive);
    static void AddToEventTime(const ITimedEvent& timedEvent, double additionalTime);
    static void DeductFromEventTime(const ITimedEvent& timedEvent, double deductedTime);
    static void RegisterTimedEvent(const ITimedEvent& timedEvent, std::function<void()> onComplete);
    static void UnRegisterTimedEvent(const ITimedEvent& timedEvent);
    static void ForceEventFinished(const ITimedEvent& timedEvent);
    static void RemoveTimedEvent(const ITimedEvent& timedEvent);
    static bool IsEventActive(const ITimedEvent& timedEvent) { return IsEventActive(timedEvent._pTimedEventId()); }
    static bool IsEventActive(const std::string& eventId);
    static TimeSpan GetRemaingEventTime(const ITimedEvent& timedEvent) {
        return GetRemaingEventTime(timedEvent._pTimedEventId());
    }
    static TimeSpan GetRemaingEventTime(const std::string& eventId);
    static std::string GetRemainingTimeFormatted(const ITimedEvent& timedEvent);
    // "1d 2h 3m", "2h 5s", "45s"; seconds only under a day; "0s" for nothing.
    static std::string TimeSpanFormattedString(TimeSpan timeSpan);
    static std::vector<TimedEventSystem::EventItem> GetAllActiveEvents();
    struct Stats {
        int all = 0, active = 0, expired = 0;
    };
    static Stats EditorGetStats();
    static std::optional<std::string> EditorGetEventIdByIndex(int index);
    static DateTime EditorGetEventExpiryByIndex(int index);

    static TimedEventSystem& _pEventSystem();
    // Drops the list and the instance's hold on it; for tests.
    static void ResetStatics();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    static TimedEventController& Ensure();
    static void Load();
    static void Save();
};
