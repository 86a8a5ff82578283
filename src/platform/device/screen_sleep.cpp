#include "platform/device/screen_sleep.h"

#include <SDL2/SDL.h>

namespace {

int& Current() {
    static int timeout = ScreenSleep::SYSTEM_SETTING;
    return timeout;
}

// Set and cleared on the window's thread around the game's own start, which it begins and joins.
bool& Held() {
    static bool held = false;
    return held;
}

void Apply(int timeout) {
    const bool allowSleep = timeout != ScreenSleep::NEVER_SLEEP;
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, allowSleep ? "1" : "0");
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (allowSleep)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

}  // namespace

void ScreenSleep::SetTimeout(int timeout) {
    Current() = timeout;
    if (!Held()) Apply(timeout);
}

void ScreenSleep::HoldWhileWindowOpens() {
    Held() = true;
}

void ScreenSleep::ApplyHeld() {
    if (!Held()) return;
    Held() = false;
    Apply(Current());
}

int ScreenSleep::Timeout() {
    return Current();
}
