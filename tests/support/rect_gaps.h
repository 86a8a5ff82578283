#pragma once
// Edges of a laid-out rectangle and the room between two of them, for layout tests that measure what stands clear
// of what.
#include "platform/base/math.h"

inline float Top(const Rect& r) {
    return r.y + r.height;
}

inline float Right(const Rect& r) {
    return r.x + r.width;
}

// Whether the two stand at least `gap` units apart, side by side or one above the other.
inline bool ApartBy(const Rect& a, const Rect& b, float gap) {
    return a.x >= Right(b) + gap || b.x >= Right(a) + gap || a.y >= Top(b) + gap || b.y >= Top(a) + gap;
}
