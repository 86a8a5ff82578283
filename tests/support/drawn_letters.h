#pragma once
// Where a label's letters are drawn, for layout tests that ask whether words stand clear of what lies near them
// rather than their label's box, which holds empty room round them.
#include "platform/base/math.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"

#include <algorithm>
#include <limits>

// The smallest rectangle round the label's laid-out letters, across and up in canvas units; for a label with no
// letters, an empty one at its box's corner.
inline Rect Letters(Label& label) {
    const RectTransform& rect = *label.Object().GetComponent<RectTransform>();
    const Rect box = rect.WorldBounds();
    const float scale = rect.LocalRect().width > 0 ? box.width / rect.LocalRect().width : 1;
    float left = std::numeric_limits<float>::max(), bottom = left, right = -left, top = -left;
    for (const LaidGlyph& glyph : label.Layout().glyphs)
        for (const Vector2& corner : glyph.corners) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            bottom = std::min(bottom, corner.y);
            top = std::max(top, corner.y);
        }
    if (right < left) return {box.x, box.y, 0, 0};
    return {box.x + left * scale, box.y + bottom * scale, (right - left) * scale, (top - bottom) * scale};
}
