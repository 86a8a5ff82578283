#pragma once
// The popup in which a friend types the room name the host's lobby shows (SAM37_EU_121) to join that lobby. A
// name that is not one of this build's is refused with a dialogue; a valid one sets the session to join and takes
// the player to the friends lobby through the card transition. The Join button's cost is taken when the match
// starts, not at the press.
#include "ui/screens/screen_base_project.h"

#include <string>

class ProjectButton;
class TextField;

class ScreenPopupMpJoinGame : public ScreenBaseProject<ScreenPopupMpJoinGame> {
public:
    void OnRoomIdTextChanged(const std::string& text);
    void OnBtnClose();
    void OnBtnJoinGame();

    void BuildLayout();

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;

private:
    Ref<TextField> _txtRoomId;
    Ref<ProjectButton> _btnJoin;
};
