#include "flow/menu_layers/screen_layer_player_info_strip.h"

#include "platform/base/number_text.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

#include <string>

namespace {

bool IsLandscape() {
    ScreenFacade* facade = ScreenFacade::Instance();
    const CanvasFrame* frame = facade ? facade->_pMainUICamera() : nullptr;
    return frame && frame->pixelWidth > frame->pixelHeight;
}

}  // namespace

void ScreenLayerPlayerInfoStrip::OnShowScreen() {
    ScreenBaseProject<ScreenLayerPlayerInfoStrip>::OnShowScreen();
    // PENDING: ControllerPermissions (_OnPermissionsChanged)
    // PENDING: ControllerMail (_OnNewMailArrivedAny, _OnMailReadAny and the mail popup's showing-changed event)
    UpdatePermissions();
    UpdateMailPip();
    if (_txtName) _txtName->Object().SetActive(IsLandscape());
    if (_sceneObjectAddCoinsPlus) _sceneObjectAddCoinsPlus->SetActive(true);
    if (_btnAddCoins) _btnAddCoins->_pInteractable(true);
    // PENDING: ControllerPlayerProfile (_pCoins, and the counting coin display that follows it)
    ShowCoins(_shownCoins);
}

void ScreenLayerPlayerInfoStrip::OnExitScreen() {
    ScreenBaseProject<ScreenLayerPlayerInfoStrip>::OnExitScreen();
}

void ScreenLayerPlayerInfoStrip::UpdatePermissions() {
    // PENDING: ControllerPermissions (NAVIGATION_COLLECTIONS for the portrait, MAIL for the mailbox)
}

void ScreenLayerPlayerInfoStrip::UpdateMailPip() {
    // PENDING: ControllerMail (_pNumMailsUnread, 0 while the mail popup shows)
    if (_btnMail) _btnMail->_pNotificationCount(0);
}

void ScreenLayerPlayerInfoStrip::ShowCoins(int coins) {
    _shownCoins = coins;
    if (_coinDisplay) _coinDisplay->SetText(NumberText::Grouped(coins));
}
