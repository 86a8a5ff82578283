#pragma once
// The two loading screens of the online flow. `ScreenLoadingMp` shows while the online scene loads behind it on the
// way into a lobby; the player may back out of it, which cancels the lobby and lands in the front end.
// `ScreenLoadingMpPlayAgain` is the replay state's screen: two seconds after it shows it starts a new automatic
// match with the player's own description of the last one, unless the player backs out first.
#include "content/config/round_enums.h"
#include "ui/screens/screen_base_project.h"

class Label;

class ScreenLoadingMp : public ScreenBaseProject<ScreenLoadingMp> {
public:
    void GoBack();
    bool _pIsGoingBack() const { return _isGoingBack; }

    void BuildLayout();

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

private:
    bool _isGoingBack = false;
};

class ScreenLoadingMpPlayAgain : public ScreenBaseProject<ScreenLoadingMpPlayAgain> {
public:
    static constexpr float TIME_DELAY = 2.0f;

    void GoBack();
    void StartMPGame(eGameRules gameType);
    bool _pIsGoingBack() const { return _isGoingBack; }

    void BuildLayout();

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnUpdate() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

private:
    bool _isGoingBack = false;
    float _startTimer = 0;
};
