#pragma once
// Where the symbols sit on a card face: discs of varied size and angle that fill the face well, never overlap
// and never cross its rim. The packing depends only on its seed (a card's own), so every copy of a card, on
// every device, looks the same; sizes and places are drawn, so neither tells which symbol is shared.
#include "platform/base/math.h"

struct AlphaMask;

#include <cstdint>
#include <string_view>
#include <vector>

struct SymbolPlace {
    Vector2 centre;    // from the card's centre, in card units
    float radius = 0;  // of the disc the symbol's picture fits in
    float angle = 0;   // degrees
    float side = 0;    // of the square its picture is drawn in, once `Lay` has sized it
};

// A symbol's picture as the packing sees it.
struct SymbolShape {
    const AlphaMask* mask = nullptr;  // none, or an empty one, for a picture that cannot be measured
    Vector2 size;                     // the picture's own size; only its proportions count
};

namespace SymbolPacking {

// The radius inside the card's rim that symbols may use.
inline constexpr float kFaceRadius = 445;

// `count` discs; the ones at the positions in `large` are made the largest.
std::vector<SymbolPlace> Pack(int count, std::uint32_t seed, const std::vector<int>& large = {});
// How far a picture's visible part reaches from its centre, as a share of half its longer side: 1 for a round
// picture that touches its frame, up to the square root of 2 for one that fills its corners. Drawn with its
// proportions kept in a square of side 2r / reach, none of it leaves the disc of radius r, at any angle.
float Reach(const AlphaMask& mask, Vector2 size);
// The reach assumed for a picture that cannot be measured: its whole square.
inline constexpr float kSquareReach = 1.41422f;

// The symbols of a card laid out: of a few packings drawn from the seed, the one whose pictures cover the most of
// the face once grown. Each picture starts at the size that keeps all of it inside its disc at any angle, so that
// nothing overlaps yet; then all grow together, turned as they are drawn, each until its shown pixels come near
// another's or the rim, moving a little into the room around it when that lets it grow further. On a card whose
// symbols at `large` are drawn large, only those grow. A symbol with no shape counts as its whole square.
std::vector<SymbolPlace> Lay(int count, std::uint32_t seed, const std::vector<int>& large,
                             const std::vector<SymbolShape>& shapes);

// A seed from a card's name, the same on every machine.
std::uint32_t SeedOf(std::string_view cardName);

}  // namespace SymbolPacking
