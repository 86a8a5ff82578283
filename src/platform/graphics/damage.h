#pragma once
// Where a frame differs from the one before it. The renderer keeps the last frame it drew and redraws only the
// boxes that changed, so a screen whose only motion is a small picture costs that picture's pixels alone.
//
// Two frames draw the same pixel alike when the items that cover it are the same, in the same order. Items are
// compared in turn where both frames have as many; otherwise the runs that both begin and end with are kept, and
// every item between is redrawn where it lies in either frame.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/sprite_batch.h"

// Pixels x0 to x1 and y0 to y1 (the ends excluded), rows counted from the bottom as GL counts them.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    PixelBox Union(const PixelBox& o) const;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// An item as drawn: what it draws, hashed, and the pixels it may touch.
struct ItemPrint {
    std::uint64_t hash = 0;
    PixelBox box;
};

std::vector<ItemPrint> ItemPrints(const DrawList& list);

// Mixes bytes into a running hash: the one that frames and their items are told apart by.
void MixHash(std::uint64_t& hash, const void* data, size_t bytes);

// The boxes are merged down to at most this many, each drawn with its own scissor.
inline constexpr int kMostDamageBoxes = 4;

// The boxes of a width x height frame to redraw for `after` to show where `before` did; none when nothing differs.
std::vector<PixelBox> Damage(std::span<const ItemPrint> before, std::span<const ItemPrint> after, int width,
                             int height);
