#include <cmath>

#include "platform/graphics/font_face.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/rich_text.h"

// One shaped glyph, in ems of its own size, before lines are made.
struct Fonts::Shaped {
    int face = 0;
    unsigned glyph = 0;
    float size = 0;     // units, at the style's size
    float advance = 0;  // ems
    float offsetX = 0;
    float offsetY = 0;
    Color color;
    int character = 0;
    int link = -1;
    bool space = false;       // may end a line and takes no width there
    bool breakAfter = false;  // a line may break after it
    bool newline = false;
};

namespace {

int Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

struct Metrics {
    float ascender, descender, lineGap;  // ems
};

// Lines, placed for one size. `scale` multiplies every size in `shaped`.
struct Placement {
    TextLayout layout;
    bool fits = true;
};

}  // namespace

namespace {

std::vector<Fonts::Shaped> ShapeAll(const std::vector<std::unique_ptr<Fonts::Face>>& faces, const RichText& rich,
                                    const TextStyle& style) {
    std::vector<Fonts::Shaped> shaped;
    hb_buffer_t* buffer = hb_buffer_create();
    int character = 0;
    for (const TextRun& run : rich.runs) {
        int face = (run.bold || style.weight == FontWeight::ExtraBold) ? 1 : 0;
        float size = std::max(run.Size(style.size), 1.0f);
        Color color = run.color.value_or(style.color);
        std::string_view text = run.text;
        // Each line of the run is shaped alone; the newline itself is a marker.
        while (true) {
            size_t end = text.find('\n');
            std::string_view piece = text.substr(0, end);
            std::vector<int> characterAt(piece.size() + 1, 0);
            for (size_t i = 0, count = 0; i < piece.size();) {
                int length = Utf8Length(static_cast<unsigned char>(piece[i]));
                for (int k = 0; k < length && i + k < piece.size(); ++k) characterAt[i + k] = static_cast<int>(count);
                i += static_cast<size_t>(length);
                ++count;
                characterAt[piece.size()] = static_cast<int>(count);
            }
            if (!piece.empty()) {
                hb_buffer_clear_contents(buffer);
                hb_buffer_add_utf8(buffer, piece.data(), static_cast<int>(piece.size()), 0,
                                   static_cast<int>(piece.size()));
                hb_buffer_guess_segment_properties(buffer);
                const Fonts::Face& f = *faces[static_cast<size_t>(face)];
                hb_shape(f.hb, buffer, nullptr, 0);
                unsigned count = 0;
                hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
                hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
                for (unsigned i = 0; i < count; ++i) {
                    Fonts::Shaped glyph;
                    glyph.face = face;
                    glyph.glyph = infos[i].codepoint;
                    glyph.size = size;
                    glyph.advance = positions[i].x_advance / f.unitsPerEm;
                    glyph.offsetX = positions[i].x_offset / f.unitsPerEm;
                    glyph.offsetY = positions[i].y_offset / f.unitsPerEm;
                    glyph.color = color;
                    glyph.character = character + characterAt[infos[i].cluster];
                    glyph.link = run.link;
                    char c = piece[infos[i].cluster];
                    glyph.space = c == ' ' || c == '\t';
                    glyph.breakAfter = glyph.space || c == '-' || c == '/';
                    if (run.monoSpace) {
                        float advance = run.monoEm ? *run.monoSpace : *run.monoSpace / size;
                        glyph.offsetX += (advance - glyph.advance) / 2;
                        glyph.advance = advance;
                    }
                    shaped.push_back(glyph);
                }
            }
            character += characterAt[piece.size()];
            if (end == std::string_view::npos) break;
            Fonts::Shaped newline;
            newline.face = face;
            newline.size = size;
            newline.character = character++;
            newline.newline = true;
            shaped.push_back(newline);
            text.remove_prefix(end + 1);
        }
    }
    hb_buffer_destroy(buffer);
    return shaped;
}

}  // namespace

TextLayout Fonts::Layout(std::string_view text, const TextStyle& style, Vector2 box) {
    RichText rich = style.rich ? ParseRichText(text) : PlainText(text);
    std::vector<Shaped> shaped = ShapeAll(_faces, rich, style);

    auto place = [&](float scale) {
        Placement result;
        TextLayout& layout = result.layout;
        layout.box = box;
        layout.links = rich.links;
        layout.fontSize = style.size * scale;
        layout.outlineWidth = style.outlineWidth * scale;
        layout.outlineColor = style.outlineColor;

        // Break into lines of glyph ranges.
        struct Range {
            size_t first, end;  // end excludes trailing spaces and the newline
            size_t next;
            float width;
        };
        std::vector<Range> ranges;
        size_t start = 0;
        while (start <= shaped.size()) {
            float x = 0;
            size_t i = start;
            size_t lastBreak = std::string::npos;
            float widthAtBreak = 0;
            float visibleWidth = 0;
            bool ended = false;
            for (; i < shaped.size(); ++i) {
                const Shaped& g = shaped[i];
                if (g.newline) {
                    ranges.push_back({start, i, i + 1, visibleWidth});
                    ended = true;
                    break;
                }
                float advance = g.advance * g.size * scale;
                if (style.wrap && box.x > 0 && !g.space && x + advance > box.x + 0.01f && i > start) {
                    if (lastBreak != std::string::npos) {
                        size_t end = lastBreak + 1;
                        while (end > start && shaped[end - 1].space) --end;
                        ranges.push_back({start, end, lastBreak + 1, widthAtBreak});
                    } else {
                        ranges.push_back({start, i, i, visibleWidth});
                    }
                    ended = true;
                    break;
                }
                x += advance;
                if (!g.space) visibleWidth = x;
                if (g.breakAfter) {
                    lastBreak = i;
                    widthAtBreak = g.space ? visibleWidth : x;
                }
            }
            if (!ended) {
                ranges.push_back({start, shaped.size(), shaped.size() + 1, visibleWidth});
                break;
            }
            start = ranges.back().next;
            if (start == shaped.size() && !shaped.empty() && shaped.back().newline) {
                ranges.push_back({start, start, start + 1, 0});  // the empty line after a final newline
                break;
            }
        }

        // Each line is as tall as its largest glyph wants; an empty one as its newline's run.
        float total = 0;
        std::vector<std::pair<float, float>> heights;  // above and below the baseline
        for (const Range& range : ranges) {
            float above = 0, below = 0;
            auto take = [&](int faceIndex, float size) {
                const Face& face = *_faces[static_cast<size_t>(faceIndex)];
                float em = size * scale * style.lineSpacing;
                above = std::max(above, (face.ascender + face.lineGap / 2) / face.unitsPerEm * em);
                below = std::max(below, (-face.descender + face.lineGap / 2) / face.unitsPerEm * em);
            };
            for (size_t i = range.first; i < range.end; ++i) take(shaped[i].face, shaped[i].size);
            if (above == 0) {
                if (range.first < shaped.size()) {
                    take(shaped[range.first].face, shaped[range.first].size);
                } else if (!shaped.empty()) {
                    take(shaped.back().face, shaped.back().size);
                } else {
                    take(style.weight == FontWeight::ExtraBold ? 1 : 0, style.size);
                }
            }
            heights.emplace_back(above, below);
            total += above + below;
        }

        float top = box.y;
        if (style.verticalAlign == TextVerticalAlign::Middle) top = (box.y + total) / 2;
        if (style.verticalAlign == TextVerticalAlign::Bottom) top = total;
        for (size_t r = 0; r < ranges.size(); ++r) {
            const Range& range = ranges[r];
            TextLine line;
            line.top = top;
            line.baseline = top - heights[r].first;
            line.bottom = line.baseline - heights[r].second;
            line.width = range.width;
            top = line.bottom;
            line.left = 0;
            if (style.align == TextAlign::Center) line.left = (box.x - range.width) / 2;
            if (style.align == TextAlign::Right) line.left = box.x - range.width;
            line.firstGlyph = static_cast<int>(layout.glyphs.size());
            if (box.x > 0 && range.width > box.x + 0.01f) result.fits = false;

            float x = line.left;
            int linkOpen = -1;
            float linkStart = 0;
            auto closeLink = [&](float end) {
                if (linkOpen >= 0) {
                    layout.linkBoxes.push_back(
                        {linkOpen, Rect{linkStart, line.bottom, end - linkStart, line.top - line.bottom}});
                }
                linkOpen = -1;
            };
            for (size_t i = range.first; i < range.end && i < shaped.size(); ++i) {
                const Shaped& g = shaped[i];
                float em = g.size * scale;
                if (g.link != linkOpen) {
                    closeLink(x);
                    if (g.link >= 0) {
                        linkOpen = g.link;
                        linkStart = x;
                    }
                }
                Face::Box ink = _faces[static_cast<size_t>(g.face)]->InkBox(g.glyph);
                if (!ink.Empty()) {
                    float x0 = x + (g.offsetX + ink.x0) * em, x1 = x + (g.offsetX + ink.x1) * em;
                    float y0 = line.baseline + (g.offsetY + ink.y0) * em,
                          y1 = line.baseline + (g.offsetY + ink.y1) * em;
                    LaidGlyph laid;
                    laid.corners = {Vector2(x0, y0), Vector2(x0, y1), Vector2(x1, y1), Vector2(x1, y0)};
                    laid.color = g.color;
                    laid.face = g.face;
                    laid.glyph = g.glyph;
                    laid.size = em;
                    laid.character = g.character;
                    laid.line = static_cast<int>(r);
                    laid.link = g.link;
                    layout.glyphs.push_back(laid);
                }
                x += g.advance * em;
            }
            closeLink(x);
            line.glyphCount = static_cast<int>(layout.glyphs.size()) - line.firstGlyph;
            layout.lines.push_back(line);
        }
        if (total > box.y + 0.01f && box.y > 0) result.fits = false;
        float left = box.x, right = 0;
        for (const TextLine& line : layout.lines) {
            left = std::min(left, line.left);
            right = std::max(right, line.left + line.width);
        }
        if (layout.lines.empty() || right < left) left = right = 0;
        float upper = layout.lines.empty() ? 0 : layout.lines.front().top;
        layout.bounds = Rect{left, upper - total, right - left, total};
        return result;
    };

    Placement placed = place(1);
    if (style.autoSize && !placed.fits && style.minSize < style.size) {
        // The largest whole size that fits; the smallest when none does.
        int low = std::max(1, static_cast<int>(std::ceil(style.minSize)));
        int high = static_cast<int>(std::floor(style.size));
        Placement best = place(low / style.size);
        if (best.fits) {
            while (low < high) {
                int middle = (low + high + 1) / 2;
                Placement trial = place(middle / style.size);
                if (trial.fits) {
                    low = middle;
                    best = std::move(trial);
                } else {
                    high = middle - 1;
                }
            }
        }
        placed = std::move(best);
    }
    placed.layout.overflows = !placed.fits;
    placed.layout.shown = rich.Shown();
    int characters = 0;
    for (size_t i = 0; i < placed.layout.shown.size();
         i += static_cast<size_t>(Utf8Length(static_cast<unsigned char>(placed.layout.shown[i])))) {
        ++characters;
    }
    placed.layout.characterCount = characters;
    return std::move(placed.layout);
}

Vector2 Fonts::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    TextStyle measuring = style;
    measuring.autoSize = false;
    measuring.wrap = maxWidth > 0;
    measuring.align = TextAlign::Left;
    measuring.verticalAlign = TextVerticalAlign::Top;
    TextLayout layout = Layout(text, measuring, Vector2(maxWidth, 0));
    return layout.bounds.Size();
}

std::optional<std::string_view> TextLayout::LinkAt(Vector2 point) const {
    for (const auto& [link, rect] : linkBoxes) {
        if (rect.Contains(point)) return links[static_cast<size_t>(link)];
    }
    return std::nullopt;
}
