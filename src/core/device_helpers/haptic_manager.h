#pragma once
// Short vibration patterns for taps, wins and failures, played when the player has vibration switched on. The
// switch lives in the settings store under "vibrate" (1 on, anything else off, on when absent). The patterns go to
// the device's vibrator through `IVibrator`, which the platform's vibration kit fills; with none installed, or with
// the switch off, nothing is played.
//
//     HapticManager::DoHaptic(eHapticType::SELECTION);
//     if (settingsToggle) HapticManager::ToggleVibrate();
#include "platform/base/enum.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

class SettingsStore;

QUIBBO_ENUM(eHapticType, std::int32_t, SELECTION = 0, SUCCESS = 1, WARNING = 2, FAILURE = 3, LIGHT_IMPACT = 4,
            MEDIUM_IMPACT = 5, HEAVY_IMPACT = 6)

// The device's vibrator, in the terms of the mobile system it stands for. Timings are milliseconds; patterns
// alternate off and on, starting with off; an amplitude is 1 to 255, 0 for off; a repeat index of -1 plays once.
class IVibrator {
public:
    virtual ~IVibrator() = default;
    // The system's description, with its interface level after the first "-": "Android OS 14 / API-34 (...)".
    virtual std::string OperatingSystem() const = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void Vibrate(std::span<const std::int64_t> pattern, int repeat) = 0;
    // Strengths need interface level 26 or later.
    virtual void VibrateOneShot(std::int64_t milliseconds, int amplitude) = 0;
    virtual void VibrateWaveform(std::span<const std::int64_t> pattern, std::span<const int> amplitudes,
                                 int repeat) = 0;
    virtual void VibrateWaveform(std::span<const std::int64_t> pattern, int repeat) = 0;
    virtual void Cancel() = 0;
    // The system's one standard vibration.
    virtual void StandardVibrate() = 0;
};

class HapticManager {
public:
    static constexpr bool IS_DEFAULT_ON = true;

    // Where the switch is kept, and what plays the patterns. Either may be none.
    static void SetStore(SettingsStore* store);
    static void SetVibrator(std::shared_ptr<IVibrator> vibrator);

    static bool IsActive();
    // Writes the switch; the store is flushed by whoever saves it.
    static void SetIsActive(bool isActive);
    static void ToggleVibrate() { SetIsActive(!IsActive()); }

    // Plays a preset when the switch is on. A vibrator that fails is ignored: a tap never fails for it.
    static void DoHaptic(eHapticType type);
    static void DoVibrate();

    static void AndroidVibrate(std::int64_t milliseconds);
    static void AndroidVibrate(std::int64_t milliseconds, int amplitude);
    static void AndroidVibrate(std::span<const std::int64_t> pattern, int repeat);
    static void AndroidVibrate(std::span<const std::int64_t> pattern, std::span<const int> amplitudes, int repeat);
    static void AndroidCancelVibrations();
    // The interface level, read once from the system's description; -1 while it cannot be read.
    static int AndroidSDKVersion();

    static bool IsAndroid() { return true; }
    static bool IsiOS() { return false; }
    static bool IsHapticsSupported() { return false; }

    // The other mobile system's feedback generators: nothing to do on this one.
    static void InstantiateFeedbackGenerators() {}
    static void ReleaseFeedbackGenerators() {}
    static void SelectionHaptic() {}
    static void SuccessHaptic() {}
    static void WarningHaptic() {}
    static void FailureHaptic() {}
    static void LightImpactHaptic() {}
    static void MediumImpactHaptic() {}
    static void HeavyImpactHaptic() {}
    static void iOSInitializeHaptics() {}
    static void iOSReleaseHaptics() {}
    static void iOSTriggerHaptics(eHapticType) {}
    static std::optional<std::string> iOSSDKVersion() { return std::nullopt; }

    static constexpr std::int64_t _lightDuration = 20;
    static constexpr std::int64_t _mediumDuration = 40;
    static constexpr std::int64_t _heavyDuration = 80;
    static constexpr int _lightAmplitude = 40;
    static constexpr int _mediumAmplitude = 120;
    static constexpr int _heavyAmplitude = 255;
    static constexpr std::int64_t _successPattern[] = {0, _lightDuration, _lightDuration, _heavyDuration};
    static constexpr int _successPatternAmplitude[] = {0, _lightAmplitude, 0, _heavyAmplitude};
    static constexpr std::int64_t _warningPattern[] = {0, _heavyDuration, _lightDuration, _mediumDuration};
    static constexpr int _warningPatternAmplitude[] = {0, _heavyAmplitude, 0, _mediumAmplitude};
    static constexpr std::int64_t _failurePattern[] = {0,
                                                       _mediumDuration,
                                                       _lightDuration,
                                                       _mediumDuration,
                                                       _lightDuration,
                                                       _heavyDuration,
                                                       _lightDuration,
                                                       _lightDuration};
    static constexpr int _failurePatternAmplitude[] = {0, _mediumAmplitude, 0, _mediumAmplitude,
                                                       0, _heavyAmplitude,  0, _lightAmplitude};
};
