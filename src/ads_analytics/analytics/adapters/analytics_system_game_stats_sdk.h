#pragma once
// The adapter over the game-analytics kit: every game event becomes one custom event of the kit, named by the
// event id, whose value is the text of all the event's pairs ("Answer=YES;REMOTE_CONFIG_ID=a1;"). It takes the
// global data merged into each event. The kit is started on an object of its own and given a few seconds to say it
// is ready; after the time-out the adapter completes anyway and hands events on as if the kit were ready.
//
// With consent denied no event is sent: with the consent check on the kit is not even started, and a denial
// that comes later stops the sending too.
#include "ads_analytics/ads/ad_types.h"
#include "ads_analytics/analytics/analytics_system.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/vendor_kits/analytics/kit_value.h"

#include <functional>
#include <string>

class GameStatsKit;

class AnalyticsSystem_GameStatsSdk : public Component, public IAnalyticsSystem {
public:
    static constexpr std::string_view LOG_TAG = "[AnalyticsSystem_GameStatsSdk] ";
    QUIBBO_NESTED_ENUM(EProgressionType, int, STARTED = 0, COMPLETED = 1, FAILED = 2)
    // Takes the event id and data; true when it dealt with the event, so that the kit is not called.
    using DCustomEventHandler = std::function<bool(const std::string&, const AnalyticsEventData&)>;

    std::string _pSystemID() const override { return "GameStatsSdk"; }
    bool _pWantActive() const override { return true; }
    EGlobalDataHandling _pGlobalDataHandling() const override { return EGlobalDataHandling::NONE; }
    bool Initialise(std::optional<bool> hasUserConsent, std::function<void()> onComplete) override;
    void SetUserConsent(std::optional<bool> hasConsent) override;
    void SetGlobalData(const std::string&, const AnalyticsValue&) override {}
    void SetAllGlobalData(const AnalyticsEventData&) override {}
    bool CustomEvent(const std::string& eventId, const AnalyticsEventData& eventData) override;

    // The value text of an event: "key=value;" for each pair in order, the value empty for none.
    static std::string ValueText(const AnalyticsEventData& eventData);

    static bool SendCustomEvent(const std::string& eventName);
    static bool SendCustomEvent(const std::string& eventName, const std::string& value);
    static bool SendCustomEvent(const std::string& eventName, float value);
    static bool SendProgressionEvent(EProgressionType progressionType, const std::string& environment,
                                     const std::string& stage);
    static bool SendProgressionEvent(EProgressionType progressionType, const std::string& environment,
                                     const std::string& stage, const std::string& value);
    static bool SendProgressionEvent(EProgressionType progressionType, const std::string& environment,
                                     const std::string& stage, float value);
    static bool SendAdEvent(EAdType adType, const std::string& adLocation);
    static void SetCustomUserDataAttribute(const std::string& key, const AnalyticsValue& value);
    static void SetCustomEventHandler(DCustomEventHandler handler);

    static bool _pIsInitialised();
    // Forgets the kit's start; for tests.
    static void ResetStatics();

    // Set by the scene.
    bool _checkConsentDenied = false;
    float _initTimeoutSecs = 4;

protected:
    void OnUpdate() override;

private:
    void CheckGameStatsSdkInitializing(float deltaSecs);

    Ref<GameStatsKit> _kit;
    bool _consentDenied = false;
};
