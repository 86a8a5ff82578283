#pragma once
// Two one-time prompts. `ScreenPopupNotifications` asks once whether the player wants reminders (the landing
// popups decide when). `ScreenPopupPrivacyPolicy` greets a new player by name with a link to the privacy page and
// goes on to the front end when accepted.
#include "ui/screens/screen_base_project.h"

class Label;

class ScreenPopupNotifications : public ScreenBaseProject<ScreenPopupNotifications> {
public:
    void OnBtnYes();
    void OnBtnNo();

    void BuildLayout();
};

class ScreenPopupPrivacyPolicy : public ScreenBaseProject<ScreenPopupPrivacyPolicy> {
public:
    void OnBtnPrivacyPolicy();
    void OnBtnAccept();

    void BuildLayout();

protected:
    void OnShowScreen() override;

private:
    Ref<Label> _txtTitle;
    bool _hasClickedAccept = false;
};
