#pragma once
// Opens a store for a test, failing the test with the reason when it cannot.
#include "platform/store/settings_store.h"

#include <gtest/gtest.h>

inline std::unique_ptr<SettingsStore> OpenStore(const std::filesystem::path& file) {
    std::string error;
    auto store = SettingsStore::Open(file, error);
    EXPECT_TRUE(store) << error;
    return store;
}
