/*
 * Turns game events into app events of the kit and reports the launch. Initialise starts a routine
 * that polls the kit once a frame; when the kit is up, the routine logs the launch events and then
 * calls the completion callback. Events pass through LogAppEvent, which stops them on a denied
 * consent and otherwise converts their pairs to kit values. OnCreate and OnDestroy keep one
 * registered instance, which the static tutorial call looks up.
 */
#include "ads_analytics/analytics/adapters/analytics_system_facebook_analytics.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/vendor_kits/analytics/app_events_kit.h"

namespace {

Ref<AnalyticsSystem_FacebookAnalytics>& Instance() {
    static Ref<AnalyticsSystem_FacebookAnalytics> instance;
    return instance;
}

// Keeps the pairs in their order and converts by the type held: a float 0.5 becomes the double
// 0.5, an int32 12 becomes the int64 12, and a none stays in the list as an empty value.
KitParameters ToParameters(const AnalyticsEventData& data) {
    KitParameters parameters;
    for (const auto& [key, value] : data.Entries()) {
        KitValue kit = std::visit(
            [](const auto& held) -> KitValue {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    return std::monostate{};
                else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> ||
                                   std::is_same_v<T, double>)
                    return held;
                else if constexpr (std::is_same_v<T, float>)
                    return double(held);
                else
                    return std::int64_t(held);
            },
            value);
        parameters.emplace_back(key, std::move(kit));
    }
    return parameters;
}

}  // namespace

AnalyticsSystem_FacebookAnalytics* AnalyticsSystem_FacebookAnalytics::_pInstance() {
    return Instance().Get();
}

void AnalyticsSystem_FacebookAnalytics::OnCreate() {
    if (Instance() && Instance().Get() != this) {
        Log::Info("[AnalyticsSystem_FacebookAnalytics] Instance already exists");
        Destroy();
        return;
    }
    Instance() = this;
}

void AnalyticsSystem_FacebookAnalytics::OnDestroy() {
    // A rejected second instance is destroyed too, so the slot is cleared only by the instance
    // that holds it.
    if (Instance().Get() == this) Instance() = nullptr;
}

bool AnalyticsSystem_FacebookAnalytics::Initialise(std::optional<bool> hasUserConsent,
                                                   std::function<void()> onComplete) {
    // Unknown consent is not a denial: an empty optional compared with false gives false, so
    // events still go out.
    _consentDenied = hasUserConsent == false;
    StartRoutine(WaitForKit(std::move(onComplete)));
    // True tells the caller to expect onComplete later; the wait itself has no time limit.
    return true;
}

Routine AnalyticsSystem_FacebookAnalytics::WaitForKit(std::function<void()> onComplete) {
    // The social-network link initialises the SDK (`FacebookFacade`, a start-up job of its own); its app events
    // count from then on.
    while (!AppEventsKit::IsInitialised()) co_await NextFrame();
    LogLaunchEvents();
    if (onComplete) onComplete();
}

void AnalyticsSystem_FacebookAnalytics::LogLaunchEvents() {
    if (!_manualLogAppEventsEnabled) return;
    if (!_hasSentInstallEvent._pValue()) {
        LogAppEvent("AppInstall", {});
        _hasSentInstallEvent._pValue(true);
    }
    LogAppEvent("AppLaunch", {});
}

bool AnalyticsSystem_FacebookAnalytics::LogAppEvent(const std::string& name, const AnalyticsEventData& parameters) {
    if (_consentDenied) return false;
    AppEventsKit::LogAppEvent(name, std::nullopt, ToParameters(parameters));
    return true;
}

bool AnalyticsSystem_FacebookAnalytics::CustomEvent(const std::string& eventId, const AnalyticsEventData& eventData) {
    return LogAppEvent(eventId, eventData);
}

void AnalyticsSystem_FacebookAnalytics::SendCompletedTutorialEvent() {
    if (AnalyticsSystem_FacebookAnalytics* instance = _pInstance())
        instance->LogAppEvent("fb_mobile_tutorial_completion", {{"fb_success", std::int32_t(1)}});
}
