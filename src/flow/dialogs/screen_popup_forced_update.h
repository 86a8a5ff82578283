#pragma once
// The wall a player meets when the served configuration asks for a newer build: it holds the start-up while it
// shows, its one button opens the game's store page, and the app quits when it closes. It offers itself to the
// remote configuration when it registers.
#include "ui/screens/screen_base_project.h"

class ScreenPopupForcedUpdate : public ScreenBaseProject<ScreenPopupForcedUpdate> {
public:
    void OnBtnUpdate();
    void OnRegisterScreen() override;

    void BuildLayout();
};
