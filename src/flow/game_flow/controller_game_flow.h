#pragma once
// The app's top-level state, `eGameFlowState`, and the only place it changes. The controller takes part in start-up
// as a job and, once the loading screen has gone, enters INITIALISE, which routes to the onboarding round, player
// setup or the front end behind a transition. After that every change comes from a caller: transitions switch at
// the middle of their animation, and a few screens call `SetGameFlowState` directly.
//
//     ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenMap::_pInstance());
//     ControllerGameFlow::_pInstance()->SetGameFlowState(eGameFlowState::FRONTEND);
//
// Entering a state logs the change, shows that state's screen, starts or fades the music, starts the round for
// the round states and swaps the offline and online scenes. Entering the front end also picks the screen to land
// on and, depending on where the player came from, starts the landing popups.
#include "core/startup/initialisation.h"
#include "flow/game_flow/game_flow_state.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

#include <functional>
#include <string>
#include <vector>

template <typename T>
class ScreenBase;
struct CollectableDeck;

enum class eEventSeason : int;

class ControllerGameFlow : public Component, public InitialisationProxy::ITarget {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "ControllerGameFlow - ";
    // The states that came before a landing which shows the landing popups, as a mask over their values.
    static constexpr unsigned kPopupsAfterStates = 0x1266;

    static ControllerGameFlow* _pInstance() { return Instance().Get(); }
    static eGameFlowState _pGameFlowState();
    static bool _pIsInGame();
    static bool _pShowingPopups();
    static bool IsInMpState();
    static bool IsMpState(eGameFlowState state);

    // Enters a state. Entering the current state again repeats its entry actions.
    void SetGameFlowState(eGameFlowState newState);
    // Loads the scene "Offline", after shutting the online session down; `onComplete` runs once it has loaded.
    static void LoadOffLineScene(std::function<void()> onComplete);

    // The screen the front end lands on; the home screen when unset. Never cleared by the controller.
    static ScreenBase<void>* _pScreenToLandOnFrontEnd();
    static void _pScreenToLandOnFrontEnd(ScreenBase<void>* screen);
    static bool _pHACK_ShowPopupsAfterBossComic() { return Flags().showPopupsAfterBossComic; }
    static void _pHACK_ShowPopupsAfterBossComic(bool value) { Flags().showPopupsAfterBossComic = value; }
    static bool _pPreventPopupsOnNextLandOnFrontEnd() { return Flags().preventPopups; }
    static void _pPreventPopupsOnNextLandOnFrontEnd(bool value) { Flags().preventPopups = value; }

    // The start-up job: it finishes at once and hands over to the loading screen.
    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override { return _initState; }

    // The landing popups (their own folder, flow/landing). The calculation decides at landing what is waiting and
    // starts the routine that shows it, one popup after another. One routine runs at a time: a landing while it
    // runs adds what it finds to what the running routine still shows.
    struct LandingPopups {
        bool showNewVersionPopup = false, showNewSymbolsPopup = false, showFeatureUnlockedPopup = false,
             showDailyLoginBonus = false, showRewardPopup = false, showEndedEventSeason = false,
             showNewEventSeason = false, showRateAppPopup = false;
        bool Any() const;
        void Add(const LandingPopups& more);
    };
    void ActivateMailNotifications();
    void CalculateRequiredPopups();
    static void TryShowNotificationsPopup();
    // The deck whose unlocking is shown at the next landing; kept in memory only.
    static const CollectableDeck* _pDeckUnlockedPopupToShowWhenReturnToFrontEnd();
    static void _pDeckUnlockedPopupToShowWhenReturnToFrontEnd(const CollectableDeck* deck);
    // The completed decks whose popup and rewards wait for a landing, oldest first. They are stored, so that a
    // player who quits first, or completes a second deck before landing, loses none of them. Reading gives the
    // oldest; writing a deck adds it to the queue, and none takes the oldest off.
    static const CollectableDeck* _pDeckCompletedPopupToShowWhenReturnToFrontEnd();
    static void _pDeckCompletedPopupToShowWhenReturnToFrontEnd(const CollectableDeck* deck);
    static constexpr const char* SAVEKEY_DECKS_COMPLETED_TO_SHOW = "CGF_DCPTS";

    const std::string& _pNextRewardPopupTitleOverride() const { return _nextRewardPopupTitleOverride; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct StaticFlags {
        Ref<ScreenBase<void>> screenToLandOnFrontEnd;
        bool showPopupsAfterBossComic = false;
        bool preventPopups = false;
    };
    static Ref<ControllerGameFlow>& Instance();
    static StaticFlags& Flags();

    void EnterInitialise();
    void EnterOnboarding();
    void EnterFrontEnd(eGameFlowState oldState);
    // A link asked for a season's home while the game runs.
    void ProjectDeepLinks_OnEventActionHandled(eEventSeason season);
    void EnterLobby(eGameFlowState oldState, eGameFlowState newState);
    Routine ShowPopups(LandingPopups popups);
    // Waits until the landing screen is on top again; false when the front end was left meanwhile.
    Task<bool> WaitForLandingScreen();
    void EndShowingPopups();

    eGameFlowState _gameFlowState = eGameFlowState::INITIAL_LOADING;
    InitialisationState _initState = InitialisationState::WAITING_TO_START;
    bool _showingPopups = false;
    bool _shownDailyLoginThisSession = false;
    std::string _nextRewardPopupTitleOverride;
    bool _isDuplicate = false;
    RoutineHandle _popupsRoutine;
    LandingPopups _queuedPopups;
    // By id: the content can be replaced while the game runs.
    std::string _deckUnlockedId;
};
