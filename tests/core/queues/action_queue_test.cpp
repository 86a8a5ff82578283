/*
 * Tests ActionQueue, which holds actions until its owner pumps it and then starts them within a
 * limit. A synchronous action ends when its call returns; an asynchronous one holds its slot until
 * it is reported complete or cancelled. The remove policy decides when ended entries leave the
 * list, which in turn affects counts, late reports and the all-ended notice. Recorded collects the
 * names of actions run and the events raised, and most tests compare those lists after adding,
 * pumping, pausing or cancelling.
 */
#include "core/queues/action_queue.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Start = ActionQueue::EActionStart;
using Policy = ActionQueue::EActionRemovePolicy;

// A queue that writes down what it was asked to do and what it said.
struct Recorded {
    // The handlers capture this object, so a Recorded must not be copied or moved once built.
    explicit Recorded(Policy policy = Policy::ON_ALL_ENDED) {
        queue.SetActionRemovePolicy(policy);
        queue._pOnActionStarted.Subscribe([this](int id) { events.push_back("start " + std::to_string(id)); });
        queue._pOnActionEnded.Subscribe([this](int id) { events.push_back("end " + std::to_string(id)); });
        queue._pOnAllActionsEnded.Subscribe([this] { events.push_back("all"); });
    }
    // Returns the queue's id for the action. By default the action is synchronous, goes last and
    // has no group.
    int Add(std::string name, bool async = false, Start start = Start::LAST, ActionQueue::GroupId group = {}) {
        return queue.AddAction([this, name] { ran.push_back(name); }, {}, async, name, std::move(group), start);
    }
    ActionQueue queue{"Test"};
    std::vector<std::string> ran;
    std::vector<std::string> events;
};

TEST(ActionQueue, OrdersLastNextAndNowAndCountsIdsAcrossQueues) {
    Recorded r;
    const int first = r.Add("a");
    r.Add("b", false, Start::NEXT);
    // Each NEXT goes in front of what waits: a, then b a, then c b a.
    r.Add("c", false, Start::NEXT);
    EXPECT_TRUE(r.ran.empty()) << "nothing runs until the owner pumps";
    r.queue.DoActions();
    EXPECT_EQ(r.ran, (std::vector<std::string>{"c", "b", "a"})) << "the latest NEXT goes first";
    EXPECT_EQ(r.queue._pTotalCount(), 0) << "cleared once all ended";

    ActionQueue other;
    EXPECT_EQ(other._pLogTag(), "[ActionQueue:unnamed queue] ");
    EXPECT_EQ(other.AddAction(nullptr), -1);
    // The three actions above took first to first + 2, and the null one took no id, so this is
    // first + 3.
    EXPECT_EQ(other.AddAction([] {}), first + 3) << "ids are shared by every queue and skip empty actions";
    other.Reset();
    EXPECT_EQ(other.AddAction([] {}), first + 4) << "a reset keeps the counter";
}

TEST(ActionQueue, NowStartsPastTheLimitButWaitsWhilePaused) {
    Recorded r;
    r.Add("slow", true);
    r.queue.DoConcurrentActions(1);
    // Starts inside AddAction without a pump, although slow already fills the limit of 1.
    r.Add("urgent", false, Start::NOW);
    EXPECT_EQ(r.ran, (std::vector<std::string>{"slow", "urgent"}));

    BooleanStateRequests::Context menu("menu"), tutorial("tutorial");
    r.queue.PauseQueue(true, menu);
    r.queue.PauseQueue(true, tutorial);
    r.Add("later");
    // While paused, NOW cannot start at once but still takes the front, so it later runs before
    // the action added ahead of it.
    r.Add("first", false, Start::NOW);
    r.queue.DoActions();
    // The tutorial still asks for the pause, so the next pump starts nothing.
    r.queue.PauseQueue(false, menu);
    r.queue.DoActions();
    EXPECT_EQ(r.ran.size(), 2u) << "paused while any requester asks";
    r.queue.PauseQueue(false, tutorial);
    EXPECT_EQ(r.ran.size(), 2u) << "unpausing starts nothing by itself";
    r.queue.DoActions();
    EXPECT_EQ(r.ran, (std::vector<std::string>{"slow", "urgent", "first", "later"}));
}

TEST(ActionQueue, AsyncActionsEndOnTheirReportAndBadReportsAreLogged) {
    LogLines log;
    Recorded r;
    int self = -1;
    // The returned id is stored before the pump, so the action knows its own id when it reports
    // itself.
    self = r.queue.AddAction([&] { r.queue.OnActionComplete(self); }, [&](int id) { self = id; }, true);
    const int slow = r.Add("slow", true);
    const int waiting = r.Add("waiting", true);
    r.queue.DoConcurrentActions(1);
    EXPECT_EQ(r.queue._pActiveCount(), 1) << "the self-reporting action ended inside its call; the next runs";
    // Has not started yet, so its report is refused as WAITING and it can still run later.
    r.queue.OnActionComplete(waiting);
    r.queue.OnActionComplete(slow);
    // The list is kept until all have ended, so the entry is found and its state is reported as
    // COMPLETE.
    r.queue.OnActionComplete(slow);
    r.queue.DoConcurrentActions(1);
    r.queue.OnActionComplete(waiting);
    EXPECT_EQ(r.events.back(), "all");
    r.queue.OnActionComplete(waiting);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[0], "[ActionQueue:Test] Unexpected action state: WAITING");
    EXPECT_EQ(log.errors[1], "[ActionQueue:Test] Unexpected action state: COMPLETE");
    ASSERT_EQ(log.warnings.size(), 1u) << "after all ended the list was cleared";
    EXPECT_EQ(log.warnings[0], "[ActionQueue:Test] Failed to find action " + std::to_string(waiting));
}

TEST(ActionQueue, PumpingVariantsHonourTheirLimits) {
    Recorded r;
    r.Add("running", true);
    r.queue.DoActions();
    const int cancelled = r.Add("cancelled", true);
    for (const char* name : {"b", "c", "d"}) r.Add(name, true);
    r.queue.CancelAction(cancelled);
    // One action runs, so a batch of 3 leaves two starts: one goes to the cancelled entry and one
    // to b.
    r.queue.DoBatchOfActions(3);
    EXPECT_EQ(r.ran, (std::vector<std::string>{"running", "b"})) << "the passed-over cancelled action used a start";
    r.queue.DoBatchOfActions(2);
    EXPECT_EQ(r.ran.size(), 2u) << "two run already";
    r.queue.DoConcurrentActions(-1);
    EXPECT_EQ(r.ran.size(), 4u) << "no limit";

    Recorded timed;
    for (const char* name : {"a", "b", "c", "d"}) timed.Add(name);
    float now = 10;
    // The clock reads 10 at the start. At 11 one second has passed, under the limit of 2, so a
    // runs; at 12 the limit is reached.
    timed.queue.DoActions(2.0f, [&now] { return now++; });
    EXPECT_EQ(timed.ran, (std::vector<std::string>{"a"})) << "started at 10; 11 allows one, 12 stops";
}

TEST(ActionQueue, CancellingRaisesTheEndAndAllEndedComesFromARealEnd) {
    for (Policy policy : {Policy::ON_ALL_ENDED, Policy::ON_ONE_ENDED, Policy::UNMANAGED}) {
        SCOPED_TRACE(EnumName(policy));
        Recorded r(policy);
        // One action is cancelled while running and one before it starts, because the queue treats
        // them differently.
        const int running = r.Add("running", true);
        r.queue.DoActions();
        const int waiting = r.Add("waiting");
        r.queue.CancelAction(waiting);
        EXPECT_EQ(r.events.back(), "end " + std::to_string(waiting)) << "at once, and no all-ended";
        r.queue.CancelAction(running);
        EXPECT_EQ(r.queue._pIsAllActionsEnded(), policy == Policy::ON_ONE_ENDED)
            << "a cancelled waiting action counts as waiting while it is listed";
        r.queue.CancelAction(running);
        EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "end " + std::to_string(running)), 1)
            << "an ended action is not cancelled again";
        // This pump passes over the cancelled entry without running it; after that every policy
        // reports that all have ended.
        r.queue.DoActions();
        EXPECT_TRUE(r.ran == std::vector<std::string>{"running"});
        EXPECT_TRUE(r.queue._pIsAllActionsEnded());
        // Only under ON_ONE_ENDED had the cancelled waiting action left when the running one ended.
        EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "all"), policy == Policy::ON_ONE_ENDED ? 1 : 0)
            << "passing over raises nothing";
        // Under ON_ALL_ENDED the list is cleared by the all-ended step, which passing over does
        // not trigger, so both entries stay as they do under UNMANAGED.
        EXPECT_EQ(r.queue._pTotalCount(), policy == Policy::UNMANAGED || policy == Policy::ON_ALL_ENDED ? 2 : 0);
    }
}

TEST(ActionQueue, GroupsEndAndCancelTogether) {
    Recorded r(Policy::UNMANAGED);
    r.Add("a", true, Start::LAST, "downloads");
    const int b = r.Add("b", true, Start::LAST, "downloads");
    r.Add("c", true);
    r.queue.DoActions(1);
    EXPECT_FALSE(r.queue.IsAllActionsEnded("downloads"));
    // A group with no entries counts as ended, which is also why the check after Reset holds.
    EXPECT_TRUE(r.queue.IsAllActionsEnded("unknown"));
    r.queue.CancelActions("downloads");
    // The group check takes b as ended although it was cancelled before starting. The check of the
    // whole queue in the test above still counted such an entry as waiting.
    EXPECT_TRUE(r.queue.IsAllActionsEnded("downloads"));
    EXPECT_FALSE(r.queue.IsAllActionsEnded({})) << "c still waits";
    r.queue.DoActions();
    EXPECT_EQ(r.ran, (std::vector<std::string>{"a", "c"})) << "b was cancelled while waiting";
    // Ids follow each other, so b - 1 is a. Event 0 is its start and event 1 its end by
    // cancelling.
    EXPECT_EQ(r.events[1], "end " + std::to_string(b - 1));
    r.queue.Reset();
    EXPECT_TRUE(r.queue.IsAllActionsEnded("downloads"));
}

TEST(ActionQueue, ActionsAddedWhenAllEndedStillRun) {
    Recorded r;
    bool added = false;
    r.queue._pOnAllActionsEnded.Subscribe([&] {
        // The follow-up raises the all-ended notice again when it ends; without the flag each
        // round would add another.
        if (!added) r.Add("follow-up");
        added = true;
    });
    const int first = r.Add("first", true);
    r.queue.DoActions();
    r.queue.OnActionComplete(first);
    EXPECT_EQ(r.queue._pTotalCount(), 1) << "only the ended action was cleared";
    r.queue.DoActions();
    EXPECT_EQ(r.ran, (std::vector<std::string>{"first", "follow-up"}));
    EXPECT_EQ(r.queue._pTotalCount(), 0);
}

TEST(ActionQueue, ASynchronousActionThatCancelsOrResetsIsNotCompletedAfterwards) {
    Recorded r(Policy::UNMANAGED);
    int self = -1;
    // Cancelling raises the end during the call, so the queue must not raise it again when the
    // call returns.
    self = r.queue.AddAction([&] { r.queue.CancelAction(self); }, [&](int id) { self = id; });
    r.queue.AddAction([&] { r.queue.Reset(); });
    r.queue.DoActions(1);
    EXPECT_EQ(r.events, (std::vector<std::string>{"start " + std::to_string(self), "end " + std::to_string(self)}));
    // The third event is the start of the resetting action, whose entry is gone by the time its
    // call returns.
    r.queue.DoActions();
    EXPECT_EQ(r.queue._pActiveCount(), 0) << "the count did not drop below zero";
    EXPECT_EQ(r.events.size(), 3u) << "reset raises nothing, and the resetting action is not completed";
    r.Add("next", true);
    r.queue.DoConcurrentActions(1);
    EXPECT_EQ(r.queue._pActiveCount(), 1);
}

TEST(ActionQueue, OneEndedRemovesEachActionAsItEnds) {
    Recorded r(Policy::ON_ONE_ENDED);
    const int a = r.Add("a", true);
    r.Add("b", true);
    r.queue.DoActions(1);
    // The ended action leaves the front of the list, so b moves up and must not be skipped by the
    // next pump.
    r.queue.OnActionComplete(a);
    EXPECT_EQ(r.queue._pTotalCount(), 1);
    EXPECT_TRUE(r.queue._pIsNextAction()) << "b is still next after a left";
    r.queue.DoActions(1);
    EXPECT_EQ(r.ran, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
