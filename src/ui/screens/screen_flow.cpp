/*
 * Runs the screen changes of one flow and keeps its way back. The public calls choose an order and
 * a history rule, then meet in DoScreenTransition, which starts a transition, redirects a running
 * one or clears up after it. _currentScreen is empty while a change runs and is filled by the
 * completion callback, which then signals the facade.
 */
#include "ui/screens/screen_flow.h"

#include "platform/base/log.h"
#include "ui/screens/screen_base.h"

#include <algorithm>

SimpleIntegerIdGenerator& ScreenFlow::_screenFlowIDGenerator() {
    static SimpleIntegerIdGenerator generator;
    return generator;
}

ScreenFlow::ScreenFlow() : _screenFlowID(_screenFlowIDGenerator()._pNew()) {
    _screenTransition.SetOwner(this);
    Reset();
}

std::string ScreenFlow::LOG_TAG() const {
    return fmt::format("[ScreenFlow:{}] ", _screenFlowID);
}

// The generation rises here and in Retire. A new flow starts at 1; a popup opening in it makes
// that 2 and its end 3, so a screen that remembered 2 can tell its show is over.
void ScreenFlow::Reset() {
    _pOnEnd.Clear();
    _currentScreen.Reset();
    _screenHistory.clear();
    _screenTransition.Reset();
    ++_generation;
}

ScreenBase<>* ScreenFlow::_pCurrentScreen() const {
    // During a change _currentScreen is empty, so the transition answers instead.
    if (ScreenBase<>* current = _currentScreen.Get()) return current;
    return _screenTransition._pCurrentScreen();
}

void ScreenFlow::ShowScreen(ScreenBase<>* nextScreen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                            Callback onComplete) {
    if (!nextScreen) {
        Log::Error("{}Null nextScreen", LOG_TAG());
        return;
    }
    const auto order = nextScreen->_pIsShowPreviousScreenWhileTweeningIn() ? ScreenTransition::EOrder::IN_OUT
                                                                           : ScreenTransition::EOrder::OUT_IN;
    // Clearing wins over adding; otherwise the screen being left would be pushed straight into the
    // history just emptied.
    DoScreenTransition(doClearHistory, doAddCurrentScreenToHistory && !doClearHistory, nextScreen, order,
                       std::move(onComplete));
}

void ScreenFlow::ShowPreviousScreen(Callback onComplete) {
    // With nothing to go back to, the callback runs at once and no change is signalled. A call
    // during a transition also ends here, since _currentScreen is then empty.
    ScreenBase<>* current = _currentScreen.Get();
    if (!current || _screenHistory.empty()) {
        if (onComplete) onComplete();
        return;
    }
    Ref<ScreenBase<>> previous = _screenHistory.back();
    _screenHistory.pop_back();
    if (!previous) {
        Log::Error("{}Null prevScreen", LOG_TAG());
        return;
    }
    // The order comes from the screen being left, whereas ShowScreen asks the one entering. The
    // left screen is not added to the history: with A, B stored and C showing, this shows B and
    // leaves A.
    const auto order = current->_pIsShowPreviousScreenWhileTweeningIn() ? ScreenTransition::EOrder::IN_OUT
                                                                        : ScreenTransition::EOrder::OUT_IN;
    DoScreenTransition(false, false, previous.Get(), order, std::move(onComplete));
}

void ScreenFlow::ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory, Callback onComplete) {
    DoScreenTransition(doClearHistory, doAddCurrentScreenToHistory && !doClearHistory, nullptr,
                       ScreenTransition::EOrder::OUT_IN, std::move(onComplete));
}

void ScreenFlow::End(Callback onComplete) {
    // By the time _pOnEnd is raised, the flow is already empty and _pOnScreenChanged has run. For
    // a popup, the facade's subscriber returns the flow to the pool, so onComplete runs after
    // that.
    DoScreenTransition(false, true, nullptr, ScreenTransition::EOrder::OUT_IN,
                       [this, onComplete = std::move(onComplete)] {
                           _pOnEnd.Raise();
                           if (onComplete) onComplete();
                       });
}

void ScreenFlow::DoScreenTransition(bool doClearHistory, bool doAddCurrScreenToHistory, ScreenBase<>* nextScreen,
                                    ScreenTransition::EOrder transitionOrder, Callback onComplete) {
    if (doClearHistory) _screenHistory.clear();
    // Held as a Ref, so a screen destroyed before the transition ends is read as none by the
    // completion.
    Ref<ScreenBase<>> next(nextScreen);
    Callback completion = [this, next, onComplete = std::move(onComplete)] {
        // Set before the event, because the facade's handler reads the flow's current screen.
        _currentScreen = next;
        _pOnScreenChanged.Raise();
        if (onComplete) onComplete();
    };

    ScreenTransition& transition = _screenTransition;
    if (transition._pCurrentStage() != ScreenTransition::EStage::NULL_) {
        // The incoming screen has not begun to enter, so only the target is swapped. If A is
        // leaving for B and C is requested, C takes B's place. The history flag is not used on
        // this path.
        if (transition._pOrder() == ScreenTransition::EOrder::OUT_IN &&
            transition._pCurrentStage() == ScreenTransition::EStage::OUT) {
            transition.Modify(nextScreen, std::move(completion));
            return;
        }
        // The interrupted transition may leave screens up that the new one, having no outgoing screen, would never
        // exit: the incoming screen of an IN_OUT change, its outgoing screen before its exit began, and the layers
        // it kept. Only the new screen and its layers stay.
        std::vector<Ref<ScreenBase<>>> leftUp;
        // Gathered before Cancel and Init act on the transition that names these screens, and kept
        // as Refs because one may be destroyed meanwhile.
        for (ScreenBase<>* screen : {transition._pScreenIn(), transition._pScreenOut()})
            if (screen) screen->ForEachLayer(true, [&leftUp](ScreenBase<>& s) { leftUp.emplace_back(&s); });
        if (transition._pCurrentStage() == ScreenTransition::EStage::IN) transition.Cancel();
        // If B with layers L and M was entering and C, which also has L, is requested, then L
        // stays while B and M exit. With no next screen, nothing stays.
        auto staysUp = [nextScreen](const ScreenBase<>& screen) {
            if (!nextScreen) return false;
            if (&screen == nextScreen) return true;
            const auto& layers = nextScreen->_pLayers();
            return std::any_of(layers.begin(), layers.end(), [&screen](const auto& l) { return l.Get() == &screen; });
        };
        // Skips screens that have moved to another flow and those already tweening out, whose exit
        // is under way.
        for (const auto& ref : leftUp)
            if (ScreenBase<>* screen = ref.Get();
                screen && screen->_pIsShowing() && screen->_pScreenFlow() == this && !staysUp(*screen) &&
                screen->_pCurrentTweenType() != ScreenBase<>::ScreenTweenType::TweenOut)
                screen->ExitScreen(false, true, {});
    }

    // Reached on a first show and after an interrupted change: there is no outgoing screen, so
    // nothing enters the history.
    if (!_currentScreen) {
        transition.Init(this, nextScreen, std::move(completion));
        return;
    }
    if (doAddCurrScreenToHistory) _screenHistory.push_back(_currentScreen);
    // The pointer and the history entry are taken before _currentScreen is emptied for the length
    // of the transition.
    ScreenBase<>* screenOut = _currentScreen.Get();
    _currentScreen.Reset();
    transition.Init(screenOut, nextScreen, transitionOrder, std::move(completion));
}
