#include "platform/graphics/atlas.h"

#include <algorithm>

namespace {

// Premultiplies in place, so that a large picture is never held twice.
void Premultiply(Image& image) {
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        std::uint8_t* pixel = image.pixels.data() + i;
        const unsigned alpha = pixel[3];
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * alpha + 127) / 255);
    }
}

}  // namespace

Atlas::Atlas(int pageSize) : _pageSize(pageSize) {
    Image white(4, 4);
    std::fill(white.pixels.begin(), white.pixels.end(), std::uint8_t{255});
    _white = Add(white);
    // Sample only the middle, so that the margin never shows at the rectangle's edges.
    const float insetU = 1.0f / static_cast<float>(PageWidth(_white.page));
    const float insetV = 1.0f / static_cast<float>(PageHeight(_white.page));
    _white.u0 += insetU;
    _white.v0 += insetV;
    _white.u1 -= insetU;
    _white.v1 -= insetV;
}

AtlasRegion Atlas::Add(Image image) {
    int width = image.width + 2 * kMargin;
    int height = image.height + 2 * kMargin;

    std::optional<AtlasSpot> spot;
    size_t page = 0;
    for (; page < _pages.size() && !spot; ++page) {
        if (_pages[page].packer) spot = _pages[page].packer->Place(width, height);
    }
    if (spot) {
        --page;
    } else if (width > _pageSize / 2 || height > _pageSize / 2) {
        _pages.push_back(Page{width, height, std::nullopt});
        page = _pages.size() - 1;
        spot = AtlasSpot{0, 0};
    } else {
        _pages.push_back(Page{_pageSize, _pageSize, AtlasPacker(_pageSize)});
        page = _pages.size() - 1;
        spot = _pages[page].packer->Place(width, height);
    }
    AtlasRegion region;
    region.page = static_cast<int>(page);
    region.x = spot->x + kMargin;
    region.y = spot->y + kMargin;
    region.width = image.width;
    region.height = image.height;
    const float pageWidth = static_cast<float>(_pages[page].width);
    const float pageHeight = static_cast<float>(_pages[page].height);
    region.u0 = static_cast<float>(region.x) / pageWidth;
    region.v0 = static_cast<float>(region.y) / pageHeight;
    region.u1 = static_cast<float>(region.x + region.width) / pageWidth;
    region.v1 = static_cast<float>(region.y + region.height) / pageHeight;
    Premultiply(image);
    Upload upload{region.page, region.x, region.y, std::move(image)};
    if (_send)
        _send(upload);
    else
        _uploads.push_back(std::move(upload));
    return region;
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    return std::exchange(_uploads, {});
}

void Atlas::SendUploadsTo(std::function<void(const Upload&)> send) {
    _send = std::move(send);
    if (!_send) return;
    for (const Upload& upload : TakeUploads()) _send(upload);
}
