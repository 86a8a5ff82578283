/*
 * Keeps a menu bar's band aligned with the window edge and builds the count pip of a button. The
 * band is placed again on each late update from the camera's current frame, so a change in the
 * window's shape is picked up without an event.
 */
#include "ui/frame/menu_layer_parts.h"

#include "platform/graphics/canvas_frame.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/notification_pip.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/node.h"
#include "ui/theme/palette.h"

void MenuLayerBand::OnLateUpdate() {
    auto* rect = GetComponent<RectTransform>();
    ScreenFacade* facade = ScreenFacade::Instance();
    const CanvasFrame* frame = facade ? facade->_pMainUICamera() : nullptr;
    if (!rect || !frame) return;
    rect->SetFillsWindow(false);
    // The layer fills the layout area; the band reaches past it to the window's edges.
    const Rect& visible = frame->visible;
    const Rect& layout = frame->layout;
    // How far the window reaches past the layout at this edge, positive at the top and negative at
    // the bottom. With a layout from 0 to 2000 and a window from -100 to 2100, it is 100 or -100.
    const float edge = _top ? (visible.y + visible.height) - (layout.y + layout.height) : visible.y - layout.y;
    theme::Node(Object())
        .Pin({0.5f, _top ? 1.0f : 0.0f}, {visible.x + visible.width / 2 - (layout.x + layout.width / 2), edge})
        .Size(visible.width + 2, _height);
}

void AddPip(ProjectButton& button, Vector2 anchor, Vector2 offset) {
    auto pip = theme::Node(button.Object()).Child("Pip").Pin(anchor, offset).Size(96, 96);
    auto outline = pip.Child("Outline");
    // Negative insets push the circle out past the 96-unit pip, so a ring of ink shows around the
    // face.
    outline.Fill(-theme::kOutline, -theme::kOutline, -theme::kOutline, -theme::kOutline);
    auto& ink = outline.Object().AddComponent<Picture>("art/ui/circle");
    ink.SetColor(theme::kInk);
    ink.SetRaycastTarget(false);
    auto face = pip.Child("Face");
    face.Fill();
    auto& coral = face.Object().AddComponent<Picture>("art/ui/circle");
    coral.SetColor(theme::kCoral.face);
    coral.SetRaycastTarget(false);
    auto& count = pip.Label("Count", "1", theme::Title(56), {96, 96});
    count.SetRaycastTarget(false);
    auto& component = pip.Object().AddComponent<NotificationPip>();
    component._txtLabel = &count;
    component._animRoot = &pip.Object();
    button._notificationPip = &component;
    // Hidden last, once the component has its label and root and the button points to it.
    pip.Object().SetActive(false);
}
