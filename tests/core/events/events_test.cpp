/*
 * Checks the small event helpers: an event with repeating and one-shot subscribers, a counter that
 * reports when work starts and stops, an integer id source and a weak reference that reads null
 * once its target is gone. Most tests append a word to a list from each callback and compare the
 * whole list, so the order of calls is checked as well as their number. Callbacks capture locals
 * by reference, so those locals are declared before the object that stores the callbacks.
 */
#include "core/events/auto_event.h"
#include "core/events/job_counter.h"
#include "core/events/nullable_weak_ref.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The Tracked base is what lets a subscription or a weak reference notice that this object has
// been destroyed.
struct Owner : Tracked {};

TEST(AutoEvent, EveryRaiseSubscribersRunBeforeTheOneShotOnes) {
    AutoEvent<int> event;
    std::vector<std::string> calls;
    event._pOnEvent.Subscribe([&](int v) { calls.push_back("every" + std::to_string(v)); });
    event._pOnNextEvent.Subscribe([&](int v) { calls.push_back("next" + std::to_string(v)); });
    event.OnEvent(1);
    event.OnEvent(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"every1", "next1", "every2"}));
}

TEST(AutoEvent, OneShotsAddedDuringARaiseWaitOrNotByWhenTheyCame) {
    AutoEvent<> event;
    std::vector<std::string> calls;
    bool first = true;
    event._pOnEvent.Subscribe([&] {
        // exchange gives true on the first raise and false afterwards, so just one extra one-shot
        // is added from here.
        if (std::exchange(first, false))
            event._pOnNextEvent.Subscribe([&] { calls.push_back("added by every-raise"); });
        calls.push_back("every");
    });
    event._pOnNextEvent.Subscribe([&] {
        // Added while the one-shots are already running, so it waits for the second raise. The one
        // added by the repeating subscriber came before they started and still runs in the first.
        event._pOnNextEvent.Subscribe([&] { calls.push_back("added by one-shot"); });
        calls.push_back("one-shot");
    });
    event.OnEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"every", "one-shot", "added by every-raise"}));
    calls.clear();
    event.OnEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"every", "added by one-shot"}));
    calls.clear();
    event.OnEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"every"}));
}

TEST(AutoEvent, UnsubscribingAndOwnersEndSubscriptions) {
    AutoEvent<int, std::string> event;
    int heard = 0;
    auto owner = std::make_unique<Owner>();
    // Tied to owner, so destroying owner has to silence it, while the one-shot below is removed by
    // its id. A survivor would show in heard as 1 or 10.
    event._pOnEvent.Subscribe(*owner, [&](int, const std::string&) { ++heard; });
    const SubscriptionId id = event._pOnNextEvent.Subscribe([&](int, const std::string&) { heard += 10; });
    event._pOnNextEvent.Unsubscribe(id);
    owner.reset();
    event.OnEvent(1, "x");
    EXPECT_EQ(heard, 0);
}

TEST(JobCounter, CallsBackAtTheFirstBeginAndTheLastEnd) {
    std::vector<std::string> calls;
    // The begin callback asks the counter about itself, so it goes through a pointer that must be
    // set before the first BeginJob.
    JobCounter* self = nullptr;
    JobCounter counter([&] { calls.push_back(std::string("begin, busy=") + (self->_pHasJobs() ? "yes" : "no")); },
                       [&] { calls.push_back("end"); });
    self = &counter;
    counter.BeginJob([&] { calls.push_back("x"); });
    counter.BeginJob([&] { calls.push_back("y"); });
    counter.EndJob();
    EXPECT_TRUE(counter._pHasJobs());
    counter.EndJob();
    EXPECT_FALSE(counter._pHasJobs());
    // busy=no shows that the begin callback runs before the first job is counted. The second
    // BeginJob does not repeat it, and the end callback comes after both jobs' own callbacks.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin, busy=no", "x", "y", "end"}));

    calls.clear();
    // With no job open, an extra EndJob calls nothing back.
    counter.EndJob();
    EXPECT_TRUE(calls.empty());
}

TEST(JobCounter, AJobBegunFromAnEndCallbackStartsANewSpell) {
    std::vector<std::string> calls;
    JobCounter counter([&] { calls.push_back("begin"); }, [&] { calls.push_back("end"); });
    counter.BeginJob([&] {
        calls.push_back("first done");
        // Begun while the first spell is still closing, so the second "begin" is logged before the
        // first "end" and the counter stays busy afterwards.
        counter.BeginJob([&] { calls.push_back("second done"); });
    });
    counter.EndJob();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "first done", "begin", "end"}));
    EXPECT_TRUE(counter._pHasJobs());
    counter.EndJob();
    EXPECT_EQ(calls.back(), "end");
    EXPECT_EQ(calls[calls.size() - 2], "second done");

    // A single callback given to the constructor is the end callback.
    JobCounter endOnly([&] { calls.push_back("only end"); });
    endOnly.BeginJob();
    endOnly.EndJob();
    EXPECT_EQ(calls.back(), "only end");
}

TEST(SimpleIntegerIdGenerator, CountsFromZeroAgainAfterReset) {
    SimpleIntegerIdGenerator ids;
    EXPECT_EQ(ids._pNew(), 0);
    EXPECT_EQ(ids._pNew(), 1);
    EXPECT_EQ(ids._pNew(), 2);
    ids.Reset();
    EXPECT_EQ(ids._pNew(), 0);
}

TEST(NullableWeakRef, ReadsNoneBeforeItIsSetAndAfterItsTargetIsGone) {
    NullableWeakRef<Owner> ref;
    EXPECT_EQ(ref._pTarget(), nullptr);
    auto owner = std::make_unique<Owner>();
    ref._pTarget(owner.get());
    EXPECT_EQ(ref._pTarget(), owner.get());
    owner.reset();
    EXPECT_EQ(ref._pTarget(), nullptr);
    Owner other;
    ref._pTarget(&other);
    // other is still alive here, so this checks clearing by hand and not through the target's
    // death.
    ref._pTarget(nullptr);
    EXPECT_EQ(ref._pTarget(), nullptr);
}

}  // namespace
