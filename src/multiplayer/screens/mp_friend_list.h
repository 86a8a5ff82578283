#pragma once
// The friends in the popup that invites them to a friends lobby: a row for each friend, online ones first, with
// the friend's portrait, name and presence, a tick once invited, and an invite button for a friend who can join
// this game. The popup keeps who is invited (sent, and ticked awaiting its send button) and the search text; the
// list rebuilds itself when the friends or their online status change, and hides the rows the search leaves out.
//
//     list->PopulateList();
//     list->SetFilter("an");   // Dana and ANDY, not Bob
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "ui/screens/screen_base_project.h"

#include <string>
#include <vector>

class Label;
class MpFriendList;
class PlayerInfoStrip;
class RectTransform;
class VornFriend;
namespace theme {
class Node;
}

class MpFriendListItem : public Component {
public:
    // A row's look, under `parent`: the strip of portrait and name, the presence line, the dimming for an offline
    // friend, the tick and the invite button.
    static MpFriendListItem& Build(const theme::Node& parent, std::string_view name);

    void SetUp(VornFriend* friendRecord, MpFriendList* list);
    void ShutDown() { SetUp(nullptr, nullptr); }
    void OnBtnInvite();

    std::string _pPlayerName() const;
    VornFriend* _pFriend() const { return _friendData.Get(); }
    bool _pInvited() const { return _invited; }
    bool _pInviteShown() const;
    bool _pDimmed() const;
    std::string _pStatusText() const;

    Ref<SceneObject> _goInviteBtn, _goInvitedTick, _goKnockBack;
    Ref<PlayerInfoStrip> _infoStrip;
    Ref<Label> _txtStatus;

protected:
    void OnDestroy() override;

private:
    void UpdateVisualData();
    std::string GetStatusString() const;

    bool _invited = false;
    Ref<MpFriendList> _list;
    Ref<VornFriend> _friendData;
    SubscriptionId _dataSubscription = 0;
    SubscriptionId _statusSubscription = 0;
};

class MpFriendList : public Component, public IOnRegisterScreen, public IOnShowScreen, public IOnScreenExitComplete {
public:
    // A scrolling list filling `tray`, with its row template.
    static MpFriendList& Build(const theme::Node& tray);
    // The list's rows go under the template's parent; the template itself stays hidden.
    void SetTemplate(MpFriendListItem& itemTemplate, RectTransform* content, float rowHeight, float spacing);

    void PopulateList();
    void SetFilter(const std::string& query);
    void ClearFilter() { SetFilter(""); }
    void ClearList();

    const std::vector<MpFriendListItem*>& _pItems() const { return _items; }

    // The line the tray shows while the player has no friend to list; set by the layout.
    Ref<SceneObject> _goEmpty;

    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

protected:
    void OnDestroy() override;

private:
    void FitContent();

    Ref<MpFriendListItem> _itemTemplate;
    Ref<RectTransform> _content;
    float _rowHeight = 0;
    float _spacing = 0;
    std::vector<MpFriendListItem*> _items;
    std::string _filter;
    bool _subscribed = false;
};
