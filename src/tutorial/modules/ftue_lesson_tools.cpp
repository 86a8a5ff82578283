#include "tutorial/modules/ftue_lesson_tools.h"

#include "features/shop/shop_panel.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/transitions/screen_popup_transition.h"
#include "gameplay/cards/card.h"
#include "gameplay/effects/ai_finger.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "platform/widgets/ui_system.h"
#include "tutorial/presentation/ftue_finger.h"
#include "tutorial/presentation/ftue_speech.h"
#include "ui/screens/screen_facade.h"

namespace LessonTools {

bool IsShowing(std::string_view className) {
    const ScreenFacade* facade = ScreenFacade::Instance();
    return facade && facade->IsScreenShowing(className);
}

bool IsShowing(std::type_index screenClass) {
    const ScreenFacade* facade = ScreenFacade::Instance();
    return facade && facade->IsScreenShowing(screenClass);
}

bool IsTransitionShowing() {
    return IsShowing<ScreenPopupTransition>() || IsShowing<ScreenPopupTransitionClouds>();
}

bool IsLandscape() {
    if (!UiSystem::Exists()) return false;
    const Rect& layout = UiSystem::Current().Frame().layout;
    return layout.width > layout.height;
}

bool IsFrontEndQuiet() {
    // A bought item's equip offer comes a moment after its purchase popup has closed: no lesson opens over it.
    return !ControllerGameFlow::_pShowingPopups() && !IsTransitionShowing() && !ShopPanel::_pOfferingToEquip();
}

void HoldRound(bool hold) {
    if (ScreenGame* game = ScreenGame::_pInstance()) {
        if (AIFinger* finger = game->_pAIFinger()) finger->RestrictClick(hold);
        if (Card* card = game->_pCardBottom()) card->EnableTapping(!hold);
    }
    if (ControllerRound::_pExists()) ControllerRound::_pUpdateAI(!hold);
}

bool RoundGone() {
    return !IsShowing<ScreenGame>();
}

bool PopupGone() {
    return !IsShowing<ScreenPopupFtue>();
}

bool OpenPopup(float fontSize, Vector2 offset, const std::vector<std::pair<std::string, eFtueCharacter>>& pages) {
    ScreenPopupFtue* popup = ScreenPopupFtue::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!popup || !facade) return false;
    popup->Initialise(fontSize, offset);
    for (const auto& [text, pose] : pages) popup->AddText(text, pose);
    facade->ShowPopupOverlay(popup);
    return true;
}

void Dismiss(Ref<FtueFinger>& finger) {
    if (finger) finger->Dismiss();
    finger = nullptr;
}

void Dismiss(Ref<FtueSpeech>& speech) {
    if (speech) speech->Dismiss();
    speech = nullptr;
}

}  // namespace LessonTools
