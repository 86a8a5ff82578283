/*
 * Turns images and meshes into vertices that carry their own colour, clip and effects, and appends
 * them to one DrawList in painting order. Begin empties the list. Each Draw then rejects what
 * cannot show, picks an atlas region and builds vertices in canvas units, which Add copies into
 * the list. Add alone cuts draw calls: it compares the new triangles with the last command and
 * either extends it or starts another. Later triangles lie over earlier ones, so an outline is
 * added before its picture.
 */
#include "platform/graphics/sprite_batch.h"

#include "platform/graphics/damage.h"

#include <algorithm>
#include <cmath>

namespace {

// Stands for an edge that clips nothing. ApplyClip writes it and ShaderFor compares against it, so
// both must use the same value or unclipped sprites would take the dearer shader.
constexpr float kNoClip = 1e9f;

std::uint8_t Byte(float value) {
    // Rounds to the nearest step, so 0.5 gives 127.5 and then 128; values outside 0 to 1 are
    // clamped first, since the cast would wrap them.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

void SetColor(std::uint8_t (&out)[4], Color color) {
    out[0] = Byte(color.r);
    out[1] = Byte(color.g);
    out[2] = Byte(color.b);
    out[3] = Byte(color.a);
}

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// The point at (s, t) of the parallelogram, each 0 to 1 from its bottom-left corner.
Vector2 At(const Corners& corners, float s, float t) {
    // Only corners 0, 1 and 3 are read; the top-right one is taken to complete the parallelogram.
    // Values of s and t outside 0 to 1 extend past the edges, which outlines and extruded corners
    // rely on.
    Vector2 right{corners[3].x - corners[0].x, corners[3].y - corners[0].y};
    Vector2 up{corners[1].x - corners[0].x, corners[1].y - corners[0].y};
    return Vector2{corners[0].x + s * right.x + t * up.x, corners[0].y + s * right.y + t * up.y};
}

// Fills in what varies across one image's vertices.
struct ImageVertices {
    SpriteVertex base;
    // A reference, so the corners must outlive this object; here they belong to the ImageDraw
    // being drawn.
    const Corners& corners;

    SpriteVertex Make(float s, float t, float u, float v) const {
        SpriteVertex vertex = base;
        Vector2 position = At(corners, s, t);
        vertex.x = position.x;
        vertex.y = position.y;
        vertex.u = u;
        vertex.v = v;
        vertex.localX = s;
        vertex.localY = t;
        return vertex;
    }
};

// What all of an image's vertices share: tint, clip, grey-scale and fill.
SpriteVertex ImageVertex(const ImageDraw& image, const AtlasRegion& region) {
    SpriteVertex base = PlainVertex(region, image.tint);
    ApplyClip(base, image.clip);
    base.grey = image.grey;
    // Amount and origin are clamped here because the shader gets them as they stand. A method
    // other than None makes ShaderFor choose Effects, even when the amount is 1. The repeat bit in
    // flags[0] stays 0 for the caller to set.
    base.fillAmount = std::clamp(image.fill.amount, 0.0f, 1.0f);
    base.flags[1] = static_cast<std::uint8_t>(image.fill.method);
    base.flags[2] = static_cast<std::uint8_t>(std::clamp(image.fill.origin, 0, 3));
    base.flags[3] = image.fill.clockwise ? 1 : 0;
    return base;
}

}  // namespace

// With y up, the rectangle's x and y are its bottom-left corner: x 10, y 20, width 30, height 40
// gives (10,20), (10,60), (40,60), (40,20).
Corners CornersOf(const Rect& rect) {
    return Corners{Vector2{rect.x, rect.y}, Vector2{rect.x, rect.y + rect.height},
                   Vector2{rect.x + rect.width, rect.y + rect.height}, Vector2{rect.x + rect.width, rect.y}};
}

SpriteVertex PlainVertex(const AtlasRegion& region, Color tint) {
    SpriteVertex vertex{};
    SetColor(vertex.tint, tint);
    vertex.region[0] = region.u0;
    vertex.region[1] = region.v0;
    vertex.region[2] = region.u1;
    vertex.region[3] = region.v1;
    // Zero is not neutral for the fill amount or the clip, so both are set after the zeroing. A
    // clip of zeros would count as a real, empty rectangle. Position and picture coordinates are
    // left at 0 for the caller.
    vertex.fillAmount = 1;
    ApplyClip(vertex, std::nullopt);
    return vertex;
}

void ApplyClip(SpriteVertex& vertex, const std::optional<SoftClip>& clip) {
    if (!clip) {
        // These exact limits mark the vertex as unclipped for ShaderFor.
        vertex.clip[0] = vertex.clip[1] = -kNoClip;
        vertex.clip[2] = vertex.clip[3] = kNoClip;
        vertex.clipSoftness[0] = vertex.clipSoftness[1] = 0;
        return;
    }
    // The vertex holds two opposite corners rather than a corner and a size; negative softness
    // becomes a hard edge.
    vertex.clip[0] = clip->rect.x;
    vertex.clip[1] = clip->rect.y;
    vertex.clip[2] = clip->rect.x + clip->rect.width;
    vertex.clip[3] = clip->rect.y + clip->rect.height;
    vertex.clipSoftness[0] = std::max(clip->softness.x, 0.0f);
    vertex.clipSoftness[1] = std::max(clip->softness.y, 0.0f);
}

std::uint64_t DrawList::Hash() const {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    // Copied into a plain array of floats so that no padding bytes reach the hash.
    float header[] = {static_cast<float>(frame.pixelWidth),
                      static_cast<float>(frame.pixelHeight),
                      frame.pixelsPerUnit,
                      background.r,
                      background.g,
                      background.b,
                      background.a};
    MixHash(hash, header, sizeof header);
    // Hashed as raw bytes, which works because the members of SpriteVertex leave no gaps. A new
    // member that brought padding could make equal lists hash differently. The items are left out,
    // since they only record how the same stream was divided among Adds.
    MixHash(hash, vertices.data(), vertices.size() * sizeof(SpriteVertex));
    MixHash(hash, indices.data(), indices.size() * sizeof(std::uint32_t));
    MixHash(hash, commands.data(), commands.size() * sizeof(DrawCommand));
    return hash;
}

SpriteBatch::SpriteBatch(Pictures& pictures) : _pictures(pictures) {}

void SpriteBatch::Begin(const CanvasFrame& frame, Color background) {
    _list.frame = frame;
    _list.background = background;
    // The last call's area needs no reset: with no commands left, the next Add starts a new one
    // and sets it.
    _list.vertices.clear();
    _list.indices.clear();
    _list.commands.clear();
    _list.items.clear();
}

namespace {

// One vertex that needs an effect moves the whole span to Effects; an empty span stays Plain. It
// must see the vertices before Add writes the layer into flags[0], though it tests only the repeat
// bit there.
SpriteShader ShaderFor(std::span<const SpriteVertex> vertices) {
    SpriteShader shader = SpriteShader::Plain;
    for (const SpriteVertex& vertex : vertices) {
        const bool clipped = vertex.clip[0] > -kNoClip || vertex.clip[1] > -kNoClip || vertex.clip[2] < kNoClip ||
                             vertex.clip[3] < kNoClip;
        // The plain shader samples where the vertices say, so a place off the picture, which shows nothing, needs
        // the bounds the other one keeps.
        const bool offPicture = vertex.u < 0 || vertex.u > 1 || vertex.v < 0 || vertex.v > 1;
        if (clipped || offPicture || vertex.grey > 0 || vertex.flags[1] != 0 || (vertex.flags[0] & 1) != 0)
            shader = SpriteShader::Effects;
    }
    return shader;
}

}  // namespace

void SpriteBatch::Add(int page, std::span<const SpriteVertex> vertices, std::span<const std::uint32_t> indices) {
    // Taken before anything is appended: the caller's indices count from 0 within its own vertices
    // and are shifted by this, so with 8 vertices already in the list index 2 becomes 10.
    auto first = static_cast<std::uint32_t>(_list.vertices.size());
    const Atlas& atlas = _pictures.PictureAtlas();
    const bool shared = atlas.PageShared(page);
    // Shared pages all go by one texture name and differ only by layer, so draws from different
    // shared pages can still join.
    const std::int32_t texture = shared ? kSharedPages : page;
    const int layer = shared ? atlas.PageLayer(page) : 0;
    SpriteShader shader = ShaderFor(vertices);
    // What the triangles cover, in pixels of the frame at most: the cost of shading them.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const SpriteVertex& vertex : vertices) {
        x0 = std::min(x0, vertex.x);
        y0 = std::min(y0, vertex.y);
        x1 = std::max(x1, vertex.x);
        y1 = std::max(y1, vertex.y);
    }
    const float ppu = _list.frame.pixelsPerUnit;
    const float framePixels = static_cast<float>(_list.frame.pixelWidth) * static_cast<float>(_list.frame.pixelHeight);
    // The bounding box stands in for the true area. A box of 100 by 50 units at 2 pixels per unit
    // counts as 20000 pixels. Without vertices the bounds are still infinite, so that case gives
    // 0.
    const float area = vertices.empty() ? 0 : std::min((x1 - x0) * (y1 - y0) * ppu * ppu, framePixels);
    // Small draws are not worth a call of their own: they take the current call's shader where it is the dearer
    // one, and the current call takes theirs where it covers little yet.
    const float small = framePixels * kSmallShare;
    bool joins = false;
    // Only the last command may be extended. Joining an earlier one would change the painting
    // order and break its run of consecutive indices.
    if (!_list.commands.empty() && _list.commands.back().texture == texture) {
        DrawCommand& current = _list.commands.back();
        // In a 1920 by 1080 frame the small share is 64800 pixels. A plain draw of 20000 joins an
        // Effects call, while one of 100000 starts its own. An Effects draw of whatever size turns
        // a Plain call into Effects if that call has covered 64800 or less. This depends on
        // Effects being the later enum value and on it drawing plain sprites too.
        if (current.shader == shader) {
            joins = true;
        } else if (current.shader > shader && area <= small) {
            joins = true;
        } else if (current.shader < shader && _commandArea <= small) {
            current.shader = shader;
            joins = true;
        }
    }
    if (joins) {
        // Areas are summed even where draws overlap, so many small sprites in one place can also
        // make a call too large to change shader.
        _commandArea += area;
    } else {
        DrawCommand command;
        command.firstIndex = static_cast<std::uint32_t>(_list.indices.size());
        command.texture = texture;
        command.shader = shader;
        _list.commands.push_back(command);
        _commandArea = area;
    }
    for (const SpriteVertex& vertex : vertices) {
        SpriteVertex& added = _list.vertices.emplace_back(vertex);
        // Keeps the caller's repeat bit and puts the layer in the seven bits above it, so layer 3
        // with repeat is 7. The byte has room for layers 0 to 127.
        added.flags[0] = static_cast<std::uint8_t>((vertex.flags[0] & 1) | (layer << 1));
    }
    // Must come before the indices are appended, as it records their current count as the item's
    // start.
    _list.items.push_back(DrawItem{first, static_cast<std::uint32_t>(vertices.size()),
                                   static_cast<std::uint32_t>(_list.indices.size()),
                                   static_cast<std::uint32_t>(indices.size()), texture});
    for (std::uint32_t index : indices) _list.indices.push_back(first + index);
    // Serves joined and new commands alike, a new one starting from a count of 0.
    _list.commands.back().indexCount += static_cast<std::uint32_t>(indices.size());
}

void SpriteBatch::Draw(const ImageDraw& image) {
    // Later steps divide by the size, so zero and negative sizes must stop here.
    if (image.tint.a <= 0 || image.size.x <= 0 || image.size.y <= 0) return;
    float width = Length(Vector2{image.corners[3].x - image.corners[0].x, image.corners[3].y - image.corners[0].y});
    float height = Length(Vector2{image.corners[1].x - image.corners[0].x, image.corners[1].y - image.corners[0].y});
    // Corners that are not numbers (a layout that divided by a zero size) show nothing, and must load nothing.
    if (!(width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height))) return;
    float ppu = _list.frame.pixelsPerUnit;

    // Without a picture the kind is ignored: slices and tiles make no difference to a plain
    // colour.
    if (image.picture.None()) {
        AddSimple(image, _pictures.PictureAtlas().White(), 1);
        return;
    }
    Vector2 natural = _pictures.Size(image.picture);
    // Screen pixels for each unit of the picture, which decides the scale that loads.
    float texelsPerUnit = 0;
    switch (image.kind) {
        case ImageKind::Simple:
            texelsPerUnit = std::max(width * ppu * std::abs(image.uvScale.x) / natural.x,
                                     height * ppu * std::abs(image.uvScale.y) / natural.y);
            break;
        case ImageKind::Sliced:
            // Borders keep a fixed scale, so they decide the sharpness, not the stretched middle.
            // With a slice scale of 0.5, 2 pixels per unit and 100 own units drawn across 300
            // canvas units, it asks for 0.5 * 2 * 3 = 3.
            texelsPerUnit = image.sliceScale * ppu * std::max(width / image.size.x, height / image.size.y);
            break;
        case ImageKind::Tiled: texelsPerUnit = ppu * std::max(width / image.size.x, height / image.size.y); break;
    }
    float scale = 1;
    const AtlasRegion& region = _pictures.Region(image.picture, texelsPerUnit, &scale);
    if (image.kind == ImageKind::Sliced) {
        AddSliced(image, region, scale);
    } else if (image.kind == ImageKind::Tiled) {
        ImageDraw tiled = image;
        // One picture unit covers one unit of the rectangle, so a picture 100 wide in a rectangle
        // 250 wide repeats 2.5 times. The change is made on a copy because the image is the
        // caller's.
        tiled.uvScale = Vector2{image.size.x / natural.x, image.size.y / natural.y};
        AddSimple(tiled, region, scale);
    } else {
        AddSimple(image, region, scale);
    }
}

void SpriteBatch::AddSimple(const ImageDraw& image, const AtlasRegion& region, float scale) {
    SpriteVertex base = ImageVertex(image, region);
    bool repeats = image.uvScale.x != 1 || image.uvScale.y != 1 || image.uvOffset.x != 0 || image.uvOffset.y != 0;
    base.flags[0] = repeats ? 1 : 0;
    static constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};

    // Each corner's place across the rectangle, from its bottom-left. A corner moved outward takes its place on the
    // picture along, so the picture's own pixels stay put.
    std::array<Vector2, 4> at{Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
    // In a repeating picture, a place beyond the edge would show the next copy, so extrusion is
    // ignored there.
    if (!repeats) {
        for (size_t corner = 0; corner < at.size(); ++corner) at[corner] += image.extrusion[corner];
    }
    if (image.outlineWidth > 0 && !image.picture.None() && !repeats) {
        const float width =
            Length(Vector2{image.corners[3].x - image.corners[0].x, image.corners[3].y - image.corners[0].y});
        int pad = 0;
        const AtlasRegion& mask =
            _pictures.OutlineRegion(image.picture, scale, image.outlineWidth * region.width / width, pad);
        // The mask goes beneath the picture in the outline's colour, over as much of the quad as it reaches.
        SpriteVertex under = ImageVertex(image, mask);
        // The tint's alpha also fades the outline, so both disappear together.
        SetColor(under.tint, image.outlineColor.WithAlpha(image.outlineColor.a * image.tint.a));
        const float w = static_cast<float>(region.width), h = static_cast<float>(region.height);
        // The mask's margin as a fraction of the rectangle: a pad of 8 on a region 256 wide
        // reaches 1/32 beyond each side.
        const float reachS = static_cast<float>(pad) / std::max(w, 1.0f);
        const float reachT = static_cast<float>(pad) / std::max(h, 1.0f);
        const float p = static_cast<float>(pad);
        ImageVertices make{under, image.corners};
        SpriteVertex quad[4];
        for (size_t corner = 0; corner < at.size(); ++corner) {
            const float s = std::clamp(at[corner].x, -reachS, 1 + reachS);
            const float t = std::clamp(at[corner].y, -reachT, 1 + reachT);
            // Maps the rectangle onto the padded mask. With w 256 and p 8, s = -1/32 gives 0, s =
            // 0 gives 8/272 and s = 1 gives 264/272. The clamp above keeps the quad from passing
            // the mask's edge; t is flipped because v runs down.
            quad[corner] = make.Make(s, t, (s * w + p) / (w + 2 * p), ((1 - t) * h + p) / (h + 2 * p));
        }
        Add(mask.page, quad, kQuad);
        // The picture itself shows nothing beyond its rectangle.
        for (Vector2& corner : at) corner = glm::clamp(corner, Vector2(0), Vector2(1));
    }

    ImageVertices make{base, image.corners};
    SpriteVertex quad[4];
    for (size_t corner = 0; corner < at.size(); ++corner) {
        // Here too v runs down while t runs up: with no scale or offset, t = 0 samples v = 1, the
        // picture's bottom row.
        const float s = at[corner].x, t = at[corner].y;
        quad[corner] =
            make.Make(s, t, s * image.uvScale.x + image.uvOffset.x, 1 - (t * image.uvScale.y + image.uvOffset.y));
    }
    Add(region.page, quad, kQuad);
}

void SpriteBatch::AddSliced(const ImageDraw& image, const AtlasRegion& region, float scale) {
    Vector2 natural = _pictures.Size(image.picture);
    float left = image.slice.left * image.sliceScale, right = image.slice.right * image.sliceScale;
    float bottom = image.slice.bottom * image.sliceScale, top = image.slice.top * image.sliceScale;
    // Borders wider than the rectangle shrink together, as a button squashed thin keeps its shape.
    if (left + right > image.size.x) {
        // Borders of 30 and 30 in a width of 40 get k = 2/3 and become 20 each, so the grid lines
        // meet but never cross. Each axis shrinks by itself.
        float k = image.size.x / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > image.size.y) {
        float k = image.size.y / (bottom + top);
        bottom *= k;
        top *= k;
    }
    // Grid lines across the rectangle: a border of 20 in a width of 200 gives 0, 0.1, 0.9, 1 when
    // both sides match.
    float s[4] = {0, left / image.size.x, 1 - right / image.size.x, 1};
    float t[4] = {0, bottom / image.size.y, 1 - top / image.size.y, 1};
    // Uses the picture's own border widths, neither scaled nor shrunk, so the same part of the
    // picture fills a border however thin it is drawn. A border of 16 in a width of 64 ends at
    // 0.25.
    float u[4] = {0, image.slice.left / natural.x, 1 - image.slice.right / natural.x, 1};
    float v[4] = {1, 1 - image.slice.bottom / natural.y, image.slice.top / natural.y, 0};

    SpriteVertex base = ImageVertex(image, region);
    ImageVertices make{base, image.corners};
    // Used for both outline and picture, so their grids share the same lines and stay aligned.
    // Sixteen vertices make nine cells, and six indices a cell make 54.
    auto addGrid = [&](const ImageVertices& vertices, int page) {
        SpriteVertex grid[16];
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column)
                grid[row * 4 + column] = vertices.Make(s[column], t[row], u[column], v[row]);
        }
        std::uint32_t indices[54];
        int n = 0;
        for (std::uint32_t row = 0; row < 3; ++row) {
            for (std::uint32_t column = 0; column < 3; ++column) {
                // Rows run upward, four vertices to a row: the middle cell has bl 5, tl 9, tr 10
                // and br 6.
                std::uint32_t bl = row * 4 + column, tl = bl + 4, tr = tl + 1, br = bl + 1;
                for (std::uint32_t index : {bl, tl, tr, bl, tr, br}) indices[n++] = index;
            }
        }
        Add(page, grid, indices);
    };
    if (image.outlineWidth > 0) {
        // Measured where the picture keeps its scale, at the borders; the outline stays within the rectangle, so
        // only the mask's middle, as large as the picture, is sliced as the picture is and drawn beneath it.
        float canvasPerLocal =
            Length(Vector2{image.corners[3].x - image.corners[0].x, image.corners[3].y - image.corners[0].y}) /
            image.size.x;
        int pad = 0;
        // Converts the outline from canvas units to region pixels. An outline of 3, a region of
        // 128 pixels for 64 picture units, a slice scale of 0.5 and 3 canvas units per own unit
        // give 3 * 2 / 1.5 = 4.
        const AtlasRegion& mask = _pictures.OutlineRegion(
            image.picture, scale, image.outlineWidth * region.width / natural.x / (image.sliceScale * canvasPerLocal),
            pad);
        // A copy, since the atlas's own entry must keep its full bounds. Cutting the pad from each
        // side lets the grid's 0 to 1 coordinates span just the middle.
        AtlasRegion inner = mask;
        const float perTexelU = (mask.u1 - mask.u0) / static_cast<float>(std::max(mask.width, 1));
        const float perTexelV = (mask.v1 - mask.v0) / static_cast<float>(std::max(mask.height, 1));
        inner.u0 += static_cast<float>(pad) * perTexelU;
        inner.u1 -= static_cast<float>(pad) * perTexelU;
        inner.v0 += static_cast<float>(pad) * perTexelV;
        inner.v1 -= static_cast<float>(pad) * perTexelV;
        SpriteVertex under = ImageVertex(image, inner);
        SetColor(under.tint, image.outlineColor.WithAlpha(image.outlineColor.a * image.tint.a));
        addGrid(ImageVertices{under, image.corners}, mask.page);
    }
    addGrid(make, region.page);
}

void SpriteBatch::Draw(const MeshDraw& mesh) {
    if (mesh.vertices.empty() || mesh.indices.empty()) return;
    const AtlasRegion& region =
        mesh.picture.None() ? _pictures.PictureAtlas().White() : _pictures.Region(mesh.picture, mesh.texelsPerUnit);
    // White is a placeholder, as each vertex sets its own tint below.
    SpriteVertex base = PlainVertex(region, Color{1, 1, 1, 1});
    ApplyClip(base, mesh.clip);
    base.grey = mesh.grey;
    // Decided once for the whole mesh: a single vertex outside 0 to 1 turns repeating on for them
    // all, so the triangles' corners agree.
    bool repeats = std::any_of(mesh.vertices.begin(), mesh.vertices.end(), [](const MeshVertex& vertex) {
        return vertex.uv.x < 0 || vertex.uv.x > 1 || vertex.uv.y < 0 || vertex.uv.y > 1;
    });
    base.flags[0] = repeats ? 1 : 0;
    std::vector<SpriteVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const MeshVertex& in : mesh.vertices) {
        SpriteVertex vertex = base;
        vertex.x = in.position.x;
        vertex.y = in.position.y;
        vertex.u = in.uv.x;
        // Mesh coordinates have v = 0 at the bottom and the shader's v runs down, hence the flip;
        // the local coordinates stay y-up.
        vertex.v = 1 - in.uv.y;
        vertex.localX = in.uv.x;
        vertex.localY = in.uv.y;
        SetColor(vertex.tint, in.color);
        vertices.push_back(vertex);
    }
    Add(region.page, vertices, mesh.indices);
}
