// The daily spin's look: a sunny meadow behind a big wheel in an ink rim with twelve bulbs and a pointing hand at
// its top; the day's bonus bar beneath; and the spin and video buttons at the bottom. Each of the three parts
// stands in a place of its own, which a window too low for the column moves (ScreenDailySpin::ArrangeForWindow).
#include "content/collections/reward.h"
#include "content/config/game_data.h"
#include "features/spin/daily_spin_parts.h"
#include "features/spin/screen_daily_spin.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/cover_window.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"
#include "ui/widgets/slow_spin.h"

#include <cmath>

namespace {

constexpr float kWheel = 1120;
// A prize picture's side at its data's scale of 1.
constexpr float kPrize = 210;
// The slices' circle, a little inside the wheel's rim.
constexpr float kSlice = kWheel - 24;

// The cost on the spin button's coin row. The button shows the row while a spin costs coins and hides it while
// the spin is free.
struct SpinCost : Component, ICoinsOnButton {
    Label* label = nullptr;
    int cost = 0;
    int _pCoinCost() const override { return cost; }
    void SetCoinCost(int value) override {
        cost = value;
        if (label) label->SetText(std::to_string(value));
    }
};

SceneObject& Panel(const theme::Node& place, std::string_view name, float y, float width, float height) {
    auto node = place.Child(name).Pin({0.5f, 0.5f}, {0, y}).Size(width, height);
    node.Object().AddComponent<CanvasGroup>();
    return node.Object();
}

}  // namespace

void ScreenDailySpin::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    auto background = root.Child("Background");
    background.Object().AddComponent<Picture>("art/chapters/quibbysvillage/background-blurred").SetRaycastTarget(false);
    background.Object().AddComponent<CoverWindow>()._overscan = 1.02f;

    // Where the three parts stand: the screen's middle, unless the window is too low for them one over another.
    auto place = [&root](std::string_view name) { return &root.Child(name).Pin({0.5f, 0.5f}).Size(0, 0).Object(); };
    _titlePlace = place("TitlePlace");
    _wheelPlace = place("WheelPlace");
    _spinPlace = place("SpinPlace");

    // The title ribbon.
    _title = &Panel(theme::Node(*_titlePlace), "Title", 1090, 900, 200);
    theme::Node title(*_title);
    theme::Slab(title, theme::kTeal, {.radius = 60, .lip = 14});
    title.Label("Text", Text("DailySpin"), theme::Title(110), {860, 180});

    // The wheel in its rim.
    _wheelPanel = &Panel(theme::Node(*_wheelPlace), "WheelPanel", 250, 1400, 1400);
    theme::Node panel(*_wheelPanel);
    panel.Picture("Glow", "art/ui/sunburst", 1500).SetColor(theme::kSun.face.WithAlpha(0.35f));
    auto rim = panel.Child("Rim").Size(kWheel + 150, kWheel + 150);
    rim.Object().AddComponent<Picture>("art/ui/circle").SetColor(theme::kInk);
    auto rimFace = panel.Child("RimFace").Size(kWheel + 110, kWheel + 110);
    rimFace.Object().AddComponent<Picture>("art/ui/circle").SetColor(theme::kCoral.face);
    auto wheel = panel.Child("Wheel").Size(kWheel, kWheel);
    wheel.Object().AddComponent<Picture>("art/ui/circle").SetColor(theme::kCream.face);
    _wheel = &wheel.Object();
    _slowSpin = &_wheel->AddComponent<SlowSpin>();
    // The decoration turns with the wheel, drawn over its slices.
    auto decoration = panel.Child("Decoration").Size(kWheel, kWheel);
    _wheelDecoration = &decoration.Object();
    auto hub = panel.Child("Hub").Size(230, 230);
    theme::Slab(hub, theme::kSun, {.radius = 115, .lip = 12});
    hub.Picture("Star", "noto/glowing-star", 150).SetRaycastTarget(false);

    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * 30 * 3.14159265f / 180;
        const float radius = kWheel / 2 + 38;
        auto bulb = panel.Child("Light" + std::to_string(i))
                        .At(radius * std::sin(angle), radius * std::cos(angle))
                        .Size(62, 62);
        bulb.Object().AddComponent<Picture>("art/ui/circle").SetColor(theme::kSun.face);
        _lights.push_back(&bulb.Object().AddComponent<DailySpinLight>());
    }
    // The pointer's tip on the rim's inner edge, its hand below the title's ribbon.
    auto pointer = panel.Child("Pointer").At(0, kWheel / 2 + 20).Size(180, 180);
    pointer.Rect().SetPivot({0.5f, 0.2f});
    pointer.Object().AddComponent<Picture>("noto/backhand-index-pointing-down").SetPreserveAspect(true);
    _pointer = &pointer.Object();

    // The whole wheel is the button that a tap during the spin lengthens.
    auto& tap =
        theme::Button(panel, "TapWheel", theme::kCream, {.id = "DAILYSPIN_TAP", .width = kWheel, .height = kWheel});
    for (Picture* picture : tap.Object().GetComponentsInChildren<Picture>(true)) picture->SetAlpha(0);
    tap._doPunchScale = tap._doPressScale = false;
    tap._sound = ProjectButton::eSound::NONE;
    tap._OnClick.Subscribe(this, &ScreenDailySpin::OnBtnTapWheel);
    _btnTapWheel = &tap;

    // The day's bonus: spins so far towards the bonus prize.
    // Between the wheel's rim and the wait for the next free spin, clear of both.
    auto bonus = panel.Child("Bonus").Pin({0.5f, 0}, {0, -160}).Size(1200, 170);
    theme::Slab(bonus, theme::kCream, {.radius = 60, .lip = 12});
    auto& caption = bonus.Label("Caption", Text("ScreenDailySpin.Bonus"), theme::Body(52, TextAlign::Left), {420, 140});
    theme::Node(caption.Object()).Pin({0, 0.5f}, {50, 0});
    auto bar = bonus.Child("Bar").Pin({0, 0.5f}, {490, 0}).Size(500, 80);
    theme::Slab(bar, theme::kInkTone, {.radius = 40, .lip = 0, .gloss = false, .shadow = false});
    auto fill = bar.Child("Fill");
    theme::Slab(fill, theme::kLeaf, {.radius = 34, .lip = 10, .outline = false, .shadow = false});
    fill.Rect().SetAnchors({0, 0}, {0, 1});
    fill.Rect().SetOffsetMin({6, 6});
    fill.Rect().SetOffsetMax({-6, -6});
    _bonusFill = &fill.Rect();
    _txtBonus = &bar.Label("Count", "0/5", theme::Title(54), {300, 80});
    auto prize = bonus.Child("Prize").Pin({1, 0.5f}, {-30, 0}).Size(150, 150);
    prize.Object().AddComponent<Picture>("noto/money-bag").SetPreserveAspect(true);
    _bonusPrize = &prize.Object();
    auto tick = prize.Child("Tick").Pin({1, 0}, {-10, 20}).Size(90, 90);
    tick.Object().AddComponent<Picture>("noto/check-mark-button").SetPreserveAspect(true);
    tick.Object().AddComponent<CanvasGroup>().SetAlpha(0);
    _bonusTick = &tick.Object();

    // The buttons, and the wait for the next free spin.
    _spinPanel = &Panel(theme::Node(*_spinPlace), "SpinPanel", -910, 1300, 560);
    theme::Node spinPanel(*_spinPanel);
    auto waiting = spinPanel.Child("Waiting").Pin({0.5f, 1}, {0, -10}).Size(1000, 190);
    theme::Slab(waiting, theme::kInkTone, {.radius = 60, .lip = 10, .gloss = false});
    _txtWaiting = &waiting.Label("Text", "", theme::Title(58), {960, 180});
    _waitingPanel = &waiting.Object();
    auto buttons = spinPanel.Row("Buttons", {.spacing = 40});
    buttons.Pin({0.5f, 0}, {0, 20}).Size(1240, 240);

    auto& spin = theme::Button(buttons, "Spin", theme::kLeaf, {.id = "DAILYSPIN_SPIN", .width = 640, .height = 240});
    theme::Node spinFace(spin.Object());
    _txtSpin = &spinFace.Label("Text", Text("ScreenDailySpin.SpinFree"), theme::Title(96), {560, 120});
    theme::Node(_txtSpin->Object()).Pin({0.5f, 1}, {0, -30});
    _txtSpin->SetRaycastTarget(false);
    auto costRow = spinFace.Row("Cost", {.spacing = 12});
    costRow.Pin({0.5f, 0}, {0, 36}).Size(300, 70);
    costRow.Picture("Coin", "noto/coin", 62).SetRaycastTarget(false);
    auto& amount = costRow.Label("Amount", "0", theme::Title(56), {150, 70});
    amount.SetRaycastTarget(false);
    auto& cost = costRow.Object().AddComponent<SpinCost>();
    cost.label = &amount;
    costRow.Object().SetActive(false);
    spin._coinsOnButton = &cost;
    spin._coinsPlacement = "DAILY_SPIN";
    spin._OnClick.Subscribe(this, &ScreenDailySpin::OnBtnSpin);
    _btnSpin = &spin;
    auto badge = spinFace.Child("ExtraSpins").Pin({1, 1}, {-10, -10}).Size(150, 110);
    theme::Slab(badge, theme::kCoral, {.radius = 55, .lip = 8});
    _txtExtraSpins = &badge.Label("Count", "+0", theme::Title(64), {140, 100});
    _extraSpinsBadge = &badge.Object();

    auto& video = theme::Button(buttons, "SpinAd", theme::kSky, {.id = "DAILYSPIN_AD", .width = 440, .height = 240});
    theme::Node videoFace(video.Object());
    videoFace.Child("Icon")
        .Pin({0.5f, 1}, {0, -34})
        .Size(130, 130)
        .Object()
        .AddComponent<Picture>("noto/clapper-board");
    _txtAdCount = &videoFace.Label("Count", "0/3", theme::Title(60), {300, 80});
    theme::Node(_txtAdCount->Object()).Pin({0.5f, 0}, {0, 34});
    _txtAdCount->SetRaycastTarget(false);
    video._OnClick.Subscribe(this, &ScreenDailySpin::OnBtnSpinAd);
    _btnSpinAd = &video;
}

void ScreenDailySpin::SegmentsLayout(int index, float start, float span, float centre, Color colour,
                                     const std::string& rewardId, float scale, float offset) {
    theme::Node wheel(*_wheel);
    // The slice goes first among the wheel's children, under every prize.
    auto slice = wheel.Child("Segment" + std::to_string(index)).Size(kSlice, kSlice);
    slice.Object().SetSiblingIndex(0);
    slice.Object().SetLocalRotation(EulerDegrees(0, 0, -start));
    auto& segment = slice.Object().AddComponent<DailySpinSegment>();
    segment._imgSegment = &slice.Object().AddComponent<Picture>("art/ui/circle");
    segment._imgSegment->SetFill({.method = FillMethod::Radial, .amount = std::fabs(span) / 360, .origin = 2});
    segment._imgSegment->SetColor(colour);
    segment._imgSegment->SetRaycastTarget(false);

    auto holder = wheel.Child("Reward" + std::to_string(index)).Size(kWheel, kWheel);
    holder.Object().SetLocalRotation(EulerDegrees(0, 0, -centre));
    auto& reward = holder.Object().AddComponent<DailySpinReward>();
    _rewards.push_back(&reward);
    const Reward* definition = GameData::GetReward(rewardId, false);
    if (!definition) return;
    const auto& items = definition->_pRewardItems();
    std::string picture = _sprUnknown;
    int count = 0;
    if (items.size() >= 2) {
        picture = _sprChest;
    } else if (items.size() == 1) {
        const RewardItem& item = items[0];
        const int amount = item._numToAward._min;
        if (item._reward == eRewardType::KEY) {
            picture = _sprKey;
            count = amount >= 2 ? amount : 0;
        } else if (item._reward == eRewardType::COINS) {
            picture = amount != 0 ? _sprCoin : _sprLose;
            count = amount;
        }
    }
    auto prize = holder.Child("Prize").At(0, offset).Size(kPrize * scale, kPrize * scale);
    reward._imgReward = &prize.Object().AddComponent<Picture>(picture);
    reward._imgReward->SetPreserveAspect(true);
    reward._imgReward->SetRaycastTarget(false);
    // The count stands halfway between the picture's top and the slice's rim, where the slice is widest.
    reward._txtReward = &holder.Label("Count", count ? std::to_string(count) : "", theme::Title(64), {300, 80});
    theme::Node(reward._txtReward->Object()).At(0, (offset + kPrize * scale / 2 + kSlice / 2) / 2);
    reward._txtReward->Object().SetActive(count != 0);
}
