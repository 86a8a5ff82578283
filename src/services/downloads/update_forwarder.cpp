#include "services/downloads/update_forwarder.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

void UpdateForwarder::OnCreate() {
    Scenes::KeepAcrossScenes(Object());
}

void UpdateForwarder::OnUpdate() {
    // A copy: the call may end the download that set it, and with it this callback.
    if (std::function<void()> update = OnUpdateFunction) update();
}
