#pragma once
// One coin of a coin explosion: it bursts out from where the coins were won, then flies to the coin counter,
// shrinking away over the last fifth of its flight, with a trail behind it. Coins come from a pool and go back to
// it once their trail has faded; a coin switched off mid-flight still reports its arrival, once.
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "ui/pools/template_pool.h"

#include <functional>

class Picture;
class Trail;

class FloatingCoin : public Component, public TemplatePool::IPoolCallbacks {
public:
    static constexpr float EXPLOSION_DURATION_MIN = 0.35f;
    static constexpr float EXPLOSION_DURATION_MAX = 0.5f;
    static constexpr const char* kTemplate = "FloatingCoin";

    // The coin's object: its picture and trail, in a small rectangle centred on its parent.
    static void BuildTemplate(SceneObject& root);

    // Starts a flight between two points of the parent's own space (its pivot at the origin).
    void Configure(Vector2 localStartPos, Vector2 localEndPos, Vector2 explosionOffset, float reachDestinationDuration,
                   int coinValue, std::function<void(FloatingCoin&)> onComplete);

    int _pCoinValue() const { return _coinValue; }
    void _pCoinValue(int value) { _coinValue = value; }
    bool _pIsAtDestination() const { return _isAtDestination; }

    void OnInstantiated(TemplatePool& pool) override { _pool = &pool; }
    void OnAllocatedFromPool() override { _isAllocated = true; }
    void OnReturnToPool() override { _isAllocated = false; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Place(Vector2 local);
    void Arrive();

    Ref<Trail> _trail;
    Ref<Picture> _imgIcon;
    Vector2 _localStartPos{}, _localEndPos{}, _explosionOffset{};
    float _explosionOffsetT = 0, _towardsDestinationT = 0;
    float _explosionDurationInv = 1, _reachDestinationDurationInv = 1;
    std::function<void(FloatingCoin&)> _onComplete;
    Ref<TemplatePool> _pool;
    bool _isAtDestination = true;
    bool _isAllocated = false;
    bool _returnToPoolOnNextEnabled = false;
    int _coinValue = 0;
};
