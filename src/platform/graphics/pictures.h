#pragma once
// The baked pictures, by name ("noto/wrapped-gift", "art/quibby"). The build bakes each at 0.25, 0.5 and 1 pixel
// a unit into <folder>/<scale>/<name>.png, so a picture's size in units is its size in pixels at scale 1. A soft
// picture (a blurred background) is baked at the smallest scale alone: it is that many units large, and is drawn
// from that scale at any size, enlarged by the texture's filtering.
//
// Sizes and alpha masks come straight from the files and need no GL: hit tests and tests use them with no
// window. The pixels reach an atlas page only when a picture is first drawn, at the smallest scale that is sharp
// enough for the size it is drawn at, or when a screen about to show asks for a large picture to be prepared: it is
// read on a thread of its own and placed a few bands of rows a frame, so that the frame that first draws it
// neither reads the file nor sends the whole of it to the GPU.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/base/math.h"
#include "platform/graphics/atlas.h"

// A picture's place in the catalogue. The default one is no picture: it draws a plain rectangle of its tint.
struct PictureId {
    int index = -1;

    bool None() const { return index < 0; }
    friend bool operator==(PictureId, PictureId) = default;
};

// A picture's alpha channel at the smallest scale, for hit tests.
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;  // top row first

    // The alpha at (u, v), each from 0 to 1 with v = 0 at the bottom; 0 outside.
    float At(float u, float v) const;
};

class Pictures {
public:
    static constexpr std::array<float, 3> kScales{0.25f, 0.5f, 1.0f};
    // A large picture's scale is sharp enough while each of its pixels covers at most this many pixels of the
    // screen. A bake drawn a tenth larger than itself looks the same; without the slack a background that fills a
    // window a little wider than a scale serves would load the next, which takes four times the memory.
    static constexpr float kMostMagnified = 1.1f;
    // A picture that at its next scale would be wider or taller than a whole atlas page is a backdrop stretched
    // behind a window (a background, the hills along its foot, a map), of broad shapes and soft colours, and may
    // be magnified up to kMostMagnifiedBackdrop: its next scale takes four times the memory, 29 MiB for a
    // background, where the edges of its shapes would gain only a little sharpness.
    static constexpr float kMostMagnifiedBackdrop = 1.7f;
    // A picture on a page of its own that has not been drawn for this long lets its page go (ReleaseUndrawn).
    static constexpr double kKeepUndrawnSeconds = 3;

    Pictures(std::filesystem::path folder, Atlas& atlas);
    ~Pictures();

    // None when the name is not a baked picture. Only letters, digits, '-', '_' and '/' make a name.
    std::optional<PictureId> Find(std::string_view name);
    // The same for a name the code itself gives: one that is not baked is a programming error.
    PictureId Get(std::string_view name);

    // A picture made at run time (a download, a solid colour), one unit a pixel. Its name is for logs and tests:
    // Find gives the latest picture added under it.
    PictureId Add(std::string name, Image image);

    const std::string& Name(PictureId id) const;
    // The picture's size in units.
    Vector2 Size(PictureId id) const;
    const AlphaMask& Mask(PictureId id);

    // Where the picture sits in the atlas at the smallest scale that gives at least `texelsPerUnit` pixels for
    // each of its units (the largest scale when none does), loading it now if needed; within kMostMagnified for a
    // picture whose next scale would take a page of its own, and kMostMagnifiedBackdrop for a backdrop; the one
    // scale of a soft picture. `scale` receives the scale chosen.
    const AtlasRegion& Region(PictureId id, float texelsPerUnit, float* scale = nullptr);

    // The outline mask of the picture as loaded at `scale` (see OutlineMask), `width` of its pixels wide to the
    // nearest quarter and at most kWidestOutline, made and placed in the atlas when first asked for. `pad`
    // receives how many pixels the mask reaches beyond the picture on each side.
    const AtlasRegion& OutlineRegion(PictureId id, float scale, float width, int& pad);
    static constexpr float kWidestOutline = 64;

    // Has the picture that Region(id, texelsPerUnit) would load read meanwhile on a thread, unless it is loaded or
    // being prepared already. Nothing is prepared until AllowPreparing, by a game that draws its frames: without
    // frames, nothing would take the pixels.
    void Prepare(PictureId id, float texelsPerUnit);
    void AllowPreparing() { _preparingAllowed = true; }
    // Places what the threads have read in the atlas, at most this many bands of rows; Region places the rest of
    // a prepared picture at once when it is drawn first.
    void PlacePrepared(int bands);
    bool Preparing() const { return !_preparing.empty(); }

    // A picture drawn, by name, at the place in kScales of the scale it was drawn at.
    struct Drawn {
        std::string name;
        size_t scale = 0;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    // Between the two calls, every picture drawn from a file is noted once, in the order first drawn: a launch notes
    // what its first frame draws, to read ahead at the next launch while its window opens.
    void NoteDrawn();
    std::vector<Drawn> TakeNoted();
    // Reads each of these (a name that is not a baked picture, or a scale out of range, is passed over) whole on a
    // thread of its own, for Region to place when it first draws it at that scale. Unlike Prepare, nothing places
    // them meanwhile; those that no draw has taken by DropReadAhead go then, unplaced. Needs AllowPreparing.
    void ReadAhead(const std::vector<Drawn>& pictures);
    void DropReadAhead();

    Atlas& PictureAtlas() { return _atlas; }

    // Called once a frame is drawn, with the real time: the pictures on pages of their own (the large ones) that
    // no draw has asked for during the last kKeepUndrawnSeconds let their pages go, and load again when next drawn.
    void ReleaseUndrawn(double now);

private:
    struct Entry;
    struct Prepared;
    std::filesystem::path File(const std::string& name, size_t scale) const;
    size_t ChooseScale(const Entry& entry, float texelsPerUnit) const;
    // Starts a thread that reads the picture at that scale; one read ahead holds every band it reads.
    void StartReading(int index, size_t scale, bool ahead);
    // Places read rows, as many bands as `bands` allows (counted down), waiting for them when asked to; true once
    // the picture is whole.
    bool Place(Prepared& prepared, int& bands, bool wait);
    // Joins a placed picture's thread and forgets it.
    void LetGo(std::vector<std::unique_ptr<Prepared>>::iterator prepared);
    // The rows of a picture that could not be read all show empty, and the fault is logged.
    void LeaveUnread(const Entry& entry, AtlasRegion& region, int filled, const std::string& error);

    std::filesystem::path _folder;
    Atlas& _atlas;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_map<std::string, int> _byName;
    std::unordered_set<std::string> _missing;  // names already looked for in vain
    struct OwnPage {
        int entry;
        size_t scale;
        double lastDrawn;
    };
    std::vector<OwnPage> _ownPages;  // the regions loaded onto pages of their own
    int _assetLister = -1;
    std::vector<std::unique_ptr<Prepared>> _preparing;
    bool _preparingAllowed = false;
    std::optional<std::vector<Drawn>> _noted;
};

// The folder of a scale: "0.25", "0.5" or "1".
std::string PictureScaleFolder(float scale);
