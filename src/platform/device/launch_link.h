#pragma once
// The link that the game was opened with (`--link URL`), as a system hands one to an app. It is read once: the
// first Take() gives it and later ones give none. OnArrived tells those who listen when one is given.
#include "platform/base/event.h"

#include <optional>
#include <string>

namespace LaunchLink {

void Give(std::string url);
std::optional<std::string> Take();
bool HasLink();
Event<const std::string&>& OnArrived();

}  // namespace LaunchLink
