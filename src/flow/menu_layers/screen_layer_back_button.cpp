/*
 * Keeps one action for the back button and runs it on a press. Configure sets it, either directly
 * or through the two variants that wrap a given screen or a choice between map and home. The press
 * reaches the action through OnBtnBack, which BuildLayout subscribes to the button. A vertical
 * offset lasts until the layer has finished exiting.
 */
#include "flow/menu_layers/screen_layer_back_button.h"

#include "flow/home/screen_home.h"
#include "flow/map/screen_map.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/scene/scene_object.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/menu_layer_parts.h"
#include "ui/frame/screen_canvas.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/parts.h"

namespace {

void Show(ScreenBase<>* screen) {
    if (ScreenFacade* facade = ScreenFacade::Instance(); facade && screen) facade->ShowScreen(screen, false, true);
}

}  // namespace

void ScreenLayerBackButton::Configure(std::function<void()> action) {
    _onBackPressed = std::move(action);
    if (_btnBack) _btnBack->Object().SetActive(true);
}

void ScreenLayerBackButton::ConfigureShowScreen(ScreenBase<>* screen) {
    if (!screen) {
        if (_btnBack) _btnBack->Object().SetActive(false);
        return;
    }
    // The action may run long after this call, so it holds a Ref and not the bare pointer; once
    // the screen is gone, Show gets null and does nothing.
    Ref<ScreenBase<>> target(screen);
    Configure([target] { Show(target.Get()); });
}

void ScreenLayerBackButton::ConfigureShowHomeOrMapScreen() {
    // The choice is made at the press, not here, so it follows the history as it stands by then.
    Configure([] {
        // The screen before this one, as the main flow's history remembers it.
        ScreenMap* map = ScreenMap::_pInstance();
        ScreenFacade* facade = ScreenFacade::Instance();
        const ScreenBase<>* previous = nullptr;
        if (facade && facade->_pMainScreenFlow() && !facade->_pMainScreenFlow()->_pScreenHistory().empty())
            previous = facade->_pMainScreenFlow()->_pScreenHistory().back().Get();
        if (map && previous == map) {
            ScreenMap::_pCentreOnMarker(true);
            if (auto* cover = ScreenPopupTransition::_pInstance()) {
                cover->Configure(std::nullopt, [] { Show(ScreenMap::_pInstance()); }, true);
                // The facade needs no check: previous can equal a non-null map only when it was
                // read through the facade.
                facade->ShowPopupOverlay(cover);
            }
            return;
        }
        Show(ScreenHome::_pInstance());
    });
}

void ScreenLayerBackButton::SetYOffset(float offset) {
    if (!_btnBack) return;
    Vector3 position = _btnBack->Object().LocalPosition();
    _btnBack->Object().SetLocalPosition({position.x, offset, position.z});
}

void ScreenLayerBackButton::OnBtnBack() {
    if (_pIsTweening()) return;
    if (_onBackPressed) {
        // Runs a copy, because the action may itself call Configure, which would replace the
        // stored function while it is still executing.
        auto action = _onBackPressed;
        action();
    }
}

void ScreenLayerBackButton::OnScreenExitComplete() {
    ScreenBaseProject<ScreenLayerBackButton>::OnScreenExitComplete();
    SetYOffset(0);
}

void ScreenLayerBackButton::BuildLayout() {
    _isLayer = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 30;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // Below the info strip's corner, so that both show on the map.
    using Place = BackButtonPlace;
    auto holder = root.Child("Holder").Pin({0, 1}, {Place::kLeft, -Place::kTop}).Size(Place::kSize, Place::kSize);
    _btnBack = &theme::RoundButton(holder, "Back", theme::kCoral, "mingcute/left-fill", Place::kSize);
    _btnBack->_id = "BACK";
    _btnBack->_sound = ProjectButton::eSound::BACK;
    _btnBack->_isDeviceBackButtonHandler = true;
    _btnBack->_OnClick.Subscribe(this, &ScreenLayerBackButton::OnBtnBack);
}
