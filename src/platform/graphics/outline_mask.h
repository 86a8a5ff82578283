#pragma once
// An outline round a picture's shape, made once from its alpha rather than searched for at every pixel it covers:
// each pixel of the mask is the most opaque the picture is within the outline's width of it, so that the mask,
// tinted and drawn beneath the picture, is the picture's shape grown by that width.
#include "platform/graphics/image.h"

// The picture's alpha grown by `width` pixels (a fraction blends the nearer and further whole widths), as white
// with that alpha, `OutlineMaskPad(width)` pixels larger than the picture on every side.
Image OutlineMask(const Image& picture, float width);
int OutlineMaskPad(float width);
