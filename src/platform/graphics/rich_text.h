#pragma once
// Splits text with markup into runs of one style. The tags:
//
//     <color=#RRGGBB[AA]> or <color=red> ... </color>     <#RRGGBB[AA]> ... </color>
//     <size=80> (units)  <size=150%>  <size=+10>  <size=-10>  <size=1.5em> ... </size>
//     <b> ... </b>        <mspace=40> or <mspace=0.6em> ... </mspace>      <link=id> or <link="id"> ... </link>
//
// Markup never breaks a text: a tag left open runs to the end, a closing tag with nothing open is dropped, and
// anything that is not one of these tags (an unknown name, a bad value, a lone "<") shows as written. Text from
// outside the game (names, messages) is read in plain mode, where no tag is read at all.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

struct TextRun {
    std::string text;
    std::optional<Color> color;  // none: the style's colour
    float sizeScale = 1;         // times the style's size...
    float sizeAdd = 0;           // ...plus these units
    std::optional<float> absoluteSize;
    bool bold = false;
    // Every character takes this advance: in units, or in ems when `monoEm` is set.
    std::optional<float> monoSpace;
    bool monoEm = false;
    int link = -1;  // index into RichText::links

    float Size(float styleSize) const { return absoluteSize ? *absoluteSize : styleSize * sizeScale + sizeAdd; }
};

struct RichText {
    std::vector<TextRun> runs;
    std::vector<std::string> links;

    // The characters that show, with the markup taken out.
    std::string Shown() const;
};

RichText ParseRichText(std::string_view text);
RichText PlainText(std::string_view text);

// Text from outside the game made ready to stand inside rich text: a zero-width space after each "<" leaves every
// character showing as written but lets no tag start, so a name can be coloured by the game yet never colour itself.
std::string RichTextLiteral(std::string_view text);
