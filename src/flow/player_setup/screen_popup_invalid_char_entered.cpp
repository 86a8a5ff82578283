/*
 * Filters what may be typed into a name and tells the player when a character is refused. Attach
 * puts a validator on a text field; for each character the validator either lets it through or
 * returns 0, and a refused sign opens the popup. The next accepted character closes it again, as
 * do its cross and its OK button. The popup is reached through its shared instance, so validators
 * hold no pointer to it.
 */
#include "flow/player_setup/screen_popup_invalid_char_entered.h"

#include "core/device_helpers/haptic_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/parts.h"

namespace {

// Counts the characters of UTF-8 text.
int CharacterCount(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. An é is stored as C3
    // A9: C3 counts and A9 does not, giving one character for two bytes.
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

void ScreenPopupInvalidCharEntered::OnRegisterScreen() {
    ScreenBaseProject<ScreenPopupInvalidCharEntered>::OnRegisterScreen();
    if (RectTransform* panel = _rectPopup.Get()) {
        // Remembers the anchors as the layout made them, so OnScreenExitComplete can restore them
        // after anything has moved the panel.
        _initAnchorMin = panel->AnchorMin();
        _initAnchorMax = panel->AnchorMax();
    }
}

void ScreenPopupInvalidCharEntered::OnShowScreen() {
    ScreenBaseProject<ScreenPopupInvalidCharEntered>::OnShowScreen();
    // The panel would move up to (0.5, 0.75) above an on-screen keyboard; a desktop shows none.
    HapticManager::DoHaptic(eHapticType::WARNING);
}

void ScreenPopupInvalidCharEntered::OnScreenExitComplete() {
    ScreenBaseProject<ScreenPopupInvalidCharEntered>::OnScreenExitComplete();
    if (RectTransform* panel = _rectPopup.Get()) panel->SetAnchors(_initAnchorMin, _initAnchorMax);
}

void ScreenPopupInvalidCharEntered::OnBtnOk() {
    if (IsPopupInteractable()) ClosePopup();
}

void ScreenPopupInvalidCharEntered::CloseIfShowing() {
    ScreenPopupInvalidCharEntered* popup = _pInstance();
    // A popup already on its way out is left alone, so quick typing does not start a second close.
    if (popup && popup->_pIsShowing() && !popup->_pIsPopupExiting()) popup->ClosePopup();
}

bool MeshTextInputValidator_Name::IsLetterOrDigit(char32_t ch) {
    if ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) return true;
    // Accented Latin, Greek and Cyrillic letters; the signs among them (× and ÷) are not letters.
    if (ch == 0xD7 || ch == 0xF7) return false;
    // Takes in é (E9) and я (44F). Left out are the Greek question mark (37E) and raised dot
    // (387), and the Cyrillic thousands sign and combining marks (482 to 489). Spaces, hyphens and
    // apostrophes match no range either, so they are refused.
    return (ch >= 0xC0 && ch <= 0x24F) || (ch >= 0x370 && ch <= 0x3FF && ch != 0x37E && ch != 0x387) ||
           (ch >= 0x400 && ch <= 0x52F && (ch < 0x482 || ch > 0x489));
}

char32_t MeshTextInputValidator_Name::Validate(const std::string& text, size_t /*pos*/, char32_t ch) const {
    // A full name refuses further characters quietly: this comes before the letter test, so even a
    // wrong sign opens no popup then. A limit of 0 or less means no limit.
    if (_charLimit > 0 && CharacterCount(text) >= _charLimit) return 0;
    ScreenPopupInvalidCharEntered* popup = ScreenPopupInvalidCharEntered::_pInstance();
    if (!IsLetterOrDigit(ch)) {
        // While the popup is up, more wrong characters are refused without showing it again.
        if (popup && !popup->_pIsShowing())
            if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(popup);
        return 0;
    }
    ScreenPopupInvalidCharEntered::CloseIfShowing();
    return ch;
}

void MeshTextInputValidator_Name::Attach(TextField& field, int charLimit) {
    MeshTextInputValidator_Name validator;
    validator._charLimit = charLimit;
    field.SetContentType(TextField::Content::Standard);
    // The lambda holds its own copy of the validator, limit included, because the local one ends
    // with this function.
    field.SetValidator(
        [validator](const std::string& text, size_t at, char32_t ch) { return validator.Validate(text, at, ch); });
}

void ScreenPopupInvalidCharEntered::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 100;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = Text("InvalidCharEntered.Title"), .width = 1160, .height = 1100});
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = "INVALIDCHAR_CLOSE";
    popup.close->_isDeviceBackButtonHandler = true;
    popup.close->_sound = ProjectButton::eSound::BACK;
    // The cross, the device's back button and OK all end in OnBtnOk, since there is nothing to
    // choose here but closing.
    popup.close->_OnClick.Subscribe(this, &ScreenPopupInvalidCharEntered::OnBtnOk);
    auto column = popup.body.Column("Lines", {.spacing = 30, .align = Alignment::UpperCenter});
    column.Fill(0, 220, 0, 30);
    column.Picture("Quibby", "art/quibby/pointing", 380).SetRaycastTarget(false);
    column.Label("Body", Text("InvalidCharEntered.Body"), theme::Body(62, TextAlign::Center), {1000, 220});
    auto& ok = theme::Button(popup.panel, "Ok", theme::kLeaf,
                             {.text = Text("General.Ok"), .id = "INVALIDCHAR_OK", .width = 440});
    theme::Node(ok.Object()).Pin({0.5f, 0}, {0, 150});
    ok._OnClick.Subscribe(this, &ScreenPopupInvalidCharEntered::OnBtnOk);
}
