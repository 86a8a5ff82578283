/*
 * Greets the player by name, records whether they have played before, and leads on from the
 * answer. BuildLayout makes the title and buttons, OnShowScreen fills in the name and clears the
 * answered flag, and the button handlers set that flag before they do anything else. Yes closes
 * the popup from within a transition to the front end, while no closes it directly and then
 * animates the player setup out.
 */
#include "flow/player_setup/screen_popup_played_before.h"

#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/map/screen_map.h"
#include "flow/player_setup/screen_player_setup.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/parts.h"

#include <string>

void ScreenPopupPlayedBefore::OnShowScreen() {
    ScreenBaseProject<ScreenPopupPlayedBefore>::OnShowScreen();
    // Cleared on each show, because a set flag makes both buttons ignore presses.
    _hasUserReplied = false;
    if (_txtTitle) {
        std::string title = Text("General.HiPlayer");
        // The placeholder is three characters long, hence the 3 in replace. With a text such as
        // "Hi {0}!" it is found at 3 and only those characters give way to the name; a text
        // without it is shown as it stands.
        if (const size_t at = title.find("{0}"); at != std::string::npos)
            title.replace(at, 3, ControllerPlayerProfile::_pPlayerName());
        _txtTitle->SetText(title);
    }
}

void ScreenPopupPlayedBefore::OnBtnYes() {
    if (!IsPopupInteractable() || _hasUserReplied) return;
    _hasUserReplied = true;
    ControllerPlayerProfile::_pPlayedOnboarding(true);
    ScreenMap::_pCentreOnMarker(true);
    ScreenPopupTransition* cover = ScreenPopupTransition::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!cover || !facade) return;
    // The callback is handed to the transition and may run after this popup is gone, so it holds a
    // Ref and checks it instead of capturing this.
    Ref<ScreenPopupPlayedBefore> self(this);
    cover->Configure(
        eGameFlowState::FRONTEND,
        [self] {
            if (ScreenPopupPlayedBefore* popup = self.Get()) popup->ClosePopupInstant();
        },
        true);
    facade->ShowPopupOverlay(cover);
}

void ScreenPopupPlayedBefore::OnBtnNo() {
    if (!IsPopupInteractable() || _hasUserReplied) return;
    _hasUserReplied = true;
    ControllerPlayerProfile::_pPlayedOnboarding(false);
    // The setup screen is looked up when the close completes, not when the button is pressed, so
    // nothing is animated if it no longer exists by then.
    ClosePopup([] {
        if (ScreenPlayerSetup* setup = ScreenPlayerSetup::_pInstance()) setup->AnimateOut();
    });
}

void ScreenPopupPlayedBefore::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 100;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = Text("General.HiPlayer"), .width = 1160, .height = 1000, .close = false});
    _rectPopup = &popup.panel.Rect();
    _txtTitle = popup.title;
    // The title will carry the player's name, which has to stay plain text.
    _txtTitle->SetPlain(true);
    auto question = popup.body.Child("Question").Pin({0.5f, 1}, {0, -80}).Size(1000, 300);
    question.Label("Text", Text("ScreenPopupPlayedBefore.Question"), theme::Body(64, TextAlign::Center), {1000, 300});
    // The two buttons and the gap take 440 + 60 + 440 = 940 of the row's 1040 units, so a wider
    // button or gap has 100 units to spare.
    auto buttons = popup.body.Row("Buttons", {.spacing = 60});
    buttons.Pin({0.5f, 0}, {0, 60}).Size(1040, 220);
    auto& no = theme::Button(buttons, "No", theme::kSky,
                             {.text = Text("General.No"), .id = "PLAYEDBEFORE_NO", .width = 440, .height = 210});
    no._OnClick.Subscribe(this, &ScreenPopupPlayedBefore::OnBtnNo);
    auto& yes = theme::Button(buttons, "Yes", theme::kLeaf,
                              {.text = Text("General.Yes"), .id = "PLAYEDBEFORE_YES", .width = 440, .height = 210});
    yes._OnClick.Subscribe(this, &ScreenPopupPlayedBefore::OnBtnYes);
}
