#pragma once
// Rectangle arithmetic of the Extensions helpers: a rectangle is its min corner and its size.
//
//     Extensions::Combine({0, 0, 1, 1}, {2, 3, 1, 1})   // (0, 0, 3, 4)
#include "platform/base/math.h"

namespace Extensions {

inline Rect Translate(const Rect& target, float x, float y) {
    return {target.x + x, target.y + y, target.width, target.height};
}
inline Rect Translate(const Rect& target, Vector2 offset) {
    return Translate(target, offset.x, offset.y);
}
// The smallest rectangle that holds both.
inline Rect Combine(const Rect& thisRect, const Rect& otherRect) {
    const Vector2 min = glm::min(thisRect.Min(), otherRect.Min());
    const Vector2 max = glm::max(thisRect.Max(), otherRect.Max());
    return Rect::FromMinMax(min, max);
}

}  // namespace Extensions
