// The game's sound groups, from the baked sounds' manifest.
#include "platform/files/folders.h"
#include "services/sound/sound_groups.h"
#include "sound_fixture.h"

#include <algorithm>

// At run time an unknown id brings no more than a warning and silence, so a misspelt or dropped
// group is easily missed. The test looks up the ids by name in the manifest, then plays a few of
// the real sounds.
TEST_F(SoundTest, EveryIdTheCodeNamesIsAGroupOfTheManifest) {
    const SoundGroups groups = SoundGroups::FromManifest(Folders::BuiltIn() / "audio");
    auto hasMusic = [&](const std::string& id) {
        return std::any_of(groups.music.begin(), groups.music.end(),
                           [&](const SoundFacadeMusicInfo& music) { return music.musicGroupName == id; });
    };
    // Returns a pointer into the groups, or null for an unknown id. That is why the loops below
    // assert on it before they read the bus.
    auto effect = [&](const std::string& id) -> const SoundFacadeSoundEffectInfo* {
        for (const auto& group : groups.effects)
            if (group.soundGroupName == id) return &group;
        return nullptr;
    };
    for (const char* id : {"MUSIC_BOSS_FRENETIC", "MUSIC_COMIC", "MUSIC_CREDITS", "MUSIC_DAILYSPIN",
                           "MUSIC_GAME_DARKCLOUDFIEND", "MUSIC_GAME_REGULAR", "MUSIC_GAME_KELPMAW", "MUSIC_GAME_SINGLE",
                           "MUSIC_GAME_SNOWMONSTERS", "MUSIC_GAME_VARROW", "MUSIC_MAIN", "MUSIC_MAIN_MENUS"})
        EXPECT_TRUE(hasMusic(id)) << id;
    for (const char* id : {"GUI_CLICK", "GUI_BACK", "GUI_POPUP_IN", "GUI_POPUP_OUT", "GUI_UNLOCK_PORTAL"}) {
        ASSERT_TRUE(effect(id)) << id;
        EXPECT_EQ(effect(id)->mixer, "SFXGUIVolume") << id;
    }
    // The bus matters as much as the name: a game effect on the interface bus would not follow the
    // game channel's level, mutes and fades.
    for (const char* id : {"GAME_MATCH_SYMBOL", "GAME_STARPOP_1", "GAME_STARPOP_3", "COMIC_UNDERWATER_LOOP"}) {
        ASSERT_TRUE(effect(id)) << id;
        EXPECT_EQ(effect(id)->mixer, "SFXGameVolume") << id;
    }

    // A baked effect decodes and plays through the service.
    auto clip = effect("GUI_CLICK")->GetClip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "GUI_CLICK");
    EXPECT_FALSE(clip->IsStreamed());
    // Built by hand and not with StartSound, which would fill in the made-up groups. The object
    // stays inactive until the real groups are in place.
    SceneObject& object = SceneObject::Create("SoundFacade");
    object.SetActive(false);
    auto& sound = object.AddComponent<SoundFacade>();
    sound._mixerProject = &mixer;
    sound._music = groups.music;
    sound._soundEffectGroups = groups.effects;
    object.SetActive(true);
    sound.Start();
    sound.PlayMusic("MUSIC_MAIN_MENUS");
    // The first tune goes to the first music track. Music is expected to stream, whereas the short
    // click above is held decoded.
    ASSERT_TRUE(mixer.MusicVoice(0).Clip());
    EXPECT_TRUE(mixer.MusicVoice(0).Clip()->IsStreamed());
    EXPECT_EQ(sound.PlayOneShotSFX("GUI_CLICK")->Clip()->Name(), "GUI_CLICK");
    RunSeconds(0.1);
    // A jingle of a few seconds streams as it plays, and plays to its end.
    Voice* jingle = sound.PlayOneShotSFX("GAME_WIN_FANFARE");
    ASSERT_TRUE(jingle && jingle->Clip());
    EXPECT_TRUE(jingle->Clip()->IsStreamed());
    EXPECT_TRUE(jingle->IsPlaying());
    // The running time comes from the clip itself, with half a second to spare, so the check still
    // holds if the jingle is replaced by one of another length.
    RunSeconds(jingle->Clip()->Seconds() + 0.5);
    EXPECT_FALSE(jingle->IsPlaying());
    EXPECT_TRUE(log.errors.empty());
}
