#include "platform/graphics/atlas.h"

#include <algorithm>
#include <bit>

namespace {

Image Premultiplied(const Image& image) {
    Image out(image.width + 2 * Atlas::kMargin, image.height + 2 * Atlas::kMargin);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* in = image.Pixel(x, y);
            std::uint8_t* to = out.Pixel(x + Atlas::kMargin, y + Atlas::kMargin);
            unsigned alpha = in[3];
            for (int c = 0; c < 3; ++c) to[c] = static_cast<std::uint8_t>((in[c] * alpha + 127) / 255);
            to[3] = in[3];
        }
    }
    return out;
}

}  // namespace

Atlas::Atlas(int pageSize) : _pageSize(pageSize) {
    Image white(4, 4);
    std::fill(white.pixels.begin(), white.pixels.end(), std::uint8_t{255});
    _white = Add(white);
    // Sample only the middle, so that the margin never shows at the rectangle's edges.
    float inset = 1.0f / static_cast<float>(PageSize(_white.page));
    _white.u0 += inset;
    _white.v0 += inset;
    _white.u1 -= inset;
    _white.v1 -= inset;
}

AtlasRegion Atlas::Add(const Image& image) {
    int width = image.width + 2 * kMargin;
    int height = image.height + 2 * kMargin;

    std::optional<AtlasSpot> spot;
    size_t page = 0;
    for (; page < _pages.size() && !spot; ++page) {
        if (_pages[page].packer.Size() == _pageSize) spot = _pages[page].packer.Place(width, height);
    }
    if (spot) {
        --page;
    } else {
        int size = std::max(_pageSize, static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(width, height)))));
        _pages.push_back(Page{AtlasPacker(size)});
        page = _pages.size() - 1;
        spot = _pages[page].packer.Place(width, height);
    }

    AtlasRegion region;
    region.page = static_cast<int>(page);
    region.x = spot->x + kMargin;
    region.y = spot->y + kMargin;
    region.width = image.width;
    region.height = image.height;
    float size = static_cast<float>(_pages[page].packer.Size());
    region.u0 = region.x / size;
    region.v0 = region.y / size;
    region.u1 = (region.x + region.width) / size;
    region.v1 = (region.y + region.height) / size;
    _uploads.push_back(Upload{region.page, spot->x, spot->y, Premultiplied(image)});
    return region;
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    return std::exchange(_uploads, {});
}
