#pragma once
// A stand-in of our own for the operating system's local notifications. A desktop game here has no service that
// shows them while it is closed, so the kit keeps what the game posts: the pending notifications are written to
// "notifications.json" in the state folder, and cancelling empties it. The launcher may name the notification
// whose tap opened the game, by the data the game attached to it.
//
//     NotificationsKit::RegisterChannel({"quibbo", "Quibbo", "Reminders", 3});
//     NotificationsKit::Post({.title = "Come back!", .text = "...", .fireTimeLocal = at, .data = "NOT_DAILY_CHAL"});
#include "platform/base/date_time.h"

#include <filesystem>
#include <optional>
#include <string>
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

// Where the pending list is kept: the file set, else the state folder's; for tests.
void SetFile(std::optional<std::filesystem::path> file);
// Forgets channels, the pending list and the launch; for tests.
void Reset();

}  // namespace NotificationsKit
