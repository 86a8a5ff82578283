#include "ui/frame/cover_window.h"

#include "platform/graphics/canvas_frame.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>

void CoverWindow::OnEnable() {
    Cover();
}

void CoverWindow::OnLateUpdate() {
    Cover();
}

void CoverWindow::PrepareCover() const {
    if (auto* picture = GetComponent<Picture>())
        if (const std::optional<Vector2> size = CoverSize()) picture->Prepare(*size);
}

void CoverWindow::Cover() {
    auto* rect = GetComponent<RectTransform>();
    const std::optional<Vector2> size = CoverSize();
    if (!size || !rect) return;
    // The canvas is y-up: raising the picture brings its lower part to the window's middle. Only what the window's
    // shape cuts off moves into view; the overscan stays round the picture's edges for its zoom or drift.
    const float window = ScreenFacade::Instance()->_pMainUICamera()->visible.height;
    const float slack = std::max(0.0f, size->y / _overscan - window) / 2;
    rect->Centre(*size, {0, std::clamp((_focusY - 0.5f) * size->y, -slack, slack)});
}

std::optional<Vector2> CoverWindow::CoverSize() const {
    auto* picture = GetComponent<Picture>();
    ScreenFacade* facade = ScreenFacade::Instance();
    const CanvasFrame* frame = facade ? facade->_pMainUICamera() : nullptr;
    if (!picture || !frame) return std::nullopt;
    const Vector2 native = picture->PictureSize();
    const Vector2 window = frame->visible.Size();
    if (native.x <= 0 || native.y <= 0 || window.x <= 0 || window.y <= 0) return std::nullopt;
    return native * (std::max(window.x / native.x, window.y / native.y) * _overscan);
}
