/*
 * Checks what a shell does to whatever it meets: walls, its own tank, other tanks and crates. The
 * bounce rule is first tested as plain vector arithmetic without a match, then with a shell flying
 * in the yard. The other tests launch shells through the fixture and watch lives, sounds and the
 * number of shells left. Hitting another tank or pausing the match clears all shells, including
 * those not involved.
 */
#include <cmath>

#include "tests/games/buttons/TankPixel/RicochetTest.h"

namespace kb::TankPixel {
namespace {

float DegreesBetween(Vec3 a, Vec3 b) {
    // Rounding can push the dot product of unit vectors slightly past 1, where acos would return
    // NaN, hence the clamp.
    return glm::degrees(std::acos(Clamp(Dot(Normalized(a), Normalized(b)), -1.0f, 1.0f)));
}

TEST(ShellBounce, AShellLeavesAWallAt45DegreesToItsNormalAndNeverStraightBack) {
    const struct {
        Vec3 bullet, point, normal;
    } cases[] = {
        {{0, 0, -1}, {0, 0, 0}, {0, 0, -1}},     // Head-on into a wall that faces -z.
        {{-1, 0, 0.2f}, {0, 0, 0}, {-1, 0, 0}},  // Into a wall that faces -x.
        {{2, 0, -1}, {1, 0, 0}, {0, 0, -1}},     // Glancing.
        {{0.5f, 0, 3}, {0.4f, 0, 2.5f}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        const Vec3 away = Bullet::BounceDirection(c.bullet, c.point, c.normal);
        EXPECT_NEAR(away.y, 0, 1e-5f);
        EXPECT_NEAR(DegreesBetween(away, c.normal), 45, 0.01f);
    }
}

TEST_F(Ricochet, AShellFiredAtTheYardsWallGlancesOffIt) {
    Start(2);
    // Starts 2.5 units inside the near edge at speed 10, so it meets the wall after about 0.25 s.
    Bullet& shell = Fire(0, kCentre + Vec3{0, kShotHeight, -kHalfDepth + 2.5f}, {0, 0, -10});
    TakeSounds();
    ASSERT_TRUE(RunUntil([&] { return TimesHeard("bell") > 0; }, 1));
    RunFor(0.1f);
    const Vec3 velocity = shell.body->Velocity();
    // The shell leaves at BounceForce, whatever speed it arrived with.
    EXPECT_NEAR(Length(velocity), shell.BounceForce, 0.1f);
    EXPECT_NEAR(DegreesBetween(velocity, {0, 0, 1}), 45, 1);
}

TEST_F(Ricochet, AShellOnItsOwnTankOnlyVanishesAndLeavesItsPuffBehind) {
    Start(2);
    TakeSounds();
    FireAt(0, 0);
    ASSERT_TRUE(RunUntil([] { return Bullets().empty(); }, 1));
    EXPECT_EQ(TimesHeard("own_bullet_hit"), 1);
    EXPECT_EQ(Tank(0).lifeCount, 3);
    EXPECT_TRUE(Tank(0).IsStatusEqualsTo(PlayerStatus::Play));
    EXPECT_TRUE(scenes::Active().FindByName("OwnBullet(Clone)")) << "the puff stays where the shell was";
}

TEST_F(Ricochet, AHitCostsALifeMarksAnIconAndClearsEveryShell) {
    Start(3);
    // A bystander's shell in mid-yard, there to show that the hit on seat 1 clears it too.
    Fire(2, kCentre + Vec3{0, kShotHeight, 0}, {1, 0, 0});
    FireAt(0, 1);
    ASSERT_TRUE(RunUntil([] { return Tank(1).lifeCount == 2; }, 1));
    EXPECT_TRUE(Bullets().empty());
    EXPECT_TRUE(Tank(1).IsStatusEqualsTo(PlayerStatus::Die));
    // The icon changes a little after the life is taken, so it is waited for.
    ASSERT_TRUE(RunUntil([] { return IsLost(1, 2); }, 1));
    EXPECT_FALSE(IsLost(1, 1));
    EXPECT_TRUE(RunUntil([] { return Tank(1).IsStatusEqualsTo(PlayerStatus::Play); }, 2));
}

TEST_F(Ricochet, ACrateThatIsHitBlowsUp) {
    Start(2);
    RunFor(0.5f);
    const std::vector<Ref<Crate>> crates = scenes::Active().FindAll<Crate>();
    ASSERT_FALSE(crates.empty());
    const Vec3 at = crates.front()->transform().Position();
    TakeSounds();
    Fire(0, {at.x, kShotHeight, at.z - 2.5f}, {0, 0, 10});
    EXPECT_TRUE(RunUntil([&] { return !crates.front(); }, 1.5f));
    EXPECT_EQ(TimesHeard("createExplosion"), 1);
}

TEST_F(Ricochet, PausingClearsEveryShell) {
    Start(2);
    Fire(0, kCentre + Vec3{0, kShotHeight, 0}, {1, 0, 0});
    RunFrames(1);
    PressBack();
    RunFrames(2);
    EXPECT_EQ(Status(), "Pause");
    EXPECT_TRUE(Bullets().empty());
}

}  // namespace
}  // namespace kb::TankPixel
