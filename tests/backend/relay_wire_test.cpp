// The relay reads the frames peers send most (state and ping) without its JSON reader; that quick reading must give
// exactly what the full reading gives, take every frame the clients write, and leave every other frame, and every
// frame out of range, to the full reading and its refusals.
#include "backend/relay/relay_wire.h"

#include <gtest/gtest.h>

namespace {

TEST(RelayWire, TheQuickReadingAgreesWithTheFullOneOnEveryFrame) {
    const RelayLimits limits;
    const struct {
        const char* frame;
        bool accepted;
    } cases[] = {
        {R"({"t":"state","id":131073,"w":[[0,1],[2,-5]]})", true},
        {R"({"t":"state","id":131073,"w":[[255,2147483647],[1,-2147483648]]})", true},
        {R"({"t":"state","id":9223372036854775807,"w":[[0,1]]})", true},
        {R"({"t":"state","id":131073,"w":[[0,-0]]})", true},
        {R"({"t":"ping","n":0})", true},
        {R"({"t":"ping","n":123456789012345678})", true},
        // Out of range, malformed or of another form: the full reading decides, and refuses.
        {R"({"t":"state","id":0,"w":[[0,1]]})", false},
        {R"({"t":"state","id":131073,"w":[]})", false},
        {R"({"t":"state","id":131073,"w":[[256,1]]})", false},
        {R"({"t":"state","id":131073,"w":[[-1,1]]})", false},
        {R"({"t":"state","id":131073,"w":[[1,2147483648]]})", false},
        {R"({"t":"state","id":131073,"w":[[01,1]]})", false},
        {R"({"t":"state","id":131073,"w":[[1,1.5]]})", false},
        {R"({"t":"state","id":131073,"w":[[1,1e3]]})", false},
        {R"({"t":"state","id":131073,"w":[[1,1]]}x)", false},
        {R"({"t":"state","id":131073,"w":[[1,1]])", false},
        {R"({"t":"ping","n":-1})", false},
        // Other spellings of good frames: the full reading takes them.
        {R"({"t":"state","id":131073,"w":[[0,1]],"extra":1})", true},
        {R"({ "t":"ping","n":3})", true},
        {R"({"n":3,"t":"ping"})", true},
    };
    for (const auto& c : cases) {
        std::string why, fullWhy;
        const std::optional<RelayRequest> quick = DecodeRelayRequest(c.frame, limits, why);
        const std::optional<RelayRequest> full = DecodeRelayRequestInFull(c.frame, limits, fullWhy);
        EXPECT_EQ(quick.has_value(), c.accepted) << c.frame << " " << why;
        ASSERT_EQ(quick.has_value(), full.has_value()) << c.frame;
        EXPECT_EQ(why, fullWhy) << c.frame;
        if (!quick) continue;
        EXPECT_EQ(quick->kind, full->kind) << c.frame;
        EXPECT_EQ(quick->id, full->id) << c.frame;
        EXPECT_EQ(quick->changes, full->changes) << c.frame;
    }
    // Every word a state may carry, in one frame.
    std::string all = R"({"t":"state","id":5,"w":[)";
    for (size_t i = 0; i < limits.maxWords; ++i) all += (i ? ",[" : "[") + std::to_string(i) + ",7]";
    std::string why;
    EXPECT_EQ(DecodeRelayRequest(all + "]}", limits, why)->changes.size(), limits.maxWords);
    EXPECT_FALSE(DecodeRelayRequest(all + R"(,[0,7]]})", limits, why)) << "one word too many";
}

}  // namespace
