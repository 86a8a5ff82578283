#pragma once
// A stand-in of our own for the app-events half of an outside social-network SDK. The social-network link
// initialises the SDK; until then the kit says it is not initialised. Each app event (a name, an optional value to
// sum and parameters) is recorded in the analytics kit log (kit "app_events").
//
//     AppEventsKit::MarkInitialised();                       // done by whoever initialises the SDK
//     AppEventsKit::LogAppEvent("AppLaunch");
#include "platform/vendor_kits/analytics/kit_value.h"

#include <optional>
#include <string_view>

namespace AppEventsKit {

bool IsInitialised();
void MarkInitialised();
// Back to not initialised; for tests.
void Reset();
bool LogAppEvent(std::string_view name, std::optional<double> valueToSum = {}, const KitParameters& parameters = {});

}  // namespace AppEventsKit
