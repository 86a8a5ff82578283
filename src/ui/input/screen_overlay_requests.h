#pragma once
// Whether an overlay screen shows, decided from prioritised requests: no request leaves it hidden, otherwise the
// state of the strictly highest priority wins, and a tie that disagrees leaves it hidden. The overlay is shown as
// a popup overlay or ended only when the answer differs from what shows.
//
//     ScreenOverlayRequests dimmer(&dimmerScreen, BooleanStateRequests::ERequestField::SOURCE);
//     dimmer.RequestState(*this, 10, true);
#include "core/events/boolean_state_requests.h"
#include "ui/screens/screen_base.h"

class ScreenOverlayRequests : public BooleanStateRequests {
public:
    ScreenOverlayRequests(ScreenBase<>* overlay, ERequestField requestIdFields);
    ScreenOverlayRequests(DSetState setState, DGetState getState, bool defaultState, ERequestField requestIdFields)
        : BooleanStateRequests(std::move(setState), std::move(getState), defaultState, requestIdFields) {}

    static void SetOverlayState(ScreenBase<>* overlay, bool wantShowing);
    static bool GetOverlayState(const ScreenBase<>* overlay);
};
