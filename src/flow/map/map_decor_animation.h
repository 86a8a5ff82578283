#pragma once
// A prop on the map that comes to life now and then: every few seconds, a random time between `_minTime` and
// `_maxTime`, it plays its clip once (a butterfly flaps, a frog hops), and waits again.
#include "platform/scene/component.h"

#include <string>

class ClipPlayer;

class MapDecorAnimation : public Component {
public:
    ClipPlayer* _anim = nullptr;
    // The clip it plays each time.
    std::string _clip;
    float _minTime = 3;
    float _maxTime = 8;

    // Draws a new wait before the next play.
    void ResetTimer();
    float _pTimer() const { return _timer; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float _timer = 0;
};
