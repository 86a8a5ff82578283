/*
 * Builds a small set of screens under one ScreenFacade: a home screen, a map and a settings popup.
 * Taps on the home screen lead to the map by navigation or lay the settings over it, and the map's
 * back button returns. The handlers look the other screens up when tapped, so BuildDemoScreens has
 * to have made them all by then. Plain counters for plays, purchases and closes record which taps
 * got through.
 */
#include "demo_screens.h"

#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/screen_animations.h"
#include "ui/theme/parts.h"

void ScreenDemoHome::BuildLayout() {
    theme::Node root(Object());
    root.Fill();
    auto background = root.Child("Background");
    background.Rect().SetFillsWindow(true);
    // The background covers the whole window and takes no part in hit tests, so taps on it are not
    // caught by the picture.
    background.Object().AddComponent<Picture>("art/home/background").SetRaycastTarget(false);
    root.Child("Logo")
        .Pin({0.5f, 1}, {0, -560})
        .Size(1240, 420)
        .Object()
        .AddComponent<Picture>("art/logo")
        .SetPreserveAspect(true);
    auto& quibby = root.Child("Quibby").At(0, 60).Size(900, 900).Object().AddComponent<Picture>("art/quibby/idle");
    quibby.SetPreserveAspect(true);
    quibby.SetRaycastTarget(false);

    auto column = root.Column("Buttons", {.spacing = 60});
    column.Pin({0.5f, 0}, {0, 380}).Size(1200, 620);
    _btnPlay = &theme::Button(column, "Play", theme::kSun,
                              {.text = "Play", .id = "HOME_PLAY", .width = 1000, .height = 220, .textSize = 96});
    _btnShop = &theme::Button(column, "Shop", theme::kSky,
                              {.text = "Shop", .id = "HOME_SHOP", .icon = "noto/coin", .width = 760});
    auto& cost = _btnShop->Object().AddChild("Cost").AddComponent<DemoCost>();
    // The price comes from the DemoCost component on the button's own child, so the child is made
    // before the button is pointed at it.
    _btnShop->_requiresCoins = true;
    _btnShop->_coinsOnButton = &cost;
    _btnShop->_coinsItemID = "demo";
    _btnSettings = &theme::RoundButton(root, "Settings", theme::kSky, "mingcute/add-fill", 170);
    theme::Node(_btnSettings->Object()).Pin({1, 1}, {-150, -170});
    // The id is set by hand here, as it is not among the arguments given to RoundButton.
    _btnSettings->_id = "HOME_SETTINGS";

    _btnPlay->_OnClick.Subscribe(*this, [this] {
        // Counted before the map is looked up, so a tap counts even when there is no map to go to.
        ++plays;
        if (auto* map = ScreenBaseProject<ScreenDemoMap>::_pInstance()) Navigate(map, false, true);
    });
    _btnShop->_OnClick.Subscribe(*this, [this] {
        // With acceptPurchases off the click ends here: the spend is not accepted and no purchase
        // is counted. This lets a purchase be turned down with the button otherwise working as
        // usual.
        if (!acceptPurchases) return;
        _btnShop->AcceptCoinSpend();
        ++purchases;
    });
    // The popup is looked up at the time of the tap, because the home screen is built before the
    // settings exist.
    _btnSettings->_OnClick.Subscribe(
        *this, [] { ScreenFacade::Instance()->ShowPopupOverlay(ScreenBaseProject<ScreenDemoSettings>::_pInstance()); });
}

void ScreenDemoMap::BuildLayout() {
    theme::Node root(Object());
    root.Fill();
    auto background = root.Child("Background");
    background.Rect().SetFillsWindow(true);
    background.Object().AddComponent<Picture>("art/chapters/quibbysvillage/map").SetRaycastTarget(false);
    // The whole screen fades in as it settles from a little larger, and fades out as it sinks back.
    Object().AddComponent<CanvasGroup>();
    auto& player = Object().AddComponent<ClipPlayer>();
    // Each clip's length equals the time of its last key, 0.3 seconds in and 0.25 out, so the
    // curves reach their end values just as the clip ends.
    Clip in{.name = "FadeIn", .length = 0.3f};
    in.tracks.push_back({"", ClipProperty::Alpha, Curve({{0, 0}, {0.3f, 1}})});
    in.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1.08f}, {0.3f, 1}})});
    Clip out{.name = "FadeOut", .length = 0.25f};
    out.tracks.push_back({"", ClipProperty::Alpha, Curve({{0, 1}, {0.25f, 0}})});
    out.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.25f, 0.96f}})});
    player.AddClip(in);
    player.AddClip(out);
    // The clips run on unscaled time, so a changed time scale neither slows nor stops a screen
    // change.
    player.SetUnscaled(true);
    auto& animations = Object().AddComponent<ScreenAnimations>();
    // These must match the names of the clips added above.
    animations._showScreenAnimID = "FadeIn";
    animations._exitScreenAnimID = "FadeOut";
    _btnBack = &theme::Button(root, "Back", theme::kCoral, {.text = "Back", .id = "MAP_BACK", .width = 420});
    theme::Node(_btnBack->Object()).Pin({0, 1}, {300, -180});
    // The device's back button is routed to this button, so both ways back pass the same check
    // below.
    _btnBack->_isDeviceBackButtonHandler = true;
    _btnBack->_sound = ProjectButton::eSound::BACK;
    _btnBack->_OnClick.Subscribe(*this, [this] {
        // A press while the screen is still animating does nothing, so a way back cannot begin
        // halfway through a change.
        if (!_pIsTweening()) NavigateBack();
    });
}

void ScreenDemoSettings::BuildLayout() {
    _isPopup = true;
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = "Settings", .width = 1200, .height = 1300});
    _rectPopup = &popup.panel.Rect();
    auto column = popup.body.Column("Lines", {.spacing = 40});
    column.Fill(0, 240, 0, 40);
    theme::InfoRow(column, "Music", "noto/high-voltage", "Music", "On");
    theme::InfoRow(column, "Coins", "noto/coin", "Coins", "2,450");
    _btnOk = &theme::Button(popup.body, "Ok", theme::kLeaf, {.text = "OK", .id = "SETTINGS_OK", .width = 560});
    theme::Node(_btnOk->Object()).Pin({0.5f, 0}, {0, 20});
    // The close button is made by theme::Popup; it only gets an id and a handler here.
    _btnClose = popup.close;
    _btnClose->_id = "SETTINGS_CLOSE";
    _btnClose->_OnClick.Subscribe(*this, [this] {
        // A press counts only when the popup can be used, and `closes` counts this button alone:
        // OK closes the popup without adding to it.
        if (!IsPopupInteractable()) return;
        ++closes;
        ClosePopup();
    });
    _btnOk->_OnClick.Subscribe(*this, [this] {
        if (IsPopupInteractable()) ClosePopup();
    });
}

// Returns a reference to a component of the new "UI" object, so it is good only as long as that
// object lives.
ScreenFacade& BuildDemoScreens() {
    auto& ui = SceneObject::Create("UI");
    // The tree stays inactive while it is put together, so that the facade and the screens have
    // their fields and layouts before the last step switches it on. Each screen's own object
    // remains off after that.
    ui.SetActive(false);
    ui.AddComponent<RectTransform>();
    auto& canvas = ui.AddComponent<Canvas>();
    auto& facade = ui.AddComponent<ScreenFacade>();
    facade._screenFlowCountMax = 8;
    facade._canvasUiMainCanvas = &canvas;
    ui.AddComponent<BackButtonHandler>();
    auto& homeObject = ui.AddChild("Home");
    homeObject.SetActive(false);
    homeObject.AddComponent<ScreenDemoHome>().BuildLayout();
    auto& mapObject = ui.AddChild("Map");
    mapObject.SetActive(false);
    mapObject.AddComponent<ScreenDemoMap>().BuildLayout();
    auto& settingsObject = ui.AddChild("Settings");
    settingsObject.SetActive(false);
    settingsObject.AddComponent<ScreenDemoSettings>().BuildLayout();
    ui.SetActive(true);
    return facade;
}
