/*
 * Keeps one process-wide hook set, which answers with its defaults until Set replaces it.
 */
#include "flow/game_flow/round_hooks.h"

#include <utility>

namespace {

RoundHooks& Hooks() {
    static RoundHooks hooks;
    return hooks;
}

}  // namespace

void RoundHooks::Set(RoundHooks hooks) {
    Hooks() = std::move(hooks);
}

const RoundHooks& RoundHooks::Get() {
    return Hooks();
}
