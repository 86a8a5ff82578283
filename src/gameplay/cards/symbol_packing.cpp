#include "gameplay/cards/symbol_packing.h"

#include "platform/base/random.h"
#include "platform/graphics/pictures.h"

#include <algorithm>
#include <cmath>

namespace SymbolPacking {

std::uint32_t SeedOf(std::string_view cardName) {
    std::uint32_t hash = 2166136261u;
    for (char c : cardName) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

float Reach(const AlphaMask& mask, Vector2 size) {
    const float longer = std::max(size.x, size.y);
    if (mask.width <= 0 || mask.height <= 0 || longer <= 0) return kSquareReach;
    // A mask pixel that shows at all counts whole, out to its farthest corner.
    constexpr std::uint8_t kShows = 8;
    const float cellX = size.x / static_cast<float>(mask.width), cellY = size.y / static_cast<float>(mask.height);
    float farthest = 0;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            if (mask.alpha[static_cast<size_t>(y) * mask.width + x] < kShows) continue;
            const float left = x * cellX - size.x / 2, top = size.y / 2 - y * cellY;
            const float dx = std::max(std::abs(left), std::abs(left + cellX));
            const float dy = std::max(std::abs(top), std::abs(top - cellY));
            farthest = std::max(farthest, dx * dx + dy * dy);
        }
    if (farthest <= 0) return kSquareReach;
    return std::sqrt(farthest) / (longer / 2);
}

namespace {

// Pushes overlapping discs apart and pulls escaping ones back inside the face; gives the worst overlap left.
float Relax(std::vector<SymbolPlace>& places, float scale) {
    float worst = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        for (size_t j = i + 1; j < places.size(); ++j) {
            Vector2 delta = places[j].centre - places[i].centre;
            float distance = glm::length(delta);
            float wanted = (places[i].radius + places[j].radius) * scale;
            if (distance >= wanted) continue;
            worst = std::max(worst, wanted - distance);
            Vector2 direction = distance > 1e-3f ? delta / distance : Vector2(1, 0);
            Vector2 push = direction * ((wanted - distance) * 0.5f);
            places[i].centre -= push;
            places[j].centre += push;
        }
        float room = kFaceRadius - places[i].radius * scale;
        float distance = glm::length(places[i].centre);
        if (distance > room) {
            worst = std::max(worst, distance - room);
            places[i].centre *= room / distance;
        }
    }
    return worst;
}

// The largest factor on every radius for which no two discs overlap and none crosses the rim.
float Fit(const std::vector<SymbolPlace>& places) {
    float fit = kFaceRadius;
    for (size_t i = 0; i < places.size(); ++i) {
        fit = std::min(fit, (kFaceRadius - glm::length(places[i].centre)) / places[i].radius);
        for (size_t j = i + 1; j < places.size(); ++j)
            fit =
                std::min(fit, glm::length(places[j].centre - places[i].centre) / (places[i].radius + places[j].radius));
    }
    return std::max(fit, 0.0f);
}

// One tight pair limits the common factor of `Fit`, which leaves room around the others: each disc, smallest
// first, grows into the room it has, by at most a third, so that sizes stay varied.
void GrowIntoGaps(std::vector<SymbolPlace>& places) {
    std::vector<size_t> order(places.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return places[a].radius < places[b].radius; });
    for (size_t i : order) {
        float room = kFaceRadius - glm::length(places[i].centre);
        for (size_t j = 0; j < places.size(); ++j)
            if (j != i) room = std::min(room, glm::length(places[j].centre - places[i].centre) - places[j].radius);
        places[i].radius = std::max(places[i].radius, std::min(room * 0.98f, places[i].radius * 1.33f));
    }
}

}  // namespace

std::vector<SymbolPlace> Pack(int count, std::uint32_t seed, const std::vector<int>& large) {
    std::vector<SymbolPlace> places;
    if (count <= 0) return places;
    RandomGenerator random(seed);
    // Sizes spread evenly between small and large, then dealt to the symbols in a random order.
    std::vector<float> sizes;
    for (int i = 0; i < count; ++i) {
        float spread = (static_cast<float>(i) + random.Range(0.0f, 1.0f)) / static_cast<float>(count);
        sizes.push_back(0.6f + 0.4f * spread);
    }
    for (int i = count - 1; i > 0; --i) std::swap(sizes[i], sizes[random.Range(0, i + 1)]);
    for (int i = 0; i < count; ++i) {
        SymbolPlace place;
        place.radius = sizes[i];
        float turn = random.Range(0.0f, 2 * Mathf::kPi);
        float distance = random.Range(0.1f, 0.6f) * kFaceRadius;
        place.centre = Vector2(std::cos(turn), std::sin(turn)) * distance;
        place.angle = random.Range(-180.0f, 180.0f);
        places.push_back(place);
    }
    for (int index : large)
        if (index >= 0 && index < count) places[index].radius = 1.15f;

    // Grow the discs while they push each other apart, backing off whenever they no longer fit.
    float scale = kFaceRadius * 0.1f;
    float step = 1.05f;
    for (int round = 0; round < 300; ++round) {
        float tried = scale * step;
        std::vector<SymbolPlace> moved = places;
        float worst = 0;
        for (int pass = 0; pass < 30; ++pass) worst = Relax(moved, tried);
        if (worst < 0.5f) {
            places = std::move(moved);
            scale = tried;
        } else {
            step = 1 + (step - 1) * 0.6f;
            if (step < 1.0005f) break;
        }
    }
    float fit = Fit(places);
    for (SymbolPlace& place : places) place.radius *= fit * 0.98f;
    GrowIntoGaps(places);
    return places;
}

}  // namespace SymbolPacking
