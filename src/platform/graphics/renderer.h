#pragma once
// Draws a frame's DrawList with OpenGL ES 3 and shows it in the window. A frame whose list equals the one already
// on screen is neither drawn nor presented, unless the window lost its pixels; a minimised window draws nothing.
// So a still screen costs the CPU only the building of its list, and the caller that knows nothing changed may
// skip even that.
//
// Capture draws a list into memory and reads the pixels back, for screenshots and tests; it works offscreen.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/atlas.h"
#include "platform/graphics/damage.h"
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
    // The pixels of the frame last presented, top row first; none before the second. The first frame goes
    // straight to the window: with no frame before it there is nothing to redraw in part, and keeping it would
    // only cost a full window's copy before it shows. The second is drawn whole into the kept frame.
    Image Shown();

    // From the first frame drawn or captured on, until the renderer goes, each image the atlas takes reaches the
    // GPU as it is added, rather than all of a frame's at once before it is drawn; the GL context must be current
    // whenever the atlas takes one. Until then the images wait in the atlas, so that the first frame makes the
    // shared pages' texture once, as large as they need, instead of growing it (a copy of every layer) as they come.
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
        // The pixels the last frame drew: the window's, or the boxes where it differed from the one before.
        long long pixelsDrawn = 0;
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
    struct Program;
    bool Link(int shader, Program& program, std::string& error);
    void Upload(Atlas& atlas);
    // Makes the textures of new pages, and makes the shared pages' array anew when it needs more layers or rows.
    void MakePages(const Atlas& atlas);
    void GrowShared(int layers, int rows);
    void Send(const Atlas::Upload& upload);
    // Draws the list within the boxes of the bound framebuffer.
    void Draw(const DrawList& list, std::span<const PixelBox> boxes);
    // Binds the framebuffer that keeps the last frame, made anew at another size; true when it was.
    bool BindKeptFrame(int width, int height);
    // Draws the kept frame into the window's buffer.
    void ShowKeptFrame(int width, int height);
    void BindCaptureTarget(int width, int height);
    // The bound framebuffer's pixels, straight and top row first.
    static Image ReadBack(int width, int height);

    struct Program {
        unsigned id = 0;
        int scale = -1;
        int texel = -1;
        int stretch = -1;
    };

    Window& _window;
    Program _programs[kSpriteShaders];
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _copyVertexArray = 0;  // the one sprite that shows the kept frame
    unsigned _copyVertexBuffer = 0;
    unsigned _copyIndexBuffer = 0;
    // The pages of the atlas known so far; a shared one is a layer of `_shared`, any other has its own texture.
    struct Page {
        unsigned texture = 0;  // a page of its own
        int width = 0;
        int height = 0;
        bool released = false;  // its texture is gone with it
    };
    std::vector<Page> _pages;
    unsigned _shared = 0;  // every shared page, as layers of one texture array
    int _sharedWidth = 0;
    int _sharedLayers = 0;
    int _sharedRows = 0;            // the rows each layer holds, from its top
    unsigned _copyFramebuffer = 0;  // reads the shared pages while their array is made anew
    Atlas* _followed = nullptr;
    bool _following = false;           // the followed atlas sends its images as it takes them
    std::vector<std::uint8_t> _zeros;  // transparent pixels for the margins
    // What captures draw into, kept from one to the next while their size stays: a framebuffer made anew for
    // each capture leaves the driver's bookkeeping of it behind, a little more each time.
    unsigned _captureFramebuffer = 0;
    unsigned _captureColour = 0;
    std::pair<int, int> _captureSize{0, 0};
    // Each frame is drawn into this one and then shown, so that the next may redraw only where it differs.
    unsigned _keptFramebuffer = 0;
    unsigned _keptColour = 0;  // a texture array of one layer
    std::pair<int, int> _keptSize{0, 0};
    std::vector<ItemPrint> _shownPrints;
    Color _shownBackground;
    std::uint64_t _shown = 0;
    bool _redraw = true;
    int _assetLister = -1;
    Statistics _stats;
};
