#include "social/friends/vorn_friend.h"

#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "social/friends/friend_messages.h"
#include "social/friends/vorn_friends_manager.h"

namespace {

template <typename Collection>
std::string DefaultId(const Collection* collection) {
    if (!collection || collection->_defaultItem.empty()) return {};
    return collection->_defaultItem;
}

}  // namespace

VornFriend::VornFriend(std::string id, std::string name, eFriendSource source, eFriendType type)
    : _id(std::move(id)), _name(std::move(name)), _source(source), _type(type) {
    if (const CollectionDatas* collections = GameData::_pCollections()) {
        _avatarId = DefaultId(collections->_pAvatars());
        _frameId = DefaultId(collections->_pFrames());
        _bannerId = DefaultId(collections->_pBanners());
    }
    VornFriendsManager* manager = VornFriendsManager::_pInstance();
    if (!manager) return;
    if (const VornFriendDataCache* cached = manager->GetCachedDataFromFriendId(_id)) PopulateCachedData(cached);
    manager->CacheFriendData(this);
}

void VornFriend::SetShown(std::string& field, const std::string& value) {
    if (field == value) return;
    field = value;
    if (VornFriendsManager* manager = VornFriendsManager::_pInstance()) manager->CacheFriendData(this);
    _OnDataUpdate.Raise();
}

std::string VornFriend::_pDataVersions() {
    CreateDataVersionString();
    return _dataVersions;
}

void VornFriend::_pDataVersions(const std::string& value) {
    if (_dataVersions == value) return;
    _dataVersions = value;
    TranslateDataVersionString();
    if (VornFriendsManager* manager = VornFriendsManager::_pInstance()) manager->CacheFriendData(this);
    _OnDataUpdate.Raise();
}

void VornFriend::_pType(eFriendType type) {
    if (_type == type) return;
    _type = type;
    _OnDataUpdate.Raise();
}

void VornFriend::_pActivity(eFriendActivity activity) {
    if (_activity == activity) return;
    _activity = activity;
    _OnDataUpdate.Raise();
}

void VornFriend::_pStatus(eFriendStatus status) {
    if (_status == status) return;
    _status = status;
    _OnDataUpdate.Raise();
    _OnStatusChanged.Raise();
}

bool VornFriend::_pCanPlayWithUs() const {
    const DataVersions local = DataVersions::Local();
    return _status == eFriendStatus::ONLINE && _type == eFriendType::FRIEND && _activity != eFriendActivity::IN_LOBBY &&
           _dataVersionNetwork == local.network && _dataVersionNetPlayer == local.player &&
           _dataVersionNetGame == local.game;
}

void VornFriend::CreateDataVersionString() {
    _dataVersions = DataVersions{_dataVersionNetwork, _dataVersionNetPlayer, _dataVersionNetGame}.ToText();
}

void VornFriend::TranslateDataVersionString() {
    const DataVersions versions = DataVersions::FromText(_dataVersions);
    _dataVersionNetwork = versions.network;
    _dataVersionNetPlayer = versions.player;
    _dataVersionNetGame = versions.game;
}

void VornFriend::PopulateCachedData(const VornFriendDataCache* entry) {
    if (!entry) return;
    _idFb = entry->_idFb;
    _name = entry->_name;
    _avatarId = entry->_avatarId;
    _frameId = entry->_frameId;
    _bannerId = entry->_bannerId;
    _pDataVersions(entry->_dataVersions);
}
