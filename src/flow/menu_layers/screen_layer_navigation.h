#pragma once
// The navigation bar along the bottom of the front end: home, events, the event season, collections and shop.
// The button of the screen that shows is selected (larger, on a teal slab, not pressable); the others carry
// notification pips. One instance serves every front-end screen as a layer. From the second launch on, the running
// season's waiting collectables drift across the screens it serves, except the map, which lays its own out.
#include "ui/screens/screen_base_project.h"

#include <map>
#include <vector>

class ClipPlayer;
class FloatingCollectable;
class ProjectButton;
struct EventSeason;

class ScreenLayerNavigation : public ScreenBaseProject<ScreenLayerNavigation> {
public:
    static constexpr float BUTTON_SELECTED_SCALE = 1.25f;
    static constexpr float BUTTON_SELECTED_ANIM_DURATION = 0.15f;

    // Whether any feature behind the events button is open, or a season is on.
    static bool _pEventsButtonEnabled();
    SceneObject* _pCollectableEffectDestination() const { return _collectableEffectDestination; }
    void JiggleEventButton();

    void BuildLayout();

protected:
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnExitScreen() override;

private:
    void UpdateFeatureLockedButtons();
    void UpdatePips();
    // The season tab: the running season's home, behind the card transition.
    void OnBtnEventSeason();
    // Spin, quests and season rewards waiting, as the events tab counts them.
    static int EventsPipCount();
    void SelectButtons(bool animate);
    void SelectButton(ProjectButton* button, bool selected, bool animate);
    void OnAnyScreenShown(ScreenBaseProject<>* screen);
    void OnTab(ProjectButton* button, std::string_view screenName);
    // The running season's waiting collectables drift across the screen above the bar, up to the number waiting.
    void AddFloatingCollectables(const EventSeason* season, bool prewarm);
    void DestroyFloatingCollectables();

    ProjectButton* _btnHome = nullptr;
    ProjectButton* _btnEvents = nullptr;
    ProjectButton* _btnEventSeason = nullptr;
    ProjectButton* _btnCollections = nullptr;
    ProjectButton* _btnShop = nullptr;
    // The teal slab behind each tab, shown while it is selected.
    std::map<ProjectButton*, SceneObject*> _selectedSlabs;
    SceneObject* _collectableEffectDestination = nullptr;
    ClipPlayer* _eventButtonJiggleAnim = nullptr;
    std::map<ProjectButton*, float> _initialButtonScales;
    std::vector<Ref<FloatingCollectable>> _floatingCollectables;
    // The season whose record the events pip follows while the bar shows.
    const EventSeason* _pipSeason = nullptr;
};
