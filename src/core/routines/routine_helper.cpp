/*
 * Starts routines on a lasting component and holds the handles of those still running; creating
 * the helper also puts the timed waits back to their standard lengths, undoing earlier
 * replacements.
 */
#include "core/routines/routine_helper.h"

#include <algorithm>

void RoutineHelper::OnCreate() {
    VornComponentSingleton<RoutineHelper>::OnCreate();
    SharedWaits& waits = Waits();
    waits.oneSecond = Seconds(1);
    waits.halfSecond = Seconds(0.5);
    waits.point4Second = Seconds(0.4);
    waits.quarterSecond = Seconds(0.25);
    waits.fiveSeconds = Seconds(5);
}

RoutineHandle RoutineHelper::BeginRoutine(Routine routine) {
    // Ended routines are dropped here, since nothing else reads the list.
    std::erase_if(_activeRoutines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    RoutineHandle handle = StartRoutine(std::move(routine));
    // A routine that ran to its end without waiting is already over here and is not kept.
    if (handle.IsRunning()) _activeRoutines.push_back(handle);
    return handle;
}

void RoutineHelper::EndRoutine(RoutineHandle& routine) {
    routine.Stop();
}
