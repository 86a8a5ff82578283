/*
 * Tests the section profiler on a hand-driven clock, so the times are exact. A frame starts with
 * Reset, which opens the root section; sections are then begun and ended inside it, and
 * FinalizeFrame closes the frame before the results are read with Dump. Sections come from a pool
 * whose size is fixed in the constructor.
 */
#include "devtools/profiler/debug_profiler.h"
#include "platform/base/clock.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

class Profiler : public ::testing::Test {
protected:
    void SetUp() override { Clock::Install(clock); }
    void TearDown() override { Clock::Install(nullptr); }
    // The clock advances in seconds, so the milliseconds are divided by 1000.
    void Spend(double milliseconds) { clock->Advance(milliseconds / 1000); }
    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(DateTime::ParseIso("2027-03-01T12:00:00Z").value());
};

TEST_F(Profiler, NestedSectionsDumpTheirMillisecondsAndCounters) {
    DebugProfiler profiler(8);
    profiler.Reset();
    Spend(2);
    profiler.BeginSection("Cards");
    profiler.Increment("Draws");
    profiler.Increment("Draws");
    EXPECT_EQ(profiler._pCurrSection()->_intData.at("Draws"), 2);
    // SetInt replaces the 2 counted so far, so the dump shows 12 and not 14.
    profiler.SetInt("Draws", 12);
    Spend(3.25);
    profiler.EndSection();
    Spend(11.25);
    profiler.FinalizeFrame();
    // The root covers the whole frame: 2 + 3.25 + 11.25 = 16.50, including the time spent outside
    // "Cards".
    EXPECT_EQ(profiler.Dump(), "root:16.50ms\n  Cards:3.25ms\n    Draws:12\n");
}

TEST_F(Profiler, ASectionBegunTwiceAddsUpUnlessTheLastRunIsShown) {
    DebugProfiler profiler(8);
    profiler.Reset();
    for (double ms : {1.0, 2.0}) {
        profiler.BeginSection("A");
        Spend(ms);
        profiler.EndSection();
    }
    profiler.FinalizeFrame();
    // Both runs share one node, which holds their sum of 3 ms as well as the last run's 2 ms. The
    // setting only selects which of them Dump prints, so it can be changed after the frame is
    // finished.
    EXPECT_EQ(profiler._pRootSection()->_firstChild->_numIters, 2);
    EXPECT_NE(profiler.Dump().find("  A:3.00ms"), std::string::npos);
    profiler.IsShowAccumulated(false);
    EXPECT_NE(profiler.Dump().find("  A:2.00ms"), std::string::npos);
}

TEST_F(Profiler, SplitSectionsEndWithTheirSection) {
    DebugProfiler profiler(8);
    profiler.Reset();
    profiler.BeginSection("Load", "Step1");
    profiler.SplitSection("Step2");
    // This single call ends "Step2" together with "Load", leaving the root as the current section.
    profiler.EndSection();
    const auto* load = profiler._pRootSection()->_firstChild;
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->_fullLabel(), "root/Load");
    ASSERT_NE(load->_firstChild, nullptr);
    EXPECT_EQ(load->_firstChild->_label, "Step1");
    EXPECT_EQ(load->_firstChild->_nextSibling->_label, "Step2");
    EXPECT_EQ(load->_numIters, 1);
    EXPECT_EQ(profiler._pCurrSection(), profiler._pRootSection());
}

TEST_F(Profiler, APoolTooSmallIgnoresBeginsAndOpenSectionsAreReported) {
    DebugProfiler profiler(2);
    profiler.Reset();
    profiler.BeginSection("Child");
    // The root and "Child" use up the pool of 2, so this begin opens nothing and "Child" stays
    // current.
    profiler.BeginSection("Ignored");
    EXPECT_EQ(profiler._pCurrSection()->_label, "Child");
    profiler.EndSection();  // the ignored begin's end closes the child
    EXPECT_EQ(profiler._pCurrSection()->_label, "root");
    // The section reuses its existing node, so the full pool does not stand in the way this time.
    profiler.BeginSection("Child");
    LogLines log;
    profiler.FinalizeFrame();
    EXPECT_EQ(log.warnings, std::vector<std::string>{"[DebugProfiler] Finalize error"});
    EXPECT_EQ(DebugProfiler::DefaultFontSize(1080), 21);
    // The first call closes "Child" and the second closes the root.
    profiler.EndSection();
    profiler.EndSection();
    profiler.EndSection();  // nothing open: nothing happens
    EXPECT_EQ(profiler._pCurrSection(), nullptr);
}

}  // namespace
