/*
 * Connects the request list to a screen: the setter shows or ends the overlay, and the getter
 * reports whether it is showing. Both capture the bare pointer, so the overlay must outlive this
 * object.
 */
#include "ui/input/screen_overlay_requests.h"

#include "ui/screens/screen_facade.h"

ScreenOverlayRequests::ScreenOverlayRequests(ScreenBase<>* overlay, ERequestField requestIdFields)
    : BooleanStateRequests([overlay](bool showing) { SetOverlayState(overlay, showing); },
                           [overlay] { return GetOverlayState(overlay); }, false, requestIdFields) {}

void ScreenOverlayRequests::SetOverlayState(ScreenBase<>* overlay, bool wantShowing) {
    // A null overlay ignores requests and reports itself hidden.
    if (!overlay) return;
    const bool showing = overlay->_pIsShowing();
    if (!showing && wantShowing) {
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(overlay);
    } else if (showing && !wantShowing) {
        overlay->EndFlow();
    }
}

bool ScreenOverlayRequests::GetOverlayState(const ScreenBase<>* overlay) {
    return overlay && overlay->_pIsShowing();
}
