/*
 * Passes game events, progression, ad events and user attributes to the game-analytics kit.
 * Initialise starts the kit on a new scene object and stores the callback in a process-wide state;
 * OnUpdate then polls until the kit is ready or the time-out runs down, and either outcome marks
 * the state initialised and calls the callback. The static senders read that same state and refuse
 * to call the kit before it is set. CustomEvent first offers the event to an optional handler,
 * then flattens its pairs into one text for the kit.
 */
#include "ads_analytics/analytics/adapters/analytics_system_game_stats_sdk.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/vendor_kits/analytics/game_stats_kit.h"

#include <fmt/format.h>

#include <limits>
#include <optional>

namespace {

// The kit's state is one per process, as the outside kit's is.
struct KitState {
    bool initialising = false;
    bool initialised = false;
    float secondsLeft = 0;
    // Held from Initialise until the wait ends, then moved out and called once.
    std::function<void()> pending;
    AnalyticsSystem_GameStatsSdk::DCustomEventHandler handler;
};

KitState& State() {
    static KitState state;
    return state;
}

// An ad type without a kit name gives nullopt, which SendAdEvent logs and refuses.
std::optional<std::string_view> KitAdType(EAdType type) {
    switch (type) {
        case EAdType::INTERSTITIAL: return "interstitial";
        case EAdType::REWARD_VIDEO: return "reward";
        case EAdType::BANNER: return "banner";
        default: return std::nullopt;
    }
}

// The kit's kind of the value: texts, booleans and doubles as they are, a float as a double, and whole numbers as
// 32-bit integers; none for a whole number that no 32-bit integer holds.
std::optional<KitValue> ToKitValue(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> std::optional<KitValue> {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return KitValue{std::monostate{}};
            else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<T, double>)
                return KitValue{held};
            else if constexpr (std::is_same_v<T, float>)
                return KitValue{double(held)};
            else {
                // The int32 and int64 alternatives both land here. 2147483647 passes and goes on
                // as an int64, while 2147483648 gives nullopt, so a number too large is refused
                // and not cut short.
                if (held < std::numeric_limits<std::int32_t>::min() || held > std::numeric_limits<std::int32_t>::max())
                    return std::nullopt;
                return KitValue{std::int64_t(held)};
            }
        },
        value);
}

}  // namespace

bool AnalyticsSystem_GameStatsSdk::_pIsInitialised() {
    return State().initialised;
}

void AnalyticsSystem_GameStatsSdk::ResetStatics() {
    // Replaces the whole state, so a callback still waiting is dropped uncalled and the custom
    // event handler is removed as well.
    State() = KitState{};
}

bool AnalyticsSystem_GameStatsSdk::Initialise(std::optional<bool> hasUserConsent, std::function<void()> onComplete) {
    _consentDenied = hasUserConsent == false;
    // False means that onComplete will not be called, so the caller must not wait for it. With the
    // check off, the kit starts even when consent is denied, and CustomEvent does the refusing.
    if (_checkConsentDenied && _consentDenied) return false;
    SceneObject& holder = SceneObject::Create("GameStatsSdk");
    _kit = &holder.AddComponent<GameStatsKit>();
    _kit->StartKit();
    KitState& state = State();
    state.pending = std::move(onComplete);
    state.initialising = true;
    state.secondsLeft = _initTimeoutSecs;
    // A check with no time passed lets a kit that is ready at once complete here, so onComplete
    // may run before Initialise returns.
    CheckGameStatsSdkInitializing(0);
    return true;
}

void AnalyticsSystem_GameStatsSdk::SetUserConsent(std::optional<bool> hasConsent) {
    _consentDenied = hasConsent == false;
}

void AnalyticsSystem_GameStatsSdk::OnUpdate() {
    // Unscaled time keeps the time-out running while the game's time scale is slowed or stopped.
    CheckGameStatsSdkInitializing(Time::UnscaledDelta());
}

void AnalyticsSystem_GameStatsSdk::CheckGameStatsSdkInitializing(float deltaSecs) {
    KitState& state = State();
    if (!state.initialising) return;
    state.secondsLeft -= deltaSecs;
    // A missing kit counts as not ready, so the wait still ends through the time-out.
    const bool ready = _kit && _kit->IsInitialised();
    if (!ready) {
        // With the default 4 seconds and updates of 0.5 seconds, the first seven leave time over
        // and return; the eighth brings it to 0 and falls through to the warning and the
        // completion.
        if (state.secondsLeft > 0) return;
        Log::Warning("{}CheckGameStatsSdkInitializing: GameStatsSdk init timed out", LOG_TAG);
    }
    // Both flags change before the callback runs, so that events it sends are accepted and later
    // updates return early.
    state.initialising = false;
    state.initialised = true;
    // The callback is moved out and the slot emptied before the call, so a callback that starts
    // initialisation again can store a new one without it being wiped afterwards.
    std::function<void()> done = std::move(state.pending);
    state.pending = nullptr;
    if (done) done();
}

std::string AnalyticsSystem_GameStatsSdk::ValueText(const AnalyticsEventData& eventData) {
    std::string text;
    // A Level of 12 followed by a Mode of STORY gives "Level=12;Mode=STORY;", and an event without
    // pairs gives an empty text.
    for (const auto& [key, value] : eventData.Entries())
        text += fmt::format("{0}={1};", key, AnalyticsValues::ToText(value));
    return text;
}

bool AnalyticsSystem_GameStatsSdk::CustomEvent(const std::string& eventId, const AnalyticsEventData& eventData) {
    // The handler comes before the other checks, so it can take an event while the kit is not
    // ready; when it returns false the event carries on towards the kit.
    if (State().handler && State().handler(eventId, eventData)) return true;
    if (_consentDenied) return false;
    const std::string value = ValueText(eventData);
    if (!State().initialised) return false;
    GameStatsKit::CustomEvent(eventId, value);
    return true;
}

bool AnalyticsSystem_GameStatsSdk::SendCustomEvent(const std::string& eventName) {
    // The && stops before the kit call until the state is initialised; the senders below rely on
    // the same short circuit.
    return State().initialised && GameStatsKit::CustomEvent(eventName);
}

bool AnalyticsSystem_GameStatsSdk::SendCustomEvent(const std::string& eventName, const std::string& value) {
    return State().initialised && GameStatsKit::CustomEvent(eventName, value);
}

bool AnalyticsSystem_GameStatsSdk::SendCustomEvent(const std::string& eventName, float value) {
    return State().initialised && GameStatsKit::CustomEvent(eventName, double(value));
}

bool AnalyticsSystem_GameStatsSdk::SendProgressionEvent(EProgressionType progressionType,
                                                        const std::string& environment, const std::string& stage) {
    return State().initialised && GameStatsKit::ProgressionEvent(EnumName(progressionType), environment, stage);
}

bool AnalyticsSystem_GameStatsSdk::SendProgressionEvent(EProgressionType progressionType,
                                                        const std::string& environment, const std::string& stage,
                                                        const std::string& value) {
    return State().initialised && GameStatsKit::ProgressionEvent(EnumName(progressionType), environment, stage, value);
}

bool AnalyticsSystem_GameStatsSdk::SendProgressionEvent(EProgressionType progressionType,
                                                        const std::string& environment, const std::string& stage,
                                                        float value) {
    return State().initialised &&
           GameStatsKit::ProgressionEvent(EnumName(progressionType), environment, stage, double(value));
}

bool AnalyticsSystem_GameStatsSdk::SendAdEvent(EAdType adType, const std::string& adLocation) {
    if (!State().initialised) return false;
    std::optional<std::string_view> kitType = KitAdType(adType);
    if (!kitType) {
        Log::Error("{}SendAdEvent: Unexpected ad type: {}", LOG_TAG, EnumName(adType));
        return false;
    }
    return GameStatsKit::AdEvent(*kitType, adLocation);
}

void AnalyticsSystem_GameStatsSdk::SetCustomUserDataAttribute(const std::string& key, const AnalyticsValue& value) {
    if (!State().initialised) return;
    // None is refused here because ToKitValue would accept it and turn it into an empty kit value.
    if (AnalyticsValues::IsNone(value)) {
        Log::Error("{}SetCustomUserDataAttribute: Unexpected null value", LOG_TAG);
        return;
    }
    const std::optional<KitValue> converted = ToKitValue(value);
    if (!converted) {
        Log::Error("{}SetCustomUserDataAttribute: Unexpected value: {}", LOG_TAG, AnalyticsValues::ToText(value));
        return;
    }
    GameStatsKit::SetUserAttribute(key, *converted);
}

void AnalyticsSystem_GameStatsSdk::SetCustomEventHandler(DCustomEventHandler handler) {
    // Replaces the handler set before; an empty function turns the hook off, since CustomEvent
    // tests it before calling.
    State().handler = std::move(handler);
}
