#include "services/sound/sound_groups.h"

#include "core/json/json_extensions.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"

namespace {

// Sounds draw from a generator of their own, so that what plays never moves the game's shared sequence.
template <typename T>
const T* PickAtRandom(const std::vector<T>& items) {
    static RandomGenerator generator(0x50554e44);
    if (items.empty()) return nullptr;
    if (items.size() == 1) return &items.front();
    return &items[static_cast<size_t>(generator.Range(0, static_cast<int>(items.size())))];
}

// A manifest's id names a file in the audio folder, so it may hold nothing that leads out of it.
bool SafeId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9') && c != '_') return false;
    return true;
}

// An effect whose samples would take more than two seconds of 44.1 kHz stereo is streamed as it plays, as music is:
// a jingle decoded whole would hold its length in memory for the rest of the run. Shorter effects, some of which
// sound at every pair, stay decoded, so that playing one opens no file.
constexpr std::size_t kLargestDecodedEffect = 2 * 44100 * 2 * sizeof(std::int16_t);

}  // namespace

const std::shared_ptr<const AudioClip>& SoundClip::Get() const {
    if (!_loaded) {
        _loaded = true;
        _clip = _streamed ? AudioClip::Stream(_path) : AudioClip::LoadOrStream(_path, kLargestDecodedEffect);
    }
    return _clip;
}

std::shared_ptr<const AudioClip> SoundFacadeSoundEffectInfo::GetClip() const {
    const SoundClip* clip = PickAtRandom(audioClips);
    return clip ? clip->Get() : nullptr;
}

std::shared_ptr<const AudioClip> SoundFacadeMusicInfo::GetClip() const {
    if (const SoundClip* clip = PickAtRandom(audioClips)) return clip->Get();
    const std::string* name = PickAtRandom(resourceLoadedAudioClips);
    if (!name || !SafeId(*name)) return nullptr;
    return AudioClip::Stream(Folders::BuiltIn() / "audio" / (*name + ".ogg"));
}

SoundGroups SoundGroups::FromManifest(const std::filesystem::path& audioFolder) {
    SoundGroups groups;
    auto text = Files::Read(audioFolder / "manifest.json");
    JsonPtr sounds = text ? Extensions::TryGet(Extensions::LoadJson(*text), "sounds", JsonNodeType::Object) : nullptr;
    if (!sounds) {
        Log::Error("[SoundFacade] No sound manifest in {}", audioFolder.string());
        return groups;
    }
    for (const auto& [id, sound] : sounds->Members()) {
        if (!SafeId(id)) {
            Log::Warning("[SoundFacade] Skipped a sound whose id is not a plain name: {}", id);
            continue;
        }
        const std::string kind = Extensions::TryGetString(sound, "kind");
        const std::string bus = Extensions::TryGetString(sound, "bus");
        const std::filesystem::path file = audioFolder / (id + ".ogg");
        if (kind == "music") {
            SoundFacadeMusicInfo music;
            music.musicGroupName = id;
            music.audioClips.emplace_back(file, true);
            groups.music.push_back(std::move(music));
        } else {
            SoundFacadeSoundEffectInfo effect;
            effect.soundGroupName = id;
            effect.audioClips.emplace_back(file, false);
            effect.mixer = bus == "gui" ? "SFXGUIVolume" : "SFXGameVolume";
            groups.effects.push_back(std::move(effect));
        }
    }
    return groups;
}
