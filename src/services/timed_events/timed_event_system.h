#pragma once
// A list of named timed events: each is started for a duration, can be lengthened, shortened or finished early, and
// ends when the trusted UTC clock passes its expiry, calling its completion and the global end event. The list is
// saved as JSON; completions are not, and are registered again each run. An event without a completion never ends
// by itself, however late it is.
//
//     system.StartEvent("DoubleCoins", 3600);
//     system.RegisterTimedEvent("DoubleCoins", [] { EndDoubleCoins(); });
#include "platform/base/date_time.h"
#include "platform/base/event.h"

#include <functional>
#include <string>
#include <vector>

// What owns a timed event: its id.
class ITimedEvent {
public:
    virtual ~ITimedEvent() = default;
    virtual std::string _pTimedEventId() const = 0;

    // The owner's own event, through the controller.
    void StartTimedEvent(double duration, bool checkActive) const;
    void RegisterTimedEvent(std::function<void()> onComplete) const;
    void UnRegisterTimedEvent() const;
};

class TimedEventSystem {
public:
    struct EventItem {
        std::string _id;
        std::string _expiryDateTimeStr;
        bool _hasExpired = false;
        bool _isActive = false;
        std::function<void()> _onComplete;
        DateTime _expiryDate = DateTime::MinValue();
    };

    void Initialise();
    void Update();

    void StartEvent(const std::string& id, double durationSecs);
    void AddToEventTime(const std::string& id, double additionalSecs);
    void DeductFromEventTime(const std::string& id, double deductedSecs);
    void RegisterTimedEvent(const std::string& id, std::function<void()> onComplete);
    void UnRegisterTimedEvent(const std::string& id);
    void ForceEventFinished(const std::string& id);
    void RemoveTimedEvent(const std::string& id);
    bool IsEventActive(const std::string& id) const;
    bool HasEventExpired(const std::string& id) const;
    // The minimum date-time for an unknown event.
    DateTime GetEventExpiryDateTime(const std::string& id) const;
    const EventItem* GetEventByIndex(int index) const;
    std::vector<EventItem> GetAllActiveEvents() const;

    int _pNumEvents() const { return static_cast<int>(_eventItems.size()); }
    int _pNumActiveEvents() const;
    int _pNumExpiredEvents() const;

    // {"_eventItems":[{"_id":...,"_expiryDateTimeStr":...,"_hasExpired":...,"_isActive":...}]}
    std::string ToJson() const;
    // Empty on text that does not read as the list.
    static std::optional<TimedEventSystem> FromJson(std::string_view text);

    Event<std::string> _OnAnyEventStart;
    Event<std::string> _OnAnyEventEnd;

private:
    EventItem* Find(const std::string& id);
    const EventItem* Find(const std::string& id) const;
    EventItem& GetOrCreate(const std::string& id);
    static void SetExpiry(EventItem& item, const DateTime& expiry);
    void End(EventItem& item);

    std::vector<EventItem> _eventItems;
};
