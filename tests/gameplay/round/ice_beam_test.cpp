/*
 * Checks the moving point that carries an effect across the canvas, and the ice beam that uses it
 * to freeze the opponent on arrival. Times are measured against real frames, since the flight
 * ignores the time scale.
 */
#include "gameplay/round/fx_ice_beam.h"
#include "round_fixture.h"

namespace {

class IceBeam : public RoundTest {
protected:
    UIMoveToPoint& Mover() {
        SceneObject& object = canvas->AddChild("Mover");
        return object.AddComponent<UIMoveToPoint>();
    }
};

TEST_F(IceBeam, AFlightArrivesOnUnscaledTimeAndEndsOnce) {
    UIMoveToPoint& mover = Mover();
    Frames(1);
    // At a quarter speed a scaled flight of 0.5 seconds would take 2, so arriving on time proves
    // that the scale is ignored. The scale is global and is put back to 1 at the end.
    Time::SetScale(0.25f);
    int ends = 0;
    mover.Initialise({0, 0}, {1000, 0}, UIMoveToPoint::eInitialImpulse::NONE, 0.5f, [&] { ++ends; });
    Frames(1);
    EXPECT_NEAR(mover.Object().LocalPosition().x, 1000 * kFrame / 0.5, 1);
    EXPECT_NEAR(mover.Object().LocalPosition().y, 0, 1e-3);  // straight, with no kick
    RunSeconds(0.45);
    EXPECT_EQ(ends, 0);
    RunSeconds(0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(mover.Object().LocalPosition(), Vector3(1000, 0, 0));
    RunSeconds(0.5);
    EXPECT_EQ(ends, 1);
    Time::SetScale(1);
}

TEST_F(IceBeam, AnExplodingStartBurstsAwayThenJoinsThePath) {
    UIMoveToPoint& mover = Mover();
    Frames(1);
    mover.Initialise({0, 0}, {1000, 0}, UIMoveToPoint::eInitialImpulse::EXPLODE, 1, {});
    Frames(6);
    Vector3 early = mover.Object().LocalPosition();
    // A plain flight would be near x = 100 a tenth of the way through; the burst has to be over 20
    // units away from that.
    EXPECT_GT(glm::length(Vector2(early) - Vector2(1000 * 0.1f, 0)), 20);
    RunSeconds(1);
    EXPECT_TRUE(mover.IsDone());
}

TEST_F(IceBeam, TheOpponentIsFrozenForTheTimeLeftAfterTheFlight) {
    SceneObject& beamObject = canvas->AddChild("IceBeam");
    FxIceBeam& beam = beamObject.AddComponent<FxIceBeam>();
    beam._moveToPoint = &Mover();
    beam._timeDuration = 0.6f;
    Frames(1);
    beam.Fire({0, -1200}, {0, 1200}, 5);
    RunSeconds(0.55);
    EXPECT_FLOAT_EQ(ControllerRound::_pPlayer2FreezeTimer(), 0);
    RunSeconds(0.1);
    // The flight's 0.6 seconds count against the freeze of 5, which leaves 4.4.
    EXPECT_NEAR(ControllerRound::_pPlayer2FreezeTimer(), 4.4f, 0.05f);
}

}  // namespace
