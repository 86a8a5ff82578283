#pragma once
// The frame-rate readout's settings and text. The developer tools measure it every frame; while it is shown
// (the "FPS" toggle on "CORE TECH") its text is drawn with the immediate-mode GUI at its anchor, nudged by its
// adjustment, in its font size and colour.
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/graphics/text_layout.h"
#include "platform/scene/component.h"
#include "services/launch/app_info.h"

#include <string>

class ImmediateGui;
class SceneObject;

class DebugFPSDisplay : public Component {
public:
    QUIBBO_NESTED_ENUM(EDisplayType, int, NULL_ = 0, IMMEDIATE_GUI = 1, UITEXT = 2, MESHTEXT_3D = 3, MESHTEXT_UI = 4)
    enum class TextAnchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    float _measurePeriod = 0.5f;
    int _decimalPlaces = 0;
    EDisplayType _displayType = EDisplayType::IMMEDIATE_GUI;
    TextAnchor _guiAnchor = TextAnchor::UpperCenter;
    Vector2 _guiPositionAdjustment{0, 0};  // fractions of the screen
    int _guiFontSize = 40;
    Color _guiColour{1, 1, 1, 1};
    // An object of text widgets that shows the rate instead; hidden when the component is created.
    Ref<SceneObject> _uiRoot;

    // Where an anchor puts the text, as fractions of the screen from its top-left corner.
    static Vector2 AnchorPosition(TextAnchor anchor);
    // "60", or "59.8" with one decimal place.
    std::string _pCurrentFpsString() const;

    bool _pIsShown() const { return _isShown; }
    void SetShown(bool shown) { _isShown = shown; }
    // One frame counted.
    void Tick();
    void OnImmediateGui(ImmediateGui& gui);
    FrameRateTracker& _pTracker() { return _tracker; }

protected:
    void OnCreate() override;

private:
    FrameRateTracker _tracker{0.5f};
    bool _isShown = false;
};
