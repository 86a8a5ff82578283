// The credits and the two one-time prompts.
#include "flow/settings_popups/screen_popup_credits.h"

#include "content/profile/controller_player_profile.h"
#include "core/utilities/utils.h"
#include "flow/dialogs/front_end_links.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/home/screen_home.h"
#include "flow/settings_popups/screen_popup_notifications.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/noise.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/notifications/local_push_notifications_facade.h"
#include "services/sound/sound_facade.h"
#include "ui/screens/screen_facade.h"

// --- Credits ---

void ScreenPopupCredits::OnShowScreen() {
    ScreenBaseProject<ScreenPopupCredits>::OnShowScreen();
    // Starts below the resting place on each show, so a second viewing does not carry on from
    // where the last one ended.
    if (_rectTrans) _rectTrans->SetAnchoredPosition({0, -200});
    // The credits are the same for every player: always in English.
    if (_txtCredits) _txtCredits->SetText(ProjectLocalisationFacade::GetLocalisedText("Credits", "EN-GB"));
    _time = 0;
    if (SoundFacade* sound = SoundFacade::_pInstance()) {
        // Must be read before PlayMusic, or the id kept would be the credits' own track.
        // OnExitScreen plays it again.
        _lastMusicID = sound->GetCurrentPlayingMusic();
        sound->PlayMusic("MUSIC_CREDITS", 0.5f);
    }
}

void ScreenPopupCredits::OnUpdate() {
    ScreenBaseProject<ScreenPopupCredits>::OnUpdate();
    if (!_pIsShowing() || !_rectTrans) return;
    const float dt = static_cast<float>(Time::Delta());
    _time += dt;
    Vector2 position = _rectTrans->AnchoredPosition();
    position.y += 200 * dt;
    _rectTrans->SetAnchoredPosition(position);
    if (_rectTransBalloon) {
        // Time is slowed to 0.3 so that the balloon drifts gently. The axes sample the noise at
        // different offsets, 15 and 25, so they do not move in step. Noise between 0 and 1 becomes
        // -450 to 450 after the 0.5 shift and the 900 scale.
        const float t = static_cast<float>(0.3 * _time);
        _rectTransBalloon->SetAnchoredPosition(
            {(Noise::Perlin(t, t + 15) - 0.5f) * 900, (Noise::Perlin(t, t + 25) - 0.5f) * 900});
    }
    // For a column 1500 high the close comes at y = 1500 + 3424 = 4924. From -200 at 200 units a
    // second that takes 5124 / 200, about 25.6 seconds.
    if (IsPopupInteractable() && position.y - _rectTrans->SizeDelta().y >= kEndY) ClosePopup();
}

void ScreenPopupCredits::OnBtnContinue() {
    if (IsPopupInteractable()) ClosePopup();
}

void ScreenPopupCredits::OnDeviceBackButtonPressed(bool& isHandled) {
    // Claimed even when the popup is not interactable and OnBtnContinue ignores the press, so it
    // is not passed on as unhandled.
    isHandled = true;
    OnBtnContinue();
}

void ScreenPopupCredits::OnExitScreen() {
    ScreenBaseProject<ScreenPopupCredits>::OnExitScreen();
    if (SoundFacade* sound = SoundFacade::_pInstance(); sound && !_lastMusicID.empty())
        sound->PlayMusic(_lastMusicID, 0.5f);
}

// --- Notifications ---

void ScreenPopupNotifications::OnBtnYes() {
    if (!IsPopupInteractable()) return;
    // Either answer marks the prompt as shown; a tap ignored by the check above does not.
    ControllerPlayerProfile::_pHasShownNotificationsPopup(true);
    LocalPushNotificationsFacade::SetNotificationsEnabledByUser(true);
    ClosePopup();
}

void ScreenPopupNotifications::OnBtnNo() {
    if (!IsPopupInteractable()) return;
    // Records only that the question was put; the notification setting keeps its present value.
    ControllerPlayerProfile::_pHasShownNotificationsPopup(true);
    ClosePopup();
}

// --- Privacy ---

void ScreenPopupPrivacyPolicy::OnShowScreen() {
    ScreenBaseProject<ScreenPopupPrivacyPolicy>::OnShowScreen();
    std::string title = ProjectLocalisationFacade::GetLocalisedText("General.HiPlayer");
    // The three characters of the placeholder give way to the player's name. A translation without
    // it is shown unchanged.
    if (size_t at = title.find("{0}"); at != std::string::npos)
        title.replace(at, 3, ControllerPlayerProfile::_pPlayerName());
    if (_txtTitle) _txtTitle->SetText(title);
    _hasClickedAccept = false;
}

void ScreenPopupPrivacyPolicy::OnBtnPrivacyPolicy() {
    Utils::OpenURLWithPinPadIfChild(FrontEndLinks::PrivacyPage());
}

void ScreenPopupPrivacyPolicy::OnBtnAccept() {
    // The flag lets one accept through per showing, so a second tap cannot start another
    // transition; OnShowScreen clears it.
    if (_hasClickedAccept || !IsPopupInteractable()) return;
    _hasClickedAccept = true;
    // The landing screen is named before the transition to the front end is configured and shown,
    // so it is already in place when the state changes.
    ClosePopup([] {
        ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenHome::_pInstance());
        ScreenPopupTransition* cover = ScreenPopupTransition::_pInstance();
        ScreenFacade* facade = ScreenFacade::Instance();
        if (!cover || !facade) return;
        cover->Configure(eGameFlowState::FRONTEND, {}, true);
        facade->ShowPopupOverlay(cover);
    });
}
