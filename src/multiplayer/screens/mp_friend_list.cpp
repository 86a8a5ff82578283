/*
 * Fills the invite popup's tray with a row for each friend, those online first. PopulateList
 * throws away and rebuilds all rows when the friends or a friend's online status change, then
 * applies the kept search filter and fits the scrolled height. Who is invited is held by
 * ScreenPopupInviteFriendsToLobby, not by the rows, so marks outlast a rebuild; a press changes
 * the popup's pending invites and redraws its row. OnShowScreen only subscribes, so the first fill
 * needs its own call to PopulateList, made while the list is active.
 */
#include "multiplayer/screens/mp_friend_list.h"

#include "flow/portraits/player_info_strip.h"
#include "multiplayer/play_with_friends/screen_popup_play_with_friends.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "social/friends/vorn_friend.h"
#include "social/friends/vorn_friends_manager.h"
#include "social/friends_popup/player_list.h"
#include "ui/theme/node.h"

#include <algorithm>
#include <cctype>

namespace {

// Whether `text` holds `query`, comparing letters without their case.
bool ContainsIgnoringCase(std::string_view text, std::string_view query) {
    // An empty query has to match an empty name too. The search below would report that as not
    // found, since begin and end are the same there.
    if (query.empty()) return true;
    // The cast is needed because tolower is undefined for negative values, which a plain char may
    // hold. Folding goes byte by byte: "ann" is found in "JoAnne", while letters of several bytes
    // are not folded as whole letters.
    auto fold = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), query.begin(), query.end(),
                       [&](char a, char b) { return fold(a) == fold(b); }) != text.end();
}

ScreenPopupInviteFriendsToLobby* InvitePopup() {
    return ScreenPopupInviteFriendsToLobby::_pInstance();
}

}  // namespace

// --- A row ---

void MpFriendListItem::SetUp(VornFriend* friendRecord, MpFriendList* list) {
    // The row leaves its old friend before taking a new one, or that friend's events would go on
    // reaching it. The status subscription belongs to the list but its id is kept here, so the row
    // has to end it by id.
    if (VornFriend* previous = _friendData.Get()) {
        previous->_OnDataUpdate.Unsubscribe(_dataSubscription);
        previous->_OnStatusChanged.Unsubscribe(_statusSubscription);
    }
    _dataSubscription = _statusSubscription = 0;
    _friendData = friendRecord;
    _list = list;
    if (!friendRecord) return;
    _dataSubscription = friendRecord->_OnDataUpdate.Subscribe(*this, [this] { UpdateVisualData(); });
    // A change of online status rebuilds the whole list, which keeps the online friends first.
    if (list) _statusSubscription = friendRecord->_OnStatusChanged.Subscribe(*list, [list] { list->PopulateList(); });
    UpdateVisualData();
}

void MpFriendListItem::OnDestroy() {
    ShutDown();
}

void MpFriendListItem::UpdateVisualData() {
    VornFriend* record = _friendData.Get();
    ScreenPopupInviteFriendsToLobby* popup = InvitePopup();
    if (!record || !popup) return;
    // Sent and pending invites look alike on the row: either one shows the tick and hides the
    // invite button.
    _invited = popup->HasInvitedFriend(record->_pId()) || popup->HasTentativelyInvitedFriend(record->_pId());
    const bool online = record->_pStatus() == eFriendStatus::ONLINE;
    if (_goInviteBtn) _goInviteBtn->SetActive(record->_pCanPlayWithUs() && !_invited);
    if (_goKnockBack) _goKnockBack->SetActive(!online);
    if (_goInvitedTick) _goInvitedTick->SetActive(_invited);
    if (PlayerInfoStrip* strip = _infoStrip.Get())
        strip->Configure(record->_pIdAvatar(), record->_pIdFrame(), record->_pName(), record->_pIdBanner());
    if (_txtStatus) _txtStatus->SetText(GetStatusString());
}

std::string MpFriendListItem::GetStatusString() const {
    return PlayerListItem::StatusText(_friendData.Get());
}

std::string MpFriendListItem::_pStatusText() const {
    return _txtStatus ? _txtStatus->Text() : std::string();
}

std::string MpFriendListItem::_pPlayerName() const {
    const PlayerInfoStrip* strip = _infoStrip.Get();
    return strip ? strip->_pName() : std::string();
}

bool MpFriendListItem::_pInviteShown() const {
    return _goInviteBtn && _goInviteBtn->IsActiveSelf();
}

bool MpFriendListItem::_pDimmed() const {
    return _goKnockBack && _goKnockBack->IsActiveSelf();
}

void MpFriendListItem::OnBtnInvite() {
    VornFriend* record = _friendData.Get();
    // The invite button is shown by _pCanPlayWithUs and not by online status, so the status is
    // checked again on the press.
    if (!record || record->_pStatus() != eFriendStatus::ONLINE) return;
    if (ScreenPopupInviteFriendsToLobby* popup = InvitePopup()) {
        const std::string& id = record->_pId();
        // A sent invitation stays sent; a tick is taken back by a second press.
        if (popup->HasInvitedFriend(id)) return;
        if (popup->HasTentativelyInvitedFriend(id))
            popup->RemoveTentativeInvite(id);
        else
            popup->AddTentativeInvite(id);
    }
    UpdateVisualData();
}

// --- The list ---

void MpFriendList::SetTemplate(MpFriendListItem& itemTemplate, RectTransform* content, float rowHeight, float spacing) {
    _itemTemplate = &itemTemplate;
    _content = content;
    _rowHeight = rowHeight;
    _spacing = spacing;
}

void MpFriendList::OnRegisterScreen() {
    // The template is never shown as a row; it marks the parent under which PopulateList builds
    // the rows.
    if (MpFriendListItem* item = _itemTemplate.Get()) item->Object().SetActive(false);
}

void MpFriendList::OnShowScreen() {
    // A second show without an exit between would otherwise subscribe twice and rebuild the list
    // twice for each change.
    if (_subscribed) return;
    _subscribed = true;
    VornFriendsManager::_OnFriendsChanged().Subscribe(*this, [this] { PopulateList(); });
}

void MpFriendList::OnScreenExitComplete() {
    VornFriendsManager::_OnFriendsChanged().UnsubscribeAll(*this);
    _subscribed = false;
}

void MpFriendList::OnDestroy() {
    VornFriendsManager::_OnFriendsChanged().UnsubscribeAll(*this);
    // Each row's friend holds a subscription that calls back into this list, so the rows must let
    // go before the list is gone.
    for (MpFriendListItem* item : _items) item->ShutDown();
    _items.clear();
}

void MpFriendList::PopulateList() {
    // While hidden the list keeps its old rows, and a change that comes then is not made up for
    // until the next call.
    if (!Object().IsActiveInHierarchy()) return;
    ClearList();
    VornFriendsManager* manager = VornFriendsManager::_pInstance();
    MpFriendListItem* itemTemplate = _itemTemplate.Get();
    // The rows are already cleared here, so FitContent shows the empty text and shrinks the
    // content.
    if (!manager || !itemTemplate || !itemTemplate->Object().Parent()) return FitContent();
    std::vector<VornFriend*> friends = manager->GetFriends();
    if (friends.empty()) return FitContent();
    // Stable, so the manager's order holds within each group: A offline, B online, C offline, D
    // online becomes B, D, A, C.
    std::stable_partition(friends.begin(), friends.end(),
                          [](const VornFriend* f) { return f->_pStatus() == eFriendStatus::ONLINE; });
    theme::Node parent(*itemTemplate->Object().Parent());
    for (VornFriend* record : friends) {
        MpFriendListItem& item = MpFriendListItem::Build(parent, "Friend" + std::to_string(_items.size() + 1));
        item.SetUp(record, this);
        item.Object().SetActive(true);
        _items.push_back(&item);
    }
    // Puts a search in progress back on the new rows, and fits the content through SetFilter.
    SetFilter(_filter);
}

void MpFriendList::ClearList() {
    // Destroy waits for the frame's end, so the row is detached first and no event reaches it in
    // between.
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        (*item)->SetUp(nullptr, nullptr);
        // Out of the layout at once; gone at the end of the frame.
        (*item)->Object().SetActive(false);
        (*item)->Object().Destroy();
    }
    _items.clear();
}

void MpFriendList::SetFilter(const std::string& query) {
    _filter = query;
    // Matches the name shown on the row's strip; a row without a strip counts as nameless and
    // shows only for an empty query.
    for (MpFriendListItem* item : _items) item->Object().SetActive(ContainsIgnoringCase(item->_pPlayerName(), query));
    FitContent();
}

void MpFriendList::FitContent() {
    if (SceneObject* empty = _goEmpty.Get()) empty->SetActive(_items.empty());
    RectTransform* content = _content.Get();
    if (!content) return;
    int shown = 0;
    for (MpFriendListItem* item : _items) shown += item->Object().IsActiveSelf() ? 1 : 0;
    // Counts one gap after each shown row and one more at the edge: three rows of 100 with a
    // spacing of 10 give 3 * 110 + 10 = 340. Rows hidden by the filter take no height.
    content->SetSizeDelta({content->SizeDelta().x, shown * (_rowHeight + _spacing) + _spacing});
}
