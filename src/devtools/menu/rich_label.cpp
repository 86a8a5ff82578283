/*
 * Expands tabs and drops carriage returns, then cuts the text at its line feeds and draws each
 * line as a row of plain and coloured pieces. Colours hold within one line only: a tag must close
 * on the line where it opens.
 */
#include "devtools/menu/rich_label.h"

#include "platform/graphics/gui_calls.h"

#include <cstdlib>
#include <string>

namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

// One line in pieces of plain and coloured text, drawn side by side.
void DrawLine(std::string_view line) {
    // Stays true until a piece is drawn, so it decides both whether to join the previous piece and
    // whether the line was empty.
    bool first = true;
    auto piece = [&](std::string_view text, const Color* colour) {
        if (text.empty()) return;
        if (!first) Gui::SameLine(0);
        first = false;
        if (colour) Gui::PushColour(Gui::Colour::Text, *colour);
        Gui::Text(text);
        if (colour) Gui::PopColours();
    };
    while (!line.empty()) {
        const size_t open = line.find(kOpen);
        const size_t end = open == std::string_view::npos ? open : line.find('>', open);
        const size_t close = end == std::string_view::npos ? end : line.find(kClose, end);
        // In "<color=#FF0000>" the bracket is at 14, and 14 - 0 - 8 leaves 6 digits. A tag of
        // another length, or an unclosed one, leaves the rest of the line plain.
        if (close == std::string_view::npos || end - open - kOpen.size() != 6) {
            piece(line, nullptr);
            break;
        }
        piece(line.substr(0, open), nullptr);
        const std::string hex(line.substr(open + kOpen.size(), 6));
        const unsigned long rgb = std::strtoul(hex.c_str(), nullptr, 16);
        const Color colour{float((rgb >> 16) & 0xFF) / 255, float((rgb >> 8) & 0xFF) / 255, float(rgb & 0xFF) / 255, 1};
        piece(line.substr(end + 1, close - end - 1), &colour);
        line.remove_prefix(close + kClose.size());
    }
    // An empty text still takes up a line's height, which keeps blank lines visible.
    if (first) Gui::Text("");
}

}  // namespace

void RichLabel::Draw(std::string_view text) {
    std::string expanded;
    expanded.reserve(text.size());
    for (char c : text) {
        if (c == '\t')
            expanded += "    ";
        else if (c != '\r')
            expanded += c;
    }
    std::string_view rest = expanded;
    while (true) {
        const size_t feed = rest.find('\n');
        DrawLine(rest.substr(0, feed));
        if (feed == std::string_view::npos) break;
        rest.remove_prefix(feed + 1);
        // A final line feed adds no blank line: "a\n" draws one line, "a\n\n" two.
        if (rest.empty()) break;
    }
}
