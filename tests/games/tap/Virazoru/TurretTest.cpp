/*
 * Fires the tanks' guns by tapping a seat's quarter of the screen, and checks the reload, the
 * sweep of the barrel and what a bullet does to the bomb and the walls. The barrel turns by
 * itself, so a test that needs an aim waits for it before it taps.
 */
#include "tests/games/tap/Virazoru/BombBounce.h"

namespace kb::Virazoru {
namespace {

using Turret = BombBounce;

TEST_F(Turret, FiresOnceAPressAndNotAgainUntilItsRingIsFull) {
    Start(2);
    PlayerController& tank = Tank(0);
    ASSERT_FLOAT_EQ(tank.shootFillImage->fillAmount, 1);
    TapQuarter(0);
    EXPECT_EQ(Bullets(scene()), 1);
    EXPECT_EQ(TimesHeard("shoot"), 1);
    EXPECT_NEAR(tank.shootFillImage->fillAmount, 0, 0.05f);

    RunFor(1.5f);
    // The ring takes 3 s to fill, so it is half full after 1.5 s.
    EXPECT_NEAR(tank.shootFillImage->fillAmount, 0.5f, 0.05f);
    // A refused press must not empty the ring either, or the next 1.5 s would not fill it.
    TapQuarter(0);
    EXPECT_EQ(TimesHeard("shoot"), 1);

    RunFor(1.5f);
    EXPECT_GE(tank.shootFillImage->fillAmount, 1);
    TapQuarter(0);
    EXPECT_EQ(TimesHeard("shoot"), 2);
}

TEST_F(Turret, SweepsTheHalfOfThePitInFrontOfIt) {
    Start(4);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const PlayerController& tank = Tank(seat);
        const float inwards = -art::kSeats[seat].side;
        float least = 1;
        float most = -1;
        for (float t = 0; t < 4.2f; t += 0.1f) {
            RunFor(0.1f);
            // 1 is straight into the pit, 0 along the tank's own side and below 0 back towards its
            // field, whichever side the seat is on.
            const float along = tank.pPhysics->bulletSpawnPosition->Right().x * inwards;
            least = std::min(least, along);
            most = std::max(most, along);
        }
        EXPECT_GT(least, -0.2f) << "seat " << seat << " aims back at its own field";
        EXPECT_GT(most, 0.98f) << "seat " << seat << " never aims straight ahead";
    }
}

TEST_F(Turret, ABulletPushesTheBombAwayAndIsGone) {
    Start(2);
    const Ref<Ball> ball = TheBall();
    PlayerController& tank = Tank(0);
    // Wait for the barrel to come round to the bomb.
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vec3 aim = tank.pPhysics->bulletSpawnPosition->Right();
            // Within about 2.6 degrees of straight ahead.
            return aim.x > 0.999f;
        },
        5));
    TapQuarter(0);
    ASSERT_TRUE(RunUntil([&] { return Bullets(scene()) == 0; }, 2));
    EXPECT_GT(ball->body->Velocity().x, 3) << "away from the one who shot";
    EXPECT_EQ(TimesHeard("hitBounceBullet"), 1);
}

TEST_F(Turret, ABulletIsGoneByItsFifthBounce) {
    Start(2);
    // Without the bomb in the way, the bounces counted are those off the walls.
    TheBall()->object().Destroy();
    RunFrames();
    const Ref<Object> bullet = scene().Instantiate(Tank(0).pPhysics->bulletPref, {4, 1.6f, -3});
    // Straight at the side walls, again and again.
    bullet->Get<Bullet>()->body->SetVelocity({0, 0, 25});
    // Either destroyed or already shrinking counts as gone.
    ASSERT_TRUE(RunUntil([&] { return !bullet || bullet->LocalScale().x < 1; }, 5));
    EXPECT_EQ(TimesHeard("hitBounceBullet"), 5);
}

}  // namespace
}  // namespace kb::Virazoru
