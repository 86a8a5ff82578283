/*
 * Works out how far each corner of the quad must move to make room for the outline, and hands that
 * to the sprite batch with the rest of the draw. `Draw` asks `Extrusion` for it, which in turn
 * relies on `VertexCount` to accept only single quads.
 */
#include "ui/widgets/image_extruded.h"

#include "platform/base/log.h"
#include "platform/graphics/sprite_batch.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"

#include <cmath>

int ImageExtruded::VertexCount() const {
    switch (Kind()) {
        case ImageKind::Simple: return 4;
        case ImageKind::Sliced: return 16;
        case ImageKind::Tiled: {
            const Vector2 tile = PictureSize();
            const Vector2 size = Rect().Size();
            if (tile.x <= 0 || tile.y <= 0) return 4;
            // Four vertices for each tile begun: a 250 x 100 picture with 100 x 100 tiles has 3 x
            // 1 tiles, so 12.
            return 4 * static_cast<int>(std::ceil(size.x / tile.x) * std::ceil(size.y / tile.y));
        }
    }
    return 4;
}

void ImageExtruded::OnEnable() {
    Picture::OnEnable();
    _propOutlineWidth = Shader::PropertyToID("_OutlineWidth");
}

std::array<Vector2, 4> ImageExtruded::Extrusion() const {
    std::array<Vector2, 4> reach{};
    const Vector3 scale = Object().LossyScale();
    // Both scales are divisors below.
    if (scale.x == 0 || scale.y == 0) return reach;
    const int count = VertexCount();
    if (count != 4) {
        // Told once for each change of the mesh, as the mesh is built only then.
        if (count != _reportedCount)
            Log::Error("{} can't handle a mesh with != 4 verts: {} = {}", "ImageExtruded", "currentVertCount", count);
        _reportedCount = count;
        return reach;
    }
    // Going back to one quad resets the count, so a later change to a sliced mesh is reported
    // again.
    _reportedCount = count;
    // The material's outline when it draws one, else the picture's own.
    const Material* shading = material();
    const float width =
        shading && shading->GetFloat(_propOutlineWidth) > 0 ? shading->GetFloat(_propOutlineWidth) : OutlineWidth();
    if (width <= 0) return reach;
    // The outline's width on the canvas in the picture's own units, against the rectangle that is drawn.
    const float ox = width / std::abs(scale.x), oy = width / std::abs(scale.y);
    // Corners 0, 1 and 3 are bottom-left, top-left and bottom-right, so the two edges from corner
    // 0 give width and height. An outline of 12 at scale 2 is 6 units; on a drawn width of 300
    // units the left corners get -0.02 and the right ones 0.02.
    const Corners drawn = DrawnCorners();
    const float drawnWidth = glm::length(drawn[3] - drawn[0]) / std::abs(scale.x);
    const float drawnHeight = glm::length(drawn[1] - drawn[0]) / std::abs(scale.y);
    if (drawnWidth <= 0 || drawnHeight <= 0) return reach;
    for (size_t i = 0; i < reach.size(); ++i)
        reach[i] = {_extrusionDirections[i].x * ox / drawnWidth, _extrusionDirections[i].y * oy / drawnHeight};
    return reach;
}

void ImageExtruded::Draw(DrawContext& context) {
    ImageDraw draw;
    if (!BuildDraw(context, draw)) return;
    // Set after `BuildDraw` has filled in the draw, and skipped along with the drawing when that
    // returns false.
    draw.extrusion = Extrusion();
    context.batch.Draw(draw);
}
