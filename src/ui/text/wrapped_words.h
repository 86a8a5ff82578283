#pragma once
// Fits a label's words into a box of a given width and at most a given height, wrapping them onto as many lines as
// that takes, at the largest size from a given one down to the smallest that can be read: for a message that must
// fit whatever room a window leaves it.
//
//     if (const std::optional<Vector2> size = WrappedWords::Fit(label, 300, 200, 72, 2)) box.Size(size->x, size->y);
#include "platform/base/math.h"

#include <optional>

class Label;

namespace WrappedWords {

// Sets `label` to wrap and to size itself between `largest` and the smallest readable size, and answers the box its
// words take within one `width` across and `height` tall, on no more than `lines` lines: as narrow as keeps them at
// that size on that many lines, so that the lines come out of even length. None, leaving the label as it was, where
// its words do not fit so even at the smallest size.
std::optional<Vector2> Fit(Label& label, float width, float height, float largest, int lines);

}  // namespace WrappedWords
