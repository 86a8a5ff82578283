/*
 * Moves a tappable season picture along a straight diagonal path, driven by one progress number
 * that runs from 0 to 1 and is negative while a delay lasts. Configure picks the picture and the
 * two end points, each update advances the progress and places the object from it, and a press
 * ends the drift, banks the collectable and hands over to the collected effect. The save data is
 * held as a plain pointer, so it must outlive this object.
 */
#include "flow/ui_data/floating_collectable.h"

#include "content/config/game_tables.h"
#include "content/profile/event_season_save_data.h"
#include "core/device_helpers/haptic_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/frame/ui_data.h"

#include <algorithm>

void FloatingCollectable::BuildTemplate(SceneObject& root) {
    root.AddComponent<RectTransform>().Centre({200, 200});
    SceneObject& body = root.AddChild("Body");
    // The names Body and Pop are what OnCreate searches for, so they must change in both places.
    body.AddComponent<RectTransform>().Stretch();
    auto& picture = body.AddComponent<Picture>();
    picture.SetPreserveAspect(true);
    // Presses on the nearly transparent surround of the picture do not count as hits.
    picture.SetAlphaHitThreshold(0.1f);
    SceneObject& pop = root.AddChild("Pop");
    pop.AddComponent<RectTransform>().Centre({320, 320});
    pop.AddComponent<Picture>().SetPicture("art/ui/sunburst");
    pop.GetComponent<Picture>()->SetRaycastTarget(false);
    root.AddComponent<FloatingCollectable>();
}

void FloatingCollectable::OnCreate() {
    if (SceneObject* body = Object().FindChild("Body")) {
        _objectToHideWhenCollected = body;
        _imgCollectable = body->GetComponent<Picture>();
    }
    if (SceneObject* pop = Object().FindChild("Pop")) {
        _popFX = pop;
        pop->SetActive(false);
    }
}

void FloatingCollectable::Configure(EventSeasonSaveData* saveData, Component& parentScreen, bool prewarmPosition,
                                    bool loopUntilCollected, float delay) {
    const EventSeason* season = saveData ? saveData->_pSeason() : nullptr;
    if (!season || season->_collectablesSprites.empty()) {
        Log::Error("{0} - The provided event season {1} has no collectable sprites for us to display - destroying",
                   "FloatingCollectable", season ? EnumName(season->_season) : "none");
        // Nothing has been stored yet at this point, so the object goes without a path or save
        // data.
        Object().Destroy();
        return;
    }
    _saveData = saveData;
    _loopUntilCollected = loopUntilCollected;
    const auto& sprites = season->_collectablesSprites;
    if (_imgCollectable) {
        _imgCollectable->SetPicture(sprites[size_t(Random::Range(0, int(sprites.size())))]);
        const bool mirrored = Random::Value() <= 0.5f;
        // Mirrors the body alone, so the pop behind it keeps its own orientation.
        _imgCollectable->Object().SetLocalScale(Vector3(mirrored ? -1.0f : 1.0f, 1, 1));
    }
    ::Rect r{};
    if (auto* rect = parentScreen.Object().GetComponent<RectTransform>()) r = rect->LocalRect();
    const bool fromLeft = Random::Value() < 0.5f;
    // Keeps both ends 15% of the height away from the top and bottom: for a rectangle from y =
    // -960 to 960 the band is -672 to 672.
    const float bandLow = r.y + 0.15f * r.height, bandHigh = r.y + r.height - 0.15f * r.height;
    _posStart = {fromLeft ? r.x - OFFSCREEN_DISTANCE : r.x + r.width + OFFSCREEN_DISTANCE,
                 Random::Range(bandLow, bandHigh)};
    const bool belowCentre = _posStart.y < r.y + r.height / 2;
    // Leaves by the opposite side and at the far edge of the band, so the path always crosses the
    // centre height.
    _posEnd = {fromLeft ? r.x + r.width + OFFSCREEN_DISTANCE : r.x - OFFSCREEN_DISTANCE,
               belowCentre ? bandHigh : bandLow};
    // A delay wins over prewarming. A delay of 3 s starts the progress at -3 / 30 = -0.1, which
    // takes 3 s to climb to 0.
    if (delay > 0)
        _normProgress = -delay / ONSCREEN_DURATION;
    else
        _normProgress = prewarmPosition ? Random::Range(0.0f, 1.0f) : 0;
    Apply();
}

void FloatingCollectable::Apply() {
    // Clamping holds the object at its off-screen start while the progress is still negative.
    const float t = std::clamp(_normProgress, 0.0f, 1.0f);
    const float x = _posStart.x + (_posEnd.x - _posStart.x) * std::clamp(_xByTime.Evaluate(_normProgress), 0.0f, 1.0f);
    const float y = _posStart.y + t * (_posEnd.y - _posStart.y);
    if (auto* rect = Object().GetComponent<RectTransform>()) rect->SetAnchoredPosition({x, y});
}

void FloatingCollectable::OnUpdate() {
    _normProgress += Time::Delta() / ONSCREEN_DURATION;
    if (_normProgress >= 1) {
        if (!_loopUntilCollected) {
            Object().Destroy();
            return;
        }
        // A new lap repeats the same path and picture, without the initial delay.
        _normProgress = 0;
    }
    Apply();
}

void FloatingCollectable::OnPointerDown(PointerEvent&) {
    if (!IsEnabled()) return;
    if (_objectToHideWhenCollected) _objectToHideWhenCollected->SetActive(false);
    if (_popFX) _popFX->SetActive(true);
    if (_saveData) _saveData->BankPotentialCollectable(true);
    HapticManager::DoHaptic(eHapticType::LIGHT_IMPACT);
    Vector2 centre{};
    if (auto* rect = Object().GetComponent<RectTransform>()) {
        Corners corners = rect->WorldCorners();
        centre = (corners[0] + corners[2]) * 0.5f;
    }
    UIData::DoCollectableCollectedEffect(_imgCollectable ? _imgCollectable->PictureName() : std::string(), centre);
    // Further presses in the last second stop at the check above, so one collectable is banked
    // only once.
    SetEnabled(false);
    Object().Destroy(1.0);
}
