/*
 * Shows the settings button in one of two places by building both buttons up front and switching
 * them on and off. Both share one handler, which opens the settings popup through the facade.
 * Other code can ask for the top right button's resting box to keep clear of it.
 */
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/frame/screen_canvas.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/palette.h"
#include "ui/theme/parts.h"

#include <algorithm>

void ScreenLayerSettingsButton::OnRegisterScreen() {
    ScreenBaseProject<ScreenLayerSettingsButton>::OnRegisterScreen();
    SetPlacement(ePlacement::TOP_RIGHT);
}

void ScreenLayerSettingsButton::SetPlacement(ePlacement placement) {
    // HIDE matches neither test, so it turns both buttons off.
    if (_btnSettingsTR) _btnSettingsTR->Object().SetActive(placement == ePlacement::TOP_RIGHT);
    if (_btnSettingsMR) _btnSettingsMR->Object().SetActive(placement == ePlacement::MIDDLE_RIGHT);
}

std::optional<Rect> ScreenLayerSettingsButton::TopRightBounds() const {
    if (!_btnSettingsTR || !_btnSettingsTR->Object().IsActiveInHierarchy()) return std::nullopt;
    const RectTransform* rect = _btnSettingsTR->Object().GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    // The squash shrinks the button about its pivot; its box at rest is as large again about the same point.
    const Rect drawn = rect->WorldBounds();
    const float squash = _btnSettingsTR->Object().LocalScale().x;
    // At a scale of 0.9, a 170-unit button is drawn 153 wide, and 153 / 0.9 gives 170 back. A
    // scale of zero cannot be undone, so the box then stays as drawn.
    const float grow = squash > 0 ? 1 / squash : 1;
    const Vector2 pivot{drawn.x + rect->Pivot().x * drawn.width, drawn.y + rect->Pivot().y * drawn.height};
    const Vector2 size{drawn.width * grow, drawn.height * grow};
    // The outline is in the button's local units; the ratio of resting width to local width
    // converts it to the units of the bounds. The floor of 1 prevents a division by zero.
    const float outline = theme::kOutline * size.x / std::max(rect->LocalRect().width, 1.0f);
    return Rect{pivot.x - rect->Pivot().x * size.x - outline, pivot.y - rect->Pivot().y * size.y - outline,
                size.x + 2 * outline, size.y + 2 * outline};
}

void ScreenLayerSettingsButton::OnBtnSettings() {
    ScreenFacade* facade = ScreenFacade::Instance();
    ScreenBase<>* settings = facade ? facade->FindScreen("ScreenPopupSettings") : nullptr;
    // A settings screen is found only through a facade, so the pointer is valid here. Pressing
    // again while the popup shows does nothing.
    if (settings && !settings->_pIsShowing()) facade->ShowPopupOverlay(settings);
}

void ScreenLayerSettingsButton::BuildLayout() {
    _isLayer = true;
    // At 120 it sorts over layers at the plain layer depth and stays under the covers at 900.
    _canvasUiScreenDepth = ScreenDepth::kLayer + 20;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    _btnSettingsTR = &theme::RoundButton(root, "SettingsTR", theme::kSky, "mingcute/settings-3-fill", 170);
    theme::Node(_btnSettingsTR->Object()).Pin({1, 1}, {-50, -65});
    _btnSettingsTR->_id = "SETTINGS";
    _btnSettingsMR = &theme::RoundButton(root, "SettingsMR", theme::kSky, "mingcute/settings-3-fill", 170);
    theme::Node(_btnSettingsMR->Object()).Pin({1, 0.5f}, {-50, 0});
    _btnSettingsMR->_id = "SETTINGS_MIDDLE";
    for (ProjectButton* button : {_btnSettingsTR, _btnSettingsMR})
        button->_OnClick.Subscribe(this, &ScreenLayerSettingsButton::OnBtnSettings);
}
