// A row of the lobby's invitation list: a sand strip with the friend's portrait, name and presence, a veil that
// dims an offline friend, and at the right either the invite button or the tick of an invited friend.
#include "flow/portraits/player_info_strip.h"
#include "multiplayer/screens/mp_friend_list.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "social/shared/profile_pic.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/parts.h"
#include "ui/theme/scrolling_tray.h"

namespace {

// Build hands the height and the gap both to the scrolling tray and to SetTemplate, so changing
// them here keeps the two in step.
constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 200;
constexpr float kRowSpacing = 16;

}  // namespace

// Makes the row's objects under `parent` and wires the item's references to them. The veil is
// added after the portrait, name and presence, which it has to cover, and before the button and
// the tick.
MpFriendListItem& MpFriendListItem::Build(const theme::Node& parent, std::string_view name) {
    auto row = parent.Child(name);
    row.Size(kRowWidth, kRowHeight);
    auto& item = row.Object().AddComponent<MpFriendListItem>();
    auto strip = row.Child("Strip");
    strip.Fill();
    theme::Slab(strip, {theme::kSand, theme::kSand},
                {.radius = 40, .lip = 0, .outline = false, .gloss = false, .shadow = false});

    auto portrait = theme::Portrait(strip, "Portrait", "noto/fox", 150);
    portrait.Pin({0, 0.5f}, {26, 0});
    auto& pic = portrait.Object().AddComponent<ProfilePic>();
    pic._imgAvatar = portrait.Object().FindChild("Avatar")->GetComponent<Picture>();
    pic._imgAvatarBg = portrait.Object().FindChild("Inner")->GetComponent<Picture>();
    auto nameNode = strip.Child("Name");
    // The side insets keep the text clear of both ends: the portrait ends at 26 + 150 = 176,
    // inside 210, and the button takes 30 + 150 = 180 on the right, inside 260. That leaves 1000 -
    // 210 - 260 = 530 for the name and the presence line alike.
    nameNode.Fill(210, 90, 260, 14);
    TextStyle nameStyle = theme::Strong(62);
    nameStyle.wrap = false;
    nameStyle.autoSize = true;
    nameStyle.verticalAlign = TextVerticalAlign::Middle;
    auto& nameLabel = nameNode.Object().AddComponent<Label>("", nameStyle);
    nameLabel.SetPlain(true);
    nameLabel.SetRaycastTarget(false);
    auto& infoStrip = strip.Object().AddComponent<PlayerInfoStrip>();
    infoStrip._profilePic = &pic;
    infoStrip._txtName = &nameLabel;
    item._infoStrip = &infoStrip;

    auto status = strip.Child("Status");
    status.Fill(210, 18, 260, 100);
    TextStyle statusStyle = theme::Body(50);
    statusStyle.verticalAlign = TextVerticalAlign::Middle;
    item._txtStatus = &status.Object().AddComponent<Label>("", statusStyle);
    item._txtStatus->SetRaycastTarget(false);

    // An offline friend is seen through a veil; the row takes no press there.
    auto veil = strip.Child("KnockBack");
    veil.Fill();
    theme::Slab(veil, {theme::kCream.face.WithAlpha(0.55f), theme::kCream.face.WithAlpha(0.55f)},
                {.radius = 40, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    item._goKnockBack = &veil.Object();

    auto& invite = theme::RoundButton(strip, "Invite", theme::kLeaf, "mingcute/user-add-2-fill", 150);
    // Same pin and same size of 150 as the tick below, so that one takes the other's place when
    // the row switches between them.
    theme::Node(invite.Object()).Pin({1, 0.5f}, {-30, 0});
    invite._id = "INVITELOBBY_FRIEND";
    // The button and the tick both call OnBtnInvite and pass nothing about which was pressed, so
    // the handler can only go by the row's own state. The lambda holds the row by reference and
    // must not outlive it.
    invite._OnClick.Subscribe(item, [&item] { item.OnBtnInvite(); });
    item._goInviteBtn = &invite.Object();
    auto tick = strip.Child("Tick").Pin({1, 0.5f}, {-30, 0}).Size(150, 150);
    theme::Slab(tick, theme::kTeal, {.radius = 75, .lip = 8});
    tick.Picture("Icon", "mingcute/check-fill", 90).SetRaycastTarget(false);
    // A press on the tick takes an unsent invitation back.
    auto& hit = tick.Object().AddComponent<Picture>();
    // The check icon ignores presses, so this clear picture is what the tick's button uses as its
    // target.
    hit.SetColor(Color::Clear());
    auto& untick = tick.Object().AddComponent<ProjectButton>();
    untick.SetTargetGraphic(&hit);
    untick._id = "INVITELOBBY_FRIEND_TICK";
    untick._OnClick.Subscribe(item, [&item] { item.OnBtnInvite(); });
    // Hidden to begin with, to agree with `_invited`, which starts false.
    tick.Object().SetActive(false);
    item._goInvitedTick = &tick.Object();
    return item;
}

MpFriendList& MpFriendList::Build(const theme::Node& tray) {
    theme::Node content = theme::ScrollingTray(tray, kRowSpacing, {kRowWidth, kRowHeight}).rows;
    auto& list = tray.Object().AddComponent<MpFriendList>();
    // The template is a full row built under the same content node that the listed rows will
    // share.
    list.SetTemplate(MpFriendListItem::Build(content, "Template"), &content.Rect(), kRowHeight, kRowSpacing);
    return list;
}
