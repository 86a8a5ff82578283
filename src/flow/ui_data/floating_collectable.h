#pragma once
// A season collectable that drifts across a screen, from one side to the other over 30 s, until the player taps
// it: then it pops, banks one waiting collectable into the season record and flies to the counter on screen.
// One that is not tapped is gone when it leaves the screen, or starts again when it loops until collected.
#include "platform/animation/curve.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/widgets/pointer_events.h"

class EventSeasonSaveData;
class Picture;

class FloatingCollectable : public Component, public IPointerDownHandler {
public:
    static constexpr float OFFSCREEN_DISTANCE = 350;
    static constexpr float ONSCREEN_DURATION = 30;
    static constexpr const char* kTemplate = "FloatingCollectable";

    static void BuildTemplate(SceneObject& root);

    // Picks a picture of the season and a path across the parent screen's rectangle; the collectable waits `delay`
    // seconds off screen first, or with `prewarmPosition` starts somewhere along its way.
    void Configure(EventSeasonSaveData* saveData, Component& parentScreen, bool prewarmPosition,
                   bool loopUntilCollected, float delay);

    EventSeasonSaveData* _pEventSeasonSaveData() const { return _saveData; }
    void _pEventSeasonSaveData(EventSeasonSaveData* data) { _saveData = data; }
    float _pNormProgress() const { return _normProgress; }

    void OnPointerDown(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Apply();

    Ref<Picture> _imgCollectable;
    Ref<SceneObject> _popFX;
    Ref<SceneObject> _objectToHideWhenCollected;
    Curve _xByTime{{0, 0}, {1, 1}};
    Vector2 _posStart{}, _posEnd{};
    float _normProgress = 0;
    bool _loopUntilCollected = false;
    EventSeasonSaveData* _saveData = nullptr;
};
