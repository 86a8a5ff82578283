#pragma once
// The friends popup: a friends page with a searchable list (remove a friend, add one by id) and a requests page
// with the requests received and sent (accept, decline, cancel), and a share button. It works only through the
// friends facade; its lists are rebuilt whenever the facade says they changed.
#include "social/shared/tab_page.h"
#include "ui/screens/screen_base_project.h"

#include <string>
#include <vector>

class Label;
class Picture;
class PlayerList;
class PlayerListItem;
class ProjectButton;
class RectTransform;
class TextField;

// A list in a scroll view whose content grows with its rows.
struct FriendsListView {
    PlayerList* list = nullptr;
    RectTransform* content = nullptr;
    SceneObject* empty = nullptr;  // shown while the list has no row
    void Fit(int rows) const;
};

class FriendsListTab_Friends : public TabPage {
public:
    TextField* _txtSearch = nullptr;
    Picture* _imgSearchIcon = nullptr;
    ProjectButton* _btnClearSearch = nullptr;
    FriendsListView _friendsList;
    ProjectButton* _btnConnect = nullptr;
    Label* _txtPlayerId = nullptr;

    void OnScreenShown();
    void OnScreenExited();
    void OnSearchTextChanged();
    void OnBtnAdd();
    void OnBtnConnect();
    void OnBtnClearSearch();
    void OnBtnRemoveFriend(PlayerListItem& item);
    void RefreshList();
};

class FriendsListTab_Invites : public TabPage {
public:
    FriendsListView _invitesList;
    SceneObject* _listSubtitleInvitesReceived = nullptr;
    SceneObject* _listSubtitleInvitesSent = nullptr;

    void OnScreenShown();
    void OnScreenExited();
    void Open() override;
    void OnClosed() override;
    void UpdateNotificationPip();
    void RefreshList();
    void OnBtnAcceptRequest(PlayerListItem& item);
    void OnBtnRejectRequest(PlayerListItem& item);

private:
    void PlaceHeading(SceneObject* heading, int type);
};

class ScreenPopupFriendsList : public ScreenBaseProject<ScreenPopupFriendsList> {
public:
    void BuildLayout();
    void OnBtnShare();
    void OnBtnFriendsTab();
    void OnBtnInvitesTab();
    void OnBtnClose();

protected:
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

private:
    ProjectButton* _btnShare = nullptr;
    std::vector<TabPage*> _tabs;
    FriendsListTab_Friends* _friendsTab = nullptr;
    FriendsListTab_Invites* _invitesTab = nullptr;
};
