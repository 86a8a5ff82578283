/*
 * Looks up, adds and detaches direct children by component type, and builds objects from
 * templates. The functions share one convention: the out parameter is set to null before the
 * search or build, so after a failure it holds no earlier object. TryAddChildObject ties the
 * others together, searching first if asked and then creating or instantiating.
 */
#include "core/scene_objects/scene_object_utils.h"

#include "platform/scene/templates.h"

namespace VornEngine::SceneObjectUtils {

bool TryInstantiateTemplateResource(std::string_view templateName, std::string instanceName, SceneObject* parent,
                                    SceneObject*& obj) {
    obj = nullptr;
    if (!Templates::Exists(templateName)) return false;
    obj = Templates::Instantiate(templateName, parent, std::move(instanceName));
    return obj != nullptr;
}

bool TryFindChildObject(const SceneObject* parentObj, const ComponentType& childType, SceneObject*& childObjOut) {
    childObjOut = nullptr;
    if (!parentObj || !childType) return false;
    for (size_t i = 0; i < parentObj->ChildCount(); ++i) {
        SceneObject& child = parentObj->Child(i);
        if (childType.carriedBy(child)) {
            childObjOut = &child;
            return true;
        }
    }
    return false;
}

bool TryAddChildObject(SceneObject* parentObj, const ComponentType& childType, std::string_view childTemplateName,
                       std::string childName, bool checkExists, SceneObject*& childObjOut) {
    // An existing child settles the call, and the template and name are then unused.
    if (checkExists && TryFindChildObject(parentObj, childType, childObjOut)) return true;
    childObjOut = nullptr;
    if (childTemplateName.empty()) {
        // The type is required on this path alone; an empty one passes when a template is named.
        Require(static_cast<bool>(childType), "a new child needs the type it is to carry");
        SceneObject& child = SceneObject::Create(std::move(childName));
        childType.addTo(child);
        if (parentObj) child.SetParent(parentObj, true);
        childObjOut = &child;
        return true;
    }
    return TryInstantiateTemplateResource(childTemplateName, std::move(childName), parentObj, childObjOut);
}

// The result is true either way; `childObjOut` tells whether a child was detached.
bool TryRemoveChildObject(SceneObject* parentObj, const ComponentType& childType, SceneObject*& childObjOut) {
    if (TryFindChildObject(parentObj, childType, childObjOut)) childObjOut->SetParent(nullptr, true);
    return true;
}

}  // namespace VornEngine::SceneObjectUtils
