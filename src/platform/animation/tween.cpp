/*
 * Runs timed animations and sequences that drive other tweens. Advance adds time and Goto turns a
 * position into loop, progress and eased value, hands that to Apply, then fires callbacks and
 * finishes at the end. A sequence is itself a tween whose Apply passes its position on to its
 * entries. Ending or killing sets one flag that is never cleared here, and callbacks may set it
 * midway, so Goto checks it again after them.
 */
#include "platform/animation/tween.h"

#include "platform/animation/tweens.h"
#include "platform/scene/engine.h"

#include <cmath>

// Registers from the base constructor, before the derived part exists, so Add must not call Begin
// or Apply on the tween yet.
Tween::Tween(double duration) : _duration(duration > 0 ? duration : 0) {
    TweenRunner::Add(*this);
}

Tween::~Tween() = default;

Tween& Tween::SetDelay(double seconds) {
    _delay = seconds > 0 ? seconds : 0;
    return *this;
}

// Clears any custom curve, which would otherwise win over the named ease in Goto.
Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    _curve.reset();
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    _curve = std::move(curve);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means endless and is stored as -1; 0 is treated as one play.
    _loops = loops < 0 ? -1 : loops == 0 ? 1 : loops;
    _loopType = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    _unscaled = unscaled;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    _id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Tracked& target) {
    _target = target.AliveToken();
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    _onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    _onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    _onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    _onKill = std::move(callback);
    return *this;
}

// An endless tween counts as a single loop here, which gives sequences a finite length to place it
// by.
double Tween::FullDuration() const {
    return _delay + _duration * (_loops < 0 ? 1 : _loops);
}

void Tween::Call(const Callback& callback, const char* what) {
    if (!callback) return;
    Engine::Guard(what, callback);
}

void Tween::Advance(double seconds) {
    if (_killed || !_playing) return;
    Goto(_elapsed + seconds);
}

// Works on a paused tween too, unlike Advance. With delay 0.5, duration 2 and 3 loops, position 3
// gives played 2.5, loop 1, local 0.5 and t 0.25, or 0.75 with Yoyo.
void Tween::Goto(double position) {
    if (_killed) return;
    _elapsed = position;
    if (_elapsed < _delay) return;
    if (!_started) {
        // Set before Begin runs, so a nested Goto from the start callback cannot start the tween
        // twice.
        _started = true;
        Engine::Guard("tween start", [this] { Begin(); });
        Call(_onStart, "tween OnStart");
        if (_killed) return;
    }
    double played = _elapsed - _delay;
    int loop = 0;
    double local = played;
    bool done;
    if (_duration <= 0) {
        // A tween without length applies t = 1 and finishes at once, unless it is endless, when it
        // repeats that until killed.
        done = _loops >= 0;
        local = 0;
    } else {
        loop = static_cast<int>(std::floor(played / _duration));
        done = _loops >= 0 && loop >= _loops;
        if (done) {
            // Past the end, the position is pinned to the end of the last loop, so a late frame
            // lands exactly on the final value.
            loop = _loops - 1;
            local = _duration;
        } else {
            local = played - loop * _duration;
        }
    }
    float t = _duration <= 0 ? 1.0f : static_cast<float>(local / _duration);
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    float eased = _curve ? _curve->Evaluate(t) : EaseValue(_ease, t);
    Engine::Guard("tween", [&] { Apply(eased, _loopType == LoopType::Incremental ? loop : 0); });
    Call(_onUpdate, "tween OnUpdate");
    // One long frame can cross several loops, and each gets its call: a jump past the end of 3
    // loops makes two calls here and the third below.
    while (_lastLoop < loop && !_killed) {
        ++_lastLoop;
        Call(_onStepComplete, "tween OnStepComplete");
    }
    if (done && !_killed) {
        Call(_onStepComplete, "tween OnStepComplete");
        Finish();
    }
}

void Tween::Finish() {
    if (_killed) return;
    // Set before the callbacks, so a Kill or Restart inside them does nothing.
    _killed = true;
    Call(_onComplete, "tween OnComplete");
    Call(_onKill, "tween OnKill");
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (complete) {
        // An endless tween is made to end with its current loop: with _lastLoop 2 it becomes 3
        // loops.
        if (_loops < 0) _loops = _lastLoop + 1;
        _playing = true;
        Goto(FullDuration());
        // Rounding in the loop division can leave Goto just short of the end, so the finish is
        // forced.
        if (!_killed) Finish();
        return;
    }
    _killed = true;
    Call(_onKill, "tween OnKill");
}

// Has no effect on a finished tween, which counts as killed. Begin and OnStart do not run a second
// time.
void Tween::Restart() {
    if (_killed) return;
    _elapsed = 0;
    _lastLoop = 0;
    _playing = true;
    if (_started) Goto(0);
}

void Sequence::Adopt(Tween& tween) {
    tween._nested = true;
    tween._parent = this;
}

void Sequence::SetLength(double length) {
    if (length > _duration) _duration = length;
}

// The tween's length is read now, so its delay and loops must be set before this call. Appending
// 0.5 s with a 0.2 s delay to a 1 s sequence starts it at 1 and makes the length 1.7; a following
// Join also starts at 1.
Sequence& Sequence::Append(Tween& tween) {
    Adopt(tween);
    _lastAppendAt = _duration;
    _entries.push_back({_duration, &tween, {}});
    SetLength(_lastAppendAt + tween.FullDuration());
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Adopt(tween);
    _entries.push_back({_lastAppendAt, &tween, {}});
    SetLength(_lastAppendAt + tween.FullDuration());
    return *this;
}

Sequence& Sequence::Insert(double at, Tween& tween) {
    Adopt(tween);
    at = at > 0 ? at : 0;
    _entries.push_back({at, &tween, {}});
    SetLength(at + tween.FullDuration());
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (seconds > 0) _duration += seconds;
    return *this;
}

// Shifts the entries and the Join position together, so their relative timing stays the same.
Sequence& Sequence::PrependInterval(double seconds) {
    if (seconds <= 0) return *this;
    for (Entry& entry : _entries) entry.at += seconds;
    _lastAppendAt += seconds;
    _duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    _entries.push_back({_duration, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(double at, Callback callback) {
    _entries.push_back({at > 0 ? at : 0, nullptr, std::move(callback)});
    SetLength(at);
    return *this;
}

void Sequence::Apply(float eased, int) {
    double position = eased * _duration;
    // A new loop (or a jump back) plays the callbacks again.
    if (position < _position)
        for (Entry& entry : _entries) entry.called = false;
    _position = position;
    // Entries run in the order they were added, not by time, so of two tweens setting the same
    // value the later added one wins.
    for (Entry& entry : _entries) {
        if (entry.tween) {
            Tween* tween = entry.tween.Get();
            if (!tween || tween->_killed) continue;
            double local = position - entry.at;
            // A tween not yet started is left alone until its entry is reached, because its first
            // Goto may run Begin; a started one is sent to 0 when the position falls before its
            // entry.
            if (local >= 0 || tween->_started) tween->Goto(local < 0 ? 0 : local);
        } else if (!entry.called && position >= entry.at) {
            entry.called = true;
            Call(entry.callback, "sequence callback");
        }
    }
}
