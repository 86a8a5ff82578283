/*
 * Finds the parts of the window that differ between two frames. ItemPrints reduces each draw item
 * to a hash and a pixel box; Damage compares the prints of the earlier and the later frame,
 * collects the boxes of the items that differ and merges them into a short list. Prints are
 * compared by position, so a change of drawing order counts as a change. The boxes returned lie
 * inside the given width and height, and none overlaps another.
 */
#include "platform/graphics/damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The cost of drawing two boxes as their union rather than apart: the pixels the union adds.
long long Waste(const PixelBox& a, const PixelBox& b) {
    // Negative when the boxes share more pixels than the union adds around them.
    return a.Union(b).Area() - a.Area() - b.Area();
}

bool Overlap(const PixelBox& a, const PixelBox& b) {
    // The upper edges are exclusive, so boxes that only touch do not overlap.
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

}  // namespace

void MixHash(std::uint64_t& hash, const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t word;
        // memcpy reads the word whatever the alignment of the data.
        std::memcpy(&word, p + i, 8);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        // A product carries bits only upwards, so the shift brings high ones back down.
        hash ^= hash >> 29;
    }
    for (; i < bytes; ++i) hash = (hash ^ p[i]) * 0x100000001B3ull;
}

PixelBox PixelBox::Union(const PixelBox& o) const {
    // The coordinates of an empty box would otherwise stretch the union.
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

std::vector<ItemPrint> ItemPrints(const DrawList& list) {
    const CanvasFrame& frame = list.frame;
    const float halfWidth = static_cast<float>(frame.pixelWidth) / 2;
    const float halfHeight = static_cast<float>(frame.pixelHeight) / 2;
    std::vector<ItemPrint> prints;
    prints.reserve(list.items.size());
    for (const DrawItem& item : list.items) {
        ItemPrint print;
        print.hash = 0xCBF29CE484222325ull;
        MixHash(print.hash, &item.texture, sizeof item.texture);
        MixHash(print.hash, list.vertices.data() + item.firstVertex, item.vertexCount * sizeof(SpriteVertex));
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
            const SpriteVertex& vertex = list.vertices[item.firstVertex + i];
            x0 = std::min(x0, vertex.x);
            y0 = std::min(y0, vertex.y);
            x1 = std::max(x1, vertex.x);
            y1 = std::max(y1, vertex.y);
        }
        for (std::uint32_t i = 0; i < item.indexCount; ++i) {
            // Counted from the item's first vertex, so an item that only moved within the shared
            // vertex array keeps its hash.
            const std::uint32_t index = list.indices[item.firstIndex + i] - item.firstVertex;
            MixHash(print.hash, &index, sizeof index);
        }
        // A pixel past the edges on each side, and the whole frame at most: a pixel is drawn when its centre is
        // covered.
        auto pixel = [](float at, float low, float high) { return std::clamp(at, low, high); };
        const float w = static_cast<float>(frame.pixelWidth), h = static_cast<float>(frame.pixelHeight);
        // Without vertices the limits are still infinite, so the box is left as it began.
        if (item.vertexCount > 0) {
            // The clamp comes before the cast, because a float beyond the range of int has no
            // defined conversion. At 0.5 pixels per unit in an 800 wide window, x from -10 to 10
            // gives 394 to 406.
            print.box.x0 = static_cast<int>(std::floor(pixel(x0 * frame.pixelsPerUnit + halfWidth - 1, 0, w)));
            print.box.y0 = static_cast<int>(std::floor(pixel(y0 * frame.pixelsPerUnit + halfHeight - 1, 0, h)));
            print.box.x1 = static_cast<int>(std::ceil(pixel(x1 * frame.pixelsPerUnit + halfWidth + 1, 0, w)));
            print.box.y1 = static_cast<int>(std::ceil(pixel(y1 * frame.pixelsPerUnit + halfHeight + 1, 0, h)));
        }
        prints.push_back(print);
    }
    return prints;
}

std::vector<PixelBox> Damage(std::span<const ItemPrint> before, std::span<const ItemPrint> after, int width,
                             int height) {
    std::vector<PixelBox> boxes;
    auto add = [&](const PixelBox& box) {
        if (!box.Empty()) boxes.push_back(box);
    };
    if (before.size() == after.size()) {
        for (size_t i = 0; i < after.size(); ++i) {
            if (before[i].hash == after[i].hash && before[i].box == after[i].box) continue;
            // Both places need drawing again: where the item was and where it is now.
            add(before[i].box);
            add(after[i].box);
        }
    } else {
        // An added or removed item shifts those after it, so only the stretch between the equal
        // start and the equal end counts. From A B C to A X B C, head is 1 and tail is 2, and only
        // X is added.
        size_t head = 0;
        const size_t shorter = std::min(before.size(), after.size());
        while (head < shorter && before[head].hash == after[head].hash && before[head].box == after[head].box) ++head;
        size_t tail = 0;
        // Stopping at shorter - head keeps an item from counting in both head and tail, which
        // would put the ends of the loops below before their start.
        while (tail < shorter - head && before[before.size() - 1 - tail].hash == after[after.size() - 1 - tail].hash &&
               before[before.size() - 1 - tail].box == after[after.size() - 1 - tail].box)
            ++tail;
        for (size_t i = head; i < before.size() - tail; ++i) add(before[i].box);
        for (size_t i = head; i < after.size() - tail; ++i) add(after[i].box);
    }
    if (boxes.empty()) return boxes;
    // Many small changes are one box round them all; a few are merged where they overlap or where apart they
    // would cost more than together.
    if (boxes.size() > 64) {
        // The pair search below starts afresh after each merge, so its cost climbs steeply with
        // the number of boxes.
        PixelBox all;
        for (const PixelBox& box : boxes) all = all.Union(box);
        boxes = {all};
    }
    // Merges one pair that overlaps or costs nothing more together; with `anyway`, failing that, the pair that
    // wastes least.
    auto mergeOne = [&boxes](bool anyway) {
        size_t a = 0, b = 0;
        long long least = -1;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const long long waste = Waste(boxes[i], boxes[j]);
                if (Overlap(boxes[i], boxes[j]) || waste <= 0) {
                    least = 0;
                    a = i;
                    b = j;
                    // Leaves both loops at the first pair that is free to merge.
                    i = j = boxes.size();
                } else if (anyway && (least < 0 || waste < least)) {
                    least = waste;
                    a = i;
                    b = j;
                }
            }
        if (least < 0) return false;
        boxes[a] = boxes[a].Union(boxes[b]);
        // b is greater than a, so erasing it leaves the merged box in its place.
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
        return true;
    };
    // A union can reach boxes that neither of its parts touched, so this repeats until no pair
    // qualifies.
    while (mergeOne(false)) {
    }
    // Each forced merge removes one box and may make others free to merge, so those go first
    // before another is forced.
    while (static_cast<int>(boxes.size()) > kMostDamageBoxes && mergeOne(true)) {
        while (mergeOne(false)) {
        }
    }
    for (PixelBox& box : boxes) {
        // The earlier prints may come from a larger window, so their boxes can reach past the
        // present size.
        box.x0 = std::clamp(box.x0, 0, width);
        box.x1 = std::clamp(box.x1, 0, width);
        box.y0 = std::clamp(box.y0, 0, height);
        box.y1 = std::clamp(box.y1, 0, height);
    }
    std::erase_if(boxes, [](const PixelBox& box) { return box.Empty(); });
    return boxes;
}
