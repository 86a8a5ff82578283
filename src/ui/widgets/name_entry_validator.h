#pragma once
// Guards a text field where the player types a name. When editing ends the name is trimmed; an empty name, a
// name too short (with a dialogue saying so) or a name that a filter catches puts back the name the field held
// when editing began, the last with a shake, a red flash and a sound. A clean name gets a small pop and a
// confirming sound, and becomes the name to fall back on.
//
//     auto& validator = field.Object().AddComponent<NameEntryValidator>();   // on the TextField's object
//     validator._animRoot = &panel;
//     validator._pFilteredNameAction([this](const std::string& name) { _rejected.push_back(name); });
//     ...
//     if (validator._pIsNameValid()) Store(field.Text());
//
// The filters are the word lists of `BadWordFilter` and the game's patterns of `ProfanityChecker`.
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <functional>
#include <string>
#include <string_view>

class Graphic;
class TextField;

class NameEntryValidator : public Component {
public:
    static constexpr int MIN_NAME_LENGTH = 3;
    using FilteredNameAction = std::function<void(const std::string& rejected)>;

    // What shakes or pops, and what flashes red; either may be left unset.
    Ref<SceneObject> _animRoot;
    Ref<Graphic> _imgRoot;

    bool _pIsEditingText() const;
    // Whether the field's text, as it stands, has at least MIN_NAME_LENGTH characters and passes both filters.
    bool _pIsNameValid() const;
    const FilteredNameAction& _pFilteredNameAction() const { return _filteredNameAction; }
    void _pFilteredNameAction(FilteredNameAction action) { _filteredNameAction = std::move(action); }

    void DoInvalidAnim();
    void DoValidAnim();

    // Whether either filter catches the text.
    static bool IsFiltered(std::string_view text);
    // The too-short message with the least and the most characters a name may have filled in.
    static std::string TooShortMessage(int characterLimit);
    // How a message reaches the player: the game's message box, which the app installs; the log until then.
    static std::function<void(const std::string& message)>& ShowMessage();
    // Closes the popup that a name field opens for a character it refuses, when it shows.
    static std::function<void()>& CloseInvalidCharPopup();

protected:
    void OnCreate() override;

private:
    void OnSelect();
    void OnEndEdit();

    Ref<TextField> _textField;
    std::string _nameOnTextStartEdit;
    FilteredNameAction _filteredNameAction;
};
