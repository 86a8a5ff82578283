#include "gameplay/cards/symbol_packing.h"

#include "platform/base/random.h"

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
    return places;
}

}  // namespace SymbolPacking
