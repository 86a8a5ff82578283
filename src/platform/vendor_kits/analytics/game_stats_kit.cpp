/*
 * Records each kind of event as a line of the kit "stats" and imitates a start that takes some
 * frames. StartKit loads the countdown, OnUpdate lowers it, and IsInitialised is true once it
 * reaches 0. The event methods do not look at that state, so events before the start are recorded
 * too.
 */
#include "platform/vendor_kits/analytics/game_stats_kit.h"

#include "platform/vendor_kits/analytics/analytics_kit_log.h"

namespace {

// Shared by all kits; at 0 a kit is initialised as soon as it starts.
int& FramesToInitialise() {
    static int frames = 0;
    return frames;
}

}  // namespace

void GameStatsKit::SetFramesToInitialise(int frames) {
    FramesToInitialise() = frames;
}

void GameStatsKit::StartKit() {
    _started = true;
    // Copied here, so a later SetFramesToInitialise counts only from the next start. With 3, the
    // third OnUpdate makes the kit initialised.
    _framesLeft = FramesToInitialise();
    AnalyticsKitLog::Append("stats", "start", {});
}

bool GameStatsKit::IsInitialised() const {
    return _started && _framesLeft == 0;
}

void GameStatsKit::OnUpdate() {
    if (_started && _framesLeft > 0) --_framesLeft;
}

bool GameStatsKit::CustomEvent(std::string_view name, const KitValue& value) {
    return AnalyticsKitLog::Append("stats", "custom", [&](JsonStreamWriter& json) {
        json.WritePropertyName("name");
        json.Write(name);
        json.WritePropertyName("value");
        KitValues::Write(json, value);
    });
}

bool GameStatsKit::ProgressionEvent(std::string_view type, std::string_view environment, std::string_view stage,
                                    const KitValue& value) {
    return AnalyticsKitLog::Append("stats", "progression", [&](JsonStreamWriter& json) {
        json.WritePropertyName("type");
        json.Write(type);
        json.WritePropertyName("environment");
        json.Write(environment);
        json.WritePropertyName("stage");
        json.Write(stage);
        json.WritePropertyName("value");
        KitValues::Write(json, value);
    });
}

bool GameStatsKit::AdEvent(std::string_view adType, std::string_view location) {
    return AnalyticsKitLog::Append("stats", "ad", [&](JsonStreamWriter& json) {
        json.WritePropertyName("type");
        json.Write(adType);
        json.WritePropertyName("location");
        json.Write(location);
    });
}

// The attribute is only logged, not kept: setting one key twice gives two lines.
bool GameStatsKit::SetUserAttribute(std::string_view key, const KitValue& value) {
    return AnalyticsKitLog::Append("stats", "attribute", [&](JsonStreamWriter& json) {
        json.WritePropertyName("key");
        json.Write(key);
        json.WritePropertyName("value");
        KitValues::Write(json, value);
    });
}
