#pragma once
// A finger or bubble is made under the object it points at, so that it follows it; it keeps its own size all the
// same when that object is drawn scaled within its screen (a marker on a map that is scaled to the window).
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"

namespace FtueOwnSize {

inline void Keep(SceneObject& clone, const SceneObject& anchor) {
    const Canvas* canvas = anchor.GetComponentInParent<Canvas>(true);
    const float screen = canvas ? canvas->Object().LossyScale().x : 1.0f;
    const float scale = anchor.LossyScale().x;
    if (scale > 0 && screen > 0) clone.SetLocalScale(screen / scale);
}

}  // namespace FtueOwnSize
