#pragma once
// The settings popup, opened from the settings button on every front-end screen and during a round: music and
// effects volumes, vibration, notifications, the player's name, the build's version, and the ways to leave the
// game, see the credits, read the privacy page and reach the advanced settings. Which rows show depends on where
// it opens (in a round, on the front end, before set-up). Over an offline story, season or mini-game round it
// pauses the game and hides the two cards until it has gone. On closing it reports each setting that changed.
#include "ui/screens/screen_base_project.h"

class Label;
class NameEntryValidator;
class ProjectButton;
class RectTransform;
class Slider;
class TextField;

class ScreenPopupSettings : public ScreenBaseProject<ScreenPopupSettings> {
public:
    static constexpr float SWITCH_OFF_X = -70.0f;
    static constexpr float SWITCH_ON_X = 65.0f;

    void OnSliderMusicChanged(float value);
    void OnSliderSfxChanged(float value);
    void OnSliderRelease();
    void OnBtnVibrate();
    void OnBtnNotifications();
    void OnBtnClose();
    void OnBtnLeaveGame();
    void OnBtnLeaveStory();
    void OnBtnCredits();
    void OnBtnPrivacyPolicy();
    void OnBtnAdvancedSettings();
    void OnTxtPlayerNameEndEdit(const std::string& text);
    void OnNameSelect();
    void OnNameChanged();

    bool _pIgnoreDisableAllButtons() const override { return true; }
    // Leaves the round or match in play for the front end behind the card transition: the map after a story level,
    // the setup or season screen after theirs. The settings' leave button and the round's back button use it.
    static void LeaveCurrentGame();
    // Whether the game is held while the popup shows: an offline story, season or mini-game round.
    static bool IsPausingRound();

    void OnRegisterScreen() override;
    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnScreenExitComplete() override;
    void OnUpdate() override;

private:
    static void SetGamePausedIfRequired(bool paused);
    static bool HidesCards();
    void UpdateSwitch(bool on, bool animate);
    void ShowRows();
    void SizeToRows();

    Ref<Slider> _sliderMusicVolume, _sliderSfxVolume;
    // The column of rows, whose showing rows the panel is sized to.
    Ref<RectTransform> _rectRows;
    Ref<RectTransform> _rectTransVibration;
    Ref<Label> _txtVibrateOn, _txtVibrateOff;
    Ref<SceneObject> _goVibrationOffTrack;
    Ref<SceneObject> _rowVibration, _rowNotifications, _rowLeaveGame, _rowLeaveStory, _rowAdvancedSettings, _rowCredits,
        _rowPrivacy, _goPlayerName, _goPlayerID, _hideButton;
    Ref<SceneObject> _tickBoxNotifications;
    Ref<Label> _txtVersion, _txtPlayerID;
    Ref<TextField> _txtPlayerName;
    Ref<Label> _txtPlayerNameText;
    Ref<NameEntryValidator> _playerNameValidator;
    float _initialMusicVolume = 0, _initialSfxVolume = 0;
    bool _initialVibrateToggle = false, _initialNotificationsToggle = false;
    bool _notificationsEnabled = false;
    bool _nameFieldInteractable = true;
};
