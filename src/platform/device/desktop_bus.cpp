/*
 * Talks to two services on the user's bus through sd-bus: the desktop's notifications, and the
 * systemd user manager, where it starts, lists and stops timers. `Connect` yields an object only
 * after the bus has answered a first call, and that object then owns the connection. Calls block
 * until a reply, an error or the timeout. A negative result is a failure, which the methods turn
 * into an empty result, false or a log line.
 */
#include "platform/device/desktop_bus.h"

#include "platform/base/log.h"

#include <systemd/sd-bus.h>

#include <cstring>

namespace {

constexpr std::uint64_t kCallTimeoutMicroseconds = 2'000'000;
constexpr const char* kNotifications = "org.freedesktop.Notifications";
constexpr const char* kNotificationsPath = "/org/freedesktop/Notifications";
constexpr const char* kManager = "org.freedesktop.systemd1";
constexpr const char* kManagerPath = "/org/freedesktop/systemd1";
constexpr const char* kManagerInterface = "org.freedesktop.systemd1.Manager";

// An sd-bus message or error that is let go however the call ends.
struct Message {
    sd_bus_message* m = nullptr;
    ~Message() { sd_bus_message_unref(m); }
};
struct Error {
    sd_bus_error e = SD_BUS_ERROR_NULL;
    ~Error() { sd_bus_error_free(&e); }
    // sd-bus returns a negated errno; its text serves when no error message was filled in, such as
    // after a failed read of a reply.
    const char* What(int code) const { return e.message ? e.message : strerror(-code); }
};

// Appends one (sv) pair of a unit's properties, whose value is a single basic value.
template <typename Value>
int AppendProperty(sd_bus_message* m, const char* name, const char* type, Value value) {
    // The first failure leaves `r` negative and skips all that follows.
    // `sd_bus_message_append_basic` takes a string itself but a pointer to a number or boolean, so
    // callers pass "oneshot" but `&accuracy`.
    int r = sd_bus_message_open_container(m, 'r', "sv");
    if (r >= 0) r = sd_bus_message_append(m, "s", name);
    if (r >= 0) r = sd_bus_message_open_container(m, 'v', type);
    if (r >= 0) r = sd_bus_message_append_basic(m, type[0], value);
    if (r >= 0) r = sd_bus_message_close_container(m);
    if (r >= 0) r = sd_bus_message_close_container(m);
    return r;
}

int AppendCommand(sd_bus_message* m, const std::vector<std::string>& command) {
    // ExecStart is a list of (path, argv, ignore failure).
    int r = sd_bus_message_open_container(m, 'r', "sv");
    if (r >= 0) r = sd_bus_message_append(m, "s", "ExecStart");
    if (r >= 0) r = sd_bus_message_open_container(m, 'v', "a(sasb)");
    if (r >= 0) r = sd_bus_message_open_container(m, 'a', "(sasb)");
    if (r >= 0) r = sd_bus_message_open_container(m, 'r', "sasb");
    // The path is followed by the whole command, since argv includes the program itself: {"prog",
    // "-x"} becomes "prog", ["prog", "-x"], false. `front` needs a command that is not empty,
    // which `StartTimer` checks.
    if (r >= 0) r = sd_bus_message_append(m, "s", command.front().c_str());
    if (r >= 0) r = sd_bus_message_open_container(m, 'a', "s");
    for (const std::string& argument : command)
        if (r >= 0) r = sd_bus_message_append(m, "s", argument.c_str());
    if (r >= 0) r = sd_bus_message_close_container(m);
    if (r >= 0) r = sd_bus_message_append(m, "b", 0);
    // Still open, from the inside: the (sasb) struct, its array, the variant and the (sv) pair.
    for (int level = 0; level < 4 && r >= 0; ++level) r = sd_bus_message_close_container(m);
    return r;
}

}  // namespace

std::unique_ptr<DesktopBus> DesktopBus::Connect() {
    sd_bus* bus = nullptr;
    if (sd_bus_open_user(&bus) < 0) return nullptr;
    sd_bus_set_method_call_timeout(bus, kCallTimeoutMicroseconds);
    // Opening only sets the connection up: a bus that is named but not there shows at the first call.
    Message reply;
    Error error;
    if (sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId",
                           &error.e, &reply.m, "") < 0) {
        // No `DesktopBus` owns the connection yet, so it is let go by hand.
        sd_bus_flush_close_unref(bus);
        return nullptr;
    }
    return std::unique_ptr<DesktopBus>(new DesktopBus(bus));
}

DesktopBus::~DesktopBus() {
    sd_bus_flush_close_unref(_bus);
}

// In the argument list, 0u replaces no earlier notice, 0 and 1 are the lengths of the actions and
// the hints, and -1 leaves the display time to the desktop. The id that comes back is what
// `CloseNotification` takes.
std::optional<std::uint32_t> DesktopBus::Notify(const Notice& notice) {
    Message reply;
    Error error;
    // Notify(app name, replaces id, icon, summary, body, actions, hints, timeout): the hint names the desktop entry,
    // so that the desktop shows the notice as the game's and may group it with the game's window.
    int r = sd_bus_call_method(_bus, kNotifications, kNotificationsPath, kNotifications, "Notify", &error.e, &reply.m,
                               "susssasa{sv}i", "Quibbo", 0u, kAppId, notice.title.c_str(), notice.body.c_str(), 0, 1,
                               "desktop-entry", "s", kAppId, -1);
    std::uint32_t id = 0;
    if (r >= 0) r = sd_bus_message_read(reply.m, "u", &id);
    if (r < 0) {
        Log::Warning("[DesktopBus] The desktop did not show a notification: {}", error.What(r));
        return std::nullopt;
    }
    return id;
}

void DesktopBus::CloseNotification(std::uint32_t id) {
    Error error;
    sd_bus_call_method(_bus, kNotifications, kNotificationsPath, kNotifications, "CloseNotification", &error.e, nullptr,
                       "u", id);
}

// Asks the bus itself whether the name has an owner, which does not start the manager. A failed
// call counts as no manager.
bool DesktopBus::HasServiceManager() {
    Message reply;
    Error error;
    int has = 0;
    if (sd_bus_call_method(_bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                           "NameHasOwner", &error.e, &reply.m, "s", kManager) < 0 ||
        sd_bus_message_read(reply.m, "b", &has) < 0)
        return false;
    return has != 0;
}

bool DesktopBus::StartTimer(const Timer& timer) {
    if (timer.command.empty()) return false;
    // A timer starts the service of the same name by default, so both units share the stem: "tea"
    // gives "tea.timer" and "tea.service".
    const std::string timerUnit = timer.unit + ".timer", serviceUnit = timer.unit + ".service";
    Message call;
    int r =
        sd_bus_message_new_method_call(_bus, &call.m, kManager, kManagerPath, kManagerInterface, "StartTransientUnit");
    // StartTransientUnit(name, mode, properties, auxiliary units): the timer, and the service it starts.
    if (r >= 0) r = sd_bus_message_append(call.m, "ss", timerUnit.c_str(), "fail");
    if (r >= 0) r = sd_bus_message_open_container(call.m, 'a', "(sv)");
    if (r >= 0) r = AppendProperty(call.m, "Description", "s", timer.description.c_str());
    if (r >= 0)
        r = sd_bus_message_append(call.m, "(sv)", "TimersCalendar", "a(ss)", 1, "OnCalendar", timer.calendar.c_str());
    // With this off, systemd unloads the timer once it has elapsed and has no next time, instead
    // of keeping it loaded.
    int no = 0;
    if (r >= 0) r = AppendProperty(call.m, "RemainAfterElapse", "b", &no);
    // One second, in microseconds; systemd's default lets a timer fire up to a minute late.
    std::uint64_t accuracy = 1'000'000;
    if (r >= 0) r = AppendProperty(call.m, "AccuracyUSec", "t", &accuracy);
    if (r >= 0) r = sd_bus_message_close_container(call.m);
    if (r >= 0) r = sd_bus_message_open_container(call.m, 'a', "(sa(sv))");
    if (r >= 0) r = sd_bus_message_open_container(call.m, 'r', "sa(sv)");
    if (r >= 0) r = sd_bus_message_append(call.m, "s", serviceUnit.c_str());
    if (r >= 0) r = sd_bus_message_open_container(call.m, 'a', "(sv)");
    if (r >= 0) r = AppendProperty(call.m, "Description", "s", timer.description.c_str());
    if (r >= 0) r = AppendProperty(call.m, "Type", "s", "oneshot");
    if (r >= 0) r = AppendCommand(call.m, timer.command);
    // Closes the service's property list, its struct and the list of auxiliary units.
    for (int level = 0; level < 3 && r >= 0; ++level) r = sd_bus_message_close_container(call.m);
    Message reply;
    Error error;
    if (r >= 0) r = sd_bus_call(_bus, call.m, kCallTimeoutMicroseconds, &error.e, &reply.m);
    if (r < 0) Log::Warning("[DesktopBus] No timer {} was left: {}", timerUnit, error.What(r));
    return r >= 0;
}

// The names come back with their suffix, so they can go straight to `StopTimer`, which adds none.
// The empty list of states filters nothing. A failed call gives an empty list.
std::vector<std::string> DesktopBus::Timers(const std::string& pattern) {
    std::vector<std::string> units;
    Message reply;
    Error error;
    const std::string timers = pattern + ".timer";
    // ListUnitsByPatterns(states, patterns) answers a(ssssssouso), the name first.
    int r = sd_bus_call_method(_bus, kManager, kManagerPath, kManagerInterface, "ListUnitsByPatterns", &error.e,
                               &reply.m, "asas", 0, 1, timers.c_str());
    if (r >= 0) r = sd_bus_message_enter_container(reply.m, 'a', "(ssssssouso)");
    // Reading gives 0 at the end of the array and a negative number on failure; either ends the
    // loop.
    while (r > 0) {
        const char *name = nullptr, *description, *load, *active, *sub, *follows, *path, *jobType, *jobPath;
        std::uint32_t job = 0;
        r = sd_bus_message_read(reply.m, "(ssssssouso)", &name, &description, &load, &active, &sub, &follows, &path,
                                &job, &jobType, &jobPath);
        if (r > 0) units.emplace_back(name);
    }
    return units;
}

void DesktopBus::StopTimer(const std::string& unit) {
    Message reply;
    Error error;
    int r = sd_bus_call_method(_bus, kManager, kManagerPath, kManagerInterface, "StopUnit", &error.e, &reply.m, "ss",
                               unit.c_str(), "replace");
    if (r < 0) Log::Warning("[DesktopBus] The timer {} could not be stopped: {}", unit, error.What(r));
}
