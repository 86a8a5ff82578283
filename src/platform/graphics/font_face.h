#pragma once
// One weight of the typeface as both libraries see it: HarfBuzz shapes and measures in font units, FreeType
// rasterises. Private to the text code.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/fonts.h"

struct Fonts::Face {
    std::vector<unsigned char> data;  // both libraries read the file from here
    FT_Face ft = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hb = nullptr;
    float unitsPerEm = 1000;
    float ascender = 0;  // font units, y-up
    float descender = 0;
    float lineGap = 0;

    ~Face();

    // The ink box of a glyph relative to its origin on the baseline, in ems: x0, y0 (bottom), x1, y1 (top).
    struct Box {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
    };
    Box InkBox(unsigned glyph) const;
};

// A glyph rasterised at one pixel size, with or without its outline.
struct Fonts::GlyphImage {
    AtlasRegion region;
    // The bitmap's place relative to the glyph's origin, in pixels at its size, y-up.
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
};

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

struct RichText;

// Shapes every run of a text in its face and size; `characters` receives how many characters they hold.
std::vector<Fonts::Shaped> ShapeRuns(const std::vector<std::unique_ptr<Fonts::Face>>& faces, const RichText& rich,
                                     const TextStyle& style, int& characters);

FT_Library FreeTypeLibrary();
