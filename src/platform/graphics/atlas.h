#pragma once
// The texture pages that pictures and glyphs share, kept on the CPU side: where each image sits and which pixels
// still wait to reach the GPU. The renderer takes the waiting pixels before it draws; nothing here needs GL, so
// everything that places images can run and be tested without a window.
//
// Images are stored premultiplied, with a transparent margin so that neighbours never bleed into each other and an
// outline drawn around a picture finds empty pixels beyond its edge: the margin is no part of an upload, and the
// GPU side writes it transparent. A picture more than half a page wide or high gets a page of its own, just its
// size (margin included), so that a large background neither opens a whole shared page that little else would
// fill nor makes a shared page's texture reach down to its last row.
//
// A shared page's texture need only reach as far down as its images do: `PageTextureHeight` says how far, in
// rows that double as the page fills, so that the coordinates of the page scale onto its texture exactly.
#include <functional>
#include <optional>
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

    // Places an image (straight alpha) on a page. Moved in, it is premultiplied where it lies and handed on.
    AtlasRegion Add(Image image);
    // Places a width x height image whose pixels follow, band by band, through Fill: a large picture can be read
    // into the atlas without ever being held whole.
    AtlasRegion Reserve(int width, int height);
    // Gives rows of a reserved image (straight alpha, as wide as it), from its row `firstRow` down.
    void Fill(const AtlasRegion& region, int firstRow, Image rows);

    // A small white square: a plain tinted rectangle draws with it.
    const AtlasRegion& White() const { return _white; }

    // Whether an image of this size gets a page of its own.
    bool TakesAPageOfItsOwn(int width, int height) const {
        return width + 2 * kMargin > _pageSize / 2 || height + 2 * kMargin > _pageSize / 2;
    }

    int PageCount() const { return static_cast<int>(_pages.size()); }
    int PageWidth(int page) const { return _pages[static_cast<size_t>(page)].width; }
    int PageHeight(int page) const { return _pages[static_cast<size_t>(page)].height; }
    // Shared pages are layers of one texture array on the GPU, all as wide as the page size, numbered in the
    // order they opened; a page of its own is a texture of its own, and its layer is 0.
    bool PageShared(int page) const { return _pages[static_cast<size_t>(page)].packer.has_value(); }
    int PageLayer(int page) const { return _pages[static_cast<size_t>(page)].layer; }
    int SharedPageCount() const { return _sharedPages; }
    int PageSize() const { return _pageSize; }
    // Lets a page of its own go, with the one image it held: its region is no longer drawn, and the GPU side
    // frees its texture. A later image never takes its number, so that nothing drawn before can be mistaken for
    // what is drawn after. A shared page is never let go.
    void Release(int page);
    bool PageReleased(int page) const { return _pages[static_cast<size_t>(page)].released; }
    // The rows of the page that its texture must hold now: the whole of a page of its own; for a shared page the
    // smallest power of two from kFirstTextureRows up that reaches the lowest image placed, at most the page.
    int PageTextureHeight(int page) const;
    static constexpr int kFirstTextureRows = 256;

    struct Upload {
        int page;
        int x;  // where the pixels go, inside the image's margin
        int y;
        Image pixels;  // premultiplied; none when only the margin is to be written
        // Set when an image has just been placed: its margin, around this many pixels from x and y, is to be
        // written transparent.
        int placedWidth = 0;
        int placedHeight = 0;
        int layer = 0;  // the page's layer
    };
    // The images added since the last call, for the GPU.
    std::vector<Upload> TakeUploads();

    // Once set, each image added is handed to `send` at once (after those still waiting), so that a screen
    // that loads many pictures in one frame does not hold all their copies until the frame is drawn. An empty
    // function goes back to keeping them for TakeUploads.
    void SendUploadsTo(std::function<void(const Upload&)> send);

private:
    AtlasRegion Place(int width, int height);
    void Send(Upload upload);

    struct Page {
        int width;
        int height;
        std::optional<AtlasPacker> packer;  // none on a page of its own, which holds one image
        int layer = 0;
        bool released = false;
    };

    int _pageSize;
    std::vector<Page> _pages;
    int _sharedPages = 0;
    std::vector<Upload> _uploads;
    std::function<void(const Upload&)> _send;
    AtlasRegion _white;
};
