/*
 * Follows pickups from the spawner to the shots they cause. The first tests drive the spawner's
 * limits and timers by hand or leave it running to fill the field. The later ones leave it off,
 * through Start, and use Drop to put one chosen pickup on a ship, so no random pickup adds to the
 * count. Shots still flying are counted through Bullets, and rounds already gone through the
 * sounds they made.
 */
#include "tests/games/buttons/ZuvurAruroz/ScuffleTest.h"

namespace kb::ZuvurAruroz {
namespace {

// Counts the pickups in the scene itself, so that the spawner's own SpawnedElementCount can be
// compared with it.
int PickupsOnField() {
    return static_cast<int>(scenes::Active().FindAll<DoubleFireUpgrade>().size() +
                            scenes::Active().FindAll<OctoFireUpgrade>().size());
}

TEST_F(Scuffle, MoreShipsGetPickupsSoonerAndMoreAtOnce) {
    Start(2);
    const struct {
        int players;
        int most;
        float doubleMin, doubleMax, octoMin, octoMax;
    } rows[] = {{2, 5, 3, 8, 3, 8}, {3, 7, 2, 7, 1, 6}, {4, 8, 1.5f, 6, 1, 5}, {1, 5, 3, 8, 3, 8}};
    UpgradeController& spawner = Spawner();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.players);
        // The counters start from values other than zero, so the zeros checked below must come
        // from the call.
        spawner.spawnCounterDouble = spawner.spawnCounterOcto = 4;
        spawner.SpawnedElementCount = 3;
        spawner.SetSpawnStatsForPlayerCount(row.players);
        EXPECT_EQ(spawner.maxItemCount, row.most);
        EXPECT_EQ(spawner.minSpawnFreqDouble, row.doubleMin);
        EXPECT_EQ(spawner.maxSpawnFreqDouble, row.doubleMax);
        EXPECT_EQ(spawner.minSpawnFreqOcto, row.octoMin);
        EXPECT_EQ(spawner.maxSpawnFreqOcto, row.octoMax);
        EXPECT_EQ(spawner.spawnCounterDouble, 0);
        EXPECT_EQ(spawner.spawnCounterOcto, 0);
        EXPECT_EQ(spawner.SpawnedElementCount, 0);
    }
}

TEST_F(Scuffle, ADoubleFirePickupComesInTheFirstFrameOfPlayAndNoneEverLandsOnTheLastPoint) {
    // Launch is used because Start would switch the spawner off.
    Launch(2, 2);
    RunUntilPlay();
    RunFrames(1);
    EXPECT_GE(scenes::Active().FindAll<DoubleFireUpgrade>().size(), 1u);
    UpgradeController& spawner = Spawner();
    // With room for 100 the field does not fill up, and clearing the timers and both flags before
    // every frame keeps the spawner due. After 300 such frames each point but the last holds a
    // pickup.
    spawner.maxItemCount = 100;
    const Object& last = spawner.SpawnPointsParent->Child(spawner.SpawnPointsParent->ChildCount() - 1);
    for (int frame = 0; frame < 300; ++frame) {
        spawner.spawnCounterDouble = spawner.spawnCounterOcto = 0;
        spawner.teksefer = spawner.teksefer2 = false;
        RunFrames(1);
        ASSERT_EQ(last.ChildCount(), 0);
    }
    EXPECT_EQ(PickupsOnField(), spawner.SpawnPointsParent->ChildCount() - 1) << "every other point filled";
}

TEST_F(Scuffle, AFullFieldWaitsUntilAPickupIsTakenWhichRedrawsBothTimers) {
    Start(2, true);
    UpgradeController& spawner = Spawner();
    // Five is the most that two ships get. The ten seconds that follow are longer than the longest
    // interval of 8, so a spawner that did not wait would have added a sixth.
    ASSERT_TRUE(RunUntil([] { return PickupsOnField() == 5; }, 60));
    RunFor(10);
    EXPECT_EQ(PickupsOnField(), 5);
    EXPECT_EQ(spawner.SpawnedElementCount, 5);

    // Raises the event alone, without a ship taking anything. The spawner's count drops to 4, and
    // both timers are drawn again from the range for two players, 3 to 8 seconds.
    PlayerUpgradeManager::OnUpGradeTaken.Raise();
    EXPECT_EQ(spawner.SpawnedElementCount, 4);
    EXPECT_GE(spawner.spawnCounterDouble, 3);
    EXPECT_LE(spawner.spawnCounterDouble, 8);
    EXPECT_GE(spawner.spawnCounterOcto, 3);
    EXPECT_LE(spawner.spawnCounterOcto, 8);
}

// Puts a pickup of the kind in the ship's way.
Object& Drop(int kind, int seat) {
    const UpgradeController& spawner = *scenes::Active().Find<UpgradeController>();
    const Ref<PlayerController> ship = GameManager::Instance()->Players.at(seat);
    // The pickup appears where the ship is, so they meet at once. In the list, kind 0 is the
    // double fire and kind 1 the octo fire.
    return scenes::Active().Instantiate(spawner.UpgradesPrefList.at(kind), ship->transform().Position());
}

TEST_F(Scuffle, ADoubleFirePickupFiresFiveRoundsFromBothGunsAndTwoTakenApartInterleave) {
    Start(2);
    TakeSounds();
    Drop(0, 0);
    RunFor(0.1f);
    EXPECT_EQ(TimesHeard("getUpgrade"), 1);
    EXPECT_TRUE(Bullets().empty()) << "the first round waits its interval";
    RunFor(0.25f);
    // After 0.35 s one round is out, which is one bullet from each gun.
    ASSERT_EQ(Bullets().size(), 2u);
    for (const Ref<Bullet>& bullet : Bullets()) {
        EXPECT_EQ(bullet->Owner.Get(), &Ship(0).transform());
        EXPECT_GT(Dot(bullet->body->Velocity(), Ship(0).transform().Forward()), 15) << "straight ahead";
    }
    RunFor(0.2f);
    // The second pickup comes 0.55 s after the first, during its volley. Neither volley cuts the
    // other short: 2 x 5 x 2 = 20 shots.
    Drop(0, 0);
    RunFor(1.6f);
    EXPECT_EQ(TimesHeard("shoot"), 20) << "two volleys of five rounds from two guns";
    EXPECT_EQ(TimesHeard("getUpgrade"), 2);
}

TEST_F(Scuffle, AnOctoFirePickupFiresEightShotsAllRoundAtOnce) {
    Start(2);
    TakeSounds();
    const Ref<Object> pickup = Drop(1, 0);
    RunFrames(3);
    EXPECT_FALSE(pickup);
    ASSERT_EQ(Bullets().size(), 8u);
    EXPECT_EQ(TimesHeard("upgradeShoot2"), 8);
    // Unit vectors spread evenly round a circle cancel out, so a sum near zero shows that no
    // direction is missing or doubled.
    Vec3 sum = kZero;
    for (const Ref<Bullet>& bullet : Bullets()) {
        const Vec3 out = Normalized(bullet->transform().Position() - At(0));
        EXPECT_GT(Dot(Normalized(bullet->body->Velocity()), out), 0.99f) << "outwards";
        sum += out;
    }
    EXPECT_LT(Length(sum), 0.01f) << "evenly all round";
    RunFor(1.1f);
    EXPECT_TRUE(Bullets().empty()) << "gone after a second";
}

TEST_F(Scuffle, AnExplodingShipFliesThroughPickups) {
    Start(2);
    // The hit comes first, so the ship is exploding when the pickup appears on it; the sounds are
    // emptied after the hit to leave just the pickup's.
    Hit(0);
    TakeSounds();
    Drop(1, 0);
    RunFor(0.1f);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(TimesHeard("getUpgrade"), 0);
}

TEST_F(Scuffle, AShotThatMeetsALimitBeyondTheScreenVanishesAtOnce) {
    Start(2);
    const float right = Drive(0).points->RIGHT->Position().x;
    const Ref<Object> shot = scenes::Active().Instantiate(Guns(0).BulletPref, Vec3{right + 1, 0, 0});
    shot->Get<RigidBody>()->SetVelocity({20, 0, 0});
    // Well under the second or so that a shot lasts by itself, so its end here comes from the
    // limit and not from its age.
    RunFor(0.3f);
    EXPECT_FALSE(shot);
}

}  // namespace
}  // namespace kb::ZuvurAruroz
