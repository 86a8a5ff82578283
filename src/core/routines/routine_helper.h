#pragma once
// Runs routines for code that has no component of its own, or whose component may be inactive: tutorial modules,
// the popup sequence of the game flow, mini-games. The helper's object is kept across scene loads, so its routines
// run until they end or are stopped.
//
//     RoutineHandle intro = RoutineHelper::_pInstance()->BeginRoutine(PlayIntro());
//     ...
//     RoutineHelper::_pInstance()->EndRoutine(intro);
//
// It also holds shared waits, which any number of routines may await at once:
//
//     co_await RoutineHelper::_pWaitForHalfSecond();
//
// A routine object is handed over when begun, so one object can never run twice at once; the list of begun
// routines keeps those still running, in the order they were begun.
#include "core/singletons/component_singleton.h"
#include "platform/scene/routine.h"

#include <functional>
#include <optional>
#include <vector>

class RoutineHelper : public VornComponentSingleton<RoutineHelper> {
public:
    using Wait = routine_detail::TimedWait;
    using ConditionWait = routine_detail::ConditionWait;

    // Starts the routine on the helper and remembers it. Empty when the helper's object cannot run routines.
    RoutineHandle BeginRoutine(Routine routine);
    // Stops the routine with that handle; ending one that has ended does nothing.
    void EndRoutine(RoutineHandle& routine);

    // Waits in scaled game time, made when the helper is created; each can be replaced.
    static Wait _pWaitForOneSecond() { return Waits().oneSecond; }
    static void _pWaitForOneSecond(Wait wait) { Waits().oneSecond = wait; }
    static Wait _pWaitForHalfSecond() { return Waits().halfSecond; }
    static void _pWaitForHalfSecond(Wait wait) { Waits().halfSecond = wait; }
    static Wait _pWaitFor04Second() { return Waits().point4Second; }
    static void _pWaitFor04Second(Wait wait) { Waits().point4Second = wait; }
    static Wait _pWaitForQuarterSecond() { return Waits().quarterSecond; }
    static void _pWaitForQuarterSecond(Wait wait) { Waits().quarterSecond = wait; }
    static Wait _pWaitForFiveSeconds() { return Waits().fiveSeconds; }
    static void _pWaitForFiveSeconds(Wait wait) { Waits().fiveSeconds = wait; }
    // A condition that a caller sets; empty until then.
    static const std::optional<ConditionWait>& _pWaitUntilScreenOverlayAreaIsShowing() {
        return Waits().untilScreenOverlayAreaIsShowing;
    }
    static void _pWaitUntilScreenOverlayAreaIsShowing(std::optional<ConditionWait> wait) {
        Waits().untilScreenOverlayAreaIsShowing = std::move(wait);
    }

protected:
    void OnCreate() override;

private:
    struct SharedWaits {
        Wait oneSecond = Seconds(1);
        Wait halfSecond = Seconds(0.5);
        Wait point4Second = Seconds(0.4);
        Wait quarterSecond = Seconds(0.25);
        Wait fiveSeconds = Seconds(5);
        std::optional<ConditionWait> untilScreenOverlayAreaIsShowing;
    };
    static SharedWaits& Waits() {
        static SharedWaits waits;
        return waits;
    }

    std::vector<RoutineHandle> _activeRoutines;
};
