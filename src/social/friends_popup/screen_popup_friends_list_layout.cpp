// The friends popup's look: two tabs across the top; the friends page with the player's own id, a search field,
// the list and the add button; the requests page with its two headed groups; the share button below both.
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/friends_popup/player_list.h"
#include "social/friends_popup/screen_popup_friends_list.h"
#include "social/shared/social_layout.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/layout/height_within_parent.h"
#include "ui/theme/parts.h"
#include "ui/theme/scrolling_tray.h"

namespace {

using SocialLayout::Band;

constexpr float kWidth = 1240;
constexpr float kHeight = 2250;
// Takes 140 off the panel's width, which leaves 1100 for the bands and trays.
constexpr float kBodyWidth = kWidth - 140;
// The trays end this far above the body's foot, and the buttons' band stands this far above it.
constexpr float kTrayFoot = 280;
// With a height of 200 the buttons' band reaches up to 240, which leaves 40 clear below the trays'
// foot at 280. Changing any of the three numbers moves that gap.
constexpr float kButtonsFoot = 40;
// In a low window the panel keeps clear of the bars at the window's top and foot, its trays giving up the height.
constexpr float kClearOfBars = 300;
constexpr float kLeastHeight = 1500;

// A band of buttons standing on the body's foot.
theme::Node FootBand(const theme::Node& parent, std::string_view name) {
    // Anchors and pivot are all at the middle of the parent's foot, so the band stays put when the
    // panel's height changes. The pages' band and the share band get the same place, one over the
    // other, so their buttons have to keep to different sides.
    auto band = parent.Child(name);
    band.Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    band.Rect().SetPivot({0.5f, 0});
    band.Rect().SetSizeDelta({kBodyWidth, 200});
    band.Rect().SetAnchoredPosition({0, kButtonsFoot});
    return band;
}

// A sunken tray that scrolls a column of rows, with a line for when it has none, from `top` down to the trays' foot.
FriendsListView Tray(const theme::Node& parent, float top, std::string_view emptyKey) {
    auto tray = parent.Child("Tray");
    // The tray is a fixed width about the centre but stretches between the parent's foot and top,
    // so it takes up any change in height. Below a top of 530, a parent 2000 high leaves it 2000 -
    // 530 - 280 = 1190.
    tray.Rect().SetAnchors({0.5f, 0}, {0.5f, 1});
    tray.Rect().SetPivot({0.5f, 1});
    tray.Rect().SetOffsetMin({-kBodyWidth / 2, kTrayFoot});
    // Heights count upwards here, so a distance down from the top edge is negative.
    tray.Rect().SetOffsetMax({kBodyWidth / 2, -top});
    // The 16 and the 1060 by 216 belong with FriendsListView::Fit, which sets the content to the
    // same width and reckons 216 a row (200 for the row and the gap of 16). Change them together,
    // or the scrolled height no longer matches the rows.
    theme::Node content = theme::ScrollingTray(tray, 16, {1060, 216}).rows;
    FriendsListView view;
    view.content = &content.Rect();
    view.list = &tray.Object().AddComponent<PlayerList>();
    // The list component sits on the tray, but its rows go under the scrolling content. Setup runs
    // here so that the pool is ready before a page first calls SetPlayers.
    view.list->Setup(content.Object());
    // This line hangs from the tray and not from the content, so it neither scrolls nor takes a
    // place among the rows. Fit shows and hides it.
    auto empty = tray.Child("Empty");
    empty.Fill(80, 0, 80, 0);
    empty.Object().AddComponent<Label>(Text(emptyKey), theme::Body(60, TextAlign::Center)).SetRaycastTarget(false);
    view.empty = &empty.Object();
    return view;
}

}  // namespace

void ScreenPopupFriendsList::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup =
        theme::Popup(root, {.title = Text("ScreenPopupFriendsList.Title"), .width = kWidth, .height = kHeight});
    _rectPopup = &popup.panel.Rect();
    // The panel starts at kHeight, and this component gets the limits for fitting it to a lower
    // window. The tabs, search field and buttons have fixed heights, so the trays take the
    // difference.
    auto& fit = popup.panel.Object().AddComponent<HeightWithinParent>();
    fit._clear = kClearOfBars;
    fit._least = kLeastHeight;
    popup.close->_id = "FRIENDS_CLOSE";
    popup.close->_OnClick.Subscribe(this, &ScreenPopupFriendsList::OnBtnClose);

    // The bands are stacked by hand with 30 between them. The tabs end at 20 + 170 = 190 and the
    // pages' content begins at 220; the id ends at 320, the search runs from 350 to 500, and the
    // friends' tray begins at 530. A taller band means moving those below it.
    auto tabs = Band(popup.body, "Tabs", 20, kBodyWidth, 170);
    auto tabRow = tabs.Row("Row", {.spacing = 30});
    tabRow.Fill();
    // Two tabs of 530 and the spacing of 30 make 1090, which just fits the 1100 of the band.
    ProjectButton& friendsButton =
        SocialLayout::TabButton(tabRow, "FriendsTab", "FRIENDS_TAB", Text("ScreenPopupFriendsList.TabFriends"),
                                "noto/busts-in-silhouette", 530);
    ProjectButton& invitesButton =
        SocialLayout::TabButton(tabRow, "InvitesTab", "FRIENDS_INVITES_TAB", Text("ScreenPopupFriendsList.TabInvites"),
                                "noto/envelope-with-arrow", 530);
    friendsButton._OnClick.Subscribe(this, &ScreenPopupFriendsList::OnBtnFriendsTab);
    invitesButton._OnClick.Subscribe(this, &ScreenPopupFriendsList::OnBtnInvitesTab);

    // The friends page.
    auto friendsPage = popup.body.Child("FriendsPage");
    // A page covers the whole body, tabs and share button included, so its own content has to
    // start at 220 or lower.
    friendsPage.Fill();
    _friendsTab = &friendsPage.Object().AddComponent<FriendsListTab_Friends>();
    _friendsTab->_btnTab = &friendsButton;
    _friendsTab->_goContent = &friendsPage.Object();
    auto id = Band(friendsPage, "PlayerId", 220, 760, 100);
    Slab(id, theme::kInkTone, {.radius = 44, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    auto idCaption = id.Child("Caption");
    // In a band 760 wide the caption runs from 40 to 280 and the id from 290 to 720, so a longer
    // caption in another language has 240 to fit in.
    idCaption.Fill(40, 0, 480, 0);
    idCaption.Object()
        .AddComponent<Label>(Text("ScreenPopupFriendsList.YourId"), theme::Title(50, TextAlign::Left))
        .SetRaycastTarget(false);
    auto idText = id.Child("Id");
    idText.Fill(290, 0, 40, 0);
    // Stays empty until OnScreenShown writes the id, which it does only with a valid sign-in.
    _friendsTab->_txtPlayerId = &idText.Object().AddComponent<Label>("", theme::Title(54, TextAlign::Left));
    _friendsTab->_txtPlayerId->SetPlain(true);
    _friendsTab->_txtPlayerId->SetRaycastTarget(false);

    auto searchBand = Band(friendsPage, "SearchBand", 350, kBodyWidth, 150);
    auto search = SocialLayout::Search(searchBand, Text("ScreenPopupFriendsList.Search"), kBodyWidth);
    // The page gets its field, icon and clear button before the events are subscribed, because
    // OnSearchTextChanged works through them.
    _friendsTab->_txtSearch = search.field.field;
    _friendsTab->_imgSearchIcon = search.icon;
    _friendsTab->_btnClearSearch = search.clear;
    search.clear->_id = "FRIENDS_SEARCH_CLEAR";
    search.field.field->_OnValueChanged.Subscribe(
        *_friendsTab, [tab = _friendsTab](const std::string&) { tab->OnSearchTextChanged(); });
    search.clear->_OnClick.Subscribe(*_friendsTab, [tab = _friendsTab] { tab->OnBtnClearSearch(); });
    _friendsTab->_friendsList = Tray(friendsPage, 530, "ScreenPopupFriendsList.NoFriends");
    // Only Remove is heard from this list, while the requests page hears Accept and Decline. The
    // page's pointer is captured by value, so the handler doesn't go back through the popup for
    // it.
    _friendsTab->_friendsList.list->_OnRemove.Subscribe(
        *_friendsTab, [tab = _friendsTab](PlayerListItem& item) { tab->OnBtnRemoveFriend(item); });
    auto addBand = FootBand(friendsPage, "AddBand");
    auto& add = theme::Button(addBand, "Add", theme::kLeaf,
                              {.text = Text("ScreenPopupFriendsList.AddFriend"),
                               .id = "FRIENDSLIST_ADD",
                               .icon = "mingcute/user-add-2-fill",
                               .width = 600,
                               .height = 180});
    // Add keeps to the right end and Share, in its own band, to the left. Together they take 600 +
    // 420 = 1020 of the 1100, which leaves 80 between them.
    theme::Node(add.Object()).Pin({1, 0.5f}, {0, 0});
    add._OnClick.Subscribe(*_friendsTab, [tab = _friendsTab] { tab->OnBtnAdd(); });
    auto& connect =
        theme::Button(addBand, "Connect", theme::kSky,
                      {.text = "", .id = "FRIENDS_CONNECT", .icon = "noto/link", .width = 180, .height = 180});
    theme::Node(connect.Object()).Pin({0.5f, 0.5f}, {40, 0});
    connect._OnClick.Subscribe(*_friendsTab, [tab = _friendsTab] { tab->OnBtnConnect(); });
    // Kept so that OnScreenShown can show or hide the button from the game's settings at each
    // opening.
    _friendsTab->_btnConnect = &connect;

    // The requests page.
    auto invitesPage = popup.body.Child("InvitesPage");
    invitesPage.Fill();
    _invitesTab = &invitesPage.Object().AddComponent<FriendsListTab_Invites>();
    _invitesTab->_btnTab = &invitesButton;
    _invitesTab->_goContent = &invitesPage.Object();
    // With no id or search above it, this tray starts right below the tabs and is 310 taller than
    // the friends' one.
    _invitesTab->_invitesList = Tray(invitesPage, 220, "ScreenPopupFriendsList.NoInvites");
    _invitesTab->_invitesList.list->_OnAccept.Subscribe(
        *_invitesTab, [tab = _invitesTab](PlayerListItem& item) { tab->OnBtnAcceptRequest(item); });
    _invitesTab->_invitesList.list->_OnDecline.Subscribe(
        *_invitesTab, [tab = _invitesTab](PlayerListItem& item) { tab->OnBtnRejectRequest(item); });
    RectTransform* rows = _invitesTab->_invitesList.content;
    // The headings are children of the scrolling content, so they move with the rows and
    // PlaceHeading can set them among these by sibling index. They aren't in the list's own items,
    // so SetPlayers and SetFilter pass them by. Each starts hidden until a request of its kind
    // turns up.
    auto heading = [&](std::string_view name, std::string_view key) {
        theme::Node rowsNode(rows->Object());
        auto& label = rowsNode.Label(name, Text(key), theme::Strong(60, TextAlign::Left), {1000, 80});
        label.SetRaycastTarget(false);
        label.Object().SetActive(false);
        return &label.Object();
    };
    _invitesTab->_listSubtitleInvitesReceived = heading("ReceivedHeading", "ScreenPopupFriendsList.Received");
    _invitesTab->_listSubtitleInvitesSent = heading("SentHeading", "ScreenPopupFriendsList.Sent");

    // Share, below whichever page is open.
    auto shareBand = FootBand(popup.body, "ShareBand");
    _btnShare = &theme::Button(shareBand, "Share", theme::kSky,
                               {.text = Text("ScreenPopupFriendsList.Share"),
                                .id = "FRIENDSLIST_SHARE",
                                .icon = "mingcute/share-forward-fill",
                                .width = 420,
                                .height = 180});
    theme::Node(_btnShare->Object()).Pin({0, 0.5f}, {0, 0});
    _btnShare->_OnClick.Subscribe(this, &ScreenPopupFriendsList::OnBtnShare);
}
