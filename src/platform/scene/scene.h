#pragma once
// A scene: a named set of root objects. Scenes are built by builder functions registered by name (there is no
// editor: a builder sets up what an editor would have) and loaded through `Scenes`. A scene's objects are active
// only once it is loaded: a scene being built holds them inactive, so their creation hooks run when it activates.
#include "platform/base/ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

class Scene : public Tracked {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene() override;

    const std::string& Name() const { return _name; }
    // Built and activated, and not yet unloaded.
    bool IsLoaded() const { return _loaded; }

    size_t RootCount() const { return _roots.size(); }
    SceneObject& Root(size_t index) const { return *_roots[index]; }
    // An object by its path from the scene root ("Canvas/Home/Play"), or none.
    SceneObject* Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class SceneManager;

    std::string _name;
    bool _loaded = false;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};
