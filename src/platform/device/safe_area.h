#pragma once
// The part of the screen that nothing of the device covers (notches, rounded corners, system bars), in pixels from
// the bottom-left corner. A desktop window has no such insets, so the app sets it to the whole window as the
// window changes; a test may set any area to see how screens fit it.
#include "platform/base/event.h"
#include "platform/base/math.h"

namespace SafeArea {

Rect Get();
void Set(Rect area);
// Raised when the area changes.
Event<>& OnChanged();

}  // namespace SafeArea
