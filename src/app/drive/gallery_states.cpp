#include "app/drive/gallery_states.h"

#include "app/drive/drive_screens.h"
#include "flow/dialogs/screen_popup_dialogue.h"
#include "flow/parental/screen_popup_pin_pad.h"
#include "services/localisation/project_localisation_facade.h"

namespace GalleryStates {

namespace {

std::string Text(std::string_view key) {
    return ProjectLocalisationFacade::GetLocalisedText(key);
}

}  // namespace

void Install() {
    DriveScreens::SetGalleryFill("ScreenPopupDialogue", [] {
        if (ScreenPopupDialogue* dialogue = ScreenPopupDialogue::_pInstance())
            dialogue->ConfigureYesNo(Text("Quit.App.Title"), Text("Quit.App.Body"), {}, {});
    });
    DriveScreens::SetGalleryFill("ScreenPopupPinPad", [] {
        if (ScreenPopupPinPad* gate = ScreenPopupPinPad::_pInstance()) {
            gate->ConfigureSettingsChange({});
            gate->OnBtnPinPad(2);
        }
    });
}

}  // namespace GalleryStates
