/*
 * Checks how many particles a system emits, when they die and where they appear. Each test lets
 * frames pass, because emission follows the time and the emitter's movement, and then reads counts
 * or the positions taken from the particles' matrices.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Random.h"
#include "tests/support/SceneTest.h"

namespace kb {
namespace {

using ParticleSystemTest = SceneTest;

Vec3 PositionOf(const ParticleSystem& system, int index) {
    // The fourth column of the matrix holds the translation.
    return Vec3(system.AppearanceOf(index, kNoRotation).matrix[3]);
}

TEST_F(ParticleSystemTest, EmitsForItsDurationWithoutTouchingTheGamesRandomness) {
    // A copy, taken before anything is emitted. It gives the same next number as the game's
    // generator only if the particles drew none from it.
    Generator untouched = random::Game();
    Object& root = scene().Add("Effect");
    auto& once = root.Add<ParticleSystem>({.duration = 0.5f, .burst = 5, .rate = 20, .lifetime = {2}});
    auto& looping = root.AddChild("Loop").Add<ParticleSystem>({.loop = true, .rate = 100, .maxParticles = 30});
    once.Play();
    RunFor(1.2f);
    // The burst of 5 and 20 a second for half a second make 15, and each lives for 2 seconds.
    EXPECT_NEAR(once.ParticleCount(), 15, 1);
    EXPECT_FALSE(once.IsEmitting());
    EXPECT_TRUE(looping.IsEmitting());
    EXPECT_LE(looping.ParticleCount(), 30);

    // Stops the child's system too, but particles already in the air live out their time.
    once.Stop();
    EXPECT_GT(looping.ParticleCount(), 0);
    RunFor(1.5f);
    EXPECT_EQ(once.ParticleCount() + looping.ParticleCount(), 0);
    EXPECT_EQ(random::Int(0, 1 << 30), untouched.Int(0, 1 << 30));
}

TEST_F(ParticleSystemTest, APooledEffectStartsAfreshWhereItIsPutAfterWaking) {
    Object& effect = scene().Add("Effect");
    auto& system = effect.Add<ParticleSystem>({.playOnWake = true, .burst = 3});
    RunFrames();
    effect.SetActive(false);
    effect.SetActive(true);
    // Moved after waking but before the next frame, so the burst has to wait for that frame. A
    // count of 6 would mean that the old particles had survived.
    effect.SetPosition({7, 0, 0});
    RunFrames();
    ASSERT_EQ(system.ParticleCount(), 3);
    EXPECT_TRUE(Near(PositionOf(system, 0), {7, 0, 0}));
}

TEST_F(ParticleSystemTest, AMovingEmitterLeavesAnEvenLineOrCarriesItsParticles) {
    Object& emitter = scene().Add("Emitter");
    auto& tracks = emitter.Add<ParticleSystem>({.playOnWake = true, .ratePerUnit = 1});
    auto& carried = emitter.Add<ParticleSystem>({.playOnWake = true, .burst = 1, .followsEmitter = true});
    RunFrames();
    // At one particle a unit this leaves three, at x = 1, 2 and 3, however far a single frame
    // goes.
    emitter.Move({3.5f, 0, 0});
    RunFrames();
    emitter.Move({0, 0, 50});  // A respawn, not a stride.
    RunFrames();
    ASSERT_EQ(tracks.ParticleCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(PositionOf(tracks, i), {i + 1, 0, 0}));
    // Its particle follows even the jump, which adds nothing to the tracks.
    EXPECT_TRUE(Near(PositionOf(carried, 0), emitter.Position()));
}

}  // namespace
}  // namespace kb
