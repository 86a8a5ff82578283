#pragma once
// Gives the lower game folders what they need of the folders above them: the content its analytics, signed-in
// player, leaderboards, rewards popup, lessons and reminders (`ContentHooks`), and the friends' lobby invitations
// the online session (`LobbyInvitations`).
namespace GameHooks {

void Install();

}  // namespace GameHooks
