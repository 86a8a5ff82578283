/*
 * Covers the named behaviours that decide what happens when a sound is asked for while a copy of
 * it is still playing. The name is passed as the last argument of PlayOneShotSFX and looked up in
 * a shared registry. Depending on the behaviour, the call restarts the playing voice, raises its
 * pitch or volume, or takes a second voice.
 */
#include "services/sound/sound_spawn_behaviours.h"
#include "sound_fixture.h"

TEST(SoundSpawnBehaviours, RegisterOnceByName) {
    SoundSpawnBehaviourRegistrar::Register();
    // Registering again must not add duplicates, so the count stays at four.
    SoundSpawnBehaviourRegistrar::Register();
    EXPECT_EQ(SoundSpawnBehaviourBase::_allBehaviours().size(), 4u);
    EXPECT_FALSE(SoundSpawnBehaviourBase::Get("SoundSpawnBehaviourIncreasePitch")._pRetrigger());
    EXPECT_THROW(SoundSpawnBehaviourBase::Get("Nope"), ProgrammingError);
}

TEST_F(SoundTest, ReusedSoundsRestartOrGrow) {
    SoundFacade& sound = StartSound();
    Voice* first = sound.PlayOneShotSFX("HUM", 0, {}, {}, "SoundSpawnBehaviourIncreasePitch");
    Frames(10);
    EXPECT_EQ(sound.PlayOneShotSFX("HUM", 0, {}, {}, "SoundSpawnBehaviourIncreasePitch"), first);
    EXPECT_EQ(sound.PlayOneShotSFX("HUM", 0, {}, {}, "SoundSpawnBehaviourIncreasePitch"), first);
    // Each reuse adds 0.1 to the pitch: 1.0 at the start and two more calls make 1.2.
    EXPECT_NEAR(first->Pitch(), 1.2f, 1e-5);
    EXPECT_GT(first->SamplePosition(), 0);  // carried on, not restarted
    EXPECT_EQ(sound._pOneShotPool()._pInUseCount(), 1);

    Voice* louder = sound.PlayOneShotSFX("CLICK", 0, {}, {}, "SoundSpawnBehaviourIncreaseExistingVolume");
    sound.PlayOneShotSFX("CLICK", 0, {}, {}, "SoundSpawnBehaviourIncreaseExistingVolume");
    // One reuse lifts the volume from the group's 0.8 to 0.9.
    EXPECT_NEAR(louder->Volume(), 0.9f, 1e-5);

    // Once it has ended the next one starts from the group's own pitch.
    RunSeconds(1.2);
    Voice* again = sound.PlayOneShotSFX("HUM", 0, {}, {}, "SoundSpawnBehaviourIncreasePitch");
    EXPECT_FLOAT_EQ(again->Pitch(), 1.0f);

    Voice* retrigger = sound.PlayOneShotSFX("BOOM", 0, {}, {}, "SoundSpawnBehaviourRetrigger");
    Frames(10);
    EXPECT_EQ(sound.PlayOneShotSFX("BOOM", 0, {}, {}, "SoundSpawnBehaviourRetrigger"), retrigger);
    // No frame has run since the second call, so the restarted voice is still at its first sample.
    EXPECT_EQ(retrigger->SamplePosition(), 0);
    EXPECT_TRUE(retrigger->IsPlaying());

    // The plain behaviour overlaps copies.
    EXPECT_NE(sound.PlayOneShotSFX("BOOM"), retrigger);
}
