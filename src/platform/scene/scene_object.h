#pragma once
// A scene object: one named node of a scene's tree. It has a place among its siblings, an active flag of its own
// (it is active in the hierarchy only when all its ancestors are too), a layer and a tag, a transform relative to
// its parent, and the components that give it behaviour.
//
//     auto& card = SceneObject::Create("Card", &table);   // under a parent; no parent puts it at a scene's root
//     card.SetLocalPosition({0, 400, 0});
//     auto& view = card.AddComponent<CardView>(deck);
//     if (auto* button = card.GetComponentInChildren<Button>()) ...
//     card.Destroy();                                      // gone at the end of the frame
//
// Components are found by class or by any interface they implement. The objects own their children and
// components; hold a `Ref<T>` to keep a handle across frames, never a raw pointer.
#include "platform/base/math.h"
#include "platform/base/programming_error.h"
#include "platform/base/ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;
class Engine;
class Scene;

class SceneObject : public Tracked {
public:
    // Creates an active object under `parent`, or, with none, at the root of the scene being built (else of the
    // active scene). Its components are created when it first becomes active in the hierarchy.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string name) { return Create(std::move(name), this); }

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _rare ? _rare->tag : NoName(); }
    void SetTag(std::string tag) { Rare().tag = std::move(tag); }
    // The template this object was built from, or empty. Copying an object builds its template again.
    const std::string& TemplateName() const { return _rare ? _rare->templateName : NoName(); }

    // --- Hierarchy ---
    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    // The scene this object lives in; none while a template is being built.
    Scene* GetScene() const;
    size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(size_t index) const;
    // The first direct child of that name, or none.
    SceneObject* FindChild(std::string_view name) const;
    // A descendant by a path of names ("Panel/Buttons/Play"), or none.
    SceneObject* Find(std::string_view path) const;
    // The names from the scene root down to this object, joined by "/".
    std::string Path() const;
    bool IsChildOf(const SceneObject& ancestor) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    // Moves the object under another parent (none: the root of its own scene), keeping its place in the world
    // when `keepWorld` holds and its local transform otherwise.
    void SetParent(SceneObject* parent, bool keepWorld = true);

    // --- Activity ---
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Destroys the object and its children at the end of this frame, or once `delaySeconds` of game time passed.
    void Destroy(double delaySeconds = 0);
    // True once destruction has run; the memory goes soon after and every `Ref` reads none.
    bool IsDestroyed() const { return _destroyed; }

    // --- Transform ---
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float uniform) { SetLocalScale(Vector3(uniform)); }

    // From this object's space to the world's, computed when asked and cached until something above changes.
    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    // The world scale, exact only without skew.
    Vector3 LossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // A counter that moves whenever the world matrix may have changed since it was last read.
    std::uint64_t TransformVersion() const { return _transformVersion; }

    // --- Components ---
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    // The first component that is a T (a class or an interface), or none.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    void GetComponents(std::vector<T*>& out) const;
    // Searches this object, then its descendants depth first; inactive objects only with `includeInactive`.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // Destroys the first T at the end of the frame; false when there is none.
    template <typename T>
    bool RemoveComponent();

    size_t ComponentCount() const { return _components.size(); }
    // A counter that moves whenever a component is added or destroyed, for caches of what an object holds.
    std::uint64_t ComponentsVersion() const { return _componentsVersion; }
    Component& ComponentAt(size_t index) const { return *_components[index]; }

private:
    friend class Component;
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Templates;

    using Owned = std::unique_ptr<SceneObject>;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}
    // Makes an object that belongs to no scene yet: templates are built this way, then attached.
    static Owned CreateDetached(std::string name);
    void Attach(Owned self, SceneObject* parent, Scene* scene);
    Owned Detach();
    std::vector<Owned>* Siblings() const;

    Component& Adopt(std::unique_ptr<Component> component);
    // Brings the cached hierarchy flag up to date and runs the hooks of every component whose state changes.
    void RefreshActive();
    // Visits every object of a list that the visits' hooks may change; stops when `parent`, the list's owner,
    // changes its activity meanwhile. Visiting an object twice must do nothing the second time.
    static void Walk(const std::vector<Owned>& objects, void (SceneObject::*visit)(),
                     const SceneObject* parent = nullptr);
    bool ParentActive() const;
    // Runs the destruction hooks of the whole tree, once.
    void Kill();
    void TouchTransform();

    // Names that few objects carry, kept apart so that the many that carry none pay one pointer for them.
    struct RareNames {
        std::string tag;
        std::string templateName;
    };
    RareNames& Rare() {
        if (!_rare) _rare = std::make_unique<RareNames>();
        return *_rare;
    }
    static const std::string& NoName();

    std::string _name;
    std::unique_ptr<RareNames> _rare;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyRequested = false;
    bool _destroyed = false;

    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;  // set on scene roots only
    std::vector<Owned> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vector3 _localPosition{0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1};
    mutable Matrix4 _world{1};
    mutable bool _worldDirty = true;
    std::uint64_t _transformVersion = 0;
    std::uint64_t _componentsVersion = 0;
};

#include "platform/scene/component.h"

template <typename T, typename... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::derived_from<T, Component>, "AddComponent takes a component class");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->_casts = &component_detail::CastTableOf<T>();
    T& added = *component;
    Adopt(std::move(component));
    return added;
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& component : _components)
        if (!component->_destroyed)
            if (auto* found = component->template As<T>()) return found;
    return nullptr;
}

template <typename T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& component : _components)
        if (!component->_destroyed)
            if (auto* found = component->template As<T>()) out.push_back(found);
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* found = GetComponent<T>()) return found;
    for (const auto& child : _children)
        if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents(out);
    for (const auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
}

template <typename T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* object = this; object; object = object->_parent)
        if (includeInactive || object->_activeInHierarchy)
            if (auto* found = object->GetComponent<T>()) return found;
    return nullptr;
}

template <typename T>
bool SceneObject::RemoveComponent() {
    Component* found = nullptr;
    for (const auto& component : _components)
        if (!component->_destroyed && !component->_destroyRequested && component->template As<T>()) {
            found = component.get();
            break;
        }
    if (!found) return false;
    found->Destroy();
    return true;
}
