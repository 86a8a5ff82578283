/*
 * Keeps the facade's state in one static object and routes calls to the groups held in it. A value
 * call resolves a missing group to the global one, and a write first passes a check of the
 * exclusive lock. Saving and loading take a snapshot of the groups, start the operation on each
 * and fold the answers into a single result, which reaches the caller through a callback.
 * InitOnLoad has to run before RuntimeInitOnLoad, and Shutdown brings the state back to where
 * InitOnLoad can build it anew.
 */
#include "storage/savedata/save_data_facade.h"

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "storage/prefs/device_store.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/serialize/ordered_dictionary.h"

#include <optional>

using Facade = SaveDataFacade;
using GroupPtr = Facade::GroupPtr;

namespace {

// The facade's methods share this one object. An absent registry or a null global group means that
// InitOnLoad has not run yet or that Shutdown has.
struct FacadeState {
    GroupPtr _globalData;
    std::optional<OrderedDictionary<std::string, GroupPtr>> _extGroups;
    // The last group found by id, kept with that id. The pair has to be cleared when the group
    // leaves the registry, or a deleted group would still be found.
    std::string _cachedGroupID;
    GroupPtr _cachedGroup;
    Event<> _OnSave;
    Event<> _OnLoaded;
    // Null while nobody holds the lock. The pointer is an identity to compare: it is not
    // dereferenced, and the facade does not own what it points to.
    const void* _exclusiveAccessor = nullptr;
    std::shared_ptr<ISaveDataBackend> _pDefaultBackend;
    // Set by the first whole load that succeeds. A later load that fails leaves it set; Shutdown
    // clears it.
    bool _pHasLoaded = false;
    // The one field that Shutdown raises instead of resetting.
    std::uint64_t _session = 0;
    // Owns the subscriptions to the app's close; they end with it.
    std::unique_ptr<Tracked> _closeListener;
};

FacadeState& State() {
    // Built on the first call, so that static objects elsewhere can reach the state without
    // depending on the order of their construction.
    static FacadeState state;
    return state;
}

}  // namespace

// --- Start-up ---

void Facade::InitOnLoad() {
    FacadeState& state = State();
    // Each part is made only if it is absent, so a second call changes nothing and a backend given
    // earlier to SetDefaultBackend is kept. The backend comes first so that it is in place when
    // the global group's constructor switches to its parameters.
    if (!state._pDefaultBackend) state._pDefaultBackend = std::make_shared<PlayerPrefsFacade::SaveDataHandler>();
    if (!state._globalData)
        state._globalData =
            std::make_shared<SaveDataGroup>(std::string(GLOBAL_GROUP_ID), BackendParams::DEFAULT_GLOBAL);
    if (!state._extGroups) state._extGroups.emplace();
}

// Without InitOnLoad before it there would be no groups to load, and a load of no groups counts as
// a success.
void Facade::RuntimeInitOnLoad() {
    Load();
    // From now on every flush of the store is a whole save, so that lists and dictionaries write their texts first.
    DeviceStore::SetWholeSave([] {
        // Before a whole load has succeeded the flush goes on without a save, so subscribers are
        // not asked to write values they have not yet read.
        if (!State()._pHasLoaded) return true;
        // The flag is shared because a backend may answer after this function has returned, and
        // the callback still needs somewhere to write.
        auto saved = std::make_shared<bool>(true);
        // While the facade is locked, Save answers false at once and the hook reports that
        // failure.
        Save([saved](bool success) { *saved = success; });
        return *saved;
    });
    // The app-close event lives in the app services above storage and is raised on exactly the engine's pause
    // and quit notices, so the facade listens to those notices itself.
    if (!Engine::Exists()) return;
    FacadeState& state = State();
    // Replacing the listener ends the subscriptions of an earlier call, so setting up twice does
    // not save twice at one close.
    state._closeListener = std::make_unique<Tracked>();
    Engine& engine = Engine::Current();
    engine._OnPause.Subscribe(*state._closeListener, [](bool paused) {
        if (paused) OnAppClose();
    });
    engine._OnQuit.Subscribe(*state._closeListener, [] { OnAppClose(); });
}

void Facade::OnAppClose() {
    Save();
}

void Facade::Shutdown() {
    // The hook goes before the state is taken apart, so that a flush in the meantime cannot start
    // a save over half of it.
    DeviceStore::SetWholeSave(nullptr);
    FacadeState& state = State();
    // Nothing is saved here. A group that a caller still holds lives on outside the facade.
    state._globalData.reset();
    state._extGroups.reset();
    state._cachedGroupID.clear();
    state._cachedGroup.reset();
    state._OnSave.Clear();
    state._OnLoaded.Clear();
    state._exclusiveAccessor = nullptr;
    state._pDefaultBackend.reset();
    state._pHasLoaded = false;
    state._closeListener.reset();
    ++state._session;
}

std::uint64_t Facade::_pSession() {
    return State()._session;
}

// --- Backends ---

void Facade::SetDefaultBackend(std::shared_ptr<ISaveDataBackend> backend) {
    FacadeState& state = State();
    if (backend == state._pDefaultBackend) return;
    // The new backend is stored before the groups are told, so that a group asking for the default
    // during the notice gets the new one.
    state._pDefaultBackend = std::move(backend);
    for (const GroupPtr& group : Groups()) group->OnDefaultBackendChanged();
}

void Facade::SetGlobalBackend(const BackendParams& params) {
    if (State()._globalData) State()._globalData->SetBackend(params);
}

std::shared_ptr<ISaveDataBackend> Facade::_pDefaultBackend() {
    return State()._pDefaultBackend;
}

bool Facade::_pHasLoaded() {
    return State()._pHasLoaded;
}

// Refers to the facade's own pointer, which becomes null at Shutdown; copy it to keep the group
// longer.
const GroupPtr& Facade::_pGlobalGroup() {
    return State()._globalData;
}

Event<>& Facade::_pOnSave() {
    return State()._OnSave;
}

Event<>& Facade::_pOnLoaded() {
    return State()._OnLoaded;
}

// Returns copies of the pointers, global group first. They keep the groups alive and let a
// callback add or delete groups while the caller walks the list.
std::vector<GroupPtr> Facade::Groups() {
    FacadeState& state = State();
    std::vector<GroupPtr> groups;
    if (state._globalData) groups.push_back(state._globalData);
    if (state._extGroups)
        for (const auto& [id, group] : *state._extGroups) groups.push_back(group);
    return groups;
}

// A given group is not looked up in the registry, so one the facade does not hold works too.
SaveDataGroup& Facade::Resolve(SaveDataGroup* group) {
    if (group) return *group;
    Require(State()._globalData != nullptr, "save data is used before SaveDataFacade::InitOnLoad");
    return *State()._globalData;
}

// --- Values ---

bool Facade::HasKey(const std::string& key, SaveDataGroup* group) {
    return Resolve(group).HasKey(key);
}
// Reads do not look at the lock, so they go on working while an accessor holds it.
bool Facade::GetBool(const std::string& key, bool defaultValue, SaveDataGroup* group) {
    return Resolve(group).GetBool(key, defaultValue);
}
std::int32_t Facade::GetInt(const std::string& key, std::int32_t defaultValue, SaveDataGroup* group) {
    return Resolve(group).GetInt(key, defaultValue);
}
std::int64_t Facade::GetLong(const std::string& key, std::int64_t defaultValue, SaveDataGroup* group) {
    return Resolve(group).GetLong(key, defaultValue);
}
std::uint64_t Facade::GetULong(const std::string& key, std::uint64_t defaultValue, SaveDataGroup* group) {
    return Resolve(group).GetULong(key, defaultValue);
}
float Facade::GetFloat(const std::string& key, float defaultValue, SaveDataGroup* group) {
    return Resolve(group).GetFloat(key, defaultValue);
}
double Facade::GetDouble(const std::string& key, double defaultValue, SaveDataGroup* group) {
    return Resolve(group).GetDouble(key, defaultValue);
}
NullableText Facade::GetString(const std::string& key, const NullableText& defaultValue, SaveDataGroup* group) {
    return Resolve(group).GetString(key, defaultValue);
}
DateTime Facade::GetDateTime(const std::string& key, const DateTime& defaultValue, SaveDataGroup* group) {
    return Resolve(group).GetDateTime(key, defaultValue);
}

// True means refused. It does not ask who is calling: the holder is refused as well and has to use
// the overloads that take an accessor.
bool Facade::RefuseWhileLocked(std::string_view message) {
    if (!_pIsLocked()) return false;
    Log::Error("{}{}", LOG_TAG, message);
    return true;
}

void Facade::SetBool(const std::string& key, bool value, SaveDataGroup* group) {
    if (!RefuseWhileLocked("SetBool: Save data is locked!")) Resolve(group).SetBool(key, value);
}
void Facade::SetInt(const std::string& key, std::int32_t value, SaveDataGroup* group) {
    if (!RefuseWhileLocked("SetInt: Save data is locked!")) Resolve(group).SetInt(key, value);
}
void Facade::SetLong(const std::string& key, std::int64_t value, SaveDataGroup* group) {
    if (!RefuseWhileLocked("SetLong: Save data is locked!")) Resolve(group).SetLong(key, value);
}
void Facade::SetULong(const std::string& key, std::uint64_t value, SaveDataGroup* group) {
    if (!RefuseWhileLocked("SetULong: Save data is locked!")) Resolve(group).SetULong(key, value);
}
void Facade::SetFloat(const std::string& key, float value, SaveDataGroup* group) {
    if (!RefuseWhileLocked("SetFloat: Save data is locked!")) Resolve(group).SetFloat(key, value);
}
void Facade::SetDouble(const std::string& key, double value, SaveDataGroup* group) {
    if (!RefuseWhileLocked("SetDouble: Save data is locked!")) Resolve(group).SetDouble(key, value);
}
void Facade::SetString(const std::string& key, const NullableText& value, SaveDataGroup* group) {
    if (!RefuseWhileLocked("SetString: Save data is locked!")) Resolve(group).SetString(key, value);
}
void Facade::SetDateTime(const std::string& key, const DateTime& value, SaveDataGroup* group) {
    if (!RefuseWhileLocked("SetDateTime: Save data is locked!")) Resolve(group).SetDateTime(key, value);
}

void Facade::DeleteAll(SaveDataGroup* group) {
    if (RefuseWhileLocked("DeleteAll: Save data is locked!")) return;
    if (group) {
        group->DeleteAll();
        return;
    }
    for (const GroupPtr& each : Groups()) each->DeleteAll();
}

// Deletes nothing on an unlocked facade: the accessor must first have obtained the lock through
// RequestExclusiveAccess.
void Facade::DeleteAll(const void* accessor, SaveDataGroup* group) {
    if (!IsHeldBy(accessor, "DeleteAll: Save data is not locked!",
                  "DeleteAll: Save data is locked to another accessor"))
        return;
    if (group) {
        group->DeleteAll();
        return;
    }
    for (const GroupPtr& each : Groups()) each->DeleteAll();
}

void Facade::DeleteKey(const std::string& key, SaveDataGroup* group) {
    if (!RefuseWhileLocked("DeleteKey: Save data is locked!")) Resolve(group).DeleteKey(key);
}

void Facade::CountKeys(int& count, SaveDataGroup* group) {
    if (group) {
        group->CountKeys(count);
        return;
    }
    count = 0;
    for (const GroupPtr& each : Groups()) {
        // A group's CountKeys assigns its argument and does not add to it, so each count needs its
        // own variable. Groups with 3 and 2 keys give 5.
        int groupCount = 0;
        each->CountKeys(groupCount);
        count += groupCount;
    }
}

void Facade::CopyTo(std::shared_ptr<ISaveDataBackend> backend, bool isPrefixKeys, SaveDataGroup* group) {
    if (group) {
        group->CopyTo(backend, isPrefixKeys);
        return;
    }
    for (const GroupPtr& each : Groups()) each->CopyTo(backend, isPrefixKeys);
}

// --- The whole store ---

namespace {

// Runs the operation on every group and reports once, when the last has answered: true when all of them succeeded.
void ForEveryGroup(const std::vector<GroupPtr>& groups, void (SaveDataGroup::*operation)(const DOnLoadSaveResult&),
                   DOnLoadSaveResult onAllDone) {
    // The flag and the counter are shared with the callbacks, which can outlive this call when a
    // backend answers later.
    auto allSuccess = std::make_shared<bool>(true);
    auto jobs = std::make_shared<JobCounter>([allSuccess, onAllDone = std::move(onAllDone)] {
        if (onAllDone) onAllDone(*allSuccess);
    });
    // One false is enough to keep the flag false, whatever the later groups answer.
    DOnLoadSaveResult partial = [allSuccess, jobs](bool success) {
        *allSuccess = *allSuccess && success;
        jobs->EndJob();
    };
    // This extra job holds the count open while the groups are started. Two groups that answer at
    // once take it through 1, 2, 1, 2, 1, 0; without the extra job it would reach zero after the
    // first group and report too early. It also lets an empty list report, with true.
    jobs->BeginJob();
    for (const GroupPtr& group : groups) {
        jobs->BeginJob();
        ((*group).*operation)(partial);
    }
    jobs->EndJob();
}

}  // namespace

void Facade::Save(const DOnLoadSaveResult& onResult) {
    if (RefuseWhileLocked("Save: Save data is locked!")) {
        // A refused save still answers, so a caller waiting for the result is not left hanging.
        if (onResult) onResult(false);
        return;
    }
    // The flushes the groups' backends make below write the store alone.
    DeviceStore::WholeSaveScope scope;
    // Subscribers write their values before any group is saved. The list of groups is taken only
    // afterwards, so a group created by a subscriber is saved too.
    State()._OnSave.Raise();
    ForEveryGroup(Groups(), &SaveDataGroup::Save, onResult);
}

// Does not check the lock itself; both Load overloads do so before they come here.
void Facade::LoadAll(const DOnLoadSaveResult& onResult) {
    ForEveryGroup(Groups(), &SaveDataGroup::Load, [onResult](bool allSuccess) {
        if (allSuccess) {
            // Set before the event, so that subscribers already see the store as loaded. The
            // caller's result comes after them.
            State()._pHasLoaded = true;
            State()._OnLoaded.Raise();
        }
        if (onResult) onResult(allSuccess);
    });
}

void Facade::Load(const DOnLoadSaveResult& onResult) {
    if (RefuseWhileLocked("Load: Save data is locked!")) {
        if (onResult) onResult(false);
        return;
    }
    LoadAll(onResult);
}

void Facade::Load(const void* accessor, const DOnLoadSaveResult& onResult) {
    if (!IsHeldBy(accessor, "Load: Save data is not locked!", "Load: Save data is locked to another accessor")) {
        if (onResult) onResult(false);
        return;
    }
    LoadAll(onResult);
}

// Makes subscribers read themselves again without touching a backend or the loaded flag.
void Facade::TriggerOnLoadedEvent() {
    State()._OnLoaded.Raise();
}

// --- Named groups ---

GroupPtr Facade::FindSaveDataGroup(const std::string& groupId) {
    FacadeState& state = State();
    // The pointer is tested as well as the id, because the id alone does not tell whether the
    // cache is filled.
    if (state._cachedGroup && state._cachedGroupID == groupId) return state._cachedGroup;
    if (!state._extGroups) return nullptr;
    // The global group is not in this registry, so its id does not lead to it here.
    const GroupPtr* found = state._extGroups->Find(groupId);
    if (!found) return nullptr;
    // Only hits are remembered. A failed search leaves the cache alone, so a group created
    // afterwards is found normally.
    state._cachedGroupID = groupId;
    state._cachedGroup = *found;
    return *found;
}

GroupPtr Facade::CreateSaveDataGroup(const std::string& groupId) {
    return CreateSaveDataGroup(groupId, BackendParams::DEFAULT_GROUP, nullptr);
}

GroupPtr Facade::CreateSaveDataGroup(const std::string& groupId, const BackendParams& params,
                                     const std::vector<BackendParams>* backendHistory) {
    if (RefuseWhileLocked("CreateSaveDataGroup: Save data is locked!")) return nullptr;
    // The existing group keeps its own backend; the parameters and history passed in are not
    // applied to it.
    if (GroupPtr existing = FindSaveDataGroup(groupId)) {
        Log::Error("{}CreateSaveDataGroup: Group already exists:{}", LOG_TAG, groupId);
        return existing;
    }
    auto group = std::make_shared<SaveDataGroup>(groupId, params, backendHistory);
    FacadeState& state = State();
    if (!state._extGroups) state._extGroups.emplace();
    state._extGroups->Set(groupId, group);
    return group;
}

void Facade::DeleteSaveDataGroup(const std::string& groupId) {
    if (_pIsLocked()) {
        Log::Error("{}Save data is locked!", LOG_TAG);
        return;
    }
    // This local pointer keeps the group alive after the registry and the cache have let go of it.
    GroupPtr group = FindSaveDataGroup(groupId);
    if (!group) return;
    group->DeleteAll();
    FacadeState& state = State();
    state._extGroups->Remove(groupId);
    // The search above has normally just put this group into the cache, so removing it from the
    // registry alone would not be enough.
    if (state._cachedGroup == group) {
        state._cachedGroup.reset();
        state._cachedGroupID.clear();
    }
}

GroupPtr Facade::FindOrCreateSaveDataGroup(const std::string& groupId, const DOnCreate& onCreate) {
    return FindOrCreateSaveDataGroup(groupId, BackendParams::DEFAULT_GROUP, nullptr, onCreate);
}

GroupPtr Facade::FindOrCreateSaveDataGroup(const std::string& groupId, const BackendParams& params,
                                           const std::vector<BackendParams>* backendHistory,
                                           const DOnCreate& onCreate) {
    if (GroupPtr group = FindSaveDataGroup(groupId)) {
        // The history plays no part for a group that already exists; it is used only when one is
        // created.
        if (!BackendParams::Equals(group->_pBackendParams(), params)) group->SetBackend(params);
        return group;
    }
    GroupPtr group = CreateSaveDataGroup(groupId, params, backendHistory);
    // Runs for a new group only, once it is registered, so the callback can already find it by id.
    // While the facade is locked, creation gives null and the callback is skipped.
    if (group && onCreate) onCreate(group);
    return group;
}

// --- Exclusive access ---

bool Facade::RequestExclusiveAccess(const void* accessor) {
    if (!accessor) {
        Log::Error("{}RequestExclusiveAccess: Null accessor", LOG_TAG);
        return false;
    }
    FacadeState& state = State();
    // Asking again as the holder succeeds but is not counted: after two requests a single release
    // frees the lock.
    if (state._exclusiveAccessor) return state._exclusiveAccessor == accessor;
    state._exclusiveAccessor = accessor;
    return true;
}

bool Facade::ReleaseExclusiveAccess(const void* accessor) {
    if (!accessor) {
        Log::Error("{}ReleaseExclusiveAccess: Null accessor", LOG_TAG);
        return false;
    }
    FacadeState& state = State();
    // Releasing a lock that nobody holds counts as success, while another accessor's lock stays in
    // place and gives false.
    if (state._exclusiveAccessor != accessor) return state._exclusiveAccessor == nullptr;
    state._exclusiveAccessor = nullptr;
    return true;
}

bool Facade::IsHeldBy(const void* accessor, std::string_view notLocked, std::string_view lockedToAnother) {
    const void* holder = State()._exclusiveAccessor;
    // The holder is tested for null first, so a null accessor does not pass as the holder of an
    // unlocked facade.
    if (holder && holder == accessor) return true;
    Log::Error("{}{}", LOG_TAG, holder ? lockedToAnother : notLocked);
    return false;
}

bool Facade::_pIsLocked() {
    return State()._exclusiveAccessor != nullptr;
}
