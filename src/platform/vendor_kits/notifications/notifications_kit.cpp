#include "platform/vendor_kits/notifications/notifications_kit.h"

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/device/desktop_bus.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"

namespace fs = std::filesystem;

namespace NotificationsKit {
namespace {

struct Desktop {
    fs::path notifier;
    std::unique_ptr<DesktopBus> bus;
    bool connectTried = false;
    std::vector<bool> shown;  // beside the pending list
    std::vector<std::uint32_t> shownIds;
};

struct KitState {
    std::vector<Channel> channels;
    std::vector<Notification> pending;
    std::optional<std::string> launch;
    std::optional<fs::path> file;
    std::optional<Desktop> desktop;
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

// The bus, connected at the first need; none when the desktop is off or has no session bus.
DesktopBus* Bus() {
    std::optional<Desktop>& desktop = State().desktop;
    if (!desktop) return nullptr;
    if (!desktop->connectTried) {
        desktop->connectTried = true;
        desktop->bus = DesktopBus::Connect();
        if (!desktop->bus) Log::Info("[NotificationsKit] No session bus: notifications stay in the game");
    }
    return desktop->bus.get();
}

// The timers of one pending list share a name made from its file, so that two players' games on one desktop, each
// with its own folder, leave and stop only their own.
std::string TimerPrefix(const fs::path& file) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : file.string()) hash = (hash ^ c) * 1099511628211ull;
    return fmt::format("quibbo-reminder-{:016x}", hash);
}

// A service manager expands "$NAME" and "%x" in a command's arguments, so a path with either could run something
// else than the notifier on this file: such a folder gets no timers.
bool PlainArgument(std::string_view text) {
    return text.find_first_of("$%") == std::string_view::npos;
}

}  // namespace

void UseDesktop(fs::path notifier) {
    State().desktop = Desktop{.notifier = std::move(notifier)};
}

void ShowDue(DateTime nowLocal, bool focused) {
    if (focused || !State().desktop || State().pending.empty()) return;
    Desktop& desktop = *State().desktop;
    desktop.shown.resize(State().pending.size(), false);
    for (size_t i = 0; i < State().pending.size(); ++i) {
        const Notification& n = State().pending[i];
        if (desktop.shown[i] || n.fireTimeLocal > nowLocal) continue;
        desktop.shown[i] = true;
        DesktopBus* bus = Bus();
        if (!bus) return;
        if (std::optional<std::uint32_t> id = bus->Notify({.title = n.title, .body = n.text}))
            desktop.shownIds.push_back(*id);
    }
}

void LeaveTimers(DateTime nowLocal) {
    if (!State().desktop || State().pending.empty()) return;
    const fs::path file = File();
    if (file.empty() || !PlainArgument(file.string()) || !PlainArgument(State().desktop->notifier.string())) return;
    DesktopBus* bus = Bus();
    if (!bus || !bus->HasServiceManager()) return;
    const std::string prefix = TimerPrefix(file);
    for (size_t i = 0; i < State().pending.size(); ++i) {
        const DateTime at = State().pending[i].fireTimeLocal;
        if (at <= nowLocal) continue;
        bus->StartTimer(
            {.unit = fmt::format("{}-{}", prefix, i),
             .calendar = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", at.Year(), at.Month(), at.Day(), at.Hour(),
                                     at.Minute(), at.Second()),
             .description = "A reminder of Quibbo",
             .command = {State().desktop->notifier.string(), file.string(), std::to_string(i), at.ToIso()}});
    }
}

bool ShowFromFile(const fs::path& file, size_t index, std::string_view fireTimeIso) {
    JsonPtr root = Json::Parse(Files::Read(file).value_or(""));
    JsonPtr pending = root && root->IsObject() ? root->Get("pending") : nullptr;
    JsonPtr entry = pending && pending->IsArray() && index < pending->Count() ? pending->At(index) : nullptr;
    if (!entry || !entry->IsObject()) return false;
    auto text = [&entry](const char* key) {
        JsonPtr value = entry->Get(key);
        return value && value->IsString() ? value->String() : std::string();
    };
    // The game rewrites the list at every open and close: an entry that moved is not this timer's.
    if (text("fire_time_local") != fireTimeIso) return false;
    std::unique_ptr<DesktopBus> bus = DesktopBus::Connect();
    return bus && bus->Notify({.title = text("title"), .body = text("text")});
}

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
    if (!State().desktop) return;
    Desktop& desktop = *State().desktop;
    desktop.shown.clear();
    DesktopBus* bus = Bus();
    if (!bus) return;
    for (std::uint32_t id : desktop.shownIds) bus->CloseNotification(id);
    desktop.shownIds.clear();
    const fs::path file = File();
    if (file.empty() || !bus->HasServiceManager()) return;
    for (const std::string& timer : bus->Timers(TimerPrefix(file) + "-*")) bus->StopTimer(timer);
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
