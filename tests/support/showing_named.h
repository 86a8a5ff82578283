#pragma once
// The first showing descendant of an object with a given name, searched depth first: how the layout tests find a
// piece of a screen as the player sees it.
#include "platform/scene/scene_object.h"

#include <cstddef>
#include <string_view>

inline const SceneObject* Named(const SceneObject& under, std::string_view name) {
    for (size_t i = 0; i < under.ChildCount(); ++i) {
        const SceneObject& child = under.Child(i);
        if (!child.IsActiveInHierarchy()) continue;
        if (child.Name() == name) return &child;
        if (const SceneObject* found = Named(child, name)) return found;
    }
    return nullptr;
}
