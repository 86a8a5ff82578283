/*
 * Breaks shaped glyphs into lines, places them in a box, and answers questions about the result.
 * Layout parses and shapes the text once, then runs Place, again at smaller scales when
 * auto-sizing. Place takes its lines from BreakLines and their heights from LineExtent, then walks
 * a pen along each line to fill in glyphs, characters and link boxes. Shaped advances and offsets
 * are fractions of an em, so a new scale needs no new shaping. A layout has at least one line,
 * even for an empty text, and the code that reads the first line relies on that.
 */
#include <cmath>

#include "platform/base/programming_error.h"
#include "platform/graphics/font_face.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/rich_text.h"

namespace {

using Face = Fonts::Face;
using Shaped = Fonts::Shaped;
using Faces = std::vector<std::unique_ptr<Face>>;

// Lines are compared with the box with a little slack, so that rounding never breaks a text that fits exactly.
constexpr float kSlack = 0.01f;

// Glyphs from first up to end are drawn. Those from end up to next only get character positions,
// so a caret can still stand among them.
struct LineRange {
    size_t first;
    size_t end;   // excludes trailing spaces and the newline
    size_t next;  // where the next line starts
    float width;
};

// Cuts the glyphs into lines: at newlines and, when wrapping, after the last space or hyphen that fits. A word
// longer than the box breaks where it reaches the edge. `scale` multiplies every glyph's size.
std::vector<LineRange> BreakLines(const std::vector<Shaped>& shaped, float scale, bool wrap, float width) {
    std::vector<LineRange> lines;
    size_t start = 0;
    while (true) {
        float x = 0;
        float visible = 0;  // up to the end of the last glyph that is not a space
        // No break point has been met on this line yet.
        size_t lastBreak = std::string::npos;
        float widthAtBreak = 0;
        std::optional<LineRange> line;
        for (size_t i = start; i < shaped.size() && !line; ++i) {
            const Shaped& glyph = shaped[i];
            float advance = glyph.advance * glyph.size * scale;
            // Spaces just before a newline stay inside the range, but the width stops at the last
            // visible glyph.
            if (glyph.newline) {
                // A space never starts a new line, so spaces may hang past the edge. The test i >
                // start gives every line at least one glyph; without it, a glyph wider than the
                // box would yield empty lines without end.
                line = LineRange{start, i, i + 1, visible};
            } else if (wrap && width > 0 && !glyph.space && x + advance > width + kSlack && i > start) {
                if (lastBreak == std::string::npos) {
                    line = LineRange{start, i, i, visible};
                } else {
                    // With advances of 10 and a width of 35, "ab cd" overflows at c. The break is
                    // the space at 2, so end goes from 3 back to 2, the next line starts at 3 and
                    // the width is 20.
                    size_t end = lastBreak + 1;
                    while (end > start && shaped[end - 1].space) --end;
                    line = LineRange{start, end, lastBreak + 1, widthAtBreak};
                }
            } else {
                x += advance;
                if (!glyph.space) visible = x;
                if (glyph.breakAfter) {
                    lastBreak = i;
                    // A space is left out of the width, while a hyphen stays on the line and
                    // counts.
                    widthAtBreak = glyph.space ? visible : x;
                }
            }
        }
        if (!line) {
            // The glyphs ran out, so the rest is the last line. An empty text comes here at once
            // and gets its single empty line.
            lines.push_back(LineRange{start, shaped.size(), shaped.size(), visible});
            return lines;
        }
        lines.push_back(*line);
        start = line->next;
        // A final newline leaves an empty last line.
        if (start == shaped.size() && shaped.back().newline) {
            lines.push_back(LineRange{start, start, start, 0});
            return lines;
        }
    }
}

// How far a line reaches above and below its baseline: as far as its largest glyph wants, or for an empty line,
// its newline's run.
std::pair<float, float> LineExtent(const Faces& faces, const std::vector<Shaped>& shaped, const LineRange& range,
                                   const TextStyle& style, float scale) {
    float above = 0, below = 0;
    auto take = [&](int faceIndex, float size) {
        const Face& face = *faces[static_cast<size_t>(faceIndex)];
        // Turns font units into canvas units, with the line spacing included.
        float em = size * scale * style.lineSpacing / face.unitsPerEm;
        // Half of the line gap goes above and half below, and the descender is negative. With 1000
        // units per em, ascender 900, descender -200, gap 100 and size 50, the line reaches 47.5
        // above and 12.5 below.
        above = std::max(above, (face.ascender + face.lineGap / 2) * em);
        below = std::max(below, (-face.descender + face.lineGap / 2) * em);
    };
    for (size_t i = range.first; i < range.end; ++i) take(shaped[i].face, shaped[i].size);
    if (above == 0) {
        if (range.first < shaped.size()) {
            take(shaped[range.first].face, shaped[range.first].size);
        } else if (!shaped.empty()) {
            // The empty line after a final newline has no glyph of its own, so it takes the height
            // of that newline.
            take(shaped.back().face, shaped.back().size);
        } else {
            // An empty text has no run to ask. The face index follows the same rule as ShapeRuns:
            // 1 for extra bold, otherwise 0.
            take(style.weight == FontWeight::ExtraBold ? 1 : 0, style.size);
        }
    }
    return {above, below};
}

struct Placement {
    TextLayout layout;
    bool fits = true;
};

// Lays the shaped text out in the box at `scale` times the style's sizes.
Placement Place(const Faces& faces, const std::vector<Shaped>& shaped, const TextStyle& style, Vector2 box, float scale,
                int characters) {
    Placement result;
    TextLayout& layout = result.layout;
    // Line -1 means not placed yet. The place lambda and the pass over joined characters both test
    // for it.
    layout.characters.assign(static_cast<size_t>(characters), TextCharacter{.line = -1});
    layout.box = box;
    layout.fontSize = style.size * scale;
    layout.outlineWidth = style.outlineWidth * scale;
    layout.outlineColor = style.outlineColor;

    std::vector<LineRange> ranges = BreakLines(shaped, scale, style.wrap, box.x);
    std::vector<std::pair<float, float>> extents;
    float total = 0;
    for (const LineRange& range : ranges) {
        extents.push_back(LineExtent(faces, shaped, range, style, scale));
        total += extents.back().first + extents.back().second;
    }
    // A box height of 0 sets no limit, and neither does a width of 0 further down.
    if (box.y > 0 && total > box.y + kSlack) result.fits = false;

    // y points up, so this is the top edge of the first line. For a box 100 high and lines
    // totalling 60, it is 100, 80 or 60.
    float top = style.verticalAlign == TextVerticalAlign::Top      ? box.y
                : style.verticalAlign == TextVerticalAlign::Middle ? (box.y + total) / 2
                                                                   : total;
    // A character shaped into several glyphs stands where its first one does and advances by them all.
    auto place = [&](const Shaped& glyph, size_t line, float x) {
        TextCharacter& character = layout.characters[static_cast<size_t>(glyph.character)];
        float advance = glyph.newline ? 0 : glyph.advance * glyph.size * scale;
        if (character.line >= 0) {
            character.advance += advance;
            return;
        }
        character = TextCharacter{.line = static_cast<int>(line), .x = x, .advance = advance};
    };
    // These start at opposite sides of the box so that the lines pull them out to their real
    // extent.
    float left = box.x, right = 0;
    for (size_t r = 0; r < ranges.size(); ++r) {
        const LineRange& range = ranges[r];
        // A line can still be too wide when wrapping is off or a single glyph is wider than the
        // box.
        if (box.x > 0 && range.width > box.x + kSlack) result.fits = false;
        TextLine line;
        line.top = top;
        line.baseline = top - extents[r].first;
        line.bottom = line.baseline - extents[r].second;
        top = line.bottom;
        line.width = range.width;
        line.left = style.align == TextAlign::Left     ? 0
                    : style.align == TextAlign::Center ? (box.x - range.width) / 2
                                                       : box.x - range.width;
        left = std::min(left, line.left);
        right = std::max(right, line.left + line.width);
        line.firstGlyph = static_cast<int>(layout.glyphs.size());

        float x = line.left;
        int link = -1;
        float linkStart = 0;
        // Closes the open link's box at the pen. It must run before link and linkStart change.
        // Since link starts at -1 on each line, a link that wraps gets a separate box on every
        // line.
        auto endLink = [&] {
            if (link >= 0)
                layout.linkBoxes.push_back({link, Rect{linkStart, line.bottom, x - linkStart, line.top - line.bottom}});
        };
        for (size_t i = range.first; i < range.end; ++i) {
            const Shaped& glyph = shaped[i];
            float em = glyph.size * scale;
            if (glyph.link != link) {
                endLink();
                link = glyph.link;
                linkStart = x;
            }
            Face::Box ink = faces[static_cast<size_t>(glyph.face)]->InkBox(glyph.glyph);
            // A glyph without ink adds nothing to the glyph list but still moves the pen and
            // places its character.
            if (!ink.Empty()) {
                float x0 = x + (glyph.offsetX + ink.x0) * em, x1 = x + (glyph.offsetX + ink.x1) * em;
                float y0 = line.baseline + (glyph.offsetY + ink.y0) * em;
                float y1 = line.baseline + (glyph.offsetY + ink.y1) * em;
                layout.glyphs.push_back(LaidGlyph{
                    .corners = {Vector2(x0, y0), Vector2(x0, y1), Vector2(x1, y1), Vector2(x1, y0)},
                    .color = glyph.color,
                    .face = glyph.face,
                    .glyph = glyph.glyph,
                    .size = em,
                    .character = glyph.character,
                    .line = static_cast<int>(r),
                    .link = glyph.link,
                });
            }
            // The character starts where the pen is now, so this comes before the advance.
            place(glyph, r, x);
            x += glyph.advance * em;
        }
        // Closed before the trailing spaces move the pen, so that they don't widen the link's box.
        endLink();
        // The spaces that end the line and its line break stand after its last word.
        for (size_t i = range.end; i < range.next && i < shaped.size(); ++i) {
            place(shaped[i], r, x);
            x += shaped[i].newline ? 0 : shaped[i].advance * shaped[i].size * scale;
        }
        line.glyphCount = static_cast<int>(layout.glyphs.size()) - line.firstGlyph;
        layout.lines.push_back(line);
    }
    // Characters that the shaper joined into one glyph with the one before share its end.
    for (size_t i = 0; i < layout.characters.size(); ++i) {
        // Going forward means the character before is already resolved. If one glyph covers three
        // characters and stands at 10 with advance 30, the second and third both get x 40 and
        // advance 0.
        TextCharacter& character = layout.characters[i];
        if (character.line >= 0) continue;
        const TextCharacter* before = i > 0 ? &layout.characters[i - 1] : nullptr;
        character = before ? TextCharacter{.line = before->line, .x = before->x + before->advance}
                           : TextCharacter{.line = 0, .x = layout.lines.front().left};
    }
    if (right < left) left = right = 0;
    float upper = layout.lines.front().top;
    // The box is given by its bottom-left corner, hence the total taken off the top.
    layout.bounds = Rect{left, upper - total, right - left, total};
    return result;
}

}  // namespace

TextLayout Fonts::Layout(std::string_view text, const TextStyle& style, Vector2 box) {
    // The size is a divisor in the auto-sizing below, so zero, negative, infinite and NaN sizes
    // are refused here.
    Require(std::isfinite(style.size) && style.size > 0, "a text style needs a size above 0");
    RichText rich = style.rich ? ParseRichText(text) : PlainText(text);
    int characters = 0;
    std::vector<Shaped> shaped = ShapeRuns(_faces, rich, style, characters);

    Placement placed = Place(_faces, shaped, style, box, 1, characters);
    // A minimum size that isn't finite becomes the full size, which turns shrinking off.
    float smallest = std::isfinite(style.minSize) ? std::clamp(style.minSize, 1.0f, style.size) : style.size;
    if (style.autoSize && !placed.fits && smallest < style.size) {
        // The largest whole size that fits; the smallest when none does.
        int low = static_cast<int>(std::ceil(smallest));
        int high = static_cast<int>(std::floor(style.size));
        // Placing the smallest size first leaves a result to return even when nothing fits.
        Placement best = Place(_faces, shaped, style, box, low / style.size, characters);
        while (best.fits && low < high) {
            // best always holds the placement at size low. Rounding up keeps the search moving:
            // from 48 to 64 it tries 56, but between 59 and 60 rounding down would try 59 forever.
            int middle = (low + high + 1) / 2;
            Placement trial = Place(_faces, shaped, style, box, middle / style.size, characters);
            if (trial.fits) {
                low = middle;
                best = std::move(trial);
            } else {
                high = middle - 1;
            }
        }
        placed = std::move(best);
    }
    TextLayout& layout = placed.layout;
    layout.overflows = !placed.fits;
    layout.links = std::move(rich.links);
    layout.shown = rich.Shown();
    layout.characterCount = characters;
    // layout is a reference into placed, so without the move the whole layout would be copied.
    return std::move(layout);
}

Vector2 Fonts::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    TextStyle measuring = style;
    // Measured at the full size, and wrapped only when there is a width limit. The box height of 0
    // passed below means that the text's height is never held to a limit.
    measuring.autoSize = false;
    measuring.wrap = maxWidth > 0;
    measuring.align = TextAlign::Left;
    measuring.verticalAlign = TextVerticalAlign::Top;
    return Layout(text, measuring, Vector2(maxWidth, 0)).bounds.Size();
}

std::pair<float, int> TextLayout::CaretAt(int index) const {
    if (characters.empty()) return {lines.front().left, 0};
    if (index < static_cast<int>(characters.size())) {
        // A negative index gives the first character's place.
        const TextCharacter& character = characters[static_cast<size_t>(std::max(index, 0))];
        return {character.x, character.line};
    }
    // After the last character; after a final line break, at the start of the empty line below.
    const TextCharacter& last = characters.back();
    bool breaks = !shown.empty() && shown.back() == '\n';
    // BreakLines adds that empty line after a final newline. Its left edge follows the alignment,
    // so the caret does too.
    if (breaks && last.line + 1 < static_cast<int>(lines.size())) {
        return {lines[static_cast<size_t>(last.line) + 1].left, last.line + 1};
    }
    return {last.x + last.advance, last.line};
}

// The first box that holds the point wins. The view points into this layout's own links, so it
// must not outlive the layout.
std::optional<std::string_view> TextLayout::LinkAt(Vector2 point) const {
    for (const auto& [link, rect] : linkBoxes) {
        if (rect.Contains(point)) return links[static_cast<size_t>(link)];
    }
    return std::nullopt;
}
