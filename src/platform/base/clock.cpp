/*
 * Holds the clock in use and implements the system and manual clocks. Real time comes from the
 * steady clock, so changing the system's date does not move it.
 */
#include "platform/base/clock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace {

std::shared_ptr<Clock>& Installed() {
    // Built on first use, so it is ready even for a caller that runs during static initialization.
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Clock& Clock::Current() {
    return *Installed();
}

void Clock::Install(std::shared_ptr<Clock> clock) {
    // Replacing the clock may destroy the old one, so a reference from Current() should not be
    // kept across this call.
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

SystemClock::SystemClock() : _start(SteadySeconds()) {}

DateTime SystemClock::UtcNow() const {
    // Counted from the Unix epoch in microseconds, which the system clock holds without overflow.
    auto since =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    // A microsecond is ten ticks.
    return DateTime(DateTime::kUnixEpochTicks + since.count() * 10, DateTimeKind::Utc);
}

TimeSpan SystemClock::UtcOffset() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond);
}

double SystemClock::RealSeconds() const {
    return SteadySeconds() - _start;
}

void ManualClock::Advance(double seconds) {
    // Ignoring negative steps and NaN keeps real time from ever falling.
    if (!(seconds > 0)) return;
    _real += seconds;
    _utc = _utc.AddSeconds(seconds);
}
