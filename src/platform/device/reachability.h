#pragma once
// Whether the network is reachable, which for the game means whether its backend answers. The app sets it from
// the backend's answers; everything else reads it or listens for its changes. It starts unreachable.
#include "platform/base/event.h"

namespace Reachability {

bool Reachable();
// Raises OnChanged when the value changes.
void Set(bool reachable);
Event<bool>& OnChanged();

}  // namespace Reachability
