/*
 * Builds and fills two kinds of leaderboard row. The simple row is built in place by
 * LeaderboardEntryDisplay::Build(); the online row, which adds a reward chest and coins, is made
 * from a template that BuildOnline() registers when needed. Both use the same helpers for face,
 * labels and portrait, and keep pointers to the widgets that their SetEntry() fills. A row can be
 * filled again for another player, since SetEntry() sets the texts, portrait and colour on each
 * call.
 */
#include "social/leaderboards/leaderboard_entry_display.h"

#include "content/collections/clickable_chest.h"
#include "content/collections/reward.h"
#include "content/config/game_data.h"
#include "core/extensions/extension_methods_scene.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "social/shared/profile_pic.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/parts.h"

namespace {

constexpr float kRowWidth = 1040;
constexpr float kRowHeight = 150;

// Gives the row a flat background: one tint for both tones and no lip, outline, gloss or shadow,
// which leaves the returned picture as the part SetEntry() recolours. It relies on theme::Slab()
// adding a child named "Face".
Picture& Face(const theme::Node& row, Color tint = theme::kSand) {
    theme::Slab(row, {tint, tint}, {.radius = 36, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    return *row.Object().FindChild("Face")->GetComponent<Picture>();
}

// Places a label by its insets from the row's left and right edges. Rank gets 0 and 1040 - 100 =
// 940, a column 100 wide; the simple row's name gets 240 and 360, which leaves 440.
Label& Text(const theme::Node& row, std::string_view name, float left, float right, const TextStyle& style) {
    auto node = row.Child(name);
    node.Fill(left, 0, right, 0);
    auto& label = node.Object().AddComponent<Label>("", style);
    label.SetRaycastTarget(false);
    return label;
}

// A player's name from outside: plain text on one line, smaller when it is long.
TextStyle NameStyle() {
    TextStyle style = theme::Body(54);
    style.wrap = false;
    style.autoSize = true;
    style.minSize = 48;
    style.verticalAlign = TextVerticalAlign::Middle;
    return style;
}

// A row's player; a row without a frame (a computer player's) shows the portrait's own ring alone.
void ShowPlayer(ProfilePic* pic, const std::string& avatar, const std::string& frame) {
    if (!pic) return;
    // Switched on each call, so that a row filled again does not keep the frame of the player
    // before.
    if (pic->_imgFrame) pic->_imgFrame->Object().SetActive(!frame.empty());
    pic->Configure(avatar, frame, "");
}

// The row's player: the avatar on its background, in the player's frame.
ProfilePic& PortraitPicture(const theme::Node& row, float x) {
    auto portrait = theme::Portrait(row, "Portrait", "art/quibby/idle", 112);
    portrait.Pin({0, 0.5f}, {x, 0});
    auto frame = portrait.Child("Frame").Fill(-10, -10, -10, -10);
    auto& framePicture = frame.Object().AddComponent<Picture>();
    framePicture.SetPreserveAspect(true);
    framePicture.SetRaycastTarget(false);
    auto& pic = portrait.Object().AddComponent<ProfilePic>();
    // FindChild() is dereferenced at once, so the names here must match the children that
    // theme::Portrait() makes.
    pic._imgAvatar = portrait.Object().FindChild("Avatar")->GetComponent<Picture>();
    pic._imgAvatarBg = portrait.Object().FindChild("Inner")->GetComponent<Picture>();
    pic._imgFrame = &framePicture;
    frame.Object().SetActive(false);
    return pic;
}

// The chest lands in its row: it drops in a little large, settles, and rocks once.
Clip ChestClip() {
    Clip pop{.name = LeaderboardEntryDisplayOnline::kClipChest, .length = 0.6f};
    // Scale starts at 0.4, overshoots to 1.15, dips to 0.95 and rests at 1 from 0.45 on.
    pop.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0.4f}, {0.18f, 1.15f}, {0.32f, 0.95f}, {0.45f, 1}})});
    // The rocking starts at 0.3, before the scale has settled, swings to 9 and then -6, and is
    // back at 0 when the clip ends at 0.6, so the holder is left upright and at full size.
    pop.tracks.push_back({"", ClipProperty::RotationZ, Curve({{0.3f, 0}, {0.4f, 9}, {0.5f, -6}, {0.6f, 0}})});
    return pop;
}

}  // namespace

LeaderboardEntryDisplay& LeaderboardEntryDisplay::Build(const theme::Node& parent, std::string_view name) {
    auto row = parent.Child(name);
    row.Size(kRowWidth, kRowHeight);
    Picture& face = Face(row);
    auto& display = row.Object().AddComponent<LeaderboardEntryDisplay>();
    display._imgPanel = &face;
    display._sceneObjectRoot = &row.Object();
    display._txtRank = &Text(row, "Rank", 0, kRowWidth - 100, theme::Strong(62, TextAlign::Center));
    display._profilePic = &PortraitPicture(row, 104);
    display._txtName = &Text(row, "Name", 240, 360, NameStyle());
    // The plain setting belongs to the label and not to the style, so NameStyle() cannot carry it
    // and each builder has to make this call.
    display._txtName->SetPlain(true);
    auto icon = row.Child("Collectable");
    icon.Pin({1, 0.5f}, {-250, 0}).Size(96, 96);
    display._imgCollectable = &icon.Object().AddComponent<Picture>("noto/glowing-star");
    display._imgCollectable->SetPreserveAspect(true);
    display._txtScore = &Text(row, "Score", kRowWidth - 200, 30, theme::Strong(62, TextAlign::Right));
    return display;
}

// Remembers the pictures the row started with, since SetEntry() can replace them for a highlighted
// row and needs them to undo that.
void LeaderboardEntryDisplay::OnCreate() {
    if (_imgPanel) _sprPanelOriginal = _imgPanel->PictureName();
    if (_imgCollectable) _sprCollectableOriginal = _imgCollectable->PictureName();
}

void LeaderboardEntryDisplay::SetVisible(bool visible) {
    if (_sceneObjectRoot) _sceneObjectRoot->SetActive(visible);
}

void LeaderboardEntryDisplay::SetEntry(const std::string& rank, const std::string& name, const std::string& score,
                                       const std::string& avatar, const std::string& frame, bool highlight) {
    if (_txtRank) _txtRank->SetText(rank);
    if (_txtName) _txtName->SetText(name);
    if (_txtScore) _txtScore->SetText(score);
    ShowPlayer(_profilePic, avatar, frame);
    if (_imgPanel) {
        // The picture is swapped only if a highlight picture has been named; the tint follows the
        // highlight either way.
        if (!_sprPanelHighlight.empty()) _imgPanel->SetPicture(highlight ? _sprPanelHighlight : _sprPanelOriginal);
        _imgPanel->SetColor(highlight ? theme::kSun.face : theme::kSand);
    }
    if (_imgCollectable && !_sprCollectableHighlight.empty())
        _imgCollectable->SetPicture(highlight ? _sprCollectableHighlight : _sprCollectableOriginal);
}

void LeaderboardEntryDisplayOnline::RegisterTemplates() {
    // The Exists() checks make repeated calls do nothing, so BuildOnline() can call this for each
    // row. The two templates differ only in the resting colour of the face.
    if (!Templates::Exists(kTemplateOdd))
        Templates::Register(kTemplateOdd, [](SceneObject& root) { Build(root, theme::kSand); });
    if (!Templates::Exists(kTemplateEven))
        Templates::Register(kTemplateEven, [](SceneObject& root) { Build(root, theme::kCream.face); });
}

LeaderboardEntryDisplayOnline& LeaderboardEntryDisplayOnline::BuildOnline(const theme::Node& parent,
                                                                          std::string_view name) {
    RegisterTemplates();
    // The odd template serves whatever the row's place is, because SetEntry() sets the face colour
    // from its colorPanel argument.
    SceneObject* row = Templates::Instantiate(kTemplateOdd, &parent.Object(), std::string(name));
    auto& display = *row->GetComponent<LeaderboardEntryDisplayOnline>();
    // Rows from one template need different button ids, so the row's name is added: "Row3" gives
    // "BOARD_CHEST_Row3".
    if (display._clickableChest) display._clickableChest->_pButton()->_id = "BOARD_CHEST_" + std::string(name);
    return display;
}

void LeaderboardEntryDisplayOnline::Build(SceneObject& root, Color resting) {
    root.AddComponent<RectTransform>();
    theme::Node row(root);
    row.Size(kRowWidth, kRowHeight);
    Picture& face = Face(row, resting);
    auto& display = root.AddComponent<LeaderboardEntryDisplayOnline>();
    display._imgPanel = &face;
    display._panelHighlight = theme::kSun.face;
    display._sceneObjectRoot = &root;
    display._txtRank = &Text(row, "Rank", 0, kRowWidth - 100, theme::Strong(62, TextAlign::Center));
    display._profilePic = &PortraitPicture(row, 104);
    // The right inset is 486, against 360 in the simple row. That leaves the name 314 wide and
    // makes room for the chest and the coins.
    display._txtName = &Text(row, "Name", 240, 486, NameStyle());
    display._txtName->SetPlain(true);

    auto holder = row.Child("ChestHolder");
    holder.Pin({1, 0.5f}, {-370, 4}).Size(104, 104);
    ClickableChest& chest = ClickableChest::Build(holder, "Chest", 104, "");
    chest._pButton()->_OnClick.Subscribe(chest, [&chest] { chest.OnBtnClicked(); });
    display._clickableChest = &chest;
    display._sceneObjectChest = &holder.Object();
    display._imgChest = chest._imgChestClosed;
    // The landing clip moves the holder, so that it does not fight the chest's own idle clip.
    display._animChest = &holder.Object().AddComponent<ClipPlayer>();
    display._animChest->AddClip(ChestClip());

    auto coin = row.Child("Coin");
    coin.Pin({1, 0.5f}, {-255, 0}).Size(120, 120);
    display._sceneObjectCoin = &coin.Object();
    auto coinIcon = coin.Child("Icon");
    coinIcon.Pin({0.5f, 0.5f}, {0, 24}).Size(56, 56);
    coinIcon.Object().AddComponent<Picture>("noto/coin").SetRaycastTarget(false);
    auto amount = coin.Child("Amount");
    amount.Fill(0, 0, 0, 62);
    display._txtCoinAmount = &amount.Object().AddComponent<Label>("", theme::Strong(48, TextAlign::Center));
    display._txtCoinAmount->SetRaycastTarget(false);

    display._txtScore = &Text(row, "Score", kRowWidth - 190, 30, theme::Strong(62, TextAlign::Right));
}

void LeaderboardEntryDisplayOnline::SetVisible(bool visible) {
    if (_sceneObjectRoot) _sceneObjectRoot->SetActive(visible);
}

void LeaderboardEntryDisplayOnline::SetEntry(int /*index*/, const std::string& rank, const std::string& name,
                                             const std::string& score, const std::string& avatar,
                                             const std::string& frame, const std::string& rewardID, int rewardCoins,
                                             Color colorPanel, bool highlight) {
    if (_txtRank) _txtRank->SetText(rank);
    if (_txtName) _txtName->SetText(name);
    if (_txtScore) _txtScore->SetText(score);
    ShowPlayer(_profilePic, avatar, frame);
    if (_imgPanel) _imgPanel->SetColor(highlight ? _panelHighlight : colorPanel);
    // An empty id skips the lookup, and an id without a reward also ends as null; the chest is
    // hidden in both cases.
    const Reward* reward = rewardID.empty() ? nullptr : GameData::GetReward(rewardID, false);
    // The chest gets its look and is closed before its holder is shown, so a row filled again does
    // not appear with the chest still open.
    if (reward && _clickableChest) {
        _clickableChest->SetChestVisual(reward->_pChestID());
        _clickableChest->SetChestClosed();
    }
    if (_sceneObjectChest) _sceneObjectChest->SetActive(reward != nullptr);
    _rewardID = rewardID;
    if (_clickableChest) {
        _clickableChest->_pRewardID(rewardID);
        _clickableChest->_pSprTin("");
        _clickableChest->_pSprCard1("");
        _clickableChest->_pSprCard2("");
    }
    if (_txtCoinAmount) _txtCoinAmount->SetText(std::to_string(rewardCoins));
    // An amount of 0 hides the icon and the number together, since both are children of this
    // object.
    if (_sceneObjectCoin) _sceneObjectCoin->SetActive(rewardCoins != 0);
    // Comes after the holder has been switched, and rewinds first, so that each refill plays the
    // landing from its start.
    if (_animChest) ExtensionMethods::RewindAndPlay(*_animChest, std::string(kClipChest));
}

// Gives the position of the whole coin group, not of the icon, which is pinned inside it with an
// offset of 24. Without a coin group the result is the origin.
Vector3 LeaderboardEntryDisplayOnline::GetCoinPosition() const {
    if (!_sceneObjectCoin) return {0, 0, 0};
    return _sceneObjectCoin->Position();
}

// Hides the coins until a later SetEntry() with an amount other than 0 shows them again.
void LeaderboardEntryDisplayOnline::HideCoin() {
    if (_sceneObjectCoin) _sceneObjectCoin->SetActive(false);
}
