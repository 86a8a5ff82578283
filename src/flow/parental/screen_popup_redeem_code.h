#pragma once
// The popup that takes a promotional code, looks it up among the configured reward codes (trimmed, in any case)
// and grants its reward once per player through the rewards popup, which opens above it. Every refusal ends in
// one message: not recognised, already redeemed or expired. The typed text never reaches the log.
#include "ui/screens/screen_base_project.h"

#include <string>

class CanvasGroup;
class ProjectButton;
class TextField;

class ScreenPopupRedeemCode : public ScreenBaseProject<ScreenPopupRedeemCode> {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "ScreenPopupRedeemCode - ";

    void OnBtnRedeem();
    void OnBtnCamera() {}
    void OnBtnClose();
    void OnTxtCodeTextChanged(const std::string& text);

    // The localisation key of the last message shown; empty before any.
    const std::string& _pLastMessage() const { return _lastMessage; }

    void OnRegisterScreen() override;
    void BuildLayout();

protected:
    void OnShowScreen() override;

private:
    void ShowMessage(const std::string& key);
    // How the typed code's lookup came out, for the log.
    static void LogLookup(const std::string& typed);

    Ref<TextField> _txtCode;
    Ref<ProjectButton> _btnRedeem;
    Ref<CanvasGroup> _btnRedeemCanvasGroup;
    std::string _lastMessage;
};
