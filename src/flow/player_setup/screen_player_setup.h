#pragma once
// The first-time player's setup: a name, an avatar and play. The panels slide in one after another (name, then
// avatar, then play, which pulses if the player waits); play saves the player and lands on home behind the card
// transition. The loading screen hands over its logo to this screen's logo, at the same place.
#include "platform/base/math.h"
#include "platform/scene/routine.h"
#include "ui/screens/screen_base_project.h"

#include <string>
#include <vector>

class ClipPlayer;
class Label;
class NameEntryValidator;
class ProjectButton;
class RectTransform;
class TextField;

class ScreenPlayerSetup : public ScreenBaseProject<ScreenPlayerSetup> {
public:
    static constexpr float DELAY_BEFORE_PULSE_PLAY_BUTTON = 10.0f;
    static constexpr bool SKIP_AGE_SELECTION = true;

    RectTransform* _pTransLogo() const { return _transLogo; }
    // Where the logo rests: above the name's panel, and in a window too low for that place, as a landscape game's,
    // a little below the window's top.
    static Vector2 _pLogoRest();

    void OnBtnPlay();
    void OnBtnAgeRange(int index);
    void OnNameSelect();
    void OnNameChanged();
    void OnAvatarIndexChanged();
    // Slides every panel off and then ends the screen's flow.
    void AnimateOut();

    bool _pPlayButtonPressed() const { return _playButtonPressed; }
    const std::string& _pSelectedAvatarId() const;

    void BuildLayout();

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnUpdate() override;

private:
    Routine Entry();
    bool IsNameValid() const;
    void ShowAvatar(int index, bool animate);

    RectTransform* _transLogo = nullptr;
    RectTransform* _transName = nullptr;
    RectTransform* _transAge = nullptr;
    RectTransform* _transAvatar = nullptr;
    RectTransform* _transPlay = nullptr;
    ClipPlayer* _animPlayButton = nullptr;
    TextField* _txtName = nullptr;
    NameEntryValidator* _nameValidator = nullptr;
    ProjectButton* _btnPlay = nullptr;
    ProjectButton* _btnAvatarPrevious = nullptr;
    ProjectButton* _btnAvatarNext = nullptr;
    SceneObject* _avatarPortrait = nullptr;
    std::vector<ProjectButton*> _ageRangeButtons;
    std::vector<std::string> _avatars;  // their pictures
    std::vector<std::string> _avatarIds;
    int _avatarIndex = 0;
    bool _playButtonPressed = false;
    bool _leaving = false;  // the panels and the logo slide off
    std::vector<std::string> _filteredNames;
    int _selectedAgeRangeIndex = -1;
    bool _nameWasFocused = false;
};
