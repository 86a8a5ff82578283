#pragma once
// A box the player types into. A press gives it the keyboard; typed characters pass its validator and limit;
// Backspace, Delete, Left, Right, Home and End edit and move the caret; Ctrl+V pastes and Ctrl+C copies. Enter
// submits and lets go of the keyboard, as does a press elsewhere. What was typed shows in plain text, never as
// markup; an empty field shows its placeholder.
//
//     auto& name = object.AddComponent<TextField>(textLabel, placeholderLabel, caretPicture);
//     name.SetCharacterLimit(12);
//     name.SetContentType(TextField::Content::Name);
//     name._OnEndEdit.Subscribe(*this, [this](const std::string& text) { Rename(text); });
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/widgets/pointer_events.h"

#include <functional>
#include <string>

class Label;
class Picture;

class TextField : public Component, public IPointerClickHandler {
public:
    // What may be typed: anything; letters and digits; a whole number; a decimal number; a name (letters,
    // digits, spaces and a few marks, each word capitalised as it is typed).
    enum class Content { Standard, Alphanumeric, Integer, Decimal, Name };
    // Gives the character to insert at a position of the text (in bytes), or 0 to refuse it.
    using Validator = std::function<char32_t(const std::string& text, size_t at, char32_t character)>;

    TextField(Label* text, Label* placeholder, Picture* caret);

    const std::string& Text() const { return _text; }
    // Sets the text (cut to the limit) without raising the end of an edit; `_OnValueChanged` when it changed.
    void SetText(std::string text);
    void SetCharacterLimit(int limit) { _limit = limit < 0 ? 0 : limit; }
    // The most characters the field takes; 0 for no limit.
    int CharacterLimit() const { return _limit; }
    void SetContentType(Content content) { _content = content; }
    void SetValidator(Validator validator) { _validator = std::move(validator); }
    void SetInteractable(bool on);
    bool IsFocused() const { return _focused; }
    void Focus();
    // Lets go of the keyboard, raising `_OnEndEdit`.
    void Blur();
    // The caret's place, in characters.
    int Caret() const { return _caret; }

    // Raised when the field takes the keyboard, before anything is typed.
    Event<> _OnSelect;
    Event<const std::string&> _OnValueChanged;
    Event<const std::string&> _OnEndEdit;
    Event<const std::string&> _OnSubmit;

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void Insert(const std::string& typed);
    void Erase(int fromCharacter, int count);
    bool Accept(char32_t& character) const;
    void Show();

    Ref<Label> _label;
    Ref<Label> _placeholder;
    Ref<Picture> _caretPicture;
    std::string _text;
    int _caret = 0;
    int _limit = 0;  // 0: no limit
    Content _content = Content::Standard;
    Validator _validator;
    bool _interactable = true;
    bool _focused = false;
    float _blink = 0;
};
