#pragma once
// Which local notifications the game leaves behind when the player closes it: a weekly reminder on Sunday
// morning, a daily-challenges reminder for the next morning, a boss-level reminder, unclaimed daily-quest rewards,
// two ticket notices, and for each daily duel board an ending-soon and a collect-your-reward notice. They are posted
// at every close while notifications are on, and cancelled when the app opens again, so at most one set waits.
//
//     ProjectNotifications::Init();   // once, when the app loads
#include "platform/base/date_time.h"

#include <optional>

namespace ProjectNotifications {

inline constexpr int _starSundayNotificationHourOfDay = 10;
inline constexpr int _dailyChallengeNotificationHourOfDay = 10;
inline constexpr int _bossLevelNotificationHoursAfterAppClose = 24;
inline constexpr int _unclaimedRewardsNotificationHoursAfterAppClose = 2;
inline constexpr int _dailyLeaderboardEndingSoonHours = 2;
inline constexpr int _dailyLeaderboardCollectRewardsHours = 24;

void Init();
void ScheduleTicketRegenNotification(DateTime time);
void ScheduleTicketRegenMaxNotification(DateTime time, int maxTickets);
void CancelTicketRegenNotifications();
void ScheduleTicketRegenNotifications();
void ScheduleLeaderboardNotifications();
// The close handler: posts the whole set when notifications are on.
void OnAppClose();

}  // namespace ProjectNotifications
