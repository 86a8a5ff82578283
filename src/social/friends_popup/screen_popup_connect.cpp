/*
 * Lays out the connect popup and fits its panel each time it is shown. BuildLayout makes the share
 * section and the connect section and keeps pointers to both; OnShowScreen then asks the game's
 * settings whether the connect section appears and sets the panel's height to suit. Presses on
 * Share and the close button are dropped while the popup isn't interactable.
 */
#include "social/friends_popup/screen_popup_connect.h"

#include "content/config/global_defines.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/sharing/project_share_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

void ScreenPopupConnect::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // The height of 1095 suits the share section alone and is the one OnShowScreen sets when the
    // connect section is hidden, so the two must change together.
    auto popup = theme::Popup(root, {.title = Text("ScreenPopupConnect.Title"), .width = 1200, .height = 1095});
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = "CONNECT_CLOSE";
    popup.close->_OnClick.Subscribe(this, &ScreenPopupConnect::OnBtnClose);
    auto column = popup.body.Column("Lines", {.spacing = 50, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, 50);
    auto share = column.Column("Share", {.spacing = 40});
    share.Size(1000, 760);
    _goShare = &share.Object();
    share.Picture("Phone", "noto/mobile-phone-with-arrow", 300).SetRaycastTarget(false);
    share.Label("Message", Text("ScreenPopupConnect.Message"), theme::Body(60, TextAlign::Center), {980, 170});
    auto& shareButton = theme::Button(share, "ShareButton", theme::kSky,
                                      {.text = Text("ScreenPopupFriendsList.Share"),
                                       .id = "CONNECT_SHARE",
                                       .icon = "mingcute/share-forward-fill",
                                       .width = 600,
                                       .height = 180});
    shareButton._OnClick.Subscribe(this, &ScreenPopupConnect::OnBtnShare);
    auto connect = column.Child("Connect").Size(1000, 200);
    _goConnect = &connect.Object();
    auto& connectButton = theme::Button(connect, "ConnectButton", theme::kSky,
                                        {.text = "", .id = "CONNECT_SOCIAL", .icon = "noto/link", .width = 600});
    connectButton._OnClick.Subscribe(this, &ScreenPopupConnect::OnBtnConnect);
}

void ScreenPopupConnect::OnShowScreen() {
    ScreenBaseProject<ScreenPopupConnect>::OnShowScreen();
    // Showing the connect section adds 265 to the panel (1360 - 1095): 200 for the section, 50 for
    // the column's spacing and 15 over. Both heights are set outright, not added on, so opening
    // the popup again can't make it grow.
    const bool connect = GlobalDefines::_pShouldShowFacebookConnectButton();
    if (_goConnect) _goConnect->SetActive(connect);
    // The panel ends just below its last button, Share or the social connect under it.
    if (RectTransform* panel = _pRectPopup()) panel->SetSizeDelta({panel->SizeDelta().x, connect ? 1360.0f : 1095.0f});
}

void ScreenPopupConnect::OnBtnShare() {
    if (IsPopupInteractable()) ProjectShareFacade::Share();
}

void ScreenPopupConnect::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}
