#pragma once
// The texture pages that pictures and glyphs share, kept on the CPU side: where each image sits and which pixels
// still wait to reach the GPU. The renderer takes the waiting pixels before it draws; nothing here needs GL, so
// everything that places images can run and be tested without a window.
//
// Images are stored premultiplied, with a transparent margin so that neighbours never bleed into each other and an
// outline drawn around a picture finds empty pixels beyond its edge. A picture larger than a page gets a page of
// its own.
#include <vector>

#include "platform/graphics/atlas_packer.h"
#include "platform/graphics/image.h"

struct AtlasRegion {
    int page = -1;
    int x = 0;  // the image's own pixels, margin excluded
    int y = 0;
    int width = 0;
    int height = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // the same rectangle in texture coordinates of its page

    bool Valid() const { return page >= 0; }
};

class Atlas {
public:
    static constexpr int kMargin = 3;

    explicit Atlas(int pageSize = 2048);

    // Copies an image (straight alpha) onto a page.
    AtlasRegion Add(const Image& image);

    // A small white square: a plain tinted rectangle draws with it.
    const AtlasRegion& White() const { return _white; }

    int PageCount() const { return static_cast<int>(_pages.size()); }
    int PageSize(int page) const { return _pages[static_cast<size_t>(page)].packer.Size(); }

    struct Upload {
        int page;
        int x;
        int y;
        Image pixels;  // premultiplied, margin included
    };
    // The images added since the last call, for the GPU.
    std::vector<Upload> TakeUploads();

private:
    struct Page {
        AtlasPacker packer;
    };

    int _pageSize;
    std::vector<Page> _pages;
    std::vector<Upload> _uploads;
    AtlasRegion _white;
};
