/*
 * Cuts single characters out of a label's layout and draws stored glyphs fitted to a rectangle.
 * SetCharacter copies the record, fills the mesh through UpdateMesh and sizes the rectangle; Draw
 * later measures the mesh afresh and gives the font set a shifted copy with the rectangle's world
 * corners. The mesh is a snapshot, so a change in the label shows only after another SetCharacter
 * or UpdateMesh.
 */
#include "ui/text/canvas_mesh.h"

#include "platform/graphics/fonts.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>
#include <limits>

void CanvasMesh::OnCreate() {
    Graphic::OnCreate();
    SetRaycastTarget(false);
}

void CanvasMesh::Draw(DrawContext& context) {
    if (_mesh.Empty() || !UiSystem::Exists()) return;
    const Color tint = DrawnColor(context);
    if (tint.a <= 0) return;
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starting at opposite extremes makes the first corner replace both bounds.
    Vector2 low(kFar), high(-kFar);
    for (const LaidGlyph& glyph : _mesh.glyphs)
        for (const Vector2& corner : glyph.corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    // The mesh's bounding box fills the rectangle.
    TextLayout layout;
    layout.glyphs = _mesh.glyphs;
    // Moves the copy to start at zero: corners from -4 to 4 become 0 to 8, in a box 8 wide. _mesh
    // itself stays centred.
    for (LaidGlyph& glyph : layout.glyphs)
        for (Vector2& corner : glyph.corners) corner -= low;
    layout.box = high - low;
    layout.outlineWidth = _mesh.outlineWidth;
    layout.outlineColor = _mesh.outlineColor;
    TextDraw draw;
    draw.corners = Rect().WorldCorners();
    draw.tint = tint;
    draw.clip = context.clip;
    if (const Material* shading = material()) shading->ApplyTo(draw);
    UiSystem::Current().FontSet().Draw(context.batch, layout, draw);
}

void CharacterMesh::SetCharacter(Label& text, int charIdx) {
    const TextInfo& textInfo = text._pTextInfo();
    // An index out of range leaves the previous character in place.
    if (charIdx < 0 || charIdx >= textInfo.characterCount) return;
    _characterInfo = textInfo.characterInfo[static_cast<size_t>(charIdx)];
    SetMaterial(text.material());
    UpdateMesh(textInfo, charIdx, text._pGeometrySortingOrder());
    const Vector2 size = _characterInfo.TopRight() - _characterInfo.BottomLeft();
    RectTransform& rect = Rect();
    const Vector2 anchorSpan = rect.AnchorMax() - rect.AnchorMin();
    // Stretched over its character object, the mesh keeps its anchors and adds nothing to their span.
    if (anchorSpan.x == 0 && anchorSpan.y == 0) rect.SetSizeDelta(size);
}

void CharacterMesh::UpdateMesh(const TextInfo& textInfo, int charIdx, VertexSortingOrder sortingOrder) {
    // Cleared before the checks, so a bad index or an invisible character leaves an empty mesh,
    // which Draw skips.
    _mesh.Clear();
    if (charIdx < 0 || charIdx >= textInfo.characterCount) return;
    const CharacterInfo& record = textInfo.characterInfo[static_cast<size_t>(charIdx)];
    if (!record.isVisible) return;
    // Corners (10, 0) and (18, 12) give the centre (14, 6), so the character spans -4 to 4 by -6
    // to 6. The glyphs below use the same centre, which keeps them in line with _verts.
    const Vector2 centre = (record.BottomLeft() + record.TopRight()) * 0.5f;
    for (size_t i = 0; i < 4; ++i) _verts[i] = record.corners[i] - centre;
    _mesh.glyphs = textInfo.GlyphsOf(charIdx, sortingOrder);
    for (LaidGlyph& glyph : _mesh.glyphs)
        for (Vector2& corner : glyph.corners) corner -= centre;
    _mesh.outlineWidth = textInfo.outlineWidth;
    _mesh.outlineColor = textInfo.outlineColor;
}
