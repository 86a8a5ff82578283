// The rate-the-app flow's look: Quibby over a short question, a coral no and a leaf yes.
#include "flow/dialogs/screen_popup_rate_app.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

// Both callers fill this by position, and every field is a string, so a changed order would still
// compile and put texts in the wrong places.
struct Question {
    std::string title, picture, body, no, yes, idPrefix;
};

// Builds the question and gives its panel, which springs in.
template <typename Popup>
RectTransform* Build(Popup& screen, const Question& question) {
    theme::Node root(screen.Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = question.title, .width = 1160, .height = 1360});
    // The close button is used unchecked because this popup does not pass .close = false. The
    // prefix keeps the two popups' ids apart: "RATEAPP" gives RATEAPP_CLOSE, RATEAPP_NO and
    // RATEAPP_YES.
    popup.close->_id = question.idPrefix + "_CLOSE";
    // The device's back button counts as closing, so in the first question it is reported as
    // DISMISSED, not as NO.
    popup.close->_isDeviceBackButtonHandler = true;
    popup.close->_sound = ProjectButton::eSound::BACK;
    // The handlers are taken from Popup itself, so a class passed to Build needs OnBtnClose,
    // OnBtnNo and OnBtnYes.
    popup.close->_OnClick.Subscribe(&screen, &Popup::OnBtnClose);
    auto column = popup.body.Column("Lines", {.spacing = 40, .align = Alignment::UpperCenter});
    column.Fill(0, 240, 0, 30);
    column.Picture("Quibby", question.picture, 480).SetRaycastTarget(false);
    column.Label("Body", question.body, theme::Body(62, TextAlign::Center), {1000, 260});
    auto buttons = popup.panel.Row("Buttons", {.spacing = 60});
    // Two buttons of 440 and the gap of 60 take 940 of the row's 1040.
    buttons.Pin({0.5f, 0}, {0, 150}).Size(1040, 200);
    auto& no = theme::Button(buttons, "No", theme::kCoral,
                             {.text = question.no, .id = question.idPrefix + "_NO", .width = 440});
    no._OnClick.Subscribe(&screen, &Popup::OnBtnNo);
    auto& yes = theme::Button(buttons, "Yes", theme::kLeaf,
                              {.text = question.yes, .id = question.idPrefix + "_YES", .width = 440});
    yes._OnClick.Subscribe(&screen, &Popup::OnBtnYes);
    return &popup.panel.Rect();
}

}  // namespace

void ScreenPopupHavingFun::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 100;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    // The order is title, picture, body, no, yes, id prefix, with no before yes as the buttons
    // stand in the row.
    _rectPopup = Build(*this, {Text("HavingFun.Title"), "art/quibby/happy", Text("HavingFun.Body"),
                               Text("HavingFun.No"), Text("HavingFun.Yes"), "HAVINGFUN"});
}

void ScreenPopupRateApp::BuildLayout() {
    _isPopup = true;
    // The same depth as the first question, which closes before this one is shown.
    _canvasUiScreenDepth = ScreenDepth::kLayer + 100;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    _rectPopup = Build(*this, {Text("RateApp.Title"), "art/quibby/pointing", Text("RateApp.Body"), Text("RateApp.No"),
                               Text("RateApp.Yes"), "RATEAPP"});
}
