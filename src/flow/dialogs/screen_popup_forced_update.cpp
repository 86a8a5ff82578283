/*
 * Registers a hook that shows this popup on demand, builds its layout and answers its one button.
 * The hook takes a callback for the end of the flow and passes it on to ShowPopupOverlay; pressing
 * the button opens the store page and then closes the popup.
 */
#include "flow/dialogs/screen_popup_forced_update.h"

#include "core/utilities/utils.h"
#include "flow/dialogs/front_end_links.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/remote_config/remote_config_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/parts.h"

void ScreenPopupForcedUpdate::OnRegisterScreen() {
    ScreenBaseProject<ScreenPopupForcedUpdate>::OnRegisterScreen();
    Ref<ScreenPopupForcedUpdate> self(this);
    // The hook runs some time after registration, so the facade and this screen are checked when
    // it is called, not here.
    RemoteConfigFacade::_pForceUpdatePopup() = [self](std::function<void()> onFlowEnd) {
        if (ScreenFacade* facade = ScreenFacade::Instance(); facade && self)
            facade->ShowPopupOverlay(self.Get(), {}, std::move(onFlowEnd));
    };
}

void ScreenPopupForcedUpdate::OnBtnUpdate() {
    // A press that comes while the popup is not interactable neither opens the page nor closes the
    // popup.
    if (!IsPopupInteractable()) return;
    Utils::OpenURLWithPinPadIfChild(FrontEndLinks::StorePage());
    ClosePopup();
}

void ScreenPopupForcedUpdate::BuildLayout() {
    _isPopup = true;
    // Ten less than the debug overlay's kCover + 60, and above the kLayer + 100 popups only as far
    // as kCover itself stands above kLayer.
    _canvasUiScreenDepth = ScreenDepth::kCover + 50;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup =
        theme::Popup(root, {.title = Text("ForcedUpdate.Title"), .width = 1160, .height = 1280, .close = false});
    _rectPopup = &popup.panel.Rect();
    auto column = popup.body.Column("Lines", {.spacing = 40, .align = Alignment::UpperCenter});
    column.Fill(0, 240, 0, 30);
    column.Picture("Quibby", "art/quibby/pointing", 420).SetRaycastTarget(false);
    column.Label("Body", Text("ForcedUpdate.Body"), theme::Body(60, TextAlign::Center), {1000, 260});
    auto& update = theme::Button(popup.panel, "Update", theme::kLeaf,
                                 {.text = Text("ForcedUpdate.Update"), .id = "FORCEDUPDATE_UPDATE", .width = 620});
    theme::Node(update.Object()).Pin({0.5f, 0}, {0, 150});
    update._OnClick.Subscribe(this, &ScreenPopupForcedUpdate::OnBtnUpdate);
}
