/*
 * Plays matches from launch onwards and checks how music, footsteps, the pause and the camera
 * answer to the settings and to the state of the match. A case starts a match through the fixture,
 * lets frames or seconds go by, and then reads the sound and settings singletons or the fixture's
 * record of sounds. The cases that loop go back to the menu at the end of a round, so that the
 * next launch begins from there.
 */
#include "core/GameSettings.h"
#include "tests/games/arena/ZuduvIriru/MidnightChase.h"

namespace kb::ZuduvIriru {
namespace {

using ChaseMatch = MidnightChase;

// Killing the tweens at the start must leave the music to come in.
TEST_F(ChaseMatch, TheMusicFadesInToItsSetting) {
    Launch(9, 2);
    RunUntilPlay();
    // The volume is compared to within float rounding, so the fade must be complete after this
    // time.
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(SoundController::Instance()->MusicSource->volume, GameSettings::Instance()->mainMusicVolume);
}

TEST_F(ChaseMatch, PausingPlaysTheStartClipTwiceAndHalvesTheMusic) {
    Start(2);
    RunFor(1);
    // Drops what was heard in the second of play, so that the count of two covers the pause alone.
    TakeSounds();
    const float setting = GameSettings::Instance()->mainMusicVolume;
    PressBack();
    EXPECT_EQ(Status(), "Pause");
    EXPECT_EQ(TimesHeard("start"), 2);  // Once from a free source, and once over the first.
    EXPECT_FLOAT_EQ(SoundController::Instance()->MusicSource->volume, setting / 2);
    EXPECT_FALSE(ShowsButton("MenuButton"));
    PressBack();
    EXPECT_EQ(Status(), "Play");
    EXPECT_FLOAT_EQ(SoundController::Instance()->MusicSource->volume, setting);
}

TEST_F(ChaseMatch, FootstepsFollowTheEffectSetting) {
    for (const float setting : {0.0f, 0.5f}) {
        SCOPED_TRACE(testing::Message() << "effects at " << setting);
        Launch(9, 2);
        // The setting changes after the launch and the match is then restarted, so the footsteps
        // come from a match that began with the new value.
        GameSettings::Instance()->mainGameVolume = setting;
        Tap("MenuButton");
        RunFor(0.3f);
        Tap("RestartButton");
        RunUntilPlay();
        Calm();
        fingers().Steer(0, {1, 0});
        ASSERT_TRUE(RunUntil([this] { return !Heard("foot").empty(); }, 3));
        // At a setting of 0.5 the step is expected at 0.05 * 0.5 = 0.025; at 0 it is still
        // recorded, with no volume.
        EXPECT_NEAR(Heard("foot").front().volume, 0.05f * setting, 1e-5f);
        fingers().Lift(0);
        ASSERT_TRUE(ReturnToMenu());
    }
}

TEST_F(ChaseMatch, TheWinnerIsInTheCameraForTheWholeCelebration) {
    for (const glm::ivec2& size : {glm::ivec2{1024, 768}, glm::ivec2{1260, 540}}) {
        for (const Vec3& spot : {Vec3{-17, 0, -10}, Vec3{17, 0, 10}, Vec3{0, 0, 0}}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " at " << spot.x << ", " << spot.z);
            Resize(size);
            Start(2);
            Calm();
            Player(1).transform().SetPosition(spot);
            RunFrames(2);
            Manager().EliminateThePlayer(Manager().Players[0]);
            const Camera& camera = *Camera::Main();
            // A point counts as seen when it is ahead of the camera and at least 5% of the picture
            // away from each edge.
            const auto inFrame = [&](Vec3 point) {
                const Vec3 viewport = camera.WorldToViewport(point);
                return viewport.z > 0 && viewport.x > 0.05f && viewport.x < 0.95f && viewport.y > 0.05f &&
                       viewport.y < 0.95f;
            };
            RunFor(1.2f);
            for (int frame = 0; frame < 90 && !IsOver(); ++frame) {
                const Vec3 feet = Player(1).transform().Position();
                ASSERT_TRUE(inFrame(feet) && inFrame(feet + kUp * 4.0f)) << "frame " << frame;
                RunFrames();
            }
            ASSERT_TRUE(ReturnToMenu());
        }
    }
}

TEST_F(ChaseMatch, TheWinnerCheersTowardsTheCamera) {
    Start(2);
    Calm();
    Player(1).transform().SetRotation(AngleAxis(90, kUp));  // Side on to the camera.
    Manager().EliminateThePlayer(Manager().Players[0]);
    RunFor(2.5f);
    const Transform& model = Player(1).anim->transform();
    const Vec3 towardsCamera = Normalized(Flat(Camera::Main()->transform().Position() - model.Position()));
    // Above 0.9 means within about 26 degrees of the camera. Both directions are flattened first,
    // so the height of the camera does not count.
    EXPECT_GT(Dot(Normalized(Flat(model.Forward())), towardsCamera), 0.9f);
}

}  // namespace
}  // namespace kb::ZuduvIriru
