#pragma once
// Tweens: values that move from where they are to where they should be over a time, eased. They are made by the
// shortcuts of `tweens.h`, start on their own in the next tweens phase, and die when done, when killed, or when
// the target they move dies:
//
//     Tweens::LocalMove(card, {0, -900, 0}, 0.35).SetEase(Ease::OutBack).OnComplete([this] { Deal(); });
//     Tweens::Fade(veil, 0.72f, 0.2).SetUnscaled(true);
//     Tweens::Kill(card);                                   // every tween of that target
//
// A tween is handed out as a reference to chain its settings; to keep one across frames, hold a `Ref<Tween>`.
// Every callback is guarded: an error in one is logged and the tween goes on.
#include "platform/animation/curve.h"
#include "platform/animation/ease.h"
#include "platform/base/ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class LoopType { Restart, Yoyo, Incremental };

class Sequence;

class Tween : public Tracked {
public:
    using Callback = std::function<void()>;

    explicit Tween(double duration);
    ~Tween() override;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetDelay(double seconds);
    Tween& SetEase(Ease ease);
    Tween& SetEase(Curve curve);
    // -1 loops for ever. Incremental loops carry on from where the last one ended.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled time, so it moves while the game is paused.
    Tween& SetUnscaled(bool unscaled);
    Tween& SetId(std::string id);
    // The tween dies with its target, and `Tweens::Kill(target)` reaches it.
    Tween& SetTarget(const Tracked& target);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // Stops the tween where it is; with `complete`, jumps to its end first and raises its completion.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause() { _playing = false; }
    void Play() { _playing = true; }
    // Back to the start, playing again.
    void Restart();

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && _playing; }
    const std::string& Id() const { return _id; }
    bool HasTarget(const Tracked& target) const { return _target && _target == target.AliveToken(); }
    double Duration() const { return _duration; }
    double Delay() const { return _delay; }
    // The length of every loop and the delay; infinite loops give the length of one.
    double FullDuration() const;
    bool IsUnscaled() const { return _unscaled; }

    // Moves the tween on. The runner calls this each frame; a sequence calls it for the tweens it holds.
    void Advance(double seconds);
    // Puts the tween at a place in its timeline (after the delay), as a sequence does when it seeks.
    void Goto(double position);
    bool TargetDead() const { return _target && !*_target; }

protected:
    // Reads the start values when the tween first runs, after its delay.
    virtual void Begin() {}
    // Sets the value for an eased progress, `loop` the number of loops completed before this one.
    virtual void Apply(float eased, int loop) = 0;

private:
    friend class Sequence;
    friend class TweenRunner;
    void Call(const Callback& callback, const char* what);
    void Finish();

    double _duration;
    double _delay = 0;
    double _elapsed = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    std::optional<Curve> _curve;
    bool _unscaled = false;
    bool _playing = true;
    bool _started = false;
    bool _killed = false;
    bool _nested = false;  // driven by a sequence, not by the runner
    Ref<Tween> _parent;
    int _lastLoop = 0;
    std::string _id;
    std::shared_ptr<bool> _target;
    Callback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;
};

// A tween of any value, read and written through two functions.
template <typename T>
class ValueTween : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T to, double duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _to(to) {}

    // Starts from this value instead of the current one.
    ValueTween& From(T from) {
        _from = from;
        _fromGiven = true;
        return *this;
    }
    // The end is an offset from the start.
    ValueTween& Relative() {
        _relative = true;
        return *this;
    }

protected:
    void Begin() override {
        if (!_fromGiven) _from = _getter();
        if (_relative) _to = _from + _to, _relative = false;
    }
    void Apply(float eased, int loop) override {
        T step = _to - _from;
        _setter(_from + step * static_cast<float>(loop) + step * eased);
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _from{};
    T _to;
    bool _fromGiven = false;
    bool _relative = false;
};

// A tween built from a function of the eased progress alone: punches, shakes and jumps.
class FunctionTween : public Tween {
public:
    using Step = std::function<void(float eased)>;
    FunctionTween(double duration, std::function<void()> begin, Step step)
        : Tween(duration), _begin(std::move(begin)), _step(std::move(step)) {}

protected:
    void Begin() override {
        if (_begin) _begin();
    }
    void Apply(float eased, int) override { _step(eased); }

private:
    std::function<void()> _begin;
    Step _step;
};

// Tweens and calls on one timeline. Appending puts a tween after everything so far; joining runs it beside the
// last one appended; inserting puts it at a time. A tween given to a sequence is driven by it alone.
class Sequence : public Tween {
public:
    Sequence() : Tween(0) { SetEase(Ease::Linear); }

    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(double at, Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& PrependInterval(double seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(double at, Callback callback);

protected:
    void Apply(float eased, int loop) override;

private:
    struct Entry {
        double at;
        Ref<Tween> tween;
        Callback callback;
        bool called = false;
    };
    void Adopt(Tween& tween);
    void SetLength(double length);

    std::vector<Entry> _entries;
    double _lastAppendAt = 0;
    double _position = 0;
};
