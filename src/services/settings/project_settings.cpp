#include "services/settings/project_settings.h"

#include "core/utilities/utils.h"
#include "platform/device/screen_sleep.h"
#include "platform/input/input.h"

std::function<void(std::string_view url)> ProjectSettings::OpenUrlFunction() {
    return [](std::string_view url) { Utils::OpenURLWithPinPadIfChild(url); };
}

void ProjectSettings::Init() {
    // The frame rate is the window's: it presents at the display's pace and draws nothing while nothing moves.
    // Numbers and dates are written by the one locale-free formatter, whatever the device's culture.
    ScreenSleep::SetTimeout(ScreenSleep::NEVER_SLEEP);
    // The window runs as a window on every desktop.
    // The links of texts open through OpenUrlFunction; the app hands it to the screens layer's link handler.
    Input::SetMultiTouch(false);
}
