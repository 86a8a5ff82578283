#include "ui/loading/inactive_instance.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

SceneObject* InstantiateInactive(std::string_view templateName, SceneObject* parent, std::string name) {
    // Built under an inactive holder, the new tree is never active in the hierarchy before it is switched off.
    SceneObject& holder = SceneObject::Create("Instantiating", parent);
    holder.SetActive(false);
    SceneObject* instance = Templates::Instantiate(templateName, &holder, std::move(name));
    if (instance) {
        instance->SetActive(false);
        instance->SetParent(parent, false);
    }
    holder.Destroy();
    return instance;
}
