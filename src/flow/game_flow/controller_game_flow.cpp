/*
 * Runs the game as a state machine, from start-up to menus, rounds and lobbies. SetGameFlowState
 * stores the new state and carries out its entry step, which may show a screen, start a round or
 * set up a transition that leads to the next state. Start-up goes from INITIAL_LOADING to
 * INITIALISE and on to onboarding, player setup or the front end, depending on what the player has
 * completed. One controller persists across scenes, while the static flags exist apart from it and
 * carry requests to the next landing on the front end.
 */
#include "flow/game_flow/controller_game_flow.h"

#include "content/collections/reward_manager.h"
#include "content/lessons/lesson_hooks.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/feature_hooks.h"
#include "flow/game_flow/project_deep_links.h"
#include "flow/game_flow/round_hooks.h"
#include "flow/home/screen_home.h"
#include "flow/map/screen_map.h"
#include "flow/router/screen_helper.h"
#include "flow/splash/screen_loading.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/base/log.h"
#include "platform/scene/async_operation.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "social/friends/us_friends_controller.h"
#include "social/leaderboards/controller_leaderboards.h"
#include "social/shared/online_match_hooks.h"
#include "ui/screens/screen_facade.h"

namespace {

void PlayMenuMusic() {
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayMusic("MUSIC_MAIN_MENUS", 0, false, false);
}

void FadeMusic() {
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->FadeMusicOut(1);
}

void ShowScreenClearingHistory(ScreenBase<>* screen) {
    if (ScreenFacade* facade = ScreenFacade::Instance(); facade && screen) facade->ShowScreen(screen, true, true);
}

// A name that finds no screen leaves a warning and changes nothing on show, though
// SetGameFlowState has stored the new state by then.
void ShowScreenClearingHistory(std::string_view name) {
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!facade) return;
    if (ScreenBase<>* screen = facade->FindScreen(name))
        facade->ShowScreen(screen, true, true);
    else
        Log::Warning("{}No screen {} to show", ControllerGameFlow::DEBUG_LOG_PREFIX, name);
}

bool IsOnboardingComplete() {
    return LessonHooks::Get().isComplete(eFtueModuleType::ONBOARDING);
}

bool IsPlayerSetUp() {
    return ControllerPlayerProfile::_pPlayerSetup();
}

}  // namespace

// Set by the first controller's OnCreate and cleared by its OnDestroy, so it can be empty; the
// static queries below allow for that.
Ref<ControllerGameFlow>& ControllerGameFlow::Instance() {
    static Ref<ControllerGameFlow> instance;
    return instance;
}

// Held outside the controller, so a landing screen can be chosen while no controller exists.
ControllerGameFlow::StaticFlags& ControllerGameFlow::Flags() {
    static StaticFlags flags;
    return flags;
}

eGameFlowState ControllerGameFlow::_pGameFlowState() {
    ControllerGameFlow* flow = _pInstance();
    return flow ? flow->_gameFlowState : eGameFlowState::INVALID;
}

bool ControllerGameFlow::_pIsInGame() {
    eGameFlowState state = _pGameFlowState();
    // A mini game counts only while it is running, whereas the two round states count from the
    // moment they are entered.
    if (state == eGameFlowState::MINI_GAME) return RoundHooks::Get().miniGameRunning();
    return state == eGameFlowState::GAME_ROUND || state == eGameFlowState::GAME_ROUND_MP;
}

bool ControllerGameFlow::_pShowingPopups() {
    ControllerGameFlow* flow = _pInstance();
    return flow && flow->_showingPopups;
}

bool ControllerGameFlow::IsInMpState() {
    return _pInstance() && IsMpState(_pInstance()->_gameFlowState);
}

// Relies on the enum's numeric order: a value placed between GAME_ROUND_MP and LOBBY_AUTO becomes
// a multiplayer state, and leaving it for one outside the range loads the offline scene.
bool ControllerGameFlow::IsMpState(eGameFlowState state) {
    int value = static_cast<int>(state);
    return value >= static_cast<int>(eGameFlowState::GAME_ROUND_MP) &&
           value <= static_cast<int>(eGameFlowState::LOBBY_AUTO);
}

ScreenBase<>* ControllerGameFlow::_pScreenToLandOnFrontEnd() {
    return Flags().screenToLandOnFrontEnd.Get();
}

void ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenBase<>* screen) {
    Flags().screenToLandOnFrontEnd = screen;
}

void ControllerGameFlow::OnCreate() {
    if (Instance() && Instance().Get() != this) {
        Log::Warning("{}Controller already exists, deleting this duplicate: {}", DEBUG_LOG_PREFIX, Object().Name());
        // Set before the object is destroyed, so that OnDestroy does not shut down the
        // leaderboards that the first controller still uses.
        _isDuplicate = true;
        Object().Destroy();
        return;
    }
    // The flow itself loads the Online and Offline scenes, and its controller has to survive those
    // changes.
    Scenes::KeepAcrossScenes(Object());
    Instance() = this;
    SetGameFlowState(eGameFlowState::INITIAL_LOADING);
    _shownDailyLoginThisSession = false;
    ControllerLeaderboards::Initialise();
}

void ControllerGameFlow::OnDestroy() {
    if (_isDuplicate) return;
    ControllerLeaderboards::ShutDown();
    if (Instance().Get() == this) Instance() = nullptr;
}

void ControllerGameFlow::OnStartInitialising() {
    // Finished at once: the job never holds the start-up; the loading screen decides when INITIALISE comes.
    _initState = InitialisationState::FINISHED;
    Ref<ControllerGameFlow> self(this);
    auto initialise = [self] {
        if (self) self->SetGameFlowState(eGameFlowState::INITIALISE);
    };
    ScreenLoading* loading = ScreenLoading::_pInstance();
    // Onboarding is tested before player setup, so a player who has done neither starts with
    // onboarding. EnterInitialise tests in the same order, and the two must agree for the loading
    // screen's exit to suit what follows. With both done, or without a loading screen, INITIALISE
    // starts at once.
    if (!IsOnboardingComplete() && loading)
        loading->TransitionOut(ScreenLoading::eTransitionOutMode::TO_ONBOARDING, initialise);
    else if (!IsPlayerSetUp() && loading)
        loading->TransitionOut(ScreenLoading::eTransitionOutMode::TO_PLAYER_SETUP, initialise);
    else
        initialise();
}

void ControllerGameFlow::SetGameFlowState(eGameFlowState newState) {
    eGameFlowState oldState = _gameFlowState;
    Log::Info("{} SetGameFlowState: Last State:{} New State:{}", DEBUG_LOG_PREFIX, oldState, newState);
    // Stored before the entry step, so code that the step calls sees the new state; steps that
    // need the previous one get it as an argument.
    _gameFlowState = newState;
    // Going from a match to a lobby stays within multiplayer and loads nothing here; going from
    // either to the front end does. The load is asynchronous, and the entry step below does not
    // wait for it.
    if (IsMpState(oldState) && !IsMpState(newState)) LoadOffLineScene({});

    switch (newState) {
        case eGameFlowState::INITIALISE: EnterInitialise(); break;
        case eGameFlowState::PLAYER_SETUP:
            PlayMenuMusic();
            ShowScreenClearingHistory("ScreenPlayerSetup");
            break;
        case eGameFlowState::ONBOARDING: EnterOnboarding(); break;
        case eGameFlowState::FRONTEND: EnterFrontEnd(oldState); break;
        case eGameFlowState::GAME_ROUND:
            FadeMusic();
            // The caller configured the round before the transition.
            ShowScreenClearingHistory("ScreenGame");
            RoundHooks::Get().startWhenTableShows(*this);
            break;
        // Unlike GAME_ROUND, this only shows the table and does not start the round from here.
        case eGameFlowState::GAME_ROUND_MP:
            FadeMusic();
            ShowScreenClearingHistory("ScreenGame");
            break;
        case eGameFlowState::LOBBY_MANUAL:
        case eGameFlowState::LOBBY_AUTO: EnterLobby(oldState, newState); break;
        case eGameFlowState::LEAVE_MAPZONE_CUTSCENE: ShowScreenClearingHistory("ScreenCutscene"); break;
        case eGameFlowState::COMIC: ShowScreenClearingHistory("ScreenComicStrip"); break;
        case eGameFlowState::REPLAY_ONLINE: ShowScreenClearingHistory("ScreenLoadingMpPlayAgain"); break;
        case eGameFlowState::MINI_GAME:
            FadeMusic();
            RoundHooks::Get().startMiniGame();
            break;
        case eGameFlowState::INVALID:
        case eGameFlowState::INITIAL_LOADING: break;
    }
}

void ControllerGameFlow::EnterInitialise() {
    RewardManager::LoadRewards();
    // The title is overridden only when rewards are left to claim.
    if (const auto* pending = RewardManager::_pCachedRewards(); pending && !pending->empty()) {
        std::string title = ProjectLocalisationFacade::GetLocalisedText("RewardsPopupTitle.UnclaimedRewards");
        static constexpr std::string_view kNewLine = "{NEW_LINE}";
        static constexpr std::string_view kBreak = "<size=20%>\n\n<size=75%><color=white>";
        // The search resumes after the inserted text, so that text is never scanned again. A
        // marker at position 9 is replaced by the 35 characters of kBreak, and the search goes on
        // from 44.
        for (size_t at = title.find(kNewLine); at != std::string::npos; at = title.find(kNewLine, at + kBreak.size()))
            title.replace(at, kNewLine.size(), kBreak);
        _nextRewardPopupTitleOverride = title;
    }
    PlayMenuMusic();
    ScreenMap::_pCentreOnMarker(true);
    if (IsPlayerSetUp()) ControllerPlayerProfile::SaveUserToLeaderboards();
    TransitionCover* cover = nullptr;
    // No target state is given to the clouds; their callback sets it instead. The front end's
    // cover below does the reverse, with a state and an empty callback.
    if (!IsOnboardingComplete()) {
        cover = ScreenPopupTransitionClouds::_pInstance();
        Ref<ControllerGameFlow> self(this);
        if (cover)
            cover->Configure(
                std::nullopt,
                [self] {
                    if (self) self->SetGameFlowState(eGameFlowState::ONBOARDING);
                },
                true);
    } else if (IsPlayerSetUp()) {
        // A link that asked for a season the game holds lands on that season's home, with no popups.
        const FeatureHooks::SeasonScreen& home = FeatureHooks::Get().seasonHome;
        if (const auto& season = ProjectDeepLinks::_pEventSeason(); season && home.HasContent(*season)) {
            home.LoadOnShow(*season);
            // EnterFrontEnd fills in the home screen only when no landing screen is set, so this
            // choice holds until then.
            _pScreenToLandOnFrontEnd(home.Instance());
            _pPreventPopupsOnNextLandOnFrontEnd(true);
        }
        // The screen that the cover opens on is built while the cover closes, among frames that draw little, so
        // that the frame in which it closes only shows that screen.
        if (ScreenBase<>* landing = _pScreenToLandOnFrontEnd() ? _pScreenToLandOnFrontEnd() : ScreenHome::_pInstance())
            landing->EnsureBuilt();
        cover = ScreenPopupTransition::_pInstance();
        if (cover) cover->Configure(eGameFlowState::FRONTEND, {}, true);
    } else {
        cover = ScreenPopupTransitionClouds::_pInstance();
        Ref<ControllerGameFlow> self(this);
        if (cover)
            cover->Configure(
                std::nullopt,
                [self] {
                    if (self) self->SetGameFlowState(eGameFlowState::PLAYER_SETUP);
                },
                true);
    }
    if (ScreenFacade* facade = ScreenFacade::Instance(); facade && cover) facade->ShowPopupOverlay(cover);
    // INITIALISE may be entered more than once; removing the old subscription first keeps a link
    // from being handled twice.
    ProjectDeepLinks::_OnEventActionHandled().UnsubscribeAll(*this);
    ProjectDeepLinks::_OnEventActionHandled().Subscribe(this,
                                                        &ControllerGameFlow::ProjectDeepLinks_OnEventActionHandled);
}

// Handles links that arrive while the game runs, and only in the front end, so a link cannot pull
// the player out of a round. A season asked for before start-up is read in EnterInitialise
// instead.
void ControllerGameFlow::ProjectDeepLinks_OnEventActionHandled(eEventSeason season) {
    const FeatureHooks::SeasonScreen& seasonHome = FeatureHooks::Get().seasonHome;
    ScreenBase<>* home = seasonHome.Instance();
    // A season the game holds no home for is not followed.
    if (_pGameFlowState() != eGameFlowState::FRONTEND || !home || !seasonHome.HasContent(season)) return;
    ScreenBaseProject<>::KillPopUps();
    seasonHome.LoadOnShow(season);
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowScreen(home, false, true);
}

void ControllerGameFlow::EnterOnboarding() {
    // For GAME_ROUND the caller sets up the level, but here nobody has, so it is configured before
    // the table shows and the round starts.
    RoundHooks::Get().configureLevel(eGameMode::SINGLE_PLAYER_STORY, nullptr, 0, 1);
    ShowScreenClearingHistory("ScreenGame");
    RoundHooks::Get().startWhenTableShows(*this);
}

// Clears what the last round left, shows the landing screen and then decides on popups. The order
// matters: the landing screen has to be settled before the checks that compare it with the home
// and the season's home.
void ControllerGameFlow::EnterFrontEnd(eGameFlowState oldState) {
    PlayMenuMusic();
    // A cost deferred to an online match's start that never came is dropped, so that no later match charges it.
    ControllerPlayerProfile::_pPendingCoinSpendAmount(0);
    ControllerPlayerProfile::_pPendingCoinSpendID("");
    RoundHooks::Get().stopRound();
    if (UsFriendsController* friends = UsFriendsController::_pInstance())
        friends->UpdateActivityLocally(CloudAvailability::ONLINE, eFriendActivity::FRONT_END, true, false);
    if (!_pScreenToLandOnFrontEnd()) _pScreenToLandOnFrontEnd(ScreenHome::_pInstance());
    ScreenBase<>* landing = _pScreenToLandOnFrontEnd();
    // Asked for before the screen is shown, because it applies to the home screen's next showing.
    if (landing && landing == ScreenHome::_pInstance()) ScreenHome::_pDoIntroZoomOnNextShowScreen(true);
    ShowScreenClearingHistory(landing);
    ActivateMailNotifications();
    if (landing && landing == FeatureHooks::Get().seasonHome.Instance()) _pPreventPopupsOnNextLandOnFrontEnd(true);
    // kPopupsAfterStates holds one bit per state number: state 5 is tested with 1 << 5, which is
    // 32. A negative number is raised to 0 to keep the shift valid, and the check on the next line
    // then rejects it.
    const unsigned bit = 1u << static_cast<unsigned>(std::max(0, static_cast<int>(oldState)));
    const bool cameFromPopupState = static_cast<int>(oldState) >= 0 && (kPopupsAfterStates & bit) != 0;
    // The prevent flag outweighs both reasons for popups, the state the player came from and the
    // boss comic.
    if (!_pPreventPopupsOnNextLandOnFrontEnd() && (cameFromPopupState || _pHACK_ShowPopupsAfterBossComic()))
        CalculateRequiredPopups();
    // Both flags are cleared whether or not popups were shown, so each affects a single landing.
    _pHACK_ShowPopupsAfterBossComic(false);
    _pPreventPopupsOnNextLandOnFrontEnd(false);
}

void ControllerGameFlow::EnterLobby(eGameFlowState oldState, eGameFlowState newState) {
    const char* target = newState == eGameFlowState::LOBBY_MANUAL ? "ScreenMpLobby" : "ScreenMpAutoMatchMaking3Plus";
    // Any state other than a match, another lobby state included, goes through the loading screen
    // and loads the Online scene before the lobby shows.
    if (oldState != eGameFlowState::GAME_ROUND_MP) {
        ScreenHelper::ShowLoadingScreenLoadSceneAndShowScreen("Online", target, {}, "ScreenLoadingMp");
        return;
    }
    // Back from a match to the lobby: the session ends, the controller stays for the next one.
    OnlineMatchHooks::ShutDownSession(false);
    ShowScreenClearingHistory(target);
}

void ControllerGameFlow::LoadOffLineScene(std::function<void()> onComplete) {
    // Takes its own copy of the callback, since it may run after this function has returned.
    auto load = [onComplete = std::move(onComplete)] {
        auto loading = Scenes::LoadAsync("Offline");
        if (!loading) return;
        if (onComplete) loading->WhenDone(*loading, onComplete);
    };
    std::shared_ptr<AsyncOperation> shutdown = OnlineMatchHooks::ShutDownSession(true);
    // With no shutdown to wait for, the scene loads at once. Otherwise the load starts when the
    // session has finished closing, so the scene does not change under it.
    if (!shutdown || shutdown->IsDone()) return load();
    // The flow's controller lives for the whole run; the wait must not hang on the session's object, which goes.
    if (ControllerGameFlow* flow = _pInstance()) shutdown->WhenDone(*flow, load);
}
