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

#include <functional>
#include <string>

template <typename T>
class ScreenBase;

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

    // The landing popups.
    void ActivateMailNotifications();
    void CalculateRequiredPopups();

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
    void StartRoundWhenTableShows();
    void EnterFrontEnd(eGameFlowState oldState);
    void EnterLobby(eGameFlowState oldState, eGameFlowState newState);

    eGameFlowState _gameFlowState = eGameFlowState::INITIAL_LOADING;
    InitialisationState _initState = InitialisationState::WAITING_TO_START;
    bool _showingPopups = false;
    bool _shownDailyLoginThisSession = false;
    std::string _nextRewardPopupTitleOverride;
    bool _isDuplicate = false;
};
