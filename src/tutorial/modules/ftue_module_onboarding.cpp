#include "tutorial/modules/ftue_module_onboarding.h"

#include "content/profile/controller_player_profile.h"
#include "core/routines/routine_helper.h"
#include "flow/game_flow/controller_game_flow.h"
#include "gameplay/cards/card.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "tutorial/modules/ftue_lesson_tools.h"
#include "tutorial/presentation/ftue_finger.h"

namespace {

using eState = ControllerRound::eState;

void HideText() {
    if (ScreenGame* game = ScreenGame::_pInstance()) game->HideOnboardingText();
}

// The texts are localised by key; none puts the bubble away, so that no empty bubble shows while the cards are
// dealt.
void SetText(std::string_view key) {
    if (key.empty()) return HideText();
    if (ScreenGame* game = ScreenGame::_pInstance())
        game->SetOnboardingText(ProjectLocalisationFacade::GetLocalisedText(key));
}

void StopPulse(RoutineHandle& pulse) {
    if (RoutineHelper* helper = RoutineHelper::_pInstance()) helper->EndRoutine(pulse);
}

// Quibby's hand, turned to point up and right, presses the symbol from below its left side, its tip on the symbol's
// rim, so that the hand leaves in view the picture it teaches; at its usual offset it lay over the symbol whole.
void RestTipBelowLeftOf(FtueFinger* finger, const SceneObject* symbol) {
    const RectTransform* rect = symbol ? symbol->GetComponent<RectTransform>() : nullptr;
    if (!finger || !rect) return;
    const float scale = finger->Object().LossyScale().x;
    if (scale <= 0) return;
    // Where the tip of the hand turned 45 degrees stands from the finger's place, in the finger's units.
    constexpr Vector2 kTip{30, 98};
    // How far the symbol's rim stands below and left of its middle, as a share of its drawn width.
    constexpr float kRim = 0.3f;
    const float reach = kRim * rect->WorldBounds().width / scale;
    finger->_pOffset({-reach - kTip.x, -reach - kTip.y});
}

}  // namespace

bool FtueModuleOnboarding::CanStart() {
    return LessonTools::IsShowing<ScreenGame>() && ControllerGameFlow::_pGameFlowState() == eGameFlowState::ONBOARDING;
}

bool FtueModuleOnboarding::RoundLeft() {
    return LessonTools::RoundGone() || ControllerGameFlow::_pGameFlowState() != eGameFlowState::ONBOARDING;
}

Routine FtueModuleOnboarding::PulseScore() {
    for (int pulse = 0; pulse < 6; ++pulse) {
        if (ScreenGame* game = ScreenGame::_pInstance()) game->PulsePlayer1Score();
        co_await Seconds(0.8);
    }
}

Routine FtueModuleOnboarding::PulseStarBar() {
    for (int pulse = 0; pulse < 6; ++pulse) {
        if (ScreenGame* game = ScreenGame::_pInstance()) game->PulseStarProgress();
        co_await Seconds(0.8);
    }
}

Routine FtueModuleOnboarding::Module() {
    // Each match waits for its tap, and the round may be left meanwhile: then nothing is recorded and the next
    // onboarding round starts the lesson from its first step.
    auto matchFound = [](int matches) {
        return [matches] {
            return ControllerRound::_pState() == eState::MATCH_FOUND_WAIT ||
                   ControllerRound::_pPlayer1Matches() >= matches || RoundLeft();
        };
    };
    auto waitClick = [] { return ControllerRound::_pState() == eState::WAIT_CLICK || RoundLeft(); };

    SetText("");
    co_await Until(waitClick);
    co_await Seconds(1);
    if (RoundLeft()) co_return StopAndReset();

    SetText("Ftue.Onboarding.01");
    if (ScreenGame* game = ScreenGame::_pInstance()) {
        Card* bottom = game->_pCardBottom();
        SceneObject* anchor = bottom ? bottom->GetTransformForSymbol(ControllerRound::_pMatchingSymbolID()) : nullptr;
        _finger = FtueFinger::Show(anchor, {20, -20}, -45, eFtueFingerMode::QUIBBY_CLICK);
        RestTipBelowLeftOf(_finger.Get(), anchor);
    }
    co_await Until(matchFound(1));
    LessonTools::Dismiss(_finger);
    co_await Seconds(0.5);
    HideText();
    co_await Until(waitClick);
    if (RoundLeft()) co_return StopAndReset();

    SetText("Ftue.Onboarding.02");
    if (RoutineHelper* helper = RoutineHelper::_pInstance()) _pulse = helper->BeginRoutine(PulseScore());
    co_await Until(matchFound(2));
    StopPulse(_pulse);
    co_await Seconds(0.5);
    HideText();
    co_await Until(waitClick);
    if (RoundLeft()) co_return StopAndReset();

    SetText("Ftue.Onboarding.03");
    if (RoutineHelper* helper = RoutineHelper::_pInstance()) _pulse = helper->BeginRoutine(PulseStarBar());
    co_await Until(matchFound(3));
    StopPulse(_pulse);
    if (RoundLeft()) co_return StopAndReset();
    co_await Seconds(0.5);
    HideText();
    ControllerPlayerProfile::_pPlayedOnboarding(true);
    Finish();
}
