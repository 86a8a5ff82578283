/*
 * Supplies the shared setup of the ad tests. The constructor prepares the global services and the
 * placements, a test then adjusts the settings, and StartFacade copies them into a registered
 * asset, builds the scene objects and starts the facade. A show then travels from the facade to
 * the adapter and waits there for Answer. Derived fixtures can keep the constructor and build a
 * facade over another adapter.
 */
#pragma once
// An ad facade over a settings store in memory, on a virtual clock, with one scripted adapter as its main system.
// The adapter keeps each show's callback, so a test decides when and how the network answers.
#include "ads_analytics/ads/ad_facade.h"
#include "core/singletons/resources.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/store/settings_store.h"
#include "services/lifecycle/app_session_events.h"
#include "services/time/internet_time.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/savedata/save_data_facade.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

class ScriptedAdSystem : public Component, public IAdSystem {
public:
    std::string _pAdSystemId() const override { return "Scripted"; }
    bool _pWantActive() const override { return true; }
    AdRevenueEvent& _pOnAdRevenue() override { return revenue; }
    bool Initialise(std::function<void()> onComplete) override {
        onInitialised = std::move(onComplete);
        // The callback is kept after the call, so with initialiseAtOnce off a test can finish the
        // start later through onInitialised.
        if (initialiseAtOnce && onInitialised) onInitialised();
        return true;
    }
    void SetUserAge(int value) override { age = value; }
    void SetUserConsent(int value) override { consent = value; }
    bool SupportsAdType(EAdType) const override { return true; }
    EAdState GetAdState(const AdPlacementDefinition&) override { return state; }
    void PreparePlacement(const AdPlacementDefinition&) override { ++prepares; }
    void ShowPlacement(const AdPlacementDefinition&, DAdResultCallback onResult) override {
        ++shows;
        // A new show replaces an unanswered one, whose callback is then lost.
        pending = std::move(onResult);
    }
    void HideBanner(const AdPlacementDefinition&) override {}
    void OnPlacementError(const AdPlacementDefinition&, EAdResult errorCode) override {
        ++errors;
        if (honoursErrors) Answer(errorCode);
    }
    void Answer(EAdResult result) {
        // Taken out and cleared before the call, so a show started from inside the callback can
        // store its own without it being wiped afterwards. The explicit clear is needed because a
        // moved-from object need not be empty.
        DAdResultCallback callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(result);
    }

    AdRevenueEvent revenue;
    std::function<void()> onInitialised;
    DAdResultCallback pending;
    EAdState state = EAdState::READY;
    bool initialiseAtOnce = true, honoursErrors = true;
    // An age or consent of -1 means that no value has been passed on yet.
    int age = -1, consent = -1, prepares = 0, shows = 0, errors = 0;
};

class AdTest : public FramesTest {
protected:
    AdTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
        SceneObject& time = SceneObject::Create("InternetTime");
        // Kept inactive until both fields are set, so the component is activated with its final
        // configuration.
        time.SetActive(false);
        auto& internetTime = time.AddComponent<InternetTime>();
        internetTime._initType = InternetTime::EInitializeType::MANUAL;
        internetTime._useDeviceTime = true;
        time.SetActive(true);
        // The facade's state is static and outlives a test, so whatever an earlier test left is
        // removed here.
        AdFacade::ResetStatics();
        settings._adPlacements = {{"daily_spin", EAdType::REWARD_VIDEO, false},
                                  {"post_game_pre_rewards", EAdType::INTERSTITIAL, false},
                                  {"banner", EAdType::BANNER, false}};
    }
    ~AdTest() override {
        // Save data shuts down while the store is still attached. The store is a member of this
        // fixture, so the global pointer to it must be dropped before it is destroyed.
        SaveDataFacade::Shutdown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }

    // Builds the facade with the settings as they stand and starts it.
    AdFacade& StartFacade() {
        // Captured by value, so the registered loader does not depend on this fixture and later
        // edits to the settings do not reach it.
        AdFacade::Settings authored = settings;
        Resources::Register("AdFacadeSettings", [authored] {
            auto asset = std::make_shared<AdFacade::SettingsAsset>();
            asset->_data = authored;
            return asset;
        });
        SceneObject& root = SceneObject::Create("AdFacade");
        root.SetActive(false);
        auto& facade = root.AddComponent<AdFacade>();
        SceneObject& child = root.AddChild("Scripted");
        adapter = &child.AddComponent<ScriptedAdSystem>();
        facade._mainAdSystems = {&child};
        root.SetActive(true);
        facade.OnStartInitialising();
        return facade;
    }

    EAdResult Show(const std::string& placementID, EAdResult answer) {
        EAdResult result = EAdResult::NULL_;
        AdFacade::ShowPlacement(placementID, [&](EAdResult r) { result = r; });
        // The callback refers to a local, so this helper suits shows that are answered before it
        // returns. If the facade refuses the show, the adapter holds nothing and this call has no
        // effect.
        adapter->Answer(answer);
        return result;
    }

    static void BeginSession() { AppSessionEvents::_pOnBeginSession().Raise(); }

    SettingsStore store;
    LogLines log;
    AdFacade::Settings settings;
    ScriptedAdSystem* adapter = nullptr;
};
