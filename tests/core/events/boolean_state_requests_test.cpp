/*
 * Drives an arbiter that turns prioritised true/false requests into writes to one real boolean.
 * Each test builds a Switch, gets an arbiter that reads and writes it through two lambdas, then
 * makes and cancels requests from Context sources and checks the switch after the steps. Errors
 * gathers the log lines of cancellations that are refused. The switch has to outlive its arbiter,
 * because the lambdas point into it.
 */
#include "core/events/boolean_state_requests.h"

#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Field = BooleanStateRequests::ERequestField;
using Context = BooleanStateRequests::Context;

// The real state, with a count of the writes the arbiter makes.
struct Switch {
    bool on = false;
    int writes = 0;
    // Both lambdas capture this, so the Switch must stay at its address while the arbiter lives. A
    // setter call counts even when the value is the same, which is how a needless write would
    // show.
    BooleanStateRequests Arbiter(bool defaultState, Field fields = Field::SOURCE) {
        return BooleanStateRequests([this](bool state) { on = state, ++writes; }, [this] { return on; }, defaultState,
                                    fields);
    }
};

struct Errors {
    Errors() : id(Log::AddListener([this](LogLevel, std::string_view m) { lines.emplace_back(m); })) {}
    ~Errors() { Log::RemoveListener(id); }
    // Declared before id so that the vector exists when id's initialiser registers a listener that
    // appends to it.
    std::vector<std::string> lines;
    int id;
};

TEST(BooleanStateRequests, TheDefaultHoldsWithoutRequests) {
    Switch real;
    auto arbiter = real.Arbiter(true);
    // No request was made and on starts as false, so building the arbiter has already written the
    // default.
    EXPECT_TRUE(real.on);
    arbiter.SetDefaultState(false);
    EXPECT_FALSE(real.on);
}

TEST(BooleanStateRequests, TheHighestPriorityWinsAndTiesThatDisagreeTakeTheDefault) {
    Switch real;
    auto arbiter = real.Arbiter(false);
    Context a("A"), b("B");
    arbiter.RequestState(a, 1, true);
    EXPECT_TRUE(real.on);
    arbiter.RequestState(b, 2, false);
    EXPECT_FALSE(real.on);
    arbiter.CancelRequest(b, 2, false);
    EXPECT_TRUE(real.on);

    // a still asks for true at priority 1, so this false at the same priority is a tie that
    // disagrees.
    arbiter.RequestState(b, 1, false);
    EXPECT_FALSE(real.on);  // a conflict: the default
    arbiter.RequestState(b, 1, true);
    EXPECT_TRUE(real.on);  // agreement
    // Whatever becomes of b's request here, a's true at priority 1 is enough to keep the switch
    // on.
    arbiter.RequestState(false, b, 1, true);
    EXPECT_TRUE(real.on);
    arbiter.Clear();
    EXPECT_FALSE(real.on);
}

TEST(BooleanStateRequests, ASourceHoldsOneRequestAndRepeatsWriteNothing) {
    Switch real;
    auto arbiter = real.Arbiter(false);
    Context a;
    arbiter.RequestState(a, 1, true);
    arbiter.RequestState(a, 1, true);
    EXPECT_EQ(real.writes, 1);
    // A source is identified by itself alone here, so this replaces (1, true) and the walk below
    // finds a single request, (5, false).
    arbiter.RequestState(a, 5, false);
    int count = 0;
    arbiter.ForEachStateRequest([&](Tracked* source, int priority, bool state) {
        ++count;
        EXPECT_EQ(source, &a);
        EXPECT_EQ(priority, 5);
        EXPECT_FALSE(state);
    });
    EXPECT_EQ(count, 1);

    // The real state already what is wanted, changed behind the arbiter's back: nothing is written.
    real.on = true;
    const int writes = real.writes;
    arbiter.RequestState(a, 6, true);
    EXPECT_EQ(real.writes, writes);
}

TEST(BooleanStateRequests, CancellingNeedsTheFieldsThatIdentifyARequest) {
    Switch real;
    // Requests are told apart by source and priority, so a cancellation that leaves out the
    // priority logs an error and removes nothing.
    auto arbiter = real.Arbiter(false, Field::SOURCE | Field::PRIORITY);
    Context a;
    arbiter.RequestState(a, 3, true);
    Errors errors;
    arbiter.CancelRequest(a);
    arbiter.CancelRequest(a, true);
    EXPECT_TRUE(real.on);
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"[BooleanStateRequests] CancelRequest: Must specify priority",
                                                      "[BooleanStateRequests] CancelRequest: Must specify priority"}));
    arbiter.CancelRequest(a, 3);
    EXPECT_FALSE(real.on);

    auto byState = real.Arbiter(false, Field::SOURCE | Field::STATE);
    byState.RequestState(a, 0, true);
    // The argument's type picks the meaning: the int 0 is a priority, which does not identify a
    // request for this arbiter, while true below is a state and does.
    byState.CancelRequest(a, 0);
    EXPECT_EQ(errors.lines.back(), "[BooleanStateRequests] CancelRequest: Must specify requested state");
    EXPECT_TRUE(real.on);
    byState.CancelRequest(a, true);
    EXPECT_FALSE(real.on);
}

TEST(BooleanStateRequests, ARequestWhoseSourceDiedIsDropped) {
    Switch real;
    auto arbiter = real.Arbiter(false);
    // On the heap so that the test can destroy the source while its request is still registered.
    auto mortal = std::make_unique<Context>("mortal");
    Context steady("steady");
    arbiter.RequestState(*mortal, 2, true);
    arbiter.RequestState(steady, 1, false);
    EXPECT_TRUE(real.on);
    mortal.reset();
    // The next change sweeps the dead request away and the living one decides.
    arbiter.RequestState(steady, 1, false);
    Context other("other");
    arbiter.RequestState(other, 0, true);
    // steady's false at 1 beats other's true at 0. If the dead source's true at 2 still counted,
    // the switch would be on.
    EXPECT_FALSE(real.on);
    EXPECT_EQ(arbiter.GetDebugInfoText(),
              "Current State: False\nDesired State: False\nRequests:\nsteady: False (1)\nother: True (0)\n");
}

TEST(BooleanStateRequests, AnActionMayCancelTheRequestItIsGiven) {
    Switch real;
    auto arbiter = real.Arbiter(false);
    Context a("a"), b("b");
    arbiter.RequestState(a, 1, true);
    arbiter.RequestState(b, 1, true);
    int visited = 0;
    arbiter.ForEachStateRequest([&](Tracked* source, int, bool) {
        ++visited;
        // This alters the collection being walked. Both sources must still be visited once, and
        // with no requests left the default false returns.
        arbiter.CancelRequest(*source);
    });
    EXPECT_EQ(visited, 2);
    EXPECT_FALSE(real.on);
}

}  // namespace
