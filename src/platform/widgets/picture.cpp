/*
 * Turns a picture's name and settings into one draw for the batch, and answers hit tests against
 * the picture's alpha. The name is looked up on first need and the resulting id kept until the
 * name changes. Drawing and hit tests read the rectangle from the last layout, so changes to its
 * anchors or size show after the next one.
 */
#include "platform/widgets/picture.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>

void Picture::SetPicture(std::string name) {
    // The same name again keeps the id already found and skips another lookup.
    if (name == _pictureName) return;
    _pictureName = std::move(name);
    _resolved = false;
}

PictureId Picture::Id() const {
    if (!_resolved) {
        _picture = _pictureName.empty() ? PictureId{} : UiSystem::Current().PictureSet().Get(_pictureName);
        _resolved = true;
    }
    return _picture;
}

Vector2 Picture::PictureSize() const {
    PictureId id = Id();
    return id.None() ? Vector2(0) : UiSystem::Current().PictureSet().Size(id);
}

void Picture::Prepare(Vector2 size) const {
    const PictureId id = Id();
    if (id.None()) return;
    Pictures& pictures = UiSystem::Current().PictureSet();
    const Vector2 natural = pictures.Size(id);
    const float pixelsPerUnit = UiSystem::Current().Frame().pixelsPerUnit;
    // The axis that is enlarged more decides: a 200x100 picture drawn 100x100 at 2 pixels per unit
    // gives max(0.5, 1) * 2 = 2.
    pictures.Prepare(id, std::max(size.x / natural.x, size.y / natural.y) * pixelsPerUnit);
}

void Picture::SetNativeSize() {
    Vector2 size = PictureSize();
    if (size.x > 0) Rect().SetSizeDelta(size);
}

Corners Picture::DrawnCorners() const {
    ::Rect local = Rect().LocalRect();
    if (_preserveAspect && _kind == ImageKind::Simple) {
        Vector2 picture = PictureSize();
        if (picture.x > 0 && picture.y > 0 && local.width > 0 && local.height > 0) {
            // The smaller ratio makes both sides fit: a 200x100 picture in a 100x100 rectangle
            // scales by 0.5 to 100x50, centred.
            float scale = std::min(local.width / picture.x, local.height / picture.y);
            local = ::Rect::FromCenter(local.Center(), picture * scale);
        }
    }
    const Matrix4& world = Object().LocalToWorld();
    auto point = [&](float x, float y) { return Vector2(world * Vector4(x, y, 0, 1)); };
    Vector2 min = local.Min(), max = local.Max();
    return {point(min.x, min.y), point(min.x, max.y), point(max.x, max.y), point(max.x, min.y)};
}

void Picture::Draw(DrawContext& context) {
    ImageDraw draw;
    if (BuildDraw(context, draw)) context.batch.Draw(draw);
}

bool Picture::BuildDraw(const DrawContext& context, ImageDraw& draw) const {
    Color tint = DrawnColor(context);
    // A fully transparent tint ends here, before the picture is looked up.
    if (tint.a <= 0) return false;
    draw.picture = Id();
    draw.corners = DrawnCorners();
    draw.size = Rect().Size();
    draw.tint = tint;
    draw.kind = _kind;
    draw.slice = _slice;
    draw.sliceScale = _sliceScale;
    draw.uvScale = _uvScale;
    draw.uvOffset = _uvOffset;
    draw.fill = _fill;
    draw.outlineWidth = _outlineWidth;
    draw.outlineColor = _outlineColor;
    draw.grey = _grey;
    draw.clip = context.clip;
    // Applied last, so the material works on a draw whose other fields are already filled in.
    if (const Material* shading = material()) shading->ApplyTo(draw);
    return true;
}

bool Picture::HitsLocalPoint(Vector2 local) const {
    // The call to Id() also resolves `_picture`, which the mask lookup below reads directly; with
    // a threshold of 0 neither is needed.
    if (_alphaHitThreshold <= 0 || Id().None()) return true;
    ::Rect rect = Rect().LocalRect();
    if (rect.width <= 0 || rect.height <= 0) return false;
    float u = (local.x - rect.x) / rect.width;
    float v = (local.y - rect.y) / rect.height;
    return UiSystem::Current().PictureSet().Mask(_picture).At(u, v) >= _alphaHitThreshold;
}
