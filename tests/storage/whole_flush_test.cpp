// A flush of the settings store asked for outside the save data (a sign-in token written at once, an age set) must
// still leave the save data whole on the disk: a process killed right after it loads one consistent state.
#include "platform/store/open_store.h"
#include "platform/store/settings_store.h"
#include "storage/prefs/device_store.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/savedata/save_data_dictionary.h"
#include "storage/savedata/save_data_facade.h"
#include "storage/savedata/save_data_value.h"
#include "storage/serialize/serializer_utils.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

struct Stored {
    int coins = -1;
    int hammers = -1;
};

// What a fresh game reads of the file: the coins and the hammers.
Stored Read(const std::filesystem::path& file) {
    auto store = OpenStore(file);
    Stored stored;
    if (!store) return stored;
    PlayerPrefsFacade::AttachStore(store.get());
    SaveDataFacade::InitOnLoad();
    SaveDataFacade::RuntimeInitOnLoad();
    {
        SaveDataValue<std::int32_t> coins("coins", SaveDataFacade::GetInt, SaveDataFacade::SetInt, -1);
        SaveDataDictionary<std::string, int> powerUps("powerUps", SerializerUtils::TryParseString,
                                                      SerializerUtils::TryParseInt);
        stored.coins = coins._pValue();
        powerUps.TryGetValue("HAMMER", stored.hammers);
    }
    SaveDataFacade::Shutdown();
    PlayerPrefsFacade::AttachStore(nullptr);
    return stored;
}

}  // namespace

TEST(WholeFlush, AFlushOfTheStoreAloneWritesTheSaveDataListsBesideItsPlainValues) {
    TempFolder folder;
    const std::filesystem::path file = folder / "settings.db";
    {
        auto store = OpenStore(file);
        ASSERT_TRUE(store);
        PlayerPrefsFacade::AttachStore(store.get());
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
        {
            SaveDataValue<std::int32_t> coins("coins", SaveDataFacade::GetInt, SaveDataFacade::SetInt, 0);
            SaveDataDictionary<std::string, int> powerUps("powerUps", SerializerUtils::TryParseString,
                                                          SerializerUtils::TryParseInt);
            coins._pValue(100);
            powerUps.Set("HAMMER", 1);
            SaveDataFacade::Save();
            // A hammer bought for 40 coins, then a setting outside save data written at once.
            coins._pValue(60);
            powerUps.Set("HAMMER", 2);
            DeviceStore::Get().SetString("token", "abc");
            EXPECT_TRUE(DeviceStore::Flush());
        }
        // The process dies here: nothing more reaches the disk.
        SaveDataFacade::Shutdown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }
    const Stored stored = Read(file);
    EXPECT_EQ(stored.coins, 60);
    EXPECT_EQ(stored.hammers, 2) << "the coins were spent and the hammer is there";
}

TEST(WholeFlush, AWholeSaveRaisesItsEventOnceAndItsOwnFlushesWriteTheStoreAlone) {
    TempFolder folder;
    auto store = OpenStore(folder / "settings.db");
    ASSERT_TRUE(store);
    PlayerPrefsFacade::AttachStore(store.get());
    SaveDataFacade::InitOnLoad();
    SaveDataFacade::RuntimeInitOnLoad();
    int saves = 0;
    SaveDataFacade::_pOnSave().Subscribe([&saves] { ++saves; });
    SaveDataFacade::SetInt("coins", 5);
    SaveDataFacade::Save();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(store->HasUnflushedChanges());
    DeviceStore::Get().SetString("token", "abc");
    EXPECT_TRUE(DeviceStore::Flush());
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(store->HasUnflushedChanges());
    SaveDataFacade::Shutdown();
    // Without save data a flush writes the store alone.
    DeviceStore::Get().SetString("token", "def");
    EXPECT_TRUE(DeviceStore::Flush());
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(store->HasUnflushedChanges());
    PlayerPrefsFacade::AttachStore(nullptr);
}
