#include "app/app_services.h"

#include "platform/files/folders.h"
#include "platform/scene/scene_object.h"
#include "services/sound/sound_facade.h"
#include "services/sound/sound_volume_handler.h"

namespace AppServices {

void Start(Mixer& mixer) {
    SoundFacade::AddBuses(mixer);

    SceneObject& sound = SceneObject::Create("SoundFacade");
    sound.SetActive(false);
    auto& facade = sound.AddComponent<SoundFacade>();
    facade._mixerProject = &mixer;
    SoundGroups groups = SoundGroups::FromManifest(Folders::BuiltIn() / "audio");
    facade._music = std::move(groups.music);
    facade._soundEffectGroups = std::move(groups.effects);
    auto& volumes = sound.AddComponent<SoundVolumeHandler>();
    auto& proxy = sound.AddComponent<InitialisationProxy>();
    proxy._targetScript = Ref<Component>(&volumes);
    proxy.AddInitialisationDependency(&facade);
    sound.SetActive(true);
}

}  // namespace AppServices
