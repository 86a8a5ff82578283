#pragma once
// The rate-the-app flow, offered at a landing after enough wins. `ScreenPopupHavingFun` asks whether the player
// enjoys the game; a yes leads on to `ScreenPopupRateApp`, which asks for a review in the store. Once the player
// has been asked for the review, whatever the answer of the store, the flow never shows again; a player who said
// yes to having fun is asked for the review straight away next time.
#include "ui/screens/screen_base_project.h"

class ScreenPopupHavingFun : public ScreenBaseProject<ScreenPopupHavingFun> {
public:
    void OnBtnYes();
    void OnBtnNo();
    void OnBtnClose();

    void BuildLayout();
};

class ScreenPopupRateApp : public ScreenBaseProject<ScreenPopupRateApp> {
public:
    void OnBtnYes();
    void OnBtnNo();
    void OnBtnClose();

    void BuildLayout();
};
