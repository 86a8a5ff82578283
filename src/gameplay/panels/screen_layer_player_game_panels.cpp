#include "gameplay/panels/screen_layer_player_game_panels.h"

#include "flow/game_flow/controller_game_flow.h"
#include "flow/ui_data/player_coin_display.h"
#include "gameplay/layers/layer_canvas.h"
#include "gameplay/round/controller_round.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/node.h"
#include "ui/theme/parts.h"

void ScreenLayerPlayerGamePanels::BuildLayout() {
    _isLayer = true;
    _canvasUiScreenDepth = LayerCanvas::kPanels;
    LayerCanvas::Add(Object(), _canvasUiScreenDepth);
    Object().GetComponent<RectTransform>()->Stretch();
    theme::Node root(Object());
    theme::Node player2 = root.Child("Player2");
    player2.Pin({0, 1}, {60, -60});
    _player2GamePanel = &player2.Object().AddComponent<PlayerGamePanel>();
    _player2GamePanel->BuildLayout(true);
    player2.Pin({0, 1}, {60, -60});
    theme::Node player1 = root.Child("Player1");
    player1.Pin({0, 0}, {60, 60});
    _player1GamePanel = &player1.Object().AddComponent<PlayerGamePanel>();
    _player1GamePanel->BuildLayout(false);
    player1.Pin({0, 0}, {60, 60});

    // The coins of a story round, beside the settings button; flying coins land on the display inside its home.
    theme::Node home = root.Child("CoinsBase").Pin({1, 1}, {-500, -110}).Size(400, 120);
    _rectTransCoinsBase = home.Object().GetComponent<RectTransform>();
    auto coins = theme::Pill(home, "Coins", "noto/coin", "0", false, 360);
    _sceneObjectCoins = &coins.node.Object();
    _rectTransCoins = _sceneObjectCoins->GetComponent<RectTransform>();
    _coinDisplay = &coins.node.Object().AddComponent<PlayerCoinDisplay>();
    _coinDisplay->_txtCoins = coins.value;
    _coinDisplay->AddPingClip();
    _sceneObjectCoins->SetActive(false);
}

void ScreenLayerPlayerGamePanels::Configure(eGameMode gameMode, const PlayerProfilePanelData& player1ProfileData,
                                            const PlayerProfilePanelData& player2ProfileData) {
    _gameMode = gameMode;
    // The first lesson hides the coins and moves the player's panel in from the corner, clear of Quibby's bubble.
    const bool storyOrMiniGame = gameMode == eGameMode::SINGLE_PLAYER_STORY || gameMode == eGameMode::MINI_GAME;
    const bool onboarding = ControllerGameFlow::_pGameFlowState() == eGameFlowState::ONBOARDING;
    if (SceneObject* coins = _sceneObjectCoins.Get()) coins->SetActive(storyOrMiniGame && !onboarding);
    if (RectTransform* coins = _rectTransCoins.Get()) {
        Tweens::Kill(coins->Object());
        coins->SetAnchoredPosition({0, 0});
    }
    if (PlayerGamePanel* panel = _player1GamePanel.Get())
        if (RectTransform* rect = panel->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({storyOrMiniGame && onboarding ? 160.0f : 60.0f, rect->AnchoredPosition().y});
    // PENDING: ControllerNetwork (the panels follow the session's player numbers)
    if (PlayerGamePanel* panel = _player1GamePanel.Get()) panel->Configure(player1ProfileData);
    if (PlayerGamePanel* panel = _player2GamePanel.Get()) panel->Configure(player2ProfileData);
}
