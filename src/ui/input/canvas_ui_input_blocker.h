#pragma once
// Blocks every pointer and key event of the user interface for as long as anyone asks: the developer menu while
// it is open, a fake ad while it shows. Requests are told apart by their requester alone, so one requester holds at
// most one request; the input comes back when the last requester has cancelled.
//
//     CanvasUiInputBlocker::RequestInputBlocked(true, *this, 0);    // while the menu shows
//     CanvasUiInputBlocker::RequestInputBlocked(false, *this, 0);   // and after
#include "platform/base/ref.h"

#include <cstdint>

namespace CanvasUiInputBlocker {

static constexpr const char* LOG_TAG = "[CanvasUiInputBlocker] ";

void RequestInputBlocked(bool wantBlocked, const Tracked& requester, std::int32_t priority);
bool _pIsInputBlocked();
// Switches the input dispatcher off (remembering it) or back on; the requests call it when their answer changes.
void SetInputBlocked(bool wantBlocked);
// Forgets every request and the remembered dispatcher; for tests.
void Reset();

}  // namespace CanvasUiInputBlocker
