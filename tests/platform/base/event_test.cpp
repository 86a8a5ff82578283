/*
 * Checks that events and references follow the lifetime of Tracked objects. A subscription may
 * name an owner, and its handler is no longer called once that owner is gone, even when it dies in
 * the middle of a raise. A Ref to such an object turns into none at the same moment.
 */
#include "platform/base/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Listener : Tracked {
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
};

TEST(Event, OwnedSubscriptionEndsWithItsOwner) {
    Event<int> event;
    auto listener = std::make_unique<Listener>();
    event.Subscribe(listener.get(), &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(listener->heard, std::vector<int>{1});
    listener.reset();
    event.Raise(2);  // must not touch the dead listener
    EXPECT_EQ(event.Count(), 0u);
}

TEST(Event, ChangesDuringARaiseTakeEffectSafely) {
    Event<> event;
    Listener owner;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference; it holds the real id by
    // the time the event is raised.
    SubscriptionId second = 0;
    event.Subscribe(owner, [&] {
        calls.push_back("first");
        event.Unsubscribe(second);                                  // removed before its turn: not called
        event.Subscribe(owner, [&] { calls.push_back("added"); });  // first called by the next raise
    });
    second = event.Subscribe(owner, [&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // This raise subscribes one more "added" handler, which again has to wait for the next raise.
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, OwnerDyingInsideTheRaiseIsNotCalledAgain) {
    Event<> event;
    auto doomed = std::make_unique<Listener>();
    int doomedCalls = 0;
    event.Subscribe(Tracked(), [] {});  // an owner that is already gone is simply skipped
    // Subscribed without an owner and ahead of the doomed one's handler, so the owner dies just
    // before its own turn.
    event.Subscribe([&] { doomed.reset(); });
    event.Subscribe(*doomed, [&] { ++doomedCalls; });
    event.Raise();
    EXPECT_EQ(doomedCalls, 0);
}

TEST(Event, AThrowingHandlerLeavesTheEventUsable) {
    Event<> event;
    int calls = 0;
    SubscriptionId id = event.Subscribe([] { throw ProgrammingError("boom"); });
    event.Subscribe([&] { ++calls; });
    // The exception leaves Raise at once: the counting handler behind it is not reached, which is
    // why calls is 1 and not 2 at the end.
    EXPECT_THROW(event.Raise(), ProgrammingError);
    event.Unsubscribe(id);
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Ref, ReadsAsNoneOnceItsTargetIsGone) {
    auto listener = std::make_unique<Listener>();
    Ref<Listener> ref(listener.get());
    Ref<Tracked> base = ref;
    EXPECT_TRUE(ref);
    EXPECT_EQ(base, ref);
    listener.reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    // Going through a dead or an empty Ref throws instead of touching freed or null memory.
    EXPECT_THROW(ref->Hear(1), ProgrammingError);
    EXPECT_THROW(Ref<Listener>()->Hear(1), ProgrammingError);
}

}  // namespace
