/*
 * Makes the tappable collectables of the story map and clears the placeholders from their spots.
 * Make builds one from a shared template, and Configure then gives it the season's record, a place
 * and a picture. A tap banks it in that record, starts the flight effect from its centre, removes
 * the object and tells the listeners.
 */
#include "flow/map/map_screen_collectable.h"

#include "content/profile/event_season_save_data.h"
#include "core/device_helpers/haptic_manager.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/frame/ui_data.h"

MapScreenCollectable* MapScreenCollectable::Make(SceneObject& parent) {
    // The template is registered on first use, and later calls reuse it.
    if (!Templates::Exists(kTemplate)) Templates::Register(kTemplate, BuildTemplate);
    SceneObject* object = Templates::Instantiate(kTemplate, &parent);
    return object ? object->GetComponent<MapScreenCollectable>() : nullptr;
}

void MapScreenCollectable::BuildTemplate(SceneObject& root) {
    root.AddComponent<RectTransform>().Centre({220, 220});
    SceneObject& image = root.AddChild("Image");
    image.AddComponent<RectTransform>().Stretch();
    auto& picture = image.AddComponent<Picture>();
    picture.SetPreserveAspect(true);
    picture.SetAlphaHitThreshold(0.1f);
    // A small rectangle in the middle that marks where the flight effect starts.
    SceneObject& centre = root.AddChild("Centre");
    auto& centreRect = centre.AddComponent<RectTransform>();
    centreRect.Centre({10, 10});
    auto& collectable = root.AddComponent<MapScreenCollectable>();
    collectable._imgCollectable = &picture;
    collectable._centre = &centreRect;
}

void MapScreenCollectable::OnCreate() {
    // Each one lies a little askew.
    if (_imgCollectable) _imgCollectable->Object().SetLocalRotation(EulerDegrees(0, 0, Random::Range(-10.0f, 10.0f)));
}

void MapScreenCollectable::Configure(EventSeasonSaveData* saveData, Vector2 pos, const std::string& sprite) {
    // Held as a bare pointer, so the record must outlive the collectable. With none, a tap still
    // plays its effects but banks nothing.
    _saveData = saveData;
    // The position is in the parent's own space, from its pivot: the rectangle hangs from that very point.
    if (auto* rect = GetComponent<RectTransform>()) {
        const RectTransform* parent = Object().Parent() ? Object().Parent()->GetComponent<RectTransform>() : nullptr;
        const Vector2 pivot = parent ? parent->Pivot() : Vector2(0.5f, 0.5f);
        // Both anchors sit on the parent's pivot, so the anchored position is an offset from it.
        // With a pivot of (0.5, 1), a position of (0, -200) lies 200 below the middle of the top
        // edge.
        rect->SetAnchors(pivot, pivot);
        rect->SetAnchoredPosition(pos);
    }
    if (!_imgCollectable) return;
    _imgCollectable->SetPicture(sprite);
    // About half are mirrored for variety. The flip acts on the current scale, so configuring the
    // same one again can turn it back.
    if (Random::Value() < 0.5f) {
        Vector3 scale = _imgCollectable->Object().LocalScale();
        scale.x *= -1;
        _imgCollectable->Object().SetLocalScale(scale);
    }
}

void MapScreenCollectable::OnPointerDown(PointerEvent&) {
    if (_collected) return;
    // Set before anything else, so that a second press cannot bank the same collectable twice.
    _collected = true;
    if (_saveData) _saveData->BankPotentialCollectable(true);
    HapticManager::DoHaptic(eHapticType::LIGHT_IMPACT);
    Vector2 from{};
    if (_centre) {
        Corners corners = _centre->WorldCorners();
        // Corners 0 and 2 are opposite, so their mean is the centre.
        from = (corners[0] + corners[2]) * 0.5f;
    }
    UIData::DoCollectableCollectedEffect(_imgCollectable ? _imgCollectable->PictureName() : std::string(), from);
    Object().Destroy();
    _OnCollected.Raise(this);
}

void MapScreenCollectableLocation::OnCreate() {
    if (_placeholderCollectable) _placeholderCollectable->Destroy();
    // Cleared so that no pointer to the destroyed placeholder remains.
    _placeholderCollectable = nullptr;
}
