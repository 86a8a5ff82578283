#pragma once
// What the game knows of the machine it runs on, for the developer pages and the device rating. Read once, then
// kept: none of it changes while the game runs.
#include <cstdint>
#include <string>

struct DeviceFacts {
    std::string operatingSystem;  // "Linux 6.1.0-18-amd64 (Debian GNU/Linux 12 (bookworm))"
    std::string platform;         // "Linux"
    // A desktop has no model number; the maker's product name stands in when the system tells it, else "Desktop".
    std::string model;
    std::string name;  // the machine's host name
    std::string type;  // "Desktop"
    std::string processorType;
    int processorCount = 0;
    int systemMemoryMegabytes = 0;

    static const DeviceFacts& Get();
};
