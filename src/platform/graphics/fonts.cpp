/*
 * Loads the typeface's weights and turns their glyphs into atlas pictures on demand. `Load` gives
 * FreeType and HarfBuzz the same file bytes, which each `Face` owns, and returns either a complete
 * `Fonts` or none. `Raster` then draws a glyph with FreeType the first time a face, glyph, size
 * and outline are asked for together, and answers later requests from the cache.
 */
#include "platform/graphics/fonts.h"

#include <fstream>
#include <unordered_map>

#include "platform/graphics/font_face.h"

#include FT_GLYPH_H
#include FT_STROKER_H

// Glyph images under the packed key that `Raster` builds, and the one stroker that every outline
// shares.
struct Fonts::Cache {
    std::unordered_map<std::uint64_t, GlyphImage> images;
    FT_Stroker stroker = nullptr;

    // The stroker is null when `Load` gave up before making it.
    ~Cache() {
        if (stroker) FT_Stroker_Done(stroker);
    }
};

// The static is set once, so a failed start is not tried again: it stays null, which `Load`
// reports as an error.
FT_Library FreeTypeLibrary() {
    // One library for the process; FreeType frees it at exit with the faces it still has.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

// Released from the user down to what it uses: font, face, blob. `data` goes after this body has
// run, so the bytes outlive both libraries' use of them.
Fonts::Face::~Face() {
    if (hb) hb_font_destroy(hb);
    if (hbFace) hb_face_destroy(hbFace);
    if (blob) hb_blob_destroy(blob);
    if (ft) FT_Done_Face(ft);
}

// Example at 1000 units per em: a y bearing of 700 and a height of -900 give a bottom of -0.2 and
// a top of 0.7. A glyph without extents gives an empty box.
Fonts::Face::Box Fonts::Face::InkBox(unsigned glyph) const {
    hb_glyph_extents_t extents{};
    if (!hb_font_get_glyph_extents(hb, glyph, &extents)) return {};
    // HarfBuzz gives the top-left corner and a downward height.
    return Box{extents.x_bearing / unitsPerEm, (extents.y_bearing + extents.height) / unitsPerEm,
               (extents.x_bearing + extents.width) / unitsPerEm, extents.y_bearing / unitsPerEm};
}

Fonts::Fonts(Atlas& atlas) : _atlas(atlas), _cache(std::make_unique<Cache>()) {}

Fonts::~Fonts() = default;

std::unique_ptr<Fonts> Fonts::Load(const std::filesystem::path& folder, Atlas& atlas, std::string& error) {
    FT_Library library = FreeTypeLibrary();
    if (!library) {
        error = "the font library does not start";
        return nullptr;
    }
    std::unique_ptr<Fonts> fonts(new Fonts(atlas));
    for (const char* name : {kSemiBoldFile, kExtraBoldFile}) {
        auto face = std::make_unique<Face>();
        std::filesystem::path file = folder / name;
        // Opened at its end so that `tellg` gives the size.
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        if (in) {
            face->data.resize(static_cast<size_t>(in.tellg()));
            in.seekg(0);
            in.read(reinterpret_cast<char*>(face->data.data()), static_cast<std::streamsize>(face->data.size()));
            // A short read is treated like a missing file by the test below.
            if (!in) face->data.clear();
        }
        // FreeType reads from `data` without copying it, so the vector must not change while the
        // face lives.
        if (face->data.empty() || FT_New_Memory_Face(library, face->data.data(),
                                                     static_cast<FT_Long>(face->data.size()), 0, &face->ft) != 0) {
            error = fmt::format("the font {} is missing or damaged", file.string());
            return nullptr;
        }
        face->blob =
            hb_blob_create(reinterpret_cast<const char*>(face->data.data()), static_cast<unsigned>(face->data.size()),
                           HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        face->hbFace = hb_face_create(face->blob, 0);
        face->hb = hb_font_create(face->hbFace);
        face->unitsPerEm = static_cast<float>(hb_face_get_upem(face->hbFace));
        auto upem = static_cast<int>(face->unitsPerEm);
        // With the scale equal to the em, HarfBuzz answers in font units, which `InkBox` relies on
        // when it divides.
        hb_font_set_scale(face->hb, upem, upem);
        hb_font_extents_t extents{};
        hb_font_get_h_extents(face->hb, &extents);
        face->ascender = static_cast<float>(extents.ascender);
        face->descender = static_cast<float>(extents.descender);
        face->lineGap = static_cast<float>(extents.line_gap);
        // The loading order sets the index that `Raster` takes: 0 is SemiBold, 1 is ExtraBold.
        fonts->_faces.push_back(std::move(face));
    }
    FT_Stroker_New(library, &fonts->_cache->stroker);
    return fonts;
}

int Fonts::GlyphImages() const {
    return static_cast<int>(_cache->images.size());
}

const Fonts::GlyphImage& Fonts::Raster(int faceIndex, unsigned glyph, int pixels, int outlineQuarters) {
    // Outline in bits 0 to 13, pixels from 14, glyph from 28, face from 60. Pixels and outline
    // must stay below 16384, or different images would share a key.
    std::uint64_t key = (static_cast<std::uint64_t>(faceIndex) << 60) | (static_cast<std::uint64_t>(glyph) << 28) |
                        (static_cast<std::uint64_t>(pixels) << 14) | static_cast<std::uint64_t>(outlineQuarters);
    auto found = _cache->images.find(key);
    if (found != _cache->images.end()) return found->second;

    // Entered before drawing, so a glyph that fails stays cached as an empty image. References
    // into an unordered_map survive later insertions.
    GlyphImage& made = _cache->images[key];
    Face& face = *_faces[static_cast<size_t>(faceIndex)];
    FT_Glyph image = nullptr;
    if (FT_Set_Pixel_Sizes(face.ft, 0, static_cast<FT_UInt>(pixels)) != 0 ||
        FT_Load_Glyph(face.ft, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face.ft->glyph, &image) != 0) {
        return made;
    }
    if (outlineQuarters > 0) {
        // The radius is in 64ths of a pixel, so a quarter is 16: 6 quarters give 96, or 1.5
        // pixels.
        FT_Stroker_Set(_cache->stroker, outlineQuarters * 16, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border alone, filled, is the glyph grown by the outline's width.
        FT_Glyph_StrokeBorder(&image, _cache->stroker, false, true);
    }
    // On success `image` becomes the bitmap and the outline is freed; on failure it is still the
    // outline. The release at the end suits both.
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(image);
        made.left = bitmap->left;
        made.top = bitmap->top;
        made.width = static_cast<int>(bitmap->bitmap.width);
        made.rows = static_cast<int>(bitmap->bitmap.rows);
        // A glyph without ink, such as a space, keeps its default region and takes no atlas room.
        if (made.width > 0 && made.rows > 0) {
            Image pixelsOut(made.width, made.rows);
            for (int y = 0; y < made.rows; ++y) {
                for (int x = 0; x < made.width; ++x) {
                    std::uint8_t* pixel = pixelsOut.Pixel(x, y);
                    // White with the coverage as alpha, so that a tint multiplied in gives the
                    // glyph its colour.
                    pixel[0] = pixel[1] = pixel[2] = 255;
                    pixel[3] = bitmap->bitmap.buffer[y * bitmap->bitmap.pitch + x];
                }
            }
            made.region = _atlas.Add(std::move(pixelsOut));
        }
    }
    FT_Done_Glyph(image);
    return made;
}
