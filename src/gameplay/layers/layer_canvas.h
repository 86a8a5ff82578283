#pragma once
// What every layer of the in-game screen stands on: its own canvas over the whole window, at a drawing order
// that puts it above or below the table, and a node to compose its look from.
#include "ui/theme/node.h"

class SceneObject;

namespace LayerCanvas {

// A window-filling canvas object named `name`, drawn at `order`, under `parent` (or at the scene root).
SceneObject& Make(const char* name, int order, SceneObject* parent = nullptr);

}  // namespace LayerCanvas
