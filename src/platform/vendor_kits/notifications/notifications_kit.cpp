#include "platform/vendor_kits/notifications/notifications_kit.h"

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/device/desktop_bus.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace NotificationsKit {
namespace {

// The session bus, reached from a thread of its own: each call waits for the desktop's answer, which a busy session
// may take most of a second to give, and no frame of the game may wait for that. The calls run one at a time, in the
// order they were asked for; what they leave (the bus, the ids of the notices shown) is the thread's alone.
class DesktopLink {
public:
    struct Side {
        std::unique_ptr<DesktopBus> bus;
        bool connectTried = false;
        std::vector<std::uint32_t> shownIds;

        // The bus, connected at the first need; none when there is no session bus.
        DesktopBus* Bus() {
            if (!connectTried) {
                connectTried = true;
                bus = DesktopBus::Connect();
                if (!bus) Log::Info("[NotificationsKit] No session bus: notifications stay in the game");
            }
            return bus.get();
        }
    };

    DesktopLink() : _thread([this] { Run(); }) {}
    // Runs what is still asked for, then lets the bus go.
    ~DesktopLink() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _thread.join();
    }
    DesktopLink(const DesktopLink&) = delete;
    DesktopLink& operator=(const DesktopLink&) = delete;

    void Post(std::function<void(Side&)> call) {
        {
            std::lock_guard lock(_mutex);
            _calls.push_back(std::move(call));
        }
        _wake.notify_all();
    }

    // Returns once every call asked for so far has run.
    void Wait() {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _calls.empty() && !_running; });
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return _stopping || !_calls.empty(); });
            if (_calls.empty()) return;
            std::function<void(Side&)> call = std::move(_calls.front());
            _calls.pop_front();
            _running = true;
            lock.unlock();
            call(_side);
            lock.lock();
            _running = false;
            _wake.notify_all();
        }
    }

    Side _side;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void(Side&)>> _calls;
    bool _running = false;
    bool _stopping = false;
    std::thread _thread;  // last: it starts once the rest is made
};

struct Desktop {
    fs::path notifier;
    std::vector<bool> shown;  // beside the pending list
    std::unique_ptr<DesktopLink> link = std::make_unique<DesktopLink>();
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
        desktop.link->Post([notice = DesktopBus::Notice{.title = n.title, .body = n.text}](DesktopLink::Side& side) {
            if (DesktopBus* bus = side.Bus())
                if (std::optional<std::uint32_t> id = bus->Notify(notice)) side.shownIds.push_back(*id);
        });
    }
}

void LeaveTimers(DateTime nowLocal) {
    if (!State().desktop || State().pending.empty()) return;
    const fs::path file = File();
    if (file.empty() || !PlainArgument(file.string()) || !PlainArgument(State().desktop->notifier.string())) return;
    const std::string prefix = TimerPrefix(file);
    std::vector<DesktopBus::Timer> timers;
    for (size_t i = 0; i < State().pending.size(); ++i) {
        const DateTime at = State().pending[i].fireTimeLocal;
        if (at <= nowLocal) continue;
        timers.push_back(
            {.unit = fmt::format("{}-{}", prefix, i),
             .calendar = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", at.Year(), at.Month(), at.Day(), at.Hour(),
                                     at.Minute(), at.Second()),
             .description = "A reminder of Quibbo",
             .command = {State().desktop->notifier.string(), file.string(), std::to_string(i), at.ToIso()}});
    }
    DesktopLink& link = *State().desktop->link;
    link.Post([timers = std::move(timers)](DesktopLink::Side& side) {
        DesktopBus* bus = side.Bus();
        if (!bus || !bus->HasServiceManager()) return;
        for (const DesktopBus::Timer& timer : timers) bus->StartTimer(timer);
    });
    // The game is ending: the timers are left before it does.
    link.Wait();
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
    const fs::path file = File();
    const std::string timers = file.empty() ? std::string() : TimerPrefix(file) + "-*";
    desktop.link->Post([timers](DesktopLink::Side& side) {
        DesktopBus* bus = side.Bus();
        if (!bus) return;
        for (std::uint32_t id : side.shownIds) bus->CloseNotification(id);
        side.shownIds.clear();
        if (timers.empty() || !bus->HasServiceManager()) return;
        for (const std::string& timer : bus->Timers(timers)) bus->StopTimer(timer);
    });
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

void WaitForDesktop() {
    if (State().desktop) State().desktop->link->Wait();
}

void Reset() {
    State() = KitState{};
}

}  // namespace NotificationsKit
