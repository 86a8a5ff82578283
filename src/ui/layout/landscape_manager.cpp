#include "ui/layout/landscape_manager.h"

#include "platform/graphics/canvas_frame.h"
#include "platform/widgets/ui_system.h"
#include "ui/layout/canvas_scaler.h"

namespace {

bool Same(Vector2 a, Vector2 b) {
    Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

}  // namespace

bool LandscapeManager::_pIsLandscape() {
    if (!UiSystem::Exists()) return false;
    const CanvasFrame& frame = UiSystem::Current().Frame();
    return frame.pixelWidth > frame.pixelHeight;
}

bool LandscapeManager::_pLaysOutLow() {
    // Between the landscape canvas's least height, 2500, and the portrait one's, 3040.
    return UiSystem::Exists() && UiSystem::Current().Frame().layout.height < 2800;
}

bool LandscapeManager::_pLaysOutWide() {
    if (!UiSystem::Exists()) return false;
    const Rect layout = UiSystem::Current().Frame().layout;
    // A unit's leeway, so that a portrait game's column, narrowed to 3:4 exactly, never counts.
    return 4 * layout.width > 3 * layout.height + 4;
}

void LandscapeManager::OnCreate() {
    if (!_canvasScaler) return;
    _initReferenceResolution = _canvasScaler->_pReferenceResolution();
    Vector2 wanted = _pIsLandscape() ? _referenceResolutionLandscape : _initReferenceResolution;
    if (!Same(wanted, _canvasScaler->_pReferenceResolution())) _canvasScaler->_pReferenceResolution(wanted);
}
