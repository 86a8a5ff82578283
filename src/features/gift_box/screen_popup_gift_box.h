#pragma once
// The gift box: a free heap of coins that refills on a rolling timer from its last collection. While it is ready
// the popup offers the coins; otherwise it counts down to the next gift, and switches to ready by itself when the
// time comes. The map's side button opens it.
//
//     ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupGiftBox::_pInstance());
#include "ui/screens/screen_base_project.h"

class Label;
class ProjectButton;

class ScreenPopupGiftBox : public ScreenBaseProject<ScreenPopupGiftBox> {
public:
    void BuildLayout();

    void OnBtnCollect();
    void OnBtnClose();

protected:
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    // Where each state's column starts below the panel's top (the body's top under the title, and the column's own
    // gap), and the band the panel keeps below the column.
    static constexpr float kReadyTop = 150 + 40, kNotReadyTop = 150 + 80, kFoot = 150;

    void RefreshPanel();
    // Ends the panel a band below the shown state's column.
    void FitPanel(bool ready);
    void OnClosedAfterCollect();

    Label* _txtCoins = nullptr;
    SceneObject* _sceneObjectCoins = nullptr;
    SceneObject* _transReady = nullptr;
    SceneObject* _transNotReady = nullptr;
    Label* _txtTimer = nullptr;
    ProjectButton* _btnCollect = nullptr;
};
