/*
 * Stores the reference resolution and refits the current frame by its orientation alone.
 */
#include "ui/layout/canvas_scaler.h"

#include "platform/graphics/canvas_frame.h"
#include "platform/widgets/ui_system.h"

void CanvasScaler::_pReferenceResolution(Vector2 resolution) {
    _referenceResolution = resolution;
    // With no interface system yet, the value is only stored.
    if (!UiSystem::Exists()) return;
    UiSystem& ui = UiSystem::Current();
    const CanvasFrame& frame = ui.Frame();
    // The comparison is strict, so a square resolution counts as portrait.
    auto orientation = resolution.x > resolution.y ? CanvasOrientation::Landscape : CanvasOrientation::Portrait;
    ui.SetFrame(CanvasFrame::Fit(frame.pixelWidth, frame.pixelHeight, orientation));
}
