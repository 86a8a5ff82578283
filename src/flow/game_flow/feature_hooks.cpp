/*
 * Keeps the one process-wide hook set, empty until Set replaces it whole.
 */
#include "flow/game_flow/feature_hooks.h"

namespace {

FeatureHooks& Hooks() {
    static FeatureHooks hooks;
    return hooks;
}

}  // namespace

void FeatureHooks::Set(FeatureHooks hooks) {
    Hooks() = std::move(hooks);
}

const FeatureHooks& FeatureHooks::Get() {
    return Hooks();
}
