/*
 * Starts the friends service, mirrors its relationships into `_friends` and keeps the local
 * player's presence published. A start runs `StartFriendsService`, `AfterServiceInitialised`, a
 * list refresh and `FinishStart`, which sets `_setUp`; that flag opens `Guard` and switches
 * `OnUpdate` from retrying the start to checking validity and rebroadcasting. Service events then
 * change single records, while `CollateFriendsLists` rebuilds the whole set, and both tell
 * listeners through the `VornFriendsManager` events. Callbacks that touch the controller hold a
 * `Ref` to it and test it first, because a reply can arrive after the object is gone.
 */
#include "social/friends/us_friends_controller.h"

#include "content/profile/controller_player_profile.h"
#include "platform/base/log.h"
#include "platform/cloud/cloud_authentication.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "services/time/internet_check_facade.h"
#include "social/friends/vorn_friends_manager.h"
#include "social/sign_in/us_authentication_controller.h"

#include <algorithm>

namespace {

// Holds the instance in a function-local static, so it exists from the first call whatever the
// order of static initialisation. It stays null until `startInitialising` runs, so callers of
// `_pInstance` have to allow for null.
UsFriendsController*& Current() {
    static UsFriendsController* current = nullptr;
    return current;
}

CloudFriends& Service() {
    return CloudFriends::Instance();
}

// Maps a service relationship to the record type. A kind outside the three cases gives
// `NUM_TYPES`, which matches none of the friend, invite or block lists, so such a record is stored
// but not listed.
eFriendType TypeOf(const CloudRelationship& relationship) {
    switch (relationship.kind) {
        case CloudRelationship::EKind::FRIENDSHIP: return eFriendType::FRIEND;
        case CloudRelationship::EKind::BLOCK: return eFriendType::BLOCKED;
        case CloudRelationship::EKind::FRIEND_REQUEST:
            // The source of a request is the player who sent it: when the other member is the
            // source, the local player has received the invite; otherwise the local player sent
            // it.
            return relationship.memberIsSource ? eFriendType::INVITE_RECIEVED : eFriendType::INVITE_SENT;
        default: return eFriendType::NUM_TYPES;
    }
}

// Folds the service's availabilities into two states. `BUSY` counts as online, so a friend going
// from `BUSY` to `ONLINE` is no change here and does not trigger the reply in `OnPresenceUpdated`.
eFriendStatus StatusOf(CloudAvailability availability) {
    return availability == CloudAvailability::ONLINE || availability == CloudAvailability::BUSY
               ? eFriendStatus::ONLINE
               : eFriendStatus::OFFLINE;
}

}  // namespace

UsFriendsController* UsFriendsController::_pInstance() {
    return Current();
}

void UsFriendsController::OnCreate() {
    InitialisationObject::OnCreate();
    Scenes::KeepAcrossScenes(Object());
}

void UsFriendsController::startInitialising() {
    Log::Info("{}Starting Init", LOG_PREFIX);
    _currentState = InitialisationState::INITIALISING;
    // The instance becomes reachable here, before the service is up, so callers can hold a
    // controller whose `_setUp` is still false.
    Current() = this;
    CreateDebugMenu();
    // A fresh record has activity 0, which is `FRONT_END`; that is what the first broadcast
    // announces unless a screen has set something else by then.
    _localPlayerActivityData = {};
    _visability = CloudAvailability::OFFLINE;
    StartFriendsService();
}

// Order matters: handlers go first so that no event reaches a half-destroyed object, and the
// offline status is requested while `_setUp` is still true and the service still runs, since
// `Guard` would refuse it otherwise.
void UsFriendsController::OnDestroy() {
    UnregisterEventHandlers();
    if (_setUp && UsAuthenticationController::_pActiveAndValid()) SetOurVisibleStatus(CloudAvailability::OFFLINE);
    Service().Shutdown();
    // Clears the pointer only if it still names this object, so a newer instance that has already
    // taken over is left in place.
    if (Current() == this) Current() = nullptr;
    InitialisationObject::OnDestroy();
}

// Counts `FRIEND` records, not invites or blocks. It gives 0 while the service is down even though
// the old records stay in `_friends`, so it can differ from the size of `GetFriends()`.
int UsFriendsController::_pNumFriends() const {
    return _setUp ? static_cast<int>(GetFriends().size()) : 0;
}

eFriendActivity UsFriendsController::_pLocalFriendActivity() const {
    return static_cast<eFriendActivity>(_localPlayerActivityData._pActivity);
}

// Returns borrowed pointers in the order the records were added. They dangle once the record is
// taken out or the lists are collated again, so callers should not keep them across events.
std::vector<VornFriend*> UsFriendsController::OfTypes(std::initializer_list<eFriendType> types) const {
    std::vector<VornFriend*> found;
    if (!_friends) return found;
    for (const auto& record : *_friends)
        if (std::find(types.begin(), types.end(), record->_pType()) != types.end()) found.push_back(record.get());
    return found;
}

// Searches records of every type, so a hit may be an invite or a blocked member; check the type
// before treating it as a friend. Null means no record or no list yet.
VornFriend* UsFriendsController::GetFriendByPlayerId(const std::string& id) const {
    if (!_friends) return nullptr;
    for (const auto& record : *_friends)
        if (record->_pId() == id) return record.get();
    return nullptr;
}

VornFriend* UsFriendsController::GetFriendByPlayerName(const std::string& name) const {
    if (!_friends) return nullptr;
    for (const auto& record : *_friends)
        if (record->_pName() == name) return record.get();
    return nullptr;
}

// Reads the service's own list rather than `_friends`, so it can know a member before or after the
// mirror does. The result points into that list and is not owned by the caller.
const CloudRelationship* UsFriendsController::GetRelationshipByPlayerId(const std::string& id) const {
    if (!Service().HasRelationships()) return nullptr;
    for (const CloudRelationship& r : Service().Relationships())
        if (r.memberId == id) return &r;
    return nullptr;
}

const CloudRelationship* UsFriendsController::GetRelationshipByPlayerName(const std::string& name) const {
    if (!Service().HasRelationships()) return nullptr;
    for (const CloudRelationship& r : Service().Relationships())
        if (r.memberName == name) return &r;
    return nullptr;
}

// An unknown name gives the literal text "INVALID", not an empty string, so callers must compare
// against that text before using the result as an id.
std::string UsFriendsController::GetIdFromName(const std::string& name) const {
    const CloudRelationship* r = GetRelationshipByPlayerName(name);
    return r ? r->memberId : "INVALID";
}

std::string UsFriendsController::GetNameFromid(const std::string& id) const {
    const CloudRelationship* r = GetRelationshipByPlayerId(id);
    return r ? r->memberName : "INVALID";
}

// Takes ownership and returns a borrowed pointer to the stored record. When the member is already
// present the passed record is destroyed and the existing one returned, with its old type and
// name; changing those is left to the caller.
VornFriend* UsFriendsController::Add(std::unique_ptr<VornFriend> record) {
    if (!_friends) _friends = std::make_unique<std::vector<std::unique_ptr<VornFriend>>>();
    // One record a member: a second add of the same member replaces nothing and is not counted twice.
    if (VornFriend* existing = GetFriendByPlayerId(record->_pId())) return existing;
    return _friends->emplace_back(std::move(record)).get();
}

// Moves the record out before erasing its slot, so the caller can still read it after it has left
// the list. The remaining records keep their order; an unknown id gives null.
std::unique_ptr<VornFriend> UsFriendsController::Take(const std::string& id) {
    if (!_friends) return nullptr;
    auto found = std::find_if(_friends->begin(), _friends->end(),
                              [&](const std::unique_ptr<VornFriend>& record) { return record->_pId() == id; });
    if (found == _friends->end()) return nullptr;
    std::unique_ptr<VornFriend> record = std::move(*found);
    _friends->erase(found);
    return record;
}

// Begins a start, or ends it at once when the player is not signed in or the service is already
// set up. Those early exits still report `FINISHED`, so start-up is not held; `OnUpdate` takes up
// the unauthenticated case later.
void UsFriendsController::StartFriendsService() {
    if (!UsAuthenticationController::_pActiveAndValid()) {
        Log::Info("{}Cant start service while not authenticated", LOG_PREFIX);
        _pInitialisationDebugMessage("UsAuthenticationController invalid");
        _currentState = InitialisationState::FINISHED;
        return;
    }
    if (_setUp) {
        _currentState = InitialisationState::FINISHED;
        return;
    }
    Log::Info("{} sending async init request.", LOG_PREFIX);
    _pInitialisationDebugMessage("FS.InitAsync");
    // Set before the request so that a callback running at once finds it set and can clear it.
    // While it is true `OnUpdate` does not launch a second start.
    _starting = true;
    Service().Initialize(CloudAuthentication::Instance().Token(), [ref = Ref<UsFriendsController>(this)](bool ok) {
        if (ref) ref->AfterServiceInitialised(ok);
    });
}

void UsFriendsController::AfterServiceInitialised(bool ok) {
    if (!ok) {
        _pInitialisationDebugMessage("FS.InitAsync failed");
        Log::Warning("{} Asyn int failed", LOG_PREFIX);
        _starting = false;
        _currentState = InitialisationState::FINISHED;
        return;
    }
    // Subscribed before the refresh, so a relationship that changes while the refresh is under way
    // is still heard.
    RegisterEventHandlers();
    if (UsAuthenticationController::_pSignedIn() && UsAuthenticationController::_pHasLinkedToFacebook())
        if (UsAuthenticationController* auth = UsAuthenticationController::_pInstance())
            _localPlayerActivityData._pFbId = auth->GetAuthenticatedUserFbIdentity();
    // The lists exist after this even when the refresh failed.
    ForceRefreshListTask(
        [ref = Ref<UsFriendsController>(this)] {
            // On success `ForceRefreshListTask` has already collated the lists, so only the final
            // step is left.
            if (ref) ref->FinishStart();
        },
        [ref = Ref<UsFriendsController>(this)] {
            if (!ref) return;
            // The refresh failed, so the lists are built from whatever the service holds, possibly
            // nothing. The start then completes as usual, and later events or a refresh fill in
            // the rest.
            ref->CollateFriendsLists();
            ref->FinishStart();
        });
}

// `_setUp` has to be true before the presence update, because `SetOurActivity` passes through
// `Guard`. The update is forced since the local data may be unchanged from an earlier session, yet
// the restarted service has not been told. Zeroing `_startAttempts` lets a later loss be followed
// by an immediate restart.
void UsFriendsController::FinishStart() {
    _startAttempts = 0;
    _starting = false;
    _setUp = true;
    UpdateActivityLocally(CloudAvailability::ONLINE, _pLocalFriendActivity(), true, true);
    _pInitialisationDebugMessage(std::nullopt);
    Log::Info("{} success.", LOG_PREFIX);
    _currentState = InitialisationState::FINISHED;
}

void UsFriendsController::RegisterEventHandlers() {
    // The flag makes repeated calls harmless; without it a second subscription could have each
    // event handled twice.
    if (_handlersRegistered) return;
    _handlersRegistered = true;
    Service()._OnRelationshipAdded().Subscribe(this, &UsFriendsController::OnRelationshipAdded);
    Service()._OnRelationshipDeleted().Subscribe(this, &UsFriendsController::OnRelationshipDeleted);
    Service()._OnPresenceUpdated().Subscribe(this, &UsFriendsController::OnPresenceUpdated);
    Service()._OnMessageReceived().Subscribe(this, &UsFriendsController::OnMessageReceived);
}

void UsFriendsController::UnregisterEventHandlers() {
    if (!_handlersRegistered) return;
    _handlersRegistered = false;
    Service()._OnRelationshipAdded().UnsubscribeAll(*this);
    Service()._OnRelationshipDeleted().UnsubscribeAll(*this);
    Service()._OnPresenceUpdated().UnsubscribeAll(*this);
    Service()._OnMessageReceived().UnsubscribeAll(*this);
}

void UsFriendsController::OnUpdate() {
    if (!_setUp) {
        // A start that failed is tried again, but not on every frame: the realtime connection may keep refusing.
        _checkValidityTimer += Time::UnscaledDelta();
        // The first retry goes out as soon as the conditions hold, later ones when more than 4
        // seconds have passed since the previous attempt began. If start-up fails, attempt 1 runs
        // on the next eligible frame; if that fails after 1 second, attempt 2 waits about 3 more,
        // but if it took 6 seconds attempt 2 follows at once.
        if (_currentState == InitialisationState::FINISHED && !_starting &&
            UsAuthenticationController::_pActiveAndValid() && InternetCheckFacade::_pIsOnline() &&
            (_startAttempts == 0 || _checkValidityTimer > CHECK_VALIDITY_INTERVAL)) {
            _checkValidityTimer = 0;
            ++_startAttempts;
            Log::Info("{} friends functionaly has become valid outside of init procedure", LOG_PREFIX);
            _currentState = InitialisationState::INITIALISING;
            StartFriendsService();
        }
        return;
    }
    _checkValidityTimer += Time::UnscaledDelta();
    if (_checkValidityTimer > CHECK_VALIDITY_INTERVAL) {
        _checkValidityTimer = 0;
        const bool online = InternetCheckFacade::_pIsOnline();
        const bool auth = UsAuthenticationController::_pActiveAndValid();
        // A realtime connection that ended brings nothing more: the service starts again, and lists it afresh.
        if (!auth || !online || !Service().IsInitialized()) {
            // Back to the retry branch from the next frame. `_startAttempts` is 0 since the last
            // `FinishStart`, so the restart needs no waiting once the player is signed in and
            // online. `_friends` is kept, and the handlers are dropped so that the new start can
            // subscribe again.
            _setUp = false;
            UnregisterEventHandlers();
            Service().Shutdown();
            Log::Warning("{} friends functionaly has become invalid. online: {}, auth: {}", LOG_PREFIX, online, auth);
            return;
        }
    }
    _broadcastActivityTimer += Time::Delta();
    if (_broadcastActivityTimer >= BROADCAST_ACTIVITY_INTERVAL) {
        // Reset even when there are no friends to tell, so the friend count is checked once an
        // interval instead of on every frame after the tenth second.
        _broadcastActivityTimer = 0;
        if (_pNumFriends() > 0) UpdateActivityLocally(CloudAvailability::ONLINE, _pLocalFriendActivity(), true, true);
    }
}

// Replaces the whole set, destroying the old records and with them any pointer handed out earlier.
// Both events are raised whether or not anything differs, after the new set is complete, so
// listeners read finished lists.
void UsFriendsController::CollateFriendsLists() {
    Log::Info("{} collating relationship lists.", LOG_PREFIX);
    _friends = std::make_unique<std::vector<std::unique_ptr<VornFriend>>>();
    auto addAll = [this](const std::vector<CloudRelationship>& list, eFriendType type) {
        for (const CloudRelationship& r : list)
            Add(std::make_unique<VornFriend>(r.memberId, r.memberName, eFriendSource::CLOUD, type));
    };
    // The order of these calls decides duplicates, because `Add` keeps the first record of a
    // member: someone in both the friends and the incoming requests stays `FRIEND`.
    addAll(Service().Friends(), eFriendType::FRIEND);
    addAll(Service().IncomingRequests(), eFriendType::INVITE_RECIEVED);
    addAll(Service().OutgoingRequests(), eFriendType::INVITE_SENT);
    addAll(Service().Blocks(), eFriendType::BLOCKED);
    Log::Info("{} num relationships: {}", LOG_PREFIX, _friends->size());
    VornFriendsManager::_OnFriendsChanged().Raise();
    VornFriendsManager::_OnInvitesChanged().Raise();
}

// Also handles a known member whose relationship changes kind, such as a sent invite that was
// accepted: the record is updated in place, so pointers to it stay valid.
void UsFriendsController::OnRelationshipAdded(const CloudRelationship& relationship) {
    const eFriendType type = TypeOf(relationship);
    if (VornFriend* record = GetFriendByPlayerId(relationship.memberId)) {
        const eFriendType old = record->_pType();
        record->_pName(relationship.memberName);
        if (type != old) record->_pType(type);
        // Either end of the change may touch the invite list. `INVITE_SENT` to `FRIEND` raises
        // both events, since one list loses the member and the other gains it; `FRIEND` to
        // `BLOCKED` raises just the friends event.
        if (IsInviteType(old) || IsInviteType(type)) VornFriendsManager::_OnInvitesChanged().Raise();
        VornFriendsManager::_OnFriendsChanged().Raise();
    } else {
        Add(std::make_unique<VornFriend>(relationship.memberId, relationship.memberName, eFriendSource::CLOUD, type));
        if (IsInviteType(type))
            VornFriendsManager::_OnInvitesChanged().Raise();
        else
            VornFriendsManager::_OnFriendsChanged().Raise();
    }
    // The other player learns at once what this one is doing, without losing it to a front-end default.
    UpdateActivityLocally(CloudAvailability::ONLINE, _pLocalFriendActivity(), true, true);
}

void UsFriendsController::OnRelationshipDeleted(const CloudRelationship& relationship) {
    Dropped(relationship.memberId);
}

// The record leaves the list before the event, so listeners no longer find it, while the local
// pointer keeps it alive to tell which event is due. A second call for the same id finds nothing
// and raises nothing.
void UsFriendsController::Dropped(const std::string& id) {
    std::unique_ptr<VornFriend> record = Take(id);
    if (!record) return;
    if (record->_pIsInvite())
        VornFriendsManager::_OnInvitesChanged().Raise();
    else
        VornFriendsManager::_OnFriendsChanged().Raise();
}

void UsFriendsController::OnPresenceUpdated(const std::string& memberId, CloudAvailability availability,
                                            const JsonPtr& activity) {
    VornFriend* record = GetFriendByPlayerId(memberId);
    // Presence of a member without a record is ignored; records come from relationships, not from
    // presence.
    if (!record) return;
    const eFriendStatus before = record->_pStatus();
    std::optional<VornUsFriendActivity> data = activity ? VornUsFriendActivity::FromJson(*activity) : std::nullopt;
    // A handle that shows whether the record still exists. It is tested after the status setter
    // and again after the activity block, in case reacting to a change removed the record.
    Ref<VornFriend> alive(record);
    record->_pStatus(StatusOf(availability));
    if (data && alive) {
        record->_pIdAvatar(data->_pIdAvatar);
        record->_pIdBanner(data->_pIdBanner);
        record->_pIdFrame(data->_pIdFrame);
        // The number comes from a peer, so it is checked before the cast: 0 to 4 are accepted,
        // while 5 or -1 leaves the previous activity standing.
        if (data->_pActivity >= 0 && data->_pActivity < static_cast<int>(eFriendActivity::NUM_TYPES))
            record->_pActivity(static_cast<eFriendActivity>(data->_pActivity));
        record->_pIdFb(data->_pFbId);
        record->_pDataVersions(data->_pDataVersions);
    }
    if (!alive) return;
    if (const CloudRelationship* r = GetRelationshipByPlayerId(memberId)) record->_pName(r->memberName);
    // A friend who has just come online is sent our presence in return. Only the step from offline
    // to online counts, so two players answering each other stop once each sees the other as
    // online.
    if (before == eFriendStatus::OFFLINE && record->_pStatus() == eFriendStatus::ONLINE)
        UpdateActivityLocally(CloudAvailability::ONLINE, _pLocalFriendActivity(), true, true);
}

// Stores the new presence and decides whether to send it. With `broadcast` false and `force` false
// a change is merely stored and goes out with the next periodic broadcast, provided there are
// friends. The values count as stored even if sending fails, so repeating the call unforced sends
// nothing; the forced periodic broadcast makes up for that.
void UsFriendsController::UpdateActivityLocally(CloudAvailability availability, eFriendActivity activity,
                                                bool broadcast, bool force) {
    bool changed = false;
    auto copy = [&changed](auto& field, const auto& value) {
        if (field == value) return;
        field = value;
        changed = true;
    };
    copy(_visability, availability);
    copy(_localPlayerActivityData._pActivity, static_cast<int>(activity));
    copy(_localPlayerActivityData._pIdAvatar, ControllerPlayerProfile::_pPlayerAvatarID());
    copy(_localPlayerActivityData._pIdBanner, ControllerPlayerProfile::_pPlayerBannerID());
    copy(_localPlayerActivityData._pIdFrame, ControllerPlayerProfile::_pPlayerFrameID());
    copy(_localPlayerActivityData._pDataVersions, VornFriendsManager::CreateDataVersionString());
    if (UsAuthenticationController::_pHasLinkedToFacebook())
        if (UsAuthenticationController* auth = UsAuthenticationController::_pInstance())
            copy(_localPlayerActivityData._pFbId, auth->GetAuthenticatedUserFbIdentity());
    if ((changed && broadcast) || force) SetOurActivity();
}

// The common precondition of service operations: signed in and set up. It logs the refusal, but
// the caller must still run its own `onFail`.
bool UsFriendsController::Guard(std::string_view operation) const {
    if (UsAuthenticationController::_pActiveAndValid() && _setUp) return true;
    Log::Warning("{} friend process fail {}Setup: {}, Auth: {}", LOG_PREFIX, operation, _setUp,
                 UsAuthenticationController::_pActiveAndValid());
    return false;
}

namespace {

// The failure line of a request that did not succeed, by the kind the status tells; `taskFailed` is the
// operation's own line for a request that did not get through.
void LogFailure(const CloudReply& reply, std::string_view what, std::string_view taskFailed) {
    switch (reply.Failure()) {
        case CloudFailure::BAD_ARGUMENT:
            Log::Warning("{} {} Failed - Invalid Argument: {}. ", UsFriendsController::LOG_PREFIX, what,
                         reply.Describe());
            break;
        case CloudFailure::NOT_SIGNED_IN:
            Log::Warning("{} {} Failed - Service uninitialised: {}. ", UsFriendsController::LOG_PREFIX, what,
                         reply.Describe());
            break;
        case CloudFailure::UNREACHABLE:
        case CloudFailure::OTHER:
            // The request itself did not get through.
            Log::Warning("{} {}", UsFriendsController::LOG_PREFIX, taskFailed);
            break;
        // Takes the kinds not named above, such as `REFUSED` and `CONFLICT`.
        default: Log::Warning("{} {} Failed - reason unknown", UsFriendsController::LOG_PREFIX, what); break;
    }
}

}  // namespace

void UsFriendsController::SetOurActivity(Done onComplete, Done onFail) {
    if (!Guard("SetOurActivity")) {
        if (onFail) onFail();
        return;
    }
    // Restarted at the request and again on success, so the next periodic broadcast comes 10
    // seconds after the reply. During a slow request it also keeps the interval from elapsing at
    // once.
    _broadcastActivityTimer = 0;
    Service().SetPresence(CloudAvailability::ONLINE, _localPlayerActivityData.ToJson(),
                          [ref = Ref<UsFriendsController>(this), onComplete, onFail](const CloudReply& reply) {
                              if (!reply.Ok()) {
                                  LogFailure(reply, "Set Activity", "Set Activity failed: task failed");
                                  // Status 401 means the credentials were not accepted, so the
                                  // authentication layer is told; retrying here with the same
                                  // token would not help.
                                  if (reply.status == 401) CloudAuthentication::Instance().NoteUnauthorised();
                                  if (onFail) onFail();
                                  return;
                              }
                              if (onComplete) onComplete();
                              // The caller's callbacks run even if the controller is gone; just
                              // this line needs it. `ref` is tested after `onComplete`, which
                              // might itself have destroyed the controller.
                              if (ref) ref->_broadcastActivityTimer = 0;
                          });
}

void UsFriendsController::SetOurVisibleStatus(CloudAvailability availability, Done onComplete, Done onFail) {
    if (!Guard("SetOurVisibleStatus")) {
        if (onFail) onFail();
        return;
    }
    Service().SetAvailability(availability, [onComplete, onFail](const CloudReply& reply) {
        if (!reply.Ok()) {
            LogFailure(reply, "Set Status", "Set Status failed: task failed");
            if (onFail) onFail();
            return;
        }
        if (onComplete) onComplete();
    });
}

// Checks sign-in but not `_setUp`, because the start itself calls it before that flag is set;
// `Guard` would make the first refresh impossible. Code outside the start should go through
// `ForceRefreshList`.
void UsFriendsController::ForceRefreshListTask(Done onComplete, Done onFail) {
    if (!UsAuthenticationController::_pActiveAndValid()) {
        Log::Warning("{} friend process fail ForceRefreshListTask Auth: {}", LOG_PREFIX, false);
        if (onFail) onFail();
        return;
    }
    _pInitialisationDebugMessage("FS.FRRAsync");
    Service().ForceRefresh([ref = Ref<UsFriendsController>(this), onComplete, onFail](const CloudReply& reply) {
        // Unlike the presence calls, this drops both callbacks when the controller is gone, so a
        // caller cannot count on one of them running.
        if (!ref) return;
        if (!reply.Ok()) {
            switch (reply.Failure()) {
                case CloudFailure::NOT_SIGNED_IN:
                    ref->_pInitialisationDebugMessage("FS.FRRAsync exception (2)");
                    Log::Warning("{} Force Refresh Failed - Service uninitialised: {}. ", LOG_PREFIX, reply.Describe());
                    break;
                case CloudFailure::UNREACHABLE:
                case CloudFailure::OTHER:
                    ref->_pInitialisationDebugMessage("FS.FRRAsync failed");
                    Log::Warning("{} Force Refresh failed: task failed", LOG_PREFIX);
                    break;
                case CloudFailure::REFUSED:
                case CloudFailure::CONFLICT:
                    ref->_pInitialisationDebugMessage("FS.FRRAsync exception (1)");
                    Log::Warning("{} Force Refresh failed: {}", LOG_PREFIX, reply.Describe());
                    break;
                default:
                    ref->_pInitialisationDebugMessage("FS.FRRAsync exception (3)");
                    Log::Warning("{} Force Refresh Failed - reason unknown", LOG_PREFIX);
                    break;
            }
            if (reply.status == 401) CloudAuthentication::Instance().NoteUnauthorised();
            // The existing records are left untouched on failure; a caller that needs lists
            // regardless collates them itself, as the start does.
            if (onFail) onFail();
            return;
        }
        ref->_pInitialisationDebugMessage(std::nullopt);
        // Collated before `onComplete`, so the callback already sees the refreshed records.
        ref->CollateFriendsLists();
        if (onComplete) onComplete();
    });
}

// The guarded entry for use after the start: it also refuses while the service is down, then hands
// over to the shared task.
void UsFriendsController::ForceRefreshList(Done onComplete, Done onFail) {
    if (!Guard("ForceRefreshList")) {
        if (onFail) onFail();
        return;
    }
    ForceRefreshListTask(std::move(onComplete), std::move(onFail));
}
