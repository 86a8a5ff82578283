#pragma once
// A settings store in memory attached to the storage, the save-data facade set up on it, and the log collected
// while the test runs. Everything is detached again at the end, so a test sees nothing of another.
#include "platform/base/log.h"
#include "platform/store/settings_store.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/savedata/save_data_facade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class LogLines {
public:
    LogLines() {
        _id = Log::AddListener([this](LogLevel level, std::string_view message) {
            (level == LogLevel::Error ? errors : others).emplace_back(message);
        });
    }
    ~LogLines() { Log::RemoveListener(_id); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // How many error lines are exactly this one.
    int CountErrors(std::string_view line) const {
        return static_cast<int>(std::count(errors.begin(), errors.end(), line));
    }
    bool HasError(std::string_view start) const {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.starts_with(start); });
    }

    std::vector<std::string> errors;
    std::vector<std::string> others;

private:
    int _id = 0;
};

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
