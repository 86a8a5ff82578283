#pragma once
// The extension helpers that work on scene objects and widgets: partial moves and scales, a text change that lays
// its parent out again, an alpha change that writes only a real change, the box of one rectangle in another's
// space, and actions run later on a component's own routines.
//
//     ExtensionMethods::SetLocalPosition(card, {}, 120.0f);                 // y only
//     ExtensionMethods::DoWithDelay(*this, [this] { Close(); }, 1.5f);
//     ExtensionMethods::DoAtEndOfFrame(*this, [this] { Snapshot(); });
//
// Delayed actions belong to the component: deactivating its object or destroying it ends them unrun.
#include "core/maths/shapes.h"
#include "platform/base/math.h"
#include "platform/scene/routine.h"

#include <functional>
#include <optional>
#include <string>

class ClipPlayer;
class Component;
struct Clip;
class Graphic;
class Label;
class RectTransform;
class SceneObject;
class ScrollView;

namespace ExtensionMethods {

void SetLocalPosition(SceneObject& transform, std::optional<float> x = {}, std::optional<float> y = {},
                      std::optional<float> z = {});
void SetLocalScale(SceneObject& transform, std::optional<float> x = {}, std::optional<float> y = {},
                   std::optional<float> z = {});
void SetAnchoredPosition(RectTransform& rect, std::optional<float> x = {}, std::optional<float> y = {});

// Sets the text, then lays the user interface out again at once so the parent's layout fits it this frame.
void SetTextAndRebuildParentLayout(Label& text, std::string value);
// Writes the colour only when the new one differs from the current, so an unchanged alpha marks nothing.
void SetAlpha(Graphic& image, float alpha);

// Lifts the object above the main interface on a canvas of its own (its `OverrideSorting`, added when missing), or
// lets it down again.
void SetForceRenderInFront(SceneObject& obj, bool renderInFront);
void SetForceRenderInFront(Component& bhv, bool renderInFront);

// The box, in target's own space, that holds the world corners of source; an empty box without a source.
Bounds TransformBoundsTo(const RectTransform* source, const SceneObject& target);

// --- Clips: a clip player has no default clip, so without a name these do nothing ---

// Shows the clip's first frame, stopped.
void SetToFirstFrameOfAnim(ClipPlayer& anim, const std::optional<std::string>& animName = {});
// Shows the clip's last frame, stopped.
void SetToLastFrameOfAnim(ClipPlayer& anim, const std::optional<std::string>& animName = {});
void RewindAndPlay(ClipPlayer& anim, const Clip* clip);
// Stops whatever plays and plays the clip from its start.
void RewindAndPlay(ClipPlayer& anim, const std::optional<std::string>& animName = {});
void SetToFirstFrame(ClipPlayer& anim, const Clip* animClip = nullptr);

// --- Pointer: through the user interface's camera, none of them true while no interface runs ---

// The pointer's last position in the rectangle's own space.
Vector2 LocalMousePos(const RectTransform& rect);
bool IsMouseOver(const RectTransform& rect);
// Whether a press at the rectangle's centre would reach it or an object below it: nothing else covers it there.
bool IsTouchable(const RectTransform* rect);

// --- Scroll views ---

// The viewport, or the scroll view's own rectangle when it has none.
RectTransform& GetEffectiveViewport(const ScrollView& targ);
bool IsContentTallerThanViewport(const ScrollView& targ, float tolerance = 0);
bool IsContentWiderThanViewport(const ScrollView& targ, float tolerance = 0);
// A distance in viewport units along an axis (0 x, 1 y, 2 z) as a fraction of the range the content can scroll.
float NormalizeScrollDistance(const ScrollView& scrollRect, int axis, float distance);
// Scrolls so that target's centre comes to the viewport's middle height: at once, or over a second.
void ScrollToCenter(ScrollView& scrollRect, const RectTransform* target, bool immediate, float speed = 5000);
// The content's anchored position that centres the item, kept within the scrollable range (content pinned at its
// top left, as scrolling lists are).
Vector2 GetContentAnchoredPosToCentreItem(const ScrollView& targ, const SceneObject& item);

// Runs the action after `delay` seconds of game time on targ's routines, at once for a delay of exactly 0, and at
// once (with a logged error) when targ's object is inactive. The routine's handle, when one was started.
RoutineHandle DoWithDelay(Component& targ, std::function<void()> action, float delay);
// Runs the action after this frame has been drawn, or at once (with a logged error) on an inactive object.
void DoAtEndOfFrame(Component& targ, std::function<void()> action);

}  // namespace ExtensionMethods
