#include "app/drive/gallery_states.h"

#include "app/drive/drive_screens.h"
#include "content/profile/controller_player_profile.h"
#include "flow/dialogs/screen_popup_dialogue.h"
#include "flow/parental/screen_popup_pin_pad.h"
#include "multiplayer/screens/screen_popup_lost_connection_mp.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "services/localisation/project_localisation_facade.h"

namespace GalleryStates {

namespace {

std::string Text(std::string_view key) {
    return ProjectLocalisationFacade::GetLocalisedText(key);
}

}  // namespace

void Install() {
    // The automatic lobby of a party of three, with the player and a computer player seated and one place open.
    DriveScreens::SetGalleryFill("ScreenMpAutoMatchMaking3Plus", [] {
        ControllerPlayerProfile::_pPlayerName("SAM");
        NetworkSessionProperties::_pStake(2);
        NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
        ControllerNetwork* network = ControllerNetwork::_pInstance();
        if (!network) network = ControllerNetwork::BuildNetworkObject().GetComponent<ControllerNetwork>();
        network->CreateNewSessionSpFromLocalProperties();
    });
    DriveScreens::SetGallerySettle("ScreenMpAutoMatchMaking3Plus", 1);
    // From a friends lobby: the way back into the room is offered.
    DriveScreens::SetGalleryFill("ScreenPopupLostConnectionMp", [] {
        if (ScreenPopupLostConnectionMp* popup = ScreenPopupLostConnectionMp::_pInstance()) {
            popup->_pAllowRetry(true);
            popup->_pDesynced(false);
        }
    });
    DriveScreens::SetGalleryFill("ScreenPopupDialogue", [] {
        if (ScreenPopupDialogue* dialogue = ScreenPopupDialogue::_pInstance())
            dialogue->ConfigureYesNo(Text("Quit.App.Title"), Text("Quit.App.Body"), {}, {});
    });
    // The settings of a player who has set up, on the front end: every row of theirs shows.
    DriveScreens::SetGalleryFill("ScreenPopupSettings", [] {
        ControllerPlayerProfile::_pPlayerSetup(true);
        ControllerPlayerProfile::_pPlayerName("Robin");
    });
    DriveScreens::SetGalleryFill("ScreenPopupPinPad", [] {
        if (ScreenPopupPinPad* gate = ScreenPopupPinPad::_pInstance()) {
            gate->ConfigureSettingsChange({});
            gate->OnBtnPinPad(2);
        }
    });
}

}  // namespace GalleryStates
