#pragma once
// The engine's running routines and the passes that resume them. Only the scene folder uses this header.
//
// Each started routine is a root: the chain of frames from the routine that was started down to the one that is
// waiting now. A wait parks the root; a pass resumes the roots whose waits are over, in the order they started.
// A wait that begins during a pass is first tested by the next pass, so no routine runs twice in one pass.
#include "platform/scene/routine.h"

#include <cstdint>
#include <memory>
#include <vector>

class Component;
class RoutineRunner;

namespace routine_detail {

struct Root : Tracked {
    RoutineRunner* runner = nullptr;
    Component* owner = nullptr;  // none once ended
    std::coroutine_handle<> outer;
    PromiseBase* outerPromise = nullptr;
    std::coroutine_handle<> current;
    Wait wait = Wait::None;
    double until = 0;
    const void* subject = nullptr;
    std::int64_t frame = 0;
    std::uint64_t pass = 0;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;

    bool Ended() const { return owner == nullptr; }
    void ExpireHandles() { Expire(); }
};

}  // namespace routine_detail

class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Adopts the frame and runs its first step.
    routine_detail::Root& Start(Component& owner, std::coroutine_handle<> frame, routine_detail::PromiseBase& promise);
    void Stop(routine_detail::Root& root);
    void StopAll(const Component& owner);
    // Resumes every root whose wait is over: the routine pass, or the end-of-frame pass.
    void RunPass(bool endOfFrame);
    size_t Count() const { return _roots.size(); }

private:
    friend void routine_detail::Park(routine_detail::PromiseBase&, std::coroutine_handle<>, routine_detail::Wait,
                                     double, const void*);

    void Resume(routine_detail::Root& root);
    bool Ready(routine_detail::Root& root, bool endOfFrame);
    void End(routine_detail::Root& root);
    void Compact();

    std::vector<std::unique_ptr<routine_detail::Root>> _roots;
    std::uint64_t _pass = 0;
    int _passing = 0;
    bool _haveEnded = false;
};
