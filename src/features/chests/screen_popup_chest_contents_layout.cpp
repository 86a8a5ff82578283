// The chest preview's look: a cream speech bubble with a row of the chest's rewards, the deck's tin with two cards
// or a coin amount, and a pointer down (or up) to the chest. A tap anywhere closes it.
#include "features/chests/screen_popup_chest_contents.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

void ScreenPopupChestContents::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 20;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // The whole window is the tap that closes the preview.
    Picture& tap = theme::Veil(root, theme::kVeil.WithAlpha(0.35f), "Tap");
    auto& close = tap.Object().AddComponent<ProjectButton>();
    close._id = "CHESTCONTENTS_CLOSE";
    close._isDeviceBackButtonHandler = true;
    close._doPressScale = close._doPunchScale = false;
    close._OnClick.Subscribe(*this, [this] { OnBtnTap(); });

    auto bubble = root.Child("Bubble").Size(1100, 520);
    bubble.Rect().SetPivot({0.5f, 0});
    _rectTransPanel = &bubble.Rect();
    _rectPopup = &bubble.Rect();
    theme::Slab(bubble, theme::kCream, {.radius = 60, .lip = 16});
    auto down = bubble.Child("ArrowDown").Pin({0.5f, 0}, {0, -40}).Size(110, 110);
    down.Picture("Picture", "mingcute/down-fill", 110).SetColor(theme::kCream.face);
    _rectTransArrowDown = &down.Rect();
    auto up = bubble.Child("ArrowUp").Pin({0.5f, 1}, {0, 40}).Size(110, 110);
    up.Picture("Picture", "mingcute/up-fill", 110).SetColor(theme::kCream.face);
    _rectTransArrowUp = &up.Rect();
    up.Object().SetActive(false);

    auto column = bubble.Column("Lines", {.spacing = 16});
    column.Fill(30, 30, 30, 30);
    _verticalLayoutGroupPanel = column.Object().GetComponent<VerticalLayoutGroup>();
    column.Label("Title", ProjectLocalisationFacade::GetLocalisedText("ScreenPopupChestContents.Title"),
                 theme::Strong(60, TextAlign::Center), {1000, 80});
    auto rewards = column.Row("Rewards", {.spacing = 10});
    rewards.Size(1040, kRewardHeight * kRewardScale);
    _transRewards = &rewards.Object();
    // The row is as wide as the rewards it holds, so that a few stand together in the middle.
    _horizontalLayoutGroupRewards = rewards.Object().GetComponent<HorizontalLayoutGroup>();
    _contentSizeFitter = &rewards.Object().AddComponent<ContentSizeFitter>();
    _contentSizeFitter->SetFit(ContentSizeFitter::Fit::PreferredSize, ContentSizeFitter::Fit::Unconstrained);
    // The tin and the coins pop as the preview opens.
    auto pop = [](SceneObject& group) {
        auto& clips = group.AddComponent<ClipPlayer>();
        Clip clip{.name = kPopClip, .length = 0.4f};
        clip.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0.8f}, {0.15f, 1.15f}, {0.4f, 1}})});
        clips.AddClip(clip);
        return &clips;
    };
    auto extras = column.Row("Extras", {.spacing = 40});
    extras.Size(1000, 120);
    auto tin = extras.Child("Tin").Size(360, 120);
    _tin = &tin.Object();
    _animTin = pop(tin.Object());
    _imgCard1 = &tin.Child("Card1").At(-110, 0).Picture("Picture", "art/card-backs/classic", 110);
    _imgTin = &tin.Child("Tin").Picture("Picture", "art/tins/classic", 120);
    _imgCard2 = &tin.Child("Card2").At(110, 0).Picture("Picture", "art/card-backs/classic", 110);
    auto coins = extras.Row("Coins", {.spacing = 12});
    coins.Size(320, 110);
    coins.Picture("Coin", "noto/coin", 90);
    _txtCoins = &coins.Label("Amount", "", theme::Strong(72, TextAlign::Left), {200, 100});
    _coinsGroup = &coins.Object();
    _animCoins = pop(coins.Object());
}
