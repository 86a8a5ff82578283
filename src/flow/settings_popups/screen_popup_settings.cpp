/*
 * Drives the settings popup in the front end and during a round. On show it loads volumes,
 * vibration, notifications and player details into the controls, keeps the starting values, picks
 * the rows that suit the game state and fits the panel to them. Controls then act at once, so
 * closing has nothing to save: it only compares the present values with the starting ones and
 * reports the differences. In offline rounds showing also stops time and hides the cards, and both
 * are undone when the exit completes. Leaving a game goes through a transition to a landing screen
 * chosen by game mode.
 */
#include "flow/settings_popups/screen_popup_settings.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/config/chapter.h"
#include "content/lessons/lesson_hooks.h"
#include "content/profile/controller_player_profile.h"
#include "core/device_helpers/haptic_manager.h"
#include "core/utilities/utils.h"
#include "flow/dialogs/front_end_links.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/game_flow/round_hooks.h"
#include "flow/map/screen_map.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/notifications/local_push_notifications_facade.h"
#include "services/sound/sound_facade.h"
#include "services/sound/sound_volume_handler.h"
#include "social/shared/online_match_hooks.h"
#include "social/sign_in/us_authentication_controller.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/loading/kelvor_build_info.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/palette.h"
#include "ui/widgets/name_entry_validator.h"

#include <algorithm>

namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ShowPopup(std::string_view name) {
    ScreenFacade* facade = ScreenFacade::Instance();
    if (ScreenBase<>* popup = facade ? facade->FindScreen(name) : nullptr) facade->ShowPopupOverlay(popup);
}

// Local multiplayer is not among these, so opening the settings there neither stops time nor hides
// the cards.
bool IsOfflineRoundMode(eGameMode mode) {
    return mode == eGameMode::SINGLE_PLAYER_STORY || mode == eGameMode::SEASON_EVENT || mode == eGameMode::MINI_GAME;
}

}  // namespace

// The field's handlers are attached at registration and not on show, since subscribing on each
// show would stack up handlers and save a name several times.
void ScreenPopupSettings::OnRegisterScreen() {
    ScreenBaseProject<ScreenPopupSettings>::OnRegisterScreen();
    if (_txtPlayerName) {
        _txtPlayerName->_OnEndEdit.Subscribe(*this, [this](const std::string& text) { OnTxtPlayerNameEndEdit(text); });
        _txtPlayerName->_OnSelect.Subscribe(*this, [this] { OnNameSelect(); });
        _txtPlayerName->_OnValueChanged.Subscribe(*this, [this](const std::string&) { OnNameChanged(); });
    }
}

// --- Pausing ---

bool ScreenPopupSettings::HidesCards() {
    // Unlike IsPausingRound this does not ask whether the table is showing, so the two can differ
    // when no round is on screen.
    return !OnlineMatchHooks::InNetworkMatch() && IsOfflineRoundMode(RoundHooks::Get().gameMode());
}

bool ScreenPopupSettings::IsPausingRound() {
    // The memory game plays on its own screen rather than the table, and pauses all the same.
    const RoundHooks& round = RoundHooks::Get();
    const bool onTable = round.tableShowing();
    const bool inMiniGame = round.miniGameRunning();
    return (onTable || inMiniGame) && !OnlineMatchHooks::InNetworkMatch() && IsOfflineRoundMode(round.gameMode());
}

void ScreenPopupSettings::SetGamePausedIfRequired(bool paused) {
    // Pausing and resuming pass the same test, so the time scale is left alone in network matches,
    // in local multiplayer and outside a round.
    if (!IsPausingRound()) return;
    const bool roundActive = RoundHooks::Get().roundActive() || RoundHooks::Get().miniGameRunning();
    // Time stops only if there is something running to stop. A pause asked for while neither the
    // round nor a mini-game is active sets the scale to 1.
    Time::SetScale(paused && roundActive ? 0.0f : 1.0f);
}

// --- Showing ---

void ScreenPopupSettings::OnShowScreen() {
    ScreenBaseProject<ScreenPopupSettings>::OnShowScreen();
    // The defaults stand in when there is no volume handler to overwrite them.
    float music = SoundVolumeHandler::MUSIC_INITIAL_VOLUME, sfx = SoundVolumeHandler::SFX_INITIAL_VOLUME;
    if (SoundVolumeHandler* volumes = SoundVolumeHandler::_pInstance()) volumes->GetVolumeSliderValues(music, sfx);
    if (_sliderMusicVolume) {
        // The range goes first so that the value is placed against the right maximum.
        _sliderMusicVolume->SetRange(0, SoundVolumeHandler::_pMusicMaxVolume());
        _sliderMusicVolume->SetValue(music, false);
    }
    if (_sliderSfxVolume) {
        _sliderSfxVolume->SetRange(0, SoundVolumeHandler::_pSfxMaxVolume());
        _sliderSfxVolume->SetValue(sfx, false);
    }
    // The starting values that OnBtnClose compares with to decide what to report.
    _initialMusicVolume = music;
    _initialSfxVolume = sfx;
    _notificationsEnabled = LocalPushNotificationsFacade::_pIsNotificationsEnabledByUser();
    _initialNotificationsToggle = _notificationsEnabled;
    _initialVibrateToggle = HapticManager::IsActive();
    // Must come before ShowRows, whose resize counts only the active rows.
    SetActive(_rowVibration, true);
    // The knob jumps straight to its place, as nothing has been switched yet.
    UpdateSwitch(_initialVibrateToggle, false);
    SetGamePausedIfRequired(true);
    if (_txtVersion) _txtVersion->SetText("V." + KelvorBuildInfo::_pBundleVersion());
    SetActive(_hideButton, false);
    SetActive(_tickBoxNotifications, _notificationsEnabled);
    ShowRows();
    if (_txtPlayerName) _txtPlayerName->SetText(ControllerPlayerProfile::_pPlayerName());
    // Said for what it is, so that the id a friend or support asks for does not read as a build's code.
    if (_txtPlayerID) {
        std::string id = ProjectLocalisationFacade::GetLocalisedText("Settings.PlayerID");
        if (const size_t at = id.find("{0}"); at != std::string::npos)
            id.replace(at, 3, UsAuthenticationController::_pPlayerID());
        _txtPlayerID->SetText(id);
    }
    // Matched by settingsShown(false) in OnScreenExitComplete, under the same test.
    if (HidesCards()) RoundHooks::Get().settingsShown(true);
}

void ScreenPopupSettings::ShowRows() {
    const bool inGame = ControllerGameFlow::_pIsInGame();
    const bool setUp = ControllerPlayerProfile::_pPlayerSetup();
    const bool onboarding = ControllerGameFlow::_pGameFlowState() == eGameFlowState::ONBOARDING;
    const bool ftue = LessonHooks::Get().isRunning();
    // The conditions differ from row to row. Notifications stay hidden during onboarding but not
    // during a lesson, credits and privacy the other way round, and the advanced settings are
    // hidden in both.
    SetActive(_rowNotifications, !inGame && setUp && !onboarding);
    // Hidden while a lesson runs, so a lesson cannot be left from here.
    SetActive(_rowLeaveGame, inGame && !ftue);
    SetActive(_rowLeaveStory, false);
    SetActive(_rowAdvancedSettings, !inGame && setUp && !onboarding && !ftue);
    SetActive(_rowCredits, !inGame && setUp && !ftue);
    SetActive(_rowPrivacy, !inGame && setUp && !ftue);
    SetActive(_goPlayerName, !inGame && setUp);
    SetActive(_goPlayerID, setUp);
    // Comes last because it measures the rows by the active flags set above.
    SizeToRows();
}

void ScreenPopupSettings::SizeToRows() {
    if (!_rectRows || !_rectPopup) return;
    // The panel holds the title, the showing rows and the foot, with no empty band between the last row and the
    // foot: a row whose every part is hidden (the buttons' row in a round) takes no room either.
    constexpr float kAboveRows = 160, kSpacing = 26, kFoot = 230;
    const SceneObject& column = _rectRows->Object();
    float rows = 0;
    int shown = 0;
    for (size_t i = 0; i < column.ChildCount(); ++i) {
        const SceneObject& row = column.Child(i);
        if (!row.IsActiveSelf()) continue;
        // A row with no children counts as filled in its own right; one with children counts only
        // if at least one of them is active. The loop below stops at the first it finds.
        bool holds = row.ChildCount() == 0;
        for (size_t j = 0; j < row.ChildCount() && !holds; ++j) holds = row.Child(j).IsActiveSelf();
        if (!holds) continue;
        rows += row.GetComponent<RectTransform>()->SizeDelta().y;
        ++shown;
    }
    // Three rows of 170 give 160 + 510 + 26 * 2 + 230 = 952. The max keeps an empty column from
    // subtracting a gap.
    const float height = kAboveRows + rows + kSpacing * static_cast<float>(std::max(shown - 1, 0)) + kFoot;
    _rectPopup->SetSizeDelta({_rectPopup->SizeDelta().x, height});
}

void ScreenPopupSettings::OnScreenExitComplete() {
    ScreenBaseProject<ScreenPopupSettings>::OnScreenExitComplete();
    // Time restarts only once the popup has gone, so the round does not run on behind it while it
    // is still leaving.
    SetGamePausedIfRequired(false);
    if (HidesCards()) RoundHooks::Get().settingsShown(false);
}

void ScreenPopupSettings::OnUpdate() {
    ScreenBaseProject<ScreenPopupSettings>::OnUpdate();
    if (!_txtPlayerName) return;
    // Looked up every frame, but the field and its colour are touched only when the answer
    // changes. While a name update is under way the field is locked and its text faded to half.
    const bool interactable = !UsAuthenticationController::_pIsUpdatingPlayerName();
    if (interactable == _nameFieldInteractable) return;
    _nameFieldInteractable = interactable;
    _txtPlayerName->SetInteractable(interactable);
    if (_txtPlayerNameText) _txtPlayerNameText->SetColor(theme::kInk.WithAlpha(interactable ? 1.0f : 0.5f));
}

// --- The switch ---

void ScreenPopupSettings::UpdateSwitch(bool on, bool animate) {
    const Color onColour = theme::kWhite, offColour = theme::kInk.WithAlpha(0.5f);
    if (RectTransform* knob = _rectTransVibration.Get()) {
        // Starts from the present position so that only x changes and the knob keeps its height.
        Vector2 to = knob->AnchoredPosition();
        to.x = on ? SWITCH_ON_X : SWITCH_OFF_X;
        // Ends a slide still under way, or a quick second tap would leave two tweens pulling the
        // knob in opposite directions.
        Tweens::Kill(*knob);
        // The slide runs on unscaled time because this popup may have set the time scale to 0, at
        // which a scaled tween would never move.
        if (animate)
            Tweens::AnchorPosition(*knob, to, 0.0675).SetUnscaled(true);
        else
            knob->SetAnchoredPosition(to);
    }
    // The word on the knob's side turns white and the other fades to half-strength ink, so exactly
    // one of the two stands out.
    if (_txtVibrateOn) _txtVibrateOn->SetColor(on ? onColour : offColour);
    if (_txtVibrateOff) _txtVibrateOff->SetColor(on ? offColour : onColour);
    SetActive(_goVibrationOffTrack, !on);
}

// --- Controls ---

void ScreenPopupSettings::OnSliderMusicChanged(float value) {
    if (SoundVolumeHandler* volumes = SoundVolumeHandler::_pInstance()) volumes->SetMusicVolume(value);
}

void ScreenPopupSettings::OnSliderSfxChanged(float value) {
    if (SoundVolumeHandler* volumes = SoundVolumeHandler::_pInstance()) volumes->SetSFXVolume(value);
}

void ScreenPopupSettings::OnSliderRelease() {
    PlaySFX("GUI_SLIDER_RELEASE");
}

void ScreenPopupSettings::OnBtnVibrate() {
    if (!IsPopupInteractable()) return;
    HapticManager::ToggleVibrate();
    // Asks for the state again after the toggle, so the switch shows what the haptic manager
    // really holds.
    UpdateSwitch(HapticManager::IsActive(), true);
    PlaySFX("GUI_SWITCH");
}

void ScreenPopupSettings::OnBtnNotifications() {
    if (!IsPopupInteractable()) return;
    // Flips the stored setting, not the local copy, so a change made elsewhere since the popup
    // opened is respected. The copy is kept for the report on closing.
    _notificationsEnabled = !LocalPushNotificationsFacade::_pIsNotificationsEnabledByUser();
    LocalPushNotificationsFacade::SetNotificationsEnabledByUser(_notificationsEnabled);
    SetActive(_tickBoxNotifications, _notificationsEnabled);
    // Using the tick box settles the question, so the separate prompt is marked as shown whichever
    // way it was set.
    ControllerPlayerProfile::_pHasShownNotificationsPopup(true);
}

void ScreenPopupSettings::OnNameSelect() {
    PlaySFX("GUI_SWITCH");
}

void ScreenPopupSettings::OnNameChanged() {
    PlaySFX("GUI_CLICK");
}

void ScreenPopupSettings::OnTxtPlayerNameEndEdit(const std::string& text) {
    // The validator's verdict decides, not the text passed in: a valid name is saved and an
    // invalid one only plays the animation. Without a validator nothing is saved.
    if (_playerNameValidator && _playerNameValidator->_pIsNameValid())
        ControllerPlayerProfile::_pPlayerName(text);
    else if (_playerNameValidator)
        _playerNameValidator->DoInvalidAnim();
}

void ScreenPopupSettings::OnBtnCredits() {
    ShowPopup("ScreenPopupCredits");
}

void ScreenPopupSettings::OnBtnPrivacyPolicy() {
    Utils::OpenURLWithPinPadIfChild(FrontEndLinks::PrivacyPage());
}

void ScreenPopupSettings::OnBtnAdvancedSettings() {
    ShowPopup("ScreenPopupAdvancedSettings");
}

void ScreenPopupSettings::OnBtnClose() {
    if (!IsPopupInteractable()) return;
    // Seeded with the starting values, so that without a volume handler the comparison below finds
    // no change and sends nothing.
    float music = _initialMusicVolume, sfx = _initialSfxVolume;
    if (SoundVolumeHandler* volumes = SoundVolumeHandler::_pInstance()) volumes->GetVolumeSliderValues(music, sfx);
    const bool vibrate = HapticManager::IsActive();
    const bool notifications = _notificationsEnabled;
    // Copied into locals because [=] would capture this for a member, not its value, and the
    // callback would then read whatever the fields hold when it runs.
    const float initialMusic = _initialMusicVolume, initialSfx = _initialSfxVolume;
    const bool initialVibrate = _initialVibrateToggle, initialNotifications = _initialNotificationsToggle;
    // Compares the end with the start and ignores the steps between, so a switch flipped twice
    // reports nothing.
    ClosePopup([=] {
        if (music != initialMusic) ProjectAnalyticsFacade::OnVolumeMusic(music);
        if (sfx != initialSfx) ProjectAnalyticsFacade::OnVolumeSfx(sfx);
        if (vibrate != initialVibrate) ProjectAnalyticsFacade::OnVibrateToggle(vibrate);
        if (notifications != initialNotifications)
            ProjectAnalyticsFacade::OnLocalPushNotificationsToggle(notifications);
    });
}

void ScreenPopupSettings::OnBtnLeaveGame() {
    // Nothing is left yet: LeaveCurrentGame runs only if the player answers yes, and no action is
    // given for the other answer.
    if (!IsPopupInteractable()) return;
    ScreenPopupDialogue::ShowYesNo(
        ProjectLocalisationFacade::GetLocalisedText("Quit.Match.Title"),
        "<size=135%>" + ProjectLocalisationFacade::GetLocalisedText("Quit.Match.Body"), [] { LeaveCurrentGame(); }, {},
        false, true, ScreenPopupDialogue::eFont::PASSION_ONE);
}

void ScreenPopupSettings::OnBtnLeaveStory() {
    ScreenMap::_pCentreOnMarker(false);
    if (ScreenPopupTransition* cover = ScreenPopupTransition::_pInstance()) {
        // Clearing the popups is handed to the transition as its callback, not done here, where
        // the settings are still on show.
        cover->Configure(eGameFlowState::FRONTEND, [] { ScreenBaseProject<>::KillPopUps(); }, true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
}

void ScreenPopupSettings::LeaveCurrentGame() {
    ScreenPopupTransition* cover = ScreenPopupTransition::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    // Checked before anything is altered, so that without a transition to show the round goes on
    // untouched.
    if (!cover || !facade) return;
    const RoundHooks& round = RoundHooks::Get();
    const eGameMode mode = round.gameMode();
    // Sets the landing screen only if the named one is found; otherwise the earlier choice stands.
    auto land = [](std::string_view name) {
        ScreenFacade* screens = ScreenFacade::Instance();
        if (ScreenBase<>* screen = screens ? screens->FindScreen(name) : nullptr)
            ControllerGameFlow::_pScreenToLandOnFrontEnd(screen);
    };
    // Tested before the mode, so in a network match the mode does not matter and no round is
    // stopped in this method.
    if (OnlineMatchHooks::InNetworkMatch()) {
        // A match from automatic matchmaking lands on the online hub, where there is one.
        land("ScreenHome");
        // Overrides the home screen set just above. If the online screen is not found, land does
        // nothing and home remains.
        if (OnlineMatchHooks::PlayingOnlineAnonymous()) land("ScreenOnline");
    } else if (mode == eGameMode::LOCAL_MULTIPLAYER || mode == eGameMode::SEASON_EVENT) {
        land(mode == eGameMode::LOCAL_MULTIPLAYER ? "ScreenGameSetup" : "ScreenEventSeasonHome");
        round.stopRound();
    } else if (mode == eGameMode::SINGLE_PLAYER_STORY || mode == eGameMode::MINI_GAME) {
        // Turned off before landing, so the map does not centre on its marker after a quit.
        ScreenMap::_pCentreOnMarker(false);
        land("ScreenMap");
        // Leaving a mini-game ends it as well as the round.
        if (mode == eGameMode::MINI_GAME) round.endMiniGame();
        round.stopRound();
        const Chapter* chapter = ScreenMap::_pChapter();
        // The level and the matches are read after stopRound, so those hooks must still give the
        // round's figures at that point. With no chapter the id is sent empty.
        ProjectAnalyticsFacade::OnMapLevelQuit(round.levelNumber(), chapter ? chapter->_pID() : "",
                                               round.player1Matches());
    }
    cover->Configure(eGameFlowState::FRONTEND, {}, true);
    round.sendQuitAnalytics();
    // The popup may have stopped time. The scale is set directly because SetGamePausedIfRequired
    // does nothing once its test for a showing offline round fails, which stopping the round could
    // cause.
    Time::SetScale(1);
    facade->ShowPopupOverlay(cover);
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->FadeMusicOut(0.5f);
}
