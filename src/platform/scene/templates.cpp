/*
 * Keeps a process-wide map from names to builder functions and turns an entry into a live object.
 * Instantiate looks the builder up, runs it on a detached root, then attaches the finished tree to
 * a parent or a scene. Clone goes through Instantiate again, using the template name stored on the
 * original, so changes made to the original after it was built are not carried over.
 */
#include "platform/scene/templates.h"

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"

#include <map>

namespace {

// A function-local static is built on first use, so a registration made during static
// initialisation finds the map ready.
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> builders;
    return builders;
}

}  // namespace

void Templates::Register(std::string name, Builder builder) {
    Require(static_cast<bool>(builder), "registered a template with no builder");
    Registry()[std::move(name)] = std::move(builder);
}

bool Templates::Exists(std::string_view name) {
    return Registry().contains(name);
}

SceneObject* Templates::Instantiate(std::string_view name, SceneObject* parent, std::string instanceName) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("[Templates] No template is registered as \"{}\"", name);
        return nullptr;
    }
    const Builder builder = it->second;  // the builder may register templates
    auto owned = SceneObject::CreateDetached(instanceName.empty() ? std::string(name) : std::move(instanceName));
    SceneObject& root = *owned;
    // Stored before the builder runs; Clone later reads this name to know what to build.
    root.Rare().templateName = std::string(name);
    Engine::Guard(fmt::format("the builder of template \"{}\"", name), [&] { builder(root); });
    Scene* scene = parent ? nullptr : &Engine::Current()._scenes->CreationTarget();
    root.Attach(std::move(owned), parent, scene);
    return &root;
}

SceneObject* Templates::Clone(const SceneObject& original, SceneObject* parent) {
    if (original.TemplateName().empty()) {
        Log::Error("[Templates] \"{}\" was not built from a template and cannot be copied", original.Path());
        return nullptr;
    }
    return Instantiate(original.TemplateName(), parent, original.Name());
}
