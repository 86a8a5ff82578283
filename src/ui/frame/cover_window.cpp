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

void CoverWindow::Cover() {
    auto* picture = GetComponent<Picture>();
    auto* rect = GetComponent<RectTransform>();
    ScreenFacade* facade = ScreenFacade::Instance();
    const CanvasFrame* frame = facade ? facade->_pMainUICamera() : nullptr;
    if (!picture || !rect || !frame) return;
    const Vector2 native = picture->PictureSize();
    const Vector2 window = frame->visible.Size();
    if (native.x <= 0 || native.y <= 0 || window.x <= 0 || window.y <= 0) return;
    const float scale = std::max(window.x / native.x, window.y / native.y) * _overscan;
    rect->Centre(native * scale);
}
