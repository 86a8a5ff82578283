/*
 * Remembers the timeout and passes it on to SDL. The hint serves a video subsystem started later;
 * one already running is switched by the direct call.
 */
#include "platform/device/screen_sleep.h"

#include <SDL2/SDL.h>

namespace {

int& Current() {
    static int timeout = ScreenSleep::SYSTEM_SETTING;
    return timeout;
}

}  // namespace

void ScreenSleep::SetTimeout(int timeout) {
    Current() = timeout;
    const bool allowSleep = timeout != NEVER_SLEEP;
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, allowSleep ? "1" : "0");
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (allowSleep)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

int ScreenSleep::Timeout() {
    return Current();
}
