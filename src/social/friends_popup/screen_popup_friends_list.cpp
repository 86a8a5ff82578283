/*
 * Runs the friends popup: fills its two pages from the friends manager and turns presses on rows
 * into calls to it. While the popup is shown, each page listens to its own manager event and
 * rebuilds its whole list when that is raised; the button handlers leave the lists alone. A press
 * on a row goes through Confirm, which asks first and then hands the manager the player's id. Both
 * pages are started and stopped with the popup, whichever tab is open.
 */
#include "social/friends_popup/screen_popup_friends_list.h"

#include "content/config/global_defines.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/friends/vorn_friends_manager.h"
#include "social/friends_popup/player_list.h"
#include "social/friends_popup/screen_popup_connect.h"
#include "social/friends_popup/screen_popup_invite_friend.h"
#include "social/shared/social_text.h"
#include "social/sharing/project_share_facade.h"
#include "social/sign_in/us_authentication_controller.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/screens/screen_facade.h"

namespace {

// Looked up afresh at each use and not kept, because the answers given to Confirm run later, when
// there may be no manager. Callers check for null.
VornFriendsManager* Friends() {
    return VornFriendsManager::_pInstance();
}

// What a confirmation asks, with the player's name standing out.
std::string Ask(std::string_view key, const std::string& name) {
    return SocialText::WithName(ProjectLocalisationFacade::GetLocalisedText(key), name);
}

// Asks, and on Yes slides the row out and then runs `answer` for the player the question was asked about, even if
// the row has been given to another player by then.
void Confirm(const std::string& heading, const std::string& question, PlayerListItem& item,
             const std::function<void(const std::string& playerId)>& answer) {
    // The id is copied now because the item is a pooled row, which a refresh can rebind or return
    // while the question is open.
    const std::string playerId = item._pPlayerID();
    ScreenPopupDialogue::ShowYesNo(
        heading, question,
        [row = Ref<PlayerListItem>(&item), playerId, answer] {
            // The row slides out only if it still shows the same player. A row returned to the
            // pool has an empty id, so it fails the test too, and the answer then runs at once
            // without a slide.
            if (row && row->_pPlayerID() == playerId)
                row->FadeOut([playerId, answer] { answer(playerId); });
            else
                answer(playerId);
        },
        {}, true, true, ScreenPopupDialogue::eFont::LUCKIEST_GUY);
}

}  // namespace

void FriendsListView::Fit(int rows) const {
    // Each row takes 216, its own 200 and a gap of 16, with 20 over for the whole list. Three rows
    // give 3 * 216 + 20 = 668; none still gives one row's height, 236.
    if (content) content->SetSizeDelta({1060, std::max(1, rows) * 216.0f + 20});
    if (empty) empty->SetActive(rows == 0);
}

// --- The friends page ---

void FriendsListTab_Friends::OnScreenShown() {
    // The list is filled from the present state first, since the event only tells of later
    // changes.
    RefreshList();
    VornFriendsManager::_OnFriendsChanged().Subscribe(*this, [this] { RefreshList(); });
    if (_txtSearch) _txtSearch->SetText("");
    // The icon and the clear button are set outright, so the page's first look doesn't hang on the
    // search field reporting a change.
    if (_imgSearchIcon) _imgSearchIcon->Object().SetActive(true);
    if (_btnClearSearch) _btnClearSearch->Object().SetActive(false);
    if (_btnConnect) _btnConnect->Object().SetActive(GlobalDefines::_pShouldShowFacebookConnectButton());
    if (_txtPlayerId)
        _txtPlayerId->SetText(UsAuthenticationController::_pActiveAndValid() ? VornFriendsManager::_pPlayerID() : "");
}

void FriendsListTab_Friends::OnScreenExited() {
    VornFriendsManager::_OnFriendsChanged().UnsubscribeAll(*this);
    // Emptying the list returns its rows to the pool, which also ends their subscriptions to the
    // friends' records while the popup is closed.
    if (_friendsList.list) _friendsList.list->SetPlayers(nullptr);
}

void FriendsListTab_Friends::RefreshList() {
    if (!_friendsList.list) return;
    const std::vector<VornFriend*> friends = Friends() ? Friends()->GetFriends() : std::vector<VornFriend*>();
    _friendsList.list->SetPlayers(friends);
    _friendsList.Fit(static_cast<int>(friends.size()));
}

void FriendsListTab_Friends::OnSearchTextChanged() {
    const std::string text = _txtSearch ? _txtSearch->Text() : std::string();
    if (_imgSearchIcon) _imgSearchIcon->Object().SetActive(text.empty());
    if (_btnClearSearch) _btnClearSearch->Object().SetActive(!text.empty());
    if (_friendsList.list) _friendsList.list->SetFilter(text);
}

void FriendsListTab_Friends::OnBtnAdd() {
    if (auto* popup = ScreenPopupInviteFriend::_pInstance()) ScreenFacade::Instance()->ShowPopupOverlay(popup);
}

void FriendsListTab_Friends::OnBtnConnect() {
    if (auto* popup = ScreenPopupConnect::_pInstance()) ScreenFacade::Instance()->ShowPopupOverlay(popup);
}

void FriendsListTab_Friends::OnBtnClearSearch() {
    // The field's change event is wired to OnSearchTextChanged, and that is where the filter, the
    // icon and this button are brought up to date.
    if (_txtSearch) _txtSearch->SetText("");
}

void FriendsListTab_Friends::OnBtnRemoveFriend(PlayerListItem& item) {
    Confirm(ProjectLocalisationFacade::GetLocalisedText("ScreenPopupFriendsList.RemoveFriend.Title"),
            Ask("ScreenPopupFriendsList.RemoveFriend.Body", item._pPlayerName()), item,
            [](const std::string& playerId) {
                if (Friends()) Friends()->RemoveFriend(playerId);
            });
}

// --- The requests page ---

void FriendsListTab_Invites::OnScreenShown() {
    UpdateNotificationPip();
    RefreshList();
    VornFriendsManager::_OnInvitesChanged().Subscribe(*this, [this] {
        UpdateNotificationPip();
        RefreshList();
    });
}

void FriendsListTab_Invites::OnScreenExited() {
    VornFriendsManager::_OnInvitesChanged().UnsubscribeAll(*this);
    if (_invitesList.list) _invitesList.list->SetPlayers(nullptr);
}

void FriendsListTab_Invites::Open() {
    TabPage::Open();
    // Comes after the base call because the count depends on _pIsOpen(); OnClosed keeps the same
    // order.
    UpdateNotificationPip();
}

void FriendsListTab_Invites::OnClosed() {
    TabPage::OnClosed();
    UpdateNotificationPip();
}

void FriendsListTab_Invites::UpdateNotificationPip() {
    // The count is zero while the page is open or there is no manager. With the page closed and
    // three requests received it is 3; requests sent don't count.
    _pNotificationCount(_pIsOpen() || !Friends() ? 0 : Friends()->GetNumInvitesRecieved());
}

void FriendsListTab_Invites::RefreshList() {
    if (!_invitesList.list) return;
    const std::vector<VornFriend*> invites = Friends() ? Friends()->GetInvites(true) : std::vector<VornFriend*>();
    _invitesList.list->SetPlayers(invites);
    // Counts the kinds present, not the requests, so the result is 0, 1 or 2. Each heading is then
    // given a full row's room: two received and one sent make 3 + 2 = 5 rows, and a content height
    // of 1100.
    const int headings = static_cast<int>(std::count_if(invites.begin(), invites.end(),
                                                        [](const VornFriend* f) {
                                                            return f->_pType() == eFriendType::INVITE_RECIEVED;
                                                        }) > 0) +
                         static_cast<int>(std::count_if(invites.begin(), invites.end(), [](const VornFriend* f) {
                                              return f->_pType() == eFriendType::INVITE_SENT;
                                          }) > 0);
    _invitesList.Fit(static_cast<int>(invites.size()) + headings);
    PlaceHeading(_listSubtitleInvitesReceived, static_cast<int>(eFriendType::INVITE_RECIEVED));
    PlaceHeading(_listSubtitleInvitesSent, static_cast<int>(eFriendType::INVITE_SENT));
}

void FriendsListTab_Invites::PlaceHeading(SceneObject* heading, int type) {
    if (!heading || !_invitesList.list) return;
    // The heading goes last first, so that it doesn't count in the rows' own indices. If the first
    // row of its kind is then at 4, the heading takes 4 and pushes that row to 5. Left above the
    // rows, it would shift them up by one as it moved and land below that row. One heading covers
    // a whole kind only if the requests come grouped by kind.
    heading->SetAsLastSibling();
    for (PlayerListItem* row : _invitesList.list->_pItems()) {
        if (static_cast<int>(row->_pFriendType()) != type) continue;
        heading->SetSiblingIndex(row->Object().SiblingIndex());
        heading->SetActive(true);
        return;
    }
    heading->SetActive(false);
}

void FriendsListTab_Invites::OnBtnAcceptRequest(PlayerListItem& item) {
    Confirm("", Ask("ScreenPopupFriendsList.AcceptInvite", item._pPlayerName()), item, [](const std::string& playerId) {
        if (Friends()) Friends()->AcceptInvite(playerId);
    });
}

void FriendsListTab_Invites::OnBtnRejectRequest(PlayerListItem& item) {
    // Cancelling a sent request and declining a received one both end in RejectInvite; only the
    // question differs. The kind is read before asking, while the row still shows this player.
    const bool sent = item._pFriendType() == eFriendType::INVITE_SENT;
    Confirm(
        "",
        Ask(sent ? "ScreenPopupFriendsList.CancelInvite" : "ScreenPopupFriendsList.RejectInvite", item._pPlayerName()),
        item, [](const std::string& playerId) {
            if (Friends()) Friends()->RejectInvite(playerId);
        });
}

// --- The popup ---

void ScreenPopupFriendsList::OnRegisterScreen() {
    ScreenBaseProject<ScreenPopupFriendsList>::OnRegisterScreen();
    _tabs = TabPage::Collect(Object());
}

void ScreenPopupFriendsList::OnShowScreen() {
    ScreenBaseProject<ScreenPopupFriendsList>::OnShowScreen();
    // The friends tab is chosen before the pages are started, so the requests page finds itself
    // closed and shows its count of waiting requests.
    TabPage::SetTab<FriendsListTab_Friends>(_tabs);
    if (_btnShare) _btnShare->Object().SetActive(true);
    if (_friendsTab) _friendsTab->OnScreenShown();
    if (_invitesTab) _invitesTab->OnScreenShown();
}

void ScreenPopupFriendsList::OnScreenExitComplete() {
    ScreenBaseProject<ScreenPopupFriendsList>::OnScreenExitComplete();
    if (_friendsTab) _friendsTab->OnScreenExited();
    if (_invitesTab) _invitesTab->OnScreenExited();
}

void ScreenPopupFriendsList::OnBtnShare() {
    ProjectShareFacade::Share();
}

void ScreenPopupFriendsList::OnBtnFriendsTab() {
    if (IsPopupInteractable()) TabPage::SetTab<FriendsListTab_Friends>(_tabs);
}

void ScreenPopupFriendsList::OnBtnInvitesTab() {
    if (IsPopupInteractable()) TabPage::SetTab<FriendsListTab_Invites>(_tabs);
}

void ScreenPopupFriendsList::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}
