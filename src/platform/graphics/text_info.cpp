/*
 * Turns a finished text layout into one record per shown character, then finds a character's
 * glyphs again in the drawn list. Of cuts the shown string into characters and folds the corners
 * and list positions of each one's glyphs into its record. The glyph list is copied in drawing
 * order while the records hold laid-out positions, so GlyphsOf has to be given the same sorting
 * order that Of was.
 */
#include "platform/graphics/text_info.h"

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

TextInfo TextInfo::Of(const TextLayout& layout, VertexSortingOrder sortingOrder) {
    TextInfo info;
    info.characterCount = std::max(layout.characterCount, 0);
    info.outlineWidth = layout.outlineWidth;
    info.outlineColor = layout.outlineColor;
    std::vector<CharacterInfo>& characters = info.characterInfo;
    characters.resize(static_cast<size_t>(info.characterCount));
    size_t at = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        characters[i].index = static_cast<int>(i);
        // When the shown string runs out before the count does, the remaining records keep an
        // empty string.
        if (at < layout.shown.size()) {
            const size_t length =
                std::min(SequenceLength(static_cast<unsigned char>(layout.shown[at])), layout.shown.size() - at);
            characters[i].character = layout.shown.substr(at, length);
            at += length;
        }
    }
    constexpr float kFar = std::numeric_limits<float>::max();
    // Each box starts inside out, so the first corner met sets both ends; a last position of -1
    // marks a character with no glyphs.
    std::vector<Vector2> low(characters.size(), Vector2(kFar)), high(characters.size(), Vector2(-kFar));
    std::vector<int> firstLaid(characters.size(), std::numeric_limits<int>::max()), lastLaid(characters.size(), -1);
    const int count = static_cast<int>(layout.glyphs.size());
    for (int g = 0; g < count; ++g) {
        const LaidGlyph& glyph = layout.glyphs[static_cast<size_t>(g)];
        if (glyph.character < 0 || glyph.character >= static_cast<int>(characters.size())) continue;
        const size_t c = static_cast<size_t>(glyph.character);
        // Where the glyph stood as laid out, before a reversed order turned the list round.
        const int laid = sortingOrder == VertexSortingOrder::Reverse ? count - 1 - g : g;
        // With 5 glyphs in reversed order, the one at g = 0 was laid out at 4.
        firstLaid[c] = std::min(firstLaid[c], laid);
        lastLaid[c] = std::max(lastLaid[c], laid);
        for (const Vector2& corner : glyph.corners) {
            low[c] = glm::min(low[c], corner);
            high[c] = glm::max(high[c], corner);
        }
    }
    for (size_t c = 0; c < characters.size(); ++c) {
        CharacterInfo& record = characters[c];
        if (lastLaid[c] < 0) continue;
        record.isVisible = true;
        record.corners = {low[c], Vector2{low[c].x, high[c].y}, high[c], Vector2{high[c].x, low[c].y}};
        // A character's glyphs are shaped together, so they make one run of the list.
        record.vertexIndex = firstLaid[c];
        // Both ends count: glyphs laid at 2 and 3 give 3 - 2 + 1 = 2.
        record.glyphCount = lastLaid[c] - firstLaid[c] + 1;
    }
    info.glyphs = layout.glyphs;
    return info;
}

std::vector<LaidGlyph> TextInfo::GlyphsOf(int charIdx, VertexSortingOrder sortingOrder) const {
    std::vector<LaidGlyph> found;
    if (charIdx < 0 || charIdx >= static_cast<int>(characterInfo.size())) return found;
    const CharacterInfo& record = characterInfo[static_cast<size_t>(charIdx)];
    if (!record.isVisible) return found;
    const int count = static_cast<int>(glyphs.size());
    // Reversed, the run that began at the record's glyph ends as far from the end of the list.
    const int first = sortingOrder == VertexSortingOrder::Reverse ? count - record.vertexIndex - record.glyphCount
                                                                  : record.vertexIndex;
    // With 5 glyphs, a run of 2 from position 1 starts at 5 - 1 - 2 = 2 when reversed, so glyphs 2
    // and 3 are read. The clamps and the character check keep a mismatched list from giving
    // another character's glyphs.
    for (int g = std::max(first, 0); g < std::min(first + record.glyphCount, count); ++g)
        if (glyphs[static_cast<size_t>(g)].character == charIdx) found.push_back(glyphs[static_cast<size_t>(g)]);
    return found;
}
