/*
 * Turns haptic requests into calls on the installed vibrator, with one process-wide state holding
 * the settings store, the vibrator and the cached interface level. DoHaptic and DoVibrate check
 * the player's switch first; the AndroidVibrate overloads do not, so calling them directly plays
 * even when it is off. DoHaptic picks a preset and passes it to an overload, which chooses between
 * calls with strengths and plain ones by the interface level.
 */
#include "core/device_helpers/haptic_manager.h"

#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/store/settings_store.h"

#include <exception>

namespace {

constexpr const char* kVibrateKey = "vibrate";
constexpr int kFirstLevelWithStrengths = 26;

struct State {
    // The store is not owned, so it must outlive its use here or be replaced through SetStore. The
    // vibrator is shared.
    SettingsStore* store = nullptr;
    std::shared_ptr<IVibrator> vibrator;
    int _sdkVersion = -1;
};

State& TheState() {
    static State state;
    return state;
}

bool HasStrengths() {
    // An unreadable level is -1, which also fails this test and leads to the plain calls.
    return HapticManager::AndroidSDKVersion() >= kFirstLevelWithStrengths;
}

}  // namespace

void HapticManager::SetStore(SettingsStore* store) {
    TheState().store = store;
}

void HapticManager::SetVibrator(std::shared_ptr<IVibrator> vibrator) {
    TheState().vibrator = std::move(vibrator);
    // Forgets the cached level, so that the next query reads it from the new vibrator instead of
    // answering for the old one.
    TheState()._sdkVersion = -1;
}

bool HapticManager::IsActive() {
    const SettingsStore* store = TheState().store;
    return (store ? store->GetInt(kVibrateKey, IS_DEFAULT_ON ? 1 : 0) : IS_DEFAULT_ON ? 1 : 0) == 1;
}

void HapticManager::SetIsActive(bool isActive) {
    // Without a store the change is dropped, and IsActive goes on answering with the default.
    if (SettingsStore* store = TheState().store) store->SetInt(kVibrateKey, isActive ? 1 : 0);
}

void HapticManager::DoHaptic(eHapticType type) {
    if (!IsActive() || !TheState().vibrator) return;
    // The try block also covers the level query, because that calls into the vibrator too.
    try {
        // A level that cannot be read means a vibrator that cannot be driven: nothing is played.
        if (AndroidSDKVersion() < 0) return;
        switch (type) {
            case eHapticType::SELECTION:
            case eHapticType::LIGHT_IMPACT: AndroidVibrate(_lightDuration, _lightAmplitude); break;
            case eHapticType::MEDIUM_IMPACT: AndroidVibrate(_mediumDuration, _mediumAmplitude); break;
            case eHapticType::HEAVY_IMPACT: AndroidVibrate(_heavyDuration, _heavyAmplitude); break;
            case eHapticType::SUCCESS: AndroidVibrate(_successPattern, _successPatternAmplitude, -1); break;
            case eHapticType::WARNING: AndroidVibrate(_warningPattern, _warningPatternAmplitude, -1); break;
            case eHapticType::FAILURE: AndroidVibrate(_failurePattern, _failurePatternAmplitude, -1); break;
        }
    } catch (const std::exception&) {
        // A haptic is decoration; the tap that asked for it goes on.
    }
}

void HapticManager::DoVibrate() {
    if (!IsActive()) {
        Log::Info("[HapticManager] Vibrate DISABLED");
        return;
    }
    Log::Info("[HapticManager] Standard Vibrate");
    // This path needs no interface level, and unlike DoHaptic it lets an exception from the
    // vibrator reach the caller.
    if (auto& vibrator = TheState().vibrator) vibrator->StandardVibrate();
}

void HapticManager::AndroidVibrate(std::int64_t milliseconds) {
    if (auto& vibrator = TheState().vibrator) vibrator->Vibrate(milliseconds);
}

void HapticManager::AndroidVibrate(std::int64_t milliseconds, int amplitude) {
    auto& vibrator = TheState().vibrator;
    if (!vibrator) return;
    if (HasStrengths())
        vibrator->VibrateOneShot(milliseconds, amplitude);
    else
        vibrator->Vibrate(milliseconds);
}

void HapticManager::AndroidVibrate(std::span<const std::int64_t> pattern, int repeat) {
    auto& vibrator = TheState().vibrator;
    if (!vibrator) return;
    if (HasStrengths())
        vibrator->VibrateWaveform(pattern, repeat);
    else
        vibrator->Vibrate(pattern, repeat);
}

void HapticManager::AndroidVibrate(std::span<const std::int64_t> pattern, std::span<const int> amplitudes, int repeat) {
    auto& vibrator = TheState().vibrator;
    if (!vibrator) return;
    // Each amplitude belongs to the pattern entry at the same index, so the presets keep both
    // arrays equally long. Below level 26 the amplitudes are dropped and only the timing is
    // played.
    if (HasStrengths())
        vibrator->VibrateWaveform(pattern, amplitudes, repeat);
    else
        vibrator->Vibrate(pattern, repeat);
}

void HapticManager::AndroidCancelVibrations() {
    if (auto& vibrator = TheState().vibrator) vibrator->Cancel();
}

int HapticManager::AndroidSDKVersion() {
    State& state = TheState();
    // Only a successful read is cached. After a failure the value is still -1, so the next call
    // asks the vibrator again.
    if (state._sdkVersion != -1 || !state.vibrator) return state._sdkVersion;
    const std::string description = state.vibrator->OperatingSystem();
    const size_t dash = description.find('-');
    if (dash == std::string::npos) return -1;
    // Up to three characters after the first dash go to the parser. A dash at the very end gives
    // an empty view, not an exception, since substr accepts a start equal to the length.
    if (auto level = NumberText::ParseInt(std::string_view(description).substr(dash + 1, 3)); level && *level >= 0)
        state._sdkVersion = *level;
    return state._sdkVersion;
}
