#pragma once
// How a text is to look, and where its glyphs went. A layout needs no GL: widgets lay text out when it or its box
// changes, tests measure it, and the batch draws it each frame. Units are canvas units; a layout's positions are
// box-local, y-up from the box's bottom-left corner.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

enum class FontWeight { SemiBold, ExtraBold };
enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    FontWeight weight = FontWeight::SemiBold;
    float size = 64;  // the size of an em, in units; with autoSize, the largest size tried
    Color color{0, 0, 0, 1};
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;
    // Picks the largest size from minSize up to size at which the whole text fits the box.
    bool autoSize = false;
    float minSize = 48;
    float lineSpacing = 1;   // times the font's own line height
    float outlineWidth = 0;  // units, drawn outside every glyph
    Color outlineColor{0, 0, 0, 1};
    bool rich = true;  // false reads no markup: the text shows exactly as given
};

struct LaidGlyph {
    // The glyph's ink box, bottom-left first and then clockwise. A text effect may move the corners and change
    // the colour; the glyph is drawn stretched over whatever quadrilateral they make.
    std::array<Vector2, 4> corners;
    Color color;
    int face = 0;
    unsigned glyph = 0;
    float size = 0;     // the em in units
    int character = 0;  // which character of the shown text, counting from 0
    int line = 0;
    int link = -1;  // index into TextLayout::links
};

struct TextLine {
    int firstGlyph = 0;
    int glyphCount = 0;
    float baseline = 0;  // y of the baseline
    float top = 0;       // the line's box, from the line above's bottom...
    float bottom = 0;    // ...to the next line's top
    float left = 0;      // x where the line's first character starts
    float width = 0;     // up to the end of its last visible character
};

// Where one character of the shown text stands, spaces and line breaks included.
struct TextCharacter {
    int line = 0;
    float x = 0;        // where its advance starts
    float advance = 0;  // 0 for a line break
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<TextLine> lines;
    std::vector<TextCharacter> characters;  // one for each character of `shown`
    std::vector<std::string> links;
    std::string shown;       // the characters that show, markup removed
    int characterCount = 0;  // characters in `shown`
    Vector2 box{0, 0};
    float fontSize = 0;      // the style's size, or the size auto-sizing chose
    Rect bounds;             // the lines' boxes together
    bool overflows = false;  // the text did not fit the box, even at the smallest size
    float outlineWidth = 0;  // scaled with the size when auto-sized
    Color outlineColor{0, 0, 0, 1};

    // Where each link's words sit, a rectangle for each line it spans.
    struct LinkBox {
        int link;
        Rect rect;
    };
    std::vector<LinkBox> linkBoxes;

    // The link under a box-local point, if any.
    std::optional<std::string_view> LinkAt(Vector2 point) const;
    // Where a caret before character `index` stands: x, and the line (characterCount puts it after the last).
    std::pair<float, int> CaretAt(int index) const;
};
