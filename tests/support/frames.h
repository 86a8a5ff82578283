#pragma once
// A fixture for tests that run frames: a virtual clock installed before a fresh engine, and frames of 1/60 s, as
// the headless driver runs them.
//
//     class ShopTest : public FramesTest {};
//     TEST_F(ShopTest, Opens) { ...; Frames(3); RunSeconds(0.5); ... }
#include "platform/base/clock.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

#include <memory>

class FramesTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // Each frame advances the clock by one frame's time, then runs.
    void Frames(int count = 1);
    // Runs frames until at least `seconds` of real time have passed.
    void RunSeconds(double seconds);

    // The engine goes in TearDown, before the test's own members, which its objects' last hooks may still use.
    void TearDown() override { _engine.reset(); }

    std::shared_ptr<ManualClock> clock = InstallClock();

private:
    static std::shared_ptr<ManualClock> InstallClock();
    std::unique_ptr<Engine> _engine = std::make_unique<Engine>();

protected:
    Engine& engine = *_engine;
};
