#pragma once
// The daily features' tests: the shipped game data, the save data over a settings store in memory, the feature
// permissions and a virtual clock two hours ahead of UTC, so that local and UTC midnight differ.
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/config/game_data_loader.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/store/settings_store.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/savedata/save_data_facade.h"
#include "support/frames.h"
#include "support/log_lines.h"

class FeatureTest : public FramesTest {
protected:
    static constexpr int kOffsetHours = 2;

    FeatureTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        clock->SetUtcOffset(TimeSpan::FromHours(kOffsetHours));
        SetLocal(2027, 3, 1, 12);
        PlayerPrefsFacade::AttachStore(&store);
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
        std::vector<std::string> problems;
        data = GameDataLoader::Load(GameDataLoader::BuiltInFiles(), problems);
        GameData::Publish(data);
        SceneObject::Create("Permissions").AddComponent<ControllerPermissions>();
        Frames(1);
        ControllerPermissions::SetAllPermissions();
    }
    void TearDown() override {
        FramesTest::TearDown();
        RewardManager::ResetForNewRun();
        ControllerPlayerProfile::ForgetCachedValues();
        GameData::Publish(nullptr);
        SaveDataFacade::Shutdown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }
    // Sets the device's local time.
    void SetLocal(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        clock->SetUtc(*DateTime::FromCivil(year, month, day, hour, minute, second) - TimeSpan::FromHours(kOffsetHours));
    }
    static DateTime Local(int year, int month, int day, int hour = 0, int minute = 0) {
        return *DateTime::FromCivil(year, month, day, hour, minute, 0);
    }
    static int Coins() { return ControllerPlayerProfile::_pCoins(); }

    SettingsStore store;
    std::shared_ptr<GameData> data;
    LogLines log;
    // Owns the tests' subscriptions to the features' static events, which outlive a test.
    Tracked owner;
};
