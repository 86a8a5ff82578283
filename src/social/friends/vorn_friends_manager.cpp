#include "social/friends/vorn_friends_manager.h"
#include "social/shared/lobby_invitations.h"

#include "content/medals/medals_progress_manager.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/store/settings_store.h"
#include "social/friends/friend_messages.h"
#include "social/friends/us_friends_controller.h"
#include "social/sign_in/us_authentication_controller.h"
#include "storage/prefs/device_store.h"
#include "storage/savedata/save_data_facade.h"

#include <algorithm>

namespace {

Ref<VornFriendsManager>& Made() {
    static Ref<VornFriendsManager> made;
    return made;
}

UsFriendsController* Controller() {
    return UsFriendsController::_pInstance();
}

}  // namespace

VornFriendsManager* VornFriendsManager::_pInstance() {
    if (Made()) return Made().Get();
    SceneObject& object = SceneObject::Create("VornFriendsManager");
    Scenes::KeepAcrossScenes(object);
    VornFriendsManager& manager = object.AddComponent<VornFriendsManager>();
    Made() = Ref<VornFriendsManager>(&manager);
    manager.LoadCache();
    // The app may end without a word: the cache goes with every save as well as at the end.
    SaveDataFacade::_pOnSave().Subscribe(manager, [&manager] { manager.SaveCache(); });
    UsAuthenticationController::_OnPlayerNameUpdated().Subscribe(
        manager, [](const std::string&) { _OnPlayerIDChanged().Raise(); });
    return &manager;
}

void VornFriendsManager::ResetForTests() {
    Made() = {};
}

std::string VornFriendsManager::_pPlayerID() {
    if (!UsAuthenticationController::_pActiveAndValid()) {
        Log::Error(
            "Trying to get the player's ID while UsAuthenticationController._pActiveAndValid is false - "
            "returning empty string");
        return {};
    }
    return UsAuthenticationController::_pPlayerName();
}

Event<>& VornFriendsManager::_OnFriendsChanged() {
    static Event<> event;
    return event;
}
Event<>& VornFriendsManager::_OnInvitesChanged() {
    static Event<> event;
    return event;
}
Event<>& VornFriendsManager::_OnPlayerIDChanged() {
    static Event<> event;
    return event;
}

std::string VornFriendsManager::CreateDataVersionString() {
    return DataVersions::Local().ToText();
}

std::vector<VornFriend*> VornFriendsManager::GetFriends() const {
    return Controller() ? Controller()->GetFriends() : std::vector<VornFriend*>();
}

std::vector<VornFriend*> VornFriendsManager::GetInvites(bool putReceivedAtStart) const {
    std::vector<VornFriend*> invites = Controller() ? Controller()->GetInvites() : std::vector<VornFriend*>();
    if (putReceivedAtStart)
        std::stable_partition(invites.begin(), invites.end(),
                              [](const VornFriend* f) { return f->_pType() == eFriendType::INVITE_RECIEVED; });
    return invites;
}

std::vector<VornFriend*> VornFriendsManager::GetBlocks() const {
    return Controller() ? Controller()->GetBlocks() : std::vector<VornFriend*>();
}

int VornFriendsManager::GetNumInvites() const {
    return Controller() ? Controller()->GetNumInvites() : 0;
}
int VornFriendsManager::GetNumInvitesRecieved() const {
    return Controller() ? Controller()->GetNumInvitesRecieved() : 0;
}
int VornFriendsManager::GetNumInvitesSent() const {
    return Controller() ? Controller()->GetNumInvitesSent() : 0;
}

VornFriend* VornFriendsManager::GetFriendByPlayerId(const std::string& playerId) const {
    return Controller() ? Controller()->GetFriendByPlayerId(playerId) : nullptr;
}

void VornFriendsManager::RemoveFriend(const std::string& playerId) {
    if (Controller() && Controller()->GetFriendByPlayerId(playerId)) Controller()->RemoveFriendById(playerId);
}

void VornFriendsManager::InviteFriend(const std::string& playerName, Callback OnSuccess, Callback OnFail) {
    if (!Controller()) {
        if (OnFail) OnFail(playerName);
        return;
    }
    Controller()->SendFriendRequestByName(playerName, false, std::move(OnSuccess), std::move(OnFail));
}

void VornFriendsManager::AcceptInvite(const std::string& playerId) {
    VornFriend* record = Controller() ? Controller()->GetFriendByPlayerId(playerId) : nullptr;
    if (!record) return;
    if (record->_pType() == eFriendType::INVITE_RECIEVED) {
        Controller()->SendFriendRequestById(playerId, true);
        MedalsProgressManager::OnFriendAdded();
    } else if (record->_pType() == eFriendType::INVITE_SENT) {
        Log::Warning("{}cant accept invites we sent out", LOG_PREFIX);
    }
}

void VornFriendsManager::RejectInvite(const std::string& playerId) {
    VornFriend* record = Controller() ? Controller()->GetFriendByPlayerId(playerId) : nullptr;
    if (!record) return;
    if (record->_pType() == eFriendType::INVITE_RECIEVED)
        Controller()->DeclineInviteById(playerId);
    else if (record->_pType() == eFriendType::INVITE_SENT)
        Controller()->CancelInviteById(playerId);
}

void VornFriendsManager::SendGameInviteMessage(VornFriend* friendRecord) {
    if (!friendRecord || friendRecord->_pSource() != eFriendSource::CLOUD ||
        friendRecord->_pStatus() != eFriendStatus::ONLINE)
        return;
    SendGameInviteMessage(friendRecord->_pId());
}

void VornFriendsManager::SendGameInviteMessage(const std::string& friendId) {
    VornUsFriendMsgLobbyInvite message;
    if (const auto& describe = LobbyInvitations::Get().describeHostedLobby) describe(message);
    if (Controller()) Controller()->SendMessageToUserById(friendId, message);
}

VornFriendDataCache* VornFriendsManager::Entry(const std::string& id, bool make) {
    if (!_friendCache) {
        if (!make) return nullptr;
        _friendCache.emplace();
    }
    for (auto& [key, entry] : *_friendCache)
        if (key == id) return &entry;
    if (!make) return nullptr;
    return &_friendCache->emplace_back(id, VornFriendDataCache{}).second;
}

void VornFriendsManager::CacheFriendData(VornFriend* friendRecord) {
    if (!friendRecord) return;
    VornFriendDataCache* entry = Entry(friendRecord->_pId(), true);
    entry->_idFb = friendRecord->_pIdFb();
    entry->_name = friendRecord->_pName();
    entry->_avatarId = friendRecord->_pIdAvatar();
    entry->_frameId = friendRecord->_pIdFrame();
    entry->_bannerId = friendRecord->_pIdBanner();
    entry->_dataVersions = friendRecord->_pDataVersions();
}

const VornFriendDataCache* VornFriendsManager::GetCachedDataFromFriendId(const std::string& id) const {
    return const_cast<VornFriendsManager*>(this)->Entry(id, false);
}

void VornFriendsManager::SaveCache() {
    Log::Info("{} Saving data.", LOG_PREFIX);
    // At the very end the store may be gone already; every save before has written the cache.
    if (!_friendCache || _friendCache->empty() || !DeviceStore::IsAttached()) return;
    JsonNode root(JsonNodeType::Object);
    JsonPtr list = JsonNode::MakeArray();
    for (const auto& [id, entry] : *_friendCache) {
        JsonPtr element = JsonNode::MakeObject();
        element->Set("ID", JsonNode::Make(id));
        element->Set("IDFB", JsonNode::Make(entry._idFb));
        element->Set("N", JsonNode::Make(entry._name));
        element->Set("IDA", JsonNode::Make(entry._avatarId));
        element->Set("IDF", JsonNode::Make(entry._frameId));
        element->Set("IDB", JsonNode::Make(entry._bannerId));
        element->Set("DV", JsonNode::Make(entry._dataVersions));
        list->Add(element);
    }
    root.Set("AFMCD", list);
    DeviceStore::Get().SetString(CACHE_KEY, Json::Write(root));
}

void VornFriendsManager::LoadCache() {
    if (!DeviceStore::Get().HasKey(CACHE_KEY)) return;
    if (!_friendCache) _friendCache.emplace();
    const std::string text = DeviceStore::Get().GetString(CACHE_KEY, "");
    if (text.empty()) return;
    JsonPtr root = Json::Parse(text);
    JsonPtr list = root && root->IsObject() ? root->Get("AFMCD") : nullptr;
    if (!list || !list->IsArray()) return;
    for (const JsonPtr& element : list->Elements()) {
        if (!element || !element->IsObject()) continue;
        JsonPtr id = element->Get("ID");
        if (!id || !id->IsString()) continue;
        VornFriendDataCache* entry = Entry(id->String(), true);
        auto copy = [&](std::string_view key, std::string& field) {
            if (JsonPtr value = element->Get(key); value && value->IsString()) field = value->String();
        };
        copy("IDFB", entry->_idFb);
        copy("N", entry->_name);
        copy("IDA", entry->_avatarId);
        copy("IDF", entry->_frameId);
        copy("IDB", entry->_bannerId);
        copy("DV", entry->_dataVersions);
    }
}

void VornFriendsManager::OnDestroy() {
    SaveCache();
    if (Made().Get() == this) Made() = {};
}
