#pragma once
// A picture whose outline is never cut off at its edges: the quad grows outward by the outline's width on every
// side while the picture keeps its size on screen. The sprite batcher already draws a simple picture's outline
// so; a sliced or tiled picture is made of more than one quad, which cannot grow this way, and is drawn as it is
// with an error logged.
#include "platform/widgets/picture.h"

class ImageExtruded : public Picture {
public:
    using Picture::Picture;
    void Draw(DrawContext& context) override;
    // The vertices the picture's mesh has: 4 for a simple picture.
    int VertexCount() const;

private:
    int _reportedCount = 4;
};
