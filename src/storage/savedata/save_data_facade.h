#pragma once
// The one entry point of save data. It owns the default backend, the global group "global" (keys as they are) and
// the registry of named groups (keys prefixed with the group's id); it reads and writes typed values by key on the
// global group or a given one, and saves and loads the whole store with one result.
//
// Holders of saved values subscribe to `_pOnSave`, raised at the start of every whole-store save, to write
// themselves into their groups, and to `_pOnLoaded`, raised after every whole-store load that succeeded, to read
// themselves again.
//
// The app sets it up with two hooks: `InitOnLoad` as soon as the settings store is attached (default backend over
// the store, global group), `RuntimeInitOnLoad` before the first scene (the whole store loaded, a whole-store save
// at every close of the app). `Shutdown` forgets it all, for an app that closes its store.
//
// The facade can be locked to one accessor: while it is, every write through the facade is refused and logged,
// and only the holder may delete everything or load. Operations on a group object itself ignore the lock.
#include "core/events/job_counter.h"
#include "platform/base/event.h"
#include "storage/savedata/save_data_group.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class VornDebugMenu;

class SaveDataFacade {
public:
    using BackendParams = SaveDataGroup::BackendParams;
    using GroupPtr = std::shared_ptr<SaveDataGroup>;

    static constexpr std::string_view LOG_TAG = "[SaveDataFacade] ";
    static constexpr std::string_view GLOBAL_GROUP_ID = "global";

    static void InitOnLoad();
    static void RuntimeInitOnLoad();
    static void Shutdown();

    static void SetDefaultBackend(std::shared_ptr<ISaveDataBackend> backend);
    static void SetGlobalBackend(const BackendParams& params);

    // A group of none is the global group.
    static bool HasKey(const std::string& key, SaveDataGroup* group = nullptr);
    static bool GetBool(const std::string& key, bool defaultValue, SaveDataGroup* group = nullptr);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue, SaveDataGroup* group = nullptr);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue, SaveDataGroup* group = nullptr);
    static std::uint64_t GetULong(const std::string& key, std::uint64_t defaultValue, SaveDataGroup* group = nullptr);
    static float GetFloat(const std::string& key, float defaultValue, SaveDataGroup* group = nullptr);
    static double GetDouble(const std::string& key, double defaultValue, SaveDataGroup* group = nullptr);
    static NullableText GetString(const std::string& key, const NullableText& defaultValue,
                                  SaveDataGroup* group = nullptr);
    static DateTime GetDateTime(const std::string& key, const DateTime& defaultValue, SaveDataGroup* group = nullptr);

    static void SetBool(const std::string& key, bool value, SaveDataGroup* group = nullptr);
    static void SetInt(const std::string& key, std::int32_t value, SaveDataGroup* group = nullptr);
    static void SetLong(const std::string& key, std::int64_t value, SaveDataGroup* group = nullptr);
    static void SetULong(const std::string& key, std::uint64_t value, SaveDataGroup* group = nullptr);
    static void SetFloat(const std::string& key, float value, SaveDataGroup* group = nullptr);
    static void SetDouble(const std::string& key, double value, SaveDataGroup* group = nullptr);
    static void SetString(const std::string& key, const NullableText& value, SaveDataGroup* group = nullptr);
    static void SetDateTime(const std::string& key, const DateTime& value, SaveDataGroup* group = nullptr);

    // A group of none is every group; they all stay registered, empty.
    static void DeleteAll(SaveDataGroup* group = nullptr);
    static void DeleteAll(const void* accessor, SaveDataGroup* group);
    static void DeleteKey(const std::string& key, SaveDataGroup* group = nullptr);
    static void CountKeys(int& count, SaveDataGroup* group = nullptr);
    static void CopyTo(std::shared_ptr<ISaveDataBackend> backend, bool isPrefixKeys, SaveDataGroup* group = nullptr);

    // Every group, the global one first; false when any failed (the others are still saved).
    static void Save(const DOnLoadSaveResult& onResult = nullptr);
    static void Load(const DOnLoadSaveResult& onResult = nullptr);
    static void Load(const void* accessor, const DOnLoadSaveResult& onResult);
    static void TriggerOnLoadedEvent();

    static GroupPtr FindSaveDataGroup(const std::string& groupId);
    // None while the facade is locked; an existing group comes back as it is.
    static GroupPtr CreateSaveDataGroup(const std::string& groupId);
    static GroupPtr CreateSaveDataGroup(const std::string& groupId, const BackendParams& params,
                                        const std::vector<BackendParams>* backendHistory = nullptr);
    // Deletes the group's data and forgets it.
    static void DeleteSaveDataGroup(const std::string& groupId);
    using DOnCreate = std::function<void(const GroupPtr& group)>;
    static GroupPtr FindOrCreateSaveDataGroup(const std::string& groupId, const DOnCreate& onCreate = nullptr);
    // A group found with other parameters is switched to them.
    static GroupPtr FindOrCreateSaveDataGroup(const std::string& groupId, const BackendParams& params,
                                              const std::vector<BackendParams>* backendHistory = nullptr,
                                              const DOnCreate& onCreate = nullptr);

    static bool RequestExclusiveAccess(const void* accessor);
    static bool ReleaseExclusiveAccess(const void* accessor);
    static bool _pIsLocked();

    static Event<>& _pOnSave();
    static Event<>& _pOnLoaded();
    static std::shared_ptr<ISaveDataBackend> _pDefaultBackend();
    static bool _pHasLoaded();
    // Counts the facade's shutdowns. What a value cached under an earlier count belongs to a store that is gone.
    static std::uint64_t _pSession();
    static const GroupPtr& _pGlobalGroup();
    // A developer page of the facade; nothing makes one, so it reads none unless a caller gives it one.
    static std::shared_ptr<VornDebugMenu>& _pDebugMenu() {
        static std::shared_ptr<VornDebugMenu> page;
        return page;
    }

private:
    static SaveDataGroup& Resolve(SaveDataGroup* group);
    // Logs the refusal while the facade is locked.
    static bool RefuseWhileLocked(std::string_view message);
    // Whether this accessor holds the lock; logs which refusal applies when it does not.
    static bool IsHeldBy(const void* accessor, std::string_view notLocked, std::string_view lockedToAnother);
    static void LoadAll(const DOnLoadSaveResult& onResult);
    static void OnAppClose();
    static std::vector<GroupPtr> Groups();
};
