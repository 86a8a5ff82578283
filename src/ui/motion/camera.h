#pragma once
// A perspective view from its object: it looks along the object's forward axis (+z) with `_fieldOfView` degrees
// top to bottom, between the near and far clip distances, over the window's proportions. The game draws its
// interface flat and needs no camera; this one serves the camera states and picking below.
#include "core/extensions/extensions_geometry.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

class Camera : public Component {
public:
    float _nearClip = 0.3f;
    float _farClip = 1000;
    float _fieldOfView = 60;

    // Width over height of the view: the window's, or 1 with none.
    float Aspect() const;
    // The ray from the camera through a point of the view, (0, 0) its bottom-left and (1, 1) its top-right.
    Extensions::Ray ViewportPointToRay(Vector2 viewport) const;
    Vector3 Right() const;
};
