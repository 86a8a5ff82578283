/*
 * Keeps one shared rectangle, empty until first set. An equal area raises nothing, and listeners
 * already read the new one through Get.
 */
#include "platform/device/safe_area.h"

namespace {

struct State {
    Rect area{0, 0, 0, 0};
    Event<> changed;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

namespace SafeArea {

Rect Get() {
    return Current().area;
}

void Set(Rect area) {
    if (area == Current().area) return;
    Current().area = area;
    Current().changed.Raise();
}

Event<>& OnChanged() {
    return Current().changed;
}

}  // namespace SafeArea
