/*
 * Walks one player into another's back and follows the push through its phases: both freeze, the
 * struck one holds still for a moment, then is driven along +x and both are released. The fixture
 * sets the scene and WalkIn stops at the frame of contact, so the times in the tests count from
 * there.
 */
#include "engine/physics/Collider.h"
#include "tests/games/arena/family/Yard.h"

namespace kb::Yard {
namespace {

// Seat 1 walks into seat 2, who stands still and looks the other way.
class ArenaPush : public YardTest {
protected:
    ArenaPush() {
        // Heading 90 faces +x, so the two start 4 units apart in one line, looking the same way.
        Place(0, {-3, 0, 0}, 90);
        Place(1, {1, 0, 0}, 90);  // Its back to seat 1.
        Step(0.1f);
    }

    void WalkIn() {
        fingers.Steer(0, {1, 0});
        ASSERT_TRUE(RunUntil(
            [this] {
                // RunUntil advances the frames itself, so the held stick has to be updated here,
                // as Step would do.
                fingers.Update(time::TargetFrameDuration());
                return IsFrozen(1);
            },
            2));
        fingers.Lift(0);
    }
};

TEST_F(ArenaPush, FreezesBothThenDrivesTheOtherAwayAndLetsGo) {
    WalkIn();
    const float struck = PositionOf(1).x;
    EXPECT_TRUE(IsFrozen(0));
    EXPECT_TRUE(AnimatorOf(0).GetBool("punch"));
    Step(0.4f);
    EXPECT_NEAR(PositionOf(1).x, struck, 0.05f);  // The wind-up.
    bool wasDamaged = false;
    RunUntil(
        [&] {
            wasDamaged = wasDamaged || AnimatorOf(1).GetBool("isDamage");
            // Returning false makes this run the full 0.25 s while sampling the flag, which may be
            // up for just part of that time.
            return false;
        },
        0.25f);
    EXPECT_TRUE(wasDamaged);
    EXPECT_GT(PositionOf(1).x, struck + 0.5f);
    EXPECT_FALSE(AnimatorOf(0).GetBool("punch"));
    Step(0.2f);
    EXPECT_FALSE(IsFrozen(0));
    EXPECT_FALSE(IsFrozen(1));
    EXPECT_FALSE(AnimatorOf(1).GetBool("isDamage"));
}

TEST_F(ArenaPush, APauseDoesNotStopIt) {
    WalkIn();
    manager->Pause();
    Step(1);
    EXPECT_FALSE(IsFrozen(0));
    EXPECT_FALSE(IsFrozen(1));
}

TEST_F(ArenaPush, SwitchingThePusherOffReleasesTheOtherToo) {
    WalkIn();
    Step(0.2f);
    players[0]->object().SetActive(false);
    EXPECT_FALSE(IsFrozen(0));
    EXPECT_FALSE(IsFrozen(1));
}

TEST_F(ArenaPush, OnlyPlayersCanBePushed) {
    Object& crate = scene().Add("Crate", {PositionOf(0) + Vec3{2.5f, 1, 0}});
    crate.Add<RigidBody>({.useGravity = false});
    crate.Add<BoxCollider>({.size = Vec3(1)});
    Step(0.1f);
    // The crate's near face is now 1.4 - 0.5 = 0.9 units ahead of the player's position, where a
    // player would be pushed.
    crate.SetPosition(PositionOf(0) + Vec3{1.4f, 1, 0});
    Step(0.3f);
    EXPECT_FALSE(IsFrozen(0));
    EXPECT_FALSE(AnimatorOf(0).GetBool("punch"));
}

}  // namespace
}  // namespace kb::Yard
