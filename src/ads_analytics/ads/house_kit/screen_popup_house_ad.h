#pragma once
// The house ad on screen: a card about the game that covers everything for the ad's five seconds, with a bar that
// runs out and a skip button. The house-ad kit opens it when an ad is shown and the popup tells the kit when it
// has appeared; a skip, or the back button (which presses skip), closes it early and the kit reports the ad as skipped.
// When the kit's ad is over the popup closes by itself.
//
//     HouseAdKit::SetCardPresenter(&ScreenPopupHouseAd::Present);   // once, where the screens are wired
#include "platform/base/ref.h"
#include "ui/screens/screen_base_project.h"

class Label;
class ProjectButton;
class SceneObject;
namespace theme {
class ProgressBar;
}

class ScreenPopupHouseAd : public ScreenBaseProject<ScreenPopupHouseAd> {
public:
    // Opens the popup over everything; false when no screens exist to show it.
    static bool Present();

    void BuildLayout();
    void OnBtnSkip();

protected:
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    void Refresh();
    void Close();

    Ref<Label> _txtTimer;
    Ref<Label> _txtReward;
    Ref<ProjectButton> _btnSkip;
    Ref<SceneObject> _sceneObjectShared;
    std::unique_ptr<theme::ProgressBar> _progress;
    bool _closing = false;
    bool _hadAd = false;
    float _pulse = 0;
};
