// The play-with-friends popups' look: big picture cards, each a choice, in the game's colours.
#include "multiplayer/play_with_friends/screen_popup_play_with_friends.h"
#include "multiplayer/screens/mp_friend_list.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/shared/social_layout.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/menu_layer_parts.h"
#include "ui/frame/screen_canvas.h"
#include "ui/layout/height_within_parent.h"
#include "ui/theme/parts.h"

namespace {

// A card of a choice: a big picture, a title and a line under it, on a slab button of its tone.
ProjectButton& Choice(const theme::Node& parent, std::string_view name, std::string_view id, theme::Tone tone,
                      std::string_view picture, std::string_view title, std::string_view line) {
    // The button is the card itself, and the picture and texts are laid on its face as children.
    // The function subscribes nothing to the click, so each caller does that on the returned
    // button.
    auto& button = theme::Button(parent, name, tone, {.id = std::string(id), .width = 1000, .height = 420});
    theme::Node face(button.Object());
    auto icon = face.Child("Picture");
    // Pinned 50 in from the left edge and 280 wide, the picture ends at 330, so both texts start
    // at 360 to leave a gap of 30. A wider picture needs their left insets moved too.
    icon.Pin({0, 0.5f}, {50, 10}).Size(280, 280);
    auto& image = icon.Object().AddComponent<Picture>(std::string(picture));
    image.SetPreserveAspect(true);
    // The picture and both texts lie over the button, so they are kept out of raycasts and a press
    // on them reaches the card.
    image.SetRaycastTarget(false);
    auto heading = face.Child("Heading");
    // The insets run left, bottom, right, top. The heading is 420 - 230 - 50 = 140 high and the
    // line below it 420 - 50 - 190 = 180, and they meet 190 units from the card's top, so moving
    // that edge means changing both calls.
    heading.Fill(360, 230, 40, 50);
    auto& headingText = heading.Object().AddComponent<Label>(std::string(title), theme::Title(92, TextAlign::Left));
    headingText.SetRaycastTarget(false);
    auto body = face.Child("Line");
    body.Fill(360, 50, 50, 190);
    // A line too long for one row at the smallest text's size takes two, which the room under the title holds.
    TextStyle lineStyle = theme::Title(56, TextAlign::Left);
    lineStyle.wrap = true;
    auto& bodyText = body.Object().AddComponent<Label>(std::string(line), lineStyle);
    bodyText.SetRaycastTarget(false);
    return button;
}

// Sets up what the three popups share: the canvas at the given depth, a root that fills the
// screen, and the panel with its title and close button. The close button only gets its id here;
// each BuildLayout subscribes its own handler to it.
theme::PopupParts Frame(SceneObject& screen, int depth, std::string_view titleKey, float height,
                        std::string_view closeId) {
    ScreenDepth::AddCanvas(screen, depth);
    theme::Node root(screen);
    root.Fill();
    auto popup = theme::Popup(root, {.title = Text(titleKey), .width = 1200, .height = height});
    popup.close->_id = std::string(closeId);
    return popup;
}

}  // namespace

void ScreenPopupPlayWithFriends::BuildLayout() {
    _isPopup = true;
    // Must be set before Frame, which is given this depth for the canvas.
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    // The title, the two choices and the gaps above and between them, and 150 units below the last choice, as other
    // popups end below their last piece.
    constexpr float kHeight = 150 + 60 + 420 + 60 + 420 + 150;
    auto popup =
        Frame(Object(), _canvasUiScreenDepth, "ScreenPopupPlayWithFriends.Title", kHeight, "PLAYWITHFRIENDS_CLOSE");
    _rectPopup = &popup.panel.Rect();
    popup.close->_OnClick.Subscribe(this, &ScreenPopupPlayWithFriends::OnBtnClose);
    auto column = popup.body.Column("Choices", {.spacing = 60, .align = Alignment::UpperCenter});
    // The 60 is the gap above the first card in the height's sum: 150 + 60 + 420 + 60 + 420 = 1110
    // down to the foot of the last card, which leaves 150 of the panel's 1260.
    column.Fill(0, 0, 0, 60);
    _btnPartyPlay =
        &Choice(column, "PartyPlay", "PLAYWITHFRIENDS_PARTY", theme::kSky, "noto/globe-showing-europe-africa",
                Text("ScreenPopupPlayWithFriends.PartyPlay"), Text("ScreenPopupPlayWithFriends.PartyPlayBody"));
    _btnPartyPlay->_OnClick.Subscribe(this, &ScreenPopupPlayWithFriends::OnBtnPartyPlay);
    // Anchored to the card's top right corner and set 24 units in from both edges.
    AddPip(*_btnPartyPlay, {1, 1}, {-24, -24});  // the lobby invitations waiting
    auto& local = Choice(column, "Local", "PLAYWITHFRIENDS_LOCAL", theme::kSun, "noto/couch-and-lamp",
                         Text("ScreenPopupPlayWithFriends.Local"), Text("ScreenPopupPlayWithFriends.LocalBody"));
    _goLocal = &local.Object();
    local._OnClick.Subscribe(this, &ScreenPopupPlayWithFriends::OnBtnLocal);
}

void ScreenPopupPartyPlay::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    // The starting height is 210 + 145 = 355, with nothing in it for the choices themselves. With
    // all three bands showing they take 420 + 50 + 420 + 50 + 200 = 1140, which makes 1495 in all.
    auto popup = Frame(Object(), _canvasUiScreenDepth, "ScreenPopupPartyPlay.Title", kAboveChoices + kBelowChoices,
                       "PARTYPLAY_CLOSE");
    _rectPopup = &popup.panel.Rect();
    popup.close->_OnClick.Subscribe(this, &ScreenPopupPartyPlay::OnBtnClose);
    auto column = popup.body.Column("Choices", {.spacing = 50, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, kAboveChoices - 150);
    _goChoices = &column.Object();
    // The host card and the no-friends panel share this one band of 420, one over the other, so
    // showing either in place of the other leaves Join and Friends where they are.
    auto host = column.Child("HostBand").Size(1000, 420);
    auto& hostButton = Choice(host, "Host", "PARTYPLAY_HOST", theme::kLeaf, "noto/party-popper",
                              Text("ScreenPopupPartyPlay.Host"), Text("ScreenPopupPartyPlay.HostBody"));
    hostButton._OnClick.Subscribe(this, &ScreenPopupPartyPlay::OnBtnHost);
    _goHost = &hostButton.Object();
    auto noFriends = host.Child("NoFriends");
    noFriends.Fill();
    // With one tone throughout and no lip, outline, gloss or shadow, the panel lies flat and does
    // not look like a card to press.
    Slab(noFriends, {theme::kSand, theme::kSand},
         {.radius = 52, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    auto noFriendsText = noFriends.Child("Text");
    noFriendsText.Fill(60, 0, 60, 0);
    noFriendsText.Object()
        .AddComponent<Label>(Text("ScreenPopupPartyPlay.NoFriends"), theme::Body(62, TextAlign::Center))
        .SetRaycastTarget(false);
    _goNoFriends = &noFriends.Object();
    auto& join = Choice(column, "Join", "PARTYPLAY_JOIN", theme::kSky, "noto/video-game",
                        Text("ScreenPopupPartyPlay.Join"), Text("ScreenPopupPartyPlay.JoinBody"));
    join._OnClick.Subscribe(this, &ScreenPopupPartyPlay::OnBtnJoin);
    auto friends = column.Child("FriendsBand").Size(1000, 200);
    // The band is held rather than the button in it, so switching it off takes the whole row of
    // 200 out of the column. The button is 190 high in that band, which leaves the 5 units that
    // kBelowChoices allows for.
    _goFriends = &friends.Object();
    _btnFriends = &theme::Button(friends, "Friends", theme::kTeal,
                                 {.text = Text("ScreenPopupPartyPlay.Friends"),
                                  .id = "PARTYPLAY_FRIENDS",
                                  .icon = "noto/busts-in-silhouette",
                                  .width = 640,
                                  .height = 190});
    _btnFriends->_OnClick.Subscribe(this, &ScreenPopupPartyPlay::OnBtnFriends);
    AddPip(*_btnFriends, {1, 1}, {-16, -16});
    // Comes last, since the panel is fitted to the bands built above.
    FitPanel();
}

void ScreenPopupInviteFriendsToLobby::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    // The title, the search, the tray and Send's band with the gaps between them, and 150 units below Send, as other
    // popups end below their last piece.
    constexpr float kHeight = 150 + 40 + 150 + 40 + 1300 + 40 + 200 + (150 - 5);
    // The height comes to 2065, of which the tray has 1300.
    auto popup =
        Frame(Object(), _canvasUiScreenDepth, "ScreenPopupInviteFriendsToLobby.Title", kHeight, "INVITELOBBY_CLOSE");
    _rectPopup = &popup.panel.Rect();
    popup.close->_OnClick.Subscribe(this, &ScreenPopupInviteFriendsToLobby::OnBtnClose);
    auto column = popup.body.Column("Lines", {.spacing = 40, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, 40);
    auto search = SocialLayout::Search(column, Text("ScreenPopupFriendsList.Search"), 1060);
    _txtSearch = search.field.field;
    _imgSearchIcon = search.icon;
    _btnClearSearch = search.clear;
    // The handler takes no argument, so the lambda drops the new text. _friendList is still null
    // here and is set further down, so a change of text during the build would find no list.
    _txtSearch->_OnValueChanged.Subscribe(*this, [this](const std::string&) { OnSearchTextChanged(); });
    _btnClearSearch->_OnClick.Subscribe(this, &ScreenPopupInviteFriendsToLobby::OnBtnClearSearch);
    auto tray = column.Child("Tray").Size(1060, 1300);
    // In a low window the panel ends above the navigation bar, its tray giving up the height.
    auto& fit = popup.panel.Object().AddComponent<HeightWithinParent>();
    // At the least height of 1500 the panel is 565 lower than its full 2065, which brings the tray
    // from 1300 down to 735.
    fit._clear = 300;
    fit._least = 1500;
    fit._giving = &tray.Rect();
    _friendList = &MpFriendList::Build(tray);
    // With no friend to invite, the tray says so as the friends popup does.
    auto empty = tray.Child("Empty");
    empty.Fill(80, 0, 80, 0);
    empty.Object()
        .AddComponent<Label>(Text("ScreenPopupFriendsList.NoFriends"), theme::Body(60, TextAlign::Center))
        .SetRaycastTarget(false);
    // Starts hidden; once handed over, MpFriendList::FitContent switches it, showing it while the
    // list has no rows at all. A search that hides every row does not bring it up.
    empty.Object().SetActive(false);
    _friendList->_goEmpty = &empty.Object();
    auto send = column.Child("SendBand").Size(1000, 200);
    // The group sits on the band, so one alpha fades the button's face, icon and text together.
    _cnvsGrpBtnInvite = &send.Object().AddComponent<CanvasGroup>();
    _btnInvite = &theme::Button(send, "Send", theme::kLeaf,
                                {.text = Text("ScreenPopupInviteFriendsToLobby.Send"),
                                 .id = "INVITELOBBY_SEND",
                                 .icon = "noto/envelope-with-arrow",
                                 .width = 680,
                                 .height = 190});
    _btnInvite->_OnClick.Subscribe(this, &ScreenPopupInviteFriendsToLobby::OnBtnSendInvites);
}
