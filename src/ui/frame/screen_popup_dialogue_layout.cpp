// The message box's look: a cream panel under a teal heading ribbon, the body, and a row of buttons: leaf yes and
// coral no, a leaf OK, or a white button.
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/theme/parts.h"

void ScreenPopupDialogue::BuildLayout() {
    _isPopup = true;
    // Above the other popups: a dialogue often asks about the popup beneath it.
    _canvasUiScreenDepth = ScreenDepth::kLayer + 200;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // A title, so that the ribbon is built; Configure fills it or hides it.
    auto popup = theme::Popup(root, {.title = " ", .width = 1160, .height = 1000});
    _rectPopup = &popup.panel.Rect();
    _txtHeading = popup.title;
    _headingGroup = popup.title->Object().Parent();
    popup.close->_id = "DIALOGUE_CLOSE";
    popup.close->_isDeviceBackButtonHandler = true;
    popup.close->_sound = ProjectButton::eSound::BACK;
    popup.close->_OnClick.Subscribe(this, &ScreenPopupDialogue::OnBtnClose);

    // The body hangs from the panel's top, where Configure places it and fits the panel to it.
    TextStyle titleFace = theme::Strong(70, TextAlign::Center);
    // The title face of the body is a message too: it wraps to the box, as the body face does.
    titleFace.wrap = true;
    for (auto [label, name, style] :
         {std::tuple{&_txtBody_LuckiestGuy, "MessageTitleFace", titleFace},
          std::tuple{&_txtBody_PassionOne, "Message", theme::Body(60, TextAlign::Center)}}) {
        *label = &popup.panel.Label(name, "", style, {kBodyWidth, 480});
        theme::Node((*label)->Object()).Pin({0.5f, 1});
    }

    auto buttons = popup.panel.Child("Buttons").Pin({0.5f, 0}, {0, kButtonsFoot}).Size(1040, kButtonsHeight);
    auto yesNo = buttons.Row("YesNo", {.spacing = 60});
    yesNo.Fill();
    _yesNoGroup = &yesNo.Object();
    auto& no =
        theme::Button(yesNo, "No", theme::kCoral, {.text = Text("General.No"), .id = "DIALOGUE_NO", .width = 440});
    no._OnClick.Subscribe(this, &ScreenPopupDialogue::OnBtnNo);
    auto& yes =
        theme::Button(yesNo, "Yes", theme::kLeaf, {.text = Text("General.Yes"), .id = "DIALOGUE_YES", .width = 440});
    yes._OnClick.Subscribe(this, &ScreenPopupDialogue::OnBtnYes);

    auto ok = buttons.Row("Ok");
    ok.Fill();
    _okGroup = &ok.Object();
    auto& okButton =
        theme::Button(ok, "OkButton", theme::kLeaf, {.text = Text("General.Ok"), .id = "DIALOGUE_OK", .width = 520});
    okButton._OnClick.Subscribe(this, &ScreenPopupDialogue::OnBtnOk);

    auto white = buttons.Row("White");
    white.Fill();
    _whiteButtonGroup = &white.Object();
    auto& whiteButton =
        theme::Button(white, "WhiteButton", theme::kCream, {.text = " ", .id = "DIALOGUE_WHITE", .width = 640});
    whiteButton._OnClick.Subscribe(this, &ScreenPopupDialogue::OnBtnWhite);
    _txtWhiteButtonLabel = whiteButton.Object().GetComponentInChildren<Label>();
}
