#pragma once
// A flow shows one screen at a time and keeps a history of the screens it left, so that it can go back. Every
// change goes through the flow's own transition; the current screen is set, and `_pOnScreenChanged` raised, only
// when the transition completes. The facade owns the main flow and one pooled flow per open popup.
//
//     flow.ShowScreen(home, false, true, [] { ... });   // shows home, adding the current screen to the history
//     flow.ShowPreviousScreen({});                       // back to it
//     flow.End({});                                      // exits and ends the flow (a popup's close)
#include "core/events/job_counter.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "ui/screens/screen_transition.h"

#include <functional>
#include <string>
#include <vector>

template <typename T>
class ScreenBase;

class ScreenFlow {
public:
    using Callback = std::function<void()>;

    ScreenFlow();
    ScreenFlow(const ScreenFlow&) = delete;
    ScreenFlow& operator=(const ScreenFlow&) = delete;

    // Ready for reuse: no screen, no history, no end subscribers. Subscribers of `_pOnScreenChanged` stay.
    void Reset();
    void ShowScreen(ScreenBase<void>* nextScreen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                    Callback onComplete = {});
    void ShowPreviousScreen(Callback onComplete = {});
    void ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory, Callback onComplete = {});
    void End(Callback onComplete = {});

    // The shown screen, or, during a transition, the one the transition stands for.
    ScreenBase<void>* _pCurrentScreen() const;
    // Oldest first; an entry reads none once its screen is destroyed.
    const std::vector<Ref<ScreenBase<void>>>& _pScreenHistory() const { return _screenHistory; }
    bool _pIsTransitioning() const { return _screenTransition._pCurrentStage() != ScreenTransition::EStage::NULL_; }
    bool _pIsTransitioningIn() const { return _screenTransition._pCurrentStage() == ScreenTransition::EStage::IN; }
    bool _pIsTransitioningOut() const { return _screenTransition._pCurrentStage() == ScreenTransition::EStage::OUT; }
    ScreenTransition& _pTransitionManager() { return _screenTransition; }
    const ScreenTransition& _pTransitionManager() const { return _screenTransition; }
    int _pScreenFlowID() const { return _screenFlowID; }
    // Moves on at every Reset: a screen that remembers the generation of its show can tell that the flow it showed
    // in has since ended and been handed to another popup.
    int _pGeneration() const { return _generation; }
    // Marks a pooled flow as handed back: screens that showed in it no longer address it.
    void Retire() { ++_generation; }
    std::string LOG_TAG() const;

    Event<> _pOnScreenChanged;
    Event<> _pOnEnd;

private:
    void DoScreenTransition(bool doClearHistory, bool doAddCurrScreenToHistory, ScreenBase<void>* nextScreen,
                            ScreenTransition::EOrder transitionOrder, Callback onComplete);
    static SimpleIntegerIdGenerator& _screenFlowIDGenerator();

    int _screenFlowID = -1;
    int _generation = 0;
    Ref<ScreenBase<void>> _currentScreen;
    std::vector<Ref<ScreenBase<void>>> _screenHistory;
    ScreenTransition _screenTransition;
};
