#include "ui/text/wrapped_words.h"

#include "platform/graphics/fonts.h"
#include "platform/graphics/text_layout.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_system.h"
#include "ui/theme/palette.h"

#include <algorithm>

namespace {

// Lines of a wrapped message stand a little closer than the font's own spacing, so that two of them read as one
// message rather than as two.
constexpr float kLineSpacing = 0.85f;

}  // namespace

std::optional<Vector2> WrappedWords::Fit(Label& label, float width, float height, float largest, int lines) {
    if (!UiSystem::Exists() || width <= 0 || height <= 0) return std::nullopt;
    TextStyle style = label.Style();
    style.size = std::max(largest, theme::kSmallestText);
    style.minSize = theme::kSmallestText;
    style.autoSize = true;
    style.wrap = true;
    style.lineSpacing = kLineSpacing;
    // The box is no taller than the lines allowed take at the largest size, so that sizing itself to it the label
    // gives up size before it takes another line.
    Fonts& fonts = UiSystem::Current().FontSet();
    TextStyle one = style;
    one.autoSize = false;
    const float tall = std::min(height, fonts.Measure("Hg", one).y * static_cast<float>(lines));
    const auto fits = [&](const TextLayout& laid, float across) {
        return !laid.overflows && laid.bounds.width <= across + 0.5f && static_cast<int>(laid.lines.size()) <= lines;
    };
    const TextLayout laid = fonts.Layout(label.Text(), style, {width, tall});
    if (!fits(laid, width)) return std::nullopt;
    // Narrowed for as long as the words keep their size and their number of lines.
    float narrow = laid.bounds.width / static_cast<float>(std::max<size_t>(laid.lines.size(), 1)), wide = width;
    for (int step = 0; step < 12; ++step) {
        const float across = (narrow + wide) / 2;
        const TextLayout tried = fonts.Layout(label.Text(), style, {across, tall});
        if (fits(tried, across) && tried.fontSize == laid.fontSize && tried.lines.size() == laid.lines.size())
            wide = across;
        else
            narrow = across;
    }
    label.SetStyle(style);
    // A hair over the lines' own size, so that laid out again in a box of that size they keep their size.
    const TextLayout chosen = fonts.Layout(label.Text(), style, {wide, tall});
    return Vector2(std::min(width, wide + 2), std::min(height, chosen.bounds.height + 2));
}
