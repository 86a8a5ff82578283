/*
 * Runs the home screen: it lays out Quibby and the meadow on each showing, animates Quibby each
 * frame and opens what the buttons lead to. Showing the screen subscribes to friend invites and
 * permissions, which both refresh the friends button, and leaving it unsubscribes. The time of
 * showing also starts the period after which the breathing in OnUpdate comes to rest. Screens
 * reached from here are looked up by name, and a button does nothing when its screen is not found.
 */
#include "flow/home/screen_home.h"

#include "services/localisation/project_localisation_facade.h"
#include "services/remote_config/remote_config_facade.h"
#include "ui/frame/screen_popup_dialogue.h"

#include "content/permissions/controller_permissions.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/tweens.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/parallax/parallax_manager.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>
#include <cmath>
#include "social/friends/vorn_friends_manager.h"
#include "social/sign_in/us_authentication_controller.h"

namespace {

// Quibby's breath, in radians of its wave a second: a breath in and out every 2.6 seconds.
constexpr float kBreathRate = 2.4f;
// Quibby breathes while the player is about. Once nothing has been touched for this long, the breath under way ends
// and Quibby stands still until the next touch, so that a home screen left alone changes no pixel.
constexpr double kBreathingUnwatchedSeconds = 6;

}  // namespace

// The flag is handed out by reference, so it can be read and set through the same call; it starts
// false.
bool& ScreenHome::DoIntroZoom() {
    static bool zoom = false;
    return zoom;
}

void ScreenHome::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenHome>::OnNewScreensRegistered();
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) AddLayer(settings);
    if (auto* strip = ScreenLayerPlayerInfoStrip::_pInstance()) AddLayer(strip);
    if (auto* navigation = ScreenLayerNavigation::_pInstance()) AddLayer(navigation);
}

void ScreenHome::OnShowScreen() {
    ScreenBaseProject<ScreenHome>::OnShowScreen();
    VornFriendsManager::_OnInvitesChanged().Subscribe(*this, [this] { RefreshPlayWithFriends(); });
    ControllerPermissions::_OnPermissionsChanged().Subscribe(*this, [this] { RefreshPlayWithFriends(); });
    // The events tell only of later changes, so the button takes its present state here.
    RefreshPlayWithFriends();
    _shownAt = Time::Realtime();
    // A landscape window is shorter but wider: Quibby stands on the meadow beside the buttons there.
    if (_quibby)
        if (auto* rect = _quibby->GetComponent<RectTransform>()) {
            // Without a frame the portrait layout is used, and a square window counts as portrait
            // too. The layout is chosen at showing, not in OnUpdate.
            const CanvasFrame* frame = _pUiCamera();
            const bool landscape = frame && frame->pixelWidth > frame->pixelHeight;
            rect->SetSizeDelta(landscape ? Vector2(800, 800) : Vector2(900, 900));
            rect->SetAnchoredPosition(landscape ? Vector2(-1000, -720) : Vector2(0, -30));
        }
    if (_parallaxManager) {
        // The layer at the focal distance holds still; the first landing zooms the meadow in from closer up.
        _parallaxManager->SetDriftEnabled(false, 0);
        if (_pDoIntroZoomOnNextShowScreen()) {
            _parallaxManager->_pFocalDist(0);
            // The callback holds a Ref and tests it, because the manager may be gone by the time
            // the zoom calls back. It brings the focal distance to the same 0.75 that the plain
            // landing sets at once.
            Ref<ParallaxManager> manager(_parallaxManager);
            _parallaxManager->Zoom(0.5f, 0, 3, Ease::OutCubic, [manager] {
                if (manager) manager->_pFocalDist(0.75f);
            });
        } else {
            _parallaxManager->Zoom(0, 0, Ease::Linear);
            _parallaxManager->_pZoom(0);
            _parallaxManager->_pFocalDist(0.75f);
        }
    }
    // Cleared on each showing, even without a parallax manager, so one request gives at most one
    // intro zoom.
    _pDoIntroZoomOnNextShowScreen(false);
}

void ScreenHome::ShowMascot(bool shown) {
    if (_quibby) _quibby->SetActive(shown);
}

void ScreenHome::ShowLogo(bool shown) {
    if (_logo) _logo->SetActive(shown);
}

float ScreenHome::_pParallaxZoom() const {
    return _parallaxManager ? _parallaxManager->_pZoom() : 0;
}

void ScreenHome::OnExitScreen() {
    ScreenBaseProject<ScreenHome>::OnExitScreen();
    VornFriendsManager::_OnInvitesChanged().UnsubscribeAll(*this);
    ControllerPermissions::_OnPermissionsChanged().UnsubscribeAll(*this);
}

void ScreenHome::RefreshPlayWithFriends() {
    if (!_btnPlayWithFriends) return;
    VornFriendsManager* friends = VornFriendsManager::_pInstance();
    // The count is kept up to date even while the permission hides the button; without a friends
    // manager it is zero.
    _btnPlayWithFriends->_pNotificationCount(friends ? friends->GetNumInvitesRecieved() : 0);
    _btnPlayWithFriends->Object().SetActive(ControllerPermissions::CheckPermission(eFeature::NAVIGATION_ONLINE));
}

void ScreenHome::OnUpdate() {
    ScreenBaseProject<ScreenHome>::OnUpdate();
    if (!_quibby) return;
    // The later of the showing and the last input counts, so an old touch from another screen
    // cannot make Quibby rest as soon as this one opens.
    const double watched = std::max(_shownAt, Input::LastInputSeconds().value_or(_shownAt));
    const bool unwatched = Time::Realtime() - watched >= kBreathingUnwatchedSeconds;
    // At rest nothing is written to the scale. The first frame after a touch passes this test and
    // breathes on from the start of the wave.
    if (_resting && unwatched) return;
    _resting = false;
    const float before = _breath * kBreathRate;
    _breath += static_cast<float>(Time::UnscaledDelta());
    const float phase = _breath * kBreathRate;
    // A breath ends where the wave passes naught, every half turn; there Quibby stands at its own size.
    constexpr float kHalfTurn = 3.14159265f;
    // Stopping the moment the six seconds are over could freeze Quibby in mid-breath, so the rest
    // waits for the frame that crosses a half turn. With _breath going from 1.30 to 1.32 the phase
    // goes from 3.12 to 3.17, its count of half turns from 0 to 1, and Quibby stops. Setting
    // _breath to 0 lets the next breath begin at the same size, without a jump.
    if (unwatched && std::floor(phase / kHalfTurn) != std::floor(before / kHalfTurn)) {
        _breath = 0;
        _resting = true;
        _quibby->SetLocalScale(Vector3(1, 1, 1));
        return;
    }
    // Width and height move against each other: at the wave's top Quibby is 1.015 wide and 0.98
    // high, at its bottom 0.985 wide and 1.02 high.
    const float wave = std::sin(phase);
    _quibby->SetLocalScale(Vector3(1 + 0.015f * wave, 1 - 0.02f * wave, 1));
}

void ScreenHome::OnDeviceBackButtonPressed(bool& isHandled) {
    ScreenBaseProject<ScreenHome>::OnDeviceBackButtonPressed(isHandled);
    if (isHandled) return;
    // Claimed before the dialogue opens, so the press counts as handled whatever the player
    // answers. Yes runs the quit hook only if one is set.
    isHandled = true;
    ScreenPopupDialogue::ShowYesNo(ProjectLocalisationFacade::GetLocalisedText("Quit.App.Title"),
                                   "<size=135%>" + ProjectLocalisationFacade::GetLocalisedText("Quit.App.Body"),
                                   [] {
                                       if (auto& quit = RemoteConfigFacade::QuitApp()) quit();
                                   },
                                   {});
}

void ScreenHome::OnBtnStory() {
    auto* cover = ScreenPopupTransition::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!cover || !facade) return;
    // The cover is configured before it is shown, and the change of screen is left to its
    // callback. That runs later, so it looks the facade up again instead of capturing the pointer.
    cover->Configure(
        std::nullopt,
        [] {
            ScreenFacade* screens = ScreenFacade::Instance();
            if (ScreenBase<>* select = screens ? screens->FindScreen("ScreenChapterSelect") : nullptr)
                screens->ShowScreen(select, false, true);
        },
        true);
    facade->ShowPopupOverlay(cover);
}

void ScreenHome::OnBtnPlayOnline() {
    // A failed sign-in check ends the press here, before any screen is looked up.
    if (!UsAuthenticationController::CheckActiveAndValid(true)) return;
    if (ScreenFacade* facade = ScreenFacade::Instance())
        if (ScreenBase<>* hub = facade->FindScreen("ScreenOnline")) facade->ShowScreen(hub, false, true);
}

void ScreenHome::OnBtnPlayWithFriends() {
    const CanvasFrame* frame = _pUiCamera();
    const bool landscape = frame && frame->pixelWidth > frame->pixelHeight;
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!facade) return;
    // The wide layout goes straight to party play and so checks the sign-in first; the portrait
    // popup opens without that check.
    if (landscape) {
        if (!UsAuthenticationController::CheckActiveAndValid(true)) return;
        if (ScreenBase<>* popup = facade->FindScreen("ScreenPopupPartyPlay")) facade->ShowPopupOverlay(popup);
    } else if (ScreenBase<>* popup = facade->FindScreen("ScreenPopupPlayWithFriends")) {
        facade->ShowPopupOverlay(popup);
    }
}
