// The daily quests popup's look: three quest cards on the cream panel, each with its wording, its coins and its
// bar, green with "Claim!" once done and ticked once claimed; the countdown to the next set on an ink plate; and
// the "all quests" toast above the panel.
#include "features/quests/daily_quest_button.h"
#include "features/quests/daily_quest_progress_toast.h"
#include "features/quests/screen_popup_daily_quests.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

constexpr const char* kDifficultyIcons[] = {"noto/star", "noto/glowing-star", "noto/crown"};

void BuildRow(DailyQuestButton& row, ProjectButton& button, int index) {
    theme::Node face(button.Object());
    row._button = &button;
    auto background = [&](std::string_view name, theme::Tone tone) {
        auto node = face.Child(name);
        node.Fill();
        theme::Slab(node, tone, {.radius = 44, .lip = 12, .gloss = false, .shadow = false});
        return &node.Object();
    };
    row._goBackgroundIncomplete = background("BackgroundIncomplete", {theme::kSand, theme::kCream.lip});
    row._goBackgroundReadyToClaim = background("BackgroundReadyToClaim", theme::kLeaf);
    row._goBackgroundClaimed = background("BackgroundClaimed", {theme::kCream.face, theme::kCream.lip});

    // Pinned by their corners: the badge at the left, the wording and the bar beside it, the coins at the right.
    auto badge = face.Child("Difficulty").Pin({0, 0.5f}, {40, 0}).Size(150, 150);
    badge.Object().AddComponent<Picture>(kDifficultyIcons[index]).SetPreserveAspect(true);
    // Two lines of words, a little short of the coins.
    auto& objective = face.Label("Objective", "", theme::Body(56, TextAlign::Left), {600, 180});
    theme::Node(objective.Object()).Pin({0, 1}, {220, -20});
    objective.SetRaycastTarget(false);
    row._txtObjective = &objective;

    auto coins = face.Row("Coins", {.spacing = 10, .align = Alignment::MiddleRight});
    coins.Pin({1, 1}, {-36, -40}).Size(230, 100);
    auto& coin = coins.Picture("Coin", "noto/coin", 80);
    coin.SetRaycastTarget(false);
    row._transCoin = &coin.Rect();
    row._txtCoins = &coins.Label("Amount", "0", theme::Strong(64, TextAlign::Left), {140, 90});

    auto progress = face.Child("Progress").Pin({0, 0}, {220, 30}).Size(640, 84);
    row._goProgress = &progress.Object();
    row._progressSlider = std::make_unique<theme::ProgressBar>(progress, "Bar", 640, 84, theme::kSun);
    row._txtProgress = &progress.Label("Text", "0/0", theme::Title(56), {400, 84});
    row._txtProgress->SetRaycastTarget(false);

    auto& claim = face.Label("Claim", Text("ScreenPopupDailyQuests.Claim"), theme::Title(84), {640, 110});
    theme::Node(claim.Object()).Pin({0, 0}, {220, 30});
    claim.SetRaycastTarget(false);
    row._txtClaim = &claim.Object();

    auto tick = face.Child("Tick").Pin({1, 0}, {-60, 30}).Size(130, 130);
    tick.Object().AddComponent<Picture>("noto/check-mark-button").SetPreserveAspect(true);
    row._goTick = &tick.Object();
}

}  // namespace

void ScreenPopupDailyQuests::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // As tall as the title, the three cards and the countdown below them, with no empty band between.
    auto popup = theme::Popup(root, {.title = Text("DailyQuests"), .width = 1260, .height = 1610});
    _rectPopup = &popup.panel.Rect();
    _btnClose = popup.close;
    _btnClose->_id = "DAILYQUESTS_CLOSE";
    _btnClose->_OnClick.Subscribe(this, &ScreenPopupDailyQuests::OnBtnClose);

    auto column = popup.body.Column("Quests", {.spacing = 36, .align = Alignment::UpperCenter});
    column.Fill(0, 260, 0, 30);
    for (int i = 0; i < 3; ++i) {
        auto& button = theme::Button(column, "Quest" + std::to_string(i + 1), {theme::kSand, theme::kCream.lip},
                                     {.id = "DAILYQUEST_" + std::to_string(i + 1), .width = 1140, .height = 330});
        button._sound = ProjectButton::eSound::CLAIM;
        auto& row = button.Object().AddComponent<DailyQuestButton>();
        BuildRow(row, button, i);
        _buttons.push_back(&row);
        button._OnClick.Subscribe(*this, [this, &row] { OnBtnQuest(row); });
    }

    auto timer = popup.body.Child("EndsIn").Pin({0.5f, 0}, {0, 30}).Size(760, 210);
    theme::Slab(timer, theme::kInkTone, {.radius = 60, .lip = 10, .gloss = false});
    _txtEndsIn = &timer.Label("Text", "", theme::Title(64), {700, 190});

    // The popup opens over screens that keep the player's strip at the top: the toast comes to rest below it.
    _bonusToast = &DailyQuestToastLayout::Build(root.Object(), ScreenLayerPlayerInfoStrip::kBottom + 10);
}
