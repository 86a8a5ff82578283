/*
 * Runs the number pad gate: a configure call stores the guarded action, sets the heading and draws
 * a sum, then the keys build up the answer as text and the tick compares it with the sum's text.
 * The answer holds two dashes while nothing is typed. After a wrong answer a flag makes the next
 * digit start over.
 */
#include "flow/parental/screen_popup_pin_pad.h"

#include "core/text/placeholders.h"
#include "platform/animation/tweens.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/node.h"
#include "ui/theme/palette.h"

const std::string& ScreenPopupPinPad::_pQuestion() const {
    static const std::string none;
    return _txtQuestion ? _txtQuestion->Text() : none;
}

void ScreenPopupPinPad::ConfigureOpenURL(Action onSuccess) {
    Configure(std::move(onSuccess), "");
}

void ScreenPopupPinPad::ConfigureShare(Action onSuccess) {
    Configure(std::move(onSuccess), "ScreenPopupConnect.MessageShare");
}

void ScreenPopupPinPad::ConfigureSettingsChange(Action onSuccess) {
    Configure(std::move(onSuccess), "KidsSettings.ConfirmChanges");
}

// The heading is shown or hidden before FitPanel measures the column, so the panel's height takes
// it into account. An empty key means no heading.
void ScreenPopupPinPad::Configure(Action onSuccess, const std::string& headingKey) {
    successAction = std::move(onSuccess);
    if (_txtHeading) {
        _txtHeading->SetText(headingKey.empty() ? "" : ProjectLocalisationFacade::GetLocalisedText(headingKey));
        _txtHeading->Object().SetActive(!headingKey.empty());
    }
    FitPanel();
    InitialiseQuestion();
}

void ScreenPopupPinPad::FitPanel() {
    RectTransform* panel = _pRectPopup();
    if (!panel || !_lines) return;
    // Keeps the width and sets the height from the content: a column of 600 gives 170 + 600 + 145
    // = 915.
    panel->SetSizeDelta({panel->SizeDelta().x, kAboveLines + theme::Node(*_lines).ColumnHeight() + kBelowLines});
}

void ScreenPopupPinPad::InitialiseQuestion() {
    _answer = _dashes;
    if (_txtAnswer) {
        _txtAnswer->SetText(_answer);
        _txtAnswer->SetColor(theme::kInk);
    }
    // One draw a statement, so that the order of the two numbers is fixed.
    const int a = Random::Range(5, 21);
    const int b = Random::Range(5, 21);
    // Each draw is 5 to 20, as the upper bound is excluded, so the sum runs from 10 to 40 and
    // always has the two digits the pad accepts: 7 and 15 give "22".
    _correctAnswer = std::to_string(a + b);
    std::string question = ProjectLocalisationFacade::GetLocalisedText("PinPad.Question");
    question = Replace(Replace(question, "{0}", std::to_string(a)), "{1}", std::to_string(b));
    if (_txtQuestion) _txtQuestion->SetText(question);
    SetQuibby(true);
}

void ScreenPopupPinPad::OnShowScreen() {
    ScreenBaseProject<ScreenPopupPinPad>::OnShowScreen();
    _reset = false;
    // A wrong answer turns the tick off until its shake ends, so each showing starts by turning it
    // on.
    if (_btnTick) _btnTick->_pInteractable(true);
}

void ScreenPopupPinPad::SetQuibby(bool happy) {
    if (_imgQuibby) _imgQuibby->SetPicture(happy ? _sprQuibbyHappy : _sprQuibbyWorried);
}

void ScreenPopupPinPad::StartAnswer() {
    SetQuibby(true);
    if (_txtAnswer) _txtAnswer->SetColor(theme::kInk);
    _answer.clear();
    _reset = false;
}

void ScreenPopupPinPad::OnBtnPinPad(int digit) {
    if (!IsPopupInteractable()) return;
    // The dashes are two characters long, so unless they are cleared first the length check below
    // would refuse the first digit.
    if (_answer == _dashes || _reset) StartAnswer();
    if (_answer.size() < 2) {
        // Holds for digits 0 to 9 only, as it counts on from the character '0'.
        _answer += static_cast<char>('0' + digit);
        if (_txtAnswer) _txtAnswer->SetText(_answer);
        PlaySFX("GUI_SWITCH");
    } else {
        PlaySFX("GUI_CANCEL");
    }
}

void ScreenPopupPinPad::OnBtnCross() {
    if (!IsPopupInteractable()) return;
    // Back to the dashes, so the next digit goes through StartAnswer, which also clears a pending
    // reset.
    _answer = _dashes;
    if (_txtAnswer) {
        _txtAnswer->SetText(_answer);
        _txtAnswer->SetColor(theme::kInk);
    }
    SetQuibby(true);
    PlaySFX("GUI_BUTTON_DECLINE");
}

void ScreenPopupPinPad::OnBtnTick() {
    if (!IsPopupInteractable()) return;
    if (_answer == _correctAnswer) {
        PlaySFX("GUI_REWARD");
        if (_txtAnswer) Tweens::PunchScale(_txtAnswer->Object(), Vector3(1.1f), 0.3);
        // The closing callback carries its own copy of the action, so it doesn't reach back into
        // the popup, and the stored one stays for another showing.
        Action then = successAction;
        ClosePopup([then] {
            if (then) then();
        });
        return;
    }
    PlaySFX("GAME_WRONG_MATCH");
    // Off during the shake, so that a second wrong press can't start another on top of it. Without
    // an answer label there is no shake to wait for, and the tick comes straight back on.
    if (_btnTick) _btnTick->_pInteractable(false);
    if (_txtAnswer) {
        _txtAnswer->SetColor(theme::kCoral.face);
        Ref<ProjectButton> tick = _btnTick;
        Tweens::ShakePosition(_txtAnswer->Object(), 0.6, Vector3(30, 30, 0), 10).OnComplete([tick] {
            if (tick) tick->_pInteractable(true);
        });
    } else if (_btnTick) {
        _btnTick->_pInteractable(true);
    }
    SetQuibby(false);
    // The wrong digits stay visible until the next digit replaces them: after a wrong 31, pressing
    // 4 leaves "4", not "314".
    _reset = true;
}

void ScreenPopupPinPad::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}
