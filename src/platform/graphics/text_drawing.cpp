#include <cmath>

#include "platform/graphics/font_face.h"
#include "platform/graphics/fonts.h"

namespace {

constexpr int kLargestPixels = 400;
constexpr float kWidestOutlinePixels = 64;

// Glyphs are rasterised at a few sizes only, each some 8% above the last, so that text that grows or shrinks on
// screen reuses its images instead of filling the atlas with one set for every pixel size. The size above the one
// wanted is taken, so glyphs are only ever scaled down.
int PixelBucket(float wanted) {
    if (!(wanted > 1)) return 1;  // NaN too
    int pixels = static_cast<int>(std::ceil(std::min(wanted, static_cast<float>(kLargestPixels)) - 0.05f));
    if (pixels <= 16) return pixels;
    int bucket = 16;
    while (bucket < pixels) bucket = std::max(bucket + 1, static_cast<int>(std::ceil(bucket * 1.08f)));
    return std::min(bucket, kLargestPixels);
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}

// The point at (s, t) of a quadrilateral, bilinearly: a glyph moved by an effect need not stay a parallelogram.
Vector2 Bilinear(const std::array<Vector2, 4>& quad, float s, float t) {
    return Lerp(Lerp(quad[0], quad[3], s), Lerp(quad[1], quad[2], s), t);
}

}  // namespace

void Fonts::Draw(SpriteBatch& batch, const TextLayout& layout, const TextDraw& draw) {
    if (layout.glyphs.empty() || draw.tint.a <= 0) return;
    Vector2 right = draw.corners[3] - draw.corners[0];
    Vector2 up = draw.corners[1] - draw.corners[0];
    // Box-local units to canvas units, and how many pixels each box unit covers.
    Vector2 axisX = layout.box.x > 0 ? right / layout.box.x : Vector2(1, 0);
    Vector2 axisY = layout.box.y > 0 ? up / layout.box.y : Vector2(0, 1);
    if (layout.box.x <= 0 && glm::length(up) > 0) axisX = Vector2(up.y, -up.x) / glm::length(up);
    if (layout.box.y <= 0 && glm::length(right) > 0) axisY = Vector2(-right.y, right.x) / glm::length(right);
    float pixelsPerUnit = batch.Frame().pixelsPerUnit * std::max(glm::length(axisX), glm::length(axisY));
    auto toCanvas = [&](Vector2 local) { return draw.corners[0] + axisX * local.x + axisY * local.y; };

    auto emit = [&](const LaidGlyph& glyph, bool outline) {
        int pixels = PixelBucket(glyph.size * pixelsPerUnit);
        float unitsPerPixel = glyph.size / static_cast<float>(pixels);
        int quarters = 0;
        if (outline) {
            float wanted = std::min(layout.outlineWidth / unitsPerPixel, kWidestOutlinePixels);
            if (!(wanted > 0)) return;
            quarters = static_cast<int>(std::lround(wanted * 4));
            if (quarters <= 0) return;
        }
        const GlyphImage& image = Raster(glyph.face, glyph.glyph, pixels, quarters);
        if (!image.region.Valid()) return;
        Face::Box ink = _faces[static_cast<size_t>(glyph.face)]->InkBox(glyph.glyph);
        // The bitmap's box as fractions of the ink box, which the corners stand for.
        float inkWidth = (ink.x1 - ink.x0) * glyph.size, inkHeight = (ink.y1 - ink.y0) * glyph.size;
        float s0 = (image.left * unitsPerPixel - ink.x0 * glyph.size) / inkWidth;
        float s1 = ((image.left + image.width) * unitsPerPixel - ink.x0 * glyph.size) / inkWidth;
        float t1 = (image.top * unitsPerPixel - ink.y0 * glyph.size) / inkHeight;
        float t0 = ((image.top - image.rows) * unitsPerPixel - ink.y0 * glyph.size) / inkHeight;

        const Color outlineColour = draw.outlineColor.value_or(layout.outlineColor);
        Color colour = outline ? outlineColour.WithAlpha(outlineColour.a * glyph.color.a) : glyph.color;
        SpriteVertex base = PlainVertex(image.region, colour * draw.tint);
        ApplyClip(base, draw.clip);
        base.grey = draw.grey;
        SpriteVertex quad[4] = {base, base, base, base};
        const float corner[4][4] = {{s0, t0, 0, 1}, {s0, t1, 0, 0}, {s1, t1, 1, 0}, {s1, t0, 1, 1}};
        for (int i = 0; i < 4; ++i) {
            Vector2 at = toCanvas(Bilinear(glyph.corners, corner[i][0], corner[i][1]));
            quad[i].x = at.x;
            quad[i].y = at.y;
            quad[i].u = corner[i][2];
            quad[i].v = corner[i][3];
            quad[i].localX = corner[i][2];
            quad[i].localY = 1 - corner[i][3];
        }
        static constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
        batch.Add(image.region.page, quad, kQuad);
    };

    // Every outline goes beneath every glyph, so that a neighbour's outline never cuts into a letter.
    if (layout.outlineWidth > 0) {
        for (const LaidGlyph& glyph : layout.glyphs) emit(glyph, true);
    }
    for (const LaidGlyph& glyph : layout.glyphs) emit(glyph, false);
}
