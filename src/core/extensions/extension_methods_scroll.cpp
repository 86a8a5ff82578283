// The scroll-view helpers of ExtensionMethods.
#include "core/extensions/extension_methods_scene.h"

#include "platform/animation/tweens.h"
#include "platform/base/programming_error.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/scroll_view.h"

namespace ExtensionMethods {

// The size checks, the distance conversion and the centring helpers below take their visible area
// from here, so they agree on one viewport.
RectTransform& GetEffectiveViewport(const ScrollView& targ) {
    return targ.Viewport();
}

// False without content. The comparison is strict: content 510 high in a viewport of 500 with a
// tolerance of 10 does not count as taller.
bool IsContentTallerThanViewport(const ScrollView& targ, float tolerance) {
    const RectTransform* content = targ.Content();
    return content && content->LocalRect().height > GetEffectiveViewport(targ).LocalRect().height + tolerance;
}

bool IsContentWiderThanViewport(const ScrollView& targ, float tolerance) {
    const RectTransform* content = targ.Content();
    return content && content->LocalRect().width > GetEffectiveViewport(targ).LocalRect().width + tolerance;
}

// Turns a distance in viewport units into a share of the scroll range, which is the content size
// less the viewport size on that axis. With content 1000 high, a viewport of 400 and a distance of
// 150, the result is 150 / 600 = 0.25. The two sizes must differ on the chosen axis.
float NormalizeScrollDistance(const ScrollView& scrollRect, int axis, float distance) {
    Require(axis >= 0 && axis <= 2, "NormalizeScrollDistance: the axis must be 0, 1 or 2");
    const RectTransform& view = GetEffectiveViewport(scrollRect);
    const Vector3 viewSize(view.LocalRect().width, view.LocalRect().height, 0);
    // The content is measured in the viewport's space, so both sizes share one unit even when the
    // content is scaled.
    const Bounds content = TransformBoundsTo(scrollRect.Content(), view.Object());
    return distance / (content.Size()[axis] - viewSize[axis]);
}

void ScrollToCenter(ScrollView& scrollRect, const RectTransform* target, bool immediate, float /*speed*/) {
    if (!target) return;
    const RectTransform& view = GetEffectiveViewport(scrollRect);
    // Positive when the target lies below the viewport's centre; subtracting its normalized share
    // then lowers the scroll position.
    const float d = view.LocalRect().Center().y - TransformBoundsTo(target, view.Object()).center.y;
    const float n = NormalizeScrollDistance(scrollRect, 1, d);
    // The tween below is registered under this scroll view, which is how a later call finds it
    // here. Left running, it would write the same position as the new scroll.
    Tweens::Kill(scrollRect, false);
    scrollRect.StopMovement();
    const float end = Mathf::Clamp01(scrollRect.NormalizedPosition().y - n);
    if (immediate) {
        scrollRect.SetNormalizedPosition({scrollRect.NormalizedPosition().x, end});
        return;
    }
    // The tween calls both lambdas after this function has returned, so they hold their own Ref by
    // value.
    Ref<ScrollView> scroll(scrollRect);
    Tweens::To([scroll] { return scroll->NormalizedPosition().y; },
               [scroll](float y) { scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, y}); }, end, 1.0)
        .SetEase(Ease::InOutQuad)
        .SetTarget(scrollRect);
}

Vector2 GetContentAnchoredPosToCentreItem(const ScrollView& targ, const SceneObject& item) {
    const Vector2 view = GetEffectiveViewport(targ).LocalRect().Size();
    const RectTransform* content = targ.Content();
    if (!content) return {0, 0};
    const Vector3 p = content->Object().InverseTransformPoint(item.Position());
    const Vector2 size = content->LocalRect().Size();
    // Kept between view.x - size.x and 0. For a view 400 wide and content 1000 wide, an item at
    // 700 gives 200 - 700 = -500, while one at 900 gives -700 and is held at -600.
    float x = view.x / 2 - p.x;
    if (x < view.x - size.x)
        x = view.x - size.x;
    else if (x > 0)
        x = 0;
    // The vertical range runs from 0 to size.y - view.y, because items lie at negative y below the
    // content's origin. A view 300 high and an item at -500 give -150 + 500 = 350.
    float y = -view.y / 2 - p.y;
    if (y < 0)
        y = 0;
    else if (y > size.y - view.y)
        y = size.y - view.y;
    return {x, y};
}

}  // namespace ExtensionMethods
