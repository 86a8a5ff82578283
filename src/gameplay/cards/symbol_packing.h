#pragma once
// Where the symbols sit on a card face: discs of varied size and angle that fill the face well, never overlap
// and never cross its rim. The packing depends only on its seed (a card's own), so every copy of a card, on
// every device, looks the same; sizes and places are drawn, so neither tells which symbol is shared.
#include "platform/base/math.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct SymbolPlace {
    Vector2 centre;    // from the card's centre, in card units
    float radius = 0;  // of the disc the symbol's picture fits in
    float angle = 0;   // degrees
};

namespace SymbolPacking {

// The radius inside the card's rim that symbols may use.
inline constexpr float kFaceRadius = 445;

// `count` discs; the ones at the positions in `large` are made the largest.
std::vector<SymbolPlace> Pack(int count, std::uint32_t seed, const std::vector<int>& large = {});
// A seed from a card's name, the same on every machine.
std::uint32_t SeedOf(std::string_view cardName);

}  // namespace SymbolPacking
