/*
 * Checks when local notifications are posted, moved to another hour or cancelled, and how an
 * opening through a notification is reported. The tests call the facade directly or raise the
 * app's open and close events, then look at what is pending or at what listeners heard. Start has
 * to come before anything can be posted, and two of the tests do some of their work ahead of it on
 * purpose.
 */
#include "notifications_fixture.h"

namespace {

using Facade = LocalPushNotificationsFacade;

TEST_F(NotificationsTest, NotificationsFireInsideTheDailyWindow) {
    struct Case {
        int hour, minute;
        double delayHours;
        DateTime fires;
    };
    // The window runs from 7:00 to 22:00, both ends included. 21:30 plus 2 hours is 23:30, which
    // moves to 7:00 the next day; 6:00 plus 24 hours is 6:00, which moves to 7:00 the same day.
    // 20:00 plus 2 hours lands on 22:00 exactly and stays.
    for (const Case& c : {Case{21, 30, 2, Local(2027, 3, 4, 7, 0)}, Case{6, 0, 24, Local(2027, 3, 4, 7, 0)},
                          Case{20, 0, 2, Local(2027, 3, 3, 22, 0)}, Case{5, 0, 2, Local(2027, 3, 3, 7, 0)},
                          Case{12, 0, 1, Local(2027, 3, 3, 13, 0)}}) {
        At(2027, 3, 3, c.hour, c.minute);
        const DateTime now = Local(2027, 3, 3, c.hour, c.minute);
        // ValidateDelay returns a delay and not a time of day, so it is added to the present time:
        // the 24 hours from 6:00 come back as 25.
        EXPECT_EQ(now + Facade::ValidateDelay(TimeSpan::FromHours(c.delayHours)), c.fires)
            << c.hour << ":" << c.minute << " + " << c.delayHours << " h";
    }
}

TEST_F(NotificationsTest, NothingIsPostedBeforeStartUpOrInThePast) {
    Facade::SendNotification("Title", "Body", TimeSpan::FromHours(1), "ID");
    EXPECT_TRUE(Said(log.errors, "[LocalPushNotificationsFacade] SendNotification: Not initialized"));
    Start();
    Facade::ScheduleNotification("Title", "Body", Local(2027, 3, 3, 14, 59), "PAST");
    EXPECT_TRUE(Said(log.errors,
                     "[LocalPushNotificationsFacade] ScheduleNotification: Invalid scheduled time (in "
                     "past): 03/03/2027 14:59:00"));
    Facade::ScheduleNotification("Title", "Body", Local(2027, 3, 4, 3, 0), "NIGHT");
    // The only pending item, which also shows that the two refused calls posted nothing. Its 3:00
    // has moved to 7:00.
    EXPECT_EQ(Pending(), (std::vector<std::pair<std::string, DateTime>>{{"NIGHT", Local(2027, 3, 4, 7, 0)}}));
    Facade::SendNotificationByTitle("No.Such.Title", TimeSpan::FromHours(1), "NONE");
    EXPECT_TRUE(Said(log.warnings,
                     "[LocalPushNotificationsFacade] SendNotificationByTitle: Failed to find "
                     "notification by title: No.Such.Title"));
    // The shipped find-by-title entries are localised.
    const auto* sunday = Facade::FindNotificationContentByTitle("Notifications.StarSunday.Title");
    // ASSERT, because the pointer is null when no entry is found and is used on the next line.
    ASSERT_NE(sunday, nullptr);
    EXPECT_EQ(sunday->_pTitle(), "Sunday star time!");
}

TEST_F(NotificationsTest, ClosingPostsOnlyWithBothSwitchesOnAndOpeningCancelsEverything) {
    Start();
    bool opened = true;
    Facade::RequestAuthorization([&](bool granted) { opened = granted; });
    EXPECT_TRUE(opened);
    Facade::EnableNotificationsByApp();
    AppOpenCloseEvents::_pOnAppClose().Raise();
    EXPECT_TRUE(Pending().empty()) << "the player has not turned notifications on";
    Facade::SetNotificationsEnabledByUser(true);
    AppOpenCloseEvents::_pOnAppClose().Raise();
    // The checks below read the first item, so the test has to stop here if the list is empty.
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0], (std::pair<std::string, DateTime>{"AppClosed_0", Local(2027, 3, 5, 15, 0)}));
    const std::string title = NotificationsKit::Pending()[0].title;
    // Either of two texts may be chosen, so both are accepted.
    EXPECT_TRUE(title == "Your cards miss you" || title == "Quick, a pair!") << title;
    EXPECT_EQ(NotificationsKit::Pending()[0].smallIcon, "icon_small") << "the default icon";
    AppOpenCloseEvents::_pOnAppOpen().Raise();
    EXPECT_TRUE(Pending().empty());
}

TEST_F(NotificationsTest, AnOpenFromANotificationIsToldOnceUntilTheNextClose) {
    // The launch data and the listener are in place before Start, because Start itself reports the
    // opening.
    NotificationsKit::SetLaunchNotificationData("AppClosed_1");
    std::vector<std::string> heard;
    Tracked listener;
    Facade::_OnAppOpenViaNotification().Subscribe(listener, [&](std::string id) { heard.push_back(id); });
    Start();
    EXPECT_EQ(heard, std::vector<std::string>{"AppClosed_1"});
    bool viaNotification = false;
    std::optional<std::string> id;
    // The return value says whether the present opening has been dealt with; the two arguments say
    // whether a notification caused it and which one.
    EXPECT_TRUE(Facade::HasProcessedAppLaunch(viaNotification, id));
    EXPECT_TRUE(viaNotification);
    EXPECT_EQ(id, "AppClosed_1");
    AppOpenCloseEvents::_pOnAppClose().Raise();
    // A close makes the answer open again until the next opening has been handled.
    EXPECT_FALSE(Facade::HasProcessedAppLaunch(viaNotification, id));
    AppOpenCloseEvents::_pOnAppOpen().Raise();
    EXPECT_TRUE(Facade::HasProcessedAppLaunch(viaNotification, id));
    // The identifier from the launch is not reported a second time for an ordinary opening.
    EXPECT_FALSE(viaNotification);
}

}  // namespace
