/*
 * Counts frames with a tracker and shows the measured rate as text on the screen. OnCreate sets
 * the tracker up, Tick feeds it, and the GUI pass reads it through the same text function that
 * other callers can use.
 */
#include "devtools/drawing/debug_fps_display.h"

#include "platform/graphics/gui_calls.h"
#include "platform/graphics/immediate_gui.h"
#include "platform/scene/scene_object.h"

#include <array>
#include <cmath>

Vector2 DebugFPSDisplay::AnchorPosition(TextAnchor anchor) {
    // The rows follow the order of TextAnchor, whose value is the index, so the two must change
    // together.
    static constexpr std::array<Vector2, 9> kPositions{{
        {0, 0},
        {0.5f, 0},
        {1, 0},
        {0, 0.5f},
        {0.5f, 0.5f},
        {1, 0.5f},
        {0, 1},
        {0.5f, 1},
        {1, 1},
    }};
    return kPositions[size_t(anchor)];
}

void DebugFPSDisplay::OnCreate() {
    if (SceneObject* root = _uiRoot.Get()) root->SetActive(false);
    // The tracker starts with a default period; it is made anew here to take up the period set on
    // the component.
    _tracker = FrameRateTracker(_measurePeriod);
}

void DebugFPSDisplay::Tick() {
    _tracker.Update();
}

std::string DebugFPSDisplay::_pCurrentFpsString() const {
    const float fps = _tracker._pCurrentFps();
    // A rate that is infinite or not a number is shown as zero, and the decimal places are held to
    // 0 to 9.
    return fmt::format("{:.{}f}", std::isfinite(fps) ? fps : 0.0f, std::clamp(_decimalPlaces, 0, 9));
}

void DebugFPSDisplay::OnImmediateGui(ImmediateGui& gui) {
    if (_displayType != EDisplayType::IMMEDIATE_GUI) return;
    const std::string text = _pCurrentFpsString();
    const Vector2 screen = Gui::DisplaySize();
    auto* font = gui.Font(ImmediateGui::Face::Button, float(_guiFontSize));
    const Vector2 size = Gui::TextSize(font, float(_guiFontSize), text);
    // On a screen 1000 wide, a text 100 wide with anchor x 0.5 starts at 1000 * 0.5 - 100 * 0.5 =
    // 450 and ends at 550.
    const Vector2 anchor = AnchorPosition(_guiAnchor);
    // The text's own anchor point sits on the screen's: a centred anchor centres the text.
    const Vector2 at{screen.x * (anchor.x + _guiPositionAdjustment.x) - size.x * anchor.x,
                     screen.y * (anchor.y + _guiPositionAdjustment.y) - size.y * anchor.y};
    Gui::DrawList list = Gui::Foreground();
    list.AddRectFilled({at.x - 8, at.y}, {at.x + size.x + 8, at.y + size.y}, Color(0, 0, 0, 110.0f / 255), 6);
    list.AddText(font, float(_guiFontSize), at, _guiColour, text);
}
