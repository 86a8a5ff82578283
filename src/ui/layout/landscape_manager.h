#pragma once
// Whether the screen is landscape, asked by every screen that sits or sizes something differently on a wide
// window, and the component that gives the user interface its landscape reference resolution.
//
//     if (LandscapeManager::_pIsLandscape()) back->SetYOffset(-320);
//
// The manager sits beside a `CanvasScaler`; at creation it records the scaler's resolution and, on a landscape
// screen, puts the landscape one in its place.
#include "platform/base/math.h"
#include "platform/scene/component.h"

class CanvasScaler;

class LandscapeManager : public Component {
public:
    // The window is wider than it is tall, in pixels; a square one is not landscape.
    static bool _pIsLandscape();
    // The screens lay out in less height than an upright window gives (a landscape game): a column of big parts
    // built for a phone then stands its parts side by side. A portrait game in a wide window lays out a full height.
    static bool _pLaysOutLow();
    // The screens lay out wider than an upright 3:4 column (a landscape game in any window but a tall one): there is
    // room beside a column built for a phone. A portrait game lays out at most that wide, whatever the window.
    static bool _pLaysOutWide();

    CanvasScaler* _canvasScaler = nullptr;
    Vector2 _referenceResolutionLandscape{3400, 2500};
    Vector2 _pInitReferenceResolution() const { return _initReferenceResolution; }

protected:
    void OnCreate() override;

private:
    Vector2 _initReferenceResolution{1440, 3040};
};
