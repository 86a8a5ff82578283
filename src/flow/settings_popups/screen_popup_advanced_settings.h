#pragma once
// The advanced settings, reached from the settings popup: the parental controls (for a player who is not an
// adult) and the redeem-code popup. `ScreenPopupKidsSettings` holds the one parental control, whether social-media
// accounts may be connected: turning it off saves at once, turning it on asks the parental gate first.
#include "ui/screens/screen_base_project.h"

class ProjectButton;

class ScreenPopupAdvancedSettings : public ScreenBaseProject<ScreenPopupAdvancedSettings> {
public:
    static bool _pShouldBtnLanguageShow() { return false; }
    static bool _pShouldBtnControlsShow() { return false; }
    static bool _pShouldBtnConnectShow();
    static bool _pShouldBtnParentControlShow();
    static bool _pShouldBtnRedeemCodeShow() { return true; }
    static bool _pShouldAnyButtonsShow() { return true; }

    void OnBtnLanguage() {}
    void OnBtnControls() {}
    void OnBtnConnect() {}
    void OnBtnParentControl();
    void OnBtnRedeemCode();
    void OnBtnClose();

    bool _pIgnoreDisableAllButtons() const override { return true; }
    void BuildLayout();

    // The buttons' column: a button's height and the gap between two, and the panel's room above and below it.
    static constexpr float kButtonHeight = 190, kSpacing = 40, kAboveButtons = 210, kBelowButtons = 110;

protected:
    void OnShowScreen() override;

private:
    void SizeToButtons();

    Ref<ProjectButton> _btnLanguage, _btnControls, _btnConnect, _btnParentControl, _btnRedeemCode;
};

class ScreenPopupKidsSettings : public ScreenBaseProject<ScreenPopupKidsSettings> {
public:
    void OnBtnAllowSocialMedia();
    void OnBtnClose();
    void OnBtnConfirmChanges();

    bool _pAllowSocialMedia() const { return _allowSocialMedia; }
    bool _pIgnoreDisableAllButtons() const override { return true; }
    void BuildLayout();

protected:
    void OnShowScreen() override;

private:
    void ShowTick(bool on);

    Ref<SceneObject> _tickBoxAllowSocialMedia;
    bool _allowSocialMedia = true;
};
