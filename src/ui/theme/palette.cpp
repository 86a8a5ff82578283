/*
 * Builds the three text styles from a size and an alignment. A size below `kSmallestText` is
 * raised to it, and the same value is the floor for automatic sizing, so a text shrinks to its box
 * but never under 48.
 */
#include "ui/theme/palette.h"

#include <algorithm>

namespace theme {

TextStyle Title(float size, TextAlign align) {
    // Raised before the outline is worked out from it: 110 gives 9.9, 48 gives 4.32 and is lifted
    // to 5, and from about 134 up it stays at 12.
    size = std::max(size, kSmallestText);
    return TextStyle{.weight = FontWeight::ExtraBold,
                     .size = size,
                     .color = kWhite,
                     .align = align,
                     .verticalAlign = TextVerticalAlign::Middle,
                     .wrap = false,
                     .autoSize = true,
                     .minSize = kSmallestText,
                     // Thick enough to read on any colour, thin enough to keep small counters open.
                     .outlineWidth = std::clamp(size * 0.09f, 5.0f, 12.0f),
                     .outlineColor = kInk};
}

TextStyle Strong(float size, TextAlign align) {
    return TextStyle{.weight = FontWeight::ExtraBold,
                     .size = std::max(size, kSmallestText),
                     .color = kInk,
                     .align = align,
                     .verticalAlign = TextVerticalAlign::Middle,
                     .wrap = false,
                     .autoSize = true,
                     .minSize = kSmallestText};
}

// The one style here that wraps, so a long text can take more lines as well as shrink.
TextStyle Body(float size, TextAlign align) {
    return TextStyle{.weight = FontWeight::SemiBold,
                     .size = std::max(size, kSmallestText),
                     .color = kInk,
                     .align = align,
                     .verticalAlign = TextVerticalAlign::Middle,
                     .wrap = true,
                     .autoSize = true,
                     .minSize = kSmallestText};
}

}  // namespace theme
