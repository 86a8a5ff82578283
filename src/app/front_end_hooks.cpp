/*
 * Fills the hooks of NameEntryValidator, Utils and ProjectShareFacade with lambdas that open
 * front-end popups. The lambdas capture nothing and find their popup when called. Both parental
 * gates pass the waiting action to the same PIN popup, each through its own configure call.
 */
#include "app/front_end_hooks.h"

#include "content/profile/controller_player_profile.h"
#include "core/utilities/utils.h"
#include "flow/parental/screen_popup_pin_pad.h"
#include "flow/player_setup/screen_popup_invalid_char_entered.h"
#include "social/sharing/project_share_facade.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/screens/screen_facade.h"
#include "ui/widgets/name_entry_validator.h"

namespace FrontEndHooks {

void Install() {
    NameEntryValidator::ShowMessage() = [](const std::string& message) {
        ScreenPopupDialogue::ShowOK("", message, {}, true, ScreenPopupDialogue::eFont::PASSION_ONE);
    };
    NameEntryValidator::CloseInvalidCharPopup() = [] { ScreenPopupInvalidCharEntered::CloseIfShowing(); };
    Utils::SetParentalGate({
        .isAdultAndSetUp =
            [] { return ControllerPlayerProfile::_pPlayerSetup() && ControllerPlayerProfile::_pIsPlayerAdult(); },
        .askBeforeOpening =
            [](std::function<void()> onSuccess) {
                ScreenPopupPinPad* gate = ScreenPopupPinPad::_pInstance();
                ScreenFacade* facade = ScreenFacade::Instance();
                // Without the popup or the facade, onSuccess is dropped uncalled, so the link
                // stays closed.
                if (!gate || !facade) return;
                gate->ConfigureOpenURL(std::move(onSuccess));
                facade->ShowPopupOverlay(gate);
            },
    });
    ProjectShareFacade::SetParentalGate([](std::function<void()> onSuccess) {
        ScreenPopupPinPad* gate = ScreenPopupPinPad::_pInstance();
        ScreenFacade* facade = ScreenFacade::Instance();
        if (!gate || !facade) return;
        // The action is moved into the popup before it is shown, so the popup already holds it
        // when the player answers.
        gate->ConfigureShare(std::move(onSuccess));
        facade->ShowPopupOverlay(gate);
    });
}

}  // namespace FrontEndHooks
