// The components of a kind that the enabled canvases show, for the driver's state and the button sweep.
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"

#include <set>
#include <vector>

namespace DriveScreens {

// Every active T below an enabled canvas, once each: a nested canvas's objects are also below the canvases above
// it.
template <typename T>
std::vector<T*> ShowingComponents() {
    std::vector<T*> found;
    std::set<const T*> seen;
    for (const Ref<Canvas>& canvas : Canvas::Enabled()) {
        if (!canvas) continue;
        for (T* component : canvas->Object().GetComponentsInChildren<T>())
            if (seen.insert(component).second) found.push_back(component);
    }
    return found;
}

}  // namespace DriveScreens
