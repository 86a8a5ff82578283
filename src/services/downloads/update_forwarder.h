#pragma once
// A scene object's per-frame hook handed to whoever needs frames without being a component: each frame it calls
// `OnUpdateFunction` when one is set. Made while the app runs, its object is kept across scene loads.
//
//     auto& forwarder = SceneObject::Create("Download [x]").AddComponent<UpdateForwarder>();
//     forwarder.OnUpdateFunction = [this] { Update(); };
#include "platform/scene/component.h"

#include <functional>

class UpdateForwarder : public Component {
public:
    std::function<void()> OnUpdateFunction;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
