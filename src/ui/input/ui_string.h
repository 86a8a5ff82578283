#pragma once
// A text that is either literal or a localisation path, resolved once and kept: a later change of language does
// not refresh it.
//
//     UIString title;
//     title.SetText("ScreenHome.PlayOnline.Title", true);
//     label.SetText(title._pFinalText());
#include <optional>
#include <string>

class UIString {
public:
    UIString() = default;
    UIString(std::string text, bool localize) : _text(std::move(text)), _localize(localize) {}

    void SetText(const std::string& text, bool localize);
    const std::string& _pFinalText();
    operator const std::string&() { return _pFinalText(); }
    void CheckFinalText();

private:
    std::string _text;
    bool _localize = false;
    std::optional<std::string> _finalText;
};
