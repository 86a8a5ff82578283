/*
 * Keeps numbered save slots as groups of the save-data facade, with one slot current at a time.
 * The current index and the list of known indices persist as player prefs, while backend
 * parameters, history and event subscriptions live in one static state. Value reads and writes
 * resolve the current slot's group on every call and pass through to it. Changing slot moves the
 * backend and the event forwarding from the old group to the new one, so subscribers here need not
 * follow the change themselves.
 */
#include "storage/savedata/save_slot_facade.h"

#include "core/serialize/simple_data_serializer.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "storage/prefs/player_prefs_value.h"
#include "storage/savedata/save_data_facade.h"

#include <algorithm>
#include <optional>

using Slots = SaveSlotFacade;
using GroupPtr = std::shared_ptr<SaveDataGroup>;

namespace {

struct SlotState {
    // Backend of the current slot; other slots are given NO_BACKEND by TryGetBackendParams.
    SaveDataGroup::BackendParams _backendParams = SaveDataGroup::BackendParams::DEFAULT_GROUP;
    std::vector<SaveDataGroup::BackendParams> _backendHistory;
    // The default of -1 means that no slot is current; any negative index is treated the same way.
    PlayerPrefsValue<int> _currSlotIdx{"SDF_CSI", StoreValues::GetInt, StoreValues::SetInt, -1, true};
    PlayerPrefsValue<std::string> _slotIdxListAsStr{"SDF_SIL", StoreValues::GetString, StoreValues::SetString,
                                                    std::string(), true};
    // Unset means the stored text has not been parsed yet, which differs from a parsed list with
    // no slots in it.
    std::optional<std::vector<int>> _slotIdxList;
    Event<> _OnSaveCurrentSlot;
    Event<bool> _OnSaveCurrentSlotResult;
    Event<> _OnCurrentSlotLoaded;
    // Owns the three handlers on the current slot's group.
    std::unique_ptr<Tracked> _handlers = std::make_unique<Tracked>();
};

// Built on the first call rather than at program start, and the same object from then on, so
// references and pointers into it stay usable after Shutdown.
SlotState& State() {
    static SlotState state;
    return state;
}

// Slot 3 gives "slot3". An index of -1 gives "slot-1", an id under which this code creates no
// group, so SetCurrentSlot can look it up without a check of its own.
std::string SlotGroupId(int slotIdx) {
    return "slot" + std::to_string(slotIdx);
}

void DetachHandlers(SaveDataGroup& group) {
    Tracked& owner = *State()._handlers;
    group._OnSave.UnsubscribeAll(owner);
    group._OnSaveResult.UnsubscribeAll(owner);
    group._OnLoaded.UnsubscribeAll(owner);
}

// The handlers capture nothing and fetch the state when raised. Attaching twice without
// DetachHandlers between would forward each event twice.
void AttachHandlers(SaveDataGroup& group) {
    Tracked& owner = *State()._handlers;
    group._OnSave.Subscribe(owner, [] { State()._OnSaveCurrentSlot.Raise(); });
    group._OnSaveResult.Subscribe(owner, [](bool success) { State()._OnSaveCurrentSlotResult.Raise(success); });
    group._OnLoaded.Subscribe(owner, [] { State()._OnCurrentSlotLoaded.Raise(); });
}

}  // namespace

// Returns the state to its starting values but deletes no stored slot: fresh prefs handles and an
// unset list make the next use read the index and the slot list again.
void Slots::Shutdown() {
    SlotState& state = State();
    state._backendParams = BackendParams::DEFAULT_GROUP;
    state._backendHistory.clear();
    state._currSlotIdx = PlayerPrefsValue<int>{"SDF_CSI", StoreValues::GetInt, StoreValues::SetInt, -1, true};
    state._slotIdxListAsStr =
        PlayerPrefsValue<std::string>{"SDF_SIL", StoreValues::GetString, StoreValues::SetString, std::string(), true};
    state._slotIdxList.reset();
    state._OnSaveCurrentSlot.Clear();
    state._OnSaveCurrentSlotResult.Clear();
    state._OnCurrentSlotLoaded.Clear();
    state._handlers = std::make_unique<Tracked>();
}

// --- The current slot ---

int Slots::_pCurrentSlot() {
    return State()._currSlotIdx._pValue();
}

// Creates the group when needed and records its index, so even a read through this path can add
// the current slot to the slot list.
GroupPtr Slots::CurrentSlotGroup() {
    int current = _pCurrentSlot();
    if (current < 0) return nullptr;
    return FindOrCreateSlotData(current);
}

bool Slots::_pHasCurrentSlotLoaded() {
    GroupPtr group = CurrentSlotGroup();
    return group && group->_pHasLoaded();
}
bool Slots::_pIsCurrentSlotLoading() {
    GroupPtr group = CurrentSlotGroup();
    return group && group->_pIsLoading();
}
bool Slots::_pIsCurrentSlotSaving() {
    GroupPtr group = CurrentSlotGroup();
    return group && group->_pIsSaving();
}

Event<>& Slots::_OnSaveCurrentSlot() {
    return State()._OnSaveCurrentSlot;
}
Event<bool>& Slots::_OnSaveCurrentSlotResult() {
    return State()._OnSaveCurrentSlotResult;
}
Event<>& Slots::_OnCurrentSlotLoaded() {
    return State()._OnCurrentSlotLoaded;
}

// With slot 2 current, index 2 gets the configured backend and index 5 gets NO_BACKEND. A negative
// index fails and leaves params untouched.
bool Slots::TryGetBackendParams(int slotIdx, BackendParams& params) {
    if (slotIdx < 0) return false;
    params = slotIdx == _pCurrentSlot() ? State()._backendParams : BackendParams::NO_BACKEND;
    return true;
}

GroupPtr Slots::FindOrCreateSlotData(int slotIdx) {
    BackendParams params;
    if (!TryGetBackendParams(slotIdx, params)) {
        Log::Error("{}FindOrCreateSlotData: Failed to get backend params for slot: {}", LOG_TAG, slotIdx);
        return nullptr;
    }
    GroupPtr group = SaveDataFacade::FindOrCreateSaveDataGroup(SlotGroupId(slotIdx), params, &State()._backendHistory);
    std::vector<int>& list = _pSlotIdxList();
    // An index is recorded once, and only after its group exists; the prefs text is rewritten just
    // for a new entry.
    if (group && std::find(list.begin(), list.end(), slotIdx) == list.end()) {
        list.push_back(slotIdx);
        WriteSlotIdxList();
    }
    return group;
}

// Leaves the slot list as it is; recording an index is done by FindOrCreateSlotData.
GroupPtr Slots::CreateSlotData(int slotIdx) {
    BackendParams params;
    if (!TryGetBackendParams(slotIdx, params)) {
        Log::Error("{}CreateSlotData: Failed to get backend params for slot: {}", LOG_TAG, slotIdx);
        return nullptr;
    }
    return SaveDataFacade::CreateSaveDataGroup(SlotGroupId(slotIdx), params, &State()._backendHistory);
}

void Slots::RefreshBackend(int slotIdx) {
    if (slotIdx < 0) return;
    if (slotIdx == _pCurrentSlot()) {
        if (GroupPtr group = FindOrCreateSlotData(slotIdx)) group->SetBackend(State()._backendParams);
        return;
    }
    // Looks up without creating: a slot with no group has nothing to detach.
    if (GroupPtr group = SaveDataFacade::FindSaveDataGroup(SlotGroupId(slotIdx)))
        group->SetBackend(BackendParams::NO_BACKEND);
}

// Copies the contents into the vector whose address is handed to the groups, so the caller's
// history need not outlive the call. Null empties it.
void Slots::SetBackendHistory(const std::vector<BackendParams>* history) {
    State()._backendHistory = history ? *history : std::vector<BackendParams>();
}

void Slots::SetBackend(const BackendParams& params) {
    if (BackendParams::Equals(params, State()._backendParams)) return;
    // Stored before the refresh, which reads it from the state. With no current slot the refresh
    // does nothing, and the parameters wait for SetCurrentSlot.
    State()._backendParams = params;
    RefreshBackend(_pCurrentSlot());
}

void Slots::SetCurrentSlot(int slotIdx, bool force) {
    int oldSlotIdx = _pCurrentSlot();
    if (slotIdx == oldSlotIdx && !force) return;
    // Must come before the refreshes, which compare against the current index. Going from 1 to 2,
    // slot 1 is then no longer current and gets NO_BACKEND, while slot 2 is created if needed and
    // gets the configured backend.
    State()._currSlotIdx._pValue(slotIdx);
    // Detaching first keeps events raised during the backend change of the old group from being
    // forwarded. It also prevents double handlers when force selects the same slot again.
    if (GroupPtr old = SaveDataFacade::FindSaveDataGroup(SlotGroupId(oldSlotIdx))) DetachHandlers(*old);
    RefreshBackend(oldSlotIdx);
    RefreshBackend(slotIdx);
    if (slotIdx < 0) return;
    if (GroupPtr current = SaveDataFacade::FindSaveDataGroup(SlotGroupId(slotIdx))) {
        AttachHandlers(*current);
        // A group that loaded before the handlers were attached will not report that load through
        // them, so it is announced here.
        if (current->_pHasLoaded()) State()._OnCurrentSlotLoaded.Raise();
    }
}

// Answers from the recorded indices, without creating or loading a group.
bool Slots::HasSlotData(int slotIdx) {
    const std::vector<int>& list = _pSlotIdxList();
    return std::find(list.begin(), list.end(), slotIdx) != list.end();
}

void Slots::DeleteSlotData(int slotIdx) {
    std::string groupId = SlotGroupId(slotIdx);
    if (slotIdx >= 0) {
        // A detached group deletes nothing in a backend, so the group is first put on the slot backend, where its
        // data lies, with its key list read from there.
        GroupPtr group =
            SaveDataFacade::FindOrCreateSaveDataGroup(groupId, State()._backendParams, &State()._backendHistory);
        if (group && group->_pHasLoaded()) {
            SaveDataFacade::DeleteSaveDataGroup(groupId);
        } else if (group) {
            // The load may finish after this function returns, so the handler holds its own copy
            // of the id.
            group->_OnNextLoaded.Subscribe([groupId] { SaveDataFacade::DeleteSaveDataGroup(groupId); });
        }
    }
    // The index leaves the list at once, even when the group's deletion still waits for a load.
    std::vector<int>& list = _pSlotIdxList();
    auto found = std::find(list.begin(), list.end(), slotIdx);
    if (found == list.end()) return;
    list.erase(found);
    WriteSlotIdxList();
}

// --- The slot list ---

std::vector<int>& Slots::_pSlotIdxList() {
    SlotState& state = State();
    if (state._slotIdxList) return *state._slotIdxList;
    // Set before parsing, so an empty text also counts as read. A text of "0|2|x|-4" yields 0 and
    // 2, with an error logged for each of the other two pieces.
    state._slotIdxList.emplace();
    std::string text = state._slotIdxListAsStr._pValue();
    if (text.empty()) return *state._slotIdxList;
    // The pieces are views, so the text is held in a local that outlives the loop.
    for (std::string_view piece : SimpleDataSerializer::Split(text, '|')) {
        auto idx = NumberText::ParseInt(piece);
        if (!idx) {
            Log::Error("{}_pSlotIdxList: Unexpected idxStr: {}", LOG_TAG, piece);
            continue;
        }
        if (*idx < 0) {
            Log::Error("{}_pSlotIdxList: Unexpected idx: {}", LOG_TAG, *idx);
            continue;
        }
        state._slotIdxList->push_back(*idx);
    }
    return *state._slotIdxList;
}

// Needs the list to be parsed already, as it dereferences the optional; callers go through
// _pSlotIdxList first. The entries 0 and 2 become "0|2", with no trailing separator, and an empty
// list becomes an empty text.
void Slots::WriteSlotIdxList() {
    std::string text;
    for (int idx : *State()._slotIdxList) {
        if (!text.empty()) text += '|';
        text += std::to_string(idx);
    }
    State()._slotIdxListAsStr._pValue(text);
}

// --- Values of the current slot ---

bool Slots::HasKey(const std::string& key) {
    GroupPtr group = CurrentSlotGroup();
    return group && group->HasKey(key);
}
// Without a current slot, this and the other typed reads return the caller's default.
bool Slots::GetBool(const std::string& key, bool defaultValue) {
    GroupPtr group = CurrentSlotGroup();
    return group ? group->GetBool(key, defaultValue) : defaultValue;
}
std::int32_t Slots::GetInt(const std::string& key, std::int32_t defaultValue) {
    GroupPtr group = CurrentSlotGroup();
    return group ? group->GetInt(key, defaultValue) : defaultValue;
}
std::int64_t Slots::GetLong(const std::string& key, std::int64_t defaultValue) {
    GroupPtr group = CurrentSlotGroup();
    return group ? group->GetLong(key, defaultValue) : defaultValue;
}
std::uint64_t Slots::GetULong(const std::string& key, std::uint64_t defaultValue) {
    GroupPtr group = CurrentSlotGroup();
    return group ? group->GetULong(key, defaultValue) : defaultValue;
}
float Slots::GetFloat(const std::string& key, float defaultValue) {
    GroupPtr group = CurrentSlotGroup();
    return group ? group->GetFloat(key, defaultValue) : defaultValue;
}
double Slots::GetDouble(const std::string& key, double defaultValue) {
    GroupPtr group = CurrentSlotGroup();
    return group ? group->GetDouble(key, defaultValue) : defaultValue;
}
NullableText Slots::GetString(const std::string& key, const NullableText& defaultValue) {
    GroupPtr group = CurrentSlotGroup();
    return group ? group->GetString(key, defaultValue) : defaultValue;
}
DateTime Slots::GetDateTime(const std::string& key, const DateTime& defaultValue) {
    GroupPtr group = CurrentSlotGroup();
    return group ? group->GetDateTime(key, defaultValue) : defaultValue;
}

// Without a current slot, this and the other writes and deletions below are dropped silently.
void Slots::SetBool(const std::string& key, bool value) {
    if (GroupPtr group = CurrentSlotGroup()) group->SetBool(key, value);
}
void Slots::SetInt(const std::string& key, std::int32_t value) {
    if (GroupPtr group = CurrentSlotGroup()) group->SetInt(key, value);
}
void Slots::SetLong(const std::string& key, std::int64_t value) {
    if (GroupPtr group = CurrentSlotGroup()) group->SetLong(key, value);
}
void Slots::SetULong(const std::string& key, std::uint64_t value) {
    if (GroupPtr group = CurrentSlotGroup()) group->SetULong(key, value);
}
void Slots::SetFloat(const std::string& key, float value) {
    if (GroupPtr group = CurrentSlotGroup()) group->SetFloat(key, value);
}
void Slots::SetDouble(const std::string& key, double value) {
    if (GroupPtr group = CurrentSlotGroup()) group->SetDouble(key, value);
}
void Slots::SetString(const std::string& key, const NullableText& value) {
    if (GroupPtr group = CurrentSlotGroup()) group->SetString(key, value);
}
void Slots::SetDateTime(const std::string& key, const DateTime& value) {
    if (GroupPtr group = CurrentSlotGroup()) group->SetDateTime(key, value);
}
// Acts on the group's contents; the slot stays current and stays in the slot list, unlike with
// DeleteSlotData.
void Slots::DeleteAll() {
    if (GroupPtr group = CurrentSlotGroup()) group->DeleteAll();
}
void Slots::DeleteKey(const std::string& key) {
    if (GroupPtr group = CurrentSlotGroup()) group->DeleteKey(key);
}

void Slots::SaveCurrentSlot(const DOnLoadSaveResult& onResult) {
    GroupPtr group = CurrentSlotGroup();
    if (!group) {
        // With no group to save, failure is reported before returning, and an empty callback is
        // allowed.
        if (onResult) onResult(false);
        return;
    }
    group->Save(onResult);
}
