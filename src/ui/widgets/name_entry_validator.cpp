/*
 * Listens to a text field: selecting it saves the text, and ending the edit trims the new text and
 * either keeps it or puts the saved one back. A name that passes the length check and both filters
 * becomes the saved text for the next edit. Lengths are counted in UTF-8 characters, not bytes.
 * The message and popup hooks are static, so one installed function serves all validators.
 */
#include "ui/widgets/name_entry_validator.h"

#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/settings/profanity_checker.h"
#include "ui/screens/ui_sounds.h"
#include "ui/widgets/bad_word_filter.h"

namespace {

// Skips UTF-8 continuation bytes, those of the form 10xxxxxx, so an accented letter stored in two
// bytes counts once: "Zoë" is four bytes but three characters, just enough for a name.
int CharacterCount(std::string_view text) {
    int count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// Strips ASCII white space from both ends and keeps it inside; text of nothing but white space
// comes back empty.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kSpace);
    return std::string(text.substr(first, last - first + 1));
}

// The search goes on after the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty, or the loop would find a match without end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void NameEntryValidator::OnCreate() {
    _textField = GetComponent<TextField>();
    if (!_textField) {
        Log::Error("{}: No {} found on {}", "NameEntryValidator", "MeshTextInputField", Object().Path());
        SetEnabled(false);
        return;
    }
    // Subscribed only once the field is found, which is why the handlers use `_textField` without
    // a check.
    _textField->_OnSelect.Subscribe(*this, [this] { OnSelect(); });
    _textField->_OnEndEdit.Subscribe(*this, [this](const std::string&) { OnEndEdit(); });
}

bool NameEntryValidator::_pIsEditingText() const {
    return _textField && _textField->IsFocused();
}

bool NameEntryValidator::IsFiltered(std::string_view text) {
    return BadWordFilter::ContainsBadWord(text) || ProfanityChecker::ContainsProfanity(text);
}

bool NameEntryValidator::_pIsNameValid() const {
    if (!_textField) return false;
    const std::string& text = _textField->Text();
    return !text.empty() && !IsFiltered(text) && CharacterCount(text) >= MIN_NAME_LENGTH;
}

std::string NameEntryValidator::TooShortMessage(int characterLimit) {
    std::string message = ProjectLocalisationFacade::GetLocalisedText("NameTooShortMessage");
    ReplaceAll(message, "{MIN}", NumberText::Format(std::int64_t{MIN_NAME_LENGTH}));
    ReplaceAll(message, "{MAX}", NumberText::Format(std::int64_t{characterLimit}));
    return message;
}

void NameEntryValidator::DoInvalidAnim() {
    if (SceneObject* root = _animRoot.Get()) {
        // A shake cut short leaves the object off its place, so it is put back before the next one
        // starts. The object is taken to rest at local position zero.
        Tweens::Kill(*root);
        root->SetLocalPosition(Vector3(0));
        Tweens::ShakePosition(*root, 0.5, Vector3(30, 0, 0), 17);
    }
    if (Graphic* image = _imgRoot.Get()) {
        image->SetColor(Color(1, 0, 0, 1));
        // The flash ends on white, whatever colour the picture had before.
        Tweens::ColorTo(*image, Color(1, 1, 1, 1), 0.6);
    }
}

void NameEntryValidator::DoValidAnim() {
    if (SceneObject* root = _animRoot.Get()) {
        Tweens::Kill(*root);
        root->SetLocalPosition(Vector3(0));
        Tweens::PunchScale(*root, Vector3(0.3f), 0.5, 2, 0.2f);
    }
}

void NameEntryValidator::OnSelect() {
    _nameOnTextStartEdit = _textField->Text();
}

void NameEntryValidator::OnEndEdit() {
    TextField& field = *_textField;
    // Letting go of the keyboard happens here, whichever way the edit ended.
    field.SetInteractable(false);
    field.SetInteractable(true);
    const std::string text = Trimmed(field.Text());
    // The trimmed text must be in the field before the checks below, since `_pIsNameValid` reads
    // the field.
    field.SetText(text);
    if (text.empty()) {
        field.SetText(_nameOnTextStartEdit);
        return;
    }
    if (CharacterCount(text) < MIN_NAME_LENGTH) {
        const std::string message = TooShortMessage(field.CharacterLimit());
        if (ShowMessage())
            ShowMessage()(message);
        else
            Log::Info("NameEntryValidator: {}", message);
        field.SetText(_nameOnTextStartEdit);
        return;
    }
    // Kept in a variable because a filtered name is replaced in the field before the last check
    // runs.
    const bool filtered = IsFiltered(text);
    if (filtered) {
        if (_filteredNameAction) _filteredNameAction(text);
        DoInvalidAnim();
        if (UiSounds::Exists()) UiSounds::PlayOneShotSFX("GAME_WRONG_MATCH");
        field.SetText(_nameOnTextStartEdit);
    }
    if (CloseInvalidCharPopup()) CloseInvalidCharPopup()();
    // After a filtered name this judges the restored one, not the one typed; `filtered` then keeps
    // the pop and the confirming sound for names that were accepted.
    if (!_pIsNameValid()) return;
    if (!filtered) {
        DoValidAnim();
        if (UiSounds::Exists()) UiSounds::PlayOneShotSFX("GUI_EQUIP");
    }
    _nameOnTextStartEdit = field.Text();
}

std::function<void()>& NameEntryValidator::CloseInvalidCharPopup() {
    // Made on the first call and empty until something is assigned through the reference, so
    // callers test it before calling it.
    static std::function<void()> close;
    return close;
}

std::function<void(const std::string& message)>& NameEntryValidator::ShowMessage() {
    static std::function<void(const std::string&)> show;
    return show;
}
