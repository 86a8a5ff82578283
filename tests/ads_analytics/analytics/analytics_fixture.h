#pragma once
// An analytics facade over adapters that record what reaches them, on a settings store in memory, with frames on
// a virtual clock. `MakeFacade` builds it; `FinishStartUp` runs its start-up job to the end.
#include "ads_analytics/analytics/analytics_facade.h"

#include "platform/scene/scene_object.h"
#include "platform/store/settings_store.h"
#include "services/identity/user_tracking_facade.h"
#include "storage/prefs/player_prefs_facade.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

class RecordingSystem : public Component, public IAnalyticsSystem {
public:
    std::string _pSystemID() const override { return id; }
    bool _pWantActive() const override { return true; }
    EGlobalDataHandling _pGlobalDataHandling() const override { return handling; }
    bool Initialise(std::optional<bool> hasUserConsent, std::function<void()> onComplete) override {
        consent = hasUserConsent;
        if (answersInit) onComplete();
        return !neverAnswers;
    }
    void SetUserConsent(std::optional<bool> hasConsent) override { consent = hasConsent; }
    void SetGlobalData(const std::string& key, const AnalyticsValue& value) override { pushed.Set(key, value); }
    void SetAllGlobalData(const AnalyticsEventData& globalData) override {
        pushed = globalData;
        ++wholePushes;
    }
    bool CustomEvent(const std::string& eventId, const AnalyticsEventData& eventData) override {
        events.emplace_back(eventId, eventData);
        return accepts;
    }

    std::string id = "Recorder";
    EGlobalDataHandling handling = EGlobalDataHandling::NONE;
    bool answersInit = true, neverAnswers = false, accepts = true;
    std::optional<bool> consent;
    AnalyticsEventData pushed;
    int wholePushes = 0;
    std::vector<std::pair<std::string, AnalyticsEventData>> events;
};

class AnalyticsTest : public FramesTest {
protected:
    AnalyticsTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
        AnalyticsFacade::ResetStatics();
    }
    ~AnalyticsTest() override { PlayerPrefsFacade::AttachStore(nullptr); }

    // A facade with one adapter per handling given, each of them main; not yet started.
    AnalyticsFacade& MakeFacade(std::vector<EGlobalDataHandling> handlings) {
        SceneObject& root = SceneObject::Create("AnalyticsFacade");
        root.SetActive(false);
        auto& facade = root.AddComponent<AnalyticsFacade>();
        for (size_t i = 0; i < handlings.size(); ++i) {
            SceneObject& child = root.AddChild("System" + std::to_string(i));
            auto& system = child.AddComponent<RecordingSystem>();
            system.id = EnumName(handlings[i]);
            system.handling = handlings[i];
            systems.push_back(&system);
            facade._mainEventSystems.push_back(&child);
        }
        root.SetActive(true);
        return facade;
    }

    // Runs the start-up job frame by frame until it finishes; the number of updates it took.
    int FinishStartUp(AnalyticsFacade& facade, int maxFrames = 1000) {
        if (facade._pInitialisationState() == InitialisationState::WAITING_TO_START) facade.OnStartInitialising();
        int updates = 0;
        while (facade._pInitialisationState() != InitialisationState::FINISHED && updates < maxFrames) {
            Frames(1);
            facade.OnUpdateInitialising();
            ++updates;
        }
        return updates;
    }

    static constexpr const char* kKey = "AnFa_CuEvQu_AnalyticsFacade";
    SettingsStore store;
    LogLines log;
    std::vector<RecordingSystem*> systems;
};
