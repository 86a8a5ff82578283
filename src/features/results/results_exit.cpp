/*
 * Hands a results popup over to the card transition, which ends the popup's flow through a
 * callback.
 */
#include "features/results/results_exit.h"

#include "flow/game_flow/controller_game_flow.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/base/ref.h"
#include "ui/screens/screen_base_project.h"
#include "ui/screens/screen_facade.h"

namespace ResultsExit {

void ToFrontEnd(ScreenBaseProject<void>& popup, ScreenBase<void>* landOn) {
    // Recorded before the check below, so it is set even when no transition can be shown.
    ControllerGameFlow::_pScreenToLandOnFrontEnd(landOn);
    auto* cover = ScreenPopupTransition::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!cover || !facade) return;
    // The callback runs later, when the popup may already be gone.
    Ref<ScreenBaseProject<void>> self(&popup);
    cover->Configure(
        eGameFlowState::FRONTEND,
        [self] {
            if (auto* shown = self.Get()) shown->EndFlow();
        },
        true);
    facade->ShowPopupOverlay(cover);
}

}  // namespace ResultsExit
