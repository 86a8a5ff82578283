#include "tutorial/modules/ftue_modules_power_up.h"

#include "content/config/global_defines.h"
#include "content/config/round_enums.h"
#include "content/profile/controller_player_profile.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/network_game.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/modules/ftue_lesson_tools.h"
#include "tutorial/presentation/ftue_speech.h"
#include "ui/buttons/project_button.h"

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
    if (popup && _lesson.clearsChoice) popup->ForcePowerUpSelect(-1);
    co_await Seconds(0.3);
    RectTransform* anchor = ScreenPopupLevelInfo::_pTransFtue();
    // Hung higher than the other level popup lessons, so that the power-up it asks for shows below it.
    FtueSpeech::Show(anchor ? &anchor->Object() : nullptr, {0, kBubbleLift}, _lesson.introText, 50, 900, false, false);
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

bool FtueModulePowerUpGameplay::CanStart() {
    const eLevelType shown = ScreenPopupLevelInfo::_pLevelType();
    return ControllerPermissions::CheckPermission(_lesson.feature) && IsChosen(_lesson.powerUpId) &&
           LessonTools::IsShowing<ScreenGame>() && !NetworkGame::_pExists() &&
           ControllerRound::_pGameMode() == eGameMode::SINGLE_PLAYER_STORY &&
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
    LessonTools::OpenPopup(50, {0, -600}, {{_lesson.gameplayText, eFtueCharacter::TAMSI_STANDARD}});
    co_await Seconds(0.5);
    _finger = ShowFtueFinger("POWERUP_BUTTON_GAME", {-80, -80}, -90, eFtueFingerMode::POINTER);
    co_await Until([] { return ScreenPopupFtue::IsExitingOrExited(); });
    LessonTools::Dismiss(_finger);
    co_await Until([] { return LessonTools::PopupGone(); });
    LessonTools::HoldRound(false);
    Finish();
}
