#pragma once
// The information pages of the developer menu: the main page with the app's version and first launch, the
// device and graphics facts of "SYSTEM INFO" (with its "QUALITY" and "DEVICE ANALYSER" pages) and the build
// information of "BUILD INFO". Each text is read again whenever its page shows.
#include "core/device_helpers/device_analyser.h"
#include "devtools/info_pages/vorn_debug_menu_two_info_columns.h"

#include <memory>
#include <optional>

class VornDebugMenu_MainMenu : public VornDebugMenu {
public:
    explicit VornDebugMenu_MainMenu(std::string menuName);
    std::string GetDebugText();

private:
    std::string _stringBuilder;
};

class VornDebugMenu_SystemInfo : public VornDebugMenu_TwoInfoColumns {
public:
    explicit VornDebugMenu_SystemInfo(std::string menuName);
    static std::string GetLeftDebugText();
    static std::string GetRightDebugText();
    static std::string GetQualityOutput();
    // Rates the device on the first call; later calls show the same scores.
    std::string GetDeviceAnalyserOutput();

private:
    std::optional<DeviceAnalyser> analyser;
};

class VornDebugMenu_BuildInfo : public VornDebugMenu {
public:
    explicit VornDebugMenu_BuildInfo(std::string menuName);
    static std::string GetDebugText();
};
