/*
 * Keeps one set of lobby hooks for the whole program; Set replaces all of them together.
 */
#include "social/shared/lobby_invitations.h"

#include <utility>

namespace {

LobbyInvitations& Hooks() {
    static LobbyInvitations hooks;
    return hooks;
}

}  // namespace

void LobbyInvitations::Set(LobbyInvitations hooks) {
    Hooks() = std::move(hooks);
}

const LobbyInvitations& LobbyInvitations::Get() {
    return Hooks();
}
