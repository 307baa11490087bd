/*
 * Checks the one-button control of a tank: released it spins on the spot, held it drives ahead and
 * charges a shot. Each hold lights the indicators one after another, and the third fires; letting
 * go earlier discards the charge. The spin direction flips with each release, so the results
 * depend on how often the button was pressed before.
 */
#include "tests/games/buttons/TankPixel/RicochetTest.h"

namespace kb::TankPixel {
namespace {

TEST_F(Ricochet, ATankSpinsWhileItsButtonIsUpAndEachReleaseSpinsItTheOtherWay) {
    Start(2);
    const Vec3 at = Tank(0).transform().Position();
    RunFor(0.3f);
    EXPECT_LT(Length(Tank(0).transform().Position() - at), 0.05f) << "it spins on the spot";
    const float first = TurnRate(0);
    EXPECT_LT(first, 0) << "the first spin, before any press, turns the negative way";

    // The opening spin was negative, so the three releases must give +1, -1 and +1.
    for (const float expected : {1.0f, -1.0f, 1.0f}) {
        fingers().Hold(0);
        RunFor(0.2f);
        EXPECT_EQ(Drive(0).rotation, 0);
        fingers().Release(0);
        RunFor(0.2f);
        EXPECT_EQ(Drive(0).rotation, expected) << "the other way from the spin before";
    }
}

TEST_F(Ricochet, APressDrivesTheTankStraightAlongItsFacing) {
    Start(2);
    RunFor(0.2f);
    fingers().Hold(0);
    RunFor(0.1f);
    const Vec3 velocity = Drive(0).body->Velocity();
    const Vec3 facing = Tank(0).transform().Forward();
    EXPECT_NEAR(Dot(velocity, facing), Drive(0).ForwardForce, 0.01f);
    // A vanishing cross product rules out any sideways speed, which the dot product alone would
    // miss.
    EXPECT_NEAR(Length(Cross(velocity, facing)), 0, 0.01f);
    EXPECT_NEAR(TurnRate(0), 0, 0.01f);
}

TEST_F(Ricochet, HoldingFiresOneShotAtTheThirdLightAndReleasingEarlyFiresNone) {
    Start(2);
    const auto lit = [] {
        int count = 0;
        for (const Ref<Object>& light : Drive(0).ShootTimeIndicatorParent->Children()) count += light->IsActive();
        return count;
    };

    fingers().Hold(0);
    RunFor(0.45f);
    EXPECT_EQ(lit(), 2);
    fingers().Release(0);
    RunFor(0.1f);
    EXPECT_EQ(lit(), 0) << "an early release loses the charge at once";
    EXPECT_TRUE(Bullets().empty());

    TakeSounds();
    fingers().Hold(0);
    ASSERT_TRUE(RunUntil([] { return !Bullets().empty(); }, 1.5f));
    EXPECT_EQ(TimesHeard("timer"), 3);
    // Leaves ample time for a second charge, which must not start without a new press.
    RunFor(2.5f);
    EXPECT_EQ(TimesHeard("shoot"), 1) << "holding on fires nothing more";
    EXPECT_EQ(lit(), 0);
}

}  // namespace
}  // namespace kb::TankPixel
