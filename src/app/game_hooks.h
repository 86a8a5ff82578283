#pragma once
// Gives the lower game folders what they need of the folders above them: the content its analytics, signed-in
// player, leaderboards, rewards popup, lessons and reminders (`ContentHooks`), the friends' lobby invitations the
// online session (`LobbyInvitations`), and the round, the analytics and the front end the online match
// (`InstallMatch`).
namespace GameHooks {

void Install();
// What the folders below the online match need of it (game_hooks_match.cpp); `Install` calls it.
void InstallMatch();

}  // namespace GameHooks
