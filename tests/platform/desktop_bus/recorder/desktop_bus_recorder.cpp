// Stands for the desktop on a test's own session bus: its notification service and the player's service manager,
// as much of each as the game calls. Every call is written to the record file as one line of tab-separated fields,
// and "ready" once both names are taken:
//
//   desktop-bus-recorder RECORD_FILE [--no-manager] [--slow]
//
//   Notify <summary> <body> <icon> <desktop-entry>       answered with ids from 1 up
//   CloseNotification <id>
//   StartTransientUnit <timer> <OnCalendar> <service> <ExecStart arguments...>
//   StopUnit <name>
//
// With --slow it takes half a second over each call it records before it answers, as a busy desktop may. It runs
// until SIGTERM.
#include <systemd/sd-bus.h>

#include <fnmatch.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

FILE* gRecord = nullptr;
std::uint32_t gNextId = 1;
std::map<std::string, std::string> gTimers;  // the timers started and not stopped, with their descriptions
bool gSlow = false;

// The flush lets the test read the line while the recorder is still running. Handlers record
// before they reply, so the sleep holds back the answer, and a caller that has its answer finds
// the line already in the file. "ready" is not delayed.
void Record(const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) std::fprintf(gRecord, "%s%s", i ? "\t" : "", fields[i].c_str());
    std::fputc('\n', gRecord);
    std::fflush(gRecord);
    if (gSlow && fields.front() != "ready") std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

int Notify(sd_bus_message* m, void*, sd_bus_error*) {
    const char *app, *icon, *summary, *body;
    std::uint32_t replaces = 0;
    int r = sd_bus_message_read(m, "susss", &app, &replaces, &icon, &summary, &body);
    // A message is read strictly in order, so the list of actions has to be stepped over to reach
    // the hints. The timeout at the end is left unread.
    if (r >= 0) r = sd_bus_message_skip(m, "as");
    std::string entry;
    if (r >= 0) r = sd_bus_message_enter_container(m, 'a', "{sv}");
    while (r > 0) {
        // Gives 0 after the last hint and a negative number on an error; both end the loop, and r
        // tells them apart below.
        r = sd_bus_message_enter_container(m, 'e', "sv");
        if (r <= 0) break;
        const char* key;
        sd_bus_message_read(m, "s", &key);
        const char* contents = nullptr;
        // Looks at the type inside the variant before reading it. Anything but a string is skipped
        // whole, which keeps the reading position right for the next hint.
        sd_bus_message_peek_type(m, nullptr, &contents);
        if (std::strcmp(key, "desktop-entry") == 0 && contents && std::strcmp(contents, "s") == 0) {
            const char* value;
            sd_bus_message_read(m, "v", "s", &value);
            entry = value;
        } else {
            sd_bus_message_skip(m, "v");
        }
        sd_bus_message_exit_container(m);
    }
    if (r < 0) return r;
    // The order differs from the message, where the icon comes first. The application's name and
    // the id to replace are read but not recorded, and each call is answered with a new id.
    Record({"Notify", summary, body, icon, entry});
    return sd_bus_reply_method_return(m, "u", gNextId++);
}

int CloseNotification(sd_bus_message* m, void*, sd_bus_error*) {
    std::uint32_t id = 0;
    int r = sd_bus_message_read(m, "u", &id);
    if (r < 0) return r;
    Record({"CloseNotification", std::to_string(id)});
    return sd_bus_reply_method_return(m, "");
}

// Not recorded, so a client that asks for it does not disturb the line counts in the tests.
int ServerInformation(sd_bus_message* m, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(m, "ssss", "recorder", "test", "1", "1.2");
}

// Reads a unit's a(sv), keeping the calendar and the command, and skipping the rest.
int ReadProperties(sd_bus_message* m, std::string& calendar, std::vector<std::string>& command) {
    // The two results are written only when their property turns up, so a caller may pass the same
    // pair for several units in turn.
    int r = sd_bus_message_enter_container(m, 'a', "(sv)");
    while (r > 0) {
        r = sd_bus_message_enter_container(m, 'r', "sv");
        if (r <= 0) break;
        const char* name;
        sd_bus_message_read(m, "s", &name);
        if (std::strcmp(name, "TimersCalendar") == 0) {
            // Each container entered, here the variant and the array in it, must be left again in
            // reverse order before the property itself can be left. If there are several calendar
            // entries, the last one wins.
            sd_bus_message_enter_container(m, 'v', "a(ss)");
            sd_bus_message_enter_container(m, 'a', "(ss)");
            const char *base, *value;
            while (sd_bus_message_read(m, "(ss)", &base, &value) > 0) calendar = value;
            sd_bus_message_exit_container(m);
            sd_bus_message_exit_container(m);
        } else if (std::strcmp(name, "ExecStart") == 0) {
            sd_bus_message_enter_container(m, 'v', "a(sasb)");
            sd_bus_message_enter_container(m, 'a', "(sasb)");
            sd_bus_message_enter_container(m, 'r', "sasb");
            const char* path;
            char** argv = nullptr;
            int ignore = 0;
            sd_bus_message_read(m, "s", &path);
            // Unlike the strings from sd_bus_message_read, which belong to the message, this list
            // and its strings are the caller's to free. It may be null when empty.
            sd_bus_message_read_strv(m, &argv);
            sd_bus_message_read(m, "b", &ignore);
            for (char** a = argv; a && *a; ++a) {
                command.emplace_back(*a);
                std::free(*a);
            }
            std::free(argv);
            sd_bus_message_exit_container(m);
            sd_bus_message_exit_container(m);
            sd_bus_message_exit_container(m);
        } else {
            sd_bus_message_skip(m, "v");
        }
        // A positive result takes the loop on to the next property.
        r = sd_bus_message_exit_container(m);
    }
    if (r < 0) return r;
    return sd_bus_message_exit_container(m);
}

int StartTransientUnit(sd_bus_message* m, void*, sd_bus_error*) {
    const char *name, *mode;
    std::string calendar, service;
    std::vector<std::string> command;
    int r = sd_bus_message_read(m, "ss", &name, &mode);
    // The timer's own properties give the calendar; the command comes from the service in the list
    // of auxiliary units that follows. Both go through the same two variables, and one line is
    // written for the pair.
    if (r >= 0) r = ReadProperties(m, calendar, command);
    if (r >= 0) r = sd_bus_message_enter_container(m, 'a', "(sa(sv))");
    while (r > 0) {
        r = sd_bus_message_enter_container(m, 'r', "sa(sv)");
        if (r <= 0) break;
        const char* auxiliary;
        sd_bus_message_read(m, "s", &auxiliary);
        service = auxiliary;
        r = ReadProperties(m, calendar, command);
        if (r >= 0) r = sd_bus_message_exit_container(m);
    }
    if (r < 0) return r;
    std::vector<std::string> fields{"StartTransientUnit", name, calendar, service};
    fields.insert(fields.end(), command.begin(), command.end());
    Record(fields);
    // Kept so that ListUnitsByPatterns can find the timer until StopUnit takes it away.
    gTimers[name] = calendar;
    return sd_bus_reply_method_return(m, "o", "/org/freedesktop/systemd1/job/1");
}

// Leaves no line in the record. The wanted states are read only to get to the patterns behind
// them, and each timer is reported as loaded and active.
int ListUnitsByPatterns(sd_bus_message* m, void*, sd_bus_error*) {
    char **states = nullptr, **patterns = nullptr;
    int r = sd_bus_message_read_strv(m, &states);
    if (r >= 0) r = sd_bus_message_read_strv(m, &patterns);
    sd_bus_message* reply = nullptr;
    if (r >= 0) r = sd_bus_message_new_method_return(m, &reply);
    if (r >= 0) r = sd_bus_message_open_container(reply, 'a', "(ssssssouso)");
    for (const auto& [unit, calendar] : gTimers) {
        bool matches = false;
        // Patterns are shell wildcards, and a timer that fits several of them is still listed
        // once.
        for (char** p = patterns; p && *p; ++p) matches = matches || fnmatch(*p, unit.c_str(), 0) == 0;
        if (matches && r >= 0)
            r = sd_bus_message_append(reply, "(ssssssouso)", unit.c_str(), "", "loaded", "active", "waiting", "",
                                      "/org/freedesktop/systemd1/unit/x", 0u, "", "/");
    }
    if (r >= 0) r = sd_bus_message_close_container(reply);
    // Without a bus given, the reply goes out on the one its message belongs to. Sending does not
    // take over this function's reference, which is dropped next.
    if (r >= 0) r = sd_bus_send(nullptr, reply, nullptr);
    sd_bus_message_unref(reply);
    for (char** list : {states, patterns}) {
        for (char** p = list; p && *p; ++p) std::free(*p);
        std::free(list);
    }
    return r;
}

int StopUnit(sd_bus_message* m, void*, sd_bus_error*) {
    const char *name, *mode;
    int r = sd_bus_message_read(m, "ss", &name, &mode);
    if (r < 0) return r;
    Record({"StopUnit", name});
    // Runs after the line is written; a name that is not in the map changes nothing.
    gTimers.erase(name);
    return sd_bus_reply_method_return(m, "o", "/org/freedesktop/systemd1/job/2");
}

// The signatures must agree with what the handlers read and answer. sd-bus keeps a pointer to the
// table and does not copy it, so it has to outlive the connection.
const sd_bus_vtable kNotifications[] = {
    SD_BUS_VTABLE_START(0), SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", Notify, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("CloseNotification", "u", "", CloseNotification, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("GetServerInformation", "", "ssss", ServerInformation, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END};

const sd_bus_vtable kManager[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("StartTransientUnit", "ssa(sv)a(sa(sv))", "o", StartTransientUnit, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("ListUnitsByPatterns", "asas", "a(ssssssouso)", ListUnitsByPatterns, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("StopUnit", "ss", "o", StopUnit, SD_BUS_VTABLE_UNPRIVILEGED), SD_BUS_VTABLE_END};

// A type that a signal handler may write while the main loop reads it.
volatile sig_atomic_t gStop = 0;

}  // namespace

// Exits with 2 if no record file is named, 1 if the file or the bus fails, and 0 after SIGTERM.
int main(int argc, char** argv) {
    if (argc < 2) return 2;
    bool manager = true;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-manager") == 0) manager = false;
        if (std::strcmp(argv[i], "--slow") == 0) gSlow = true;
    }
    gRecord = std::fopen(argv[1], "a");
    sd_bus* bus = nullptr;
    if (!gRecord || sd_bus_open_user(&bus) < 0) return 1;
    // The object is in place before its name is taken, so whoever sees the name can call the
    // methods at once.
    if (sd_bus_add_object_vtable(bus, nullptr, "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                 kNotifications, nullptr) < 0 ||
        sd_bus_request_name(bus, "org.freedesktop.Notifications", 0) < 0)
        return 1;
    // With --no-manager the name stays without an owner, and calls to the service manager fail as
    // on a system that has none.
    if (manager && (sd_bus_add_object_vtable(bus, nullptr, "/org/freedesktop/systemd1",
                                             "org.freedesktop.systemd1.Manager", kManager, nullptr) < 0 ||
                    sd_bus_request_name(bus, "org.freedesktop.systemd1", 0) < 0))
        return 1;
    // Set before "ready" is written, so a test that has seen that line can already stop the
    // recorder in the orderly way.
    signal(SIGTERM, [](int) { gStop = 1; });
    Record({"ready"});
    while (!gStop) {
        int r = sd_bus_process(bus, nullptr);
        if (r < 0) return 1;
        // Waits only when there was nothing to handle, and at most 100,000 microseconds. A signal
        // that lands just before the wait is therefore noticed within about a tenth of a second.
        if (r == 0) sd_bus_wait(bus, 100'000);
    }
    // Sends the replies that are still queued before the connection closes.
    sd_bus_flush_close_unref(bus);
    return 0;
}
