/*
 * Sets `_done` before raising the event, so a handler that calls `WhenDone` during the raise has
 * its call run at once.
 */
#include "platform/scene/async_operation.h"

#include <algorithm>

void AsyncOperation::WhenDone(const Tracked& owner, std::function<void()> handler) {
    if (_done) {
        handler();
        return;
    }
    _OnCompleted.Subscribe(owner, std::move(handler));
}

void AsyncOperation::SetProgress(float progress) {
    if (!_done) _progress = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::Complete() {
    if (_done) return;
    _progress = 1;
    _done = true;
    _OnCompleted.Raise();
}
