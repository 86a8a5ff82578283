#pragma once
// The player's shareable friends id on a screen, kept up to date while the screen shows, and a button's way to
// copy it to the clipboard.
#include "platform/scene/component.h"
#include "ui/screens/screen_base_project.h"

class Label;

class PlayerID : public Component, public IOnShowScreen, public IOnScreenExitComplete {
public:
    Label* _txtPlayerID = nullptr;

    void OnShowScreen() override;
    void OnScreenExitComplete() override;
    // Copies the id and says so in a dialogue.
    void OnBtnCopyPlayerID();

private:
    void ShowID();
};
