// quibbo-notifier: shows one of the reminders that the game left pending when it closed. The game leaves a timer
// with the player's service manager for each, which runs this at the reminder's time:
//
//   quibbo-notifier STATE/notifications.json INDEX FIRE_TIME
//
// It shows the INDEXth pending notification through the desktop's notification service when that one still fires
// at FIRE_TIME (the game rewrites the list at every open), and ends. It exits 0 when it showed it, 1 when not.
#include "platform/vendor_kits/notifications/notifications_kit.h"

#include <charconv>
#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    size_t index = 0;
    const std::string_view position = argc == 4 ? argv[2] : "";
    const auto [end, failure] = std::from_chars(position.data(), position.data() + position.size(), index);
    if (argc != 4 || position.empty() || failure != std::errc() || end != position.data() + position.size()) {
        std::fputs("usage: quibbo-notifier NOTIFICATIONS_FILE INDEX FIRE_TIME\n", stderr);
        return 2;
    }
    return NotificationsKit::ShowFromFile(argv[1], index, argv[3]) ? 0 : 1;
}
