// The lost-connection popup's look: the cloud with its message under the title, the leaf button back to the front
// end and, from a friends lobby, the sky button back into the room.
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
    auto popup =
        theme::Popup(root, {.title = Text("LostConnection.Title"), .width = 1160, .height = 1500, .close = false});
    _rectPopup = &popup.panel.Rect();

    auto column = popup.body.Column("Lines", {.spacing = 40, .align = Alignment::UpperCenter});
    column.Fill(0, 520, 0, 60);
    column.Picture("Cloud", "noto/cloud", 300).SetRaycastTarget(false);
    _txtMsg = &column.Label("Message", Text(LOCALEID_LOST_CONNECTION), theme::Body(62, TextAlign::Center), {980, 260});

    auto& reconnect =
        theme::Button(popup.panel, "Reconnect", theme::kSky,
                      {.text = Text("LostConnection.Reconnect"), .id = "LOSTCONNECTION_RECONNECT", .width = 620});
    theme::Node(reconnect.Object()).Pin({0.5f, 0}, {0, 360});
    reconnect._OnClick.Subscribe(this, &ScreenPopupLostConnectionMp::OnBtnReconnect);
    _goReconnectBtn = &reconnect.Object();

    auto& next = theme::Button(popup.panel, "Continue", theme::kLeaf,
                               {.text = Text("General.Continue"), .id = "LOSTCONNECTION_CONTINUE", .width = 620});
    theme::Node(next.Object()).Pin({0.5f, 0}, {0, 150});
    next._OnClick.Subscribe(this, &ScreenPopupLostConnectionMp::OnBtnContinue);
}
