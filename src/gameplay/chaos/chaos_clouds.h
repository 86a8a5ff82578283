#pragma once
// Dark clouds roll over the player's screen and block the cards until they are swiped away. The cover thickens to
// full, then waits for swipes: each drag pushes it away faster, and without swiping it creeps back. Once it is down
// to 0.6 it clears by itself. Lightning flickers now and then while the cover is thick.
#include "gameplay/chaos/chaos_base.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/widgets/pointer_events.h"

#include <vector>

class CanvasGroup;
class Picture;

class ChaosClouds : public ChaosBase, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    QUIBBO_NESTED_ENUM(eState, int, IN = 0, SWIPING = 1, OUT = 2, END = 3)

    eChaosAbility _pType() const override { return eChaosAbility::DARKCLOUDS; }
    void Initialise() override;
    void Hide() override;
    void Dismiss() { _state = eState::OUT; }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    eState _pState() const { return _state; }
    float _pIntensity() const { return _intensity; }
    float _pVelocity() const { return _velocity; }

    // --- Set by the template ---
    Ref<Picture> _imgBackground;
    std::vector<Ref<Picture>> _imgClouds;
    Ref<CanvasGroup> _canvasGroupSwipe;
    Ref<Picture> _imgLightning, _imgTopHighlight, _imgBottomHighlight;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void UpdateClouds(float t);
    void UpdateSwipePrompt(float dt);

    eState _state = eState::END;
    std::vector<Vector2> _positionClouds;
    std::vector<Vector3> _scaleClouds;
    std::vector<float> _perlinClouds;
    float _intensity = 0, _velocity = 0, _lightningValue = 0;
    Vector2 _lastPosition{0, 0};
    bool _swiping = false;
};
