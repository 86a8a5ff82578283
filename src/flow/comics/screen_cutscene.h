#pragma once
// The short scene after a chapter's final level is won for the first time: Quibby and Tamsi cheer under a speech
// balloon naming the chapter just finished, and then the player goes on to the chapter select.
#include "ui/screens/screen_base_project.h"

class Chapter;
class ClipPlayer;
class Label;
class Picture;

class ScreenCutscene : public ScreenBaseProject<ScreenCutscene> {
public:
    static constexpr const char* kClip = "Balloon";

    void SetChapter(const Chapter* chapter);
    // The balloon animation's last event.
    void OnAnimExit();
    std::string SpeechText() const;

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

private:
    // Set by the layout.
    ClipPlayer* _animBalloon = nullptr;
    Label* _txtSpeechBubble = nullptr;
    Picture* _imgBackground = nullptr;
};
