/*
 * Keeps the mask by flipping single bits: SetPermission compares the wanted state with the present
 * one and calls ToggleFlag only when they differ, and ToggleFlag stores the mask and then raises
 * the event. The static operations find their object through one registered instance, which
 * OnCreate sets before it uses any of them. SessionStart lays its fixed choices over the stored
 * mask, and the first chapter's level event opens more as the player advances. Setting or clearing
 * all features writes the mask directly, past the unlock queue and the report.
 */
#include "content/permissions/controller_permissions.h"
#include "content/profile/content_hooks.h"

#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/controller_player_profile.h"
#include "platform/base/log.h"
#include "platform/base/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "storage/savedata/save_data_facade.h"

#include <algorithm>
#include <limits>

namespace {

Ref<ControllerPermissions>& Instance() {
    static Ref<ControllerPermissions> instance;
    return instance;
}

}  // namespace

ControllerPermissions* ControllerPermissions::_pInstance() {
    return Instance().Get();
}

// Hands out the live queue, not a copy, so what a consumer removes is gone for the others too.
std::vector<eFeature>* ControllerPermissions::_pFeaturesUnlocked() {
    ControllerPermissions* self = _pInstance();
    return self ? &self->_featuresUnlocked : nullptr;
}

Event<>& ControllerPermissions::_OnPermissionsChanged() {
    static Event<> event;
    return event;
}

void ControllerPermissions::OnCreate() {
    if (_pInstance()) {
        Log::Warning("{}controller already exists, deleting this duplicate: {}", DEBUG_LOG_PREFIX, Object().Name());
        Object().Destroy();
        // Leaves before the registration, so a duplicate neither replaces the first instance nor
        // touches the stored mask.
        return;
    }
    // Must come before SessionStart, whose SetPermission calls look the instance up and would do
    // nothing without it.
    Instance() = this;
    Scenes::KeepAcrossScenes(Object());
    SessionStart();
    ListenToClassicChapter();
    _featuresUnlocked.reserve(32);
}

void ControllerPermissions::OnDestroy() {
    // A duplicate being destroyed fails this test and leaves the registered instance in place.
    if (Instance().Get() == this) Instance().Reset();
}

// With nothing stored the mask starts at 1, the bit of NONE. Opening features 1, 2, 3, 10, 11 and
// 16 then gives 1 + 2 + 4 + 8 + 1024 + 2048 + 65536 = 68623. None of them has an introduction, so
// a session start queues no popup.
void ControllerPermissions::SessionStart() {
    _flags = SaveDataFacade::GetLong(std::string(SAVE_KEY_PERMISSIONS), 1);
    for (eFeature open : {eFeature::NAVIGATION_ONLINE, eFeature::NAVIGATION_FRIENDS, eFeature::NAVIGATION_SHOP,
                          eFeature::NAVIGATION_COLLECTIONS, eFeature::MAIL, eFeature::DAILY_LOGIN_BONUS})
        SetPermission(open, true, false);
    // Closed at each session start, even if the stored mask has them open.
    SetPermission(eFeature::TICKETS, false, false);
    SetPermission(eFeature::GOLDEN_TICKET, false, false);
}

void ControllerPermissions::ReloadMask() {
    ControllerPermissions* self = _pInstance();
    if (!self) return;
    self->_flags = SaveDataFacade::GetLong(std::string(SAVE_KEY_PERMISSIONS), 1);
    // The chapter's record was made again too.
    self->ListenToClassicChapter();
}

void ControllerPermissions::ListenToClassicChapter() {
    // Without published content there is no chapter to ask for.
    const Chapter* chapter = GameData::_pChapters() ? GameData::_pChapterQuibbysVillage() : nullptr;
    if (!chapter) return;
    // The subscription ends with this component or with the record.
    ControllerPlayerProfile::GetChapterSaveData(*chapter)._OnMapLevelIndexChanged.Subscribe(
        *this, [](int mapLevelIndex) { ClassicMapLevelChanged(mapLevelIndex); });
}

bool ControllerPermissions::CheckPermission(eFeature flag) {
    ControllerPermissions* self = _pInstance();
    // Tested before NONE, so without an instance even NONE is answered with false.
    if (!self) return false;
    if (flag == eFeature::NONE) return true;
    return (self->_flags & Bit(flag)) != 0;
}

// An empty list answers false.
bool ControllerPermissions::CheckAnyPermission(std::span<const eFeature> flags) {
    return std::any_of(flags.begin(), flags.end(), [](eFeature flag) { return CheckPermission(flag); });
}

bool ControllerPermissions::FeatureUnlockedContains(eFeature flag) {
    std::vector<eFeature>* queue = _pFeaturesUnlocked();
    return queue && std::find(queue->begin(), queue->end(), flag) != queue->end();
}

// Covers values 4 and 5 and the range 17 to 23. The range rests on the enum's numbers, so a
// feature given a value inside it is introduced without any change here.
bool ControllerPermissions::IsIntroduced(eFeature flag) {
    int value = static_cast<int>(flag);
    return flag == eFeature::DAILY_SPIN || flag == eFeature::DAILY_QUESTS ||
           (value >= static_cast<int>(eFeature::POWERUP_FREEZE) &&
            value <= static_cast<int>(eFeature::DUEL_LEADERBOARDS));
}

void ControllerPermissions::SetPermission(eFeature flag, bool set, bool sendAnalytics) {
    ControllerPermissions* self = _pInstance();
    // A request for the state already held ends here. This keeps a feature from being queued twice
    // and keeps the flip below from undoing the state that was asked for.
    if (!self || CheckPermission(flag) == set) return;
    if (!set) {
        ToggleFlag(flag);
        return;
    }
    // Queued before the toggle because the toggle raises the change event, and a listener that
    // checks the queue at that moment must find the feature there.
    if (IsIntroduced(flag)) self->_featuresUnlocked.push_back(flag);
    ToggleFlag(flag);
    if (sendAnalytics) ContentHooks::Report(&ContentHooks::onFeatureUnlocked, flag);
}

void ControllerPermissions::ToggleFlag(eFeature flag) {
    ControllerPermissions* self = _pInstance();
    if (!self) return;
    // Exclusive or flips the bit whatever its state: DAILY_SPIN is bit 4, so a mask of 1 becomes
    // 17, and a second call makes it 1 again. Called directly, this skips the queue and the
    // report.
    self->_flags ^= Bit(flag);
    Save();
    _OnPermissionsChanged().Raise();
}

void ControllerPermissions::SetAllPermissions() {
    ControllerPermissions* self = _pInstance();
    if (!self) return;
    // Sets bits 0 to 62 and leaves the sign bit clear, which covers the highest feature, 23.
    self->_flags = std::numeric_limits<std::int64_t>::max();
    Save();
    _OnPermissionsChanged().Raise();
}

void ControllerPermissions::ClearAllPermissions() {
    ControllerPermissions* self = _pInstance();
    if (!self) return;
    self->_flags = 0;
    Save();
    _OnPermissionsChanged().Raise();
}

void ControllerPermissions::Save() {
    if (ControllerPermissions* self = _pInstance())
        SaveDataFacade::SetLong(std::string(SAVE_KEY_PERMISSIONS), self->_flags);
}

// Index 8 opens the first two features and index 24 the puzzle; a jump straight to 24 opens all
// three. Nothing closes when the index falls again. None of the three has an introduction, so they
// are reported but not queued.
void ControllerPermissions::ClassicMapLevelChanged(int mapLevelIndex) {
    if (mapLevelIndex < 8) return;
    SetPermission(eFeature::NAVIGATION_SHOP, true, true);
    SetPermission(eFeature::POWERUPS, true, true);
    if (mapLevelIndex >= 24) SetPermission(eFeature::DAILY_PUZZLE, true, true);
}
