/*
 * Keeps the last text set here and shares it with SDL while video is up; reading falls back to
 * that copy when SDL has none.
 */
#include "platform/device/clipboard.h"

#include <SDL.h>

namespace {

std::string& OwnClipboard() {
    static std::string text;
    return text;
}

bool HasWindowSystem() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
    OwnClipboard() = std::string(text);
    if (HasWindowSystem()) SDL_SetClipboardText(OwnClipboard().c_str());
}

std::string Clipboard::GetText() {
    if (HasWindowSystem() && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        // SDL's string must be freed, so it is copied first.
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
    }
    return OwnClipboard();
}
