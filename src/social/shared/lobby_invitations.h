#pragma once
// What the friends' lobby invitations need of the online session above them: the data versions this game speaks,
// the invitation that describes the lobby it hosts, and joining the lobby that a mail invited the player to. The
// session stands above the social folder, so `app/` fills these in; until then an invitation carries versions of 0,
// describes nothing and joins nothing.
#include <functional>

struct DataVersions;
class VornUsFriendMsgLobbyInvite;

struct LobbyInvitations {
    std::function<DataVersions()> localDataVersions;
    std::function<void(VornUsFriendMsgLobbyInvite& message)> describeHostedLobby;
    std::function<void(const VornUsFriendMsgLobbyInvite& invite)> joinInvitedLobby;

    static void Set(LobbyInvitations hooks);
    static const LobbyInvitations& Get();
};
