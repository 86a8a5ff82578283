#pragma once
// The announcement of a feature the player has just opened: its picture springs up with a line about it, then
// flies to the button where the player will find it (a side button of home or the map, or the collections tab for a
// power-up) and the button pulses. The popup closes itself when its animation ends.
//
//     popup->Configure(eFeature::DAILY_SPIN);
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
#include "content/permissions/controller_permissions.h"
#include "ui/screens/screen_base_project.h"

#include <map>
#include <string>

class ClipPlayer;
class Label;
class RectTransform;
class SceneObject;

class ScreenPopupFeatureUnlocked : public ScreenBaseProject<ScreenPopupFeatureUnlocked> {
public:
    static constexpr const char* kClip = "FeatureUnlocked";

    void Configure(eFeature feature);
    // The animation's event: the picture flies to its button.
    void MoveFeatureToPosition();
    // The id of the button the feature flies to on the screens showing now; empty for none.
    static std::string TargetButton(eFeature feature);

    eFeature _pFeature() const { return _feature; }
    std::string DescriptionText() const;

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    eFeature _feature = eFeature::NONE;

    // Set by the layout.
    std::map<eFeature, SceneObject*> _pictures;
    Label* _txtDescription = nullptr;
    ClipPlayer* _anim = nullptr;
    RectTransform* _rectTransFeature = nullptr;
};
