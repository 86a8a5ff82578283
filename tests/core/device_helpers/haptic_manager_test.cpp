/*
 * Checks how haptic presets turn into calls on the platform's vibrator. A recording vibrator
 * stands in for the device and reports a system string, from which the manager reads the API level
 * that decides between calls with strengths and calls with timings only. The on/off switch lives
 * in a settings store. Both store and vibrator are static in the manager, so the fixture sets them
 * for a test and clears them afterwards.
 */
#include "core/device_helpers/haptic_manager.h"

#include "platform/base/log.h"
#include "platform/store/settings_store.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Records what it is asked to play.
class RecordingVibrator : public IVibrator {
public:
    explicit RecordingVibrator(std::string system) : system(std::move(system)) {}
    // The text after "API-" in this string is what selects the playing method, so a test picks a
    // device generation by its string alone.
    std::string OperatingSystem() const override { return system; }
    void Vibrate(std::int64_t ms) override { calls.push_back("vibrate " + std::to_string(ms)); }
    void Vibrate(std::span<const std::int64_t> pattern, int repeat) override {
        calls.push_back("pattern " + Join(pattern) + " repeat " + std::to_string(repeat));
    }
    void VibrateOneShot(std::int64_t ms, int amplitude) override {
        // Only the one-shot call can fail, so a test that sets the flag must use a preset that
        // plays as a single pulse on level 26 or later.
        if (fail) throw std::runtime_error("no vibrator");
        calls.push_back("one shot " + std::to_string(ms) + " at " + std::to_string(amplitude));
    }
    void VibrateWaveform(std::span<const std::int64_t> pattern, std::span<const int> amplitudes, int repeat) override {
        calls.push_back("waveform " + Join(pattern) + " at " + Join(amplitudes) + " repeat " + std::to_string(repeat));
    }
    void VibrateWaveform(std::span<const std::int64_t> pattern, int repeat) override {
        calls.push_back("waveform " + Join(pattern) + " repeat " + std::to_string(repeat));
    }
    void Cancel() override { calls.push_back("cancel"); }
    void StandardVibrate() override { calls.push_back("standard"); }

    template <typename T>
    static std::string Join(std::span<const T> values) {
        std::string text;
        for (T v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
        return text;
    }

    std::string system;
    std::vector<std::string> calls;
    bool fail = false;
};

class HapticManagerTest : public ::testing::Test {
protected:
    void SetUp() override { HapticManager::SetStore(&store); }
    void TearDown() override {
        // The manager holds a plain pointer to the fixture's store, so it has to be cleared before
        // the fixture is destroyed.
        HapticManager::SetStore(nullptr);
        HapticManager::SetVibrator(nullptr);
    }
    // The test keeps its own reference to read the calls, even after another vibrator has been
    // installed.
    std::shared_ptr<RecordingVibrator> Install(std::string system) {
        auto vibrator = std::make_shared<RecordingVibrator>(std::move(system));
        HapticManager::SetVibrator(vibrator);
        return vibrator;
    }
    SettingsStore store;
};

TEST_F(HapticManagerTest, TheSwitchIsOnUnlessStoredAsOne) {
    EXPECT_TRUE(HapticManager::IsActive());
    // Only a stored 1 means on, and a missing value counts as on. A stored 2 is therefore off, and
    // toggling it gives 1.
    store.SetInt("vibrate", 2);
    EXPECT_FALSE(HapticManager::IsActive());
    HapticManager::ToggleVibrate();
    EXPECT_EQ(store.GetInt("vibrate"), 1);
    HapticManager::SetIsActive(false);
    EXPECT_EQ(store.GetInt("vibrate"), 0);
}

// Timings alternate between pause and pulse, starting with a pause, and strengths line up with
// them, 0 for each pause. SUCCESS is thus no wait, 20 ms at 40, a 20 ms gap, then 80 ms at 255.
// Repeat -1 plays it once.
TEST_F(HapticManagerTest, PresetsPlayWithStrengthsFromLevel26) {
    auto vibrator = Install("Android OS 14 / API-34 (UP1A)");
    EXPECT_EQ(HapticManager::AndroidSDKVersion(), 34);
    HapticManager::DoHaptic(eHapticType::SELECTION);
    HapticManager::DoHaptic(eHapticType::HEAVY_IMPACT);
    HapticManager::DoHaptic(eHapticType::SUCCESS);
    HapticManager::DoHaptic(eHapticType::FAILURE);
    EXPECT_EQ(vibrator->calls, (std::vector<std::string>{
                                   "one shot 20 at 40",
                                   "one shot 80 at 255",
                                   "waveform 0,20,20,80 at 0,40,0,255 repeat -1",
                                   "waveform 0,40,20,40,20,80,20,20 at 0,120,0,120,0,255,0,40 repeat -1",
                               }));
}

TEST_F(HapticManagerTest, OlderDevicesPlayTheTimingsWithoutStrengths) {
    // Level 25 is the last one without strengths. Timings stay those of the preset, and a single
    // pulse goes through the plain call with just its length.
    auto vibrator = Install("Android OS 7.1 / API-25 (N)");
    HapticManager::DoHaptic(eHapticType::SUCCESS);
    HapticManager::DoHaptic(eHapticType::MEDIUM_IMPACT);
    // A caller's own pattern and repeat index are passed on as given.
    HapticManager::AndroidVibrate(std::vector<std::int64_t>{0, 5}, 1);
    EXPECT_EQ(vibrator->calls,
              (std::vector<std::string>{"pattern 0,20,20,80 repeat -1", "vibrate 40", "pattern 0,5 repeat 1"}));
}

TEST_F(HapticManagerTest, NothingPlaysWhenSwitchedOffOrWhenTheVibratorFails) {
    auto vibrator = Install("Android OS 14 / API-34");
    HapticManager::SetIsActive(false);
    std::vector<std::string> lines;
    const int id = Log::AddListener([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    // The two requests made while switched off leave one log line between them and do not reach
    // the vibrator.
    HapticManager::DoHaptic(eHapticType::WARNING);
    HapticManager::DoVibrate();
    HapticManager::SetIsActive(true);
    HapticManager::DoVibrate();
    // Removed before the later steps, so that whatever the failing vibrator logs does not end up
    // in this list.
    Log::RemoveListener(id);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"[HapticManager] Vibrate DISABLED", "[HapticManager] Standard Vibrate"}));
    EXPECT_EQ(vibrator->calls, (std::vector<std::string>{"standard"}));

    vibrator->fail = true;
    // The vibrator throws here, and the manager has to keep that from the caller, since a missing
    // buzz must not stop the game.
    EXPECT_NO_THROW(HapticManager::DoHaptic(eHapticType::LIGHT_IMPACT));

    // The level is worked out anew for the new vibrator: it was 34 and becomes -1. With an unknown
    // level nothing is played at all, not even a plain vibration.
    auto unreadable = Install("a system that gives no level");
    HapticManager::DoHaptic(eHapticType::SELECTION);
    EXPECT_TRUE(unreadable->calls.empty());
    EXPECT_EQ(HapticManager::AndroidSDKVersion(), -1);

    HapticManager::SetVibrator(nullptr);
    EXPECT_NO_THROW(HapticManager::DoHaptic(eHapticType::SELECTION));
}

}  // namespace
