// The season collectables' effects: the flight of a collected one to the counter on screen, and the floating ones
// that drift across a screen.
#include "content/profile/event_season_save_data.h"
#include "flow/game_flow/feature_hooks.h"
#include "flow/map/screen_map.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/ui_data/floating_collectable.h"
#include "ui/frame/ui_data.h"

#include "flow/ui_data/collectable_collected_effect.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

namespace {

// Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (0, 0) and (200, 100) give
// (100, 50). An object without a RectTransform yields the zero vector, which callers cannot tell
// from a real centre there.
Vector2 WorldCentre(const SceneObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return {};
    Corners corners = rect->WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

// Looks for a landing place in a fixed order: the feature hook's target, the event button on a
// showing map, then the navigation bar. The first one found wins and also decides what jiggles on
// landing. A null result means no effect was started, and onComplete will not run.
SceneObject* UIData::DoCollectableCollectedEffect(const std::string& sprite, Vector2 worldStart,
                                                  std::function<void()> onComplete) {
    UIData* data = _pInstance();
    if (!data) return nullptr;
    std::function<void()> jiggle;
    std::optional<Vector2> destination;
    if (auto target = FeatureHooks::Call(&FeatureHooks::collectableTarget); target && target->object) {
        destination = WorldCentre(*target->object);
        jiggle = std::move(target->onLanded);
    }
    if (ScreenMap* map = ScreenMap::_pInstance(); !destination && map && map->_pIsShowing())
        if (ProjectButton* button = map->_pEventSeasonButton(); button && button->Object().IsActiveInHierarchy()) {
            // An inactive button is passed over, so the search goes on to the navigation bar.
            destination = WorldCentre(button->Object());
            // The map is looked up again at landing, since it may have gone while the collectable
            // was in flight.
            jiggle = [] {
                if (ScreenMap* live = ScreenMap::_pInstance()) live->JiggleEventButton();
            };
        }
    auto* navigation = ScreenLayerNavigation::_pInstance();
    if (!destination && navigation && navigation->_pIsShowing() && navigation->_pCollectableEffectDestination()) {
        destination = WorldCentre(*navigation->_pCollectableEffectDestination());
        // The callback keeps a Ref and tests it at landing instead of trusting the raw pointer
        // from the start of the flight.
        Ref<ScreenLayerNavigation> bar = navigation;
        jiggle = [bar] {
            if (ScreenLayerNavigation* live = bar.Get()) live->JiggleEventButton();
        };
    }
    ScreenFacade* screens = ScreenFacade::Instance();
    ScreenBase<>* current = screens ? screens->_pCurrentScreen() : nullptr;
    // With no target the effect still flies, to the middle of the current screen's width and 700
    // below the y of corner 0: corners at x 0 and 1080 give x 540. Nothing jiggles in this case.
    if (!destination) {
        Log::Error("Couldn't determine destination point for collectable");
        if (current)
            if (auto* rect = current->Object().GetComponent<RectTransform>()) {
                Corners corners = rect->WorldCorners();
                destination = Vector2((corners[0].x + corners[2].x) / 2, corners[0].y - 700);
            }
    }
    // The effect is created under the current screen, so a destination alone is not enough.
    if (!current || !destination) return nullptr;
    SceneObject* object = Templates::Instantiate(data->_collectableCollectedEffectTemplate, &current->Object());
    auto* effect = object ? object->GetComponent<CollectableCollectedEffect>() : nullptr;
    if (!effect) return nullptr;
    effect->ConfigureAndGo(sprite, {worldStart.x, worldStart.y, 0}, {destination->x, destination->y, 0},
                           [jiggle, onComplete](CollectableCollectedEffect&) {
                               // The target reacts first, then the caller is told. Either callback
                               // may be empty, and calling an empty std::function would throw.
                               if (jiggle) jiggle();
                               if (onComplete) onComplete();
                           });
    return object;
}

FloatingCollectable* UIData::SpawnFloatingCollectable(EventSeasonSaveData* saveData, Component* parentScreen,
                                                      bool prewarmPosition, bool loopUntilCollected, float delay) {
    UIData* data = _pInstance();
    if (!data) return nullptr;
    if (!saveData) {
        Log::Error("GameData - SpawnFloatingCollectable - Provided save data is null");
        return nullptr;
    }
    // The cast gives null both for a null component and for one that is not a screen, so one test
    // turns away both.
    auto* screen = dynamic_cast<ScreenBase<>*>(parentScreen);
    if (!screen || !screen->_pIsShowing()) {
        Log::Error("GameData - {0} - {1} {2} is not null or not showing", "SpawnFloatingCollectable", "parentScreen",
                   parentScreen ? parentScreen->Object().Name() : std::string());
        return nullptr;
    }
    ScreenLayerNavigation* navigation = ScreenLayerNavigation::_pInstance();
    // The collectable is created under the navigation layer, not under the screen it is configured
    // with; without that layer nothing is spawned.
    SceneObject* object =
        navigation ? Templates::Instantiate(data->_floatingCollectable, &navigation->Object()) : nullptr;
    FloatingCollectable* collectable = object ? object->GetComponent<FloatingCollectable>() : nullptr;
    if (!collectable) return nullptr;
    collectable->Configure(saveData, *parentScreen, prewarmPosition, loopUntilCollected, delay);
    // Told only once the collectable exists and is configured, so a failed spawn is not reported
    // to the save data.
    saveData->NotifyFloatingCollectableSpawned();
    return collectable;
}
