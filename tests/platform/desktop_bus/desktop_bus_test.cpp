/*
 * Runs the notifications kit against a real but private session bus and reads what reached it from
 * a record file. The fixture starts a bus daemon, publishes its address in the environment and
 * gives the kit a file in a temporary folder; each test then starts the recorder, which answers as
 * the desktop. Calls to the kit may be carried out later on its own thread, so a test calls
 * WaitForDesktop before it reads the lines they leave.
 */
#include "platform/base/date_time.h"
#include "platform/files/files.h"
#include "platform/vendor_kits/notifications/notifications_kit.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The kit is told the current time in each call, so tests let hours pass by handing in a later
// moment.
const DateTime kNow = *DateTime::ParseIso("2027-01-01T12:00:00");

// Starts a program without waiting for it; the caller has to reap the child. If out is given, it
// becomes the child's standard output.
pid_t Start(const std::vector<std::string>& command, int out = -1) {
    pid_t child = fork();
    if (child == 0) {
        if (out >= 0) dup2(out, STDOUT_FILENO);
        std::vector<char*> argv;
        // The pointers lead into command's own strings, which live until execv replaces the
        // process. The list must end in a null pointer.
        for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv failed. _exit leaves out the exit handlers and buffered output
        // that the child inherited from the test process.
        _exit(127);
    }
    return child;
}

// Gives the program's exit code, 127 if it could not be started, or -1 if a signal ended it.
int RunToEnd(const std::vector<std::string>& command) {
    int status = 0;
    waitpid(Start(command), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Stop(pid_t& child) {
    // More than a shortcut: kill with 0 or -1 would signal the whole process group or every
    // process it may reach.
    if (child <= 0) return;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    child = -1;
}

// A session bus of the test's own, and on it the recorder that stands for the desktop.
class DesktopBusTest : public testing::Test {
protected:
    void SetUp() override {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        // The daemon prints its address to descriptor 1, which Start has turned into the writing
        // end of the pipe.
        _daemon = Start({"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=1"}, ends[1]);
        // While the test held this end open, the read below would wait forever if the daemon died
        // without printing a line.
        close(ends[1]);
        std::string address;
        char c = 0;
        while (read(ends[0], &c, 1) == 1 && c != '\n') address += c;
        close(ends[0]);
        ASSERT_FALSE(address.empty()) << "dbus-daemon gave no address";
        // Set before anything else is started, so that the recorder and the notifier inherit it.
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        NotificationsKit::Reset();
        NotificationsKit::SetFile(_folder / "notifications.json");
    }
    void TearDown() override {
        // The kit lets go first, then the recorder stops, and the bus they both use goes last.
        NotificationsKit::Reset();
        Stop(_recorder);
        Stop(_daemon);
    }

    void StartRecorder(bool manager = true, bool slow = false) {
        std::vector<std::string> command{RECORDER, Record().string()};
        if (!manager) command.emplace_back("--no-manager");
        if (slow) command.emplace_back("--slow");
        _recorder = Start(command);
        // Waits up to 200 times 10 ms, two seconds in all. The recorder writes "ready" only once
        // it holds its names, so no later call can come too early.
        for (int i = 0; i < 200 && Calls().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(Calls(), std::vector<std::string>{"ready"});
    }

    fs::path Record() const { return _folder / "record.txt"; }
    // The calls the desktop received, one a line, after its "ready".
    std::vector<std::string> Calls() const {
        std::vector<std::string> lines;
        // A record that does not exist yet reads as empty text and gives no lines, which is what
        // the wait in StartRecorder polls for.
        std::istringstream in(Files::Read(Record()).value_or(""));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    TempFolder _folder;
    // -1 means not running; Stop does nothing then, so a test that starts no recorder is torn down
    // all the same.
    pid_t _daemon = -1, _recorder = -1;
};

NotificationsKit::Notification Reminder(const char* title, DateTime at) {
    return {.title = title, .text = std::string(title) + " now", .fireTimeLocal = at, .data = title};
}

TEST_F(DesktopBusTest, AReminderDueWhileTheGameHasNoFocusIsShownOnceAndClosedAtTheNextOpen) {
    StartRecorder();
    NotificationsKit::UseDesktop(NOTIFIER);
    NotificationsKit::Post(Reminder("Spin", kNow + TimeSpan::FromHours(1)));
    NotificationsKit::ShowDue(kNow, false);
    NotificationsKit::ShowDue(kNow + TimeSpan::FromHours(2), true);
    NotificationsKit::WaitForDesktop();
    // The one line is the recorder's "ready".
    EXPECT_EQ(Calls().size(), 1u) << "nothing before its time, and nothing while the game has focus";

    // The second call, an hour later, must not show the reminder again. CancelAll then closes it
    // under id 1, the number the recorder gave in its answer.
    NotificationsKit::ShowDue(kNow + TimeSpan::FromHours(2), false);
    NotificationsKit::ShowDue(kNow + TimeSpan::FromHours(3), false);
    NotificationsKit::CancelAll();
    NotificationsKit::WaitForDesktop();
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"ready", "Notify\tSpin\tSpin now\torg.quibbo.Quibbo\torg.quibbo.Quibbo",
                                        "CloseNotification\t1"}));
}

TEST_F(DesktopBusTest, AtQuitEachReminderToComeBecomesATimerThatShowsItAndTheNextOpenStopsThem) {
    StartRecorder();
    NotificationsKit::UseDesktop(NOTIFIER);
    const DateTime sunday = *DateTime::ParseIso("2027-01-03T10:00:00");
    NotificationsKit::Post(Reminder("Gone", kNow - TimeSpan::FromMinutes(1)));
    NotificationsKit::Post(Reminder("Sunday", sunday));
    NotificationsKit::LeaveTimers(kNow);
    // Read without WaitForDesktop: LeaveTimers has to be done with its calls when it returns, as
    // the game is about to quit.
    std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 2u) << "a reminder whose time has passed gets no timer";
    std::vector<std::string> fields;
    std::istringstream line(calls[1]);
    for (std::string field; std::getline(line, field, '\t');) fields.push_back(field);
    // Four fixed fields and the four words of the notifier's command.
    ASSERT_EQ(fields.size(), 8u) << calls[1];
    EXPECT_EQ(fields[0], "StartTransientUnit");
    EXPECT_TRUE(fields[1].starts_with("quibbo-reminder-") && fields[1].ends_with("-1.timer")) << fields[1];
    EXPECT_EQ(fields[2], "2027-01-03 10:00:00");
    // Timer and service share a name: the six characters of ".timer" are cut off and ".service" is
    // put in their place.
    EXPECT_EQ(fields[3], fields[1].substr(0, fields[1].size() - 6) + ".service");
    const std::vector<std::string> command(fields.begin() + 4, fields.end());
    EXPECT_EQ(command,
              (std::vector<std::string>{NOTIFIER, (_folder / "notifications.json").string(), "1", sunday.ToIso()}));

    // The service manager runs the notifier at the time; one whose reminder has since changed shows nothing.
    EXPECT_EQ(RunToEnd(command), 0);
    // The notifier is given a number and a time and shows the reminder only if both still fit.
    // Here the time is wrong, and in the next line no reminder has the number 7.
    EXPECT_EQ(RunToEnd({NOTIFIER, command[1], "1", kNow.ToIso()}), 1);
    EXPECT_EQ(RunToEnd({NOTIFIER, command[1], "7", sunday.ToIso()}), 1);
    EXPECT_EQ(Calls().back(), "Notify\tSunday\tSunday now\torg.quibbo.Quibbo\torg.quibbo.Quibbo");

    // The next launch of the game cancels everything, the timers with it.
    NotificationsKit::Reset();
    // The same file as before, so the kit finds what a new process would find.
    NotificationsKit::SetFile(_folder / "notifications.json");
    NotificationsKit::UseDesktop(NOTIFIER);
    NotificationsKit::CancelAll();
    NotificationsKit::WaitForDesktop();
    EXPECT_EQ(Calls().back(), "StopUnit\t" + fields[1]);
    const size_t before = Calls().size();
    NotificationsKit::CancelAll();
    NotificationsKit::WaitForDesktop();
    EXPECT_EQ(Calls().size(), before) << "nothing is left to stop";
}

TEST_F(DesktopBusTest, WithoutABusAServiceManagerOrTheDesktopTurnedOnNothingIsLeftAndNothingFails) {
    StartRecorder(false);
    // UseDesktop has not been called yet, so neither ShowDue nor LeaveTimers may reach the bus.
    NotificationsKit::Post(Reminder("Off", kNow + TimeSpan::FromHours(1)));
    NotificationsKit::ShowDue(kNow + TimeSpan::FromHours(2), false);
    NotificationsKit::LeaveTimers(kNow);
    EXPECT_EQ(Calls().size(), 1u) << "the game's desktop link is off in tests and the driver";

    NotificationsKit::UseDesktop(NOTIFIER);
    NotificationsKit::LeaveTimers(kNow);
    EXPECT_EQ(Calls().size(), 1u) << "no service manager: no timer";
    // "Off" is still shown here, so the earlier ShowDue with the link turned off did not use it
    // up.
    NotificationsKit::ShowDue(kNow + TimeSpan::FromHours(2), false);
    NotificationsKit::WaitForDesktop();
    EXPECT_EQ(Calls().size(), 2u) << "the notification service is there all the same";

    // No session bus at all.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (_folder / "no-bus").string()).c_str(), 1);
    // The address now names a socket that does not exist. The recorder is still on the old bus, so
    // its count has to stay at 2, and CancelAll must empty the list without any desktop.
    NotificationsKit::Reset();
    NotificationsKit::SetFile(_folder / "notifications.json");
    NotificationsKit::UseDesktop(NOTIFIER);
    NotificationsKit::Post(Reminder("Nobody", kNow + TimeSpan::FromHours(1)));
    NotificationsKit::ShowDue(kNow + TimeSpan::FromHours(2), false);
    NotificationsKit::LeaveTimers(kNow);
    NotificationsKit::CancelAll();
    NotificationsKit::WaitForDesktop();
    EXPECT_EQ(Calls().size(), 2u);
    EXPECT_TRUE(NotificationsKit::Pending().empty());
}

// A busy desktop may take most of a second over each answer: the game asks from a thread of the kit's own, so no
// frame waits for it, and the calls still reach the desktop one after another in the order they were made.
TEST_F(DesktopBusTest, NoFrameWaitsForASlowDesktop) {
    StartRecorder(true, true);
    NotificationsKit::UseDesktop(NOTIFIER);
    NotificationsKit::Post(Reminder("Spin", kNow));
    NotificationsKit::Post(Reminder("Deal", kNow));
    const auto start = std::chrono::steady_clock::now();
    NotificationsKit::ShowDue(kNow, false);
    NotificationsKit::CancelAll();
    const auto asked = std::chrono::steady_clock::now() - start;
    // The slow recorder sleeps 500 ms over each call, so waiting for even one answer would break
    // this limit; the four calls together take about two seconds.
    EXPECT_LT(asked, std::chrono::milliseconds(250));
    NotificationsKit::WaitForDesktop();
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"ready", "Notify\tSpin\tSpin now\torg.quibbo.Quibbo\torg.quibbo.Quibbo",
                                        "Notify\tDeal\tDeal now\torg.quibbo.Quibbo\torg.quibbo.Quibbo",
                                        "CloseNotification\t1", "CloseNotification\t2"}));
}

TEST_F(DesktopBusTest, AFolderWhosePathTheServiceManagerWouldExpandGetsNoTimer) {
    StartRecorder();
    NotificationsKit::UseDesktop(NOTIFIER);
    // systemd expands both $ and % in a unit's command line, so the notifier would be handed
    // another path than the one meant.
    for (const char* name : {"$HOME", "100%"}) {
        fs::create_directories(_folder / name);
        NotificationsKit::SetFile(_folder / name / "notifications.json");
        NotificationsKit::Post(Reminder("Later", kNow + TimeSpan::FromHours(1)));
        NotificationsKit::LeaveTimers(kNow);
        EXPECT_EQ(Calls().size(), 1u) << name;
        // Drops the reminder before the kit moves on to the next folder.
        NotificationsKit::CancelAll();
    }
}

}  // namespace
