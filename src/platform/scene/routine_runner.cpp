/*
 * Carries started coroutines across frames. `Start` puts a frame into a `Root` and runs its first
 * step; a wait inside the coroutine lands in `Park`, which notes on the root what to wait for.
 * `RunPass` then asks `Ready` of each root and calls `Resume` on those whose wait is over. Endings
 * go through `End`, which marks the root and destroys its frames, while the `Root` stays in the
 * list until `Compact` runs after a pass.
 */
#include "platform/scene/routine_runner.h"

#include "platform/base/log.h"
#include "platform/scene/async_operation.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

using routine_detail::PromiseBase;
using routine_detail::Root;
using routine_detail::Wait;

// Only a mark, because the final frame is still being suspended when this is called; `Resume` sees
// it once control is back and destroys the frame.
void routine_detail::Finish(Root& root) {
    root.finished = true;
}

void routine_detail::Park(PromiseBase& promise, std::coroutine_handle<> frame, Wait wait, double seconds,
                          const void* subject) {
    Require(promise.root != nullptr, "a routine awaited outside a started routine");
    Root& root = *promise.root;
    root.current = frame;
    root.wait = wait;
    root.subject = subject;
    root.frame = Time::FrameCount();
    // Both kinds of pass raise the counter: an end-of-frame wait parked in routine pass 7 can be
    // resumed by pass 8 of the same frame.
    root.pass = root.runner->_pass;
    if (wait == Wait::Seconds) root.until = Time::Elapsed() + seconds;
    if (wait == Wait::SecondsRealtime) root.until = Time::Realtime() + seconds;
}

RoutineHandle::RoutineHandle(Root& root) : _root(root) {}

bool RoutineHandle::IsRunning() const {
    const Root* root = _root.Get();
    return root && !root->Ended();
}

void RoutineHandle::Stop() {
    if (Root* root = _root.Get()) root->runner->Stop(*root);
    _root.Reset();
}

RoutineRunner::~RoutineRunner() {
    for (auto& root : _roots)
        if (!root->Ended()) End(*root);
}

Root& RoutineRunner::Start(Component& owner, std::coroutine_handle<> frame, PromiseBase& promise) {
    auto root = std::make_unique<Root>();
    root->runner = this;
    root->owner = &owner;
    root->outer = frame;
    root->outerPromise = &promise;
    root->current = frame;
    promise.root = root.get();
    // `StopAll` relies on this count to leave its search early, so `End` must take back exactly
    // one.
    ++owner._routineCount;
    Root& started = *root;
    // Listed before its first step, which may itself start routines and grow the vector; the root
    // is on the heap, so `started` stays valid. That step may also end the routine, so the
    // returned root can already be ended.
    _roots.push_back(std::move(root));
    Resume(started);
    return started;
}

void RoutineRunner::Stop(Root& root) {
    if (root.Ended()) return;
    // A coroutine frame may be destroyed only while it is suspended.
    if (root.running)
        root.stopRequested = true;  // a routine stopping itself ends when its step returns
    else
        End(root);
}

void RoutineRunner::StopAll(const Component& owner) {
    for (size_t i = 0; i < _roots.size() && owner._routineCount > 0; ++i)
        if (_roots[i]->owner == &owner) Stop(*_roots[i]);
}

void RoutineRunner::RunPass(bool endOfFrame) {
    ++_pass;
    ++_passing;
    // Routines started during the pass are appended and wait for the next one.
    const size_t count = _roots.size();
    for (size_t i = 0; i < count; ++i) {
        Root& root = *_roots[i];
        if (Ready(root, endOfFrame)) Resume(root);
    }
    --_passing;
    Compact();
}

bool RoutineRunner::Ready(Root& root, bool endOfFrame) {
    // `Ready` can end a root as well as test it, when its condition raises.
    if (root.Ended() || root.running || root.pass >= _pass) return false;
    const std::int64_t frame = Time::FrameCount();
    switch (root.wait) {
        case Wait::EndOfFrame: return endOfFrame;
        case Wait::NextFrame: return !endOfFrame && root.frame < frame;
        // The frame test makes even a wait of 0 seconds begun in frame 10 last until frame 11.
        case Wait::Seconds: return !endOfFrame && root.frame < frame && Time::Elapsed() >= root.until;
        case Wait::SecondsRealtime: return !endOfFrame && root.frame < frame && Time::Realtime() >= root.until;
        // `wait` is the only record of what `subject` points to, so the awaiter must pass exactly
        // the type cast to here.
        case Wait::Operation: return !endOfFrame && static_cast<const AsyncOperation*>(root.subject)->IsDone();
        case Wait::Routine: return !endOfFrame && !static_cast<const RoutineHandle*>(root.subject)->IsRunning();
        case Wait::Until:
        case Wait::While: {
            if (endOfFrame) return false;
            bool holds = false;
            const auto& condition = *static_cast<const std::function<bool()>*>(root.subject);
            // An error raised here is logged and ends the routine; the coroutine's own handlers do
            // not see it.
            if (!Engine::Guard(*root.owner, "a routine's condition", [&] { holds = condition(); })) {
                End(root);
                return false;
            }
            // Until resumes on true, While on false: for While, `holds` false compares equal to
            // false and gives true.
            return holds == (root.wait == Wait::Until);
        }
        case Wait::None: return false;
    }
    return false;
}

void RoutineRunner::Resume(Root& root) {
    root.running = true;
    root.wait = Wait::None;
    root.current.resume();
    root.running = false;
    if (root.finished) {
        // Log before `End`, which clears the owner and destroys the frame that holds this promise.
        if (root.outerPromise->error)
            Engine::Guard(*root.owner, "a routine", [&] { std::rethrow_exception(root.outerPromise->error); });
        End(root);
    } else if (root.stopRequested) {
        End(root);
    }
}

void RoutineRunner::End(Root& root) {
    Component* owner = root.owner;
    // Cleared first, so that a `Stop` made by a destructor of the frame's locals finds the root
    // ended and returns.
    root.owner = nullptr;
    --owner->_routineCount;
    root.ExpireHandles();
    _haveEnded = true;
    // Destroying the outer frame destroys the frames it awaits, which its locals own.
    std::exchange(root.outer, {}).destroy();
}

void RoutineRunner::Compact() {
    // Erasing during a pass would shift the indices that pass is walking.
    if (_passing > 0 || !_haveEnded) return;
    std::erase_if(_roots, [](const auto& root) { return root->Ended(); });
    _haveEnded = false;
}
