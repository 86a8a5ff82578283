#pragma once
// Registers its scene object under a name for the whole run, so that code can find the object, or one of its
// components, without a path:
//
//     object.AddComponent<SceneObjectReference>()._nameOverride = "TutorialArrow";
//     SceneObject* arrow = SceneObjectReference::FindSceneObject("TutorialArrow");
//     auto* picture = SceneObjectReference::FindComponent<Picture>("TutorialArrow");
//
// A name taken already is refused with an error, and the first holder keeps it. `DestroyOnCreate` destroys its
// own object as soon as it is created, for objects that only help to put a scene together.
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <map>
#include <string>
#include <string_view>
#include <typeindex>

class SceneObjectReference : public Component {
public:
    static constexpr const char* LOG_TAG = "[SceneObjectReference] ";

    // Settings of the object, read when the component is created.
    std::string _nameOverride;  // the registered name; empty: the object's own name
    Ref<Component> _component;  // what lookups by type answer first, when it is of the wanted type

    const std::string& _pName() const { return _nameOverride.empty() ? Object().Name() : _nameOverride; }

    // None for an empty or unknown name, or a reference that has been destroyed.
    static SceneObject* FindSceneObject(std::string_view name);
    // `_component` when it is a T, else the first T on the reference's object; none as above.
    template <typename T>
    static T* FindComponent(std::string_view name);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static std::map<std::string, Ref<SceneObjectReference>, std::less<>>& _sReferencesDict() {
        static std::map<std::string, Ref<SceneObjectReference>, std::less<>> references;
        return references;
    }
    static SceneObjectReference* Find(std::string_view name);
    // Fixes the recorded type of `_component`, or of the object when it has none.
    void Reinitialise();
    template <typename T>
    bool IsTypeAccepted() {
        return _component && _component->As<T>() != nullptr;
    }
    template <typename T>
    bool IsTypeEqual() const {
        return _type == std::type_index(typeid(T));
    }

    std::type_index _type = typeid(SceneObject);
    // The name this reference holds in the registry; empty when it was refused.
    std::string _registeredName;
};

class DestroyOnCreate : public Component {
protected:
    void OnCreate() override { Object().Destroy(); }
};

template <typename T>
T* SceneObjectReference::FindComponent(std::string_view name) {
    SceneObjectReference* reference = Find(name);
    if (!reference) return nullptr;
    if (reference->IsTypeAccepted<T>()) return reference->_component->template As<T>();
    return reference->Object().template GetComponent<T>();
}
