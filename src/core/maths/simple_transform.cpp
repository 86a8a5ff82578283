/*
 * Writes a frame as text: its three axes first, then its position.
 */
#include "core/maths/simple_transform.h"

#include <fmt/format.h>

std::string SimpleTransform::ToString() const {
    return fmt::format("[{},{},{},{}]", VectorText(right()), VectorText(up()), VectorText(forward()),
                       VectorText(_position));
}
