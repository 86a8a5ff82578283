#pragma once
// The screen every card round is played on: the opponent's card at the top, the local player's at the bottom,
// with its layers (countdown, clock, panels, banner, progress bars, projectiles, background, fast-match banner)
// around them. It never judges a tap and keeps no score: the round decides, calls the operations below and
// polls the completion flags; the screen and its layers read the round through its static properties.
//
//     ScreenGame::_pInstance()->Configure(eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC, &level);
//     // the flow shows the screen; the round deals through `IRoundScreen`
//
// The behaviour is spread by topic: configuration, show and exit here; the deal and move animations in
// screen_game_cards.cpp; match feedback, undo and leaving in screen_game_feedback.cpp; the look in
// screen_game_layout.cpp.
#include "gameplay/round/controller_round.h"
#include "gameplay/round/round_screen.h"
#include "ui/screens/screen_base_project.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class AIFinger;
class CanvasGroup;
class Label;
class Picture;
class PlayerGamePanel;
class ProjectButton;
class RectTransform;
struct PlayerProfilePanelData;

class ScreenGame : public ScreenBaseProject<ScreenGame>, public IRoundScreen {
public:
    QUIBBO_NESTED_ENUM(eKeepPlayingEmoji, int, KEEP_PLAYING_MATCHES = 0, KEEP_PLAYING_HEALTH = 1, KEEP_PLAYING_TIME = 2,
                       UNDO_LAST_AI_MOVE = 3)

    // --- Configuration and lifecycle ---
    // Before the transition into a round. `level` is the story level (none outside story mode and in
    // onboarding); `musicOveride` replaces the chosen music in season-event rounds.
    void Configure(eGameMode gameMode, eGameRules gameRules, const Level* level, const std::string& musicOveride = {});
    // The same with the level's values already read (rounds without story content, and tests).
    void Configure(eGameMode gameMode, eGameRules gameRules, const RoundLevel* level,
                   const std::string& musicOveride = {});
    void OnNewScreensRegistered() override;
    void OnCountDownFinish();
    void StartGameMusic();
    void OnSettingsDisplayed();
    void OnSettingsHidden();
    void SetOnboardingText(const std::string& text);
    void HideOnboardingText();
    void PulseStarProgress();
    void PulsePlayer1Score();
    static RectTransform* GetPlayer1HealthTransform();
    static RectTransform* GetPlayer2HealthTransform();
    void InitialiseEventIntro() {}

    // --- Forwarders to the layers ---
    void UpdateStarProgress(bool force);
    void UpdateSurvivalProgress(bool force);
    void SetStars(int numStars);
    void SetDesiredSurvivalMatches(int matches);
    bool IsSurvivalMatchesDesiredValue() const;
    void InitialiseTimerPosition();
    void SetBackgroundBlurred(bool blurred, bool crossfade);

    // --- Cards (screen_game_cards.cpp) ---
    Card* TopCard() override { return _cardTop.Get(); }
    Card* BottomCard() override { return _cardBottom.Get(); }
    void DealBottomCard(bool firstDeal, int numSymbols, Card* baseCard) override;
    void DealTopCard(bool firstDeal, int numSymbols, Card* baseCard, bool fromSide) override;
    void MoveTopCardDown(bool instanceChest, bool chestOpened) override;
    void MoveBottomCardUp() override;
    void ReturnBottomCardToDeck() { ReturnCardToDeck(_cardBottom.Get()); }
    void ReturnTopCardToDeck() { ReturnCardToDeck(_cardTop.Get()); }
    void ReturnCardToDeck(Card* card);
    void DestroyBottomCard() { DestroyCard(_cardBottom.Get()); }
    void DestroyTopCard() { DestroyCard(_cardTop.Get()); }
    void DestroyCard(Card* card);
    void DestroyPersistingCards();
    void InitialiseKeepPlaying() override;
    void CardOrder(int cardTopOrder, int cardBottomOrder) override;
    void SetPlayer1GlowActive(bool active) override;
    void StartComplete(const std::string& stringComplete) override;

    bool _pDealtCard() const override { return _dealtCard; }
    void _pDealtCard(bool dealt) override { _dealtCard = dealt; }
    bool _pEnableCardRotation() const { return _enableCardRotation; }
    void _pEnableCardRotation(bool enabled) override;
    bool _pMovedTopCardUp() const { return _movedTopCardUp; }
    void _pMovedTopCardUp(bool moved);
    bool _pMovedTopCardDown() const override { return _movedTopCardDown; }
    void _pMovedTopCardDown(bool moved) override;
    bool _pMovedBottomCardUp() const override { return _movedBottomCardUp; }
    void _pMovedBottomCardUp(bool moved) override;
    // Raised when the round (or a networked match) writes true to a moved flag.
    static Event<>& _OnCardMoveComplete();

    // --- Feedback, undo and leaving (screen_game_feedback.cpp) ---
    void MatchImage(const std::string& matchingSymbolID, Card* card1, Card* card2, eLocalPlayer player) override;
    void MatchBattleProjectile(const std::string& matchingSymbolID, Card* cardTop, Card* cardBottom,
                               eLocalPlayer player, float multiplier);
    void MatchStarsProjectile(const std::string& matchingSymbolID, Card* cardBottom, float score);
    void KeepPlayingAIEmoji(eKeepPlayingEmoji type);
    void InitialiseTamsisBonus() { _tamsisBonusAmount = 0; }
    void SetUndoCost(int cost) override;
    void EnableUndoButton(bool enable) override;
    void OnBtnUndo();
    void QueuedUndo();
    void UndoLastAIWin() override;
    static bool IsUndoButtonInteractable();
    void OnDeviceBackButtonPressed(bool& handled) override;
    void OnBtnLeaveGame();
    void SendQuitGameAnalytics();

    // --- Layers the round drives ---
    void StartCountDown() override;
    bool _pCountDownActive() const override;
    bool _pCompleteActive() const override;
    void SetTime(float seconds, bool lowTimePulse) override;
    IOpponentFinger* Finger() override;

    // --- Properties ---
    RectTransform* _pRectTransCardBottom() const { return _rectTransCardBottom.Get(); }
    SceneObject* _pTransCardBottom() const { return _transCardBottomTransform.Get(); }
    SceneObject* _pTransCardTop() const { return _transCardTopTransform.Get(); }
    AIFinger* _pAIFinger() const { return _aiFinger.Get(); }
    bool _pDoingEventIntro() const { return _doingEventIntro; }
    bool _pShowBackgroundLayer() const { return _showBackgroundLayer; }
    void _pShowBackgroundLayer(bool show) { _showBackgroundLayer = show; }
    bool _pDontUnloadAddressedAssetsOnNextExitScreen() const { return _dontUnloadOnNextExit; }
    void _pDontUnloadAddressedAssetsOnNextExitScreen(bool keep) { _dontUnloadOnNextExit = keep; }
    PlayerGamePanel* _pPlayer1Profile() const;
    PlayerGamePanel* _pPlayer2Profile() const;
    float _pCardTopScale() const { return _cardTopScale; }
    float _pCardBottomScale() const { return _cardBottomScale; }
    float _pCardYSpacing() const { return _cardYSpacing; }
    const std::string& _pCardToUndo() const { return _cardToUndo; }
    eGameMode _pGameMode() const { return _gameMode; }

    // Builds the in-game screen and its layers under `parent` (the scene root when none), inactive, as the
    // screen list builds them, and gives every one of them for registering with the screen facade.
    static ScreenGame& Create(SceneObject* parent, std::vector<ScreenBase<>*>& screens);
    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnUpdate() override;

private:
    // screen_game_cards.cpp
    Card* DealCopy(SceneObject& holder, int numSymbols, Card* baseCard);
    void AddGoldenCardComponent(Card* card);
    void UpdateCardRotation(float dt);
    void Retire(Card* card);
    // screen_game.cpp
    void FillPanels(PlayerProfilePanelData& player1, PlayerProfilePanelData& player2, bool hasOpponent);
    bool IsOnboardingFlow() const;
    bool IsLandscape() const;

    // --- Authored references (BuildLayout) ---
    Ref<RectTransform> _rectTransCardBottom, _rectTransCardTop;
    Ref<SceneObject> _transCardBottomTransform, _transCardTopTransform, _transCardOldTransform;
    Ref<Canvas> _canvasCardBottom, _canvasCardTop;
    Ref<CanvasGroup> _canvasGroupCardBottom, _canvasGroupCardTop, _canvasGroupCardOld;
    Ref<SceneObject> _sceneObjectCardBottomGlow;
    Ref<SceneObject> _sceneObjectAIFinger;
    Ref<AIFinger> _aiFinger;
    Ref<SceneObject> _sceneObjectOnboarding;
    Ref<Label> _txtOnboarding;
    std::array<Ref<SceneObject>, 2> _sceneObjectImgMatch;
    std::array<Ref<Picture>, 2> _imgMatch;
    std::string _sprKeepPlayingEmojiMatches = "noto/face-with-monocle";
    std::string _sprKeepPlayingEmojiHealth = "noto/face-with-steam-from-nose";
    std::string _sprKeepPlayingEmojiTime = "noto/anxious-face-with-sweat";
    std::string _sprKeepPlayingEmojiUndo = "noto/angry-face";
    Ref<RectTransform> _rectTransPlayer1Score;
    // The template of the golden-card overlay laid under every dealt card's symbols.
    std::string _sceneObjectGoldenCard = "GoldenCardOverlay";
    Ref<ProjectButton> _btnUndo;
    Ref<SceneObject> _sceneObjectUndoCost;

    // --- Round configuration and state ---
    eGameMode _gameMode = eGameMode::INVALID;
    eGameRules _gameRules = eGameRules::CLASSIC;
    std::optional<RoundLevel> _level;
    std::string _musicOveride;
    Ref<Card> _cardBottom, _cardTop;
    std::string _cardToUndo;
    Vector3 _cardToUndoRotations{0, 0, 0};
    float _cardTopScale = 1, _cardBottomScale = 1.3f;
    float _cardYSpacing = 1250;
    bool _movedTopCardUp = false, _movedTopCardDown = false, _movedBottomCardUp = false, _dealtCard = false;
    bool _enableCardRotation = false;
    float _cardTopRotationSpeed = 0, _cardBottomRotationSpeed = 0;
    bool _showStarProgress = false;
    bool _showBackgroundLayer = true;
    bool _topCardEnabledOnSettings = true, _bottomCardEnabledOnSettings = true;
    bool _doingEventIntro = false;
    int _tamsisBonusAmount = 0;
    bool _dontUnloadOnNextExit = false;
    bool _hasOpponent = false;
    // The round's score when the star bar last took it as its target.
    float _lastRoundScore = -1;
};
