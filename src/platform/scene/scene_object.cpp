/*
 * Keeps the scene tree: who owns each object, its place among its siblings, its activity and its
 * end. A parent's child list, or the scene's root list, holds the owning pointer, so Create,
 * Attach, Detach and SetParent work by moving that pointer between lists. Every change of place or
 * of flag ends in RefreshActive, which pushes the cached hierarchy flag down the tree and runs
 * component hooks on the way. Destroy only queues the object with the engine, while Kill runs the
 * hooks.
 */
#include "platform/scene/scene_object.h"

#include "platform/scene/engine.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>

// The reference is taken before ownership moves into the list, since `object` is null after that.
// With no parent, the scene manager picks the scene.
SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    Owned object(new SceneObject(std::move(name)));
    SceneObject& created = *object;
    if (parent)
        created.Attach(std::move(object), parent, nullptr);
    else
        created.Attach(std::move(object), nullptr, &Engine::Current()._scenes->CreationTarget());
    return created;
}

SceneObject::Owned SceneObject::CreateDetached(std::string name) {
    return Owned(new SceneObject(std::move(name)));
}

// Gives Tag and TemplateName a string to refer to when an object has no rare names, so a read
// never allocates them.
const std::string& SceneObject::NoName() {
    static const std::string none;
    return none;
}

// The order is spelled out because members are destroyed in reverse order of declaration, which
// would free the components before the children.
SceneObject::~SceneObject() {
    // Children first, then components, as destruction hooks run parents first.
    _children.clear();
    _components.clear();
}

SceneObject& SceneObject::Root() {
    SceneObject* object = this;
    while (object->_parent) object = object->_parent;
    return *object;
}

// Only a root holds a scene pointer, so this climbs first. The result is null for a tree that is
// not attached to a scene.
Scene* SceneObject::GetScene() const {
    const SceneObject* object = this;
    while (object->_parent) object = object->_parent;
    return object->_scene;
}

SceneObject& SceneObject::Child(size_t index) const {
    Require(index < _children.size(), "a child index is out of range");
    return *_children[index];
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : _children)
        if (child->_name == name) return child.get();
    return nullptr;
}

// Takes one name per turn: "Panel/Buttons/Play" looks up "Panel", then goes on from that child
// with "Buttons/Play". An empty path gives this object, and a missing name ends the loop with
// null. A name that itself contains a slash cannot be found this way.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* object = this;
    while (object && !path.empty()) {
        const size_t slash = path.find('/');
        object = object->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(object);
}

std::string SceneObject::Path() const {
    std::string path = _name;
    for (const SceneObject* object = _parent; object; object = object->_parent) path = object->_name + "/" + path;
    return path;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = _parent; object; object = object->_parent)
        if (object == &ancestor) return true;
    return false;
}

// The list that owns this object, or null for a detached root, which its creator owns. Callers
// must handle that null.
std::vector<SceneObject::Owned>* SceneObject::Siblings() const {
    if (_parent) return &_parent->_children;
    if (_scene) return &_scene->_roots;
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto* siblings = Siblings();
    if (!siblings) return 0;
    auto it = std::find_if(siblings->begin(), siblings->end(), [this](const Owned& o) { return o.get() == this; });
    return static_cast<int>(it - siblings->begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    const int from = SiblingIndex();
    // Clamping lets callers pass any integer, such as the maximum for "last".
    const int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    // Rotating shifts only the objects between the two places and keeps their order. In A B C D,
    // moving B from 1 to 3 gives A C D B, and moving D from 3 to 0 gives D A B C.
    if (from < to)
        std::rotate(siblings->begin() + from, siblings->begin() + from + 1, siblings->begin() + to + 1);
    else if (to < from)
        std::rotate(siblings->begin() + to, siblings->begin() + from, siblings->begin() + from + 1);
}

void SceneObject::Attach(Owned self, SceneObject* parent, Scene* scene) {
    Require(self.get() == this, "attached another object");
    Require(!parent || !parent->_destroyed, "attached an object under a destroyed parent");
    Require(parent || scene, "attached an object to nothing");
    _parent = parent;
    // A child leaves its scene null and finds it through its root, so moving a tree never has to
    // update its descendants.
    _scene = parent ? nullptr : scene;
    if (auto* siblings = Siblings()) siblings->push_back(std::move(self));
    TouchTransform();
    RefreshActive();
}

// Hands ownership to the caller, or null if no list held the object. The cached activity and world
// matrix are left as they were, so the caller must refresh both after placing it again.
SceneObject::Owned SceneObject::Detach() {
    Owned self;
    if (auto* siblings = Siblings()) {
        auto it = std::find_if(siblings->begin(), siblings->end(), [this](const Owned& o) { return o.get() == this; });
        self = std::move(*it);
        siblings->erase(it);
    }
    _parent = nullptr;
    _scene = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    Require(parent != this && !(parent && parent->IsChildOf(*this)), "an object cannot go under itself");
    Require(!_destroyed, "moved a destroyed object");
    // Read before Detach clears the links; with no new parent, the object becomes a root of the
    // scene it is already in.
    Scene* scene = parent ? nullptr : GetScene();
    if (parent == _parent && (parent || scene == _scene)) return;
    const Matrix4 world = LocalToWorld();
    Owned self = Detach();
    Require(self != nullptr, "moved an object that is being built; attach its root instead");
    _parent = parent;
    _scene = scene;
    Siblings()->push_back(std::move(self));
    if (keepWorld) {
        // Solves parent * local = world for the local matrix. Under an unrotated, unscaled parent
        // at x = 100, an object at world x = 130 gets local x = 30. Skew and perspective are
        // dropped, and if the matrix cannot be decomposed the local values stay as they are.
        const Matrix4 local = parent ? parent->WorldToLocal() * world : world;
        Vector3 scale, translation, skew;
        Vector4 perspective;
        Quaternion rotation;
        if (glm::decompose(local, scale, rotation, translation, skew, perspective)) {
            _localPosition = translation;
            _localRotation = rotation;
            _localScale = scale;
        }
    }
    TouchTransform();
    RefreshActive();
}

// Reads the parent's cached flag, so a parent must be refreshed before its children. A root counts
// as active only while its scene is loaded.
bool SceneObject::ParentActive() const {
    if (_parent) return _parent->_activeInHierarchy;
    return _scene && _scene->_loaded;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    const bool active = _activeSelf && !_destroyed && ParentActive();
    if (active == _activeInHierarchy) return;
    // Stored before any hook runs, so that hooks and nested refreshes see the new state.
    _activeInHierarchy = active;
    // A hook may change anything, even this object's state; a nested refresh then finishes the job.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        // Creation waits for the first activation and happens once; later activations only refresh
        // the live state.
        if (active && !component._created) component.Create();
        component.RefreshLive();
        if (!active && component._routineCount > 0) component.StopAllRoutines();
        // A hook flipped the flag back, and the nested refresh has already handled the components
        // and children for the newer state.
        if (_activeInHierarchy != active) return;
    }
    Walk(_children, &SceneObject::RefreshActive, this);
}

void SceneObject::Walk(const std::vector<Owned>& objects, void (SceneObject::*visit)(), const SceneObject* parent) {
    const bool active = parent && parent->_activeInHierarchy;
    for (size_t i = 0; i < objects.size(); ++i) {
        // After the visit this pointer is only compared, never followed, as a hook may have moved
        // the object elsewhere.
        SceneObject* object = objects[i].get();
        (object->*visit)();
        if (parent && parent->_activeInHierarchy != active) return;
        // A hook moved objects of this list (a screen re-parented, a singleton kept across scenes): start again,
        // so that none is skipped. Those already brought up to date return at once.
        if (i >= objects.size() || objects[i].get() != object) i = static_cast<size_t>(-1);
    }
}

// Sets the owner and lists the component before its hooks run, so they can already reach the
// object and find the component on it. On an inactive object, creation is left to RefreshActive.
Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    Require(!_destroyed, "added a component to a destroyed object");
    Component& adopted = *component;
    adopted._object = this;
    _components.push_back(std::move(component));
    ++_componentsVersion;
    if (_activeInHierarchy) {
        adopted.Create();
        adopted.RefreshLive();
    }
    return adopted;
}

void SceneObject::Destroy(double delaySeconds) {
    // Only an immediate request sets the flag, so repeated ones are queued once, while Destroy(5)
    // followed by Destroy() queues both.
    if (_destroyed || (_destroyRequested && delaySeconds <= 0)) return;
    if (delaySeconds <= 0) _destroyRequested = true;
    Engine::Current().QueueDestroy(this, nullptr, delaySeconds);
}

void SceneObject::Kill() {
    if (_destroyed) return;
    // Set first: it makes RefreshActive compute inactive, and it makes a second visit by Walk
    // return at once.
    _destroyed = true;
    RefreshActive();  // disables the whole tree first
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->Kill();
    // No parent is passed, so the walk reaches every child whatever its activity.
    Walk(_children, &SceneObject::Kill);
    Expire();
}
