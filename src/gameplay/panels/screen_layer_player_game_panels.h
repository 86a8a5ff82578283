#pragma once
// The two players' panels: the local player's at the bottom, the opponent's at the top (turned round in a local
// two-player round, where the second player sits opposite). The round tells them its matches, scores and health.
#include "gameplay/panels/player_game_panel.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <optional>

class PlayerCoinDisplay;
class RectTransform;

class ScreenLayerPlayerGamePanels : public ScreenBaseProject<ScreenLayerPlayerGamePanels> {
public:
    void Configure(eGameMode gameMode, const PlayerProfilePanelData& player1ProfileData,
                   const PlayerProfilePanelData& player2ProfileData);
    PlayerGamePanel* _pPlayer1GamePanel() const { return _player1GamePanel.Get(); }
    PlayerGamePanel* _pPlayer2GamePanel() const { return _player2GamePanel.Get(); }
    PlayerCoinDisplay* _pCoinDisplay() const { return _coinDisplay.Get(); }
    // Whether the round is the first lesson's, a new player's first: the game in its first state, whose lesson is
    // not yet complete. It hides the coins and moves the player's panel in from the corner by `kFirstLessonShift`.
    static bool InTheFirstLesson();
    static constexpr float kFirstLessonShift = 100;

    // Flies `numCoins` coins from a world point into the coin display, which first drops by the total and counts
    // back up as they land; under `parentTransform`, else this layer.
    void CoinExplosion(int totalCoinValue, int numCoins, Vector2 worldStartPos, std::function<void()> onComplete = {},
                       SceneObject* parentTransform = nullptr);
    // Lifts the coin display above the popups, flying it to a screen point when one is given; `PushCoinsBack` puts
    // it back, flying home with `move`.
    void BringCoinsToFront(std::optional<Vector2> screenPos = std::nullopt);
    void PushCoinsBack(bool move);

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnExitScreen() override;

private:
    Ref<PlayerGamePanel> _player1GamePanel, _player2GamePanel;
    Ref<RectTransform> _rectTransCoinsBase, _rectTransCoins;
    Ref<SceneObject> _sceneObjectCoins;
    Ref<PlayerCoinDisplay> _coinDisplay;
    eGameMode _gameMode = eGameMode::INVALID;
};
