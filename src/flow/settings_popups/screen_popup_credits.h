#pragma once
// The credits: they scroll up over their own music, with a balloon drifting beside them, and close by themselves
// once they have passed; the music that played before comes back.
#include "ui/screens/screen_base_project.h"

#include <string>

class Label;
class RectTransform;

class ScreenPopupCredits : public ScreenBaseProject<ScreenPopupCredits> {
public:
    // How far past their own height the credits scroll before the popup closes itself.
    static constexpr float kEndY = 3424;

    void OnBtnContinue();
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnUpdate() override;

private:
    Ref<RectTransform> _rectTrans, _rectTransBalloon;
    Ref<Label> _txtCredits;
    std::string _lastMusicID;
    double _time = 0;
};
