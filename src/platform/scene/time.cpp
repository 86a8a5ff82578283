#include "platform/scene/time.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/programming_error.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFirstFrameSeconds = 1.0 / 60;

}  // namespace

double Time::Realtime() {
    return Clock::Current().RealSeconds();
}

void Time::SetScale(float scale) {
    Require(std::isfinite(scale) && scale >= 0, "the time scale must be a number of 0 or more");
    State().scale = scale;
}

void Time::Reset() {
    State() = Values{};
    State().lastReal = Realtime();
}

void Time::BeginFrame() {
    Values& values = State();
    const double real = Realtime();
    // A clock never falls, but a replaced one may start again below the last reading.
    double unscaled = std::max(0.0, real - values.lastReal);
    // The first frame lasts one frame: the time before it went to opening the window and loading, which no
    // animation should have run through, or the first screen's would begin well past its start.
    if (values.frame == 0) unscaled = std::min(unscaled, kFirstFrameSeconds);
    values.lastReal = real;
    values.unscaledDelta = static_cast<float>(unscaled);
    values.delta = static_cast<float>(unscaled * values.scale);
    values.unscaledElapsed += unscaled;
    values.elapsed += unscaled * values.scale;
    ++values.frame;
    if (values.frame == 1 && real <= 0)
        Log::Error(
            "[Time] The clock did not move before the first frame: start-up work that waits for real time "
            "would never begin");
}
