#pragma once
// Frames on a virtual clock over a settings store in memory with save data set up, and the trusted clock reading
// the device's. Pauses, resumes and quits come through the engine as the app sends them.
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/store/settings_store.h"
#include "services/lifecycle/app_open_close_events.h"
#include "services/lifecycle/app_session_events.h"
#include "services/time/internet_time.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/savedata/save_data_facade.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

class LifecycleTest : public FramesTest {
protected:
    LifecycleTest() {
        AppOpenCloseEvents::ResetStatics();
        AppSessionEvents::ResetStatics();
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
        SceneObject& time = SceneObject::Create("InternetTime");
        time.SetActive(false);
        auto& internetTime = time.AddComponent<InternetTime>();
        internetTime._initType = InternetTime::EInitializeType::MANUAL;
        internetTime._useDeviceTime = true;
        time.SetActive(true);
    }
    ~LifecycleTest() override {
        AppSessionEvents::ResetStatics();
        AppOpenCloseEvents::ResetStatics();
        SaveDataFacade::Shutdown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }

    // Away for this long, on the wall clock and in real time, as a minimised app is.
    void Away(double seconds) {
        engine.NotifyPause(true);
        clock->Advance(seconds);
        engine.NotifyPause(false);
    }

    SettingsStore store;
    LogLines log;
};
