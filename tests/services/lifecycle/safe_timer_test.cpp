/*
 * Checks that a SafeTimer counts only time with the app open, and how ads, pauses, resets and
 * saves change that count. The fixture's start-up call runs after the LifecycleTest constructor,
 * which has set up the save data that timers are kept in. The two flags after a timer's name say
 * whether it starts paused and whether it leaves out time behind an ad.
 */
#include "services/timers/safe_timer.h"
#include "lifecycle_fixture.h"

using Tick = SafeTimer::eTickDirection;

class SafeTimerTest : public LifecycleTest {
protected:
    SafeTimerTest() { SafeTimer::StaticInit(); }
};

TEST_F(SafeTimerTest, CountsAppTimeOnlyAndNotTheFirstFrameBack) {
    SafeTimer timer("PlayTime", false, true, Tick::UP);
    Frames(1);
    RunSeconds(10);
    EXPECT_NEAR(timer._pTimeSecs(), 10, 0.02);
    Away(3600);
    // The first frame back spans the hour away; if it counted, the timer would stand near 3610.
    Frames(1);
    EXPECT_NEAR(timer._pTimeSecs(), 10, 0.02);
    clock->SetUtc(clock->UtcNow().AddSeconds(86400));  // the device clock does not count either
    Frames(1);
    EXPECT_NEAR(timer._pTimeSecs(), 10 + 1.0 / 60, 0.02);
}

TEST_F(SafeTimerTest, ACountDownStopsAtZero) {
    SafeTimer down("Delay", false, true, Tick::DOWN);
    down.AddTime(30);
    Frames(1);
    RunSeconds(31);
    EXPECT_EQ(down._pTimeSecs(), 0);
    // The second that ran past zero is not owed: adding 5 gives 5, not 4.
    down.AddTime(5);
    EXPECT_NEAR(down._pTimeSecs(), 5, 1e-5);

    // Starts paused, yet AddTime still changes it.
    SafeTimer up("Up", true, true, Tick::UP);
    up.AddTime(20);
    // 20 - 100 is held at 0, so the 1 added next gives 1 and not -79.
    up.AddTime(-100);
    EXPECT_EQ(up._pTimeSecs(), 0);
    up.AddTime(1);
    EXPECT_FLOAT_EQ(up._pTimeSecs(), 1);
}

TEST_F(SafeTimerTest, TimeBehindAnAdCountsOnlyForTimersThatDoNotPauseForIt) {
    SafeTimer counting("Counting", false, false, Tick::UP);
    SafeTimer down("Down", false, false, Tick::DOWN);
    SafeTimer pausing("Pausing", false, true, Tick::UP);
    SafeTimer paused("Paused", true, false, Tick::UP);
    down.AddTime(100);
    Frames(1);
    AppOpenCloseEvents::IsShowingFullScreenAd() = [] { return true; };
    Away(45);
    AppOpenCloseEvents::IsShowingFullScreenAd() = {};
    EXPECT_NEAR(counting._pTimeSecs(), 45, 0.02);
    // 100 - 45: time behind the ad runs a countdown down just as it runs the other timer up.
    EXPECT_NEAR(down._pTimeSecs(), 55, 0.02);
    EXPECT_NEAR(pausing._pTimeSecs(), 0, 0.02);
    EXPECT_EQ(paused._pTimeSecs(), 0);
}

TEST_F(SafeTimerTest, PausesResetsAndKeepsItsFlagAcrossRuns) {
    {
        SafeTimer timer("a b/c", true, true, Tick::UP);
        EXPECT_TRUE(timer._pIsPaused());
        Frames(1);
        RunSeconds(1);
        EXPECT_EQ(timer._pTimeSecs(), 0);
        timer.Resume();
        RunSeconds(2);
        timer.Reset(true);
        EXPECT_EQ(timer._pTimeSecs(), 0);
        EXPECT_TRUE(timer._pIsPaused());
        timer.Resume();
        RunSeconds(3);
        // A save folds the unsaved time into the stored value.
        const float before = timer._pTimeSecs();
        SaveDataFacade::Save();
        EXPECT_FLOAT_EQ(timer._pTimeSecs(), before);
        // The space and the slash in the timer's name become underscores in its keys, with a
        // suffix for the paused flag.
        auto group = SaveDataFacade::FindSaveDataGroup("SAFETIMER");
        EXPECT_FLOAT_EQ(SaveDataFacade::GetFloat("a_b_c", -1, group.get()), before);
        EXPECT_FALSE(SaveDataFacade::GetBool("a_b_c_PAUSED", true, group.get()));
    }
    // The stored flag wins over the constructor's request to start paused. Only the 3 seconds
    // since the reset remain, not the 2 before it.
    SafeTimer again("a b/c", true, true, Tick::UP);
    EXPECT_FALSE(again._pIsPaused());
    EXPECT_NEAR(again._pTimeSecs(), 3, 0.05);
}
