#pragma once
// The player's coin balance as a label that follows it: enabled, it shows the profile's coins and every change
// after, in shorthand ("12.3K"). Coins flying in write `_pDisplayValue` themselves and `Ping` it as each lands.
//
//     auto& display = pill.AddComponent<PlayerCoinDisplay>();
//     display._txtCoins = valueLabel;
//     display.AddPingClip();                 // a short swell of the pill
#include "platform/scene/component.h"

#include <string>

class ClipPlayer;
class Label;

class PlayerCoinDisplay : public Component {
public:
    static constexpr const char* kPingClip = "Ping";

    Label* _txtCoins = nullptr;
    ClipPlayer* _animation = nullptr;
    std::string _animClip_Ping = kPingClip;

    int _pDisplayValue() const { return _displayValue; }
    void _pDisplayValue(int value);
    // Plays the ping clip from its start, unless a clip is already playing.
    void Ping();
    // Gives the display a player with the standard ping on its own object.
    void AddPingClip();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _displayValue = 0;
};
