/*
 * Checks which reminders the game leaves pending when the app closes, and when each is due. The
 * fixture resets the notifications kit and the facade's statics before and after each test, since
 * both outlive a single test, and starts a facade with the app's and the user's switches on. The
 * tests then set the local clock, bring about a close and read the kit's pending list back. One
 * path calls the game's close handler directly; the other raises the app's close event after Init.
 */
#include "features/notification_schedule/project_notifications.h"
#include "features/features_fixture.h"
#include "platform/vendor_kits/notifications/notifications_kit.h"
#include "services/lifecycle/app_open_close_events.h"
#include "services/notifications/local_push_notifications_facade.h"

namespace {

class GameNotifications : public FeatureTest {
protected:
    GameNotifications() {
        NotificationsKit::Reset();
        LocalPushNotificationsFacade::ResetStatics();
        SceneObject::Create("LocalPushNotificationsFacade")
            .AddComponent<LocalPushNotificationsFacade>()
            .OnStartInitialising();
        LocalPushNotificationsFacade::EnableNotificationsByApp();
        LocalPushNotificationsFacade::SetNotificationsEnabledByUser(true);
        LocalPushNotificationsFacade::SetAppClosedNotifications(nullptr);
    }
    ~GameNotifications() override {
        LocalPushNotificationsFacade::ResetStatics();
        NotificationsKit::Reset();
    }

    // The game's set posted at a close at this local time, by id.
    std::map<std::string, DateTime> CloseAt(int year, int month, int day, int hour, int minute = 0) {
        // Without this the reminders of an earlier close in the same test would still be pending
        // and be read as this one's.
        NotificationsKit::CancelAll();
        SetLocal(year, month, day, hour, minute);
        ProjectNotifications::OnAppClose();
        std::map<std::string, DateTime> posted;
        for (const auto& notification : NotificationsKit::Pending())
            posted[notification.data] = notification.fireTimeLocal;
        return posted;
    }
};

TEST_F(GameNotifications, SundayAndDailyRemindersFollowTheCloseTime) {
    // 3 March 2027 is a Wednesday.
    auto posted = CloseAt(2027, 3, 3, 15);
    // Indexing a map adds a missing key with a default time, so a reminder that was not posted
    // fails here as a wrong date. Absence has to be checked with contains, and before the key is
    // indexed.
    EXPECT_EQ(posted["NOT_STAR_SUNDAY"], Local(2027, 3, 7, 10));
    EXPECT_EQ(posted["NOT_DAILY_CHAL"], Local(2027, 3, 4, 10));
    posted = CloseAt(2027, 3, 7, 9);
    EXPECT_EQ(posted["NOT_STAR_SUNDAY"], Local(2027, 3, 7, 10)) << "a Sunday morning: the same day";
    EXPECT_FALSE(posted.contains("NOT_DAILY_CHAL"));
    // Ten exactly is the boundary: the reminder's own hour counts as past, so it moves seven days
    // on, from 7 to 14 March.
    posted = CloseAt(2027, 3, 7, 10);
    EXPECT_EQ(posted["NOT_STAR_SUNDAY"], Local(2027, 3, 14, 10)) << "from ten on a Sunday: the next week";
    EXPECT_FALSE(posted.contains("NOT_DAILY_CHAL"));
}

TEST_F(GameNotifications, NothingIsLeftBehindWithNotificationsOff) {
    LocalPushNotificationsFacade::SetNotificationsEnabledByUser(false);
    EXPECT_TRUE(CloseAt(2027, 3, 3, 15).empty());
    // With them on, the close of the app posts the game's set before the closing list.
    LocalPushNotificationsFacade::SetNotificationsEnabledByUser(true);
    // The close now comes through the event and not through CloseAt, which calls the handler
    // itself.
    ProjectNotifications::Init();
    NotificationsKit::CancelAll();
    AppOpenCloseEvents::_pOnAppClose().Raise();
    EXPECT_FALSE(NotificationsKit::Pending().empty());
    EXPECT_EQ(NotificationsKit::Pending().front().data, "NOT_STAR_SUNDAY");
}

}  // namespace
