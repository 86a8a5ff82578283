#pragma once
// Small answers about this launch of the app.
//
//   `AppVersionFacade`: the app's version, from the build information (the screens layer fills in the reader).
//   `BootParams`: start parameters of a browser build; this platform has none.
//   `FrameRateTracker`: frames a second, measured over a period by whoever updates it each frame.
//   `SetScreenSleepTimeout`: a component that sets how long the screen may stay on without touches.
//   `RunFromMain`: a component marking that the app started from its main scene.
#include "platform/scene/component.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class AppVersionFacade {
public:
    struct Version {
        int major = 0, minor = 0, build = -1, revision = -1;
    };
    static std::string _pAppVersionString();
    // Two to four dot-separated numbers; none for anything else.
    static std::optional<Version> _pAppVersion();
    // Where the version text comes from; until it is filled in the version reads "".
    static std::function<std::string()>& BundleVersion();
};

class BootParams {
public:
    static constexpr std::string_view PREPEND_FILE_PATH = "file:///";
    static std::string FULL_DATA_PATH();
    static std::optional<std::string> GetBootParam([[maybe_unused]] std::string_view value,
                                                   [[maybe_unused]] bool doValidate) {
        return std::nullopt;
    }
};

class FrameRateTracker {
public:
    static constexpr float MEASURE_PERIOD_DEFAULT = 0.5f;
    FrameRateTracker() : FrameRateTracker(MEASURE_PERIOD_DEFAULT) {}
    // A period of 0 or less measures over the default.
    explicit FrameRateTracker(float measurePeriod);
    void Reset();
    void Update();
    float _pCurrentFps() const { return _currentFps; }

private:
    float _measurePeriod;
    int _frameCounter = 0;
    double _nextMeasureTime = 0;
    float _currentFps = 0;
};

class SetScreenSleepTimeout : public Component {
public:
    // -1 never sleep, -2 the system's own setting, a positive number that many seconds.
    int _sleepTimeout = -2;

protected:
    void OnCreate() override;
};

class RunFromMain : public Component {
public:
    // Logs a warning when the app did not start from its main scene.
    static bool _pDidRunFromMain();

protected:
    void OnCreate() override { _didRunFromMain() = true; }

private:
    static bool& _didRunFromMain();
};
