// The friends controller's relationship operations (requests, removing, declining, cancelling, blocking), its
// messages, and what it does with a message that arrives.
#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "platform/base/log.h"
#include "platform/cloud/cloud_authentication.h"
#include "social/friends/us_friends_controller.h"
#include "social/friends/vorn_friends_manager.h"
#include "social/mail/controller_mail.h"
#include "social/sign_in/us_authentication_controller.h"

namespace {

CloudFriends& Service() {
    return CloudFriends::Instance();
}

// The failure line of a relationship change, by the kind the status tells. `failed` is the operation's own
// phrase ("Failed to remove", "Failed to block", ...).
void LogChangeFailure(const CloudReply& reply, std::string_view failed, const std::string& who) {
    const char* prefix = UsFriendsController::LOG_PREFIX;
    switch (reply.Failure()) {
        case CloudFailure::REFUSED:
        case CloudFailure::CONFLICT: Log::Warning("{} {} {}. - {}", prefix, failed, who, reply.Describe()); break;
        case CloudFailure::BAD_ARGUMENT:
            Log::Warning("{} {} {}. - Invalid Argument: {}", prefix, failed, who, reply.Describe());
            break;
        case CloudFailure::NOT_SIGNED_IN:
            Log::Warning("{}{} {} - Service uninitialised: {}. ", prefix, failed, who, reply.Describe());
            CloudAuthentication::Instance().NoteUnauthorised();
            break;
        case CloudFailure::UNREACHABLE:
        case CloudFailure::OTHER: Log::Warning("{} {} {}. - Task failed", prefix, failed, who); break;
        default: Log::Warning("{}{} {} - reason unknown", prefix, failed, who); break;
    }
}

// A friend request's failure line: its texts are punctuated unlike the other changes'.
void LogRequestFailure(const CloudReply& reply, const std::string& who) {
    const char* prefix = UsFriendsController::LOG_PREFIX;
    switch (reply.Failure()) {
        case CloudFailure::REFUSED:
        case CloudFailure::CONFLICT: Log::Warning("{}Failed to Request {} - {}.", prefix, who, reply.Describe()); break;
        case CloudFailure::BAD_ARGUMENT:
            Log::Warning("{}Failed to Request {} - Invalid Argument: {}. ", prefix, who, reply.Describe());
            break;
        case CloudFailure::NOT_SIGNED_IN:
            Log::Warning("{}Failed to Request {} - Service uninitialised: {}. ", prefix, who, reply.Describe());
            CloudAuthentication::Instance().NoteUnauthorised();
            break;
        case CloudFailure::UNREACHABLE:
        case CloudFailure::OTHER: Log::Warning("{} Failed to Request {}. - Task failed", prefix, who); break;
        default: Log::Warning("{}Failed to Request {} - reason unknown", prefix, who); break;
    }
}

}  // namespace

void UsFriendsController::ReportRequest(const std::string& who, bool fromInvitation, bool success) const {
    if (fromInvitation)
        ProjectAnalyticsFacade::OnFriendRequestAccepted(_pNumFriends(), who, success);
    else
        ProjectAnalyticsFacade::OnFriendRequestSent(_pNumFriends(), who, success);
}

void UsFriendsController::RequestAdded(const std::string& id, const std::string& name, bool fromInvitation,
                                       const CloudReply& reply) {
    std::optional<CloudRelationship> made;
    if (reply.body && reply.body->IsObject())
        if (JsonPtr node = reply.body->Get("relationship")) made = CloudRelationship::From(*node);
    const std::string memberId = made ? made->memberId : id;
    const std::string memberName = made ? made->memberName : name;
    const bool nowFriends = made && made->kind == CloudRelationship::EKind::FRIENDSHIP;
    // The other side may have answered already (a block, say) before this reply came: nothing is left to list.
    if (made && !GetRelationshipByPlayerId(memberId)) return;
    VornFriend* record = GetFriendByPlayerId(memberId);
    if (record && record->_pType() == eFriendType::INVITE_RECIEVED) {
        record->_pType(eFriendType::FRIEND);
        VornFriendsManager::_OnInvitesChanged().Raise();
        VornFriendsManager::_OnFriendsChanged().Raise();
    } else if (!record) {
        // The realtime frame of the same request may come first or later; either way the member is listed once.
        Add(std::make_unique<VornFriend>(memberId, memberName, eFriendSource::CLOUD,
                                         nowFriends ? eFriendType::FRIEND : eFriendType::INVITE_SENT));
        if (nowFriends)
            VornFriendsManager::_OnFriendsChanged().Raise();
        else
            VornFriendsManager::_OnInvitesChanged().Raise();
    }
    UpdateActivityLocally(CloudAvailability::ONLINE, _pLocalFriendActivity(), true, true);
    Log::Info("{}request sent to {}, new relationship: {}", LOG_PREFIX, memberName,
              made ? EnumName(made->kind) : std::string("NONE"));
    (void)fromInvitation;
}

void UsFriendsController::SendFriendRequestByName(const std::string& name, bool fromInvitation, Named onComplete,
                                                  Named onFail) {
    if (!Guard("SendFriendRequestByName")) {
        if (onFail) onFail(name);
        return;
    }
    if (GetFriendByPlayerName(name) || GetRelationshipByPlayerName(name)) {
        if (onFail) onFail(name);
        return;
    }
    Service().AddFriendByName(name, [ref = Ref<UsFriendsController>(this), name, fromInvitation, onComplete,
                                     onFail](const CloudReply& reply) {
        if (!ref) return;
        if (!reply.Ok()) {
            LogRequestFailure(reply, name);
            ref->ReportRequest(name, fromInvitation, false);
            if (onFail) onFail(name);
            return;
        }
        ref->RequestAdded({}, name, fromInvitation, reply);
        ref->ReportRequest(name, fromInvitation, true);
        if (onComplete) onComplete(name);
    });
}

void UsFriendsController::SendFriendRequestById(const std::string& id, bool fromInvitation, Named onComplete,
                                                Named onFail) {
    if (!Guard("SendFriendRequestById")) {
        if (onFail) onFail(id);
        return;
    }
    const VornFriend* record = GetFriendByPlayerId(id);
    const CloudRelationship* relationship = GetRelationshipByPlayerId(id);
    if ((record && record->_pType() != eFriendType::INVITE_RECIEVED) ||
        (relationship && relationship->kind != CloudRelationship::EKind::FRIEND_REQUEST)) {
        if (onFail) onFail(id);
        return;
    }
    Service().AddFriendById(
        id, [ref = Ref<UsFriendsController>(this), id, fromInvitation, onComplete, onFail](const CloudReply& reply) {
            if (!ref) return;
            if (!reply.Ok()) {
                LogRequestFailure(reply, id);
                ref->ReportRequest(id, fromInvitation, false);
                if (onFail) onFail(id);
                return;
            }
            ref->RequestAdded(id, {}, fromInvitation, reply);
            ref->ReportRequest(id, fromInvitation, true);
            if (onComplete) onComplete(id);
        });
}

void UsFriendsController::RemoveFriendById(const std::string& id, Named onComplete, Named onFail) {
    if (!Guard("RemoveFriendById")) {
        if (onFail) onFail(id);
        return;
    }
    const CloudRelationship* relationship = GetRelationshipByPlayerId(id);
    if (!relationship) return;
    Service().DeleteRelationship(
        relationship->id, [ref = Ref<UsFriendsController>(this), id, onComplete, onFail](const CloudReply& reply) {
            if (!ref) return;
            if (!reply.Ok()) {
                LogChangeFailure(reply, "Failed to remove", id);
                ProjectAnalyticsFacade::OnFriendDeleted(ref->_pNumFriends(), id, false);
                if (onFail) onFail(id);
                return;
            }
            ref->Dropped(id);
            Log::Info("{} {} was removed.", LOG_PREFIX, id);
            ProjectAnalyticsFacade::OnFriendDeleted(ref->_pNumFriends(), id, true);
            if (onComplete) onComplete(id);
        });
}

void UsFriendsController::DeclineInviteById(const std::string& id, Named onComplete, Named onFail) {
    if (!Guard("DeclineInviteById")) {
        if (onFail) onFail(id);
        return;
    }
    const CloudRelationship* relationship = GetRelationshipByPlayerId(id);
    if (!relationship) return;
    // Analytics know the player by the name on the request.
    Service().DeleteIncomingRequest(id, [ref = Ref<UsFriendsController>(this), id, name = relationship->memberName,
                                         onComplete, onFail](const CloudReply& reply) {
        if (!ref) return;
        if (!reply.Ok()) {
            LogChangeFailure(reply, "Failed to decline invite from", id);
            ProjectAnalyticsFacade::OnFriendRequestDeclined(ref->_pNumFriends(), name, false);
            if (onFail) onFail(id);
            return;
        }
        ref->Dropped(id);
        Log::Info("{} {} invite declined.", LOG_PREFIX, id);
        ProjectAnalyticsFacade::OnFriendRequestDeclined(ref->_pNumFriends(), name, true);
        if (onComplete) onComplete(id);
    });
}

void UsFriendsController::CancelInviteById(const std::string& id, Named onComplete, Named onFail) {
    if (!Guard("CancelInviteById")) {
        if (onFail) onFail(id);
        return;
    }
    const CloudRelationship* relationship = GetRelationshipByPlayerId(id);
    if (!relationship) return;
    // Analytics know the player by the name on the request.
    Service().DeleteOutgoingRequest(id, [ref = Ref<UsFriendsController>(this), id, name = relationship->memberName,
                                         onComplete, onFail](const CloudReply& reply) {
        if (!ref) return;
        if (!reply.Ok()) {
            LogChangeFailure(reply, "Failed to cancel invite to", id);
            ProjectAnalyticsFacade::OnFriendRequestCancelled(ref->_pNumFriends(), name, false);
            if (onFail) onFail(id);
            return;
        }
        ref->Dropped(id);
        Log::Info("{} {} invite cancelled.", LOG_PREFIX, id);
        ProjectAnalyticsFacade::OnFriendRequestCancelled(ref->_pNumFriends(), name, true);
        if (onComplete) onComplete(id);
    });
}

void UsFriendsController::BlockUserById(const std::string& id, Named onComplete, Named onFail) {
    if (!Guard("BlockUserById")) {
        if (onFail) onFail(id);
        return;
    }
    if (!GetRelationshipByPlayerId(id)) return;
    Service().AddBlock(id, [ref = Ref<UsFriendsController>(this), id, onComplete, onFail](const CloudReply& reply) {
        if (!ref) return;
        if (!reply.Ok()) {
            LogChangeFailure(reply, "Failed to block", id);
            if (onFail) onFail(id);
            return;
        }
        if (VornFriend* record = ref->GetFriendByPlayerId(id)) {
            const bool wasInvite = record->_pIsInvite();
            record->_pType(eFriendType::BLOCKED);
            if (wasInvite)
                VornFriendsManager::_OnInvitesChanged().Raise();
            else
                VornFriendsManager::_OnFriendsChanged().Raise();
        }
        Log::Info("{} {} was blocked.", LOG_PREFIX, id);
        if (onComplete) onComplete(id);
    });
}

void UsFriendsController::UnBlockUserById(const std::string& id, Named onComplete, Named onFail) {
    if (!Guard("UnBlockUserById")) {
        if (onFail) onFail(id);
        return;
    }
    if (!GetRelationshipByPlayerId(id)) return;
    Service().DeleteBlock(id, [ref = Ref<UsFriendsController>(this), id, onComplete, onFail](const CloudReply& reply) {
        if (!ref) return;
        if (!reply.Ok()) {
            LogChangeFailure(reply, "Failed to UN-block", id);
            if (onFail) onFail(id);
            return;
        }
        ref->CollateFriendsLists();
        Log::Info("{} {} was UN-blocked.", LOG_PREFIX, id);
        if (onComplete) onComplete(id);
    });
}

void UsFriendsController::RemoveFriendByName(const std::string& name, Named onComplete, Named onFail) {
    if (!Guard("RemoveFriendByName")) {
        if (onFail) onFail(name);
        return;
    }
    Log::Info("{} Request to remove friend {}", LOG_PREFIX, name);
    const std::string id = GetIdFromName(name);
    Log::Info("{} Name {} is id: {}", LOG_PREFIX, name, id);
    RemoveFriendById(id, std::move(onComplete), std::move(onFail));
}

void UsFriendsController::DeclineInviteByName(const std::string& name, Named onComplete, Named onFail) {
    Log::Info("{} Request to decline invite from {}", LOG_PREFIX, name);
    const std::string id = GetIdFromName(name);
    Log::Info("{} Name {} is id: {}", LOG_PREFIX, name, id);
    DeclineInviteById(id, std::move(onComplete), std::move(onFail));
}

void UsFriendsController::CancelInviteByName(const std::string& name, Named onComplete, Named onFail) {
    if (!Guard("CancelInviteByName")) {
        if (onFail) onFail(name);
        return;
    }
    Log::Info("{} Request to cancel invite to {}", LOG_PREFIX, name);
    const std::string id = GetIdFromName(name);
    Log::Info("{} Name {} is id: {}", LOG_PREFIX, name, id);
    CancelInviteById(id, std::move(onComplete), std::move(onFail));
}

void UsFriendsController::BlockUserByName(const std::string& name, Named onComplete, Named onFail) {
    Log::Info("{} Request to block friend {}", LOG_PREFIX, name);
    const std::string id = GetIdFromName(name);
    Log::Info("{} Name {} is id: {}", LOG_PREFIX, name, id);
    BlockUserById(id, std::move(onComplete), std::move(onFail));
}

void UsFriendsController::UnBlockUserByName(const std::string& name, Named onComplete, Named onFail) {
    if (!Guard("UnBlockUserByName")) {
        if (onFail) onFail(name);
        return;
    }
    Log::Info("{} Request to UN-block friend {}", LOG_PREFIX, name);
    const std::string id = GetIdFromName(name);
    Log::Info("{} Name {} is id: {}", LOG_PREFIX, name, id);
    UnBlockUserById(id, std::move(onComplete), std::move(onFail));
}

void UsFriendsController::SendMessageToUserById(const std::string& id, VornUsFriendMsgBase& message, Done onComplete,
                                                Done onFail) {
    if (!Guard("SendMessageToUserById")) {
        if (onFail) onFail();
        return;
    }
    Service().SendMessage(id, VornUsFriendMsgData(message).ToJson(), [onComplete, onFail](const CloudReply& reply) {
        if (!reply.Ok()) {
            if (reply.Failure() == CloudFailure::BAD_ARGUMENT)
                Log::Warning("{} Send Message Failed - Invalid Argument: {}. ", LOG_PREFIX, reply.Describe());
            else if (reply.Failure() == CloudFailure::NOT_SIGNED_IN)
                Log::Warning("{} Send Message Failed - Service uninitialised: {}. ", LOG_PREFIX, reply.Describe());
            else if (reply.Failure() == CloudFailure::UNREACHABLE || reply.Failure() == CloudFailure::OTHER)
                Log::Warning("{} Send Message failed: task failed", LOG_PREFIX);
            else
                Log::Warning("{} Send Message Failed - reason unknown", LOG_PREFIX);
            if (onFail) onFail();
            return;
        }
        if (onComplete) onComplete();
    });
}

void UsFriendsController::OnMessageReceived(const std::string& senderId, const JsonPtr& message) {
    Log::Info("{} MESSAGE", LOG_PREFIX);
    if (!message) return;
    VornUsFriendMsgData envelope = VornUsFriendMsgData::FromJson(*message);
    const bool known = envelope._type >= 0 && envelope._type <= static_cast<int>(eUsFriendMessageType::INVALID);
    Log::Info("{} {}, {}", LOG_PREFIX,
              known ? EnumName(static_cast<eUsFriendMessageType>(envelope._type)) : std::string("INVALID"),
              envelope._data.value_or(""));
    if (envelope._type != static_cast<int>(eUsFriendMessageType::LOBBY_INVITE)) return;
    VornUsFriendMsgLobbyInvite invite(&envelope);
    if (!invite.PassesVersionCheck()) return;
    // Only a friend invites, and only in its own name: the backend names the sender, the message must agree.
    const VornFriend* sender = GetFriendByPlayerId(senderId);
    if (!sender || sender->_pType() != eFriendType::FRIEND || invite._playerIdHost.value_or("") != senderId ||
        !invite.IsInRange())
        return;
    ControllerMail::_pInstance()->AddNewMailFromFriendMessage(&invite);
}
