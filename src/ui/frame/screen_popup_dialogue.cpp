/*
 * Fills the one dialogue with text, actions and close flags, then shows it as a popup overlay. The
 * yes/no and OK forms both go through Configure, which replaces every stored action and resizes
 * the panel, so nothing carries over from the previous message. Each button handler passes its
 * stored action to Answer, which decides whether to run it at once or after the popup closes.
 */
#include "ui/frame/screen_popup_dialogue.h"

#include "platform/graphics/fonts.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/screens/screen_facade.h"

namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void ScreenPopupDialogue::ShowYesNo(const std::string& heading, const std::string& body, Action yesAction,
                                    Action noAction, bool closeOnYes, bool closeOnNo, eFont font) {
    ScreenPopupDialogue* dialogue = _pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    // Without a dialogue or a facade the request is dropped and no action runs.
    if (!dialogue || !facade) return;
    dialogue->ConfigureYesNo(heading, body, std::move(yesAction), std::move(noAction), closeOnYes, closeOnNo, font);
    facade->ShowPopupOverlay(dialogue);
}

void ScreenPopupDialogue::ShowOK(const std::string& heading, const std::string& body, Action okAction, bool closeOnOk,
                                 eFont font) {
    ScreenPopupDialogue* dialogue = _pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!dialogue || !facade) return;
    dialogue->ConfigureOK(heading, body, std::move(okAction), closeOnOk, font);
    facade->ShowPopupOverlay(dialogue);
}

void ScreenPopupDialogue::ConfigureYesNo(const std::string& heading, const std::string& body, Action yesAction,
                                         Action noAction, bool closeOnYes, bool closeOnNo, eFont font) {
    // Closing the dialogue counts as answering no. The copy must be taken before noAction is moved
    // from in the call below.
    Action closeAction = noAction;
    Configure(heading, body, true, std::move(yesAction), closeOnYes, std::move(noAction), closeOnNo, false, {}, true,
              std::move(closeAction), false, "", {}, font);
}

void ScreenPopupDialogue::ConfigureOK(const std::string& heading, const std::string& body, Action okAction,
                                      bool closeOnOk, eFont font) {
    // Closing runs the same action as OK, so a notice continues whichever way it is dismissed.
    Action closeAction = okAction;
    Configure(heading, body, false, {}, true, {}, true, true, std::move(okAction), closeOnOk, std::move(closeAction),
              false, "", {}, font);
}

void ScreenPopupDialogue::Configure(const std::string& heading, const std::string& body, bool showYesNo,
                                    Action yesAction, bool closeOnYes, Action noAction, bool closeOnNo, bool showOk,
                                    Action okAction, bool closeOnOk, Action closeAction, bool showWhiteButton,
                                    const std::string& whiteButtonText, Action whiteButtonAction, eFont font) {
    _heading = heading;
    _body = body;
    if (_txtHeading) _txtHeading->SetText(heading);
    SetActive(_headingGroup, !heading.empty());
    const bool titleFace = font == eFont::LUCKIEST_GUY;
    Label* shownBody = nullptr;
    // Both labels receive the text, but only the one in the chosen face is switched on, and
    // neither for an empty body. A missing label is skipped.
    for (auto [label, shown] :
         {std::pair{&_txtBody_LuckiestGuy, titleFace}, std::pair{&_txtBody_PassionOne, !titleFace}}) {
        if (!*label) continue;
        (*label)->SetText(body);
        (*label)->Object().SetActive(shown && !body.empty());
        if (shown && !body.empty()) shownBody = label->Get();
    }
    // Relies on _heading, stored above, to know whether to leave room for the ribbon. A null body
    // means there is no text to measure.
    FitPanel(shownBody);
    _yesAction = std::move(yesAction);
    _noAction = std::move(noAction);
    _okAction = std::move(okAction);
    _closeAction = std::move(closeAction);
    _whiteButtonAction = std::move(whiteButtonAction);
    _closeOnYes = closeOnYes;
    _closeOnNo = closeOnNo;
    _closeOnOk = closeOnOk;
    if (_txtWhiteButtonLabel) _txtWhiteButtonLabel->SetText(whiteButtonText);
    SetActive(_yesNoGroup, showYesNo);
    SetActive(_okGroup, showOk);
    SetActive(_whiteButtonGroup, showWhiteButton);
}

void ScreenPopupDialogue::FitPanel(Label* body) {
    if (!_rectPopup) return;
    // Running distance from the panel's top to the next part: 150 without a heading, 250 with one.
    float height = _heading.empty() ? kBand : kRibbonFoot + kBand;
    if (body && UiSystem::Exists()) {
        // A body too long for the tallest box shrinks its words to fit it.
        const float text =
            std::min(UiSystem::Current().FontSet().Measure(body->Text(), body->Style(), kBodyWidth).y, kLongestBody);
        body->Rect().SetSizeDelta({kBodyWidth, text});
        // Negative because the body hangs downwards from the top by the distance gathered so far.
        body->Rect().SetAnchoredPosition({0, -height});
        height += text + kBand;
    }
    // With a heading and a body 400 tall: 250 + 400 + 150 = 800, then 200 for the buttons and 150
    // for the foot make 1150. With neither heading nor body it is 500. The width is kept.
    _rectPopup->SetSizeDelta({_rectPopup->SizeDelta().x, height + kButtonsHeight + kButtonsFoot});
}

void ScreenPopupDialogue::Answer(const Action& action, bool close) {
    // Presses are ignored while the popup is not interactable, so they neither run an action nor
    // close it.
    if (!IsPopupInteractable()) return;
    if (!close) {
        if (action) action();
        return;
    }
    // A copy: the action may show the dialogue again, which replaces the stored one.
    Action then = action;
    ClosePopup([then] {
        if (then) then();
    });
}

void ScreenPopupDialogue::OnBtnYes() {
    Answer(_yesAction, _closeOnYes);
}

void ScreenPopupDialogue::OnBtnNo() {
    Answer(_noAction, _closeOnNo);
}

void ScreenPopupDialogue::OnBtnOk() {
    Answer(_okAction, _closeOnOk);
}

void ScreenPopupDialogue::OnBtnClose() {
    // Closes whatever the flags say: even when the no or OK button is set to leave the popup up,
    // this one takes it down and then runs the action.
    Answer(_closeAction, true);
}

void ScreenPopupDialogue::OnBtnWhite() {
    Answer(_whiteButtonAction, true);
}
