#pragma once
// Several independent save files, the slots, numbered from 0, of which at most one is current. Each slot is a named
// group of the save-data facade, "slot" and its number; the current slot's group is on the slot backend and every
// other slot's group that exists is detached, neither reading nor writing. The current number ("SDF_CSI") and the
// numbers that have data ("SDF_SIL", as 0|2|1 in the order of first use) live directly in the settings store and
// are flushed at every change.
//
//     SaveSlotFacade::SetCurrentSlot(2);
//     SaveSlotFacade::SetInt("coins", 5);     // in the default backend as slot2_coins
//
// Without a current slot, reads give their defaults and writes do nothing. The game itself uses no slot.
#include "platform/base/event.h"
#include "storage/savedata/save_data_group.h"

#include <vector>

class SaveSlotFacade {
public:
    using BackendParams = SaveDataGroup::BackendParams;
    static constexpr std::string_view LOG_TAG = "[SaveSlotFacade] ";

    // -1 when no slot is current.
    static int _pCurrentSlot();
    static bool _pHasCurrentSlotLoaded();
    static bool _pIsCurrentSlotLoading();
    static bool _pIsCurrentSlotSaving();

    // Earlier slot backends, passed to every slot group made, so that values travel into the newest.
    static void SetBackendHistory(const std::vector<BackendParams>* history);
    static void SetBackend(const BackendParams& params);
    static void SetCurrentSlot(int slotIdx, bool force = false);
    static bool HasSlotData(int slotIdx);
    // Deletes the slot's data from the slot backend, current or not, and forgets its number.
    static void DeleteSlotData(int slotIdx);

    static bool HasKey(const std::string& key);
    static bool GetBool(const std::string& key, bool defaultValue);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    static std::uint64_t GetULong(const std::string& key, std::uint64_t defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static double GetDouble(const std::string& key, double defaultValue);
    static NullableText GetString(const std::string& key, const NullableText& defaultValue);
    static DateTime GetDateTime(const std::string& key, const DateTime& defaultValue);
    static void SetBool(const std::string& key, bool value);
    static void SetInt(const std::string& key, std::int32_t value);
    static void SetLong(const std::string& key, std::int64_t value);
    static void SetULong(const std::string& key, std::uint64_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetDouble(const std::string& key, double value);
    static void SetString(const std::string& key, const NullableText& value);
    static void SetDateTime(const std::string& key, const DateTime& value);
    static void DeleteAll();
    static void DeleteKey(const std::string& key);
    // False without a current slot.
    static void SaveCurrentSlot(const DOnLoadSaveResult& onResult = nullptr);

    static Event<>& _OnSaveCurrentSlot();
    static Event<bool>& _OnSaveCurrentSlotResult();
    static Event<>& _OnCurrentSlotLoaded();

    // Forgets the static state, as at process start, for an app that closes its store.
    static void Shutdown();

private:
    static std::shared_ptr<SaveDataGroup> CurrentSlotGroup();
    static std::shared_ptr<SaveDataGroup> FindOrCreateSlotData(int slotIdx);
    static std::shared_ptr<SaveDataGroup> CreateSlotData(int slotIdx);
    static bool TryGetBackendParams(int slotIdx, BackendParams& params);
    static void RefreshBackend(int slotIdx);
    static std::vector<int>& _pSlotIdxList();
    static void WriteSlotIdxList();
};
