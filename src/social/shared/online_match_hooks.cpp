/*
 * Holds the single shared hooks object, created empty on first use and overwritten whole by Set.
 */
#include "social/shared/online_match_hooks.h"

#include <utility>

namespace {

OnlineMatchHooks& Hooks() {
    static OnlineMatchHooks hooks;
    return hooks;
}

}  // namespace

void OnlineMatchHooks::Set(OnlineMatchHooks hooks) {
    Hooks() = std::move(hooks);
}

const OnlineMatchHooks& OnlineMatchHooks::Get() {
    return Hooks();
}
