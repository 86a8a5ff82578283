#include "platform/graphics/sprite_batch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr float kNoClip = 1e9f;

std::uint8_t Byte(float value) {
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
    Vector2 right{corners[3].x - corners[0].x, corners[3].y - corners[0].y};
    Vector2 up{corners[1].x - corners[0].x, corners[1].y - corners[0].y};
    return Vector2{corners[0].x + s * right.x + t * up.x, corners[0].y + s * right.y + t * up.y};
}

// Fills in what varies across one image's vertices.
struct ImageVertices {
    SpriteVertex base;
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
    base.fillAmount = std::clamp(image.fill.amount, 0.0f, 1.0f);
    base.flags[1] = static_cast<std::uint8_t>(image.fill.method);
    base.flags[2] = static_cast<std::uint8_t>(std::clamp(image.fill.origin, 0, 3));
    base.flags[3] = image.fill.clockwise ? 1 : 0;
    return base;
}

void Mix(std::uint64_t& hash, const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    for (; i < bytes; ++i) hash = (hash ^ p[i]) * 0x100000001B3ull;
}

}  // namespace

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
    vertex.fillAmount = 1;
    ApplyClip(vertex, std::nullopt);
    return vertex;
}

void ApplyClip(SpriteVertex& vertex, const std::optional<SoftClip>& clip) {
    if (!clip) {
        vertex.clip[0] = vertex.clip[1] = -kNoClip;
        vertex.clip[2] = vertex.clip[3] = kNoClip;
        vertex.clipSoftness[0] = vertex.clipSoftness[1] = 0;
        return;
    }
    vertex.clip[0] = clip->rect.x;
    vertex.clip[1] = clip->rect.y;
    vertex.clip[2] = clip->rect.x + clip->rect.width;
    vertex.clip[3] = clip->rect.y + clip->rect.height;
    vertex.clipSoftness[0] = std::max(clip->softness.x, 0.0f);
    vertex.clipSoftness[1] = std::max(clip->softness.y, 0.0f);
}

std::uint64_t DrawList::Hash() const {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    float header[] = {static_cast<float>(frame.pixelWidth),
                      static_cast<float>(frame.pixelHeight),
                      frame.pixelsPerUnit,
                      background.r,
                      background.g,
                      background.b,
                      background.a};
    Mix(hash, header, sizeof header);
    Mix(hash, vertices.data(), vertices.size() * sizeof(SpriteVertex));
    Mix(hash, indices.data(), indices.size() * sizeof(std::uint32_t));
    Mix(hash, commands.data(), commands.size() * sizeof(DrawCommand));
    return hash;
}

SpriteBatch::SpriteBatch(Pictures& pictures) : _pictures(pictures) {}

void SpriteBatch::Begin(const CanvasFrame& frame, Color background) {
    _list.frame = frame;
    _list.background = background;
    _list.vertices.clear();
    _list.indices.clear();
    _list.commands.clear();
}

void SpriteBatch::Add(int page, std::span<const SpriteVertex> vertices, std::span<const std::uint32_t> indices) {
    auto first = static_cast<std::uint32_t>(_list.vertices.size());
    // The page joins the current draw call while it has a free texture unit; otherwise a new call begins.
    int slot = -1;
    if (!_list.commands.empty()) {
        DrawCommand& current = _list.commands.back();
        for (int i = 0; i < current.pageCount; ++i)
            if (current.pages[i] == page) slot = i;
        if (slot < 0 && current.pageCount < kPagesPerDraw) {
            slot = current.pageCount++;
            current.pages[slot] = page;
        }
    }
    if (slot < 0) {
        DrawCommand command;
        command.firstIndex = static_cast<std::uint32_t>(_list.indices.size());
        command.pageCount = 1;
        command.pages[0] = page;
        _list.commands.push_back(command);
        slot = 0;
    }
    for (const SpriteVertex& vertex : vertices) {
        SpriteVertex& added = _list.vertices.emplace_back(vertex);
        added.flags[0] = static_cast<std::uint8_t>((vertex.flags[0] & 1) | (slot << 1));
    }
    for (std::uint32_t index : indices) _list.indices.push_back(first + index);
    _list.commands.back().indexCount += static_cast<std::uint32_t>(indices.size());
}

void SpriteBatch::Draw(const ImageDraw& image) {
    if (image.tint.a <= 0 || image.size.x <= 0 || image.size.y <= 0) return;
    float width = Length(Vector2{image.corners[3].x - image.corners[0].x, image.corners[3].y - image.corners[0].y});
    float height = Length(Vector2{image.corners[1].x - image.corners[0].x, image.corners[1].y - image.corners[0].y});
    if (width <= 0 || height <= 0) return;
    float ppu = _list.frame.pixelsPerUnit;

    if (image.picture.None()) {
        AddSimple(image, _pictures.PictureAtlas().White());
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
            texelsPerUnit = image.sliceScale * ppu * std::max(width / image.size.x, height / image.size.y);
            break;
        case ImageKind::Tiled: texelsPerUnit = ppu * std::max(width / image.size.x, height / image.size.y); break;
    }
    const AtlasRegion& region = _pictures.Region(image.picture, texelsPerUnit);
    if (image.kind == ImageKind::Sliced) {
        AddSliced(image, region);
    } else if (image.kind == ImageKind::Tiled) {
        ImageDraw tiled = image;
        tiled.uvScale = Vector2{image.size.x / natural.x, image.size.y / natural.y};
        AddSimple(tiled, region);
    } else {
        AddSimple(image, region);
    }
}

void SpriteBatch::AddSimple(const ImageDraw& image, const AtlasRegion& region) {
    SpriteVertex base = ImageVertex(image, region);
    bool repeats = image.uvScale.x != 1 || image.uvScale.y != 1 || image.uvOffset.x != 0 || image.uvOffset.y != 0;
    base.flags[0] = repeats ? 1 : 0;

    float width = Length(Vector2{image.corners[3].x - image.corners[0].x, image.corners[3].y - image.corners[0].y});
    float height = Length(Vector2{image.corners[1].x - image.corners[0].x, image.corners[1].y - image.corners[0].y});
    (void)height;
    if (image.outlineWidth > 0 && !image.picture.None() && !repeats) {
        SetColor(base.outlineColor, image.outlineColor);
        base.outlineTexels = image.outlineWidth * region.width / width;
    }

    ImageVertices make{base, image.corners};
    // A corner moved outward takes its place on the picture along, so the picture's own pixels stay put.
    auto vertex = [&](int corner, float s, float t) {
        const Vector2 reach = repeats ? Vector2(0) : image.extrusion[static_cast<size_t>(corner)];
        s += reach.x;
        t += reach.y;
        return make.Make(s, t, s * image.uvScale.x + image.uvOffset.x, 1 - (t * image.uvScale.y + image.uvOffset.y));
    };
    SpriteVertex quad[] = {vertex(0, 0, 0), vertex(1, 0, 1), vertex(2, 1, 1), vertex(3, 1, 0)};
    static constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
    Add(region.page, quad, kQuad);
}

void SpriteBatch::AddSliced(const ImageDraw& image, const AtlasRegion& region) {
    Vector2 natural = _pictures.Size(image.picture);
    float left = image.slice.left * image.sliceScale, right = image.slice.right * image.sliceScale;
    float bottom = image.slice.bottom * image.sliceScale, top = image.slice.top * image.sliceScale;
    // Borders wider than the rectangle shrink together, as a button squashed thin keeps its shape.
    if (left + right > image.size.x) {
        float k = image.size.x / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > image.size.y) {
        float k = image.size.y / (bottom + top);
        bottom *= k;
        top *= k;
    }
    float s[4] = {0, left / image.size.x, 1 - right / image.size.x, 1};
    float t[4] = {0, bottom / image.size.y, 1 - top / image.size.y, 1};
    float u[4] = {0, image.slice.left / natural.x, 1 - image.slice.right / natural.x, 1};
    float v[4] = {1, 1 - image.slice.bottom / natural.y, image.slice.top / natural.y, 0};

    SpriteVertex base = ImageVertex(image, region);
    if (image.outlineWidth > 0) {
        // Measured where the picture keeps its scale, at the borders; the outline stays within the rectangle.
        float canvasPerLocal =
            Length(Vector2{image.corners[3].x - image.corners[0].x, image.corners[3].y - image.corners[0].y}) /
            image.size.x;
        SetColor(base.outlineColor, image.outlineColor);
        base.outlineTexels = image.outlineWidth * region.width / natural.x / (image.sliceScale * canvasPerLocal);
    }
    ImageVertices make{base, image.corners};

    SpriteVertex grid[16];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            grid[row * 4 + column] = make.Make(s[column], t[row], u[column], v[row]);
    }
    std::uint32_t indices[54];
    int n = 0;
    for (std::uint32_t row = 0; row < 3; ++row) {
        for (std::uint32_t column = 0; column < 3; ++column) {
            std::uint32_t bl = row * 4 + column, tl = bl + 4, tr = tl + 1, br = bl + 1;
            for (std::uint32_t index : {bl, tl, tr, bl, tr, br}) indices[n++] = index;
        }
    }
    Add(region.page, grid, indices);
}

void SpriteBatch::Draw(const MeshDraw& mesh) {
    if (mesh.vertices.empty() || mesh.indices.empty()) return;
    const AtlasRegion& region =
        mesh.picture.None() ? _pictures.PictureAtlas().White() : _pictures.Region(mesh.picture, mesh.texelsPerUnit);
    SpriteVertex base = PlainVertex(region, Color{1, 1, 1, 1});
    ApplyClip(base, mesh.clip);
    base.grey = mesh.grey;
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
        vertex.v = 1 - in.uv.y;
        vertex.localX = in.uv.x;
        vertex.localY = in.uv.y;
        SetColor(vertex.tint, in.color);
        vertices.push_back(vertex);
    }
    Add(region.page, vertices, mesh.indices);
}
