/*
 * Blocking switches off the current event dispatcher and remembers it; releasing switches that
 * same one back on. The remembered pointer is itself the blocked state, so there is no separate
 * flag to keep in step. Callers go through the request list, which is given the setter and getter
 * below and defaults to unblocked.
 */
#include "ui/input/canvas_ui_input_blocker.h"

#include "core/events/boolean_state_requests.h"
#include "platform/base/log.h"
#include "platform/widgets/event_system.h"

#include <memory>

namespace CanvasUiInputBlocker {
namespace {

EventSystem*& Remembered() {
    static EventSystem* dispatcher = nullptr;
    return dispatcher;
}

// Made on first use; a second request of one source replaces its first.
std::unique_ptr<BooleanStateRequests>& _blockRequests() {
    static std::unique_ptr<BooleanStateRequests> requests;
    if (!requests)
        requests = std::make_unique<BooleanStateRequests>(&SetInputBlocked, &_pIsInputBlocked, false,
                                                          BooleanStateRequests::ERequestField::SOURCE);
    return requests;
}

}  // namespace

void RequestInputBlocked(bool wantBlocked, const Tracked& requester, std::int32_t priority) {
    _blockRequests()->RequestState(wantBlocked, requester, priority, true);
}

bool _pIsInputBlocked() {
    return Remembered() != nullptr;
}

void SetInputBlocked(bool wantBlocked) {
    if (wantBlocked) {
        EventSystem* current = EventSystem::Current();
        if (!current) {
            Log::Error("{}SetInputBlocked: there is no current input dispatcher to block", LOG_TAG);
            return;
        }
        // Kept because the release must reach the dispatcher that was switched off, whatever
        // Current answers by then.
        Remembered() = current;
        current->SetEnabled(false);
        return;
    }
    if (!Remembered()) {
        Log::Error("{}SetInputBlocked: there is no blocked input dispatcher to release", LOG_TAG);
        return;
    }
    Remembered()->SetEnabled(true);
    Remembered() = nullptr;
}

void Reset() {
    // Drops the list itself; the next request builds a new one. The remembered dispatcher is
    // forgotten without being switched on.
    _blockRequests().reset();
    Remembered() = nullptr;
}

}  // namespace CanvasUiInputBlocker
