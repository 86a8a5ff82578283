#pragma once
// A laid-out text read character by character: for every character of the shown text, what it is, whether it has
// ink and the box its ink fills, and where its glyphs stand in the drawn geometry. Effects that take a text's
// characters apart (each one drawn, moved and turned on its own) read it rather than the glyph list.
#include "platform/graphics/text_layout.h"

#include <array>
#include <string>
#include <vector>

// The order in which a text's glyphs are drawn: reversed, a later character lies under an earlier one.
enum class VertexSortingOrder { Normal, Reverse };

struct CharacterInfo {
    std::string character;  // the character itself, one code point
    int index = 0;
    bool isVisible = false;  // it has ink: spaces and breaks have none
    // The ink box: bottom-left, top-left, top-right, bottom-right, in the text's box (0, 0 at its bottom-left).
    std::array<Vector2, 4> corners{};
    // Its glyphs as laid out, before any reversal: the first one, and how many (0 for a character without ink).
    int vertexIndex = 0;
    int glyphCount = 0;

    Vector2 BottomLeft() const { return corners[0]; }
    Vector2 TopRight() const { return corners[2]; }
};

struct TextInfo {
    std::vector<CharacterInfo> characterInfo;  // in the order of the shown text
    int characterCount = 0;
    // The glyphs in the order they are drawn: the layout's own order, or backwards when the order is reversed.
    std::vector<LaidGlyph> glyphs;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    // Reads a layout whose glyphs are already in drawing order.
    static TextInfo Of(const TextLayout& layout, VertexSortingOrder sortingOrder = VertexSortingOrder::Normal);
    // The drawn glyphs of one character, in drawing order, for the order the list was drawn in; none for a
    // character without ink or out of range.
    std::vector<LaidGlyph> GlyphsOf(int charIdx, VertexSortingOrder sortingOrder) const;
};
