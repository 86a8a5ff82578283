#pragma once
// The game's connection to the backend's friends service: a start-up step that starts the service once the player
// is signed in, mirrors every relationship into one record per member, keeps the records current from the
// service's events, publishes the player's own presence, and runs the relationship operations and messages.
// Screens reach it through `VornFriendsManager`; they publish what the player is doing with
//
//     UsFriendsController::_pInstance()->UpdateActivityLocally(CloudAvailability::ONLINE,
//                                                              eFriendActivity::PLAYING_SP, true, false);
//
// Every operation returns at once and reports only through its callbacks (absent ones are skipped) and the
// facade's change events. Nothing holds start-up: a start that fails is tried again while signed in and online.
#include "core/startup/initialisation.h"
#include "platform/cloud/cloud_friends.h"
#include "social/friends/friend_messages.h"
#include "social/friends/vorn_friend.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class UsFriendsController : public InitialisationObject {
public:
    static constexpr float CHECK_VALIDITY_INTERVAL = 4;
    static constexpr float BROADCAST_ACTIVITY_INTERVAL = 10;
    static constexpr const char* LOG_PREFIX = "UsFriendsController - ";
    using Done = std::function<void()>;
    using Named = std::function<void(const std::string&)>;

    static UsFriendsController* _pInstance();
    static bool _pExists() { return _pInstance() != nullptr; }

    int _pNumFriends() const;
    bool _pHasFriends() const { return _pNumFriends() > 0; }
    eFriendActivity _pLocalFriendActivity() const;
    bool _pIsSetUp() const { return _setUp; }

    std::vector<VornFriend*> GetFriends() const { return OfTypes({eFriendType::FRIEND}); }
    std::vector<VornFriend*> GetInvites() const {
        return OfTypes({eFriendType::INVITE_SENT, eFriendType::INVITE_RECIEVED});
    }
    std::vector<VornFriend*> GetBlocks() const { return OfTypes({eFriendType::BLOCKED}); }
    int GetNumInvites() const { return static_cast<int>(GetInvites().size()); }
    int GetNumInvitesRecieved() const { return static_cast<int>(OfTypes({eFriendType::INVITE_RECIEVED}).size()); }
    int GetNumInvitesSent() const { return static_cast<int>(OfTypes({eFriendType::INVITE_SENT}).size()); }
    VornFriend* GetFriendByPlayerId(const std::string& id) const;
    VornFriend* GetFriendByPlayerName(const std::string& name) const;
    const CloudRelationship* GetRelationshipByPlayerId(const std::string& id) const;
    const CloudRelationship* GetRelationshipByPlayerName(const std::string& name) const;
    std::string GetIdFromName(const std::string& name) const;
    std::string GetNameFromid(const std::string& id) const;

    void UpdateActivityLocally(CloudAvailability availability, eFriendActivity activity, bool broadcast, bool force);
    void SetOurActivity(Done onComplete = {}, Done onFail = {});
    void SetOurVisibleStatus(CloudAvailability availability, Done onComplete = {}, Done onFail = {});
    void ForceRefreshListTask(Done onComplete = {}, Done onFail = {});
    void ForceRefreshList(Done onComplete = {}, Done onFail = {});
    void CollateFriendsLists();

    // Requests and messages.
    // The developer page "FRIENDS" with "TEST LOBBY MESSAGE", registered as a root page when the job starts.
    void CreateDebugMenu();
    void SendMessageToUserById(const std::string& id, VornUsFriendMsgBase& message, Done onComplete = {},
                               Done onFail = {});
    void SendFriendRequestByName(const std::string& name, bool fromInvitation, Named onComplete = {},
                                 Named onFail = {});
    void SendFriendRequestById(const std::string& id, bool fromInvitation, Named onComplete = {}, Named onFail = {});
    void RemoveFriendById(const std::string& id, Named onComplete = {}, Named onFail = {});
    void DeclineInviteById(const std::string& id, Named onComplete = {}, Named onFail = {});
    void CancelInviteById(const std::string& id, Named onComplete = {}, Named onFail = {});
    void BlockUserById(const std::string& id, Named onComplete = {}, Named onFail = {});
    void UnBlockUserById(const std::string& id, Named onComplete = {}, Named onFail = {});
    void RemoveFriendByName(const std::string& name, Named onComplete = {}, Named onFail = {});
    void DeclineInviteByName(const std::string& name, Named onComplete = {}, Named onFail = {});
    void CancelInviteByName(const std::string& name, Named onComplete = {}, Named onFail = {});
    void BlockUserByName(const std::string& name, Named onComplete = {}, Named onFail = {});
    void UnBlockUserByName(const std::string& name, Named onComplete = {}, Named onFail = {});

    // A received message: an accepted lobby invitation becomes mail.
    void OnMessageReceived(const std::string& senderId, const JsonPtr& message);

protected:
    void OnCreate() override;
    void startInitialising() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::vector<VornFriend*> OfTypes(std::initializer_list<eFriendType> types) const;
    VornFriend* Add(std::unique_ptr<VornFriend> record);
    std::unique_ptr<VornFriend> Take(const std::string& id);
    void StartFriendsService();
    void AfterServiceInitialised(bool ok);
    void FinishStart();
    void RegisterEventHandlers();
    void UnregisterEventHandlers();
    void OnRelationshipAdded(const CloudRelationship& relationship);
    void OnRelationshipDeleted(const CloudRelationship& relationship);
    void OnPresenceUpdated(const std::string& memberId, CloudAvailability availability, const JsonPtr& activity);
    bool Guard(std::string_view operation) const;
    // Removes the record after the service agreed, telling the right list's listeners.
    void Dropped(const std::string& id);
    void ReportRequest(const std::string& who, bool fromInvitation, bool success) const;
    void RequestAdded(const std::string& id, const std::string& name, bool fromInvitation, const CloudReply& reply);

    CloudAvailability _visability = CloudAvailability::OFFLINE;
    VornUsFriendActivity _localPlayerActivityData;
    bool _setUp = false;
    bool _starting = false;
    int _startAttempts = 0;  // starts since the service was last set up; the first waits for nothing
    bool _handlersRegistered = false;
    float _checkValidityTimer = 0;
    float _broadcastActivityTimer = 0;
    // Every relationship, one record per member, in the order they were added; none before the first collation.
    std::unique_ptr<std::vector<std::unique_ptr<VornFriend>>> _friends;
};
