/*
 * Keeps one flag and its event for the whole process. Setting the same value again neither logs
 * nor raises, and the flag is stored first, so listeners calling Reachable() see the new value.
 */
#include "platform/device/reachability.h"

#include "platform/base/log.h"

namespace {

struct State {
    bool reachable = false;
    Event<bool> changed;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

bool Reachability::Reachable() {
    return Current().reachable;
}

void Reachability::Set(bool reachable) {
    if (Current().reachable == reachable) return;
    Current().reachable = reachable;
    Log::Info("[Reachability] The network is {}", reachable ? "reachable" : "unreachable");
    Current().changed.Raise(reachable);
}

Event<bool>& Reachability::OnChanged() {
    return Current().changed;
}
