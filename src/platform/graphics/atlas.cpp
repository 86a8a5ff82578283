/*
 * Finds each image a place on a page, premultiplies its pixels and passes them on as uploads. Add
 * and Reserve both go through Place and then Send; Fill supplies the rows of a reserved image
 * later and needs the region that Reserve returned. Uploads wait in _uploads until TakeUploads
 * collects them, or go straight to the function given to SendUploadsTo.
 */
#include "platform/graphics/atlas.h"

#include <algorithm>

namespace {

// Premultiplies in place, so that a large picture is never held twice.
void Premultiply(Image& image) {
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        std::uint8_t* pixel = image.pixels.data() + i;
        const unsigned alpha = pixel[3];
        // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100, and alpha 255
        // leaves the colour as it was.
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
    const AtlasRegion region = Place(image.width, image.height);
    Premultiply(image);
    Send(Upload{region.page, region.x, region.y, std::move(image), region.width, region.height});
    return region;
}

AtlasRegion Atlas::Reserve(int width, int height) {
    const AtlasRegion region = Place(width, height);
    Send(Upload{region.page, region.x, region.y, Image(), region.width, region.height});
    return region;
}

void Atlas::Fill(const AtlasRegion& region, int firstRow, Image rows) {
    // A band of another width, or one reaching past the reserved rows, is dropped whole: its
    // pixels would land in the margin or on a neighbour.
    if (!region.Valid() || rows.width != region.width || firstRow < 0 || firstRow + rows.height > region.height) return;
    Premultiply(rows);
    Send(Upload{region.page, region.x, region.y + firstRow, std::move(rows)});
}

void Atlas::Send(Upload upload) {
    upload.layer = PageLayer(upload.page);
    if (_send)
        _send(upload);
    else
        _uploads.push_back(std::move(upload));
}

AtlasRegion Atlas::Place(int imageWidth, int imageHeight) {
    int width = imageWidth + 2 * kMargin;
    int height = imageHeight + 2 * kMargin;

    const bool large = TakesAPageOfItsOwn(imageWidth, imageHeight);
    std::optional<AtlasSpot> spot;
    size_t page = 0;
    for (; !large && page < _pages.size() && !spot; ++page) {
        if (_pages[page].packer) spot = _pages[page].packer->Place(width, height);
    }
    if (spot) {
        // The loop steps on once more after the page that took the image, so step back to it.
        --page;
    } else if (large) {
        _pages.push_back(Page{width, height, std::nullopt});
        page = _pages.size() - 1;
        spot = AtlasSpot{0, 0};
    } else {
        _pages.push_back(Page{_pageSize, _pageSize, AtlasPacker(_pageSize), _sharedPages++});
        page = _pages.size() - 1;
        // The empty page has room, since an image that is not large takes at most half of it each
        // way, margin included.
        spot = _pages[page].packer->Place(width, height);
    }
    AtlasRegion region;
    region.page = static_cast<int>(page);
    region.x = spot->x + kMargin;
    region.y = spot->y + kMargin;
    region.width = imageWidth;
    region.height = imageHeight;
    const float pageWidth = static_cast<float>(_pages[page].width);
    const float pageHeight = static_cast<float>(_pages[page].height);
    // Divides by the size of the page, not of its texture, which may be shorter: x 13 on a 2048
    // page gives u 13 / 2048.
    region.u0 = static_cast<float>(region.x) / pageWidth;
    region.v0 = static_cast<float>(region.y) / pageHeight;
    region.u1 = static_cast<float>(region.x + region.width) / pageWidth;
    region.v1 = static_cast<float>(region.y + region.height) / pageHeight;
    return region;
}

void Atlas::Release(int page) {
    Page& held = _pages.at(static_cast<size_t>(page));
    if (held.packer) return;
    // The entry stays in _pages, which keeps the index of each later page valid.
    held.released = true;
    // Pixels still waiting for the page have nowhere to go.
    std::erase_if(_uploads, [page](const Upload& upload) { return upload.page == page; });
}

int Atlas::PageTextureHeight(int page) const {
    const Page& held = _pages[static_cast<size_t>(page)];
    if (!held.packer) return held.height;
    // With 300 used rows the height goes from 256 to 512; min stops the doubling at a page height
    // that is no power of two.
    int rows = std::min(kFirstTextureRows, held.height);
    while (rows < held.packer->UsedRows() && rows < held.height) rows = std::min(rows * 2, held.height);
    return rows;
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    return std::exchange(_uploads, {});
}

void Atlas::SendUploadsTo(std::function<void(const Upload&)> send) {
    _send = std::move(send);
    if (!_send) return;
    // The waiting uploads go first and in order, so the margin request from Reserve still precedes
    // the rows from Fill.
    for (const Upload& upload : TakeUploads()) _send(upload);
}
