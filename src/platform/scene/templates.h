#pragma once
// Templates: named builder functions that fill in a new object, as a prefab would. Copying an object builds its
// template again, so a copy is always made the way the original was.
//
//     Templates::Register("CoinBurst", [](SceneObject& root) {
//         root.AddComponent<Particles>(CoinBurstSettings());
//         root.AddChild("Glow").AddComponent<Image>("fx/glow");
//     });
//     SceneObject* burst = Templates::Instantiate("CoinBurst", &panel);
//
// The tree is built inactive and attached when complete, so its components are created with everything in place.
#include <functional>
#include <string>
#include <string_view>

class SceneObject;

class Templates {
public:
    using Builder = std::function<void(SceneObject& root)>;

    // The registry lasts for the process. Registering a name again replaces its builder.
    static void Register(std::string name, Builder builder);
    static bool Exists(std::string_view name);

    // Builds the template into a new object named after it (or `instanceName`) under `parent`, or at the root of
    // the scene being built (else the active scene). None, with an error logged, for an unknown name.
    static SceneObject* Instantiate(std::string_view name, SceneObject* parent = nullptr,
                                    std::string instanceName = {});
    // Builds the original's template again, with the original's name. None, with an error logged, when the
    // original was not built from a template.
    static SceneObject* Clone(const SceneObject& original, SceneObject* parent = nullptr);
};
