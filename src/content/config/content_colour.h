#pragma once
// A colour as content files write it.
#include "platform/base/describe.h"
#include "platform/base/math.h"

#include <vector>

// A colour in content files: [r, g, b, a] from 0 to 1.
struct ContentColour {
    std::vector<float> _rgba = {0, 0, 0, 0};
    Color _pColor() const;
    // Not all four channels zero.
    bool _pIsSet() const;
    static void Describe(TypeBuilder<ContentColour>& type);
};
