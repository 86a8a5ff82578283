#pragma once
// Routines: work that spans frames, written as coroutines. A routine is owned by the component that starts it; its
// first step runs inside the start call, and it stops when that component's object is deactivated or destroyed.
//
//     Routine Bubble::Rise() {
//         co_await Seconds(0.5);
//         co_await Until([this] { return _pReady(); });
//         co_await Flash();                   // another routine, run to its end
//         co_await *Scenes::LoadAsync("Map"); // an asynchronous operation
//     }
//     StartRoutine(Rise());
//
// `Task<T>` is a routine with a result. Nothing of it runs until a routine awaits it (or a component starts it);
// then it runs to its end on the main thread and gives its value, or raises what it raised. It belongs to the
// routine that awaits it and ends with it. A coroutine takes its arguments by value (a pointer, a `Ref`), and a
// coroutine lambda captures nothing: a reference or a capture would dangle once the first step returns.
#include "platform/base/ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

template <typename T = void>
class Task;
using Routine = Task<void>;

namespace routine_detail {

enum class Wait : std::uint8_t {
    None,
    NextFrame,
    Seconds,
    SecondsRealtime,
    EndOfFrame,
    Until,
    While,
    Operation,
    Routine
};

// One started routine: the chain of coroutine frames that runs on behalf of a component.
struct Root;

struct PromiseBase {
    Root* root = nullptr;
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

// Called when a frame with no awaiting routine returns: its root is done.
void Finish(Root& root);

struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
        PromiseBase& promise = frame.promise();
        if (promise.continuation) return promise.continuation;
        if (promise.root) Finish(*promise.root);
        return std::noop_coroutine();
    }
    void await_resume() noexcept {}
};

// Suspends the routine that `promise` belongs to until the wait is over. `subject` is the predicate or the
// operation to watch, which lives in the awaiting frame while it waits.
void Park(PromiseBase& promise, std::coroutine_handle<> frame, Wait wait, double seconds, const void* subject);

template <typename T>
struct Result {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
};
template <>
struct Result<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace routine_detail

template <typename T>
class [[nodiscard]] Task {
public:
    struct promise_type : routine_detail::PromiseBase, routine_detail::Result<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        routine_detail::FinalAwaiter final_suspend() noexcept { return {}; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (_frame) _frame.destroy();
            _frame = std::exchange(other._frame, {});
        }
        return *this;
    }
    ~Task() {
        if (_frame) _frame.destroy();
    }

    // Awaiting runs the task inside the awaiting routine: its first step at once.
    bool await_ready() const noexcept { return false; }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
        auto& promise = _frame.promise();
        promise.root = static_cast<routine_detail::PromiseBase&>(awaiting.promise()).root;
        promise.continuation = awaiting;
        return _frame;
    }
    T await_resume() {
        auto& promise = _frame.promise();
        if (promise.error) std::rethrow_exception(promise.error);
        return promise.Take();
    }

    // Hands the frame over to the component that starts it.
    Handle Release() { return std::exchange(_frame, {}); }

private:
    explicit Task(Handle frame) : _frame(frame) {}
    Handle _frame;
};

// Names a started routine so that it can be stopped or awaited. It reads as not running once the routine has
// ended, however it ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop();

    // Awaiting a handle waits until that routine has ended.
    bool await_ready() const { return !IsRunning(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> frame) {
        routine_detail::Park(frame.promise(), frame, routine_detail::Wait::Routine, 0, this);
    }
    void await_resume() const noexcept {}

private:
    friend class Component;
    friend class RoutineRunner;
    explicit RoutineHandle(routine_detail::Root& root);

    Ref<routine_detail::Root> _root;
};

namespace routine_detail {

// The waits that read as their names. Each resumes the routine in the routine pass of a later frame, except
// EndOfFrame, which resumes it after this frame's drawing.
struct TimedWait {
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> frame) {
        Park(frame.promise(), frame, wait, seconds, nullptr);
    }
    void await_resume() const noexcept {}
    Wait wait;
    double seconds;
};

// Until and While test their condition at once, then in every routine pass; they do not suspend when it holds
// (Until) or fails (While) already.
struct ConditionWait {
    template <typename F>
    ConditionWait(Wait wait, F&& condition) : wait(wait), condition(std::forward<F>(condition)) {}
    bool await_ready() { return condition() == (wait == Wait::Until); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> frame) {
        Park(frame.promise(), frame, wait, 0, &condition);
    }
    void await_resume() const noexcept {}
    Wait wait;
    std::function<bool()> condition;
};

}  // namespace routine_detail

// Seconds of game time, which the time scale slows or stops.
inline routine_detail::TimedWait Seconds(double seconds) {
    return {routine_detail::Wait::Seconds, seconds};
}
// Seconds of real time, which the time scale does not touch.
inline routine_detail::TimedWait SecondsRealtime(double seconds) {
    return {routine_detail::Wait::SecondsRealtime, seconds};
}
inline routine_detail::TimedWait NextFrame() {
    return {routine_detail::Wait::NextFrame, 0};
}
inline routine_detail::TimedWait EndOfFrame() {
    return {routine_detail::Wait::EndOfFrame, 0};
}
template <typename F>
routine_detail::ConditionWait Until(F&& condition) {
    return {routine_detail::Wait::Until, std::forward<F>(condition)};
}
template <typename F>
routine_detail::ConditionWait While(F&& condition) {
    return {routine_detail::Wait::While, std::forward<F>(condition)};
}
