/*
 * Keeps a registry from names to references, filled as components are created and cleared as they
 * are destroyed. Lookups go through Find, which gives null for an entry whose reference is gone or
 * destroyed, so callers need a null check. The name is read once at creation: a later change to
 * the override or the object's name does not move the entry.
 */
#include "core/routines/scene_object_reference.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

SceneObjectReference* SceneObjectReference::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& references = _sReferencesDict();
    auto found = references.find(name);
    if (found == references.end()) return nullptr;
    SceneObjectReference* reference = found->second.Get();
    return reference && !reference->IsDestroyed() ? reference : nullptr;
}

SceneObject* SceneObjectReference::FindSceneObject(std::string_view name) {
    SceneObjectReference* reference = Find(name);
    return reference ? &reference->Object() : nullptr;
}

void SceneObjectReference::Reinitialise() {
    Component* component = _component.Get();
    _type = component ? std::type_index(typeid(*component)) : std::type_index(typeid(SceneObject));
}

void SceneObjectReference::OnCreate() {
    Reinitialise();
    const std::string name = _pName();
    auto& references = _sReferencesDict();
    auto found = references.find(name);
    // An entry whose reference has gone can be taken over.
    if (found != references.end() && found->second) {
        Log::Error("{}Already registered reference named '{}'", LOG_TAG, name);
        return;
    }
    references[name] = this;
    // OnDestroy needs this to find the entry again if the name has changed meanwhile. A refused
    // reference leaves it empty.
    _registeredName = name;
}

void SceneObjectReference::OnDestroy() {
    const std::string name = _registeredName.empty() ? _pName() : _registeredName;
    auto& references = _sReferencesDict();
    auto found = references.find(name);
    if (found == references.end()) {
        Log::Warning("{}Reference named '{}' not registered", LOG_TAG, name);
        return;
    }
    // A reference refused for a taken name leaves the holder's entry alone.
    if (found->second.Get() == this) references.erase(found);
}
