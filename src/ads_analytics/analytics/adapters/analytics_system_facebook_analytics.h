#pragma once
// The adapter over the social-network kit's app events: every game event becomes one app event with the event's
// pairs as its parameters, global data merged in. It is ready once the social-network link has initialised the
// kit; with manual app events on it then logs "AppInstall" on the first run of an install and "AppLaunch" on
// every run. One instance at a time: a second one removes itself.
//
// With consent denied no app event is sent.
#include "ads_analytics/analytics/analytics_system.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "storage/prefs/player_prefs_utils.h"
#include "storage/prefs/player_prefs_value.h"

class AnalyticsSystem_FacebookAnalytics : public Component, public IAnalyticsSystem {
public:
    static constexpr std::string_view LOG_TAG = "[AnalyticsSystem_FacebookAnalytics] ";

    static AnalyticsSystem_FacebookAnalytics* _pInstance();

    std::string _pSystemID() const override { return "Facebook"; }
    bool _pWantActive() const override { return true; }
    EGlobalDataHandling _pGlobalDataHandling() const override { return EGlobalDataHandling::NONE; }
    bool Initialise(std::optional<bool> hasUserConsent, std::function<void()> onComplete) override;
    void SetUserConsent(std::optional<bool> hasConsent) override { _consentDenied = hasConsent == false; }
    void SetGlobalData(const std::string&, const AnalyticsValue&) override {}
    void SetAllGlobalData(const AnalyticsEventData&) override {}
    bool CustomEvent(const std::string& eventId, const AnalyticsEventData& eventData) override;

    static void SendCompletedTutorialEvent();

    // Set by the scene.
    bool _manualLogAppEventsEnabled = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine WaitForKit(std::function<void()> onComplete);
    void LogLaunchEvents();
    bool LogAppEvent(const std::string& name, const AnalyticsEventData& parameters);

    PlayerPrefsValue<bool> _hasSentInstallEvent{"AS_FaA_HSIE", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool,
                                                false, /*saveOnSet=*/true};
    bool _consentDenied = false;
};
