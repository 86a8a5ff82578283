#pragma once
// The popup that tells the player a name takes letters and digits only. The name fields' character check opens it
// for anything else that is typed (a space, a mark, an emoji) and closes it again with the next accepted
// character; the name check closes it when editing ends. While an on-screen keyboard shows, the panel moves up
// above it.
#include "platform/base/math.h"
#include "ui/screens/screen_base_project.h"

#include <string>

class TextField;

class ScreenPopupInvalidCharEntered : public ScreenBaseProject<ScreenPopupInvalidCharEntered> {
public:
    Vector2 _initAnchorMin{0.5f, 0.5f};
    Vector2 _initAnchorMax{0.5f, 0.5f};

    void OnBtnOk();
    // Closes the popup when it shows and is not closing already.
    static void CloseIfShowing();

    void BuildLayout();

protected:
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;
};

// The character check of a name field: letters and decimal digits only, at most `_charLimit` characters (0 or
// less: no limit). Anything else is refused and opens the invalid-character popup once; an accepted character
// closes it.
//
//     MeshTextInputValidator_Name::Attach(*_txtName, kNameCharacterLimit);
class MeshTextInputValidator_Name {
public:
    int _charLimit = 0;

    // The character to take, or 0 to refuse it. The field inserts what is taken.
    char32_t Validate(const std::string& text, size_t pos, char32_t ch) const;
    // Gives the field this check; the field's own content rule is lifted so that the check sees every character.
    static void Attach(TextField& field, int charLimit);
    static bool IsLetterOrDigit(char32_t ch);
};
