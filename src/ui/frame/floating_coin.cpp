/*
 * Flies a pooled coin from a start to an end point, with an outward burst mixed into the path.
 * Configure resets the flight, OnUpdate advances two separate clocks, and Arrive reports the
 * landing. A coin that lands goes back to its pool after a delay; an allocated one disabled in
 * flight reports at once and goes back when next enabled.
 */
#include "ui/frame/floating_coin.h"

#include "core/extensions/extension_methods_scene.h"
#include "core/maths/easing.h"
#include "platform/animation/particles.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"

#include <algorithm>

namespace {

// Both the ribbon's lifetime and the wait before a landed coin returns to its pool, so the tail
// can fade first.
constexpr float kTrailSeconds = 0.25f;

}  // namespace

void FloatingCoin::BuildTemplate(SceneObject& root) {
    root.AddComponent<RectTransform>().Centre({84, 84});
    SceneObject& trail = root.AddChild("Trail");
    trail.AddComponent<RectTransform>().Centre({84, 84});
    auto& ribbon = trail.AddComponent<Trail>();
    ribbon.SetTime(kTrailSeconds);
    ribbon.SetWidth(46, 0);
    ribbon.SetColor(Color(1, 0.86f, 0.3f, 0.85f));
    ribbon.SetTailColor(Color(1, 0.7f, 0.1f, 0));
    SceneObject& icon = root.AddChild("Icon");
    icon.AddComponent<RectTransform>().Centre({84, 84});
    auto& picture = icon.AddComponent<Picture>();
    picture.SetPicture("noto/coin");
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    root.AddComponent<FloatingCoin>();
}

void FloatingCoin::OnCreate() {
    if (SceneObject* trail = Object().FindChild("Trail")) _trail = trail->GetComponent<Trail>();
    if (SceneObject* icon = Object().FindChild("Icon")) _imgIcon = icon->GetComponent<Picture>();
}

void FloatingCoin::Configure(Vector2 localStartPos, Vector2 localEndPos, Vector2 explosionOffset,
                             float reachDestinationDuration, int coinValue,
                             std::function<void(FloatingCoin&)> onComplete) {
    _localStartPos = localStartPos;
    _localEndPos = localEndPos;
    _explosionOffset = explosionOffset;
    _onComplete = std::move(onComplete);
    _coinValue = coinValue;
    _isAtDestination = false;
    Place(localStartPos);
    // Cleared after the move, so that a reused coin draws no streak from its last place.
    if (_trail) _trail->Clear();
    if (_imgIcon) _imgIcon->Object().SetActive(true);
    Object().SetLocalScale(Vector3(1));
    _explosionOffsetT = 0;
    _towardsDestinationT = 0;
    _explosionDurationInv = 1 / Random::Range(EXPLOSION_DURATION_MIN, EXPLOSION_DURATION_MAX);
    // The floor keeps the division finite: a duration of 0 gives a rate of 1000 per second.
    _reachDestinationDurationInv = 1 / std::max(reachDestinationDuration, 1e-3f);
}

// A point of the parent's own space, kept by the layout.
void FloatingCoin::Place(Vector2 local) {
    if (auto* rect = Object().GetComponent<RectTransform>()) rect->PlacePivotAt(local);
}

void FloatingCoin::OnUpdate() {
    if (_isAtDestination) return;
    const float dt = Time::Delta();
    _explosionOffsetT = std::min(1.0f, _explosionOffsetT + dt * _explosionDurationInv);
    _towardsDestinationT = std::min(1.0f, _towardsDestinationT + dt * _reachDestinationDurationInv);
    using E = Easing::EaseType;
    const Vector2 burst = Easing::Ease(E::EaseOutCircle, _explosionOffsetT, 1, Vector2(0), _explosionOffset);
    // The burst shifts only the start of this ease, so its pull fades to nothing and the coin
    // lands on _localEndPos.
    Place(Easing::Ease(E::EaseIn, _towardsDestinationT, 1, _localStartPos + burst, _localEndPos));
    // Full size until 0.8 of the flight time, then down to nothing: at 0.9, shrink is 0.5.
    const float shrink = std::clamp((_towardsDestinationT - 0.8f) / 0.2f, 0.0f, 1.0f);
    Object().SetLocalScale(Vector3(Easing::Ease(E::EaseIn, shrink, 1, 1.0f, 0.0f)));
    if (_towardsDestinationT >= 1) {
        Arrive();
        Ref<FloatingCoin> self = this;
        ExtensionMethods::DoWithDelay(
            *this,
            [self] {
                if (FloatingCoin* coin = self.Get(); coin && coin->_pool) coin->_pool->ReturnToPool(coin->Object());
            },
            kTrailSeconds);
    }
}

void FloatingCoin::Arrive() {
    // Set before the callback runs, so that disabling the coin from inside it does not report a
    // second landing.
    _isAtDestination = true;
    if (_imgIcon) _imgIcon->Object().SetActive(false);
    if (auto done = std::move(_onComplete)) {
        // Emptied before the call, so that a handler set by a new Configure inside it is kept.
        _onComplete = nullptr;
        done(*this);
    }
}

void FloatingCoin::OnDisable() {
    if (_isAtDestination) return;
    Arrive();
    if (_isAllocated) _returnToPoolOnNextEnabled = true;
}

void FloatingCoin::OnEnable() {
    if (!_returnToPoolOnNextEnabled) return;
    // Lowered first, so one interrupted flight asks for one return.
    _returnToPoolOnNextEnabled = false;
    if (_pool) _pool->ReturnToPool(Object());
}
