/*
 * Follows the online state through a change of reachability, which is noticed when the state is
 * read and not when it happens.
 */
#include "platform/device/reachability.h"
#include "services/time/internet_check_facade.h"
#include "time_fixture.h"

TEST_F(TimeTest, TheOnlineStateChangesOnItsNextRead) {
    int changes = 0;
    auto id = InternetCheckFacade::_OnOnlineStatusChanged().Subscribe([&] { ++changes; });
    InternetCheckFacade::Init();
    EXPECT_EQ(changes, 1);  // once at launch
    EXPECT_FALSE(InternetCheckFacade::_pIsOnline());

    Reachability::Set(true);
    // The change in reachability raises no event by itself. The read below, five seconds later,
    // raises it.
    EXPECT_EQ(changes, 1);
    clock->Advance(5);
    EXPECT_TRUE(InternetCheckFacade::_pIsOnline());
    EXPECT_EQ(changes, 2);
    clock->Advance(3);
    // Counted from the read that noticed the change, hence 3 s and not 8.
    EXPECT_NEAR(InternetCheckFacade::_pOnlineDurationSecs(), 3, 1e-3);
    EXPECT_EQ(InternetCheckFacade::_pOfflineDurationSecs(), 0);
    bool called = false;
    InternetCheckFacade::RequestInternetCheck([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(changes, 2);
    // The handler captures a local counter, so it must be gone from the shared event before the
    // test returns.
    InternetCheckFacade::_OnOnlineStatusChanged().Unsubscribe(id);
}
