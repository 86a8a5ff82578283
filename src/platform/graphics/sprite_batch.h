#pragma once
// Collects everything a frame draws, in order, as one vertex stream cut into few draw calls. Pictures, glyphs and
// plain rectangles share the pages, which are layers of one texture array, and tint, fills, clips, outline and
// grey-scale travel in the vertices; a call is cut only where the texture changes (a picture with a page of its
// own) or the shader does (an effect that plain sprites need not pay for), so a screen of sprites and text is a
// handful of draw calls. Building the stream needs no GL:
// the renderer draws a finished DrawList, and tests can look into one.
//
// Positions are canvas units (y-up, origin at the centre). A widget gives its four world corners, bottom-left
// first and then clockwise, and its size in its own units; the batch fills that parallelogram. Group alpha is the
// caller's: multiply it into the tint.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/graphics/canvas_frame.h"
#include "platform/graphics/pictures.h"

// Bottom-left, top-left, top-right, bottom-right.
using Corners = std::array<Vector2, 4>;
Corners CornersOf(const Rect& rect);

// An axis-aligned clip in canvas units whose edges fade out over `softness` units.
struct SoftClip {
    Rect rect;
    Vector2 softness{0, 0};
};

enum class ImageKind : std::uint8_t { Simple, Sliced, Tiled };

enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial };

struct ImageFill {
    FillMethod method = FillMethod::None;
    float amount = 1;  // 0 to 1
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    // Radial: the start is 0 bottom, 1 right, 2 top, 3 left.
    int origin = 0;
    bool clockwise = true;
};

// The widths of a sliced picture's fixed edges, in picture units.
struct SliceBorders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

struct ImageDraw {
    PictureId picture;  // none draws a plain rectangle of the tint
    Corners corners;
    Vector2 size;  // the rectangle in its own units: slices and tiles are measured in these
    Color tint{1, 1, 1, 1};
    ImageKind kind = ImageKind::Simple;
    SliceBorders slice;      // Sliced
    float sliceScale = 1;    // Sliced: units drawn for each picture unit of the borders
    Vector2 uvScale{1, 1};   // Simple: repeats the picture this many times across
    Vector2 uvOffset{0, 0};  // Simple: shifts it, in pictures
    ImageFill fill;
    // In units, drawn around the picture's opaque shape: beyond the rectangle for a simple image, within it for a
    // sliced one; a repeating or tiled image has none. The outline is the picture's shape grown once into a mask of
    // its own (to a quarter of the picture's pixels) and drawn beneath it.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    // Simple: how far each corner of the quad (bottom-left, top-left, top-right, bottom-right) reaches beyond the
    // rectangle, in fractions of its drawn width and height, the picture keeping its place and size: room for an
    // outline, which otherwise stays within the rectangle.
    std::array<Vector2, 4> extrusion{};
    float grey = 0;  // 0 shows the colours, 1 only their brightness
    std::optional<SoftClip> clip;
};

// One vertex of a custom mesh: a position in canvas units, a place on the picture (0 to 1, v = 0 at the bottom;
// beyond repeats) and a colour multiplied into it.
struct MeshVertex {
    Vector2 position;
    Vector2 uv;
    Color color{1, 1, 1, 1};
};

struct MeshDraw {
    PictureId picture;
    std::span<const MeshVertex> vertices;
    std::span<const std::uint32_t> indices;  // triangles
    float grey = 0;
    std::optional<SoftClip> clip;
    float texelsPerUnit = 1;  // how sharp the picture must be
};

// What the shaders read for each vertex.
struct SpriteVertex {
    float x, y;            // canvas units
    float u, v;            // on the picture: 0 to 1 across its region (v down), beyond repeats when `repeat` is set
    float localX, localY;  // 0 to 1 across the drawn rectangle, y-up, for fills
    std::uint8_t tint[4];  // straight alpha
    float region[4];       // the picture's rectangle on its page: u0, v0, u1, v1
    float clip[4];         // x0, y0, x1, y1 in canvas units
    float clipSoftness[2];
    float grey;
    float fillAmount;
    // Repeat (bit 0) and the page's layer in its draw call's texture (the bits above), fill method, fill origin,
    // clockwise.
    std::uint8_t flags[4];
};

// The shader a draw call takes: the least that draws every one of its triangles. Most sprites (outlines too, which
// are masks of their own) only sample their picture and tint it; a fill, a soft clip, grey-scale or a repeating
// picture takes the other, which costs each pixel more.
enum class SpriteShader : std::int32_t { Plain, Effects };
inline constexpr int kSpriteShaders = 2;

// What the shared pages' texture array is called in a draw command; any other texture is a page of its own.
inline constexpr std::int32_t kSharedPages = -1;

// Triangles drawn at once, with one texture and one shader; a vertex names its page by its layer in the texture.
// Every member is four bytes wide, so the command has no padding and hashes by its bytes.
struct DrawCommand {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::int32_t texture = kSharedPages;  // kSharedPages, or the atlas page that has a texture of its own
    SpriteShader shader = SpriteShader::Plain;
};

// The triangles of one Add (a picture, a glyph, a mesh) and the texture they sample: where two frames' items
// differ is all that the second must redraw.
struct DrawItem {
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::int32_t texture = kSharedPages;
};

struct DrawList {
    CanvasFrame frame;
    Color background{0, 0, 0, 1};
    std::vector<SpriteVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand> commands;
    std::vector<DrawItem> items;

    // Equal lists draw equal pixels; the renderer skips a frame whose list did not change.
    std::uint64_t Hash() const;
};

class SpriteBatch {
public:
    explicit SpriteBatch(Pictures& pictures);

    // Starts a frame: clears the list.
    void Begin(const CanvasFrame& frame, Color background);
    const CanvasFrame& Frame() const { return _list.frame; }

    void Draw(const ImageDraw& image);
    void Draw(const MeshDraw& mesh);

    // Appends triangles that sample one atlas region. The lowest level, which the others and text use.
    void Add(int page, std::span<const SpriteVertex> vertices, std::span<const std::uint32_t> indices);

    const DrawList& List() const { return _list; }
    int DrawCalls() const { return static_cast<int>(_list.commands.size()); }

    Pictures& PictureSet() { return _pictures; }

private:
    // `scale` is the one the picture loaded at, which its outline is made from.
    void AddSimple(const ImageDraw& image, const AtlasRegion& region, float scale);
    void AddSliced(const ImageDraw& image, const AtlasRegion& region, float scale);

    // A draw covering less than this share of the frame joins a call whose shader differs from the one it needs.
    static constexpr float kSmallShare = 1.0f / 32;

    Pictures& _pictures;
    DrawList _list;
    float _commandArea = 0;  // the pixels the last call's draws cover, added up
};

// A vertex with every effect off, the clip included.
SpriteVertex PlainVertex(const AtlasRegion& region, Color tint);
void ApplyClip(SpriteVertex& vertex, const std::optional<SoftClip>& clip);
