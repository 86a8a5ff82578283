#pragma once
// The shortcuts that make tweens, and the runner that moves them. The app ticks the runner in the frame's tweens
// phase; each tween there advances by the frame's game time, or its unscaled time when it asks.
#include "platform/animation/tween.h"
#include "platform/base/math.h"

#include <string_view>

class CanvasGroup;
class Graphic;
class RectTransform;
class SceneObject;

class TweenRunner {
public:
    // Moves every live tween on by the frame's times, then lets go of the finished ones.
    static void Update(double scaledSeconds, double unscaledSeconds);
    static int ActiveCount();
    static void KillAll(bool complete = false);

private:
    friend class Tween;
    static void Add(Tween& tween);
};

namespace Tweens {

ValueTween<float>& To(std::function<float()> getter, std::function<void(float)> setter, float to, double duration);
ValueTween<Vector2>& To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                        double duration);
ValueTween<Vector3>& To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                        double duration);
ValueTween<Color>& To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, double duration);

// Each targets the object or component it moves.
ValueTween<Vector3>& Move(SceneObject& object, Vector3 world, double duration);
ValueTween<Vector3>& LocalMove(SceneObject& object, Vector3 local, double duration);
ValueTween<Vector3>& Scale(SceneObject& object, Vector3 scale, double duration);
inline ValueTween<Vector3>& Scale(SceneObject& object, float scale, double duration) {
    return Scale(object, Vector3(scale), duration);
}
// Turns to a rotation about z, in degrees, through every degree between the start and the end.
Tween& RotateZ(SceneObject& object, float degrees, double duration);
ValueTween<Vector2>& AnchorPosition(RectTransform& rect, Vector2 position, double duration);
ValueTween<Vector2>& SizeDelta(RectTransform& rect, Vector2 size, double duration);
ValueTween<float>& Fade(Graphic& graphic, float alpha, double duration);
ValueTween<float>& Fade(CanvasGroup& group, float alpha, double duration);
ValueTween<Color>& ColorTo(Graphic& graphic, Color color, double duration);

// Swings out by `punch` and springs back to the start `vibrato` times, less each time; `elasticity` (0 to 1) is
// how far it swings past the start on the way back.
Tween& PunchScale(SceneObject& object, Vector3 punch, double duration, int vibrato = 10, float elasticity = 1);
Tween& PunchPosition(SceneObject& object, Vector3 punch, double duration, int vibrato = 10, float elasticity = 1);
Tween& PunchRotation(SceneObject& object, Vector3 degrees, double duration, int vibrato = 10, float elasticity = 1);
// Jitters about the start `vibrato` times a second, up to `strength`, fading out, and ends at the start.
Tween& ShakePosition(SceneObject& object, double duration, Vector3 strength, int vibrato = 10);
Tween& ShakeRotation(SceneObject& object, double duration, Vector3 degrees, int vibrato = 10);
Tween& ShakeScale(SceneObject& object, double duration, Vector3 strength, int vibrato = 10);
// Hops to a local position in `jumps` arcs of height `power`.
Tween& LocalJump(SceneObject& object, Vector3 to, float power, int jumps, double duration);

// A call after a time: a tween with nothing to move.
Tween& DelayedCall(double seconds, std::function<void()> call);
Sequence& MakeSequence();

// Kills every tween whose target this is (or that has this id), and returns how many.
int Kill(const Tracked& target, bool complete = false);
int Kill(std::string_view id, bool complete = false);
bool IsTweening(const Tracked& target);

}  // namespace Tweens
