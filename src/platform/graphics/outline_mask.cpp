#include "platform/graphics/outline_mask.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The largest value within `reach` on either side of each place along one row, in time linear in its length.
void RowMaxima(const std::uint8_t* row, int length, int reach, std::uint8_t* out) {
    if (reach == 0) {
        std::copy(row, row + length, out);
        return;
    }
    // The row between runs of nothing, so that every window is whole, cut into blocks of the window's length: the
    // maximum from each block's start up to each place and from each place to its block's end. A whole window
    // spans at most two blocks.
    const int window = 2 * reach + 1;
    const int padded = length + 2 * reach;
    std::vector<std::uint8_t> values(static_cast<size_t>(padded), 0);
    std::copy(row, row + length, values.begin() + reach);
    std::vector<std::uint8_t> fromStart(values.size()), toEnd(values.size());
    for (int i = 0; i < padded; ++i) fromStart[i] = i % window == 0 ? values[i] : std::max(fromStart[i - 1], values[i]);
    for (int i = padded - 1; i >= 0; --i)
        toEnd[i] = (i % window == window - 1 || i == padded - 1) ? values[i] : std::max(toEnd[i + 1], values[i]);
    for (int i = 0; i < length; ++i) out[i] = std::max(toEnd[i], fromStart[i + window - 1]);
}

// The alpha of a padded plane grown by a disc of a whole radius.
std::vector<std::uint8_t> Grown(const std::vector<std::uint8_t>& alpha, int width, int height, int radius) {
    // Each row of the disc is a run along the picture's rows: the rows' maxima over each run's half-width, once
    // for each half-width the disc has, then the largest of them down the disc's height.
    std::vector<int> halfWidths(static_cast<size_t>(radius) + 1);
    for (int dy = 0; dy <= radius; ++dy)
        halfWidths[dy] = static_cast<int>(std::floor(std::sqrt(static_cast<float>(radius * radius - dy * dy)) + 1e-4f));
    std::vector<std::vector<std::uint8_t>> byHalfWidth(static_cast<size_t>(radius) + 1);
    for (int dy = 0; dy <= radius; ++dy) {
        std::vector<std::uint8_t>& plane = byHalfWidth[halfWidths[dy]];
        if (!plane.empty()) continue;
        plane.resize(alpha.size());
        for (int y = 0; y < height; ++y)
            RowMaxima(alpha.data() + static_cast<size_t>(y) * width, width, halfWidths[dy],
                      plane.data() + static_cast<size_t>(y) * width);
    }
    std::vector<std::uint8_t> out(alpha.size(), 0);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = out.data() + static_cast<size_t>(y) * width;
        for (int dy = -radius; dy <= radius; ++dy) {
            const int from = y + dy;
            if (from < 0 || from >= height) continue;
            const std::uint8_t* source =
                byHalfWidth[halfWidths[std::abs(dy)]].data() + static_cast<size_t>(from) * width;
            for (int x = 0; x < width; ++x) row[x] = std::max(row[x], source[x]);
        }
    }
    return out;
}

}  // namespace

int OutlineMaskPad(float width) {
    return static_cast<int>(std::ceil(std::max(width, 0.0f))) + 1;
}

Image OutlineMask(const Image& picture, float width) {
    const int pad = OutlineMaskPad(width);
    const int w = picture.width + 2 * pad, h = picture.height + 2 * pad;
    std::vector<std::uint8_t> alpha(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            alpha[static_cast<size_t>(y + pad) * w + x + pad] = picture.Pixel(x, y)[3];
    const float clamped = std::max(width, 0.0f);
    const int nearer = static_cast<int>(std::floor(clamped));
    const float share = clamped - static_cast<float>(nearer);
    const std::vector<std::uint8_t> inner = Grown(alpha, w, h, nearer);
    std::vector<std::uint8_t> outer;
    if (share > 0) outer = Grown(alpha, w, h, nearer + 1);
    Image mask(w, h);
    for (size_t i = 0; i < alpha.size(); ++i) {
        float value = inner[i];
        if (share > 0) value += (static_cast<float>(outer[i]) - value) * share;
        std::uint8_t* pixel = mask.pixels.data() + i * 4;
        pixel[0] = pixel[1] = pixel[2] = 255;
        pixel[3] = static_cast<std::uint8_t>(std::lround(value));
    }
    return mask;
}
