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
#include "content/config/remote_player.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/round_screen.h"
#include "ui/loading/addressed_assets.h"
#include "ui/screens/screen_base_project.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AIFinger;
class CanvasGroup;
class ChaosBlizzard;
class ChaosBubble;
class ChaosButton;
class ChaosClouds;
class ClipPlayer;
class ChaosLightning;
class ChaosWhirlpool;
class ChaosWhoosh;
class FxIceBeam;
class SurvivalTree;
class PowerUpButton;
class PowerUpHammer;
class PowerUpWand;
class Label;
class MultiplayerGame;
class Picture;
class PlayerGamePanel;
class ProjectButton;
class RectTransform;
struct PlayerProfilePanelData;
namespace theme {
class Node;
}

class ScreenGame : public ScreenBaseProject<ScreenGame>, public IRoundScreen {
public:
    // --- Configuration and lifecycle ---
    // Before the transition into a round. `level` is the story level (none outside story mode and in
    // onboarding); `musicOveride` replaces the chosen music in season-event rounds.
    void Configure(eGameMode gameMode, eGameRules gameRules, const Level* level, const std::string& musicOveride = {});
    // The same with the level's values already read (rounds without story content, and tests).
    void Configure(eGameMode gameMode, eGameRules gameRules, const RoundLevel* level,
                   const std::string& musicOveride = {});
    // A season's boss round: the boss is player 2.
    void Configure(eGameMode gameMode, eGameRules gameRules, const Level* level, const EventSeason* eventSeason,
                   const std::string& musicOveride);
    // Starts the configured round as soon as the table is its screen: at once when it is already, else on the
    // table's next show, heard for as long as `owner` lives.
    static void StartRoundOnceShown(const Tracked& owner);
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
    Card* _pCardTop() override { return _cardTop.Get(); }
    Card* _pCardBottom() override { return _cardBottom.Get(); }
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
                               eLocalPlayer player, float multiplier) override;
    void MatchStarsProjectile(const std::string& matchingSymbolID, Card* cardBottom, float score) override;
    void KeepPlayingAIEmoji(eKeepPlayingEmoji type) override;
    // The picture that flies the match, or the opponent's reaction, to a player's panel.
    const Picture* _pMatchImage() const { return _imgMatch[0].Get(); }
    void InitialiseTamsisBonus() override { _tamsisBonusAmount = 0; }
    // The golden card's coins fly from the matched symbol into the round's coin display; the round pays them.
    void GiveTamsisBonus(SceneObject* symbol, int coins) override;
    void SetUndoCost(int cost) override;
    void EnableUndoButton(bool enable) override;
    void OnBtnUndo();
    void QueuedUndo();
    void UndoLastAIWin() override;
    static bool IsUndoButtonInteractable();
    void OnDeviceBackButtonPressed(bool& handled) override;
    void OnBtnLeaveGame();
    // Closes the question whether to leave the round, where it still shows: the round has ended under it.
    static void CloseLeaveQuestion();
    void SendQuitGameAnalytics();

    // --- Power-ups (powerups/screen_game_power_ups.cpp); index 0 is player 1's card, 1 player 2's ---
    void InitialisePowerUps();
    void StartPowerUpHammer(int index, Card* card);
    void StartPowerUpWand(int index, Card* card);
    void DeactivateHammerPowerUp(int index) override;
    void DeactivateWandPowerUp(int index);
    bool IsPowerUpHammerActive(int index) const override;
    bool IsPowerUpWandActive(int index) const override;
    // Neither the countdown nor the complete banner shows, and the round waits for a tap.
    bool CanUsePowerUps() const;
    // Fires the freeze beam from `from` (player 1's banner when none) at the opponent, or at the clock.
    void StartPowerUpIceFX(SceneObject* from, float freezeTime);
    static bool IsPowerUpButtonVisible();
    const std::array<Ref<PowerUpHammer>, 2>& _pPowerUpHammer() const { return _powerUpHammer; }
    const std::array<Ref<PowerUpWand>, 2>& _pPowerUpWand() const { return _powerUpWand; }
    PowerUpButton* _pPowerUpButton() const { return _btnPowerUp.Get(); }

    // --- Chaos effects (chaos/screen_game_chaos.cpp), always on the local player's card ---
    // Upright, the band at the window's foot between the player's own panel and the round buttons of its right
    // corner, under the bottom card, in canvas units: a message standing there covers neither card. None while the
    // cards stand side by side.
    std::optional<Rect> UprightFootRoom() const;
    // Moves `element` to the middle of `room` at the largest scale up to 1 that fits it there, and answers true;
    // answers false and leaves it as it is where it would have to shrink below `smallest`.
    static bool FitInto(RectTransform& element, const Rect& room, float smallest);
    // The two cards' places as discs, rims included, in canvas units: the middle and the radius of each face as it is
    // drawn at its place's scale, the top card's first.
    std::array<std::pair<Vector2, float>, 2> CardDiscs() const;
    // How high the foot of a box across `left` to `right` must stand to keep `gap` clear of both cards' discs.
    float FootClearOfTheCards(float left, float right, float gap) const;
    // The band along the window's top right of `name` (the opponent's name, in canvas units), above both cards, left
    // of the settings button and clear of the blizzard's prompt where it stands there: none where it has no room.
    std::optional<Rect> TopRoomBeside(const Rect& name) const;
    // The showing pieces of a player's panel (its portrait and the name's pill), in canvas units, outlines included.
    static std::vector<Rect> PanelPieces(const PlayerGamePanel& panel);
    void InitialiseChaosClouds();
    void InitialiseChaosBlizzard();
    void InitialiseChaosWhoosh();
    void InitialiseChaosLightning();
    void InitialiseChaosWhirlpool();
    bool StartChaos(eChaosAbility ability) override;
    void DeactivateChaosLightning() override;
    ChaosClouds* _pChaosClouds() const { return _chaosClouds.Get(); }
    ChaosBlizzard* _pChaosBlizzard() const { return _chaosBlizzard.Get(); }
    ChaosWhoosh* _pChaosWhoosh() const { return _chaosWhoosh.Get(); }
    ChaosLightning* _pChaosLightning() const { return _chaosLightning.Get(); }
    ChaosWhirlpool* _pChaosWhirlpool() const { return _chaosWhirlpool.Get(); }
    // The extra spin of the player's card from a whoosh, in degrees a second.
    float _pChaosWhooshValue() const { return _chaosWhooshValue; }
    // The online chaos controls: a new bubble, unless one is out or the button holds an ability; the button takes
    // the ability of a bubble popped at `screenPos`.
    void SpawnChaosBubble();
    void InitialiseChaosButton(Vector2 screenPos, eChaosAbility ability);
    bool _pChaosBubbleActive() const;
    bool _pChaosButtonActive() const;
    ChaosBubble* _pChaosBubble() const { return _chaosBubble.Get(); }
    ChaosButton* _pChaosButton() const { return _chaosButton.Get(); }
    // A networked match starts: the bubble's counts go back to 0.
    void OnMatchStartMp();

    // --- The party match (screen_game_cards.cpp, screen_game_feedback.cpp) ---
    // The opening deal: a card for each of the four places, in player order; the local player's becomes the
    // bottom card, the others' stay listed as in play.
    void DealCardsToAllMpPlayers(bool firstDeal);
    // A remote player's first card has left play: it goes to the used pile.
    void OnMpPlayerBottomCardFinishedWith(int playerNumber);
    // A remote player won the pair: the middle card flies to their panel and goes.
    void MoveTopCardToRemotePlayer(eRemotePlayer player);
    void MatchImageToRemotePlayer(const std::string& matchingSymbolID, Card* card, eRemotePlayer player);
    const std::optional<std::vector<Ref<Card>>>& _pMpInitialDealtCards() const { return _mpInitialDealtCards; }
    // Leaving an online match: the overlay's panels shut down.
    void OnMatchEndMp();
    // Once a show, in an online round: a match or session gone from under the table shows the lost connection.
    void UpdateMpConnection();
    MultiplayerGame* _pMpGameLayer() const { return _mpGameLayer.Get(); }
    // The survival tree's chest opens at the end of a won survival round.
    void OpenSurvivalChest() override;
    SurvivalTree* _pSurvivalTree() const { return _survivalTree.Get(); }
    // Debug text of the dealt cards' deck indices, for the online overlay.
    std::string LogMpInfo();

    // --- Layers the round drives ---
    void StartCountDown() override;
    bool _pCountDownActive() const override;
    bool _pCompleteActive() const override;
    void SetTime(float seconds, bool lowTimePulse) override;
    IOpponentFinger* Finger() override;

    // --- Properties ---
    // The two cards stand side by side: the screens lay out wider than tall.
    bool IsLandscape() const;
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
    void BuildPowerUps(const theme::Node& root);
    void BuildChaosContainers(const theme::Node& root);
    // chaos/screen_game_chaos.cpp
    void LoadChaosEffects();
    // survival/screen_game_survival.cpp
    void LoadSurvivalTree();
    void UnloadSurvivalTree();
    void UnloadChaosEffects();
    void HideActiveChaos();
    void UpdateChaosWhooshSpin(float dt);
    template <typename T>
    void LoadChaos(const AssetReference& assetRef, SceneObject* container, Ref<T>& instance);
    template <typename T>
    void UnloadChaos(const AssetReference& assetRef, Ref<T>& instance);
    void FillPanels(PlayerProfilePanelData& player1, PlayerProfilePanelData& player2, bool hasOpponent);
    bool IsOnboardingFlow() const;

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
    Ref<ClipPlayer> _animOnboarding;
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
    Ref<PowerUpButton> _btnPowerUp;
    std::array<Ref<PowerUpHammer>, 2> _powerUpHammer;
    std::array<Ref<PowerUpWand>, 2> _powerUpWand;
    Ref<FxIceBeam> _fxIceBeam;
    // The chaos effects: each template's address, the container it loads into, and the instance once loaded.
    AssetReference _chaosCloudsAssetRef, _chaosBlizzardAssetRef, _chaosWhooshAssetRef, _chaosLightningAssetRef,
        _chaosWhirlpoolAssetRef;
    Ref<SceneObject> _chaosCloudsContainer, _chaosBlizzardContainer, _chaosWhooshContainer, _chaosLightningContainer,
        _chaosWhirlpoolContainer;
    Ref<MultiplayerGame> _mpGameLayer;
    // The online overlay's root: shown only while the online controller exists.
    Ref<SceneObject> _goMpContent;
    bool _quittingOnLostConnection = false;
    Ref<ChaosClouds> _chaosClouds;
    Ref<ChaosBlizzard> _chaosBlizzard;
    Ref<ChaosWhoosh> _chaosWhoosh;
    Ref<ChaosLightning> _chaosLightning;
    Ref<ChaosWhirlpool> _chaosWhirlpool;
    std::optional<std::vector<Ref<Card>>> _mpInitialDealtCards;
    Ref<ChaosBubble> _chaosBubble;
    Ref<ChaosButton> _chaosButton;
    int _chaosState = 0;  // 0 spinning up, 1 slowing down
    AssetReference _survivalTreeAssetRef;
    Ref<SceneObject> _survivalTreeContainer;
    Ref<SurvivalTree> _survivalTree;
    float _chaosWhooshValue = 0, _chaosWhooshValueDesired = 0, _chaosWhooshSlowValue = 0;

    // --- Round configuration and state ---
    eGameMode _gameMode = eGameMode::INVALID;
    eGameRules _gameRules = eGameRules::CLASSIC;
    std::optional<RoundLevel> _level;
    std::optional<AIPlayer> _seasonBoss;  // the season's boss of a season-event round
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
