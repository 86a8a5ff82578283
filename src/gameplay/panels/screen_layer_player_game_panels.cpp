/*
 * Lays out the two player panels and the coin display of the in-game screen, and fills them for
 * each round's mode. BuildLayout creates the nodes and keeps references to them; Configure then
 * sets visibility and placement, passes each panel its data and, online, the player number it
 * follows. The coin display has a life of its own: CoinExplosion counts flying coins into it,
 * BringCoinsToFront lifts it to the popup layer and PushCoinsBack returns it. Those two share the
 * same object as tween target, so that either can cancel the other's movement.
 */
#include "gameplay/panels/screen_layer_player_game_panels.h"

#include "content/lessons/lesson_hooks.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/ui_data/player_coin_display.h"
#include "gameplay/layers/layer_canvas.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/online_match.h"
#include "platform/animation/tweens.h"
#include "platform/audio/voice.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "ui/frame/floating_coin.h"
#include "ui/frame/ui_data.h"
#include "ui/screens/screen_facade.h"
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
    // The panel's own BuildLayout sizes this node to 760 by 260, and the corner pin is applied
    // again after it.
    player2.Pin({0, 1}, {60, -60});
    theme::Node player1 = root.Child("Player1");
    player1.Pin({0, 0}, {60, 60});
    _player1GamePanel = &player1.Object().AddComponent<PlayerGamePanel>();
    _player1GamePanel->BuildLayout(false);
    player1.Pin({0, 0}, {60, 60});

    // The coins of a story round, beside the settings button; flying coins land on the display inside its home.
    theme::Node home = root.Child("CoinsBase").Pin({1, 1}, {-30, -250}).Size(400, 120);
    // The home stays put while the display moves inside it, which gives BringCoinsToFront a steady
    // frame to measure in and PushCoinsBack a resting place at (0, 0).
    _rectTransCoinsBase = home.Object().GetComponent<RectTransform>();
    auto coins = theme::Pill(home, "Coins", "noto/coin", "0", false, 360);
    _sceneObjectCoins = &coins.node.Object();
    _rectTransCoins = _sceneObjectCoins->GetComponent<RectTransform>();
    _coinDisplay = &coins.node.Object().AddComponent<PlayerCoinDisplay>();
    _coinDisplay->_txtCoins = coins.value;
    _coinDisplay->AddPingClip();
    _sceneObjectCoins->SetActive(false);
}

// Both tests count: once the onboarding lesson is complete this is false even if the flow state is
// still ONBOARDING, so Configure shows the coins and leaves the panel in its corner.
bool ScreenLayerPlayerGamePanels::InTheFirstLesson() {
    return ControllerGameFlow::_pGameFlowState() == eGameFlowState::ONBOARDING &&
           !LessonHooks::Get().isComplete(eFtueModuleType::ONBOARDING);
}

void ScreenLayerPlayerGamePanels::Configure(eGameMode gameMode, const PlayerProfilePanelData& player1ProfileData,
                                            const PlayerProfilePanelData& player2ProfileData) {
    _gameMode = gameMode;
    // The first lesson hides the coins and moves the player's panel in from the corner, clear of Quibby's bubble.
    const bool storyOrMiniGame = gameMode == eGameMode::SINGLE_PLAYER_STORY || gameMode == eGameMode::MINI_GAME;
    const bool onboarding = InTheFirstLesson();
    if (SceneObject* coins = _sceneObjectCoins.Get()) coins->SetActive(storyOrMiniGame && !onboarding);
    if (RectTransform* coins = _rectTransCoins.Get()) {
        // A move still running from an earlier bring or push would go on writing the position, so
        // it is killed before the display is put back at its resting place.
        Tweens::Kill(coins->Object());
        coins->SetAnchoredPosition({0, 0});
    }
    if (PlayerGamePanel* panel = _player1GamePanel.Get())
        if (RectTransform* rect = panel->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(
                {storyOrMiniGame && onboarding ? 60.0f + kFirstLessonShift : 60.0f, rect->AnchoredPosition().y});
    // The opponent's panel, turned round for a second player who sits opposite, turns about its own middle and
    // so stays in its corner; upright it hangs from the top left.
    if (PlayerGamePanel* panel = _player2GamePanel.Get())
        if (RectTransform* rect = panel->GetComponent<RectTransform>()) {
            const Vector2 size = rect->SizeDelta();
            if (player2ProfileData._rotate180) {
                rect->SetAnchors({1, 1}, {1, 1});
                rect->SetPivot({0.5f, 0.5f});
                // The pivot is now the middle, so half the size is added to the margin of 60. A
                // 760 by 260 panel has its middle at (-440, -190) from the top right anchor, and a
                // half turn about that point covers the same rectangle.
                rect->SetAnchoredPosition({-60 - size.x / 2, -60 - size.y / 2});
            } else {
                rect->SetAnchors({0, 1}, {0, 1});
                rect->SetPivot({0, 1});
                rect->SetAnchoredPosition({60, -60});
            }
        }
    // Online, the panels follow the session's player numbers: the bottom one the local player, the top one the
    // duel's opponent.
    const bool online = gameMode == eGameMode::MULTIPLAYER || gameMode == eGameMode::MULTIPLAYER_3PLUS;
    if (PlayerGamePanel* panel = _player1GamePanel.Get()) {
        panel->Configure(player1ProfileData);
        // This follows Configure, which starts the chat with whatever number the panel already
        // holds; the setter then turns the chat and chaos effects to this number and hides the
        // offline frost.
        if (online) panel->_pRemotePlayerNumber(OnlineMatch::Get().LocalPlayerNumber());
    }
    if (PlayerGamePanel* panel = _player2GamePanel.Get()) {
        panel->Configure(player2ProfileData);
        // With three or more players the top panel is given no number here, as there is no single
        // opponent to follow.
        if (gameMode == eGameMode::MULTIPLAYER)
            if (std::optional<OnlineMatch::Opponent> opponent = OnlineMatch::Get().DuelOpponent())
                panel->_pRemotePlayerNumber(opponent->playerNumber);
    }
}

void ScreenLayerPlayerGamePanels::OnShowScreen() {
    ScreenBaseProject<ScreenLayerPlayerGamePanels>::OnShowScreen();
    // Without the move, just the canvas sorting is restored, at once; position and scale are left
    // alone.
    PushCoinsBack(false);
}

void ScreenLayerPlayerGamePanels::OnExitScreen() {
    ScreenBaseProject<ScreenLayerPlayerGamePanels>::OnExitScreen();
    PushCoinsBack(false);
    for (PlayerGamePanel* panel : {_player1GamePanel.Get(), _player2GamePanel.Get()})
        if (panel) panel->ShutDownAfterMatch();
}

void ScreenLayerPlayerGamePanels::CoinExplosion(int totalCoinValue, int numCoins, Vector2 worldStartPos,
                                                std::function<void()> onComplete, SceneObject* parentTransform) {
    PlayerCoinDisplay* display = _coinDisplay.Get();
    if (!display) {
        // With no display there is nothing to fly to, but the caller still gets its completion
        // call and can carry on.
        if (onComplete) onComplete();
        return;
    }
    // The display must already include the coins about to fly. Their total is taken off first and
    // every landing adds its coin's value back: from 120 with a total of 20 it drops to 100, then
    // four coins of 5 bring it to 120 again.
    display->_pDisplayValue(display->_pDisplayValue() - totalCoinValue);
    Vector2 end{};
    if (RectTransform* rect = _rectTransCoins.Get()) end = rect->WorldBounds().Center();
    Ref<PlayerCoinDisplay> target = display;
    UIData::CoinExplosion(
        totalCoinValue, numCoins, {worldStartPos.x, worldStartPos.y, 0}, {end.x, end.y, 0},
        parentTransform ? *parentTransform : Object(),
        [target](FloatingCoin& coin) {
            // Coins may land after this function has returned, so the display is held by Ref and
            // tested at each landing.
            PlayerCoinDisplay* shown = target.Get();
            if (!shown) return;
            shown->_pDisplayValue(shown->_pDisplayValue() + coin._pCoinValue());
            shown->Ping();
            if (SoundFacade* sound = SoundFacade::_pInstance())
                if (Voice* clink = sound->PlayOneShotSFX("GUI_COIN_CLINK")) clink->SetPitch(Random::Range(0.8f, 1.1f));
        },
        std::move(onComplete));
}

void ScreenLayerPlayerGamePanels::BringCoinsToFront(std::optional<Vector2> screenPos) {
    SceneObject* coins = _sceneObjectCoins.Get();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!coins || !facade) return;
    facade->SetToPopupLayerAndBringToFront(coins);
    RectTransform* rect = _rectTransCoins.Get();
    RectTransform* home = _rectTransCoinsBase.Get();
    // Without a point the display is only raised to the popup layer and stays where it is.
    if (!screenPos || !rect || !home) return;
    // The display's middle goes to the point: its anchored position is measured from its anchor, not from its
    // home's pivot, so it moves by how far its middle stands from the point.
    const Vector2 to =
        rect->AnchoredPosition() + home->WorldToLocal(*screenPos) - home->WorldToLocal(rect->WorldBounds().Center());
    // Stops a push back that is still under way, whose tweens would pull the display the other
    // way.
    Tweens::Kill(rect->Object());
    // The axes are separate tweens because x has an easing of its own, which bends the path. Each
    // setter reads the other axis afresh, so neither overwrites the other's progress.
    Tweens::To([rect] { return rect->AnchoredPosition().x; },
               [rect](float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); }, to.x, 0.3)
        .SetEase(Ease::InCubic)
        .SetTarget(rect->Object());
    Tweens::To([rect] { return rect->AnchoredPosition().y; },
               [rect](float y) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, y}); }, to.y, 0.3)
        .SetTarget(rect->Object());
    Tweens::Scale(rect->Object(), 1.6f, 0.3).SetEase(Ease::OutCubic).SetTarget(rect->Object());
}

void ScreenLayerPlayerGamePanels::PushCoinsBack(bool move) {
    SceneObject* coins = _sceneObjectCoins.Get();
    RectTransform* rect = _rectTransCoins.Get();
    if (!coins || !rect) return;
    // This may run when the tween ends, so it looks up the facade and tests the coins at that
    // moment.
    auto reset = [coins = Ref<SceneObject>(coins)] {
        if (ScreenFacade* facade = ScreenFacade::Instance(); facade && coins)
            facade->ResetCanvasSorting(coins.Get(), true);
    };
    if (!move) {
        reset();
        return;
    }
    Tweens::Kill(rect->Object());
    Tweens::To([rect] { return rect->AnchoredPosition().x; },
               [rect](float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); }, 0, 0.3)
        .SetEase(Ease::InCubic)
        .SetTarget(rect->Object());
    Tweens::To([rect] { return rect->AnchoredPosition().y; },
               [rect](float y) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, y}); }, 0, 0.3)
        .SetTarget(rect->Object());
    // The sorting is reset when the shrinking ends, not before, which keeps the display in the
    // popup layer on its way home.
    Tweens::Scale(rect->Object(), 1, 0.3).SetTarget(rect->Object()).OnComplete(reset);
}
