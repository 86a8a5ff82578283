#pragma once
// The popups that lead from the home screen into games with friends. Play-with-friends offers party play (online
// with friends) and local play on one device; party play offers to host a game, to join one by its room name and
// to open the friends popup; the invite-friends-to-lobby popup lets a lobby's host mark friends and send them the
// lobby's invitation.
#include "ui/screens/screen_base_project.h"

#include <string>
#include <vector>

class CanvasGroup;
class MpFriendList;
class Picture;
class ProjectButton;
class TextField;

class ScreenPopupPlayWithFriends : public ScreenBaseProject<ScreenPopupPlayWithFriends> {
public:
    void BuildLayout();
    void OnBtnClose();
    void OnBtnPartyPlay();
    void OnBtnLocal();

protected:
    void OnShowScreen() override;
    void OnExitScreen() override;

private:
    void UpdateCount();

    ProjectButton* _btnPartyPlay = nullptr;
    SceneObject* _goLocal = nullptr;
};

class ScreenPopupPartyPlay : public ScreenBaseProject<ScreenPopupPartyPlay> {
public:
    void BuildLayout();
    void OnBtnClose();
    void OnBtnJoin();
    void OnBtnHost();
    void OnBtnFriends();

protected:
    void OnShowScreen() override;
    void OnExitScreen() override;

private:
    void UpdateHost();
    void UpdateFriendsCount();
    void UpdateFriends();
    // The panel ends as far below Friends, or below Join where the player may not see friends, as other popups end
    // below their last piece.
    void FitPanel();
    // The title and the gap above the choices; the lowest choice's button stands 5 units above the choices' foot.
    static constexpr float kAboveChoices = 150 + 60, kBelowChoices = 150 - 5;

    SceneObject* _goChoices = nullptr;
    SceneObject* _goHost = nullptr;
    SceneObject* _goNoFriends = nullptr;
    SceneObject* _goFriends = nullptr;
    ProjectButton* _btnFriends = nullptr;
};

class ScreenPopupInviteFriendsToLobby : public ScreenBaseProject<ScreenPopupInviteFriendsToLobby> {
public:
    static constexpr float ALPHA_BUTTON_FADE = 0.5f;

    void BuildLayout();
    void ResetInviteList();
    void AddTentativeInvite(const std::string& friendId);
    void RemoveTentativeInvite(const std::string& friendId);
    bool HasInvitedFriend(const std::string& friendId) const;
    bool HasTentativelyInvitedFriend(const std::string& friendId) const;
    bool _pHasTentativeInvites() const { return !_invitePending.empty(); }
    void OnBtnSendInvites();
    void OnBtnClose();
    void OnSearchTextChanged();
    void OnBtnClearSearch();

protected:
    void OnShowScreen() override;

private:
    void RefreshInviteButton();

    TextField* _txtSearch = nullptr;
    Picture* _imgSearchIcon = nullptr;
    ProjectButton* _btnClearSearch = nullptr;
    CanvasGroup* _cnvsGrpBtnInvite = nullptr;
    ProjectButton* _btnInvite = nullptr;
    MpFriendList* _friendList = nullptr;
    std::vector<std::string> _inviteSent;
    std::vector<std::string> _invitePending;
};
