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
    // Along a row the farthest pixel is its first or its last that shows, so a row is read in from both ends.
    auto reach = [&](int x, int y) {
        const float left = x * cellX - size.x / 2, top = size.y / 2 - y * cellY;
        const float dx = std::max(std::abs(left), std::abs(left + cellX));
        const float dy = std::max(std::abs(top), std::abs(top - cellY));
        farthest = std::max(farthest, dx * dx + dy * dy);
    };
    for (int y = 0; y < mask.height; ++y) {
        const std::uint8_t* row = mask.alpha.data() + static_cast<size_t>(y) * mask.width;
        int first = 0, last = mask.width - 1;
        while (first < mask.width && row[first] < kShows) ++first;
        if (first == mask.width) continue;
        while (row[last] < kShows) --last;
        reach(first, y);
        reach(last, y);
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

// The room the growth of `Sides` keeps, in card units: between two symbols' pixels and inside the rim.
constexpr float kGap = 8;
constexpr float kRimGap = 4;
// How much a symbol may grow beyond the disc it was packed in, so that sizes stay varied.
constexpr float kMostGrowth = 3.0f;

// A picture's shown part as blocks of its mask: each block's centre, from -0.5 to 0.5 of the picture each way
// with y up, and the block's size as a share of the picture.
struct Blocks {
    std::vector<Vector2> centres;
    Vector2 size{1, 1};
};

Blocks BlocksOf(const SymbolShape& shape) {
    // Coarse enough to be quick, fine enough to let spiky pictures reach between each other's points.
    constexpr int kAcross = 28;
    constexpr std::uint8_t kShows = 8;
    Blocks blocks;
    const AlphaMask* mask = shape.mask;
    if (!mask || mask->width <= 0 || mask->height <= 0) {
        blocks.centres.push_back({0, 0});
        return blocks;
    }
    const int step = std::max(1, (std::max(mask->width, mask->height) + kAcross - 1) / kAcross);
    blocks.size = Vector2(static_cast<float>(step) / mask->width, static_cast<float>(step) / mask->height);
    for (int y0 = 0; y0 < mask->height; y0 += step)
        for (int x0 = 0; x0 < mask->width; x0 += step) {
            const int x1 = std::min(x0 + step, mask->width), y1 = std::min(y0 + step, mask->height);
            bool shows = false;
            for (int y = y0; y < y1 && !shows; ++y)
                for (int x = x0; x < x1 && !shows; ++x)
                    shows = mask->alpha[static_cast<size_t>(y) * mask->width + x] >= kShows;
            if (shows)
                blocks.centres.push_back(
                    {(x0 + x1) * 0.5f / mask->width - 0.5f, 0.5f - (y0 + y1) * 0.5f / mask->height});
        }
    if (blocks.centres.empty()) {
        blocks.centres.push_back({0, 0});
        blocks.size = {1, 1};
    }
    return blocks;
}

// The face as a grid of cells, each counting the symbols whose blocks may reach into it.
class Grid {
public:
    Grid() : _across(static_cast<int>(std::ceil(2 * kFaceRadius / kCell)) + 1), _counts(_across * _across, 0) {}

    // Calls `visit` with each cell that a disc may touch; stops, giving false, when a visit does.
    template <typename Visit>
    bool Cells(Vector2 centre, float radius, Visit visit) {
        const int x0 = Index(centre.x - radius), x1 = Index(centre.x + radius);
        const int y0 = Index(centre.y - radius), y1 = Index(centre.y + radius);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (!visit(_counts[static_cast<size_t>(y) * _across + x])) return false;
        return true;
    }

private:
    static constexpr float kCell = 8;
    int Index(float at) const {
        return std::clamp(static_cast<int>(std::floor((at + kFaceRadius) / kCell)), 0, _across - 1);
    }
    int _across;
    std::vector<int> _counts;
};

// One symbol while it grows: where its blocks lie on the card, and how far each reaches around its centre.
struct Growing {
    const Blocks* blocks;
    Vector2 size;  // the picture's proportions, its longer side 1
    Vector2 centre;
    float side;
    float angle;  // radians

    // Where the last visit stopped: the block that kept it from growing is likely to do so again, so the
    // next visit starts there.
    size_t first = 0;

    template <typename Visit>
    bool EachBlock(Visit visit) {
        const Vector2 drawn = size * side;
        const float c = std::cos(angle), s = std::sin(angle);
        const float reach = 0.5f * glm::length(blocks->size * drawn);
        const std::vector<Vector2>& centres = blocks->centres;
        for (size_t k = 0; k < centres.size(); ++k) {
            const size_t at = (first + k) % centres.size();
            const Vector2 d = centres[at] * drawn;
            if (!visit(centre + Vector2(d.x * c - d.y * s, d.x * s + d.y * c), reach)) {
                first = at;
                return false;
            }
        }
        return true;
    }
    void Mark(Grid& grid, int by) {
        EachBlock([&](Vector2 at, float reach) {
            return grid.Cells(at, reach, [by](int& count) {
                count += by;
                return true;
            });
        });
    }
    // Whether it stays inside the rim and clear of every symbol marked on the grid.
    bool Fits(Grid& grid) {
        return EachBlock([&](Vector2 at, float reach) {
            if (glm::length(at) + reach > kFaceRadius - kRimGap) return false;
            return grid.Cells(at, reach + kGap, [](int& count) { return count == 0; });
        });
    }
};

// Grows the pictures from the discs they were packed in, as `Lay` tells; gives the share of the face they cover.
float Grow(std::vector<SymbolPlace>& places, const std::vector<SymbolShape>& shapes, const std::vector<Blocks>& blocks,
           const std::vector<float>& reaches, const std::vector<int>& large) {
    const size_t count = places.size();
    std::vector<Growing> symbols(count);
    std::vector<float> most(count);
    Grid grid;
    for (size_t i = 0; i < count; ++i) {
        const SymbolShape& shape = shapes[i];
        const bool measured = shape.mask && shape.mask->width > 0 && shape.mask->height > 0;
        const float longer = std::max(shape.size.x, shape.size.y);
        symbols[i] = {&blocks[i], measured && longer > 0 ? shape.size / longer : Vector2(1, 1), places[i].centre,
                      places[i].radius * 2 / reaches[i], places[i].angle * Mathf::kPi / 180};
        // Where some symbols are drawn large, only they grow, so that they stay the largest.
        const bool grows = large.empty() || std::find(large.begin(), large.end(), static_cast<int>(i)) != large.end();
        most[i] = symbols[i].side * (grows ? kMostGrowth : 1);
        symbols[i].Mark(grid, 1);
    }
    // Coarse steps first, then finer ones; a symbol that cannot grow where it is tries a short step each way.
    // Others growing only take room away, so a symbol that could not grow is tried again only once one has moved
    // and left room behind it.
    std::vector<bool> stuck(count);
    for (float factor : {1.08f, 1.02f}) {
        std::fill(stuck.begin(), stuck.end(), false);
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t i = 0; i < count; ++i) {
                Growing& symbol = symbols[i];
                if (stuck[i] || symbol.side * factor > most[i]) continue;
                symbol.Mark(grid, -1);
                Growing tried = symbol;
                tried.side *= factor;
                bool fits = tried.Fits(grid);
                bool moved = false;
                for (int way = 0; way < 8 && !fits && factor < 1.05f; ++way) {
                    const float turn = static_cast<float>(way) * Mathf::kPi / 4;
                    tried.centre = symbol.centre + Vector2(std::cos(turn), std::sin(turn)) * (symbol.side * 0.03f);
                    fits = moved = tried.Fits(grid);
                }
                if (fits) {
                    symbol = tried;
                    grew = true;
                    if (moved) std::fill(stuck.begin(), stuck.end(), false);
                } else {
                    symbol.first = tried.first;
                    stuck[i] = true;
                }
                symbol.Mark(grid, 1);
            }
        }
    }
    float covered = 0;
    for (size_t i = 0; i < count; ++i) {
        places[i].centre = symbols[i].centre;
        places[i].side = symbols[i].side;
        const Vector2 drawn = symbols[i].size * symbols[i].side;
        covered +=
            static_cast<float>(blocks[i].centres.size()) * blocks[i].size.x * blocks[i].size.y * drawn.x * drawn.y;
    }
    return covered / (Mathf::kPi * kFaceRadius * kFaceRadius);
}

}  // namespace

std::vector<SymbolPlace> Lay(int count, std::uint32_t seed, const std::vector<int>& large,
                             const std::vector<SymbolShape>& given) {
    if (count <= 0) return {};
    // A symbol with no shape counts as its whole square.
    std::vector<SymbolShape> shapes = given;
    shapes.resize(static_cast<size_t>(count));
    std::vector<Blocks> blocks;
    std::vector<float> reaches;
    for (const SymbolShape& shape : shapes) {
        blocks.push_back(BlocksOf(shape));
        const bool measured = shape.mask && shape.mask->width > 0 && shape.mask->height > 0;
        reaches.push_back(measured ? Reach(*shape.mask, shape.size) : kSquareReach);
    }
    // Few symbols leave the most room for a packing to go wrong, and cost the least to lay again; a card of many
    // whose first packing leaves it sparse is laid once more.
    const int tries = std::max(1, 12 / count);
    constexpr float kSparse = 0.38f;
    std::vector<SymbolPlace> best;
    float bestCovered = -1;
    for (int attempt = 0; attempt < tries || (attempt < 2 && bestCovered < kSparse); ++attempt) {
        std::vector<SymbolPlace> places =
            Pack(count, seed ^ (0x9E3779B9u * static_cast<std::uint32_t>(attempt)), large);
        const float covered = Grow(places, shapes, blocks, reaches, large);
        if (covered > bestCovered) {
            bestCovered = covered;
            best = std::move(places);
        }
    }
    return best;
}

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
