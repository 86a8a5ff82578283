#include "gameplay/panels/screen_layer_player_game_panels.h"

#include "gameplay/layers/layer_canvas.h"
#include "gameplay/round/controller_round.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/node.h"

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
}

void ScreenLayerPlayerGamePanels::Configure(eGameMode gameMode, const PlayerProfilePanelData& player1ProfileData,
                                            const PlayerProfilePanelData& player2ProfileData) {
    _gameMode = gameMode;
    // PENDING: ControllerGameFlow (the onboarding flow shifts the player's panel and hides the coins)
    // PENDING: PlayerCoinDisplay (the coin display of story rounds)
    // PENDING: ControllerNetwork (the panels follow the session's player numbers)
    if (PlayerGamePanel* panel = _player1GamePanel.Get()) panel->Configure(player1ProfileData);
    if (PlayerGamePanel* panel = _player2GamePanel.Get()) panel->Configure(player2ProfileData);
}

void ScreenLayerPlayerGamePanels::OnUpdate() {
    ScreenBaseProject<ScreenLayerPlayerGamePanels>::OnUpdate();
    const RoundLevel* level = ControllerRound::_pLevel();
    int toWin = level ? level->_matchesToWin : 0;
    if (PlayerGamePanel* panel = _player1GamePanel.Get()) panel->SetMatches(ControllerRound::_pPlayer1Matches(), toWin);
    if (PlayerGamePanel* panel = _player2GamePanel.Get()) panel->SetMatches(ControllerRound::_pPlayer2Matches(), toWin);
    // The health bars drain towards the round's health.
    if (ControllerRound* round = ControllerRound::_pInstance(); round && ControllerRound::_pRoundActive()) {
        if (PlayerGamePanel* panel = _player1GamePanel.Get()) panel->FollowHealth(round->_pPlayer1Health());
        if (PlayerGamePanel* panel = _player2GamePanel.Get()) panel->FollowHealth(round->_pPlayer2Health());
    }
}
