#pragma once
// What the analytics facade needs of an analytics adapter: a scene component on the facade's object or a child.
// Consent is an optional answer: given, denied, or none while the player has not answered.
#include "ads_analytics/analytics/analytics_event_data.h"
#include "platform/base/enum.h"

#include <functional>
#include <optional>
#include <string>

// How global data reaches one adapter: merged into every event (NONE), pushed pair by pair (SET_ONE), pushed
// whole before every event (SET_ALL), or read by the adapter itself (REQUEST).
QUIBBO_ENUM(EGlobalDataHandling, int, NONE = 0, SET_ONE = 1, SET_ALL = 2, REQUEST = 3)

class IAnalyticsSystem {
public:
    virtual ~IAnalyticsSystem() = default;
    virtual std::string _pSystemID() const = 0;
    virtual bool _pWantActive() const = 0;
    virtual EGlobalDataHandling _pGlobalDataHandling() const = 0;
    // True: `onComplete` is called once when ready (maybe before returning). False: it never is.
    virtual bool Initialise(std::optional<bool> hasUserConsent, std::function<void()> onComplete) = 0;
    virtual void SetUserConsent(std::optional<bool> hasConsent) = 0;
    // A value of none means the key was removed.
    virtual void SetGlobalData(const std::string& key, const AnalyticsValue& value) = 0;
    virtual void SetAllGlobalData(const AnalyticsEventData& globalData) = 0;
    // False when the adapter did not process the event.
    virtual bool CustomEvent(const std::string& eventId, const AnalyticsEventData& eventData) = 0;
};
