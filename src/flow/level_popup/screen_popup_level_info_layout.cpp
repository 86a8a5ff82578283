// The level popup's look: a cream panel under a teal title with the level's number, its stars, the goal and the
// opponent face to face with Quibby, the power-ups, and the play button with its coin cost.
#include "flow/level_popup/screen_popup_level_info.h"

#include "content/config/global_defines.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/shared/profile_pic.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coins_on_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

#include <string>
#include <tuple>

void ScreenPopupLevelInfo::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = Text("ScreenPopupLevelInfo.Level"), .width = 1200, .height = 1420});
    _rectPopup = &popup.panel.Rect();
    _txtLevel = popup.title;
    // Configure names the level; until then the ribbon stays plain.
    _txtLevel->SetText("");
    _btnClose = popup.close;
    _btnClose->_id = "LEVEL_CLOSE";
    _btnClose->_isDeviceBackButtonHandler = true;
    _btnClose->_sound = ProjectButton::eSound::BACK;
    _btnClose->_OnClick.Subscribe(this, &ScreenPopupLevelInfo::OnBtnClose);

    auto column = popup.body.Column("Lines", {.spacing = 30, .align = Alignment::UpperCenter});
    column.Fill(0, 240, 0, 20);
    _layoutPanel = column.Object().GetComponent<VerticalLayoutGroup>();
    auto stars = column.Row("Stars", {.spacing = 10, .align = Alignment::LowerCenter});
    stars.Size(600, 190);
    for (int i = 0; i < 3; ++i) {
        auto& star = stars.Picture("Star" + std::to_string(i), "art/stars/dark", i == 1 ? 190 : 150);
        _levelStars.push_back(&star.Object());
    }

    // The centre: the panel that explains the level's goal, over the power-ups to take along.
    auto centreHolder = column.Child("Centre").Size(1040, 700);
    _layoutElementCentre = &centreHolder.Object().AddComponent<LayoutElement>();
    auto panelImage = centreHolder.Child("PanelImage").Pin({0.5f, 1}, {0, 0}).Size(1040, 420);
    _imgPanel = &panelImage.Object().AddComponent<Picture>();
    _imgPanel->SetRaycastTarget(false);
    _rectTransPanel = &panelImage.Rect();
    auto centre = centreHolder.Column("Stack", {.spacing = 24, .align = Alignment::UpperCenter});
    centre.Fill();
    _sprPanels = {"art/level-panels/regular", "art/level-panels/timed", "art/level-panels/survival",
                  "art/level-panels/boss", "art/level-panels/memory"};

    // One panel per kind of level, each with its own texts, opponent and the place the lessons point at.
    static constexpr const char* kPanelNames[] = {"Regular", "Timed", "Survival", "Boss", "MemoryMatch"};
    // Tall enough that the lowest line's letters stand clear of the picture's foot.
    static constexpr float kPanelHeights[] = {420, 500, 500, 560, 340};
    for (int i = 0; i < kPanelCount; ++i) {
        auto panel = centre.Column(std::string("Panel") + kPanelNames[i], {.spacing = 14});
        panel.Size(1000, kPanelHeights[i]);
        CentrePanel& built = _centrePanels[static_cast<size_t>(i)];
        built.panel = &panel.Object();
        built.layout = &panel.Object().AddComponent<LayoutElement>();
        built.layout->SetPreferredSize(1000, kPanelHeights[i]);
        if (i != kPanelMemoryMatch) {
            // Quibby and the opponent face to face.
            auto versus = panel.Row("Versus", {.spacing = 40});
            versus.Size(1000, 260);
            built.avatars = &versus.Object();
            built.quibby = &theme::Portrait(versus, "Quibby", "art/quibby/idle", 240, true).Object();
            auto& vs = versus.Label("VsAI", "", theme::Strong(60, TextAlign::Center), {380, 200});
            vs.SetPlain(true);
            built.vsAI = &vs;
            built.profilePic = &AddProfilePic(theme::Portrait(versus, "Opponent", "noto/raccoon", 240), false);
        }
        auto addLine = [&](const char* name, float height, float size) -> Label& {
            return panel.Label(name, "", theme::Body(size, TextAlign::Center), {960, height});
        };
        // The time stands out in the title's letters, as large as its line holds whole: its "s" stands at two
        // thirds of the number, at the smallest text's size.
        auto addTime = [&]() -> Label& {
            return panel.Label("Time", "", theme::Title(75, TextAlign::Center), {960, 120});
        };
        switch (i) {
            case kPanelRegular: _txtFindPairsRegular = &addLine("FindPairs", 100, 60); break;
            case kPanelTimed:
                _txtFindPairsTimed = &addLine("FindPairs", 90, 60);
                _txtTimeTimed = &addTime();
                break;
            case kPanelSurvival:
                _txtGoalSurvival = &addLine("Goal", 90, 60);
                _txtTimeSurvival = &addTime();
                break;
            case kPanelBoss: {
                // The line with the boss's name in its colour, over the plain line as its soft shadow.
                auto defeat = panel.Child("DefeatBoss").Size(960, 100);
                _txtDefeatBoss = &defeat.Label("Plain", "", theme::Strong(64, TextAlign::Center), {960, 100});
                _txtDefeatBoss->Rect().SetAnchoredPosition({0, -6});
                _txtDefeatBoss->SetColor(theme::kWhite.WithAlpha(0.3f));
                _txtDefeatBossCopy = &defeat.Label("Coloured", "", theme::Title(64, TextAlign::Center), {960, 100});
                // Two lines of the ability's words, whole.
                auto ability = panel.Row("BossAbility", {.spacing = 24});
                ability.Size(960, kBossAbilityHeight);
                _imgChaosIconBoss = &ability.Picture("Icon", "art/chaos/darkclouds", 120);
                _txtBossAbility = &ability.Label("Text", "", theme::Body(52, TextAlign::Left),
                                                 {kBossAbilityWidest, kBossAbilityHeight});
                break;
            }
            case kPanelMemoryMatch:
                // In two lines, clear of the picture's sides.
                _txtFindPairsMemoryMatch =
                    &panel.Label("FindPairs", "", theme::Body(60, TextAlign::Center), {680, 170});
                _txtTimeMemoryMatch = &addTime();
                break;
            default: break;
        }
        built.ftue = panel.Object().GetComponent<RectTransform>();
        panel.Object().SetActive(false);
    }
    _txtVsAIRegular = _centrePanels[kPanelRegular].vsAI;
    _txtVsAITimed = _centrePanels[kPanelTimed].vsAI;
    _txtVsAISurvival = _centrePanels[kPanelSurvival].vsAI;
    _profilePicRegular = _centrePanels[kPanelRegular].profilePic;
    _profilePicTimed = _centrePanels[kPanelTimed].profilePic;
    _profilePicSurvival = _centrePanels[kPanelSurvival].profilePic;
    _profilePicBoss = _centrePanels[kPanelBoss].profilePic;

    // The lessons' figures, whom a lesson stands beside the panel while they speak.
    for (auto [name, picture, figure] : {std::tuple{"QuibbyFtue", "art/quibby/pointing", &_quibbyFtue},
                                         std::tuple{"TamsiFtue", "art/characters/tamsi-pointing", &_tamsiFtue}}) {
        auto node = popup.panel.Child(name).Pin({0, 0}, {-150, 120}).Size(460, 460);
        node.Object().AddComponent<Picture>(picture).SetPreserveAspect(true);
        node.Object().GetComponent<Picture>()->SetRaycastTarget(false);
        node.Object().SetActive(false);
        *figure = &node.Object();
    }

    auto powerUps = centre.Row("PowerUps", {.spacing = 40});
    powerUps.Size(1000, 200);
    _powerUps = &powerUps.Object();
    _layoutElementPowerUps = &powerUps.Object().AddComponent<LayoutElement>();
    _layoutElementPowerUps->SetPreferredSize(1000, 200);
    static constexpr const char* kIcons[] = {"noto/snowflake", "noto/hammer", "noto/magic-wand"};
    for (int i = 0; i < 3; ++i) {
        auto& button = theme::RoundButton(powerUps, "PowerUp" + std::to_string(i), theme::kSky, kIcons[i], 180);
        button._id = "LEVELINFO_POWERUP_" + std::string(GlobalDefines::POWERUPNAMES[i]);
        theme::Node slot(button.Object());
        // The chosen power-up stands in a sun-coloured frame behind its button, its icon left clear.
        auto selected = slot.Child("Selected").Fill(-22, -22, -22, -22);
        theme::Slab(selected, theme::kSun, {.radius = 180 * 0.3f + 22, .lip = 0, .gloss = false, .shadow = false});
        selected.Object().SetAsFirstSibling();
        selected.Object().SetActive(false);
        auto& count = slot.Label("Count", "0", theme::Title(52), {90, 70});
        theme::Node(count.Object()).Pin({1, 0}, {10, -10});
        button._OnClick.Subscribe(*this, [this, i] { OnBtnPowerUpSelect(i); });
        _btnPowerUps.push_back(&button);
        _imgPowerUps.push_back(button.Object().Find("Icon")->GetComponent<Picture>());
        _powerUpSelections.push_back(&selected.Object());
        _txtPowerUpCounts.push_back(&count);
    }

    // The best score, in a row of its own under the centre.
    auto best = column.Child("HighScore").Size(1020, 110);
    _highScore = &best.Object();
    _highScore->SetActive(false);
    auto bestRow = best.Row("Row", {.spacing = 20});
    bestRow.Size(1020, 110);
    _rectTransHighScore = &bestRow.Rect();
    _txtScore = theme::InfoRow(bestRow, "Best", "noto/trophy", Text("ScreenPopupLevelInfo.BestScore"), "0", 820).value;
    auto hard = popup.panel.Child("Hard").Pin({0, 1}, {-30, 40}).Size(300, 110);
    theme::Slab(hard, theme::kCoral, {.radius = 40, .lip = 8});
    hard.Label("Text", Text("ScreenPopupLevelInfo.Hard"), theme::Title(56), {280, 100});
    _hardLevelBadge = &hard.Object();
    _hardLevelBadge->SetActive(false);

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
        auto& cost = costRow.Object().AddComponent<CoinsOnButton>();
        cost._txtCost = &amount;
        button._requiresCoins = true;
        button._coinsOnButton = &cost;
        button._coinsPlacement = "START_GAME";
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
