#pragma once
// The groups that sounds are asked for by: an effect group or a music group has an id ("GUI_CLICK", "MUSIC_MAIN"),
// one or more clips of which each play picks one at random, and the settings it plays with. The game's groups are
// read from the baked sounds' manifest (share/quibbo/audio/manifest.json): each sound is a group of one clip, music
// streamed from its file, short effects decoded whole the first time they play and long ones streamed too, on the bus
// the manifest names.
#include "platform/audio/voice.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class AudioClip;

// A clip file, opened the first time it is wanted and kept.
class SoundClip {
public:
    SoundClip(std::filesystem::path path, bool streamed) : _path(std::move(path)), _streamed(streamed) {}
    explicit SoundClip(std::shared_ptr<const AudioClip> clip) : _clip(std::move(clip)), _loaded(true) {}
    // None, logged once, when the file cannot be read.
    const std::shared_ptr<const AudioClip>& Get() const;

private:
    std::filesystem::path _path;
    bool _streamed = false;
    mutable std::shared_ptr<const AudioClip> _clip;
    mutable bool _loaded = false;
};

struct SoundFacadeSoundEffectInfo {
    std::string soundGroupName;
    std::vector<SoundClip> audioClips;
    std::string mixer;  // the bus the group plays on
    int poolPriority = 0;
    float volume = 1, pitch = 1, pan = 0;
    float space = 0;  // 0 is flat, 1 placed in space
    // Kept with the group's settings; this platform's voices have no reverb zones, Doppler shift or spread.
    float reverbZoneMix = 1, dopplerLevel = 0, spread = 0;
    Voice::Rolloff rolloffMode = Voice::Rolloff::Logarithmic;
    float minDistance = 1, maxDistance = 500;

    // A clip picked at random; none when the group has none.
    std::shared_ptr<const AudioClip> GetClip() const;
};

struct SoundFacadeMusicInfo {
    std::string musicGroupName;
    std::vector<SoundClip> audioClips;
    // Names of clips among the built-in sounds, streamed when picked.
    std::vector<std::string> resourceLoadedAudioClips;
    float volume = 1, pan = 0;

    // A clip of `audioClips` at random, else a named one loaded, else none.
    std::shared_ptr<const AudioClip> GetClip() const;
};

struct SoundGroups {
    std::vector<SoundFacadeMusicInfo> music;
    std::vector<SoundFacadeSoundEffectInfo> effects;

    // The groups of the manifest in this folder; empty, logged, when it cannot be read. Buses are named as the
    // sound service's mixer names them.
    static SoundGroups FromManifest(const std::filesystem::path& audioFolder);
};
