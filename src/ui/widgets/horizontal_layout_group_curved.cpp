/*
 * Lets the base class lay out a straight row, then bends it by treating each child's distance
 * along the row as arc length on the circle.
 */
#include "ui/widgets/horizontal_layout_group_curved.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"

#include <algorithm>
#include <cmath>

void HorizontalLayoutGroupCurved::Arrange() {
    HorizontalLayoutGroup::Arrange();
    const float radius = _curveRadius;
    // Radius 0 keeps the straight row and avoids a division by zero below.
    if (radius == 0) return;
    float b = 0;
    if (SceneObject* centre = _circleCentreRelativeTo.Get())
        b = Vector3(centre->WorldToLocal() * Vector4(Object().Position(), 1)).x;
    const Rect own = OwnRect().LocalRect();
    for (RectTransform* child : Children()) {
        // Where the row put the child: its anchors' corner of this rectangle plus its anchored position.
        const Vector2 anchor{own.x + own.width * child->AnchorMin().x, own.y + own.height * child->AnchorMin().y};
        const float x = anchor.x + child->AnchoredPosition().x;
        // With radius 5000, b 0 and x 500, theta is about 5.7 degrees, and the child lands near
        // (499, 25). A negative radius bends the row downwards instead. The clamp stops children
        // at half a turn.
        const float theta = std::clamp((b + x) * 360 / (2 * Mathf::kPi * radius), -180.0f, 180.0f);
        const float radians = theta * Mathf::kDegToRad;
        const Vector2 at{radius * std::sin(radians) - b, radius - radius * std::cos(radians)};
        child->SetAnchoredPosition(at - anchor);
        child->Object().SetLocalRotation(EulerDegrees(0, 0, theta));
    }
}
