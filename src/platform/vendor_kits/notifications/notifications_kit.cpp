#include "platform/vendor_kits/notifications/notifications_kit.h"

#include "platform/base/json.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"

namespace fs = std::filesystem;

namespace NotificationsKit {
namespace {

struct KitState {
    std::vector<Channel> channels;
    std::vector<Notification> pending;
    std::optional<std::string> launch;
    std::optional<fs::path> file;
};

KitState& State() {
    static KitState state;
    return state;
}

fs::path File() {
    if (State().file) return *State().file;
    if (Folders::State().empty()) return {};
    return Folders::State() / "notifications.json";
}

void Write() {
    const fs::path file = File();
    if (file.empty()) return;
    JsonStreamWriter json(true);
    json.WriteObjectStart();
    json.WritePropertyName("pending");
    json.WriteArrayStart();
    for (const Notification& n : State().pending) {
        json.WriteObjectStart();
        json.WritePropertyName("title");
        json.Write(n.title);
        json.WritePropertyName("text");
        json.Write(n.text);
        json.WritePropertyName("fire_time_local");
        json.Write(n.fireTimeLocal.ToIso());
        json.WritePropertyName("small_icon");
        json.Write(n.smallIcon);
        json.WritePropertyName("large_icon");
        json.Write(n.largeIcon);
        json.WritePropertyName("data");
        json.Write(n.data);
        json.WritePropertyName("channel");
        json.Write(n.channel);
        json.WriteObjectEnd();
    }
    json.WriteArrayEnd();
    json.WriteObjectEnd();
    Files::WriteAtomically(file, json.Text());
}

}  // namespace

void RegisterChannel(const Channel& channel) {
    for (Channel& known : State().channels)
        if (known.id == channel.id) {
            known = channel;
            return;
        }
    State().channels.push_back(channel);
}

const std::vector<Channel>& Channels() {
    return State().channels;
}

void Post(const Notification& notification) {
    State().pending.push_back(notification);
    Write();
}

void CancelAll() {
    State().pending.clear();
    Write();
}

const std::vector<Notification>& Pending() {
    return State().pending;
}

std::optional<std::string> LaunchNotificationData() {
    return State().launch;
}

void SetLaunchNotificationData(std::optional<std::string> data) {
    State().launch = std::move(data);
}

void SetFile(std::optional<fs::path> file) {
    State().file = std::move(file);
}

void Reset() {
    State() = KitState{};
}

}  // namespace NotificationsKit
