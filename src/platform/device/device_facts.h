#pragma once
// What the game knows of the machine it runs on, for the developer pages and the device rating. Read once, then
// kept: none of it changes while the game runs.
#include <cstdint>
#include <filesystem>
#include <string>

// The first graphics card the kernel lists under its display folder (`/sys/class/drm`): its PCI vendor and device
// numbers, and the size of its own memory where its driver tells it. All 0 when there is none, as where the
// drawing is done in software.
struct GraphicsCardFacts {
    int vendorId = 0;
    int deviceId = 0;
    int memoryMegabytes = 0;

    static GraphicsCardFacts Read(const std::filesystem::path& displayFolder);
};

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
    GraphicsCardFacts graphicsCard;

    static const DeviceFacts& Get();
};
