/*
 * Takes the target path from the environment once, then writes the driver's state to a sibling
 * .part file and renames it over the target. A missing path turns Tick into a no-op. A failed
 * write or rename clears the path, so one warning is logged and writing stops for good.
 */
#include "app/drive/state_file.h"

#include "app/drive/drive_screens.h"
#include "app/drive/driver.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace {

constexpr double kWriteEverySeconds = 0.1;

}  // namespace

StateFile::StateFile() {
    const char* path = std::getenv("QUIBBO_STATE_FILE");
    if (!path || !*path) return;
    _path = std::filesystem::path(path);
    // The screens and button ids, as the driver names them.
    DriveScreens::Install();
}

void StateFile::Tick(App& app) {
    if (!_path) return;
    const double now = Clock::Current().RealSeconds();
    // _lastWrite starts at -1, so the first tick writes at once. After a write at 5.00, a tick at
    // 5.05 returns and one at 5.12 writes.
    if (_lastWrite >= 0 && now - _lastWrite < kWriteEverySeconds) return;
    _lastWrite = now;
    std::filesystem::path part = *_path;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << Driver::StateOf(app) << '\n';
        if (!out) {
            Log::Warning("[StateFile] cannot write {}; the state is no longer written", part.string());
            _path.reset();
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(part, *_path, error);
    if (error) {
        Log::Warning("[StateFile] cannot replace {}: {}", _path->string(), error.message());
        _path.reset();
    }
}
