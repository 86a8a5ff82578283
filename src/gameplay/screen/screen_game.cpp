/*
 * Sets up and runs the table on which a round is played: card places and sizes, player panels,
 * clock, progress bars, background, power-up, undo button and music. Configure stores the mode,
 * rules and level, which OnShowScreen, OnUpdate and StartGameMusic read later, so it has to run
 * before the table shows. Showing ends by publishing the table as the round's screen, and exiting
 * takes that back. The layers are looked up through their own instances at the moment of use, and
 * a step whose layer is absent is skipped.
 */
#include "gameplay/screen/screen_game.h"

#include "content/config/global_defines.h"
#include "gameplay/powerups/power_up_button.h"

#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "gameplay/effects/ai_finger.h"
#include "gameplay/effects/screen_layer_effects.h"
#include "gameplay/effects/screen_layer_game_projectiles.h"
#include "gameplay/layers/screen_layer_count_down.h"
#include "gameplay/layers/screen_layer_game_background.h"
#include "gameplay/layers/screen_layer_game_complete.h"
#include "gameplay/layers/screen_layer_game_fast_match.h"
#include "gameplay/layers/screen_layer_game_progress_bars.h"
#include "gameplay/layers/screen_layer_timer.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/round/online_match.h"
#include "gameplay/round/round_audio.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_system.h"
#include "services/sound/sound_facade.h"
#include "social/friends/us_friends_controller.h"
#include "social/mail/controller_mail.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/frame/screen_layer_settings_button.h"

#include <memory>

namespace {

// Scale and anchored position of both cards, and the height handed to the fast-match banner.
struct CardLayout {
    float topScale, bottomScale;
    Vector2 top, bottom;
    float fastMatchY;
};

// Where the onboarding bubble stands: in the gap between cards over each other, and above cards side by side, whose
// tops are 750 units above the middle and the window's top at least 1250, where across the middle it covered the
// inner symbols of the player's card.
constexpr Vector2 kOnboardingBetweenCards{0, 130};
constexpr Vector2 kOnboardingAboveSideBySideCards{0, 1000};

// Where the two cards stand and how large, by mode and orientation.
std::optional<CardLayout> LayoutFor(eGameMode mode, const RoundLevel* level, bool onboarding, bool landscape) {
    // The top card stands right and the player's card left on the same line, so the vertical
    // spacing that Configure derives from this layout is 0.
    const CardLayout sideBySide{1.5f, 1.5f, {900, 0}, {-900, 0}, 0};
    switch (mode) {
        case eGameMode::SINGLE_PLAYER_STORY:
            // Onboarding is tested before the level type, so its layout wins over the survival
            // one. In portrait it lifts the top card to 800 instead of 750 and keeps the banner at
            // 0 instead of 230.
            if (onboarding) return landscape ? sideBySide : CardLayout{1.0f, 1.3f, {0, 800}, {0, -500}, 0};
            // Survival keeps its cards one above the other even in landscape, only closer: 700 and
            // -500 are 1200 units apart, against 1400 in portrait.
            if (level && level->_levelType == eLevelType::SURVIVAL)
                return landscape ? CardLayout{1, 1, {0, 700}, {0, -500}, 0} : CardLayout{1, 1, {0, 750}, {0, -650}, 0};
            return landscape ? sideBySide : CardLayout{1.0f, 1.3f, {0, 750}, {0, -500}, 230};
        case eGameMode::LOCAL_MULTIPLAYER: return CardLayout{1.2f, 1.2f, {0, 630}, {0, -630}, 0};
        case eGameMode::MULTIPLAYER:
        case eGameMode::MULTIPLAYER_3PLUS:
            return landscape ? sideBySide : CardLayout{1.2f, 1.2f, {0, 630}, {0, -630}, 0};
        case eGameMode::SEASON_EVENT: return landscape ? sideBySide : CardLayout{1.0f, 1.3f, {0, 750}, {0, -500}, 0};
        // A mode without a layout takes the fixed positions in Configure.
        default: return std::nullopt;
    }
}

// The result can be null, and the callers here test it before use.
template <typename Layer>
Layer* LayerOf() {
    return ScreenBaseProject<Layer>::_pInstance();
}

}  // namespace

// Without a UI system, and for an exactly square layout, the answer is portrait.
bool ScreenGame::IsLandscape() const {
    if (!UiSystem::Exists()) return false;
    const Rect& layout = UiSystem::Current().Frame().layout;
    return layout.width > layout.height;
}

// Either the flow state or the level's own type is enough. It reads _level, so Configure has to
// store the new level before asking.
bool ScreenGame::IsOnboardingFlow() const {
    return ControllerGameFlow::_pGameFlowState() == eGameFlowState::ONBOARDING ||
           (_level && _level->_levelType == eLevelType::ONBOARDING);
}

// The local copy only has to last for this call, because the form it hands over to copies it again
// into _level. Through _storyLevel that copy still points at the caller's level.
void ScreenGame::Configure(eGameMode gameMode, eGameRules gameRules, const Level* level,
                           const std::string& musicOveride) {
    std::optional<RoundLevel> read;
    if (level) read = RoundLevel::From(*level);
    Configure(gameMode, gameRules, read ? &*read : nullptr, musicOveride);
}

// The shared form clears _seasonBoss and fills the panels before any boss is known, so the boss
// has to be set after it and the panels filled and configured a second time. Without a boss, or in
// a mode other than the season event, the shared setup stands as it is.
void ScreenGame::Configure(eGameMode gameMode, eGameRules gameRules, const Level* level, const EventSeason* eventSeason,
                           const std::string& musicOveride) {
    const AIPlayer* boss = eventSeason ? GameData::GetAIPlayer(eventSeason->_pBossID()) : nullptr;
    std::optional<RoundLevel> read;
    if (level) read = RoundLevel::From(*level);
    Configure(gameMode, gameRules, read ? &*read : nullptr, musicOveride);
    if (!boss || gameMode != eGameMode::SEASON_EVENT) return;
    // The boss names player 2 and plays the finger.
    _seasonBoss = *boss;
    // For a season event the shared form marks an opponent but does not initialise the finger, so
    // that happens here.
    if (AIFinger* finger = _aiFinger.Get()) finger->Initialise();
    PlayerProfilePanelData player1, player2;
    FillPanels(player1, player2, _hasOpponent);
    if (auto* panels = LayerOf<ScreenLayerPlayerGamePanels>()) panels->Configure(_gameMode, player1, player2);
}

// Starts the round at once when a screen is already published, and otherwise on the table's next
// show event. With neither a published screen nor a table it does nothing, and no start is
// remembered for later.
void ScreenGame::StartRoundOnceShown(const Tracked& owner) {
    // The table makes itself the round's screen as it shows: starting the round before that would be ignored.
    auto start = [] {
        if (ControllerRound* round = ControllerRound::_pInstance())
            round->SetState(ControllerRound::eState::START_ROUND);
    };
    if (ControllerRound::_pScreen()) return start();
    ScreenGame* table = _pInstance();
    if (!table) return;
    // The callback needs its own subscription id to remove itself, but that id is known only after
    // Subscribe returns. Both sides share this cell, so the callback reads the value assigned to
    // it afterwards.
    auto subscription = std::make_shared<SubscriptionId>(0);
    *subscription = table->_pOnShowScreen.Subscribe(owner, [table, subscription, start] {
        // Removing the subscription first makes this a single start; otherwise each later showing
        // of the table would ask for START_ROUND again.
        table->_pOnShowScreen.Unsubscribe(*subscription);
        start();
    });
}

// The fields are stored before anything else because the helpers called further down read them:
// IsOnboardingFlow uses _level, and FillPanels uses _gameMode, _gameRules, _level and _seasonBoss.
void ScreenGame::Configure(eGameMode gameMode, eGameRules gameRules, const RoundLevel* level,
                           const std::string& musicOveride) {
    _gameMode = gameMode;
    // FillPanels prefers the season's boss to the level's opponent, so one left from an earlier
    // season event would name player 2 in the next round.
    _seasonBoss.reset();
    _gameRules = gameRules;
    _level = level ? std::optional<RoundLevel>(*level) : std::nullopt;
    _musicOveride = musicOveride;
    // Points into the table's own copy rather than at the argument, and is null when the round has
    // no level.
    const RoundLevel* lvl = _level ? &*_level : nullptr;
    bool onboarding = IsOnboardingFlow();
    _hasOpponent = false;
    _showStarProgress = false;
    switch (gameMode) {
        case eGameMode::SINGLE_PLAYER_STORY:
            // A boss level is played without star progress. With no level at all the flag stays
            // false, unless onboarding turns it on below.
            if (lvl) _showStarProgress = lvl->_levelType != eLevelType::BOSS;
            // Only a level marked as played against the computer gets an opponent here;
            // _hasOpponent later decides whether the finger is active and whether player 2's panel
            // is filled.
            if (lvl && lvl->_isAI) {
                _hasOpponent = true;
                if (AIFinger* finger = _aiFinger.Get()) finger->Initialise();
            }
            // Applied after the level's own rule, so onboarding shows the bar even when it has no
            // level.
            if (onboarding) _showStarProgress = true;
            _showBackgroundLayer = !onboarding;
            break;
        case eGameMode::LOCAL_MULTIPLAYER:
        case eGameMode::MULTIPLAYER:
        case eGameMode::MULTIPLAYER_3PLUS: _showBackgroundLayer = true; break;
        case eGameMode::SEASON_EVENT:
            // The boss, when the season names one, is set by the season's form of `Configure`.
            _showBackgroundLayer = true;
            _hasOpponent = true;
            break;
        default: break;
    }
    auto* bars = LayerOf<ScreenLayerGameProgressBars>();
    if (_showStarProgress && bars) bars->InitialiseStarProgress(lvl);
    InitialiseTimerPosition();
    if (_showStarProgress) {
        // The survival bar and the star bar are updated by different calls. The same choice is
        // made again in OnUpdate, there without forcing.
        if (lvl && lvl->_levelType == eLevelType::SURVIVAL)
            UpdateSurvivalProgress(true);
        else
            UpdateStarProgress(true);
    }
    if (SceneObject* finger = _sceneObjectAIFinger.Get()) finger->SetActive(_hasOpponent);

    // The orientation is read here, when the round is configured; the card places are not worked
    // out again in OnUpdate.
    if (auto layout = LayoutFor(gameMode, lvl, onboarding, IsLandscape())) {
        _cardTopScale = layout->topScale;
        _cardBottomScale = layout->bottomScale;
        if (auto* banner = LayerOf<ScreenLayerGameFastMatch>()) banner->Configure(layout->fastMatchY);
        if (RectTransform* top = _rectTransCardTop.Get()) top->SetAnchoredPosition(layout->top);
        if (RectTransform* bottom = _rectTransCardBottom.Get()) bottom->SetAnchoredPosition(layout->bottom);
        // Only the vertical distance counts: story cards at 750 and -500 give 1250, and cards side
        // by side give 0.
        _cardYSpacing = std::abs(layout->top.y - layout->bottom.y);
    } else {
        // The spacing below is written out for these two positions, 700 - (-600) = 1300, so all
        // three have to change together. The card scales keep the values they had.
        if (RectTransform* top = _rectTransCardTop.Get()) top->SetAnchoredPosition({0, 700});
        if (RectTransform* bottom = _rectTransCardBottom.Get()) bottom->SetAnchoredPosition({0, -600});
        _cardYSpacing = 1300;
    }
    // The glow takes the player's card's scale, so this has to come after the layout has set it.
    if (SceneObject* glow = _sceneObjectCardBottomGlow.Get()) glow->SetLocalScale(_cardBottomScale);
    if (SceneObject* bubble = _sceneObjectOnboarding.Get())
        bubble->GetComponent<RectTransform>()->SetAnchoredPosition(IsLandscape() ? kOnboardingAboveSideBySideCards
                                                                                 : kOnboardingBetweenCards);

    if (PowerUpButton* powerUp = _btnPowerUp.Get()) {
        // Switched off first, so a round that fails the conditions below does not keep the button
        // set up for an earlier one.
        powerUp->Configure(false, {}, eLocalPlayer::PLAYER_1);
        const int selected = ControllerPlayerProfile::_pSelectedPowerUp();
        // This looks at the flow state alone, unlike IsOnboardingFlow, so a level of the
        // onboarding type does not by itself rule out the power-up.
        const bool onboardingState = ControllerGameFlow::_pGameFlowState() == eGameFlowState::ONBOARDING;
        // The index is held to 0 to 2 before it picks a name from POWERUPNAMES. A value such as -1
        // leaves the button off, as do mini-game levels and modes other than the story.
        if (gameMode == eGameMode::SINGLE_PLAYER_STORY && !onboardingState &&
            !(lvl && lvl->_levelType == eLevelType::MINI_GAME) && selected >= 0 && selected <= 2)
            powerUp->Configure(true, std::string(GlobalDefines::POWERUPNAMES[selected]), eLocalPlayer::PLAYER_1);
    }
    // A season event has the clock with or without a level, while a story round needs a timed or
    // survival level for it.
    bool timer = gameMode == eGameMode::SEASON_EVENT ||
                 (gameMode == eGameMode::SINGLE_PLAYER_STORY && lvl &&
                  (lvl->_levelType == eLevelType::TIMED || lvl->_levelType == eLevelType::SURVIVAL));
    if (auto* clock = LayerOf<ScreenLayerTimer>()) {
        clock->Configure(timer);
        // On a wide screen with the cards one above the other the top card reaches the top of the screen.
        const RectTransform* top = _rectTransCardTop.Get();
        // Reads the anchor set by the layout above, so it has to follow it. An x of 0 means
        // stacked cards: landscape survival, with its top card at (0, 700), moves the clock to
        // -820, while a top card at x 900 leaves it at 0.
        clock->SetAcross(IsLandscape() && top && top->AnchoredPosition().x == 0 ? -820.0f : 0.0f);
    }
    PlayerProfilePanelData player1, player2;
    FillPanels(player1, player2, _hasOpponent);
    if (auto* panels = LayerOf<ScreenLayerPlayerGamePanels>()) panels->Configure(_gameMode, player1, player2);
    if (bars) bars->Configure(lvl, _showStarProgress);
    if (auto* background = LayerOf<ScreenLayerGameBackground>())
        background->Configure(_gameMode, lvl, _showBackgroundLayer);
}

// Expects freshly constructed panel data: a flag or value not assigned for the current mode keeps
// the default of PlayerProfilePanelData. Names and pictures are set first, and the mode then
// replaces player 2's and chooses what each panel shows.
void ScreenGame::FillPanels(PlayerProfilePanelData& p1, PlayerProfilePanelData& p2, bool hasOpponent) {
    p1._localPlayer = eLocalPlayer::PLAYER_1;
    p2._localPlayer = eLocalPlayer::PLAYER_2;
    p2._name = "PLAYER 2";
    p1._name = ControllerPlayerProfile::_pPlayerName();
    p1._avatarID = ControllerPlayerProfile::_pPlayerAvatarID();
    p1._frameID = ControllerPlayerProfile::_pPlayerFrameID();
    p1._bannerID = ControllerPlayerProfile::_pPlayerBannerID();
    auto opponent = [&] {
        // The season's boss comes first, then the opponent of a level played against the computer.
        // With neither, player 2 keeps the name and health it already has.
        const AIPlayer* ai = _seasonBoss ? &*_seasonBoss : _level && _level->_isAI ? &_level->_aiPlayer : nullptr;
        // A level naming an opponent that the configuration lacks keeps player 2's starting values.
        if (!ai || ai->_pID().empty()) return;
        const CollectionDatas* items = GameData::_pCollections();
        const Avatar* avatar = items ? items->GetAvatar(ai->_avatarID, true) : nullptr;
        // An avatar whose name has no text yet reads as unknown too, rather than as a blank pill.
        std::string name = avatar ? avatar->_pName() : std::string();
        p2._name = name.empty() ? "UNKNOWN" : name;
        p2._avatarID = ai->_avatarID;
        p2._frameID = ai->_frameID;
        p2._bannerID = ai->_bannerID;
        // The opponent's own health becomes the panel's maximum, which shows only where
        // _showHealth is set, as on a boss level.
        p2._maxHealth = static_cast<float>(ai->_pHealth());
    };
    auto secondPlayer = [&] {
        p2._name = ControllerPlayerProfile::_pPlayer2Name();
        p2._avatarID = ControllerPlayerProfile::_pPlayer2AvatarID();
        p2._frameID = ControllerPlayerProfile::_pPlayer2FrameID();
        p2._bannerID = ControllerPlayerProfile::_pPlayer2BannerID();
    };
    const bool boss = _level && _level->_levelType == eLevelType::BOSS;
    switch (_gameMode) {
        case eGameMode::SINGLE_PLAYER_STORY:
            p1._visible = true;
            p1._showRibbon = true;
            if (hasOpponent) {
                opponent();
                p2._visible = true;
                if (boss) {
                    // The player's maximum is fixed at 1000 on a boss level, while the boss's was
                    // taken from its configuration by the opponent() call above.
                    p1._showHealth = true, p1._maxHealth = 1000;
                    p2._showRibbon = true, p2._showHealth = true;
                } else {
                    p1._showScore = true;
                    // An ordinary opponent shows its name and score through flags of their own, so
                    // neither the ribbon nor the health is requested for it.
                    p2._showNameAlternative = true, p2._showAIScore = true;
                }
            } else {
                p1._showScore = true;
            }
            break;
        case eGameMode::LOCAL_MULTIPLAYER:
            p1._visible = p1._showRibbon = true;
            p2._visible = p2._rotate180 = p2._showRibbon = true;
            secondPlayer();
            // Rules other than classic and battle request neither score nor health for two players
            // on one device.
            if (_gameRules == eGameRules::CLASSIC) p1._showScore = p2._showScore = true;
            if (_gameRules == eGameRules::BATTLE) {
                // Both players get the same maximum, the one selected in the round controller, or
                // 1000 while no controller exists.
                float health =
                    ControllerRound::_pInstance() ? ControllerRound::_pInstance()->_pSelectedPlayerHealth() : 1000;
                p1._showHealth = p2._showHealth = true;
                p1._maxHealth = p2._maxHealth = health;
            }
            break;
        case eGameMode::MULTIPLAYER:
            // Until a rival is known, player 2 keeps the name set at the top, and the panel is
            // requested all the same.
            if (std::optional<OnlineMatch::Opponent> rival = OnlineMatch::Get().DuelOpponent()) {
                p2._name = rival->name;
                p2._avatarID = rival->avatarID;
                p2._frameID = rival->frameID;
                p2._bannerID = rival->bannerID;
            }
            p1._visible = p1._showRibbon = p2._visible = p2._showRibbon = true;
            if (_gameRules == eGameRules::BATTLE) {
                p1._showHealth = p2._showHealth = true;
                p1._maxHealth = p2._maxHealth = 250;
            } else {
                p1._showScore = p2._showScore = true;
            }
            break;
        case eGameMode::MULTIPLAYER_3PLUS:
            // With three or more players only player 1's panel is filled in here; player 2's flags
            // stay at their defaults.
            p1._visible = p1._showRibbon = true;
            p1._showScore = _gameRules != eGameRules::BATTLE;
            break;
        case eGameMode::SEASON_EVENT:
            // On the first pass, from the shared Configure, no season boss is set yet. Unless the
            // level itself has an opponent, the name stays PLAYER 2 until the season's form fills
            // the panels again.
            opponent();
            p1._visible = p1._showRibbon = p1._showScore = true;
            p2._visible = p2._showRibbon = p2._showScore = true;
            break;
        default:
            // A mode not handled above drops the profile's name and pictures that were filled in
            // at the top.
            p1._name = "PLAYER 1";
            p1._avatarID.clear();
            p1._frameID.clear();
            p1._bannerID.clear();
            break;
    }
    // The ribbon shows exactly when the panel does.
    p1._showRibbon = p1._visible;
}

void ScreenGame::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenGame>::OnNewScreensRegistered();
    // A layer without an instance is left out rather than added as null.
    for (ScreenBase<>* layer : std::initializer_list<ScreenBase<>*>{
             LayerOf<ScreenLayerSettingsButton>(), LayerOf<ScreenLayerEffects>(), LayerOf<ScreenLayerBackground>(),
             LayerOf<ScreenLayerCountDown>(), LayerOf<ScreenLayerTimer>(), LayerOf<ScreenLayerPlayerGamePanels>(),
             LayerOf<ScreenLayerGameComplete>(), LayerOf<ScreenLayerGameProgressBars>(),
             LayerOf<ScreenLayerGameProjectiles>(), LayerOf<ScreenLayerGameBackground>(),
             LayerOf<ScreenLayerGameFastMatch>()})
        if (layer) AddLayer(layer);
    // The onboarding lesson pulses the player's score, which stands on the player's panel.
    if (PlayerGamePanel* panel = _pPlayer1Profile()) _rectTransPlayer1Score = panel->GetScoreTransform();
}

// Resets what an earlier round may have left on the table, using the mode, rules and level stored
// by Configure, and publishes the table to the round as its last step.
void ScreenGame::OnShowScreen() {
    ScreenBaseProject<ScreenGame>::OnShowScreen();
    DestroyPersistingCards();
    const eGameFlowState flow = ControllerGameFlow::_pGameFlowState();
    if (auto* menu = LayerOf<ScreenLayerBackground>()) {
        menu->EnableImages(ControllerGameFlow::IsInMpState() || flow == eGameFlowState::ONBOARDING);
        ScreenLayerBackground::eColor colour = ScreenLayerBackground::eColor::BLUE;
        // Only the multiplayer round takes its colour from the rules; the other flow states stay
        // blue. Rules outside the three named ones give yellow.
        if (flow == eGameFlowState::GAME_ROUND_MP)
            colour = _gameRules == eGameRules::CLASSIC  ? ScreenLayerBackground::eColor::ORANGE
                     : _gameRules == eGameRules::CHAOS  ? ScreenLayerBackground::eColor::BLUE
                     : _gameRules == eGameRules::BATTLE ? ScreenLayerBackground::eColor::GREEN
                                                        : ScreenLayerBackground::eColor::YELLOW;
        menu->SetColor(colour);
    }
    if (auto* settings = LayerOf<ScreenLayerSettingsButton>()) {
        if (_gameMode == eGameMode::LOCAL_MULTIPLAYER)
            settings->SetToMiddleRight();
        else
            settings->SetToTopRight();
    }
    // The round reads the flags below as animations that have landed, so a true value left from
    // the last round would pass for a finished deal or move.
    _cardBottom = nullptr;
    _cardTop = nullptr;
    _movedTopCardUp = _movedTopCardDown = _movedBottomCardUp = _dealtCard = false;
    // Handing over the callback here is what later blurs the background and starts the music, once
    // the countdown has ended.
    if (auto* countDown = LayerOf<ScreenLayerCountDown>())
        countDown->InitialiseCountDown(_gameMode, [this] { OnCountDownFinish(); });
    _pEnableCardRotation(false);
    InitialisePowerUps();
    LoadChaosEffects();
    if (SceneObject* overlay = _goMpContent.Get()) overlay->SetActive(OnlineMatch::Get().SessionExists());
    LoadSurvivalTree();
    if (UsFriendsController* friends = UsFriendsController::_pInstance()) {
        const eGameMode mode = _gameMode;
        // A season event reports no activity to friends, and both online modes report the same
        // one.
        if (mode == eGameMode::SINGLE_PLAYER_STORY || mode == eGameMode::LOCAL_MULTIPLAYER ||
            mode == eGameMode::MULTIPLAYER || mode == eGameMode::MULTIPLAYER_3PLUS)
            friends->UpdateActivityLocally(CloudAvailability::ONLINE,
                                           mode == eGameMode::SINGLE_PLAYER_STORY ? eFriendActivity::PLAYING_SP
                                           : mode == eGameMode::LOCAL_MULTIPLAYER ? eFriendActivity::PLAYING_OFFLINE_MP
                                                                                  : eFriendActivity::PLAYING_ONLINE_MP,
                                           true, false);
    }
    // New mail waits while two players share the screen or play online.
    if (OnlineMatch::Get().InNetworkMatch() || _gameMode == eGameMode::LOCAL_MULTIPLAYER)
        ControllerMail::_pInstance()->AddDisableNotificationPopupsRequest(*this);
    for (auto& image : _sceneObjectImgMatch)
        if (SceneObject* object = image.Get()) object->SetActive(false);
    if (SceneObject* bubble = _sceneObjectOnboarding.Get()) bubble->SetActive(IsOnboardingFlow());
    // Puts the bubble in the opening pose of its entry clip, so that it does not stand in the pose
    // where its last clip ended before the first text arrives.
    if (ClipPlayer* anim = _animOnboarding.Get()) anim->Sample("OnboardingTextIn", 0);
    // The start sound depends on a level, so rounds without one, such as online matches, begin
    // without it.
    if (_level)
        RoundAudio::PlayOneShot(_level->_levelType == eLevelType::BOSS ? "GUI_MATCH_START_CAMPAIGN_BOSS"
                                                                       : "GUI_MATCH_START_CAMPAIGN");
    // The table starts with a sharp background and no cross-fade; OnCountDownFinish blurs it.
    SetBackgroundBlurred(false, false);
    _doingEventIntro = false;
    if (ProjectButton* undo = _btnUndo.Get()) {
        // A feature unlocked this session waits until its unlock message has left the queue.
        undo->Object().SetActive(_gameMode == eGameMode::SINGLE_PLAYER_STORY && !IsOnboardingFlow() &&
                                 ControllerPermissions::CheckPermission(eFeature::UNDO) &&
                                 !ControllerPermissions::FeatureUnlockedContains(eFeature::UNDO));
        // The button is given its cost here but starts out not interactable; the round turns undo
        // on through EnableUndoButton.
        undo->SetCoinCost(100, false);
        undo->_pInteractable(false);
    }
    if (SceneObject* tag = _sceneObjectUndoCost.Get()) tag->SetActive(false);
    // Brings all three card groups back to full opacity, whatever alpha the previous round left on
    // them.
    for (auto& group : {_canvasGroupCardBottom, _canvasGroupCardTop, _canvasGroupCardOld})
        if (CanvasGroup* g = group.Get()) g->SetAlpha(1);
    SetPlayer1GlowActive(false);
    // No round starts at -1, so the first update passes the score on to the bar even when it is 0.
    _lastRoundScore = -1;
    OnlineMatch::Get().ShowOverlay(_mpGameLayer.Get());
    _quittingOnLostConnection = false;
    // Comes after the table's own state has been reset, because the round stands still without a
    // screen and may use this one as soon as it is published.
    ControllerRound::_pScreen(this);
}

// Undoes what showing the table set up: the mail request, the background images, the settings
// button's place, the online overlay, loaded effects, cards and the published screen.
void ScreenGame::OnExitScreen() {
    ScreenBaseProject<ScreenGame>::OnExitScreen();
    // Called on every exit, also after rounds that added no request of their own.
    if (ControllerMail* mailbox = ControllerMail::_pExisting()) mailbox->RemoveDisableNotificationPopupsRequest(*this);
    if (auto* menu = LayerOf<ScreenLayerBackground>()) menu->EnableImages(true);
    if (auto* settings = LayerOf<ScreenLayerSettingsButton>()) settings->SetToTopRight();
    // The screen's own delayed sounds and music go with it.
    OnMatchEndMp();
    OnlineMatch::Get().ExitOverlay(_mpGameLayer.Get());
    // Cancels the delayed music start that OnCountDownFinish ties to this screen. Without this,
    // leaving within 0.55 s of the countdown's end would let the round's music start after the
    // table is gone.
    Tweens::Kill(*this);
    // The flag spares the chaos effects and the survival tree for a single exit. It is cleared
    // here, so the exit after that unloads them again.
    if (_dontUnloadOnNextExit)
        _dontUnloadOnNextExit = false;
    else {
        UnloadChaosEffects();
        UnloadSurvivalTree();
    }
    DestroyPersistingCards();
    // Only the table that is still published withdraws itself; clearing without the test could
    // take away a screen that has replaced it.
    if (ControllerRound::_pScreen() == this) ControllerRound::_pScreen(nullptr);
}

void ScreenGame::OnUpdate() {
    ScreenBaseProject<ScreenGame>::OnUpdate();
    // Nothing below runs while the table is not showing, so neither the cards nor the bars move
    // then.
    if (!_pIsShowing()) return;
    UpdateCardRotation(static_cast<float>(Time::Delta()));
    // A whoosh spins the player's card in every round, online ones too, which have no level.
    UpdateChaosWhooshSpin(static_cast<float>(Time::Delta()));
    UpdateMpConnection();
    // Rotation, spin and the connection check above run in every round; the rest only feeds the
    // progress bar.
    if (!_showStarProgress) return;
    // The bar follows the round's score: each change sets the bar's target.
    if (auto* bars = LayerOf<ScreenLayerGameProgressBars>())
        if (ControllerRound* round = ControllerRound::_pInstance()) {
            bool survival = _level && _level->_levelType == eLevelType::SURVIVAL;
            // Matches are handed over on every frame, unlike the score, which is compared with the
            // last one sent.
            if (survival) bars->SetDesiredSurvivalMatches(static_cast<float>(ControllerRound::_pPlayer1Matches()));
            if (round->_pPlayer1Score() != _lastRoundScore) {
                _lastRoundScore = round->_pPlayer1Score();
                bars->SetDesiredScore(_lastRoundScore);
            }
        }
    // Runs after the targets are set, so a score that changed in this frame already counts in this
    // update.
    if (_level && _level->_levelType == eLevelType::SURVIVAL)
        UpdateSurvivalProgress(false);
    else
        UpdateStarProgress(false);
}

void ScreenGame::OnCountDownFinish() {
    if (auto* background = LayerOf<ScreenLayerGameBackground>()) background->SetBackgroundBlurred(true, true);
    // The delay captures this screen, so it is given the screen as its target; that is how
    // OnExitScreen can cancel it with the screen's other tweens.
    Tweens::DelayedCall(0.55, [this] { StartGameMusic(); }).SetTarget(*this);
}

// The regular track is the starting choice and stays for a season event without an override, an
// ordinary story level and a boss whose id is not listed below.
void ScreenGame::StartGameMusic() {
    std::string music = "MUSIC_GAME_REGULAR";
    if (_gameMode == eGameMode::SEASON_EVENT && !_musicOveride.empty()) {
        music = _musicOveride;
    } else if (_gameMode == eGameMode::SINGLE_PLAYER_STORY && _level && _level->_levelType == eLevelType::BOSS) {
        // Compared with fixed ids, so a new boss needs a line here to get a track of its own.
        const std::string& id = _level->_aiPlayer._pID();
        if (id == "VARROW_BOSS") music = "MUSIC_GAME_VARROW";
        if (id == "DARKCLOUDFIEND_BOSS") music = "MUSIC_GAME_DARKCLOUDFIEND";
        if (id == "KELPMAW_BOSS") music = "MUSIC_GAME_KELPMAW";
        if (id == "SNOWMONSTERS_BOSS") music = "MUSIC_GAME_SNOWMONSTERS";
        if (id == "SINGLE_BOSS") music = "MUSIC_GAME_SINGLE";
    }
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayMusic(music, 0, true, false);
}

// Hides both cards and remembers whether each was active, so that closing the settings does not
// reveal a card that was hidden before. It has to alternate with OnSettingsHidden: a second call
// in between would record the cards it had hidden itself as inactive.
void ScreenGame::OnSettingsDisplayed() {
    if (Card* card = _cardTop.Get()) {
        // Read before the card is switched off on the next line; afterwards it would be false
        // every time.
        _topCardEnabledOnSettings = card->Object().IsActiveSelf();
        card->Object().SetActive(false);
    }
    if (Card* card = _cardBottom.Get()) {
        _bottomCardEnabledOnSettings = card->Object().IsActiveSelf();
        card->Object().SetActive(false);
    }
}

void ScreenGame::OnSettingsHidden() {
    if (Card* card = _cardTop.Get()) card->Object().SetActive(_topCardEnabledOnSettings);
    if (Card* card = _cardBottom.Get()) card->Object().SetActive(_bottomCardEnabledOnSettings);
}

// The bubble is activated before its clip plays, and the clip is stopped first so that a new text
// enters from the beginning even while the last one is still moving. An empty text still shows the
// bubble but makes no sound.
void ScreenGame::SetOnboardingText(const std::string& text) {
    if (Label* label = _txtOnboarding.Get()) label->SetText(text);
    if (SceneObject* bubble = _sceneObjectOnboarding.Get()) bubble->SetActive(true);
    if (ClipPlayer* anim = _animOnboarding.Get()) {
        anim->Stop(true);
        anim->Play("OnboardingTextIn");
    }
    if (!text.empty()) RoundAudio::PlayOneShot("GUI_FTUE_SPEECH_BUBBLE");
}

// Only plays the exit clip; the bubble object stays active, and the next text plays the entry clip
// again.
void ScreenGame::HideOnboardingText() {
    if (ClipPlayer* anim = _animOnboarding.Get()) {
        anim->Stop(true);
        anim->Play("OnboardingTextOut");
    }
}

// Two tweens make one pulse: up to 1.2 from 0 to 0.4 s, then back to 1 from 0.4 to 0.8 s. The
// delay of the second has to match the length of the first, or they would overlap on the same
// scale.
void ScreenGame::PulseStarProgress() {
    auto* bars = LayerOf<ScreenLayerGameProgressBars>();
    SceneObject* slider = bars ? bars->_pSliderStarProgressBar() : nullptr;
    if (!slider) return;
    Tweens::Scale(*slider, 1.2f, 0.4).SetEase(Ease::InOutCubic);
    Tweens::Scale(*slider, 1.0f, 0.4).SetDelay(0.4).SetEase(Ease::InOutCubic);
}

// The same 0.8 s pulse, but up to 1.4. The score's transform was picked up in
// OnNewScreensRegistered, so nothing pulses if player 1's panel did not exist then.
void ScreenGame::PulsePlayer1Score() {
    RectTransform* score = _rectTransPlayer1Score.Get();
    if (!score) return;
    Tweens::Scale(score->Object(), 1.4f, 0.4).SetEase(Ease::InOutCubic);
    Tweens::Scale(score->Object(), 1.0f, 0.4).SetDelay(0.4).SetEase(Ease::InOutCubic);
}

// Null while the panels layer is absent, and callers have to test for it.
PlayerGamePanel* ScreenGame::_pPlayer1Profile() const {
    auto* panels = LayerOf<ScreenLayerPlayerGamePanels>();
    return panels ? panels->_pPlayer1GamePanel() : nullptr;
}

PlayerGamePanel* ScreenGame::_pPlayer2Profile() const {
    auto* panels = LayerOf<ScreenLayerPlayerGamePanels>();
    return panels ? panels->_pPlayer2GamePanel() : nullptr;
}

// Goes through the current table rather than a stored one, and gives null as soon as the table or
// its panel is missing. The player 2 form below works the same way.
RectTransform* ScreenGame::GetPlayer1HealthTransform() {
    ScreenGame* screen = _pInstance();
    PlayerGamePanel* panel = screen ? screen->_pPlayer1Profile() : nullptr;
    return panel ? panel->GetHealthTransform() : nullptr;
}

RectTransform* ScreenGame::GetPlayer2HealthTransform() {
    ScreenGame* screen = _pInstance();
    PlayerGamePanel* panel = screen ? screen->_pPlayer2Profile() : nullptr;
    return panel ? panel->GetHealthTransform() : nullptr;
}

// --- Forwarders ---

void ScreenGame::UpdateStarProgress(bool force) {
    if (auto* bars = LayerOf<ScreenLayerGameProgressBars>()) bars->UpdateStarProgress(force);
}
void ScreenGame::UpdateSurvivalProgress(bool force) {
    if (auto* bars = LayerOf<ScreenLayerGameProgressBars>()) bars->UpdateSurvivalProgress(force);
}
void ScreenGame::SetStars(int numStars) {
    if (auto* bars = LayerOf<ScreenLayerGameProgressBars>()) bars->SetStars(numStars);
}
void ScreenGame::SetDesiredSurvivalMatches(int matches) {
    if (auto* bars = LayerOf<ScreenLayerGameProgressBars>())
        bars->SetDesiredSurvivalMatches(static_cast<float>(matches));
}
// A missing bars layer also reads as not having arrived, the same answer as a bar that is still
// moving.
bool ScreenGame::IsSurvivalMatchesDesiredValue() const {
    auto* bars = LayerOf<ScreenLayerGameProgressBars>();
    return bars && bars->IsSurvivalMatchesDesiredValue();
}
void ScreenGame::InitialiseTimerPosition() {
    if (auto* clock = LayerOf<ScreenLayerTimer>()) clock->InitialiseTimerPosition();
}
void ScreenGame::SetBackgroundBlurred(bool blurred, bool crossfade) {
    if (auto* background = LayerOf<ScreenLayerGameBackground>()) background->SetBackgroundBlurred(blurred, crossfade);
}

// --- The layers the round drives ---

void ScreenGame::StartCountDown() {
    if (auto* countDown = LayerOf<ScreenLayerCountDown>()) countDown->StartCountDown();
}
// Without the layer the countdown counts as not running, so nothing waits for a countdown that
// cannot end.
bool ScreenGame::_pCountDownActive() const {
    auto* countDown = LayerOf<ScreenLayerCountDown>();
    return countDown && countDown->_pCountDownActive();
}
// Follows the same rule as the countdown: no layer means no banner in progress.
bool ScreenGame::_pCompleteActive() const {
    auto* complete = LayerOf<ScreenLayerGameComplete>();
    return complete && complete->_pCompleteActive();
}
void ScreenGame::SetTime(float seconds, bool lowTimePulse) {
    if (auto* clock = LayerOf<ScreenLayerTimer>()) clock->SetTime(seconds, lowTimePulse);
}
// Answers from _hasOpponent, not from the finger's presence, so a finger on the table stays out of
// reach in a round without an opponent. Null also comes back when the table has an opponent but no
// finger.
IOpponentFinger* ScreenGame::Finger() {
    return _hasOpponent ? _aiFinger.Get() : nullptr;
}
