#pragma once
// The back button at the top left of the screens below home: it runs whatever its screen configured, ignores presses
// while it slides in or out, and sits lower in landscape where the info strip needs the corner.
//
//     ScreenLayerBackButton::_pInstance()->ConfigureShowScreen(ScreenHome::_pInstance());
#include "ui/screens/screen_base_project.h"

#include <functional>

class ProjectButton;

class ScreenLayerBackButton : public ScreenBaseProject<ScreenLayerBackButton> {
public:
    // Stores the action and shows the button.
    void Configure(std::function<void()> action);
    // With a screen: the button shows it; without one the button hides and the stored action stays.
    void ConfigureShowScreen(ScreenBase<>* screen);
    // The button returns to the map (behind the card transition) when the map came before, else to home.
    void ConfigureShowHomeOrMapScreen();
    void SetYOffset(float offset);
    void OnBtnBack();

    void BuildLayout();

protected:
    void OnScreenExitComplete() override;

private:
    ProjectButton* _btnBack = nullptr;
    std::function<void()> _onBackPressed;
};
