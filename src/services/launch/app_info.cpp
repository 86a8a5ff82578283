#include "services/launch/app_info.h"

#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/device/screen_sleep.h"
#include "platform/files/folders.h"
#include "platform/scene/time.h"

#include <vector>

std::function<std::string()>& AppVersionFacade::BundleVersion() {
    static std::function<std::string()> reader;
    return reader;
}

std::string AppVersionFacade::_pAppVersionString() {
    return BundleVersion() ? BundleVersion()() : "";
}

std::optional<AppVersionFacade::Version> AppVersionFacade::_pAppVersion() {
    const std::string text = _pAppVersionString();
    std::vector<int> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('.', start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        if (piece.empty() || piece.find_first_not_of("0123456789") != std::string::npos || piece.size() > 9)
            return std::nullopt;
        parts.push_back(std::stoi(piece));
        start = end + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    Version version{parts[0], parts[1]};
    if (parts.size() > 2) version.build = parts[2];
    if (parts.size() > 3) version.revision = parts[3];
    return version;
}

std::string BootParams::FULL_DATA_PATH() {
    return std::string(PREPEND_FILE_PATH) + Folders::Data().string();
}

FrameRateTracker::FrameRateTracker(float measurePeriod)
    : _measurePeriod(measurePeriod > 0 ? measurePeriod : MEASURE_PERIOD_DEFAULT) {
    Reset();
}

void FrameRateTracker::Reset() {
    _frameCounter = 0;
    _currentFps = 0;
    _nextMeasureTime = Time::Realtime() + _measurePeriod;
}

void FrameRateTracker::Update() {
    ++_frameCounter;
    const double now = Time::Realtime();
    if (now <= _nextMeasureTime) return;
    _currentFps = static_cast<float>(_frameCounter) / _measurePeriod;
    _frameCounter = 0;
    _nextMeasureTime = now + _measurePeriod;
}

void SetScreenSleepTimeout::OnCreate() {
    ScreenSleep::SetTimeout(_sleepTimeout);
}

bool& RunFromMain::_didRunFromMain() {
    static bool didRun = false;
    return didRun;
}

bool RunFromMain::_pDidRunFromMain() {
    if (!_didRunFromMain()) Log::Warning("[RunFromMain] Did not run from Main");
    return _didRunFromMain();
}
