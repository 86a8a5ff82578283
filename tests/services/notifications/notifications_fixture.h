#pragma once
// Frames on a virtual clock set to a given local time (UTC, no offset), a settings store in memory with save data
// on it, and the stand-in notification kit emptied and kept in memory.
#include "platform/scene/scene_object.h"
#include "platform/store/settings_store.h"
#include "platform/vendor_kits/notifications/notifications_kit.h"
#include "services/lifecycle/app_open_close_events.h"
#include "services/notifications/local_push_notifications_facade.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/savedata/save_data_facade.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

class NotificationsTest : public FramesTest {
protected:
    NotificationsTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
        SaveDataFacade::InitOnLoad();
        NotificationsKit::Reset();
        LocalPushNotificationsFacade::ResetStatics();
        At(2027, 3, 3, 15, 0);  // a Wednesday afternoon
    }
    ~NotificationsTest() override {
        LocalPushNotificationsFacade::ResetStatics();
        NotificationsKit::Reset();
        SaveDataFacade::Shutdown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }

    void At(int year, int month, int day, int hour, int minute) {
        clock->SetUtc(*DateTime::FromCivil(year, month, day, hour, minute, 0));
    }
    static DateTime Local(int year, int month, int day, int hour, int minute) {
        return *DateTime::FromCivil(year, month, day, hour, minute, 0);
    }
    // A facade through its start-up step.
    LocalPushNotificationsFacade& Start() {
        SceneObject& object = SceneObject::Create("LocalPushNotificationsFacade");
        auto& facade = object.AddComponent<LocalPushNotificationsFacade>();
        facade.OnStartInitialising();
        return facade;
    }
    // The pending notifications' ids and fire times.
    std::vector<std::pair<std::string, DateTime>> Pending() const {
        std::vector<std::pair<std::string, DateTime>> pending;
        for (const auto& n : NotificationsKit::Pending()) pending.emplace_back(n.data, n.fireTimeLocal);
        return pending;
    }
    bool Said(const std::vector<std::string>& lines, std::string_view start) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
    }

    SettingsStore store;
    LogLines log;
};
