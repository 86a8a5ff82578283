#pragma once
// A picture whose quad is pushed outward by the width of its outline, so that the outline drawn around its shape
// is never cut off at the rectangle's edge; the picture itself keeps its place and size on screen. A plain
// picture keeps its outline within its rectangle. The outline is its material's "_OutlineWidth" when that is
// wider than nothing, else the picture's own. Only a simple picture is one quad: a sliced or tiled one is
// drawn as it is, with an error logged.
//
//     auto& symbol = object.AddComponent<ImageExtruded>("noto/owl");
//     symbol.SetOutline(12, theme::kWhite);   // drawn whole around the owl
#include "platform/widgets/picture.h"

#include <array>

class ImageExtruded : public Picture {
public:
    using Picture::Picture;

    // The direction each corner of a simple picture's quad moves, in the quad's order: bottom-left, top-left,
    // top-right, bottom-right.
    static constexpr std::array<Vector2, 4> _extrusionDirections{
        {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}};

    void Draw(DrawContext& context) override;
    // The vertices the picture's mesh has: 4 for a simple picture.
    int VertexCount() const;
    // How far each corner reaches beyond the drawn rectangle, in fractions of it; none without an outline, at a
    // world scale of 0, or for a mesh that is not one quad.
    std::array<Vector2, 4> Extrusion() const;

protected:
    void OnEnable() override;

private:
    int _propOutlineWidth = -1;
    mutable int _reportedCount = 4;
};
