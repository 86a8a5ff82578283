/*
 * Steps the engine on virtual time, moving the clock before each frame.
 */
#include "support/frames.h"

#include <cmath>

std::shared_ptr<ManualClock> FramesTest::InstallClock() {
    auto clock = std::make_shared<ManualClock>(DateTime::FromUnixSeconds(1'800'000'000));
    Clock::Install(clock);
    return clock;
}

void FramesTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        clock->Advance(kFrame);
        engine.RunFrame();
    }
}

void FramesTest::RunSeconds(double seconds) {
    // The 1e-9 absorbs rounding, so 0.5 s stays 30 frames if the division lands just above 30.
    Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-9)));
}
