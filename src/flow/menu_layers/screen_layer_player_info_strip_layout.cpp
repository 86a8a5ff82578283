// The info strip's look: the portrait at the top left, the coins pill beside it, the mailbox towards the right.
#include "flow/game_flow/feature_hooks.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "flow/portraits/player_info_strip.h"
#include "flow/ui_data/player_coin_display.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "social/shared/profile_pic.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/menu_layer_parts.h"
#include "ui/frame/screen_canvas.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/parts.h"

namespace {

// In landscape the banner with the name stands between the portrait and the coins, which move along for it.
constexpr float kBannerX = 270;
constexpr float kBannerWidth = 460;

// Shows a screen or popup of the front end by its class name, when it is in the game.
void ShowByName(std::string_view name, bool popup) {
    ScreenFacade* facade = ScreenFacade::Instance();
    ScreenBase<>* screen = facade ? facade->FindScreen(name) : nullptr;
    if (!screen) return;
    if (popup)
        facade->ShowPopupOverlay(screen);
    else
        facade->ShowScreen(screen, false, true);
}

}  // namespace

void ScreenLayerPlayerInfoStrip::BuildLayout() {
    _isLayer = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 10;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    // A band across the top, as wide as the screen.
    auto strip = root.Child("InfoStrip");
    strip.Rect().SetAnchors({0, 1}, {1, 1});
    strip.Rect().SetPivot({0.5f, 1});
    strip.Rect().SetSizeDelta({0, kHeight});
    strip.Rect().SetAnchoredPosition({0, -kTop});
    _transInfoStrip = &strip.Object();
    auto portrait = theme::Portrait(strip, "ProfilePic", "noto/fox", 200, true).Pin({0, 0.5f}, {50, 0});
    auto& hit = portrait.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    _btnProfilePic = &portrait.Object().AddComponent<ProjectButton>();
    _btnProfilePic->SetTargetGraphic(&hit);
    _btnProfilePic->_id = "INFO_PROFILE";
    _btnProfilePic->_OnClick.Subscribe(*this, [] { ShowByName("ScreenCollections", false); });
    // The equipped avatar on its background, in the equipped frame.
    ProfilePic& pic = AddProfilePic(portrait, true);
    pic.AddUpdatedClip();

    // The name shows on the player's banner, where there is room for it.
    auto banner = strip.Child("Banner").Pin({0, 0.5f}, {kBannerX, 0}).Size(kBannerWidth, 120);
    auto& bannerPicture = banner.Object().AddComponent<Picture>();
    bannerPicture.SetRaycastTarget(false);
    _txtName = &banner.Label("Name", "", theme::Title(60, TextAlign::Center), {kBannerWidth - 60, 90});
    _txtName->SetPlain(true);
    _playerInfoStrip = &strip.Object().AddComponent<PlayerInfoStrip>();
    _playerInfoStrip->_profilePic = &pic;
    _playerInfoStrip->_txtName = _txtName;
    _playerInfoStrip->_imgBanner = &bannerPicture;
    _playerInfoStrip->_configureFromPlayerWhenEnabled = true;
    _sceneObjectBanner = &banner.Object();

    auto coins = theme::Pill(strip, "Coins", "noto/coin", "0", true, 400);
    coins.node.Pin({0, 0.5f}, {330, 0});
    _rectTransCoins = &coins.node.Object();
    _coinDisplay = &coins.node.Object().AddComponent<PlayerCoinDisplay>();
    _coinDisplay->_txtCoins = coins.value;
    _coinDisplay->AddPingClip();
    _btnAddCoins = coins.plus;
    if (_btnAddCoins) {
        _btnAddCoins->_id = "INFO_ADD_COINS";
        _sceneObjectAddCoinsPlus = &_btnAddCoins->Object();
        // While paid coins fly into the counter lifted over a popup, its plus, lifted with it, takes no press. It
        // refuses the press itself rather than turning itself off: a lesson that holds every button meanwhile would
        // be undone by it turning itself on as the coins land, and would give it back turned off.
        _btnAddCoins->_OnClick.Subscribe(*this, [this] {
            if (_liftedFlights == 0) FeatureHooks::Call(&FeatureHooks::showOutOfCoins);
        });
    }

    // The mailbox stands left of the settings button, which is a layer of its own.
    auto buttons = strip.Child("Buttons").Pin({1, 0.5f}, {-250, 0}).Size(200, 200);
    _transButtons = &buttons.Object();
    _btnMail = &theme::RoundButton(buttons, "Mail", theme::kSky, "mingcute/mail-fill", 170);
    _btnMail->_id = "INFO_MAIL";
    // Over the button's corner, clear of the envelope.
    AddPip(*_btnMail, {1, 1}, {28, 28});
    _btnMail->_OnClick.Subscribe(*this, [] { ShowByName("ScreenPopupMail", true); });
}
