#include "tutorial/modules/ftue_modules_round_bonus.h"

#include "content/config/round_enums.h"
#include "content/permissions/controller_permissions.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "gameplay/cards/card.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/network_game.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "tutorial/modules/ftue_lesson_tools.h"
#include "tutorial/presentation/ftue_speech.h"
#include "ui/buttons/project_button.h"

namespace {

bool IsStoryRoundShowing() {
    return LessonTools::IsShowing<ScreenGame>() && !NetworkGame::_pExists() &&
           ControllerRound::_pGameMode() == eGameMode::SINGLE_PLAYER_STORY;
}

}  // namespace

// --- Undo ---

bool FtueModuleUndoGameplay::CanStart() {
    // A message box, such as the question whether to leave the round, keeps its words and answers in sight: the
    // lesson waits for it as for the settings.
    return IsStoryRoundShowing() && !LessonTools::IsShowing("ScreenPopupSettings") &&
           !LessonTools::IsShowing("ScreenPopupDialogue") && !LessonTools::IsTransitionShowing() &&
           ScreenGame::IsUndoButtonInteractable();
}

Routine FtueModuleUndoGameplay::Module() {
    _pAllowsDeviceBackButtonDuringFtue(true);
    DisableAllButtonsExcept(std::vector<std::string>{"FTUE_CLOSE", "UNDO_BUTTON_GAME"});
    LessonTools::HoldRound(true);
    LessonTools::OpenPopup(50, {0, -600}, {{"Ftue.UndoGameplay.01", eFtueCharacter::TAMSI_STANDARD}});
    co_await Seconds(0.5);
    ProjectButton::HighlightForFtue("UNDO_BUTTON_GAME", true, true);
    _finger = ShowFtueFinger("UNDO_BUTTON_GAME", {80, -80}, 0, eFtueFingerMode::POINTER);
    co_await Until([] { return ScreenPopupFtue::IsExitingOrExited(); });
    ProjectButton::HighlightForFtue("UNDO_BUTTON_GAME", false, true);
    LessonTools::Dismiss(_finger);
    co_await Until([] { return LessonTools::PopupGone(); });
    LessonTools::HoldRound(false);
    Finish();
}

// --- Tamsi's bonus on the level popup ---

bool FtueModuleTamsisBonus::CanStart() {
    return ControllerPermissions::CheckPermission(eFeature::TAMSIS_BONUS) &&
           LessonTools::IsShowing<ScreenPopupLevelInfo>() && !ScreenPopupLevelInfo::_pExitingOrClosed() &&
           ScreenPopupLevelInfo::_pLevelType() != eLevelType::MINI_GAME;
}

Routine FtueModuleTamsisBonus::Module() {
    _pAllowsDeviceBackButtonDuringFtue(true);
    if (ScreenPopupLevelInfo* popup = ScreenPopupLevelInfo::_pInstance())
        popup->SetCharactersEnabled(false, false, true);
    LessonTools::StandBesideTheLevelPopup();
    co_await Seconds(0.3);
    RectTransform* anchor = ScreenPopupLevelInfo::_pTransFtue();
    // Beside Tamsi below the popup, as the other level popup lessons, clear of the goal.
    LessonTools::HangBelowTheLevelPopup(FtueSpeech::Show(anchor ? &anchor->Object() : nullptr, {0, 0},
                                                         "Ftue.TamsisBonus.01New", 50, 900, false, false));
    co_await Until([] { return ScreenPopupLevelInfo::_pExitingOrClosed(); });
    if (ScreenPopupLevelInfo::_pPlay())
        Finish();
    else
        StopAndReset();
}

// --- Tamsi's bonus in the round ---

bool FtueModuleTamsisBonusGameplay::CanStart() {
    // A golden card dealt under a message box, such as the question whether to leave the round, is taught once the
    // box has gone, as the undo is.
    if (!IsStoryRoundShowing() || LessonTools::IsShowing("ScreenPopupDialogue") || LessonTools::IsTransitionShowing())
        return false;
    ScreenGame* game = ScreenGame::_pInstance();
    Card* card = game ? game->_pCardBottom() : nullptr;
    return card && card->_pGoldenCardActive();
}

Routine FtueModuleTamsisBonusGameplay::Module() {
    DisableAllButtonsExcept("FTUE_CLOSE");
    LessonTools::HoldRound(true);
    const bool hasCharacter = ScreenPopupFtue::_pInstance() && ScreenPopupFtue::_pInstance()->_pCharacterTransform();
    co_await Seconds(0.5);
    // A round left as the card was dealt, by yes to the question whether to leave it, takes the lesson with it, to be
    // given at the next golden card.
    if (LessonTools::RoundGone()) {
        LessonTools::HoldRound(false);
        co_return StopAndReset();
    }
    LessonTools::OpenPopup(50, {0, -200}, {{"Ftue.TamsisBonusGameplay.01", eFtueCharacter::TAMSI_STANDARD}});
    co_await Seconds(1);
    // The freeze is Tamsi's gift: no power-up is spent, and it runs from now, also while the popup shows.
    // The freeze power-up's ice beam flies from Tamsi to the opponent, whose freeze it starts as it lands.
    if (hasCharacter && !LessonTools::RoundGone()) {
        ScreenPopupFtue* popup = ScreenPopupFtue::_pInstance();
        RectTransform* character = popup ? popup->_pCharacterTransform() : nullptr;
        ScreenGame* game = ScreenGame::_pInstance();
        if (game && character)
            game->StartPowerUpIceFX(&character->Object(), kFreezeSeconds);
        else
            ControllerRound::_pPlayer2FreezeTimer(kFreezeSeconds);
    }
    co_await Until([] { return ScreenPopupFtue::IsExitingOrExited(); });
    LessonTools::HoldRound(false);
    Finish();
}
