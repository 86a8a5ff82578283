#include "social/leaderboards/leaderboard_entry_display.h"

#include "content/collections/collection_datas.h"
#include "content/collections/reward.h"
#include "content/config/game_data.h"
#include "core/extensions/extension_methods_scene.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "social/shared/social_pictures.h"
#include "ui/theme/parts.h"

namespace {

constexpr float kRowWidth = 1040;
constexpr float kRowHeight = 150;

Picture& Face(const theme::Node& row, Color tint = theme::kSand) {
    theme::Slab(row, {tint, tint}, {.radius = 36, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    return *row.Object().FindChild("Face")->GetComponent<Picture>();
}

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

Picture& PortraitPicture(const theme::Node& row, float x) {
    auto portrait = theme::Portrait(row, "Portrait", "art/quibby/idle", 112);
    portrait.Pin({0, 0.5f}, {x, 0});
    return *portrait.Object().FindChild("Avatar")->GetComponent<Picture>();
}

// The chest of a reward, closed: its chest's picture, or none for an id the game data does not know.
std::string ChestPicture(const std::string& rewardID) {
    if (rewardID.empty()) return {};
    const Reward* reward = GameData::GetReward(rewardID, false);
    if (!reward) return {};
    if (const ChestVisualData* visuals = GameData::_pChestVisualData())
        if (const ChestVisual* visual = visuals->GetChestVisual(reward->_pChestID()))
            if (!visual->_sprClosed.empty()) return visual->_sprClosed;
    return "art/chests/wooden-closed";
}

// The chest lands in its row: it drops in a little large, settles, and rocks once.
Clip ChestClip() {
    Clip pop{.name = LeaderboardEntryDisplayOnline::kClipChest, .length = 0.6f};
    pop.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0.4f}, {0.18f, 1.15f}, {0.32f, 0.95f}, {0.45f, 1}})});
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
    display._txtName->SetPlain(true);
    auto icon = row.Child("Collectable");
    icon.Pin({1, 0.5f}, {-250, 0}).Size(96, 96);
    display._imgCollectable = &icon.Object().AddComponent<Picture>("noto/glowing-star");
    display._imgCollectable->SetPreserveAspect(true);
    display._txtScore = &Text(row, "Score", kRowWidth - 200, 30, theme::Strong(62, TextAlign::Right));
    return display;
}

void LeaderboardEntryDisplay::OnCreate() {
    if (_imgPanel) _sprPanelOriginal = _imgPanel->PictureName();
    if (_imgCollectable) _sprCollectableOriginal = _imgCollectable->PictureName();
}

void LeaderboardEntryDisplay::SetVisible(bool visible) {
    if (_sceneObjectRoot) _sceneObjectRoot->SetActive(visible);
}

void LeaderboardEntryDisplay::SetEntry(const std::string& rank, const std::string& name, const std::string& score,
                                       const std::string& avatar, const std::string& /*frame*/, bool highlight) {
    if (_txtRank) _txtRank->SetText(rank);
    if (_txtName) _txtName->SetText(name);
    if (_txtScore) _txtScore->SetText(score);
    if (_profilePic) _profilePic->SetPicture(SocialPictures::Avatar(avatar));
    if (_imgPanel) {
        if (!_sprPanelHighlight.empty()) _imgPanel->SetPicture(highlight ? _sprPanelHighlight : _sprPanelOriginal);
        _imgPanel->SetColor(highlight ? theme::kSun.face : theme::kSand);
    }
    if (_imgCollectable && !_sprCollectableHighlight.empty())
        _imgCollectable->SetPicture(highlight ? _sprCollectableHighlight : _sprCollectableOriginal);
}

void LeaderboardEntryDisplayOnline::RegisterTemplates() {
    if (!Templates::Exists(kTemplateOdd))
        Templates::Register(kTemplateOdd, [](SceneObject& root) { Build(root, theme::kSand); });
    if (!Templates::Exists(kTemplateEven))
        Templates::Register(kTemplateEven, [](SceneObject& root) { Build(root, theme::kCream.face); });
}

LeaderboardEntryDisplayOnline& LeaderboardEntryDisplayOnline::BuildOnline(const theme::Node& parent,
                                                                          std::string_view name) {
    RegisterTemplates();
    SceneObject* row = Templates::Instantiate(kTemplateOdd, &parent.Object(), std::string(name));
    return *row->GetComponent<LeaderboardEntryDisplayOnline>();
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
    display._txtName = &Text(row, "Name", 240, 486, NameStyle());
    display._txtName->SetPlain(true);

    auto chest = row.Child("Chest");
    chest.Pin({1, 0.5f}, {-370, 4}).Size(104, 104);
    display._sceneObjectChest = &chest.Object();
    display._imgChest = &chest.Object().AddComponent<Picture>("art/chests/wooden-closed");
    display._imgChest->SetPreserveAspect(true);
    display._imgChest->SetRaycastTarget(false);
    display._animChest = &chest.Object().AddComponent<ClipPlayer>();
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
                                             const std::string& /*frame*/, const std::string& rewardID, int rewardCoins,
                                             Color colorPanel, bool highlight) {
    if (_txtRank) _txtRank->SetText(rank);
    if (_txtName) _txtName->SetText(name);
    if (_txtScore) _txtScore->SetText(score);
    if (_profilePic) _profilePic->SetPicture(SocialPictures::Avatar(avatar));
    if (_imgPanel) _imgPanel->SetColor(highlight ? _panelHighlight : colorPanel);
    const std::string chest = ChestPicture(rewardID);
    if (_imgChest && !chest.empty()) _imgChest->SetPicture(chest);
    if (_sceneObjectChest) _sceneObjectChest->SetActive(!chest.empty());
    _rewardID = rewardID;
    // PENDING: ClickableChest (the chest opens the reward's preview when tapped)
    if (_txtCoinAmount) _txtCoinAmount->SetText(std::to_string(rewardCoins));
    if (_sceneObjectCoin) _sceneObjectCoin->SetActive(rewardCoins != 0);
    if (_animChest) ExtensionMethods::RewindAndPlay(*_animChest, std::string(kClipChest));
}

Vector3 LeaderboardEntryDisplayOnline::GetCoinPosition() const {
    if (!_sceneObjectCoin) return {0, 0, 0};
    return _sceneObjectCoin->Position();
}

void LeaderboardEntryDisplayOnline::HideCoin() {
    if (_sceneObjectCoin) _sceneObjectCoin->SetActive(false);
}
