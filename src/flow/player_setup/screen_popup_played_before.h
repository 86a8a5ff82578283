#pragma once
// Asks a player, by name, whether they have played before. Yes goes straight to the front end with the map ready
// to centre on the current level; no lets the player setup carry on. Each answers once.
#include "ui/screens/screen_base_project.h"

class Label;

class ScreenPopupPlayedBefore : public ScreenBaseProject<ScreenPopupPlayedBefore> {
public:
    void OnBtnYes();
    void OnBtnNo();
    bool _pHasUserReplied() const { return _hasUserReplied; }
    void BuildLayout();

protected:
    void OnShowScreen() override;

private:
    Label* _txtTitle = nullptr;
    bool _hasUserReplied = false;
};
