#pragma once
// The operating system's local notifications, as a Linux desktop gives them. The kit keeps what the game posts:
// the pending notifications are written to "notifications.json" in the state folder, and cancelling empties it.
// The launcher may name the notification whose tap opened the game, by the data the game attached to it.
//
// Once the game in a window turns the desktop on, the pending notifications reach the player: while the game runs
// without focus, one whose time has come is shown through the desktop's notification service; when the game ends,
// each one still to come is left as a timer of the player's own service manager, which runs the game's notifier
// at its time; cancelling closes what was shown and stops those timers. With no session bus, or no service
// manager on it, that part does nothing. Tests and the driver leave the desktop off. The desktop is asked from a
// thread of the kit's own, so that no frame waits for its answers; only leaving the timers, as the game ends, waits.
//
//     NotificationsKit::RegisterChannel({"quibbo", "Quibbo", "Reminders", 3});
//     NotificationsKit::Post({.title = "Come back!", .text = "...", .fireTimeLocal = at, .data = "NOT_DAILY_CHAL"});
#include "platform/base/date_time.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NotificationsKit {

struct Channel {
    std::string id, name, description;
    int importance = 3;
};

struct Notification {
    std::string title, text;
    DateTime fireTimeLocal;
    std::string smallIcon, largeIcon;
    std::string data;  // the poster's id of the notification
    std::string channel;
};

void RegisterChannel(const Channel& channel);
const std::vector<Channel>& Channels();
void Post(const Notification& notification);
// Every pending and shown notification of the game.
void CancelAll();
const std::vector<Notification>& Pending();

// The data of the notification whose tap opened the game, if one did.
std::optional<std::string> LaunchNotificationData();
void SetLaunchNotificationData(std::optional<std::string> data);

// Shows the notifications through the desktop from now on; `notifier` is the program that the timers run.
void UseDesktop(std::filesystem::path notifier);
// Shows each pending notification whose time has come, once, while the game has no focus.
void ShowDue(DateTime nowLocal, bool focused);
// Leaves a timer for each pending notification still to come, as the game ends, and returns once it has.
void LeaveTimers(DateTime nowLocal);
// Returns once the desktop has been given all that was asked of it so far.
void WaitForDesktop();
// The notifier's part: shows the notification at `index` of the pending list in `file` if it is still the one that
// fires at `fireTimeIso`. False when it is not there, or nothing showed it.
bool ShowFromFile(const std::filesystem::path& file, size_t index, std::string_view fireTimeIso);

// Where the pending list is kept: the file set, else the state folder's; for tests.
void SetFile(std::optional<std::filesystem::path> file);
// Forgets channels, the pending list and the launch; for tests.
void Reset();

}  // namespace NotificationsKit
