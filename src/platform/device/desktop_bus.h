#pragma once
// The desktop's session bus, for what the game asks of the desktop beyond its window: showing a notification
// through the desktop's notification service, and leaving a timer with the player's own service manager that runs
// a program at a given time while the game is closed.
//
// Where there is no session bus, `Connect` gives none, and where nobody on the bus offers a service its calls do
// nothing and say so: the game then works without it. A call waits two seconds at most for its answer.
//
//     if (auto bus = DesktopBus::Connect()) bus->Notify({.title = "Come back!", .body = "Your spin is ready"});
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sd_bus;

class DesktopBus {
public:
    // Shown with the game's icon, the one its desktop entry names.
    struct Notice {
        std::string title, body;
    };
    struct Timer {
        std::string unit;      // the name, without ".timer": letters, digits and ":-_."
        std::string calendar;  // when, in local time: "2027-01-03 10:00:00"
        std::string description;
        std::vector<std::string> command;  // the program and its arguments, as they stand
    };

    // The application id under which the game's notifications and timers go.
    static constexpr const char* kAppId = "org.quibbo.Quibbo";

    // None when there is no session bus.
    static std::unique_ptr<DesktopBus> Connect();
    ~DesktopBus();

    // The desktop's id of the notice shown; none when no notification service took it.
    std::optional<std::uint32_t> Notify(const Notice& notice);
    void CloseNotification(std::uint32_t id);

    // True when the player's service manager is on the bus, to keep timers.
    bool HasServiceManager();
    // Starts a timer that runs its command once, at its time; the timer and its service go once it has run. False
    // when the service manager did not take it.
    bool StartTimer(const Timer& timer);
    // The timers loaded whose names match the pattern ("quibbo-reminder-*"), with ".timer".
    std::vector<std::string> Timers(const std::string& pattern);
    void StopTimer(const std::string& unit);

private:
    explicit DesktopBus(sd_bus* bus) : _bus(bus) {}
    sd_bus* _bus;
};
