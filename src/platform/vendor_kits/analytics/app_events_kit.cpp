/*
 * Holds one process-wide initialised mark and passes app events on to the analytics log. The mark
 * is only reported: LogAppEvent records whether or not it is set.
 */
#include "platform/vendor_kits/analytics/app_events_kit.h"

#include "platform/vendor_kits/analytics/analytics_kit_log.h"

namespace AppEventsKit {
namespace {

bool& Initialised() {
    static bool initialised = false;
    return initialised;
}

}  // namespace

bool IsInitialised() {
    return Initialised();
}

void MarkInitialised() {
    Initialised() = true;
}

void Reset() {
    Initialised() = false;
}

bool LogAppEvent(std::string_view name, std::optional<double> valueToSum, const KitParameters& parameters) {
    return AnalyticsKitLog::Append("app_events", "event", [&](JsonStreamWriter& json) {
        json.WritePropertyName("name");
        json.Write(name);
        // Tests for presence, not for zero: a value of 0 is written, and only an absent one leaves
        // the property out.
        if (valueToSum) {
            json.WritePropertyName("value_to_sum");
            json.Write(*valueToSum);
        }
        json.WritePropertyName("parameters");
        KitValues::Write(json, parameters);
    });
}

}  // namespace AppEventsKit
