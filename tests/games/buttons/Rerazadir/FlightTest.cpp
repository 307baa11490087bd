/*
 * Flies helicopters by holding and releasing buttons, and checks their waiting, climbing, sinking,
 * edge crossing and return after a crash, along with the effects of a pause on controls and sound.
 * Several tests set position or velocity directly to reach a situation quickly, then let physics
 * run. The last ones cover the moments around the scene's start, when a pause or a held button
 * arrives before play has begun.
 */
#include "core/GameSettings.h"
#include "tests/games/buttons/Rerazadir/RotorRumbleTest.h"

namespace kb::Rerazadir {
namespace {

TEST_F(RotorRumble, AHelicopterWaitsBobbingUntilItsFirstPressThenFliesSidewaysInItsOwnDirection) {
    Start(2);
    const Vec3 spawn = Physics(0).SpawnPos->Position();
    // Starts well below the flying height, so the first frame replaces it. Sampling 60 single
    // frames catches the top of the bob, which one reading at the end could miss.
    float highest = -100;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        highest = std::max(highest, At(0).y);
        ASSERT_NEAR(At(0).x, spawn.x, 1e-3f);
    }
    EXPECT_NEAR(highest - spawn.y, 0.5f, 0.05f) << "it bobs half a unit";
    EXPECT_TRUE(Is(0, PlayerStatus::Start));

    fingers().Hold(0);
    fingers().Hold(1);
    RunFor(0.5f);
    EXPECT_TRUE(Is(0, PlayerStatus::Play));
    EXPECT_GT(At(0).y, spawn.y + 0.5f) << "climbing";
    EXPECT_NEAR(Flight(0).body->Velocity().x, Flight(0).ForwardForceFactor, 1e-3f) << "seat 1 flies right";
    EXPECT_NEAR(Flight(1).body->Velocity().x, -Flight(1).ForwardForceFactor, 1e-3f) << "seat 2 flies left";
    // The climb is capped at MaxVelocity; the extra half allows for a slight overshoot in a step.
    EXPECT_LE(Flight(0).body->Velocity().y, Flight(0).MaxVelocity + 0.5f);
}

// Gravity is off from the start, so the sink force alone brings it to a steady sink, before and after an explosion.
TEST_F(RotorRumble, AReleasedHelicopterSettlesIntoTheSameSteadySinkBeforeAndAfterItsFirstExplosion) {
    Start(2);
    // The crash at the end of the first pass sets up the second, which repeats the same fall with
    // a helicopter that has exploded and come back.
    for (const bool exploded : {false, true}) {
        SCOPED_TRACE(exploded);
        // High enough to leave room for 1.2 s of sinking.
        Heli(0).transform().SetPosition({-8, 5, 0});
        FlyOff(0);
        RunFor(1.2f);
        EXPECT_NEAR(Flight(0).body->Velocity().y, Flight(0).MinVelocity, 0.4f);
        Crash(0);
        ASSERT_TRUE(RunUntilBack(0));
    }
}

TEST_F(RotorRumble, AHelicopterLeavingOneSideComesBackOnTheOtherAtTheSameHeight) {
    Start(2);
    FlyOff(0);
    FlyOff(1);
    const float rightEdge = Flight(0).ClonePoints[0]->Position().x;
    const float leftEdge = Flight(1).ClonePoints[1]->Position().x;
    EXPECT_LT(leftEdge, rightEdge);
    for (const int seat : {0, 1}) {
        SCOPED_TRACE(seat);
        const float edge = seat == 0 ? rightEdge : leftEdge;
        // Just 0.05 short of the edge on the near side: a direction of +1 gives edge - 0.05, and
        // -1 gives edge + 0.05. The next few steps carry it across.
        Heli(seat).transform().SetPosition({edge - Flight(seat).direction * 0.05f, 1.5f, 0});
        // Clears the old vertical speed, which would otherwise shift the height that is compared
        // below.
        Flight(seat).body->SetVelocity(kZero);
        RunFor(0.1f);
        // After crossing, the helicopter should be where its clone is, at the opposite side.
        EXPECT_NEAR(At(seat).x, Flight(seat).PlayerClone->Position().x, 0.5f);
        EXPECT_NEAR(At(seat).y, 1.5f, 0.5f);
    }
}

TEST_F(RotorRumble, APressOrReleaseWhilePausedIsLostAndAfterResumingTheHelicopterDriftsUntilTheNextOne) {
    Start(2);
    fingers().Hold(0);
    RunFor(0.3f);
    PressBack();
    RunFrames(2);
    ASSERT_EQ(Status(), "Pause");
    fingers().Release(0);
    RunFor(0.2f);
    EXPECT_TRUE(Flight(0).performed) << "the release was lost";
    PressBack();
    RunFor(0.3f);
    ASSERT_EQ(Status(), "Play");
    // The press is still recorded as performed, but the resume leaves its force at zero, so the
    // old hold no longer lifts the helicopter.
    EXPECT_EQ(Flight(0).value, 0);
    const float rising = Flight(0).body->Velocity().y;
    RunFor(0.3f);
    // With neither gravity nor a vertical force, the upward speed must stay the same over these
    // 0.3 s.
    EXPECT_NEAR(Flight(0).body->Velocity().y, rising, 1e-3f) << "no vertical force";
}

// The pause sound alone is heard.
TEST_F(RotorRumble, PausingSilencesTheEffectsAndTheRotorAndHalvesTheMusicUntilResumed) {
    Start(2);
    RunFor(1);
    SoundController& sounds = *SoundController::Instance();
    const float music = sounds.MusicSource->volume;
    // Gives the pause a running effect to silence.
    sounds.PlayOnce(Clips::explosion, 1);
    TakeSounds();
    PressBack();
    RunFrames(2);
    EXPECT_EQ(TimesHeard("start"), 1);
    int heard = 0;
    for (const Ref<AudioSource>& source : sounds.sources) {
        // Silenced sources have a volume of 0 and are skipped; the one left should be the pause
        // sound, at 0.2 of the main volume.
        if (source->volume == 0) continue;
        ++heard;
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_NEAR(source->volume, 0.2f * GameSettings::Instance()->mainGameVolume, 1e-4f);
    }
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(sounds.sourceFXLoop->IsEnabled());
    EXPECT_NEAR(sounds.MusicSource->volume, music / 2, 1e-4f);
    PressBack();
    RunFrames(2);
    EXPECT_TRUE(sounds.sourceFXLoop->IsEnabled());
    // The music must return to the volume read before the pause, so the halving must not build up
    // over repeated pauses.
    EXPECT_NEAR(sounds.MusicSource->volume, music, 1e-4f);
}

}  // namespace
}  // namespace kb::Rerazadir

namespace kb::Rerazadir {
namespace {

// The match starts 0.1 s after the scene; a pause taken before then holds, and the match resumes into play.
TEST_F(RotorRumble, APauseTakenBeforeTheMatchHasStartedHoldsUntilContinued) {
    Launch(1, 2);
    // The status reads Pause before any button is pressed, so it takes two presses to arrive at a
    // pause the player chose.
    ASSERT_EQ(Status(), "Pause");
    PressBack();
    RunFrames(1);
    PressBack();
    RunFrames(1);
    ASSERT_EQ(Status(), "Pause");
    // Runs well past the 0.1 s mark, where the match's own start must not override the pause.
    RunFor(0.5f);
    EXPECT_EQ(Status(), "Pause");
    EXPECT_TRUE(ShowsButton("ContinueButton"));
    PressBack();
    RunFrames(2);
    EXPECT_EQ(Status(), "Play");
    EXPECT_TRUE(Heli(0).object().IsActive());
}

}  // namespace
}  // namespace kb::Rerazadir

namespace kb::Rerazadir {
namespace {

TEST_F(RotorRumble, ButtonsHeldFromTheScenesVeryFirstFrameAreTakenWithoutAFault) {
    OpenPopup(1);
    ChoosePlayers(1, 4);
    // The buttons go down straight after the player count is chosen, before this test runs a frame
    // of its own, so input can arrive while the scene is still being set up.
    for (int seat = 0; seat < kSeatCount; ++seat) fingers().Hold(seat);
    RunFor(0.5f);
    for (int seat = 0; seat < kSeatCount; ++seat) fingers().Release(seat);
    // Both the presses and the releases come early; the match must still reach Play.
    RunFor(1.5f);
    EXPECT_EQ(Status(), "Play");
}

}  // namespace
}  // namespace kb::Rerazadir
