#pragma once
// Where a picture puts its ink on the screen, for layout tests that ask whether a figure stands clear of what lies
// near it rather than its box, which holds empty corners.
#include "platform/graphics/pictures.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// The middles of the picture's alpha mask's pixels that are more than half opaque, as points in canvas units, drawn at
// its own proportions where it keeps them.
inline std::vector<Vector2> PictureInk(const Picture& picture) {
    const Rect box = picture.Object().GetComponent<RectTransform>()->WorldBounds();
    const Vector2 size = picture.PictureSize();
    Vector2 drawn{box.width, box.height};
    if (picture.PreserveAspect() && size.x > 0 && size.y > 0)
        drawn = size * std::min(box.width / size.x, box.height / size.y);
    const float left = box.x + (box.width - drawn.x) / 2, bottom = box.y + (box.height - drawn.y) / 2;
    Pictures& pictures = UiSystem::Current().PictureSet();
    const AlphaMask& mask = pictures.Mask(pictures.Get(picture.PictureName()));
    std::vector<Vector2> points;
    for (int row = 0; row < mask.height; ++row)
        for (int column = 0; column < mask.width; ++column)
            if (mask.alpha[static_cast<size_t>(row * mask.width + column)] > 127)
                points.push_back({left + (column + 0.5f) / mask.width * drawn.x,
                                  bottom + (1 - (row + 0.5f) / mask.height) * drawn.y});
    return points;
}

// The smallest rectangle that holds every point, or an empty one at the origin for none.
inline Rect BoundsOfPoints(const std::vector<Vector2>& points) {
    if (points.empty()) return {};
    float left = points.front().x, right = left, bottom = points.front().y, top = bottom;
    for (const Vector2& point : points) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    return {left, bottom, right - left, top - bottom};
}
