#include "tutorial/modules/ftue_modules_power_up.h"

#include "content/config/global_defines.h"
#include "content/config/round_enums.h"
#include "content/profile/controller_player_profile.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "gameplay/layers/screen_layer_game_progress_bars.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/network_game.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/modules/ftue_lesson_tools.h"
#include "tutorial/presentation/ftue_speech.h"
#include "tutorial/presentation/screen_popup_ftue.h"
#include "ui/buttons/project_button.h"

#include <algorithm>
#include <limits>

namespace {

void GrantOneIfNone(const char* powerUpId) {
    if (ControllerPlayerProfile::GetPowerUpCount(powerUpId) <= 0)
        ControllerPlayerProfile::IncreasePowerUpCount(powerUpId, 1);
}

bool IsChosen(const char* powerUpId) {
    return ControllerPlayerProfile::_pSelectedPowerUp() == GlobalDefines::GetIndexOfPowerUp(powerUpId);
}

bool LevelPopupIsOpen() {
    return LessonTools::IsShowing<ScreenPopupLevelInfo>() && !ScreenPopupLevelInfo::_pExitingOrClosed();
}

}  // namespace

// --- On the level popup ---

bool FtueModulePowerUpIntroduction::CanStart() {
    return ControllerPermissions::CheckPermission(_lesson.feature) && LevelPopupIsOpen() &&
           ScreenPopupLevelInfo::_pLevelType() != eLevelType::MINI_GAME;
}

Routine FtueModulePowerUpIntroduction::Module() {
    DisableAllButtonsExcept(_lesson.choiceButtonId);
    GrantOneIfNone(_lesson.powerUpId);
    ScreenPopupLevelInfo* popup = ScreenPopupLevelInfo::_pInstance();
    if (popup) popup->SetCharactersEnabled(false, false, true);
    LessonTools::StandBesideTheLevelPopup();
    if (popup && _lesson.clearsChoice) popup->ForcePowerUpSelect(-1);
    co_await Seconds(0.3);
    RectTransform* anchor = ScreenPopupLevelInfo::_pTransFtue();
    // Below the popup as the other level popup lessons, clear of the goal and of the power-up it asks for.
    LessonTools::HangBelowTheLevelPopup(
        FtueSpeech::Show(anchor ? &anchor->Object() : nullptr, {0, 0}, _lesson.introText, 50, 900, false, false));
    _finger = ShowFtueFinger(_lesson.choiceButtonId, {20, -20}, 0, eFtueFingerMode::TAMSI_CLICK);
    const char* powerUp = _lesson.powerUpId;
    // The popup may go without a choice (the window closing): the lesson lets go and is given again.
    co_await Until([powerUp] { return IsChosen(powerUp) || ScreenPopupLevelInfo::_pExitingOrClosed(); });
    LessonTools::Dismiss(_finger);
    EnableAllButtons();
    co_await Until([] { return ScreenPopupLevelInfo::_pExitingOrClosed(); });
    if (ScreenPopupLevelInfo::_pPlay())
        Finish();
    else
        StopAndReset();
}

// --- In the round ---

Vector2 FtueModulePowerUpGameplay::PopupOffset() {
    Vector2 offset{0, -600};
    auto* bars = ScreenLayerGameProgressBars::_pInstance();
    const SceneObject* bar = bars ? bars->_pSliderStarProgressBar() : nullptr;
    if (!bar || !bar->IsActiveInHierarchy() || !UiSystem::Exists()) return offset;
    // The round may have come up this very frame, before its first layout placed the bar.
    UiSystem::Current().Layout();
    // The stars at the bar's thresholds stand taller than the bar.
    float top = -std::numeric_limits<float>::infinity();
    for (const RectTransform* rect : bar->GetComponentsInChildren<RectTransform>()) {
        const Rect shown = rect->WorldBounds();
        top = std::max(top, shown.y + shown.height);
    }
    // So do the player's name ribbon and picture beside the bar, where they stand under her.
    const ScreenLayerPlayerGamePanels* panels = ScreenLayerPlayerGamePanels::_pInstance();
    if (const PlayerGamePanel* player = panels ? panels->_pPlayer1GamePanel() : nullptr) {
        constexpr float kLeft = ScreenPopupFtue::kCharacterX - ScreenPopupFtue::kCharacterHalfWidth;
        constexpr float kRight = ScreenPopupFtue::kCharacterX + ScreenPopupFtue::kCharacterHalfWidth;
        for (const SceneObject* part :
             {player->_pRibbon(), player->_pProfilePic() ? &player->_pProfilePic()->Object() : nullptr}) {
            if (!part || !part->IsActiveInHierarchy()) continue;
            const Rect shown = part->GetComponent<RectTransform>()->WorldBounds();
            if (shown.x < kRight && shown.x + shown.width > kLeft) top = std::max(top, shown.y + shown.height);
        }
    }
    const float feet = ScreenPopupFtue::kCharacterY - ScreenPopupFtue::kCharacterHalfHeight;
    offset.y = std::max(offset.y, top - feet);
    return offset;
}

bool FtueModulePowerUpGameplay::CanStart() {
    if (!ControllerPermissions::CheckPermission(_lesson.feature) || !IsChosen(_lesson.powerUpId) ||
        !LessonTools::IsShowing<ScreenGame>())
        return false;
    // The level popup is asked only once a round shows: asking builds it.
    const eLevelType shown = ScreenPopupLevelInfo::_pLevelType();
    return !NetworkGame::_pExists() && ControllerRound::_pGameMode() == eGameMode::SINGLE_PLAYER_STORY &&
           ControllerRound::_pState() == ControllerRound::eState::WAIT_COUNTDOWN && shown != eLevelType::BOSS &&
           shown != eLevelType::MINI_GAME && ScreenGame::IsPowerUpButtonVisible();
}

Routine FtueModulePowerUpGameplay::Module() {
    ControllerFtue::CompleteModule(*this);
    _pAllowsDeviceBackButtonDuringFtue(true);
    GrantOneIfNone(_lesson.powerUpId);
    DisableAllButtonsExcept("FTUE_CLOSE");
    co_await Until(
        [] { return ControllerRound::_pState() == ControllerRound::eState::WAIT_CLICK || LessonTools::RoundGone(); });
    // Recorded already: a round left before its first pair simply ends the lesson.
    if (LessonTools::RoundGone()) co_return Finish();
    LessonTools::HoldRound(true);
    LessonTools::OpenPopup(50, PopupOffset(), {{_lesson.gameplayText, eFtueCharacter::TAMSI_STANDARD}});
    co_await Seconds(0.5);
    _finger = ShowFtueFinger("POWERUP_BUTTON_GAME", {-80, -80}, -90, eFtueFingerMode::POINTER);
    co_await Until([] { return ScreenPopupFtue::IsExitingOrExited(); });
    LessonTools::Dismiss(_finger);
    co_await Until([] { return LessonTools::PopupGone(); });
    LessonTools::HoldRound(false);
    Finish();
}
