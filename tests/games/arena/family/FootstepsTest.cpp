/*
 * Moves a walker along +z in equal steps with a frame after each, then reads the emitted particles
 * to check their side, spacing and number. Because the walker's x stays fixed, a print's x offset
 * from it gives the side it fell on. The footstep trail has to be switched on before prints
 * appear.
 */
#include "games/arena/family/PlayerFootsteps.h"

#include "tests/support/SceneTest.h"

namespace kb::arena {
namespace {

class Footsteps : public SceneTest {
protected:
    Footsteps() { RunFrames(); }

    // Where each print lies across the path of a walker heading along +z: + on its right.
    std::vector<float> Sides() const {
        std::vector<float> sides;
        for (int i = 0; i < prints.ParticleCount(); ++i)
            sides.push_back(Vec3(prints.AppearanceOf(i, kNoRotation).matrix[3]).x - walker.Position().x);
        return sides;
    }
    void Walk(float distance, int frames) {
        for (int i = 0; i < frames; ++i) {
            walker.Move({0, 0, distance / frames});
            RunFrames();
        }
    }

    Object& walker = scene().Add("Walker");
    // The long lifetime keeps early prints countable until the test ends.
    ParticleSystem& prints = walker.Add<ParticleSystem>({.lifetime = {100}, .facing = ParticleFacing::Emitter});
    PlayerFootsteps& trail = walker.Add<PlayerFootsteps>();
};

TEST_F(Footsteps, AlternateFromTheRightOncePerStride) {
    trail.ToggleFootsteps(true);
    Walk(3.5f, 35);
    // Right of a character facing +z is -x in this world.
    const float right = walker.Right().x * trail.gap;
    EXPECT_EQ(Sides(), (std::vector<float>{right, -right, right}));
}

TEST_F(Footsteps, MakeNoneWhileOffOrStandingAndCatchUpWhenSwitchedOn) {
    Walk(3, 30);
    RunFrames(10);
    EXPECT_TRUE(Sides().empty());
    trail.ToggleFootsteps(true);
    // The 3 units walked while off give one print on this frame, not one per stride, and standing
    // still adds no more.
    RunFrames();
    EXPECT_EQ(Sides().size(), 1u);
    RunFrames(10);
    EXPECT_EQ(Sides().size(), 1u);
}

TEST_F(Footsteps, AFastCharacterLeavesOnePrintAFrame) {
    trail.ToggleFootsteps(true);
    // 12 units in 3 frames is 4 units a frame, more than one stride, yet a frame leaves a single
    // print.
    Walk(12, 3);
    EXPECT_EQ(Sides().size(), 3u);
}

}  // namespace
}  // namespace kb::arena
