/*
 * Init makes an object that outlives scenes, and its component raises both static events at each
 * update; calling Init twice would relay each frame twice.
 */
#include "core/routines/static_component_messages.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

void StaticComponentMessages::Init() {
    auto& relay = SceneObject::Create("StaticComponentMessages");
    relay.AddComponent<ComponentImpl>();
    Scenes::KeepAcrossScenes(relay);
}

void StaticComponentMessages::ComponentImpl::OnUpdate() {
    _OnNextUpdate.RaiseAndClear();
    _OnUpdate.Raise();
}
