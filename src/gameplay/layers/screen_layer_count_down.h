#pragma once
// The "3, 2, 1, Go!" before the first deal. Its end is the end of its clip: the round waits for
// `_pCountDownActive` to fall, and the screen's finish callback blurs the background and starts the music. In a
// local two-player round a second countdown faces the player at the top.
#include "content/config/round_enums.h"
#include "ui/screens/screen_base_project.h"

#include <functional>

class ClipPlayer;

class ScreenLayerCountDown : public ScreenBaseProject<ScreenLayerCountDown> {
public:
    // How long the countdown runs, in seconds.
    static constexpr float kLength = 3.0f;

    void InitialiseCountDown(eGameMode gameMode, std::function<void()> onCountDownFinish);
    void StartCountDown();
    bool _pCountDownActive() const { return _countDownActive; }

    void BuildLayout();

protected:
    void OnUpdate() override;

private:
    void UpdateCountdown();

    Ref<ClipPlayer> _animCountDown, _animCountDown2;
    eGameMode _gameMode = eGameMode::INVALID;
    std::function<void()> _onCountDownFinish;
    bool _countDownActive = false;
};
