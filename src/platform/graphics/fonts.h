#pragma once
// The game's typeface, Baloo 2, in its two weights: ExtraBold for titles, numbers and buttons, SemiBold for body
// text. Lays text out (HarfBuzz shapes it, so pairs are kerned) with no GL, and draws a layout through the sprite
// batch, rasterising glyphs (FreeType; outlines with its stroker) into the atlas pages the pictures use.
//
//     TextLayout layout = fonts.Layout("<b>3</b> stars", {.size = 64, .align = TextAlign::Center}, {600, 120});
//     fonts.Draw(batch, layout, {.corners = CornersOf(rect)});
//
// Laying out shapes the text, so a widget keeps its layout until the text, the style or the box changes; drawing
// a kept layout is cheap.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/atlas.h"
#include "platform/graphics/sprite_batch.h"
#include "platform/graphics/text_layout.h"

// How a layout is put on the canvas: over the widget's rectangle, whose size is the layout's box.
struct TextDraw {
    Corners corners;         // bottom-left, top-left, top-right, bottom-right in canvas units
    Color tint{1, 1, 1, 1};  // multiplied into every glyph: group alpha goes here
    float grey = 0;
    std::optional<Color> outlineColor;  // in place of the layout's, when set
    std::optional<SoftClip> clip;
};

class Fonts {
public:
    static constexpr const char* kSemiBoldFile = "Baloo2-SemiBold.ttf";
    static constexpr const char* kExtraBoldFile = "Baloo2-ExtraBold.ttf";

    // Reads both weights from the folder. None when a file is missing or damaged, with one line in `error`.
    static std::unique_ptr<Fonts> Load(const std::filesystem::path& folder, Atlas& atlas, std::string& error);
    ~Fonts();

    TextLayout Layout(std::string_view text, const TextStyle& style, Vector2 box);
    // The size the text takes when only `maxWidth` limits it (no wrapping when that is 0).
    Vector2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0);

    void Draw(SpriteBatch& batch, const TextLayout& layout, const TextDraw& draw);

    // Glyph images made so far, for tests and the performance figures.
    int GlyphImages() const;

    // Private to the text code.
    struct Face;
    struct Shaped;
    struct GlyphImage;

private:
    explicit Fonts(Atlas& atlas);
    const GlyphImage& Raster(int face, unsigned glyph, int pixels, int outlineQuarters);

    Atlas& _atlas;
    std::vector<std::unique_ptr<Face>> _faces;
    struct Cache;
    std::unique_ptr<Cache> _cache;
};
