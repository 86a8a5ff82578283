/*
 * Turns the runs of a parsed text into one flat list of shaped glyphs with HarfBuzz. Each run is
 * cut at its newlines and each piece is shaped alone, with a marker glyph standing for each
 * newline. One character counter runs through all the runs, so every glyph knows which shown
 * character it belongs to, and the final count goes back to the caller. Advances and offsets are
 * stored in ems, which lets the layout rescale them freely.
 */
#include "platform/graphics/font_face.h"
#include "platform/graphics/rich_text.h"

namespace {

constexpr float kLargestSize = 10000;

// The bytes of the character that starts at `i`. A broken sequence counts as one character up to its first
// byte that does not belong, as a shaper reads it, so a stray byte never swallows the text after it.
size_t Utf8Length(std::string_view text, size_t i) {
    auto lead = static_cast<unsigned char>(text[i]);
    size_t wanted = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    size_t length = 1;
    // Three bytes are wanted after a lead of 0xE2, but if the third is a plain letter the length
    // is 2 and the letter starts its own character.
    while (length < wanted && i + length < text.size() &&
           (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

}  // namespace

std::vector<Fonts::Shaped> ShapeRuns(const std::vector<std::unique_ptr<Fonts::Face>>& faces, const RichText& rich,
                                     const TextStyle& style, int& characters) {
    std::vector<Fonts::Shaped> shaped;
    // One buffer serves every piece, so it is cleared before each use.
    hb_buffer_t* buffer = hb_buffer_create();
    int character = 0;
    for (const TextRun& run : rich.runs) {
        int face = (run.bold || style.weight == FontWeight::ExtraBold) ? 1 : 0;
        // Markup may come from translations and remote texts: a size beyond any screen is held to one that fits.
        float size = std::clamp(run.Size(style.size), 1.0f, kLargestSize);
        Color color = run.color.value_or(style.color);
        std::string_view text = run.text;
        // Each line of the run is shaped alone; the newline itself is a marker.
        while (true) {
            size_t end = text.find('\n');
            std::string_view piece = text.substr(0, end);
            // Maps each byte of the piece to its character, with one more entry for the total.
            // "aé" takes three bytes and gives 0, 1, 1, 2.
            std::vector<int> characterAt(piece.size() + 1, 0);
            for (size_t i = 0, count = 0; i < piece.size();) {
                size_t length = Utf8Length(piece, i);
                for (size_t k = 0; k < length; ++k) characterAt[i + k] = static_cast<int>(count);
                i += length;
                ++count;
                characterAt[piece.size()] = static_cast<int>(count);
            }
            if (!piece.empty()) {
                hb_buffer_clear_contents(buffer);
                hb_buffer_add_utf8(buffer, piece.data(), static_cast<int>(piece.size()), 0,
                                   static_cast<int>(piece.size()));
                // Shaping needs a direction and script, which are guessed from the piece's own
                // text.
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
                    // The cluster is a byte offset into the piece, hence the map. Glyphs of one
                    // cluster share a character, and characters joined into one glyph leave gaps
                    // in the numbering.
                    glyph.character = character + characterAt[infos[i].cluster];
                    glyph.link = run.link;
                    char c = piece[infos[i].cluster];
                    glyph.space = c == ' ' || c == '\t';
                    glyph.breakAfter = glyph.space || c == '-' || c == '/';
                    if (run.monoSpace) {
                        // A fixed advance is either in ems already or in units: 32 at size 64
                        // becomes 0.5.
                        float advance = run.monoEm ? *run.monoSpace : *run.monoSpace / size;
                        // Centres the glyph in its cell: an advance of 0.4 in a cell of 0.5 shifts
                        // it by 0.05.
                        glyph.offsetX += (advance - glyph.advance) / 2;
                        glyph.advance = advance;
                    }
                    shaped.push_back(glyph);
                }
            }
            character += characterAt[piece.size()];
            if (end == std::string_view::npos) break;
            Fonts::Shaped newline;
            // The marker carries a face and size because an empty line takes its height from them.
            newline.face = face;
            newline.size = size;
            // A newline counts as a character, so the numbering stays in step with the shown text.
            newline.character = character++;
            newline.newline = true;
            shaped.push_back(newline);
            text.remove_prefix(end + 1);
        }
    }
    hb_buffer_destroy(buffer);
    characters = character;
    return shaped;
}
