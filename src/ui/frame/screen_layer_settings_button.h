#pragma once
// The settings button of the front end and the round: at the top right, or at the middle of the right edge, or
// hidden. It stays pressable while every other button is disabled.
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "ui/screens/screen_base_project.h"

#include <optional>

class ProjectButton;

class ScreenLayerSettingsButton : public ScreenBaseProject<ScreenLayerSettingsButton> {
public:
    QUIBBO_NESTED_ENUM(ePlacement, int, TOP_RIGHT = 0, MIDDLE_RIGHT = 1, HIDE = 2)

    void SetPlacement(ePlacement placement);
    void SetToTopRight() { SetPlacement(ePlacement::TOP_RIGHT); }
    void SetToMiddleRight() { SetPlacement(ePlacement::MIDDLE_RIGHT); }
    void SetToHide() { SetPlacement(ePlacement::HIDE); }

    bool _pIgnoreDisableAllButtons() const override { return true; }

    // Where the top right button stands at rest, its outline included, in canvas units: none where it does not show.
    // A press's squash does not move it.
    std::optional<Rect> TopRightBounds() const;

    void BuildLayout();

protected:
    void OnRegisterScreen() override;

private:
    void OnBtnSettings();

    ProjectButton* _btnSettingsTR = nullptr;
    ProjectButton* _btnSettingsMR = nullptr;
};
