#pragma once
// The map's column of side buttons: the running event season, the daily quests, the daily spin and the gift box.
// Each feature's button shows once the feature is unlocked and carries its pip; the gift box counts down to its
// next gift and nudges the player when it is ready.
//
//     SideButtons& side = SideButtons::Build(mapRoot);   // shows and hides with the map
#include "flow/map/map_side_column.h"
#include "platform/scene/component.h"

class ClipPlayer;
class MapSideButton;
class SceneObject;
struct EventSeason;

class SideButtons : public Component, public MapSideColumn {
public:
    static SideButtons& Build(SceneObject& parent);

    void OnBtnEvent();
    void OnBtnDailyQuests();
    void OnBtnDailySpin();
    void OnBtnGiftBox();
    void JiggleEventButton() override;
    ProjectButton* EventSeasonButton() const override;
    std::optional<Rect> ShownBounds() const override;

    MapSideButton* _btnEvent = nullptr;
    MapSideButton* _btnDailyQuests = nullptr;
    MapSideButton* _btnDailySpin = nullptr;
    MapSideButton* _btnGiftBox = nullptr;
    ClipPlayer* _eventButtonAnim = nullptr;
    ClipPlayer* _animGiftBoxPrompt = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void UpdateFeatureButtons();
    void SetEventSeason(const EventSeason* season);

    const EventSeason* _activeEventSeason = nullptr;
};
