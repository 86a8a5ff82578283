#pragma once
// A relationship as the game knows it: a friend, a friend request either way, or a blocked player, with the
// member's name, appearance, what it is doing and whether it is online. The friends controller makes and owns the
// records; a row holds a `Ref` and listens to `_OnDataUpdate`. A record starts from the friend's last known
// appearance in the friend cache, and every change of what it shows is copied back there at once.
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "social/friends/friend_types.h"

#include <string>

struct VornFriendDataCache {
    std::string _idFb;
    std::string _name;
    std::string _avatarId;
    std::string _frameId;
    std::string _bannerId;
    std::string _dataVersions;
};

class VornFriend : public Tracked {
public:
    VornFriend() = default;
    VornFriend(std::string id, std::string name, eFriendSource source, eFriendType type);

    const std::string& _pId() const { return _id; }
    eFriendSource _pSource() const { return _source; }
    bool _pIsInvite() const { return IsInviteType(_type); }

    const std::string& _pIdFb() const { return _idFb; }
    void _pIdFb(const std::string& value) { SetShown(_idFb, value); }
    const std::string& _pName() const { return _name; }
    void _pName(const std::string& value) { SetShown(_name, value); }
    const std::string& _pIdAvatar() const { return _avatarId; }
    void _pIdAvatar(const std::string& value) { SetShown(_avatarId, value); }
    const std::string& _pIdBanner() const { return _bannerId; }
    void _pIdBanner(const std::string& value) { SetShown(_bannerId, value); }
    const std::string& _pIdFrame() const { return _frameId; }
    void _pIdFrame(const std::string& value) { SetShown(_frameId, value); }
    std::string _pDataVersions();
    void _pDataVersions(const std::string& value);

    eFriendType _pType() const { return _type; }
    void _pType(eFriendType type);
    eFriendActivity _pActivity() const { return _activity; }
    void _pActivity(eFriendActivity activity);
    eFriendStatus _pStatus() const { return _status; }
    void _pStatus(eFriendStatus status);

    // Online, a friend, not in a lobby, and of a build that plays with this one.
    bool _pCanPlayWithUs() const;

    void CreateDataVersionString();
    void TranslateDataVersionString();
    void PopulateCachedData(const VornFriendDataCache* entry);

    int _dataVersionNetwork = 0;
    int _dataVersionNetPlayer = 0;
    int _dataVersionNetGame = 0;

    Event<> _OnDataUpdate;
    Event<> _OnStatusChanged;

private:
    void SetShown(std::string& field, const std::string& value);

    std::string _id;
    std::string _idFb;
    std::string _name;
    std::string _avatarId;
    std::string _frameId;
    std::string _bannerId;
    std::string _dataVersions;
    eFriendSource _source = eFriendSource::CLOUD;
    eFriendType _type = eFriendType::FRIEND;
    eFriendActivity _activity = eFriendActivity::FRONT_END;
    eFriendStatus _status = eFriendStatus::OFFLINE;
};
