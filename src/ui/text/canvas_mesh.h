#pragma once
// Glyph meshes drawn as graphics of their own. A `CanvasMesh` draws a set of laid-out glyphs stretched so that
// their bounding box fills its rectangle; a `CharacterMesh` is one character of a label, cut out of the label's
// layout and centred on itself, so that the character can move, turn and scale as an object.
#include "platform/graphics/text_info.h"
#include "platform/graphics/text_layout.h"
#include "platform/widgets/graphic.h"

#include <array>
#include <string>
#include <vector>

class Label;

class CanvasMesh : public Graphic {
public:
    struct Mesh {
        std::vector<LaidGlyph> glyphs;
        float outlineWidth = 0;
        Color outlineColor{0, 0, 0, 1};
        void Clear() { glyphs.clear(); }
        bool Empty() const { return glyphs.empty(); }
    };

    const Mesh& _pMesh() const { return _mesh; }
    void Draw(DrawContext& context) override;

protected:
    void OnCreate() override;
    Mesh _mesh;
};

class CharacterMesh : public CanvasMesh {
public:
    const CharacterInfo& _pCharacterInfo() const { return _characterInfo; }
    // The character's corners about its centre, as the mesh holds them.
    const std::array<Vector2, 4>& _pVerts() const { return _verts; }

    // Shows character `charIdx` of the label, sized to its ink box.
    void SetCharacter(Label& text, int charIdx);
    // Cuts character `charIdx` out of the label's drawn glyphs, which lie in `sortingOrder`.
    void UpdateMesh(const TextInfo& textInfo, int charIdx, VertexSortingOrder sortingOrder);

private:
    CharacterInfo _characterInfo;
    std::array<Vector2, 4> _verts{};
};
