#pragma once
// The connect popup: a way to share the game with friends, and a social-network connect section that this game
// keeps hidden.
#include "ui/screens/screen_base_project.h"

class ScreenPopupConnect : public ScreenBaseProject<ScreenPopupConnect> {
public:
    void BuildLayout();
    void OnBtnShare();
    void OnBtnConnect() {}
    void OnBtnClose();

protected:
    void OnShowScreen() override;

private:
    SceneObject* _goShare = nullptr;
    SceneObject* _goConnect = nullptr;
};
