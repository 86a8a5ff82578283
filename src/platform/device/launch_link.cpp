/*
 * Holds one link and its event for the whole process; a newer link replaces one not yet taken.
 * Give stores before it raises, so a listener can already Take the link.
 */
#include "platform/device/launch_link.h"

namespace {

struct State {
    std::optional<std::string> link;
    Event<const std::string&> arrived;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void LaunchLink::Give(std::string url) {
    Current().link = url;
    Current().arrived.Raise(url);
}

std::optional<std::string> LaunchLink::Take() {
    return std::exchange(Current().link, std::nullopt);
}

bool LaunchLink::HasLink() {
    return Current().link.has_value();
}

Event<const std::string&>& LaunchLink::OnArrived() {
    return Current().arrived;
}
