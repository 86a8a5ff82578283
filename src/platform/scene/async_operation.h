#pragma once
// Work that completes on a later frame (a scene load, an asset, a request), seen by the code that waits for it:
// its progress from 0 to 1, whether it is done, and a completion event raised once on the main thread.
//
//     auto load = Scenes::LoadAsync("Offline");
//     load->WhenDone(*this, [this] { OnOfflineLoaded(); });   // also when it is done already
//     co_await *load;                                         // or, inside a routine
//
// The piece that does the work reports through `SetProgress` and `Complete`.
#include "platform/base/event.h"
#include "platform/scene/routine.h"

#include <functional>

class AsyncOperation : public Tracked {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }

    // Raised once, when the operation completes.
    Event<> _OnCompleted;
    // Calls `handler` on completion, or at once when the operation is done already. It is dropped with `owner`.
    void WhenDone(const Tracked& owner, std::function<void()> handler);

    void SetProgress(float progress);
    // Sets the progress to 1, marks the operation done and raises the event. Completing twice does nothing.
    void Complete();

    struct Awaiter {
        const AsyncOperation& operation;
        bool await_ready() const { return operation.IsDone(); }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> frame) {
            routine_detail::Park(frame.promise(), frame, routine_detail::Wait::Operation, 0, &operation);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return {*this}; }

private:
    float _progress = 0;
    bool _done = false;
};
