#pragma once
// The Extensions helpers for the canvas: points and rectangles between an element's own space, the world (canvas
// units) and the screen, whether an element shows, and writers that write only a real change.
//
// Screen points are pixels from the window's bottom-left corner, y up. The conversions go through the user
// interface's frame, which must exist when they run.
//
//     if (Extensions::SetActiveIfChanged(_badge, hasNews)) Relayout();
//     Extensions::SetTextIfChanged(*_txtCoins, NumberText::Format(coins));
#include "platform/base/math.h"

#include <string>
#include <string_view>

class Graphic;
class Label;
class Picture;
class RectTransform;
class SceneObject;

namespace Extensions {

Vector2 LocalUIToScreenSpace(const SceneObject& uiElement, Vector2 localPos);
Vector2 ScreenToLocalUISpace(const SceneObject& uiElement, Vector2 screenPos);
// Whether any of the element's rectangle overlaps the window.
bool IsOnScreen(const RectTransform& targ);
// The world point of the rectangle's min corner and the world vector of its size: a turned element gives the
// size turned, so width or height may be negative.
Rect TransformRect(const SceneObject& transform, const Rect& localRect);
Rect InverseTransformRect(const SceneObject& transform, const Rect& globalRect);
// The element's box in screen pixels, zero at the bottom edge whatever `isZeroBottom` says.
Rect GetScreenSpaceRect(const RectTransform& rt, bool isZeroBottom = false);
// The object's position in screen pixels; z is kept from the world position.
Vector3 GetScreenSpacePos(const SceneObject& rt);
// Puts the object at a screen position, with its local z at 0.
void SetScreenSpacePos(SceneObject& rt, Vector3 pos);

void SetTextIfChanged(Label& text, std::string_view newString);
// Writes only when the colours differ by a squared distance of at least 9.9999994e-11.
void SetColourIfChanged(Graphic& text, Color newColour);
void SetSpriteIfChanged(Picture& image, std::string_view newSprite);
// Writes the object's own active flag when it differs; true when it wrote.
bool SetActiveIfChanged(SceneObject* targ, bool active);

}  // namespace Extensions
