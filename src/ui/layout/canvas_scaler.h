#pragma once
// The size of canvas that the user interface is laid out for: the smallest number of units the window shows
// across and up. Setting it fits the interface's frame to the window again, as a portrait layout (at least
// 1440 x 3040 units) when the resolution is taller than wide and a landscape one (3400 x 2500) otherwise.
#include "platform/base/math.h"
#include "platform/scene/component.h"

class CanvasScaler : public Component {
public:
    Vector2 _pReferenceResolution() const { return _referenceResolution; }
    void _pReferenceResolution(Vector2 resolution);

private:
    Vector2 _referenceResolution{1440, 3040};
};
