/*
 * Keeps the navigation bar's tabs in step with the rest of the game: which are offered, which is
 * selected and what count each one carries. While the layer shows, it listens to permissions,
 * screens, invitations, quests and the season, and each event recomputes the state from its
 * sources instead of adjusting it. Tab presses only ask the facade for a screen; the selection
 * follows when that screen reports being shown. The same report adds or removes the season's
 * floating collectables, which the layer destroys when it exits.
 */
#include "flow/menu_layers/screen_layer_navigation.h"
#include "content/collections/collection_datas.h"

#include "content/config/event_season.h"
#include "content/config/game_data.h"
#include "content/lessons/lesson_hooks.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "flow/game_flow/feature_hooks.h"
#include "flow/home/screen_home.h"
#include "flow/map/screen_map.h"
#include "flow/transitions/screen_popup_transition.h"
#include "flow/ui_data/floating_collectable.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "services/sound/sound_facade.h"
#include "social/friends/vorn_friends_manager.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/ui_data.h"
#include "ui/screens/screen_facade.h"

namespace {

// The screen that each tab shows, by class name.
constexpr const char* kHomeScreen = "ScreenHome";
constexpr const char* kEventsScreen = "ScreenEvents";
constexpr const char* kEventSeasonScreen = "ScreenEventSeasonHome";
constexpr const char* kCollectionsScreen = "ScreenCollections";
constexpr const char* kShopScreen = "ScreenShop";
// Not a tab's screen: its showing-changed event is used to refresh the counts.
constexpr const char* kDailyQuestsPopup = "ScreenPopupDailyQuests";

// The showing-changed event of a screen known by its class name, when it is registered. Listening builds no
// screen: most tabs' screens are not built until first shown.
Event<>* ShowingChanged(std::string_view screenName) {
    ScreenFacade* facade = ScreenFacade::Instance();
    // A dynamic_cast of null gives null, so a missing facade, an unknown name and a screen of
    // another type all end in a null event, which callers skip.
    auto* screen = dynamic_cast<ScreenBaseProject<>*>(facade ? facade->FindRegisteredScreen(screenName) : nullptr);
    return screen ? &screen->_OnShowingChanged : nullptr;
}

bool IsShowing(std::string_view screenName) {
    const ScreenFacade* facade = ScreenFacade::Instance();
    return facade && facade->IsScreenShowing(screenName);
}

bool IsShowing(ScreenBase<>* screen) {
    return screen && screen->_pIsShowing();
}

}  // namespace

bool ScreenLayerNavigation::_pEventsButtonEnabled() {
    static constexpr eFeature kEvents[] = {eFeature::DAILY_SPIN, eFeature::DAILY_QUESTS, eFeature::TREASURE_VAULT,
                                           eFeature::MARVIK_SUNDAY, eFeature::DAILY_LOGIN_BONUS};
    // One permitted feature is enough, and an active season enables the button even when none of
    // the five is permitted.
    return ControllerPermissions::CheckAnyPermission(kEvents) || GameData::GetActiveEventSeason();
}

void ScreenLayerNavigation::JiggleEventButton() {
    if (!_eventButtonJiggleAnim) return;
    // Stops a jiggle still running, so that calls in quick succession each start the clip from a
    // stopped state.
    _eventButtonJiggleAnim->Stop(true);
    _eventButtonJiggleAnim->Play("Jiggle");
}

// Records the scales before any selection has changed them. Read later, an enlarged tab's scale
// would become its base and the next selection would enlarge it again.
void ScreenLayerNavigation::OnRegisterScreen() {
    ScreenBaseProject<ScreenLayerNavigation>::OnRegisterScreen();
    for (ProjectButton* button : {_btnHome, _btnEvents, _btnEventSeason, _btnCollections, _btnShop})
        if (button) _initialButtonScales[button] = button->Object().LocalScale().x;
}

void ScreenLayerNavigation::OnShowScreen() {
    // Each subscription made in this method has its UnsubscribeAll in OnExitScreen. Add or remove
    // them in pairs, or handlers outlive the showing they belong to.
    _OnShowAny().Subscribe(this, &ScreenLayerNavigation::OnAnyScreenShown);
    ScreenBaseProject<ScreenLayerNavigation>::OnShowScreen();
    UpdateFeatureLockedButtons();
    ControllerPermissions::_OnPermissionsChanged().Subscribe(*this, [this] { UpdateFeatureLockedButtons(); });
    UpdatePips();
    ScreenFacade::_pOnCurrentScreenChanged().Subscribe(*this, [this] { UpdatePips(); });
    VornFriendsManager::_OnInvitesChanged().Subscribe(*this, [this] { UpdatePips(); });
    ControllerPlayerProfile::_OnDailySpinReady().Subscribe(*this, [this] { UpdatePips(); });
    if (Event<>* quests = FeatureHooks::Call(&FeatureHooks::claimableQuestsChanged))
        quests->Subscribe(*this, [this] { UpdatePips(); });
    // EventsPipCount leaves out the season's rewards while the season screen shows, so the count
    // has to be redone when that screen opens or closes.
    for (const char* name : {kDailyQuestsPopup, kEventSeasonScreen})
        if (Event<>* changed = ShowingChanged(name)) changed->Subscribe(*this, [this] { UpdatePips(); });
    // Remembers the season subscribed to, so that exiting unsubscribes from the same save data
    // even if another season, or none, is active by then.
    _pipSeason = GameData::GetActiveEventSeason();
    if (_pipSeason)
        _pipSeason->GetPlayerSaveData()._pNumOwnedCollectablesChanged.Subscribe(*this, [this] { UpdatePips(); });
    SelectButtons(false);
    LessonHooks::Get().finished().Subscribe(*this, [this](eFtueModuleType) { SelectButtons(false); });
    // Puts the button in the clip's first pose, in case an earlier jiggle was cut off midway.
    if (_eventButtonJiggleAnim) _eventButtonJiggleAnim->Sample("Jiggle", 0);
    if (_btnEventSeason) _btnEventSeason->Object().SetActive(false);
}

void ScreenLayerNavigation::OnExitScreen() {
    ScreenBaseProject<ScreenLayerNavigation>::OnExitScreen();
    _OnShowAny().UnsubscribeAll(*this);
    ScreenFacade::_pOnCurrentScreenChanged().UnsubscribeAll(*this);
    LessonHooks::Get().finished().UnsubscribeAll(*this);
    ControllerPermissions::_OnPermissionsChanged().UnsubscribeAll(*this);
    ControllerPlayerProfile::_OnDailySpinReady().UnsubscribeAll(*this);
    if (Event<>* quests = FeatureHooks::Call(&FeatureHooks::claimableQuestsChanged)) quests->UnsubscribeAll(*this);
    VornFriendsManager::_OnInvitesChanged().UnsubscribeAll(*this);
    for (const char* name : {kDailyQuestsPopup, kEventSeasonScreen})
        if (Event<>* changed = ShowingChanged(name)) changed->UnsubscribeAll(*this);
    if (_pipSeason) _pipSeason->GetPlayerSaveData()._pNumOwnedCollectablesChanged.UnsubscribeAll(*this);
    _pipSeason = nullptr;
    DestroyFloatingCollectables();
}

void ScreenLayerNavigation::UpdateFeatureLockedButtons() {
    // Touches a button only when its own active flag differs, so repeated permission events do not
    // switch it needlessly. A null button is skipped.
    auto setActive = [](ProjectButton* button, bool active) {
        if (button && button->Object().IsActiveSelf() != active) button->Object().SetActive(active);
    };
    setActive(_btnEvents, _pEventsButtonEnabled());
    setActive(_btnCollections, ControllerPermissions::CheckPermission(eFeature::NAVIGATION_COLLECTIONS));
    setActive(_btnShop, ControllerPermissions::CheckPermission(eFeature::NAVIGATION_SHOP));
}

// Sets each count afresh, so it can be called from any event, in any order and repeatedly. Home,
// events and collections show 0 while their own screen is showing, and a missing friends manager
// or collection data also counts as 0.
void ScreenLayerNavigation::UpdatePips() {
    if (_btnHome) {
        // The invitations waiting show on home's tab while home itself is not showing.
        VornFriendsManager* friends = VornFriendsManager::_pInstance();
        _btnHome->_pNotificationCount(IsShowing(kHomeScreen) || !friends ? 0 : friends->GetNumInvitesRecieved());
    }
    if (_btnEvents) _btnEvents->_pNotificationCount(IsShowing(kEventsScreen) ? 0 : EventsPipCount());
    if (_btnEventSeason) _btnEventSeason->_pNotificationCount(0);
    if (_btnCollections) {
        const CollectionDatas* collections = GameData::_pCollections();
        _btnCollections->_pNotificationCount(
            IsShowing(kCollectionsScreen) || !collections ? 0 : collections->GetNumItemsNotifying(false));
    }
    if (_btnShop) _btnShop->_pNotificationCount(0);
}

// Adds up what waits behind the events tab: a ready spin counts once, quests and season rewards by
// their number. A ready spin, 2 claimable quests and 3 season rewards give 6, or 3 while the
// season screen is showing.
int ScreenLayerNavigation::EventsPipCount() {
    int count = 0;
    if (ControllerPermissions::CheckPermission(eFeature::DAILY_SPIN) && ControllerPlayerProfile::_pIsDailySpinReady())
        ++count;
    if (ControllerPermissions::CheckPermission(eFeature::DAILY_QUESTS))
        count += FeatureHooks::Call(&FeatureHooks::numClaimableQuests);
    if (const EventSeason* season = GameData::GetActiveEventSeason(); season && !IsShowing(kEventSeasonScreen))
        count += season->GetPlayerSaveData().GetNumClaimableCollectablesRewards();
    return count;
}

// Selection comes from what is showing, not from the tab last pressed, so a screen opened some
// other way selects its tab too. When none of these screens shows, no tab is selected.
void ScreenLayerNavigation::SelectButtons(bool animate) {
    SelectButton(_btnHome, IsShowing(ScreenHome::_pInstance()), animate);
    SelectButton(_btnEvents, IsShowing(kEventsScreen), animate);
    SelectButton(_btnEventSeason, IsShowing(kEventSeasonScreen), animate);
    SelectButton(_btnCollections, IsShowing(kCollectionsScreen), animate);
    SelectButton(_btnShop, IsShowing(kShopScreen), animate);
}

void ScreenLayerNavigation::SelectButton(ProjectButton* button, bool selected, bool animate) {
    if (!button) return;
    // The selected tab takes no presses, as its screen is already showing.
    button->_pInteractable(!selected);
    if (auto slab = _selectedSlabs.find(button); slab != _selectedSlabs.end()) slab->second->SetActive(selected);
    // The contains test matters: operator[] on a missing button would insert 0 and shrink the
    // button to nothing. An unrecorded button counts as 1. With a recorded 0.9 and a selected
    // scale of, say, 1.2, the target is 1.08, and deselecting returns to 0.9.
    const float initial = _initialButtonScales.contains(button) ? _initialButtonScales[button] : 1;
    const float target = initial * (selected ? BUTTON_SELECTED_SCALE : 1);
    SceneObject& object = button->Object();
    // Must come before the comparison below. A tween towards the old target could be passing the
    // new one at this moment, and the early return would leave it running.
    Tweens::Kill(object);
    if (object.LocalScale().x == target) return;
    if (animate)
        Tweens::Scale(object, target, BUTTON_SELECTED_ANIM_DURATION).SetUnscaled(true);
    else
        object.SetLocalScale(target);
}

void ScreenLayerNavigation::OnAnyScreenShown(ScreenBaseProject<>* screen) {
    // Popups and layers lie over a main screen without replacing it, so they change neither the
    // selection nor the collectables.
    if (!screen || screen->_pIsPopup() || screen->_pIsLayer()) return;
    // The transition is only a cover; the screen that it brings in arrives here with its own
    // event.
    if (dynamic_cast<ScreenPopupTransition*>(screen)) return;
    const EventSeason* season = GameData::GetActiveEventSeason();
    ScreenMap* map = ScreenMap::_pInstance();
    // Also compares the screen just shown with the map, so the answer does not depend on the map's
    // showing flag being set before this event arrives.
    const bool mapShows = map && (map->_pIsShowing() || static_cast<ScreenBase<>*>(screen) == map);
    // Collectables need an active season with sprites and at least the second app launch, and they
    // stay off the map.
    if (!season || season->_pCollectablesSprites().empty() || ControllerPlayerProfile::_pAppLaunches() < 2 ||
        mapShows) {
        DestroyFloatingCollectables();
    } else {
        // When the transition's cards are showing, the collectables are prewarmed instead of being
        // spaced out.
        const ScreenPopupTransition* cards = ScreenPopupTransition::_pInstance();
        AddFloatingCollectables(season, cards && cards->_pIsShowing());
    }
    SelectButtons(true);
}

void ScreenLayerNavigation::AddFloatingCollectables(const EventSeason* season, bool prewarm) {
    if (!season) return;
    EventSeasonSaveData& record = season->GetPlayerSaveData();
    // The list's size serves as the number still alive, so dead entries go first; otherwise those
    // already gone would never be replaced.
    std::erase_if(_floatingCollectables, [](const Ref<FloatingCollectable>& floating) { return !floating; });
    // Tops the list up to the record's number and leaves any surplus alone. With 2 alive and 5
    // wanted, i runs over 2, 3 and 4, and the last argument is 4, 6 and 8, or 0 for each when
    // prewarmed. A spawn that returns null is not stored, so a later call tries again.
    for (int i = static_cast<int>(_floatingCollectables.size()); i < record._pNumPotentialCollectables(); ++i)
        if (FloatingCollectable* spawned = UIData::SpawnFloatingCollectable(
                &record, this, prewarm, true, prewarm ? 0.0f : 2.0f * static_cast<float>(i)))
            _floatingCollectables.emplace_back(spawned);
}

void ScreenLayerNavigation::DestroyFloatingCollectables() {
    // Some may already have been destroyed elsewhere, so each Ref is resolved first. Clearing the
    // list lets the next top-up start from zero.
    for (const Ref<FloatingCollectable>& floating : _floatingCollectables)
        if (FloatingCollectable* live = floating.Get()) live->Object().Destroy();
    _floatingCollectables.clear();
}

void ScreenLayerNavigation::OnBtnEventSeason() {
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayMusic("MUSIC_MAIN_MENUS", 0.5f, false, true);
    const EventSeason* season = GameData::GetActiveEventSeason();
    const FeatureHooks::SeasonScreen& home = FeatureHooks::Get().seasonHome;
    auto* cover = ScreenPopupTransition::_pInstance();
    // The season is tested first because the last test reads it. Everything is checked before the
    // cover is configured, so a season without content leaves the cover as it was.
    if (!season || !home.Instance() || !cover || !home.HasContent(season->_pSeason())) return;
    // Names the season to load before the cover is shown, since the cover's callback is what later
    // shows the screen.
    home.LoadOnShow(season->_pSeason());
    cover->Configure(
        std::nullopt,
        [] {
            if (ScreenFacade* facade = ScreenFacade::Instance())
                facade->ShowScreen(FeatureHooks::Get().seasonHome.Instance(), false, true);
        },
        true);
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
}

void ScreenLayerNavigation::OnTab(ProjectButton* button, std::string_view screenName) {
    (void)button;
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayMusic("MUSIC_MAIN_MENUS", 0.5f, false, true);
    // Without a facade the screen stays null as well, so the check below covers both and the
    // facade can be used after it.
    ScreenFacade* facade = ScreenFacade::Instance();
    ScreenBase<>* screen = facade ? facade->FindScreen(screenName) : nullptr;
    if (!screen) {
        // The screens of features that are not in the game yet.
        return;
    }
    // A screen that is already showing is not shown again, though the music call above has run by
    // then.
    if (!screen->_pIsShowing()) facade->ShowScreen(screen, false, true);
}
