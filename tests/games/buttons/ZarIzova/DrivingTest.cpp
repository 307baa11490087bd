/*
 * Drives cars over the roof with the button and checks their motion, falls, respawns and pushes,
 * then the random layout of the roof. Holding moves a car ahead, and releasing makes it spin in
 * place. A fall takes a life, shows an explosion and returns the car to its start, without
 * touching the status of a paused match.
 */
#include "tests/games/buttons/ZarIzova/RooftopShoveTest.h"

namespace kb::ZarIzova {
namespace {

TEST_F(RooftopShove, HeldDrivesStraightAheadAndReleasedSpinsInPlace) {
    Start(2);
    const Vec3 start = Driver(0).transform().Position();
    const Vec3 heading = Driver(0).transform().Forward();
    fingers().Hold(0);
    RunFor(0.5f);
    const Vec3 moved = Driver(0).transform().Position() - start;
    EXPECT_GT(Dot(moved, heading), 3);
    // Subtracting the part along the heading leaves the sideways drift: moving (0.1, 0, 4) with
    // heading (0, 0, 1) leaves 0.1.
    EXPECT_NEAR(Length(moved - heading * Dot(moved, heading)), 0, 0.2f) << "it does not turn while it drives";

    fingers().Release(0);
    RunFor(0.1f);
    const Vec3 stopped = Driver(0).transform().Position();
    RunFor(0.5f);
    EXPECT_NEAR(Length(Driver(0).transform().Position() - stopped), 0, 0.1f);
    // A dot product below 0.95 means it has turned by more than about 18 degrees.
    EXPECT_LT(Dot(Driver(0).transform().Forward(), heading), 0.95f) << "it spins where it stands";
}

TEST_F(RooftopShove, AFallCostsALifeAndBringsTheCarBackToItsStart) {
    Start(2);
    const Vec3 spawn = Car(0).SpawnPosition;
    DriveOff(0);
    ASSERT_TRUE(RunUntil([] { return Driver(0).lifeCount == 2; }, 1));
    EXPECT_TRUE(IsLost(0, 2));
    EXPECT_FALSE(IsLost(0, 1));
    // Let go before the respawn, or the car could drive off the start position checked below.
    fingers().Release(0);
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Car(0).bomba); }, 1)) << "it explodes";
    ASSERT_TRUE(RunUntil([] { return !Car(0).isFalling; }, 2.5f));
    EXPECT_NEAR(Length(Driver(0).transform().Position() - spawn), 0, 0.01f);
    RunFor(0.3f);
    EXPECT_EQ(Driver(0).transform().LocalScale(), kOne);
    EXPECT_EQ(Status(), "Play");
}

TEST_F(RooftopShove, APausedMatchStaysPausedThroughARespawn) {
    Start(2);
    DriveOff(0);
    ASSERT_TRUE(RunUntil([] { return Car(0).isFalling; }, 1));
    PressBack();
    // Longer than the 2.5 s that a respawn is allowed above, so the car returns while the match is
    // paused.
    RunFor(3);
    EXPECT_FALSE(Car(0).isFalling) << "the car came back";
    EXPECT_EQ(Status(), "Pause");
    EXPECT_TRUE(ShowsButton("ContinueButton"));
    PressBack();
    EXPECT_EQ(Status(), "Play");
}

// 0.5 less five steps of 0.1 stays above 0 in single precision: the push dies away over six cuts, not five.
TEST_F(RooftopShove, APushIsDampedForSixStepsOfAHundredthOfASecondEach) {
    Start(2);
    RunFor(0.1f);
    PlayerPhysicsController& car = Car(1);
    ASSERT_TRUE(car.isTouchingTheGround);
    // Sets up the push by hand, so no second car has to hit this one.
    car.gotHit = true;
    car.StartRoutine(car.DecreaseVel(car.hitForceDecreaseTime));
    RunFor(0.55f);
    EXPECT_TRUE(car.gotHit);
    RunFor(0.1f);
    EXPECT_FALSE(car.gotHit);
}

TEST_F(RooftopShove, EveryTyreLandsOnOneOfFourPlacesOnTheRoof) {
    Start(4);
    const LevelGenerator& level = *scenes::Active().Find<LevelGenerator>();
    ASSERT_EQ(level.tires.size(), 3u);
    for (const Ref<Object>& tire : level.tires) {
        const Vec3 at = tire->Position();
        EXPECT_TRUE(at.x == -5 || at.x == 5) << at.x;
        EXPECT_TRUE(at.z == -3 || at.z == 3) << at.z;
    }
    for (const Ref<Object>& made : level.RealLevelObjects) {
        // Only objects marked Double choose between their parts, and exactly one part may be
        // shown.
        if (made->Get<LevelObject>()->spawn != SpawnStatus::Double) continue;
        int shown = 0;
        for (const Ref<Object>& part : made->Children()) shown += part->IsSwitchedOn();
        EXPECT_EQ(shown, 1) << made->name;
    }
}

}  // namespace
}  // namespace kb::ZarIzova
