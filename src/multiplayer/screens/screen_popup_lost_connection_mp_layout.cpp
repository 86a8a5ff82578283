// The lost-connection popup's look: the cloud with its message under the title, then, from a friends lobby, the sky
// button back into the room over the leaf button back to the front end.
#include "multiplayer/screens/screen_popup_lost_connection_mp.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

void ScreenPopupLostConnectionMp::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 120;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // As tall as what shows, once it shows: FitPanel sets the height.
    auto popup =
        theme::Popup(root, {.title = Text("LostConnection.Title"), .width = 1160, .height = 1200, .close = false});
    _rectPopup = &popup.panel.Rect();

    auto column = popup.body.Column("Lines", {.spacing = kSpacing, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, kAboveLines - 150);
    _lines = &column.Object();
    column.Picture("Cloud", "noto/cloud", 300).SetRaycastTarget(false);
    _txtMsg = &column.Label("Message", Text(LOCALEID_LOST_CONNECTION), theme::Body(62, TextAlign::Center), {980, 260});

    // The buttons stand as far apart as the popups' other stacked buttons do.
    auto buttons = column.Column("Buttons", {.spacing = kSpacing});
    buttons.Size(620, 0);
    _buttons = &buttons.Object();
    auto& reconnect =
        theme::Button(buttons, "Reconnect", theme::kSky,
                      {.text = Text("LostConnection.Reconnect"), .id = "LOSTCONNECTION_RECONNECT", .width = 620});
    reconnect._OnClick.Subscribe(this, &ScreenPopupLostConnectionMp::OnBtnReconnect);
    _goReconnectBtn = &reconnect.Object();

    auto& next = theme::Button(buttons, "Continue", theme::kLeaf,
                               {.text = Text("General.Continue"), .id = "LOSTCONNECTION_CONTINUE", .width = 620});
    next._OnClick.Subscribe(this, &ScreenPopupLostConnectionMp::OnBtnContinue);
    FitPanel();
}
