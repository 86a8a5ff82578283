#pragma once
// A small home screen and a settings popup made the way the game makes its screens, for the tests of the screen
// framework and the game button under real input.
#include "platform/widgets/label.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_base_project.h"
#include "ui/screens/screen_facade.h"

#include <string>
#include <vector>

// The cost label of a coin button.
struct DemoCost : Component, ICoinsOnButton {
    int cost = 100;
    int _pCoinCost() const override { return cost; }
    void SetCoinCost(int value) override { cost = value; }
};

class ScreenDemoHome : public ScreenBaseProject<ScreenDemoHome> {
public:
    void BuildLayout();
    ProjectButton* _btnPlay = nullptr;
    ProjectButton* _btnShop = nullptr;
    ProjectButton* _btnSettings = nullptr;
    int plays = 0, purchases = 0;
    bool acceptPurchases = true;
};

// A second full screen that slides in and out with clips, and goes back with its back button or the back key.
class ScreenDemoMap : public ScreenBaseProject<ScreenDemoMap> {
public:
    void BuildLayout();
    ProjectButton* _btnBack = nullptr;
};

class ScreenDemoSettings : public ScreenBaseProject<ScreenDemoSettings> {
public:
    void BuildLayout();
    ProjectButton* _btnClose = nullptr;
    ProjectButton* _btnOk = nullptr;
    int closes = 0;
};

// The facade with its canvas, the back-button handler and both screens, inactive, under one object.
ScreenFacade& BuildDemoScreens();
