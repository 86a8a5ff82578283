#pragma once
// Scatters copies of a few templates under a parent, the templates used in turn: copy i of n is made from template
// i modulo their number and stands at t = i / max(n − 1, 1) along the set, which curves of scale and alpha read.
// A missing template leaves its copy's place empty.
//
//     MakeTemplateCopies(_templates, _numCopies, Object(), [this](int i, float t, SceneObject& copy) { ... });
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

#include <algorithm>
#include <string>
#include <vector>

template <typename Fill>
void MakeTemplateCopies(const std::vector<std::string>& templates, int count, SceneObject& parent, Fill&& fill) {
    if (templates.empty() || count <= 0) return;
    for (int i = 0; i < count; ++i) {
        const std::string& name = templates[static_cast<size_t>(i) % templates.size()];
        if (name.empty() || !Templates::Exists(name)) continue;
        SceneObject* copy = Templates::Instantiate(name, &parent);
        if (!copy) continue;
        fill(i, static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1)), *copy);
    }
}
