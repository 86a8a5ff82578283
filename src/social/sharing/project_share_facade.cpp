/*
 * Builds the invitation text and hands it to the system share, at once for an adult and otherwise
 * from the success callback of the installed gate.
 */
#include "social/sharing/project_share_facade.h"

#include "content/profile/controller_player_profile.h"
#include "platform/base/url.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/sharing/system_share_facade.h"
#include "social/sign_in/us_authentication_controller.h"

namespace {

ProjectShareFacade::AskBeforeSharing& Gate() {
    // Built on first use and empty until SetParentalGate fills it.
    static ProjectShareFacade::AskBeforeSharing ask;
    return ask;
}

}  // namespace

std::string& ProjectShareFacade::InvitationPageAddress() {
    static std::string address = "https://play.quibbo.game/invite?action=appinvite&sender=";
    return address;
}

void ProjectShareFacade::Share() {
    if (ControllerPlayerProfile::_pIsPlayerAdult()) {
        _Share();
        return;
    }
    // An empty std::function tests false, so without a gate the call ends here and nothing is
    // shared.
    if (const AskBeforeSharing& ask = Gate()) ask([] { _Share(); });
}

void ProjectShareFacade::SetParentalGate(AskBeforeSharing ask) {
    Gate() = std::move(ask);
}

std::string ProjectShareFacade::ShareText() {
    std::string text = ProjectLocalisationFacade::GetLocalisedText("Share.Message.Quibbo");
    // Once only: a name that itself holds "{0}" stays as it is.
    if (size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, UsAuthenticationController::_pPlayerName());
    // The id is escaped because it becomes a value in the address's query.
    return text + " " + InvitationPageAddress() + Url::Escape(UsAuthenticationController::_pPlayerID());
}

void ProjectShareFacade::_Share() {
    SystemShareFacade::ShareText(ShareText());
}
