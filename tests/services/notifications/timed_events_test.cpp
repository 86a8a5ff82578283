/*
 * Takes one timed event through a save, a restart and its expiry on the fixture's virtual clock,
 * and checks how a remaining time is worded. The controller keeps its state in statics, so it is
 * reset around each test and once more in mid-test to stand for a new run, while the save data in
 * memory carries the event across. Completion comes with a frame, so the clock is moved first and
 * a frame is run after it.
 */
#include "notifications_fixture.h"
#include "services/timed_events/timed_event_controller.h"

namespace {

struct Offer : ITimedEvent {
    std::string _pTimedEventId() const override { return "DoubleCoins"; }
};

class TimedEvents : public NotificationsTest {
protected:
    TimedEvents() { TimedEventController::ResetStatics(); }
    ~TimedEvents() override { TimedEventController::ResetStatics(); }
};

TEST_F(TimedEvents, RemainingTimeReadsInItsLargestUnits) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    auto span = [](int days, int hours, int minutes, int seconds) {
        return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
    };
    // Zero units are dropped even between others, so 2 h 0 min 5 s reads "2h 5s"; the 4 seconds
    // beside a full day are left out.
    for (const Case& c : {Case{span(1, 2, 3, 4), "1d 2h 3m"}, Case{span(0, 2, 0, 5), "2h 5s"},
                          Case{span(0, 0, 0, 45), "45s"}, Case{TimeSpan(), "0s"}, Case{span(2, 0, 0, 0), "2d"}})
        EXPECT_EQ(TimedEventController::TimeSpanFormattedString(c.span), c.text);
}

TEST_F(TimedEvents, AnEventSavedAcrossAClosedAppEndsOnceItsCompletionIsBack) {
    Offer offer;
    offer.StartTimedEvent(60, true);  // the owner starts its own event
    EXPECT_TRUE(TimedEventController::IsEventActive(offer));
    EXPECT_EQ(TimedEventController::GetRemainingTimeFormatted(offer), "1m");
    SaveDataFacade::Save();

    // The next run, two minutes later.
    TimedEventController::ResetStatics();
    clock->SetUtc(clock->UtcNow().AddMinutes(2));
    int ended = 0;
    offer.RegisterTimedEvent([&] { ++ended; });
    // A minute past its end the event still counts as active: the next frame ends it, not the
    // registration.
    EXPECT_TRUE(TimedEventController::IsEventActive(offer)) << "it was loaded";
    Frames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(TimedEventController::IsEventActive(offer));
    EXPECT_EQ(TimedEventController::GetRemainingTimeFormatted(offer), "0s");
    Frames(3);
    EXPECT_EQ(ended, 1);

    // Forcing an inactive event does nothing; lengthening it starts it again.
    TimedEventController::ForceEventFinished(offer);
    EXPECT_EQ(ended, 1);
    TimedEventController::AddToEventTime(offer, 30);
    EXPECT_TRUE(TimedEventController::IsEventActive(offer));
    TimedEventController::ForceEventFinished(offer);
    EXPECT_EQ(ended, 2);
    // Of the two completions only the timed one counts as expired; the forced one does not.
    EXPECT_EQ(TimedEventController::EditorGetStats().expired, 1);
}

}  // namespace
