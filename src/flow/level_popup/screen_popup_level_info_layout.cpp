// The level popup's look: a cream panel under a teal title with the level's number, its stars, the goal and the
// opponent face to face with Quibby, the power-ups, and the play button with its coin cost.
#include "flow/level_popup/screen_popup_level_info.h"

#include "content/config/global_defines.h"
#include "flow/menu_layers/screen_canvas.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coins_on_button.h"
#include "ui/theme/parts.h"

#include <string>
#include <tuple>

namespace {

std::string Text(std::string_view key) {
    return ProjectLocalisationFacade::GetLocalisedText(key);
}

}  // namespace

void ScreenPopupLevelInfo::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = Text("ScreenPopupLevelInfo.Level"), .width = 1200, .height = 1560});
    _rectPopup = &popup.panel.Rect();
    _txtLevel = popup.title;
    // Configure names the level; until then the ribbon stays plain.
    _txtLevel->SetText("");
    _btnClose = popup.close;
    _btnClose->_id = "LEVEL_CLOSE";
    _btnClose->_isDeviceBackButtonHandler = true;
    _btnClose->_sound = ProjectButton::eSound::BACK;
    _btnClose->_OnClick.Subscribe(this, &ScreenPopupLevelInfo::OnBtnClose);

    // Room for every line at once (a boss's ability and a replayed level's best score), so that the power-ups
    // never slide under the play buttons.
    auto column = popup.body.Column("Lines", {.spacing = 16, .align = Alignment::UpperCenter});
    column.Fill(0, 240, 0, 20);
    auto stars = column.Row("Stars", {.spacing = 10, .align = Alignment::LowerCenter});
    stars.Size(600, 190);
    for (int i = 0; i < 3; ++i) {
        auto& star = stars.Picture("Star" + std::to_string(i), "art/stars/dark", i == 1 ? 190 : 150);
        _levelStars.push_back(&star.Object());
    }
    auto versus = column.Row("Versus", {.spacing = 50});
    versus.Size(1040, 300);
    _quibby = &theme::Portrait(versus, "Quibby", "art/quibby/idle", 260, true).Object();
    _opponent = &versus.Child("Opponent").Size(560, 300).Object();
    theme::Node opponent(*_opponent);
    theme::Portrait(opponent, "Portrait", "noto/raccoon", 260).Pin({1, 0.5f}, {0, 0});
    _txtOpponent = &opponent.Label("Name", "", theme::Strong(60, TextAlign::Left), {300, 200});
    theme::Node(_txtOpponent->Object()).Pin({0, 0.5f}, {0, 0});
    _txtOpponent->SetPlain(true);
    _txtGoal = &column.Label("Goal", "", theme::Body(60, TextAlign::Center), {1020, 140});
    _transFtue = &_txtGoal->Rect();
    auto ability = column.Row("BossAbility", {.spacing = 24});
    ability.Size(1020, 130);
    _imgChaosIconBoss = &ability.Picture("Icon", "art/chaos/darkclouds", 120);
    _txtBossAbility = &ability.Label("Text", "", theme::Body(52, TextAlign::Left), {860, 130});
    _bossAbility = &ability.Object();
    _bossAbility->SetActive(false);
    // The lessons' figures lean in at the panel's left edge while they speak over the goal.
    for (auto [name, picture, figure] : {std::tuple{"QuibbyFtue", "art/quibby/pointing", &_quibbyFtue},
                                         std::tuple{"TamsiFtue", "art/characters/tamsi-pointing", &_tamsiFtue}}) {
        auto node = popup.panel.Child(name).Pin({0, 0}, {-150, 120}).Size(460, 460);
        node.Object().AddComponent<Picture>(picture).SetPreserveAspect(true);
        node.Object().GetComponent<Picture>()->SetRaycastTarget(false);
        node.Object().SetActive(false);
        *figure = &node.Object();
    }

    auto best = column.Row("HighScore", {.spacing = 20});
    best.Size(1020, 110);
    _highScore = &best.Object();
    _highScore->SetActive(false);
    _txtScore = theme::InfoRow(best, "Best", "noto/trophy", Text("ScreenPopupLevelInfo.BestScore"), "0", 820).value;
    auto hard = popup.panel.Child("Hard").Pin({0, 1}, {-30, 40}).Size(300, 110);
    theme::Slab(hard, theme::kCoral, {.radius = 40, .lip = 8});
    hard.Label("Text", Text("ScreenPopupLevelInfo.Hard"), theme::Title(56), {280, 100});
    _hardLevelBadge = &hard.Object();
    _hardLevelBadge->SetActive(false);

    auto powerUps = column.Row("PowerUps", {.spacing = 40});
    powerUps.Size(1000, 200);
    _powerUps = &powerUps.Object();
    static constexpr const char* kIcons[] = {"noto/snowflake", "noto/hammer", "noto/magic-wand"};
    for (int i = 0; i < 3; ++i) {
        auto& button = theme::RoundButton(powerUps, "PowerUp" + std::to_string(i), theme::kSky, kIcons[i], 180);
        button._id = "LEVELINFO_POWERUP_" + std::string(GlobalDefines::POWERUPNAMES[i]);
        theme::Node slot(button.Object());
        auto selected = slot.Child("Selected").Fill(-18, -18, -18, -18);
        selected.Object().AddComponent<Picture>("art/ui/circle").SetColor(theme::kSun.face.WithAlpha(0.6f));
        selected.Object().SetActive(false);
        auto& count = slot.Label("Count", "0", theme::Title(52), {90, 70});
        theme::Node(count.Object()).Pin({1, 0}, {10, -10});
        button._OnClick.Subscribe(*this, [this, i] { OnBtnPowerUpSelect(i); });
        _btnPowerUps.push_back(&button);
        _powerUpSelections.push_back(&selected.Object());
        _txtPowerUpCounts.push_back(&count);
    }

    auto buttons = popup.body.Row("Buttons", {.spacing = 40});
    buttons.Pin({0.5f, 0}, {0, 20}).Size(1100, 220);
    // Each play button carries its word at the top and its cost beneath, as every coin button does.
    auto playButton = [&](std::string_view name, theme::Tone tone, std::string_view text, std::string id,
                          float width) -> ProjectButton& {
        auto& button = theme::Button(buttons, name, tone, {.id = std::move(id), .width = width, .height = 230});
        theme::Node face(button.Object());
        auto& word = face.Label("Text", std::string(text), theme::Title(88), {width - 60, 110});
        theme::Node(word.Object()).Pin({0.5f, 1}, {0, -22});
        word.SetRaycastTarget(false);
        auto costRow = face.Row("Cost", {.spacing = 12});
        costRow.Pin({0.5f, 0}, {0, 34}).Size(300, 70);
        costRow.Picture("Coin", "noto/coin", 62).SetRaycastTarget(false);
        auto& amount = costRow.Label("Amount", "0", theme::Title(56), {150, 70});
        amount.SetRaycastTarget(false);
        auto& cost = button.Object().AddComponent<CoinsOnButton>();
        cost._txtCost = &amount;
        button._requiresCoins = true;
        button._coinsOnButton = &cost;
        button._coinsPlacement = "LEVEL_INFO";
        button._coinsItemID = "story_level";
        return button;
    };
    _btnPlayRV = &playButton("PlayRV", theme::kSky, Text("ScreenPopupLevelInfo.PlayBonus"), "LEVEL_PLAY_RV", 440);
    _txtRVRewardsMulti = _btnPlayRV->Object().Find("Text")->GetComponent<Label>();
    _btnPlayRV->Object().SetActive(false);
    _btnPlay = &playButton("Play", theme::kLeaf, Text("ScreenPopupLevelInfo.Play"), "LEVEL_PLAY", 560);
    _btnPlay->_OnClick.Subscribe(*this, [this] { OnBtnPlay(false); });
    _btnPlayRV->_OnClick.Subscribe(*this, [this] { OnBtnPlay(true); });
}
