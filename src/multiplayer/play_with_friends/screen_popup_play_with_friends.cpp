/*
 * Runs three popups: the choice between party and local play, the party choices of joining,
 * hosting or friends, and the picking of friends to invite to a lobby. The first two read their
 * state once when shown, then follow events until they exit, so subscriptions made in OnShowScreen
 * must be undone in OnExitScreen. Moves to another screen mostly run in the callback given to
 * ClosePopup. The invite popup keeps picked friends apart from those already invited, and its send
 * button depends on whether any are picked.
 */
#include "multiplayer/play_with_friends/screen_popup_play_with_friends.h"

#include "content/permissions/controller_permissions.h"
#include "flow/home/screen_home.h"
#include "gameplay/local_setup/screen_game_setup.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/text_field.h"
#include "social/friends/us_friends_controller.h"
#include "social/friends/vorn_friends_manager.h"
#include "social/friends_popup/screen_popup_friends_list.h"
#include "social/sign_in/us_authentication_controller.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/node.h"

#include <algorithm>
#include "multiplayer/screens/mp_friend_list.h"
#include "multiplayer/screens/screen_popup_mp_join_game.h"
#include "multiplayer/session/network_session_properties.h"

namespace {

// Without a friends manager the count is 0, so the buttons need no case of their own for it.
int InvitesReceived() {
    VornFriendsManager* friends = VornFriendsManager::_pInstance();
    return friends ? friends->GetNumInvitesRecieved() : 0;
}

// The popup is looked up at the time of the call, so a closing callback has no pointer to carry
// along. Without an instance nothing opens.
template <typename Popup>
void ShowPopup() {
    if (Popup* popup = Popup::_pInstance()) ScreenFacade::Instance()->ShowPopupOverlay(popup);
}

}  // namespace

// --- Play with friends ---

void ScreenPopupPlayWithFriends::OnShowScreen() {
    ScreenBaseProject<ScreenPopupPlayWithFriends>::OnShowScreen();
    // The event only tells of later changes, so the first count has to be set by hand.
    UpdateCount();
    VornFriendsManager::_OnInvitesChanged().Subscribe(*this, [this] { UpdateCount(); });
    if (_goLocal) _goLocal->SetActive(true);
}

void ScreenPopupPlayWithFriends::OnExitScreen() {
    ScreenBaseProject<ScreenPopupPlayWithFriends>::OnExitScreen();
    // Left in place, the subscription would go on calling into a popup that is no longer shown,
    // and showing it again would add a second one.
    VornFriendsManager::_OnInvitesChanged().UnsubscribeAll(*this);
}

void ScreenPopupPlayWithFriends::UpdateCount() {
    if (_btnPartyPlay) _btnPartyPlay->_pNotificationCount(InvitesReceived());
}

void ScreenPopupPlayWithFriends::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}

void ScreenPopupPlayWithFriends::OnBtnPartyPlay() {
    // The sign-in check comes before the closing, so a player who fails it still has this popup
    // open.
    if (!IsPopupInteractable() || !UsAuthenticationController::CheckActiveAndValid(true)) return;
    ClosePopup([] { ShowPopup<ScreenPopupPartyPlay>(); });
}

void ScreenPopupPlayWithFriends::OnBtnLocal() {
    if (!IsPopupInteractable()) return;
    // The setup screen and the facade are fetched inside the callback, not before the popup
    // closes, and both must exist for the setup to open.
    ClosePopup([] {
        ScreenGameSetup* setup = ScreenGameSetup::_pInstance();
        ScreenFacade* facade = ScreenFacade::Instance();
        if (!setup || !facade) return;
        setup->Configure(ScreenGameSetup::eMode::LOCAL, ScreenHome::_pInstance());
        facade->ShowScreen(setup, false, true);
    });
}

// --- Party play ---

void ScreenPopupPartyPlay::OnShowScreen() {
    ScreenBaseProject<ScreenPopupPartyPlay>::OnShowScreen();
    UpdateHost();
    // Cancelling first keeps a single repeating call, even if the popup is shown again without an
    // exit in between.
    CancelInvoke(&ScreenPopupPartyPlay::UpdateHost);
    // No event is subscribed to for the friends themselves, so the host choice is checked again
    // every second while the popup is open.
    InvokeRepeating(&ScreenPopupPartyPlay::UpdateHost, 1, 1);
    UpdateFriendsCount();
    VornFriendsManager::_OnInvitesChanged().Subscribe(*this, [this] { UpdateFriendsCount(); });
    UpdateFriends();
    ControllerPermissions::_OnPermissionsChanged().Subscribe(*this, [this] { UpdateFriends(); });
}

// Undoes the repeating call and both subscriptions from OnShowScreen; anything added there needs
// its counterpart here.
void ScreenPopupPartyPlay::OnExitScreen() {
    ScreenBaseProject<ScreenPopupPartyPlay>::OnExitScreen();
    CancelInvoke(&ScreenPopupPartyPlay::UpdateHost);
    VornFriendsManager::_OnInvitesChanged().UnsubscribeAll(*this);
    ControllerPermissions::_OnPermissionsChanged().UnsubscribeAll(*this);
}

void ScreenPopupPartyPlay::UpdateHost() {
    // Whether the controller exists is asked first, because the instance is used without a null
    // check.
    const bool hasFriends = UsFriendsController::_pExists() && UsFriendsController::_pInstance()->_pHasFriends();
    // Exactly one of the two objects is active at a time: hosting, or the notice for having no
    // friends.
    if (_goHost) _goHost->SetActive(hasFriends);
    if (_goNoFriends) _goNoFriends->SetActive(!hasFriends);
}

void ScreenPopupPartyPlay::UpdateFriendsCount() {
    if (_btnFriends) _btnFriends->_pNotificationCount(InvitesReceived());
}

void ScreenPopupPartyPlay::UpdateFriends() {
    // The row must be shown or hidden before FitPanel runs, as the panel's height is taken from
    // the column of choices.
    if (_goFriends) _goFriends->SetActive(ControllerPermissions::CheckPermission(eFeature::NAVIGATION_FRIENDS));
    FitPanel();
}

// Keeps the width and sets the height to the column plus fixed margins: a column of 300 with
// margins of 100 and 40 would give 440.
void ScreenPopupPartyPlay::FitPanel() {
    RectTransform* panel = _pRectPopup();
    if (!panel || !_goChoices) return;
    panel->SetSizeDelta(
        {panel->SizeDelta().x, kAboveChoices + theme::Node(*_goChoices).ColumnHeight() + kBelowChoices});
}

void ScreenPopupPartyPlay::OnBtnClose() {
    if (!IsPopupInteractable()) return;
    const CanvasFrame* frame = _pUiCamera();
    // A frame of 1920 by 1080 counts as landscape; a square or missing one does not. The value is
    // taken before closing and copied into the callback, which goes back to the previous popup
    // only when not in landscape.
    const bool landscape = frame && frame->pixelWidth > frame->pixelHeight;
    ClosePopup([landscape] {
        if (!landscape) ShowPopup<ScreenPopupPlayWithFriends>();
    });
}

void ScreenPopupPartyPlay::OnBtnJoin() {
    if (!IsPopupInteractable()) return;
    // Joining opens on top and leaves this popup open beneath, unlike hosting, which closes it
    // first.
    if (ScreenFacade* facade = ScreenFacade::Instance())
        if (auto* join = ScreenPopupMpJoinGame::_pInstance()) facade->ShowPopupOverlay(join);
}

void ScreenPopupPartyPlay::OnBtnHost() {
    if (!IsPopupInteractable()) return;
    ClosePopup([] {
        // The session is marked as hosted, and not as join only, before the setup screen is
        // configured for online play.
        NetworkSessionProperties::_pIsHosting(true);
        NetworkSessionProperties::_pJoinOnly(false);
        ScreenGameSetup* setup = ScreenGameSetup::_pInstance();
        ScreenFacade* facade = ScreenFacade::Instance();
        if (!setup || !facade) return;
        setup->Configure(ScreenGameSetup::eMode::ONLINE, ScreenHome::_pInstance());
        facade->ShowScreen(setup, false, true);
    });
}

void ScreenPopupPartyPlay::OnBtnFriends() {
    if (!IsPopupInteractable() || !UsAuthenticationController::CheckActiveAndValid(true)) return;
    // The friends list also opens on top of this popup, which stays open.
    ShowPopup<ScreenPopupFriendsList>();
}

// --- Inviting friends to a lobby ---

void ScreenPopupInviteFriendsToLobby::OnShowScreen() {
    ScreenBaseProject<ScreenPopupInviteFriendsToLobby>::OnShowScreen();
    // Puts the search back to its empty look, the same one OnSearchTextChanged gives for no text:
    // icon shown, clear button hidden.
    if (_txtSearch) _txtSearch->SetText("");
    if (_imgSearchIcon) _imgSearchIcon->Object().SetActive(true);
    if (_btnClearSearch) _btnClearSearch->Object().SetActive(false);
    if (_friendList) _friendList->PopulateList();
    RefreshInviteButton();
}

// Forgets the sent invites as well as the picked ones, so every friend can be invited again.
void ScreenPopupInviteFriendsToLobby::ResetInviteList() {
    _inviteSent.clear();
    _invitePending.clear();
    RefreshInviteButton();
}

void ScreenPopupInviteFriendsToLobby::AddTentativeInvite(const std::string& friendId) {
    // Keeps an id from being picked twice or picked after it was invited, so one friend gets one
    // invite.
    if (HasInvitedFriend(friendId) || HasTentativelyInvitedFriend(friendId)) return;
    _invitePending.push_back(friendId);
    RefreshInviteButton();
}

void ScreenPopupInviteFriendsToLobby::RemoveTentativeInvite(const std::string& friendId) {
    // Only a pick can be taken back; an invite already sent stays on record.
    std::erase(_invitePending, friendId);
    RefreshInviteButton();
}

bool ScreenPopupInviteFriendsToLobby::HasInvitedFriend(const std::string& friendId) const {
    return std::find(_inviteSent.begin(), _inviteSent.end(), friendId) != _inviteSent.end();
}

bool ScreenPopupInviteFriendsToLobby::HasTentativelyInvitedFriend(const std::string& friendId) const {
    return std::find(_invitePending.begin(), _invitePending.end(), friendId) != _invitePending.end();
}

// Has to follow each change to the picks while the popup is in use, since the fade and the
// clickable state are not worked out anywhere else.
void ScreenPopupInviteFriendsToLobby::RefreshInviteButton() {
    if (_cnvsGrpBtnInvite) _cnvsGrpBtnInvite->SetAlpha(_pHasTentativeInvites() ? 1 : ALPHA_BUTTON_FADE);
    if (_btnInvite) _btnInvite->_pInteractable(_pHasTentativeInvites());
}

void ScreenPopupInviteFriendsToLobby::OnBtnSendInvites() {
    VornFriendsManager* friends = VornFriendsManager::_pInstance();
    for (const std::string& id : _invitePending) {
        // Guards against a second message to a friend already on the sent list.
        if (HasInvitedFriend(id)) continue;
        _inviteSent.push_back(id);
        if (friends)
            if (VornFriend* record = friends->GetFriendByPlayerId(id)) friends->SendGameInviteMessage(record);
    }
    // The picks are cleared only after the loop, which is still walking them.
    _invitePending.clear();
    RefreshInviteButton();
    if (IsPopupInteractable()) ClosePopup();
}

void ScreenPopupInviteFriendsToLobby::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
    // Picks that were not sent are dropped, while the sent list stays, so those friends still
    // count as invited when the popup is shown again.
    _invitePending.clear();
}

void ScreenPopupInviteFriendsToLobby::OnSearchTextChanged() {
    // A missing text field counts as an empty search, so the icon shows and the list gets an empty
    // filter.
    const std::string text = _txtSearch ? _txtSearch->Text() : std::string();
    if (_imgSearchIcon) _imgSearchIcon->Object().SetActive(text.empty());
    if (_btnClearSearch) _btnClearSearch->Object().SetActive(!text.empty());
    if (_friendList) _friendList->SetFilter(text);
}

void ScreenPopupInviteFriendsToLobby::OnBtnClearSearch() {
    if (_txtSearch) _txtSearch->SetText("");
}
