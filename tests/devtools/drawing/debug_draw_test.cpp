/*
 * Tests the debug drawing calls by counting the lines and triangles they leave in the static frame
 * buffer behind DebugDraw::_pFrame(). Nothing is recorded unless the developer switch is on, so
 * the fixture turns it on and empties the buffer before a test, then undoes both afterwards.
 * Counts add up from call to call, so a test clears the buffer wherever it needs a fresh one.
 */
#include "devtools/drawing/debug_draw.h"
#include "core/debug_menu/developer_switch.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        DeveloperSwitch::Set(true);
        Clear();
    }
    void TearDown() override {
        Clear();
        DeveloperSwitch::Set(false);
    }
    static void Clear() {
        DebugDraw::_pFrame().lines.clear();
        DebugDraw::_pFrame().triangles.clear();
    }
    static size_t Lines() { return DebugDraw::_pFrame().lines.size(); }
    static constexpr Color kRed{1, 0, 0, 1};
};

TEST_F(Drawing, RoundShapesTakeTheirSegmentsFromTheArcLength) {
    // A circumference of about 6.28 cut into arcs of 10 would give less than one segment, so the
    // count is raised to the minimum of 4. With arcs of 0.1 it is 62.8, which becomes 63.
    DebugDraw::DrawCircle({0, 0, 0}, 1, 10, kRed);
    EXPECT_EQ(Lines(), 4u);
    Clear();
    DebugDraw::DrawCircle({0, 0, 0}, 1, 0.1f, kRed);
    EXPECT_EQ(Lines(), 63u);
    Clear();
    // An arc of 0 would never close the circle.
    DebugDraw::DrawCircleXZ({0, 0, 0}, 5, 0, kRed);
    EXPECT_EQ(Lines(), 4u);
    const auto& last = DebugDraw::_pFrame().lines.back();
    EXPECT_NEAR(last.end.z, 5, 1e-4) << "the circle closes where it began";
}

TEST_F(Drawing, PlaneGridsBoxesAndTheOneShotOverride) {
    DebugDraw::DrawPlane({0, 0, 0}, {0, 1, 0}, 4, kRed);
    EXPECT_EQ(Lines(), 10u) << "lines at -2, -1, 0, 1, 2 both ways";
    Clear();
    DebugDraw::DrawPlane({0, 0, 0}, {0, 1, 0}, 3, kRed);
    EXPECT_EQ(Lines(), 8u) << "lines at -1, 0, 1, 2 both ways";
    Clear();
    // No Clear is needed after this call or the next one: both must leave the buffer empty, and
    // the box further down counts its 12 edges from zero.
    DebugDraw::DrawPlane({0, 0, 0}, {0, 0, 1}, 3, kRed);
    EXPECT_EQ(Lines(), 0u) << "a normal along the forward axis draws nothing";
    DebugDraw::DrawPlane({0, 0, 0}, {0, 1, 0}, 3, kRed, std::nullopt, 0);
    EXPECT_EQ(Lines(), 0u) << "a spacing of 0 draws nothing and ends";

    DebugDraw::DrawLineFunc(DebugDraw::EDrawLineFunc::Gizmos);
    EXPECT_EQ(DebugDraw::_drawLineFunc(), &DebugDraw::DrawLine_Gizmos);
    // The capture has to exist before the second override is set, since that call is the one that
    // warns: the Gizmos override is still waiting for a draw call to use it up.
    LogLines log;
    DebugDraw::DrawLineFunc(DebugDraw::EDrawLineFunc::Debug);
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Override draw-line function already set"});
    DebugDraw::DrawBox({0, 0, 0}, {1, 2, 3}, kRed);
    EXPECT_EQ(Lines(), 12u);
    EXPECT_EQ(DebugDraw::_drawLineFunc(), &DebugDraw::DrawLine_Debug) << "the override ends with its call";
}

TEST_F(Drawing, SectorsStayInTheBufferAndNeverDivideByZero) {
    const Quaternion none{1, 0, 0, 0};
    DebugDraw::DrawCircleSectorImmediate({0, 0, 0}, none, 0, 10, 0, 1, 1, kRed, {0, 0, 0, 0});
    const auto& fan = DebugDraw::_pFrame().triangles;
    ASSERT_FALSE(fan.empty());
    for (const auto& t : fan) EXPECT_EQ(t.b, Vector3(0, 0, 0)) << "one inner vertex at the centre";
    Clear();

    LogLines log;
    // The outer edge is about 125.7 long, so an edge length of 1 would ask for some 126 segments
    // there; the sector must settle for at most 64 lines.
    DebugDraw::DrawCircleSectorImmediate({0, 0, 0}, none, 10, 20, 0, 6.2831855f, 1, kRed, kRed);
    EXPECT_LE(DebugDraw::_pFrame().lines.size(), 64u) << "thinned to fit the shared buffer";
    EXPECT_FALSE(DebugDraw::_pFrame().triangles.empty());
    // The cases are a point with no sweep, a ring with no sweep, an edge length of zero and a
    // negative one. Each could put a zero into a division, which would show up as an infinite or
    // NaN coordinate.
    for (const auto& [inner, outer, start, end, edge] : std::vector<std::tuple<float, float, float, float, float>>{
             {0, 0, 1, 1, 1}, {10, 20, 1, 1, 1}, {10, 20, 0, 3, 0}, {10, 20, 0, 3, -1}}) {
        Clear();
        DebugDraw::DrawCircleSectorImmediate({0, 0, 0}, none, inner, outer, start, end, edge, kRed, kRed);
        for (const auto& line : DebugDraw::_pFrame().lines) {
            EXPECT_TRUE(std::isfinite(line.start.x) && std::isfinite(line.end.y));
        }
    }
}

TEST_F(Drawing, NothingIsRecordedWithTheToolsOff) {
    DeveloperSwitch::Set(false);
    DebugDraw::DrawLine({0, 0, 0}, {1, 1, 0}, kRed);
    DebugDraw::DrawTriImmediate({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, kRed, kRed);
    EXPECT_EQ(Lines(), 0u);
    EXPECT_TRUE(DebugDraw::_pFrame().triangles.empty());
    // The segment count is plain arithmetic and does not depend on the switch.
    EXPECT_EQ(DebugDraw::SegmentCount(1, 10), 4);
}

}  // namespace
