/*
 * Follows items from their timed appearance to their end, and the shots they give to the
 * helicopter that takes them. Most tests place an item on a helicopter with Take, let the overlap
 * trigger it, then count sounds, moving shots or the weapon flag. The upgrade manager keeps its
 * own count of items, which is lowered when an item is taken or its time runs out, not when its
 * object disappears. Many waits come in pairs that bracket a moment, so changing one duration
 * shifts the checks after it.
 */
#include "tests/games/buttons/Rerazadir/RotorRumbleTest.h"

namespace kb::Rerazadir {
namespace {

std::vector<Ref<UpgradeItem>> Items() {
    // Searches the scene afresh on each call, so lambdas that poll it see items come and go.
    return scenes::Active().FindAll<UpgradeItem>();
}

TEST_F(RotorRumble, ItemsOfEachKindAppearEveryFewSecondsOfPlayWithinTheSkyAndAtMostThreeCountAtOnce) {
    Start(2);
    UpgradeManager& upgrades = Upgrades();
    EXPECT_TRUE(Items().empty());
    ASSERT_TRUE(RunUntil([] { return Items().size() == 2; }, 8));
    for (const Ref<UpgradeItem>& item : Items()) {
        const Vec3 at = item->transform().Position();
        EXPECT_TRUE(at.x >= upgrades.xMinDistance && at.x <= upgrades.xMaxDistance);
        EXPECT_TRUE(at.y >= upgrades.yMinDistance && at.y <= upgrades.yMaxDistance);
    }
    EXPECT_EQ(upgrades.SpawnedElementCount, 2);

    // Both timers due in one frame at two: the second kind does not look at the most again.
    upgrades.spawnCounterDouble = upgrades.spawnCounterOcto = 0.01f;
    RunFrames(1);
    // With two counting the limit check passes; the first kind makes three and the second four,
    // one above the usual most.
    EXPECT_EQ(upgrades.SpawnedElementCount, 4);
    const float held = upgrades.spawnCounterDouble;
    RunFor(0.5f);
    // Exact equality is meant: a halted timer is not written at all, so not even rounding may
    // change it.
    EXPECT_EQ(upgrades.spawnCounterDouble, held) << "no timer runs while the most count";
}

TEST_F(RotorRumble, AnUntakenItemStopsCountingAtItsTimeAndGoesAtTwiceIt) {
    Start(2);
    ASSERT_TRUE(RunUntil([] { return !Items().empty(); }, 8));
    const Ref<UpgradeItem> item = Items().front();
    const float time = Upgrades().BrickSO.destroyTime;
    // With T as destroyTime, the checks fall at T - 0.2, T + 0.2 and 2T + 0.2 after the item
    // appeared.
    RunFor(time - 0.2f);
    EXPECT_TRUE(item->counts);
    RunFor(0.4f);
    EXPECT_FALSE(item->counts);
    EXPECT_TRUE(item) << "still there, and takeable";
    RunFor(time);
    EXPECT_FALSE(item);
}

// A waiting helicopter takes items and fires too, and stays where it is meanwhile.
TEST_F(RotorRumble, AWeaponBrickFiresThreeShotsTwoSecondsApartAndOneTakenMeanwhileAddsNone) {
    Start(2);
    TakeSounds();
    Take<WeaponUpgradeBrick>(0, Upgrades().BrickSO);
    // Counted from the first brick, the checks fall at 0.1 s (one shot), 1.8 s (still one), 2.3 s
    // (two), 3.9 s (still two), 4.4 s (three) and 5.6 s (burst over). The second brick arrives at
    // 0.6 s and must neither fire at once nor lengthen the burst.
    RunFor(0.1f);
    EXPECT_EQ(TimesHeard("getUpgrade"), 1);
    EXPECT_TRUE(Weapons(0).isPowerUpActive);
    EXPECT_EQ(TimesHeard("shoot"), 1);
    RunFor(0.5f);
    Take<WeaponUpgradeBrick>(0, Upgrades().BrickSO);
    RunFor(1.2f);
    EXPECT_EQ(TimesHeard("getUpgrade"), 2);
    EXPECT_EQ(TimesHeard("shoot"), 1);
    RunFor(0.5f);
    EXPECT_EQ(TimesHeard("shoot"), 2) << "at 2.1 s";
    RunFor(1.6f);
    EXPECT_EQ(TimesHeard("shoot"), 2);
    RunFor(0.5f);
    EXPECT_EQ(TimesHeard("shoot"), 3) << "at 4.15 s";
    RunFor(1.2f);
    EXPECT_FALSE(Weapons(0).isPowerUpActive);
    RunFor(3);
    EXPECT_EQ(TimesHeard("shoot"), 3);
}

TEST_F(RotorRumble, AHelicopterThatIsHitDuringItsBurstFiresNoMoreOfIt) {
    Start(2);
    TakeSounds();
    Take<WeaponUpgradeBrick>(0, Upgrades().BrickSO);
    RunFor(0.1f);
    ASSERT_EQ(TimesHeard("shoot"), 1);
    Physics(0).GetHit();
    EXPECT_FALSE(Weapons(0).isPowerUpActive);
    // Covers the times at which the second and third shots of the burst would have come, about 2.1
    // s and 4.15 s.
    RunFor(5);
    EXPECT_EQ(TimesHeard("shoot"), 1);
}

TEST_F(RotorRumble, AnOctoItemFiresAShotInEachOfItsDirectionsAtOnce) {
    Start(2);
    FlyOff(0);
    Take<OctoFireUpgrade1>(0, Upgrades().OctoBrickSO);
    RunFor(0.1f);
    // The expected number comes from the spawn points themselves, so the check follows the prefab
    // if directions are added or removed.
    EXPECT_EQ(ShotsInFlight(), Weapons(0).bSpawnPositionObjOcto->ChildCount());
}

TEST_F(RotorRumble, AShotPassesItsOwnHelicopterBringsAnotherDownAndBurstsOnALimit) {
    Start(2);
    FlyOff(0);
    FlyOff(1);
    Heli(0).transform().SetPosition({-4, 0, 0});
    Heli(1).transform().SetPosition({2, 0, 0});
    // Clears the speed left over from FlyOff, so the shooter does not drift off the line to its
    // target before firing.
    Flight(0).body->SetVelocity(kZero);
    Take<WeaponUpgradeBrick>(0, Upgrades().BrickSO);
    ASSERT_TRUE(RunUntil([] { return Physics(1).gotHit; }, 1.5f));
    EXPECT_FALSE(Physics(0).gotHit);
    // Only shots faster than 1 are counted, so a shot that has hit drops out even if its object
    // remains.
    EXPECT_EQ(ShotsInFlight(), 0);

    // One that misses flies on until the far wall.
    Weapons(1).Fire({0, 1, 0}, Weapons(1).fireForceOcto, 0);
    RunFrames(1);
    ASSERT_EQ(ShotsInFlight(), 1);
    EXPECT_TRUE(RunUntil([] { return ShotsInFlight() == 0; }, 2)) << "at the storm";
}

TEST_F(RotorRumble, ItemsLeaveASecondAfterTheMatchIsDecided) {
    Start(2);
    ASSERT_TRUE(RunUntil([] { return !Items().empty(); }, 8));
    Heli(0).SetScore(1);
    Crash(0);
    ASSERT_TRUE(RunUntil([] { return Manager().EfektSil; }, 1));
    // Measured from the decision, the items must still be there at 0.9 s and gone at 1.1 s.
    RunFor(0.9f);
    EXPECT_FALSE(Items().empty());
    RunFor(0.2f);
    EXPECT_TRUE(Items().empty());
}

}  // namespace
}  // namespace kb::Rerazadir

namespace kb::Rerazadir {
namespace {

// While it shrinks a second helicopter can take it too, and the count goes down once; shrunk, nobody can.
TEST_F(RotorRumble, AWeaponBrickCanBeTakenTwiceWhileItShrinksButNotOnceItHasGone) {
    Start(4);
    UpgradeManager& upgrades = Upgrades();
    // In the middle, away from everyone's spawn point.
    upgrades.xMinDistance = upgrades.xMaxDistance = upgrades.yMinDistance = upgrades.yMaxDistance = 0;
    upgrades.spawnCounterDouble = 0.01f;
    RunFrames(1);
    ASSERT_EQ(upgrades.SpawnedElementCount, 1);
    // Copied now, because the position is needed again after the brick has gone.
    const Vec3 brick = upgrades.upgrades.back()->Position();
    TakeSounds();
    // Seats 1 and 4 face the same way, so that their shots leave each other alone.
    Heli(0).transform().SetPosition(brick);
    RunFrames(2);

    // Indices start at 0, so this is seat 4. It arrives two frames after the first take, while the
    // brick is still shrinking.
    Heli(3).transform().SetPosition(brick);
    RunFrames(2);
    EXPECT_EQ(TimesHeard("getUpgrade"), 2);
    EXPECT_TRUE(Weapons(0).isPowerUpActive);
    EXPECT_TRUE(Weapons(3).isPowerUpActive);
    // Two takers, but the count goes from 1 to 0 and not to -1.
    EXPECT_EQ(upgrades.SpawnedElementCount, 0);

    // Outlasts the shrinking, so seat 1 arrives on the same spot and finds nothing to take.
    RunFor(0.4f);
    Heli(1).transform().SetPosition(brick);
    RunFrames(3);
    EXPECT_EQ(TimesHeard("getUpgrade"), 2);
    EXPECT_FALSE(Weapons(1).isPowerUpActive);
}

// A shot that hit hides its ball; taken from the pool again, it shows it.
TEST_F(RotorRumble, AShotUsedAgainAfterAHitShowsItsBall) {
    Start(2);
    Heli(0).transform().SetPosition({-4, 0, 0});
    Heli(1).transform().SetPosition({1, 0, 0});
    Weapons(0).Fire({1, 0, 0}, Weapons(0).fireForceOcto, 0);
    ASSERT_TRUE(RunUntil([] { return Physics(1).gotHit; }, 1.5f));
    // Aimed upwards, away from seat 1, so that no second hit can hide the ball before it is
    // counted.
    Weapons(0).Fire({0, 1, 0}, Weapons(0).fireForceOcto, 0);
    RunFrames(1);
    int shown = 0;
    for (const Ref<Bullet>& shot : scenes::Active().FindAll<Bullet>()) {
        shown += shot->Obje->GetInChildren<MeshRenderer>()->IsEnabled();
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(scenes::Active().FindAll<Bullet>(true).size(), 1u) << "the same shot, back from the pool";
}

}  // namespace
}  // namespace kb::Rerazadir
