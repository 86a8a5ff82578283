#include "ui/widgets/image_extruded.h"

#include "platform/base/log.h"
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
            return 4 * static_cast<int>(std::ceil(size.x / tile.x) * std::ceil(size.y / tile.y));
        }
    }
    return 4;
}

void ImageExtruded::Draw(DrawContext& context) {
    const int count = VertexCount();
    // Told once for each change of the mesh, as the mesh is built only then.
    if (count != 4 && count != _reportedCount)
        Log::Error("{} can't handle a mesh with != 4 verts: {} = {}", "ImageExtruded", "currentVertCount", count);
    _reportedCount = count;
    Picture::Draw(context);
}
