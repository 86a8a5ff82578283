#pragma once
// The season collectables that lie on the story map, and the spots of a map where they may lie. A tap on one
// banks it in the season's record (one fewer waiting, one more owned), flies it to the map's event button and
// takes it off the map.
//
//     auto* collectable = MapScreenCollectable::Make(container);
//     collectable->Configure(&season->GetPlayerSaveData(), spotPosition, season->_pCollectablesSprites()[0]);
#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/widgets/pointer_events.h"

#include <string>

class EventSeasonSaveData;
class Picture;
class RectTransform;

class MapScreenCollectable : public Component, public IPointerDownHandler {
public:
    static constexpr const char* kTemplate = "MapScreenCollectable";
    // A collectable under `parent`, not yet configured; none when the template cannot be made.
    static MapScreenCollectable* Make(SceneObject& parent);
    static void BuildTemplate(SceneObject& root);

    void Configure(EventSeasonSaveData* saveData, Vector2 pos, const std::string& sprite);
    EventSeasonSaveData* _pSaveData() const { return _saveData; }
    void OnPointerDown(PointerEvent& event) override;

    Event<MapScreenCollectable*> _OnCollected;

    // Set by the template.
    Picture* _imgCollectable = nullptr;
    RectTransform* _centre = nullptr;

protected:
    void OnCreate() override;

private:
    EventSeasonSaveData* _saveData = nullptr;
    bool _collected = false;
};

// A spot of the map's content where a collectable may be put. The placeholder that marks it while the map is laid
// out goes as soon as the spot is made.
class MapScreenCollectableLocation : public Component {
public:
    SceneObject* _placeholderCollectable = nullptr;

protected:
    void OnCreate() override;
};
