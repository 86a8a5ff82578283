#pragma once
// The rows of the friends popup's lists. A `PlayerList` keeps a pool of `PlayerListItem` rows, copies of one model
// row, under one parent and binds them to friends in order; a row shows a friend's portrait, name and what the friend
// is doing, with the buttons its kind allows (remove a friend; accept or decline a received request; cancel a sent
// one), and follows the friend's record as it changes.
//
//     _friendsList->SetPlayers(VornFriendsManager::_pInstance()->GetFriends());
//     _friendsList->SetFilter("bo");
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "social/friends/vorn_friend.h"
#include "ui/pools/template_pool.h"

#include <functional>
#include <string>
#include <vector>

class Label;
class Picture;
class ProjectButton;

class PlayerListItem : public Component, public TemplatePool::IPoolCallbacks {
public:
    static constexpr const char* kTemplate = "FriendsListRow";
    // Makes the row's template known (once).
    static void RegisterTemplate();

    SceneObject* _goRemoveBtn = nullptr;
    SceneObject* _goAcceptBtn = nullptr;
    SceneObject* _goDeclineBtn = nullptr;
    SceneObject* _infoStrip = nullptr;
    Picture* _imgAvatar = nullptr;
    Picture* _imgStatusDot = nullptr;
    Label* _txtName = nullptr;
    Label* _txtStatus = nullptr;

    const std::string& _pPlayerID() const { return _playerID; }
    std::string _pPlayerName() const;
    eFriendType _pFriendType() const;
    VornFriend* _pFriend() const { return _friendData.Get(); }

    void SetFriend(VornFriend* friendRecord);
    void FadeOut(std::function<void()> onComplete);
    void UpdateVisualData();
    static std::string StatusText(const VornFriend* friendRecord);

    // The row's buttons, heard by the page that owns the list.
    Event<PlayerListItem&> _OnRemove;
    Event<PlayerListItem&> _OnAccept;
    Event<PlayerListItem&> _OnDecline;

    void OnInstantiated(TemplatePool& pool) override;
    void OnAllocatedFromPool() override {}
    void OnReturnToPool() override;

protected:
    void OnDestroy() override;

private:
    static void Build(SceneObject& root);

    Ref<VornFriend> _friendData;
    std::string _playerID;
    float _infoStripInitX = 0;
};

class PlayerList : public Component {
public:
    // Places the model row under `container` and pools its copies there: five at first, one more whenever all are
    // in use.
    void Setup(SceneObject& container);

    void SetPlayers(const std::vector<VornFriend*>* players);
    void SetPlayers(const std::vector<VornFriend*>& players) { SetPlayers(&players); }
    void SetFilter(const std::string& query);
    void ClearFilter() { SetFilter(""); }
    // The rows in use, in the order they were taken.
    const std::vector<PlayerListItem*>& _pItems() const { return _items; }

    // Any row's buttons.
    Event<PlayerListItem&> _OnRemove;
    Event<PlayerListItem&> _OnAccept;
    Event<PlayerListItem&> _OnDecline;

private:
    Ref<PlayerListItem> _itemTemplate;
    Ref<TemplatePool> _listItemsPool;
    std::vector<PlayerListItem*> _items;
};
