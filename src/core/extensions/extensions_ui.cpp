/*
 * Converts points and rectangles between an element's local space, world space and screen pixels,
 * and writes widget properties only when they differ. Screen conversions pass through the current
 * canvas frame, so the user interface must exist first. The two private converters are inverses
 * and hold the vertical flip in one place, which keeps the public functions consistent with each
 * other.
 */
#include "core/extensions/extensions_ui.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>

namespace Extensions {

namespace {

const CanvasFrame& Frame() {
    Require(UiSystem::Exists(), "screen conversions need the user interface");
    return UiSystem::Current().Frame();
}

Vector2 WorldToScreen(Vector2 world) {
    const CanvasFrame& frame = Frame();
    const Vector2 pixels = frame.ToPixels(world);
    // Canvas pixels and screen pixels count y from opposite edges. On a screen 1080 pixels high, a
    // y of 200 becomes 880.
    return {pixels.x, float(frame.pixelHeight) - pixels.y};
}

Vector2 ScreenToWorld(Vector2 screen) {
    const CanvasFrame& frame = Frame();
    // The flip comes before the canvas conversion, undoing the steps of WorldToScreen in reverse
    // order.
    return frame.ToCanvas({screen.x, float(frame.pixelHeight) - screen.y});
}

}  // namespace

Vector2 LocalUIToScreenSpace(const SceneObject& uiElement, Vector2 localPos) {
    return WorldToScreen(Vector2(uiElement.TransformPoint(Vector3(localPos, 0))));
}

Vector2 ScreenToLocalUISpace(const SceneObject& uiElement, Vector2 screenPos) {
    return Vector2(uiElement.InverseTransformPoint(Vector3(ScreenToWorld(screenPos), 0)));
}

Rect TransformRect(const SceneObject& transform, const Rect& localRect) {
    const Vector3 min = transform.TransformPoint({localRect.x, localRect.y, 0});
    // The fourth component is 0, so the size is rotated and scaled but not moved by the object's
    // position. A negative scale gives a negative width or height.
    const Vector3 size = Vector3(transform.LocalToWorld() * Vector4(localRect.width, localRect.height, 0, 0));
    return {min.x, min.y, size.x, size.y};
}

Rect InverseTransformRect(const SceneObject& transform, const Rect& globalRect) {
    const Vector3 min = transform.InverseTransformPoint({globalRect.x, globalRect.y, 0});
    const Vector3 size = Vector3(transform.WorldToLocal() * Vector4(globalRect.width, globalRect.height, 0, 0));
    return {min.x, min.y, size.x, size.y};
}

bool IsOnScreen(const RectTransform& targ) {
    const Rect r = TransformRect(targ.Object(), targ.LocalRect());
    const CanvasFrame& frame = Frame();
    const Vector2 size(float(frame.pixelWidth), float(frame.pixelHeight));
    // Dividing by the screen size makes the visible area run from 0 to 1 on both axes.
    const Vector2 vmin = WorldToScreen(r.Min()) / size;
    const Vector2 vmax = WorldToScreen(r.Max()) / size;
    // Any overlap counts, but touching an edge does not. On a screen 1920 pixels wide, an element
    // from -100 to 20 has a vmax.x of about 0.01 and passes the horizontal test.
    return vmin.x < 1 && vmin.y < 1 && vmax.x > 0 && vmax.y > 0;
}

Rect GetScreenSpaceRect(const RectTransform& rt, bool /*isZeroBottom*/) {
    const auto corners = rt.WorldCorners();
    // Starting from a real corner and widening over all of them gives the enclosing box, so a
    // rotated element is covered too.
    Vector2 min = corners[0], max = corners[0];
    for (const Vector2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    const Vector2 screenMin = WorldToScreen(min), screenMax = WorldToScreen(max);
    return Rect::FromMinMax(screenMin, screenMax);
}

Vector3 GetScreenSpacePos(const SceneObject& rt) {
    const Vector3 world = rt.Position();
    // x and y are screen pixels, while z stays the world depth.
    return {WorldToScreen(Vector2(world)), world.z};
}

void SetScreenSpacePos(SceneObject& rt, Vector3 pos) {
    rt.SetPosition(Vector3(ScreenToWorld(Vector2(pos)), rt.Position().z));
    // Read after the world position is set, since that call changes the local one. Only the local
    // z is then reset, which puts the element level with its parent.
    const Vector3 local = rt.LocalPosition();
    rt.SetLocalPosition({local.x, local.y, 0});
}

void SetTextIfChanged(Label& text, std::string_view newString) {
    if (text.Text() != newString) text.SetText(std::string(newString));
}

void SetColourIfChanged(Graphic& text, Color newColour) {
    const Color old = text.GetColor();
    const float dr = old.r - newColour.r, dg = old.g - newColour.g, db = old.b - newColour.b, da = old.a - newColour.a;
    // Compares the squared distance over all four channels, so differences below about 0.00001 are
    // ignored. One step of an 8-bit channel, 1/255, squares to about 0.000015 and is still
    // written.
    if (dr * dr + dg * dg + db * db + da * da >= 9.9999994e-11f) text.SetColor(newColour);
}

void SetSpriteIfChanged(Picture& image, std::string_view newSprite) {
    if (image.PictureName() != newSprite) image.SetPicture(std::string(newSprite));
}

// Returns true only when the state was switched. The test uses the object's own flag, so an object
// hidden by an inactive parent still counts as active here.
bool SetActiveIfChanged(SceneObject* targ, bool active) {
    if (!targ || targ->IsDestroyed() || targ->IsActiveSelf() == active) return false;
    targ->SetActive(active);
    return true;
}

}  // namespace Extensions
