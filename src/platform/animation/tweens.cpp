/*
 * Makes tweens, owns them and moves them each frame. The makers wrap a getter and a setter in a
 * tween and hand it to `Keep`, which parks it in the shared `added` list and returns a reference.
 * `TweenRunner::Update` then takes the parked tweens over, advances the live ones that no sequence
 * drives, and frees the dead ones at the end. Start values are read when a tween first runs, not
 * when it is made, so settings can still be chained and the object may move in between. Killing
 * and querying walk both lists, so a tween counts from the moment it is made.
 */
#include "platform/animation/tweens.h"

#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_transform.h"

#include <cmath>
#include <memory>

namespace {

struct RunnerState {
    std::vector<std::unique_ptr<Tween>> tweens;
    std::vector<std::unique_ptr<Tween>> added;  // made since the last update: they start with the next
    int updating = 0;
};

// One set of lists for the whole program, built on first use. Nothing here locks it, so tweens
// have to be made, killed and updated on the same thread.
RunnerState& State() {
    static RunnerState state;
    return state;
}

// Shakes draw their own numbers, so that what the eye sees never disturbs the game's shared sequence.
RandomGenerator& ShakeRandom() {
    static RandomGenerator generator(0x5eed);
    return generator;
}

// The reference is taken before the pointer is moved from. It points at the heap object, which
// stays put while the vectors grow or hand it over, so it holds until `Update` erases the tween
// after its death.
template <typename T>
T& Keep(std::unique_ptr<T> tween) {
    T& kept = *tween;
    State().added.push_back(std::move(tween));
    return kept;
}

// The value of a punch at eased progress t: a sine that decays to nothing, springing past the start by
// `elasticity` of its swing.
float PunchWave(float t, int vibrato, float elasticity) {
    // The exact zero puts the value back on the start, since a float sine near a multiple of pi is
    // not quite 0.
    if (t >= 1) return 0;
    // `vibrato` counts half waves. With 10 of them, t = 0.05 gives sin(pi/2) = 1 times a decay of
    // 0.95, so 0.95. At t = 0.15 the sine is -1 and the decay 0.85, which an elasticity of 0.5
    // turns into -0.425.
    float wave = std::sin(t * Mathf::kPi * static_cast<float>(std::max(1, vibrato)));
    float decay = 1 - t;
    return wave >= 0 ? wave * decay : wave * decay * std::clamp(elasticity, 0.0f, 1.0f);
}

Tween& Punch(SceneObject& object, double duration, std::function<Vector3()> get, std::function<void(Vector3)> set,
             Vector3 punch, int vibrato, float elasticity) {
    // The two closures share this one value: the first fills it when the tween begins, the second
    // reads it at every step. A plain captured vector would give each closure its own copy.
    auto start = std::make_shared<Vector3>();
    auto tween = std::make_unique<FunctionTween>(
        duration, [get, start] { *start = get(); },
        [set, start, punch, vibrato, elasticity](float t) { set(*start + punch * PunchWave(t, vibrato, elasticity)); });
    // The wave already has its own shape over time. Under the default `OutQuad` the early swings
    // would be squeezed together and the late ones stretched.
    tween->SetEase(Ease::Linear).SetTarget(object);
    return Keep(std::move(tween));
}

Tween& Shake(SceneObject& object, double duration, std::function<Vector3()> get, std::function<void(Vector3)> set,
             Vector3 strength, int vibrato) {
    struct Shaking {
        Vector3 start;
        Vector3 offset{0};
        // No real step is -1, so the first call draws an offset even at t = 0.
        int step = -1;
    };
    auto state = std::make_shared<Shaking>();
    // The number of offsets drawn over the whole shake, at least one so that the divisions by it
    // hold. 0.5 seconds at a vibrato of 10 gives 5.
    int steps = std::max(1, static_cast<int>(std::round(duration * std::max(1, vibrato))));
    auto tween = std::make_unique<FunctionTween>(
        duration, [get, state] { state->start = get(); },
        [set, state, strength, steps](float t) {
            int step = std::min(steps, static_cast<int>(t * static_cast<float>(steps)));
            // Frames that fall in the same step reuse its offset, so the pace of the jitter does
            // not follow the frame rate. With 5 steps, t = 0.45 is step 2, whose offset is scaled
            // by 1 - 2/5 = 0.6.
            if (step != state->step) {
                state->step = step;
                float fade = 1 - static_cast<float>(step) / static_cast<float>(steps);
                RandomGenerator& random = ShakeRandom();
                // Drawn in separate statements because C++ leaves the order of evaluating function
                // arguments open, and the seeded sequence should give the same x, y and z
                // everywhere.
                float x = random.Range(-1.0f, 1.0f);
                float y = random.Range(-1.0f, 1.0f);
                float z = random.Range(-1.0f, 1.0f);
                state->offset = Vector3(x, y, z) * strength * fade;
            }
            set(t >= 1 ? state->start : state->start + state->offset);
        });
    tween->SetEase(Ease::Linear).SetTarget(object);
    return Keep(std::move(tween));
}

}  // namespace

void TweenRunner::Add(Tween&) {}

void TweenRunner::Update(double scaledSeconds, double unscaledSeconds) {
    RunnerState& state = State();
    // Done before the loop, so a tween made since the last update runs in this one. One made by a
    // callback during the loop goes to `added` instead, and `tweens` does not grow while it is
    // being walked.
    for (auto& tween : state.added) state.tweens.push_back(std::move(tween));
    state.added.clear();
    ++state.updating;
    const size_t count = state.tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *state.tweens[i];
        if (!tween.IsActive()) continue;
        // Checked before advancing, because the setters hold plain references to the object they
        // move. The kill does not complete the tween, as that would write to a dead target. A
        // nested tween also goes once its sequence is gone, since nothing would drive it any more.
        if (tween.TargetDead() || (tween._nested && !tween._parent)) {
            tween.Kill();
            continue;
        }
        // A nested tween is skipped because its sequence places it; advancing it here too would
        // move it twice.
        if (!tween._nested) tween.Advance(tween.IsUnscaled() ? unscaledSeconds : scaledSeconds);
    }
    --state.updating;
    // Erasing waits until the walk is over, so a callback may kill any tween, its own included,
    // without freeing it under the loop.
    std::erase_if(state.tweens, [](const std::unique_ptr<Tween>& tween) { return !tween->IsActive(); });
}

// Counts paused, delayed and nested tweens as well: active means only not killed.
int TweenRunner::ActiveCount() {
    int count = 0;
    for (auto* list : {&State().tweens, &State().added})
        for (auto& tween : *list) count += tween->IsActive();
    return count;
}

void TweenRunner::KillAll(bool complete) {
    for (auto* list : {&State().tweens, &State().added})
        for (size_t i = 0; i < list->size(); ++i) (*list)[i]->Kill(complete);
}

namespace Tweens {

// The `To` overloads spell out their `std::function` types because `T` cannot be deduced from a
// bare lambda.
template <typename T>
ValueTween<T>& MakeValue(std::function<T()> getter, std::function<void(T)> setter, T to, double duration) {
    return Keep(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), to, duration));
}

ValueTween<float>& To(std::function<float()> g, std::function<void(float)> s, float to, double d) {
    return MakeValue(std::move(g), std::move(s), to, d);
}
ValueTween<Vector2>& To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 to, double d) {
    return MakeValue(std::move(g), std::move(s), to, d);
}
ValueTween<Vector3>& To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 to, double d) {
    return MakeValue(std::move(g), std::move(s), to, d);
}
ValueTween<Color>& To(std::function<Color()> g, std::function<void(Color)> s, Color to, double d) {
    return MakeValue(std::move(g), std::move(s), to, d);
}

// Returns `tween` rather than the result of `SetTarget`, which is a plain `Tween&` and would lose
// `From` and `Relative` for the caller. The shortcuts below do the same.
ValueTween<Vector3>& Move(SceneObject& o, Vector3 world, double d) {
    auto& tween = To([&o] { return o.Position(); }, [&o](Vector3 v) { o.SetPosition(v); }, world, d);
    tween.SetTarget(o);
    return tween;
}

ValueTween<Vector3>& LocalMove(SceneObject& o, Vector3 local, double d) {
    auto& tween = To([&o] { return o.LocalPosition(); }, [&o](Vector3 v) { o.SetLocalPosition(v); }, local, d);
    tween.SetTarget(o);
    return tween;
}

ValueTween<Vector3>& Scale(SceneObject& o, Vector3 scale, double d) {
    auto& tween = To([&o] { return o.LocalScale(); }, [&o](Vector3 v) { o.SetLocalScale(v); }, scale, d);
    tween.SetTarget(o);
    return tween;
}

// The angle is tweened as a plain number, not along the shorter way: from 170 to -170 it passes
// through 0, a turn of 340 degrees. x and y are read afresh at each step, so changes made to them
// meanwhile are kept.
Tween& RotateZ(SceneObject& o, float degrees, double d) {
    auto& tween = To([&o] { return ToEulerDegrees(o.LocalRotation()).z; },
                     [&o](float z) {
                         Vector3 euler = ToEulerDegrees(o.LocalRotation());
                         o.SetLocalRotation(EulerDegrees(euler.x, euler.y, z));
                     },
                     degrees, d);
    tween.SetTarget(o);
    return tween;
}

ValueTween<Vector2>& AnchorPosition(RectTransform& r, Vector2 position, double d) {
    auto& tween = To([&r] { return r.AnchoredPosition(); }, [&r](Vector2 v) { r.SetAnchoredPosition(v); }, position, d);
    tween.SetTarget(r);
    return tween;
}

ValueTween<Vector2>& SizeDelta(RectTransform& r, Vector2 size, double d) {
    auto& tween = To([&r] { return r.SizeDelta(); }, [&r](Vector2 v) { r.SetSizeDelta(v); }, size, d);
    tween.SetTarget(r);
    return tween;
}

ValueTween<float>& Fade(Graphic& g, float alpha, double d) {
    auto& tween = To([&g] { return g.Alpha(); }, [&g](float a) { g.SetAlpha(a); }, alpha, d);
    tween.SetTarget(g);
    return tween;
}

ValueTween<float>& Fade(CanvasGroup& c, float alpha, double d) {
    auto& tween = To([&c] { return c.Alpha(); }, [&c](float a) { c.SetAlpha(a); }, alpha, d);
    tween.SetTarget(c);
    return tween;
}

ValueTween<Color>& ColorTo(Graphic& g, Color color, double d) {
    auto& tween = To([&g] { return g.GetColor(); }, [&g](Color c) { g.SetColor(c); }, color, d);
    tween.SetTarget(g);
    return tween;
}

Tween& PunchScale(SceneObject& o, Vector3 punch, double d, int vibrato, float elasticity) {
    return Punch(
        o, d, [&o] { return o.LocalScale(); }, [&o](Vector3 v) { o.SetLocalScale(v); }, punch, vibrato, elasticity);
}

Tween& PunchPosition(SceneObject& o, Vector3 punch, double d, int vibrato, float elasticity) {
    return Punch(
        o, d, [&o] { return o.LocalPosition(); }, [&o](Vector3 v) { o.SetLocalPosition(v); }, punch, vibrato,
        elasticity);
}

Tween& PunchRotation(SceneObject& o, Vector3 degrees, double d, int vibrato, float elasticity) {
    return Punch(
        o, d, [&o] { return ToEulerDegrees(o.LocalRotation()); },
        [&o](Vector3 v) { o.SetLocalRotation(EulerDegrees(v)); }, degrees, vibrato, elasticity);
}

Tween& ShakePosition(SceneObject& o, double d, Vector3 strength, int vibrato) {
    return Shake(
        o, d, [&o] { return o.LocalPosition(); }, [&o](Vector3 v) { o.SetLocalPosition(v); }, strength, vibrato);
}

Tween& ShakeRotation(SceneObject& o, double d, Vector3 degrees, int vibrato) {
    return Shake(
        o, d, [&o] { return ToEulerDegrees(o.LocalRotation()); },
        [&o](Vector3 v) { o.SetLocalRotation(EulerDegrees(v)); }, degrees, vibrato);
}

Tween& ShakeScale(SceneObject& o, double d, Vector3 strength, int vibrato) {
    return Shake(o, d, [&o] { return o.LocalScale(); }, [&o](Vector3 v) { o.SetLocalScale(v); }, strength, vibrato);
}

// The path is a straight line to `to` with the arcs added on y. With 2 jumps, t = 0.25 is the top
// of the first arc, at the full `power`, and t = 0.5 touches the line between the two. The last
// step sets `to` itself, free of rounding.
Tween& LocalJump(SceneObject& o, Vector3 to, float power, int jumps, double d) {
    auto start = std::make_shared<Vector3>();
    jumps = std::max(1, jumps);
    auto tween = std::make_unique<FunctionTween>(
        d, [&o, start] { *start = o.LocalPosition(); },
        [&o, start, to, power, jumps](float t) {
            Vector3 at = *start + (to - *start) * t;
            at.y += power * std::abs(std::sin(t * Mathf::kPi * static_cast<float>(jumps)));
            o.SetLocalPosition(t >= 1 ? to : at);
        });
    tween->SetEase(Ease::Linear).SetTarget(o);
    return Keep(std::move(tween));
}

// All the time is in the delay, and the call is the completion of a tween of no length. The begin
// function may be null, as `FunctionTween` tests it, but the step is called untested and needs the
// empty lambda. No target is set, so the caller must add one if the call should die with an
// object.
Tween& DelayedCall(double seconds, std::function<void()> call) {
    auto tween = std::make_unique<FunctionTween>(0, nullptr, [](float) {});
    tween->SetDelay(seconds).OnComplete(std::move(call));
    return Keep(std::move(tween));
}

Sequence& MakeSequence() {
    return Keep(std::make_unique<Sequence>());
}

// Walked by index with the size read anew each time, because callbacks raised by `Kill` may make
// tweens and so grow `added`. New ones for the same target are then killed in this pass too.
// Tweens inside a sequence are reached like the others.
int Kill(const Tracked& target, bool complete) {
    int killed = 0;
    for (auto* list : {&State().tweens, &State().added})
        for (size_t i = 0; i < list->size(); ++i) {
            Tween& tween = *(*list)[i];
            if (tween.IsActive() && tween.HasTarget(target)) {
                tween.Kill(complete);
                ++killed;
            }
        }
    return killed;
}

int Kill(std::string_view id, bool complete) {
    int killed = 0;
    for (auto* list : {&State().tweens, &State().added})
        for (size_t i = 0; i < list->size(); ++i) {
            Tween& tween = *(*list)[i];
            if (tween.IsActive() && tween.Id() == id) {
                tween.Kill(complete);
                ++killed;
            }
        }
    return killed;
}

// True for a tween that is paused or still waiting out its delay.
bool IsTweening(const Tracked& target) {
    for (auto* list : {&State().tweens, &State().added})
        for (auto& tween : *list)
            if (tween->IsActive() && tween->HasTarget(target)) return true;
    return false;
}

}  // namespace Tweens
