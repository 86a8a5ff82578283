#include "ui/text/canvas_mesh.h"

#include "platform/graphics/fonts.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>
#include <limits>

namespace {

// The length of the UTF-8 sequence that starts with this byte.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

}  // namespace

std::vector<CharacterInfo> CharacterInfo::Of(const TextLayout& layout) {
    std::vector<CharacterInfo> characters(static_cast<size_t>(std::max(layout.characterCount, 0)));
    size_t at = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        characters[i].index = static_cast<int>(i);
        if (at < layout.shown.size()) {
            const size_t length =
                std::min(SequenceLength(static_cast<unsigned char>(layout.shown[at])), layout.shown.size() - at);
            characters[i].character = layout.shown.substr(at, length);
            at += length;
        }
    }
    constexpr float kFar = std::numeric_limits<float>::max();
    std::vector<Vector2> low(characters.size(), Vector2(kFar)), high(characters.size(), Vector2(-kFar));
    for (const LaidGlyph& glyph : layout.glyphs) {
        if (glyph.character < 0 || glyph.character >= static_cast<int>(characters.size())) continue;
        const size_t c = static_cast<size_t>(glyph.character);
        characters[c].isVisible = true;
        for (const Vector2& corner : glyph.corners) {
            low[c] = glm::min(low[c], corner);
            high[c] = glm::max(high[c], corner);
        }
    }
    for (size_t c = 0; c < characters.size(); ++c)
        if (characters[c].isVisible)
            characters[c].corners = {low[c], Vector2{low[c].x, high[c].y}, high[c], Vector2{high[c].x, low[c].y}};
    return characters;
}

void CanvasMesh::OnCreate() {
    Graphic::OnCreate();
    SetRaycastTarget(false);
}

void CanvasMesh::Draw(DrawContext& context) {
    if (_mesh.Empty() || !UiSystem::Exists()) return;
    const Color tint = DrawnColor(context);
    if (tint.a <= 0) return;
    constexpr float kFar = std::numeric_limits<float>::max();
    Vector2 low(kFar), high(-kFar);
    for (const LaidGlyph& glyph : _mesh.glyphs)
        for (const Vector2& corner : glyph.corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    // The mesh's bounding box fills the rectangle.
    TextLayout layout;
    layout.glyphs = _mesh.glyphs;
    for (LaidGlyph& glyph : layout.glyphs)
        for (Vector2& corner : glyph.corners) corner -= low;
    layout.box = high - low;
    layout.outlineWidth = _mesh.outlineWidth;
    layout.outlineColor = _mesh.outlineColor;
    TextDraw draw;
    draw.corners = Rect().WorldCorners();
    draw.tint = tint;
    draw.clip = context.clip;
    UiSystem::Current().FontSet().Draw(context.batch, layout, draw);
}

void CharacterMesh::SetCharacter(Label& text, int charIdx) {
    const TextLayout& layout = text.Layout();
    const std::vector<CharacterInfo> characters = CharacterInfo::Of(layout);
    if (charIdx < 0 || charIdx >= static_cast<int>(characters.size())) return;
    _characterInfo = characters[static_cast<size_t>(charIdx)];
    UpdateMesh(layout, characters, charIdx);
    const Vector2 size = _characterInfo.TopRight() - _characterInfo.BottomLeft();
    RectTransform& rect = Rect();
    const Vector2 anchorSpan = rect.AnchorMax() - rect.AnchorMin();
    // Stretched over its character object, the mesh keeps its anchors and adds nothing to their span.
    if (anchorSpan.x == 0 && anchorSpan.y == 0) rect.SetSizeDelta(size);
}

void CharacterMesh::UpdateMesh(const TextLayout& layout, const std::vector<CharacterInfo>& characters, int charIdx) {
    _mesh.Clear();
    if (charIdx < 0 || charIdx >= static_cast<int>(characters.size())) return;
    const CharacterInfo& record = characters[static_cast<size_t>(charIdx)];
    if (!record.isVisible) return;
    const Vector2 centre = (record.BottomLeft() + record.TopRight()) * 0.5f;
    for (size_t i = 0; i < 4; ++i) _verts[i] = record.corners[i] - centre;
    for (const LaidGlyph& glyph : layout.glyphs) {
        if (glyph.character != charIdx) continue;
        LaidGlyph moved = glyph;
        for (Vector2& corner : moved.corners) corner -= centre;
        _mesh.glyphs.push_back(moved);
    }
    _mesh.outlineWidth = layout.outlineWidth;
    _mesh.outlineColor = layout.outlineColor;
}
