// The rewards popup's look: rays behind a cream panel under a teal title ribbon that pops in and bounces, the box or
// chest to tap in the middle, the row of reward cards, the collect button once the reveal is over, and Quibby watching
// from the side when a lesson wants him.
#include "features/progress/medal_ui.h"
#include "features/rewards/screen_popup_rewards.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

// The title pops up, overshoots and settles; its end tells the popup to go on.
Clip TitleClip() {
    Clip clip{.name = "Title", .length = 0.9f};
    clip.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0}, {0.3f, 1.18f}, {0.5f, 0.94f}, {0.7f, 1}})});
    clip.tracks.push_back({"", ClipProperty::Alpha, Curve({{0, 0}, {0.2f, 1}})});
    clip.events.push_back({0.9f, "OnTitleAnimComplete"});
    return clip;
}

// The box lands with a squash.
Clip BoxLandClip() {
    Clip clip{.name = "BoxLand", .length = 0.45f};
    clip.tracks.push_back({"", ClipProperty::ScaleX, Curve({{0, 1}, {0.1f, 1.2f}, {0.25f, 0.92f}, {0.45f, 1}})});
    clip.tracks.push_back({"", ClipProperty::ScaleY, Curve({{0, 1}, {0.1f, 0.78f}, {0.25f, 1.08f}, {0.45f, 1}})});
    return clip;
}

}  // namespace

void ScreenPopupRewards::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 20;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    theme::Veil(root, theme::kVeil);

    auto content = root.Child("Content").Size(1300, 2300);
    _rectPopup = &content.Rect();
    auto rays = content.Child("Rays").Size(2600, 2600).At(0, 500);
    auto& raysPicture = rays.Object().AddComponent<Picture>("art/ui/sunburst");
    raysPicture.SetColor(theme::kSun.face.WithAlpha(0.35f));
    raysPicture.SetRaycastTarget(false);
    Tweens::RotateZ(rays.Object(), -360, 60).SetLoops(-1).SetEase(Ease::Linear).SetUnscaled(true);
    // The cream panel the reveal stands on, so that nothing of the screen behind reads through it.
    auto back = content.Child("Panel").Size(1240, 1540).At(0, 230);
    theme::Slab(back, theme::kCream, {.radius = 64, .lip = 22});
    _rectPanelBack = &back.Rect();

    // Quibby peeks in from the lower right while a lesson talks about the rewards (ArrangePanel places him).
    auto quibby = content.Child("Quibby").Size(520, 520);
    _canvasGroupQuibby = &quibby.Object().AddComponent<CanvasGroup>();
    quibby.Picture("Picture", "art/quibby/happy", 500).SetRaycastTarget(false);
    // The lessons hang their bubble 250 units left of this anchor, his top left corner: the bubble stands beside
    // him, inside the window and under the collect button.
    _transQuibby = &quibby.Child("SpeechAnchor").Pin({0, 1}, {0, -130}).Rect();

    auto ribbon = content.Child("Title").Pin({0.5f, 1}, {0, -150}).Size(1000, 200);
    theme::Slab(ribbon, theme::kTeal, {.radius = 54, .lip = 18});
    _txtTitle = &ribbon.Label("Text", "", theme::Title(96), {920, 180});
    _animTitle = &ribbon.Object().AddComponent<ClipPlayer>();
    _animTitle->AddClip(TitleClip());
    _animTitle->On("OnTitleAnimComplete", [this] { OnTitleAnimComplete(); });

    auto medal = content.Child("Medal").Pin({0.5f, 1}, {0, -420}).Size(420, 420);
    _medalUI = &medal.Object().AddComponent<MedalUI>();
    _medalUI->_imgBackground = &medal.Picture("Background", "art/medals/tiers/bronze", 420);
    _medalUI->_imgIcon = &medal.Picture("Icon", "art/medals/matches", 200);

    auto youReceive = content.Child("YouReceive").Pin({0.5f, 0.5f}, {0, 650}).Size(1000, 110);
    _cgYouReceive = &youReceive.Object().AddComponent<CanvasGroup>();
    youReceive.Label("Text", Text("ScreenPopupRewards.YouReceive"), theme::Strong(72, TextAlign::Center), {1000, 100});

    auto panel = content.Child("Rewards").Size(1200, 460).At(0, 300);
    auto& grid = panel.Object().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({kRewardCellWidth, kRewardCellHeight});
    grid.SetSpacing({kRewardSpacing, kRewardSpacing});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, kRewardColumns);
    grid.SetChildAlignment(Alignment::MiddleCenter);
    _panel = &panel.Object();
    _rectTransPanel = &panel.Rect();

    // The box layer: the chest, golden box, win-streak box, mystery box or a chest of the level's own look.
    // Raised so that the box waits where the rewards will show, and lands whole above the foot of the popup: it
    // falls 1200 units, which from the popup's middle would leave half of it below the window's edge.
    auto boxLayer = content.Child("BoxLayer").Fill(0, kBoxLayerRaise, 0, -kBoxLayerRaise);
    _boxLayer = &boxLayer.Object();
    auto box = boxLayer.Child("Box").Size(kBoxHeight, kBoxHeight);
    _rectTransBox = &box.Rect();
    _animBox = &box.Object().AddComponent<ClipPlayer>();
    _animBox->AddClip(BoxLandClip());
    struct Look {
        const char* name;
        const char* closed;
        const char* open;
    };
    static constexpr Look kLooks[] = {{"Chest", "art/chests/wooden-closed", "art/chests/wooden-open"},
                                      {"GoldenBox", "art/chests/golden-closed", "art/chests/golden-open"},
                                      {"WinStreakBox", "art/chests/silver-closed", "art/chests/silver-open"},
                                      {"MysteryBox", "art/chests/royal-closed", "art/chests/royal-open"},
                                      {"ChestVisual", "art/chests/wooden-closed", "art/chests/wooden-open"}};
    for (size_t i = 0; i < std::size(kLooks); ++i) {
        auto& closed = box.Picture(std::string(kLooks[i].name) + "Closed", kLooks[i].closed, 560);
        auto& open = box.Picture(std::string(kLooks[i].name) + "Open", kLooks[i].open, 560);
        closed.SetRaycastTarget(false);
        open.SetRaycastTarget(false);
        _boxes[i] = {&closed.Object(), &open.Object()};
        if (i == 4) _imgChestVisualClosed = &closed, _imgChestVisualOpen = &open;
    }
    auto& boxButton = box.Object().AddComponent<ProjectButton>();
    boxButton._id = "REWARDS_BOX";
    boxButton._sound = ProjectButton::eSound::NONE;
    auto& boxHit = box.Object().AddComponent<Picture>();
    boxHit.SetColor(Color::Clear());
    boxButton._OnClick.Subscribe(*this, [this] { OnBtnTapBox(); });
    _imgTapToOpen = &boxHit;
    auto tapToOpen = box.Child("TapToOpen").Pin({0.5f, 0}, {0, -150}).Size(900, 120);
    tapToOpen.Label("Text", Text("ScreenPopupRewards.TapToOpen"), theme::Strong(80, TextAlign::Center), {900, 110})
        .SetRaycastTarget(false);
    Tweens::Scale(tapToOpen.Object(), 1.08f, 0.6)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetUnscaled(true);
    _tapToOpen = &tapToOpen.Object();
    // A burst of sparkles inside the box as each reward leaves it.
    _psReward = "ScreenPopupRewards_RewardParticle";
    if (!Templates::Exists(_psReward))
        Templates::Register(_psReward, [](SceneObject& sparkle) {
            sparkle.AddComponent<RectTransform>().SetSizeDelta({320, 320});
            auto& picture = sparkle.AddComponent<Picture>("noto/sparkles");
            picture.SetRaycastTarget(false);
            sparkle.SetLocalScale(0.3f);
            Tweens::Scale(sparkle, 1.5f, 0.5).SetEase(Ease::OutCubic);
            Tweens::Fade(picture, 0, 0.5).SetEase(Ease::InQuad);
            sparkle.Destroy(0.6);
        });

    // Shown once every reward has landed, just below the last row (ArrangePanel stands it).
    auto tap = content.Child("TapPrompt").Size(800, 220).At(0, -130);
    _tapPrompt = &tap.Object();
    auto& collect =
        theme::Button(tap, "Collect", theme::kLeaf,
                      {.text = Text("General.Collect"), .id = "REWARDS_COLLECT", .width = 640, .height = 200});
    collect._sound = ProjectButton::eSound::NONE;
    collect._isDeviceBackButtonHandler = true;
    collect._OnClick.Subscribe(*this, [this] { OnBtnCollect(); });
    _btnCollect = &collect;
}
