#pragma once
// The interface's one way to friends: list queries go to the friends controller, relationship changes to its
// operations, lobby invitations are sent from here, and the player's shareable id is read here. It also keeps a
// saved cache of every friend's last known appearance, so a friend's row shows it before the friend's presence
// arrives. Made on first use, kept for the run; the cache is read once when it is made and written when it ends.
//
//     VornFriendsManager::_OnInvitesChanged().Subscribe(*this, [this] { RefreshPip(); });
//     VornFriendsManager::_pInstance()->InviteFriend(name, onSent, onFailed);
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "social/friends/vorn_friend.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class VornFriendsManager : public Component {
public:
    static constexpr const char* LOG_PREFIX = "VornFriendsManager - ";
    static constexpr const char* CACHE_KEY = "AFMFC";
    using Callback = std::function<void(const std::string&)>;

    static VornFriendsManager* _pInstance();
    // The service-side player name when signed in, else empty (and an error line).
    static std::string _pPlayerID();
    static Event<>& _OnFriendsChanged();
    static Event<>& _OnInvitesChanged();
    static Event<>& _OnPlayerIDChanged();
    static std::string CreateDataVersionString();

    std::vector<VornFriend*> GetFriends() const;
    std::vector<VornFriend*> GetInvites(bool putReceivedAtStart) const;
    std::vector<VornFriend*> GetBlocks() const;
    int GetNumInvites() const;
    int GetNumInvitesRecieved() const;
    int GetNumInvitesSent() const;
    VornFriend* GetFriendByPlayerId(const std::string& playerId) const;

    void RemoveFriend(const std::string& playerId);
    void InviteFriend(const std::string& playerName, Callback OnSuccess, Callback OnFail);
    void AcceptInvite(const std::string& playerId);
    void RejectInvite(const std::string& playerId);
    void SendGameInviteMessage(VornFriend* friendRecord);
    void SendGameInviteMessage(const std::string& friendId);

    void CacheFriendData(VornFriend* friendRecord);
    const VornFriendDataCache* GetCachedDataFromFriendId(const std::string& id) const;
    void SaveCache();
    void LoadCache();

    // For tests: forget the made facade, so that the next use makes one afresh.
    static void ResetForTests();

protected:
    void OnDestroy() override;

private:
    // The cache in the order friends were first seen, which is the order it is saved in.
    std::optional<std::vector<std::pair<std::string, VornFriendDataCache>>> _friendCache;
    VornFriendDataCache* Entry(const std::string& id, bool make);
};
