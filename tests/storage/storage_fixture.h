#pragma once
// A settings store in memory attached to the storage, the save-data facade set up on it, and the log collected
// while the test runs. Everything is detached again at the end, so a test sees nothing of another.
#include "platform/base/log.h"
#include "platform/store/settings_store.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/savedata/save_data_facade.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Whether the log said an error starting so, and how many times exactly this one.
inline bool HasError(const LogLines& log, std::string_view start) {
    return std::any_of(log.errors.begin(), log.errors.end(),
                       [&](const std::string& e) { return e.starts_with(start); });
}
inline int CountErrors(const LogLines& log, std::string_view line) {
    return static_cast<int>(std::count(log.errors.begin(), log.errors.end(), line));
}

class StoreTest : public ::testing::Test {
protected:
    // Attaches the store only; `StartSaveData` sets up the facade on it.
    StoreTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
    }
    ~StoreTest() override {
        SaveDataFacade::Shutdown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }
    void StartSaveData() {
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
    }

    SettingsStore store;
    LogLines log;
};
