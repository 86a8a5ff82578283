#pragma once
// Draws a frame's DrawList with OpenGL ES 3 and shows it in the window. A frame whose list equals the one already
// on screen is neither drawn nor presented, unless the window lost its pixels; a minimised window draws nothing.
// So a still screen costs the CPU only the building of its list, and the caller that knows nothing changed may
// skip even that.
//
// Capture draws a list into memory and reads the pixels back, for screenshots and tests; it works offscreen.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/atlas.h"
#include "platform/graphics/image.h"
#include "platform/graphics/sprite_batch.h"
#include "platform/graphics/window.h"

class Renderer {
public:
    // Needs the window's context to be current. On failure returns none with one line in `error`.
    static std::unique_ptr<Renderer> Create(Window& window, std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws and presents the list; false when it did not, because nothing would change or the window is minimised.
    bool Present(const DrawList& list, Atlas& atlas);
    // Makes the next Present draw even an unchanged list, for something drawn beside the batch (the developer
    // menu) that changed.
    void Redraw() { _redraw = true; }

    // Raised after a frame's list is drawn and before it is shown (or captured), with the list's framebuffer bound,
    // for what draws with GL of its own on top (the developer menu).
    Event<> Overlay;

    // Draws the list at its frame's size into memory and returns the pixels, top row first.
    Image Capture(const DrawList& list, Atlas& atlas);

    // From now until the renderer goes, each image the atlas takes reaches the GPU as it is added, rather than
    // all of a frame's at once before it is drawn; the GL context must be current whenever the atlas takes one.
    void Follow(Atlas& atlas);

    // What the GL driver says of itself, read when the first renderer starts; empty before.
    struct GraphicsFacts {
        std::string vendor, renderer, version, shadingLanguage;
        int maxTextureSize = 0;
        int maxDrawBuffers = 0;
    };
    static const GraphicsFacts& Facts() { return FactsHolder(); }

    struct Statistics {
        int framesDrawn = 0;
        int framesSkipped = 0;
        int drawCalls = 0;  // in the last frame drawn
        // CPU time of the calling thread spent drawing and presenting, in the GL driver for the most part; the
        // driver's own threads come on top.
        double drawingThreadSeconds = 0;
    };
    const Statistics& Stats() const { return _stats; }

private:
    static GraphicsFacts& FactsHolder() {
        static GraphicsFacts facts;
        return facts;
    }
    explicit Renderer(Window& window) : _window(window) {}
    bool Init(std::string& error);
    void Upload(Atlas& atlas);
    // Makes the textures of new pages and grows those whose images reach below their rows.
    void MakePages(const Atlas& atlas);
    void GrowPage(size_t page, int rows);
    void Send(const Atlas::Upload& upload);
    void Draw(const DrawList& list);
    void BindCaptureTarget(int width, int height);

    Window& _window;
    unsigned _program = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    int _scaleLocation = -1;
    int _pageSizesLocation = -1;
    int _pageStretchLocation = -1;
    std::vector<unsigned> _pages;
    std::vector<std::pair<int, int>> _pageSizes;  // width and height
    std::vector<int> _pageRows;                   // the rows each page's texture holds, from its top
    unsigned _copyFramebuffer = 0;                // reads a page's texture while it grows
    Atlas* _followed = nullptr;
    std::vector<std::uint8_t> _zeros;  // transparent pixels for the margins
    // What captures draw into, kept from one to the next while their size stays: a framebuffer made anew for
    // each capture leaves the driver's bookkeeping of it behind, a little more each time.
    unsigned _captureFramebuffer = 0;
    unsigned _captureColour = 0;
    std::pair<int, int> _captureSize{0, 0};
    std::uint64_t _shown = 0;
    bool _redraw = true;
    int _assetLister = -1;
    Statistics _stats;
};
