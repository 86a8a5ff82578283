#pragma once
// Manages an object's direct children by the component type they carry: find the child that carries one, add one
// (new, or built from a named template), detach it again; and builds a named template under a parent.
//
//     SceneObject* panel = nullptr;
//     VornEngine::SceneObjectUtils::TryAddChildObject(&root, ComponentType::Of<ShopPanel>(), "ShopPanel", "Shop",
//                                                     true, panel);
#include "platform/base/type_name.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

#include <string>
#include <string_view>

// A component type named at run time.
struct ComponentType {
    template <typename T>
    static ComponentType Of() {
        return {[](const SceneObject& object) { return object.GetComponent<T>() != nullptr; },
                [](SceneObject& object) -> Component& { return object.AddComponent<T>(); }};
    }
    bool (*carriedBy)(const SceneObject& object) = nullptr;
    Component& (*addTo)(SceneObject& object) = nullptr;
    explicit operator bool() const { return carriedBy != nullptr; }
};

namespace VornEngine::SceneObjectUtils {

// Builds the template under `parent` (at the scene root without one) and names the copy; false for an unknown
// template.
bool TryInstantiateTemplateResource(std::string_view templateName, std::string instanceName, SceneObject* parent,
                                    SceneObject*& obj);
// The first direct child that carries the type.
bool TryFindChildObject(const SceneObject* parentObj, const ComponentType& childType, SceneObject*& childObjOut);
// A child that carries the type: the one there when `checkExists`, else a new object with one such component, or,
// with a template name, a copy of that template (not checked for the type).
bool TryAddChildObject(SceneObject* parentObj, const ComponentType& childType, std::string_view childTemplateName,
                       std::string childName, bool checkExists, SceneObject*& childObjOut);
// Moves the first child that carries the type to the scene root, keeping its place in the world; true also when
// there is none.
bool TryRemoveChildObject(SceneObject* parentObj, const ComponentType& childType, SceneObject*& childObjOut);

}  // namespace VornEngine::SceneObjectUtils
