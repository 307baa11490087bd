/*
 * Sets single cars on an emptied street and checks how they start, follow each other, collide,
 * change speed and react to a player. CarAt takes a car from the level's own pool at a chosen
 * place with a speed of 12, and a test that needs it to stand sets the speed to 0 afterwards. The
 * tests that loop over cases return to the menu at the end of each round, because Start launches a
 * new match every time.
 */
#include "tests/games/arena/RuzivIvezad/LastBusHome.h"

namespace kb::RuzivIvezad {
namespace {

using Traffic = LastBusHome;

TEST_F(Traffic, ABlockedLaneSpawnsNothingAndTheOtherWayFacesBack) {
    Start(2);
    Calm();
    // The first and the last spawn point send their cars in opposite directions.
    const Ref<SpawnPoint> up = Level().spawnPoints.front();
    const Ref<SpawnPoint> down = Level().spawnPoints.back();
    Level().CreateCars(*down);
    ASSERT_EQ(scene().FindAll<Car>().size(), 1u);
    Level().CreateCars(*up);
    ASSERT_EQ(scene().FindAll<Car>().size(), 2u);
    RunFrames(2);
    std::vector<Ref<Car>> cars = scene().FindAll<Car>();
    ASSERT_EQ(cars.size(), 2u);
    // The dot product of two unit vectors is -1 when they point exactly opposite ways.
    EXPECT_LT(Dot(cars[0]->transform().Forward(), cars[1]->transform().Forward()), -0.99f);

    for (const Ref<ObjectPool>& pool : Level().Pools) pool->ReleaseAll();
    // Ten units ahead of the spawn point, so inside the 15 that have to be free.
    CarAt(up->position.x + 10, up->position.z);
    RunFrames();
    Level().CreateCars(*up);  // Its lane has a car within 15 ahead.
    RunFrames();
    EXPECT_EQ(scene().FindAll<Car>().size(), 1u);
}

TEST_F(Traffic, TwoCarsThatTouchBothLeaveTheRoad) {
    Start(2);
    Calm();
    CarAt(0, 2.25f);
    CarAt(2, 2.25f, SpawnDirection::down);
    RunFrames(3);
    EXPECT_TRUE(scene().FindAll<Car>().empty());
}

TEST_F(Traffic, ACarStopsBehindAnotherAndDrivesOnWhenTheWayIsClear) {
    Start(2);
    Calm();
    Car& ahead = CarAt(0, 6.75f);
    ahead.speed = 0;
    Car& behind = CarAt(-8, 6.75f);
    RunFor(0.3f);
    // moveSpeed is what the car does now and speed what it returns to, so stopping behind another
    // leaves speed as it was.
    EXPECT_FLOAT_EQ(behind.moveSpeed, 0);
    ahead.pool->Release(ahead.object());
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(behind.moveSpeed, behind.speed);
}

struct Pickups {
    bool fast;
    bool slow;
    float speed;  // Of the cars on the road.
};

TEST_F(Traffic, PickupsChangeTheSpeedOfEveryCarAndAFastOneWins) {
    for (const Pickups& taken : {Pickups{true, false, 20}, Pickups{false, true, 5}, Pickups{true, true, 20}}) {
        SCOPED_TRACE(testing::Message() << "fast " << taken.fast << ", slow " << taken.slow);
        Start(2);
        Calm();
        // The car is on the road before the flags are raised, so the new speed has to reach cars
        // already driving.
        Car& car = CarAt(-20, -11.25f);
        LevelController::teksefer = taken.fast;
        LevelController::tekseferYavas = taken.slow;
        RunFrames(2);
        EXPECT_FLOAT_EQ(car.speed, taken.speed);
        EXPECT_EQ(TimesHeard(taken.fast ? "UpgradeFast" : "UpgradeSlow"), 1);
        // With both flags up, only the fast sound is heard and the slow one is dropped.
        EXPECT_EQ(TimesHeard("UpgradeSlow"), taken.fast ? 0 : 1);
        // Just over five seconds, after which both flags are down and the speed range is back at 7
        // to 10. The next round relies on that, as SetUp runs once per test and not per round.
        RunFor(5.1f);
        EXPECT_FALSE(LevelController::teksefer || LevelController::tekseferYavas);
        EXPECT_FLOAT_EQ(Level().carSpeedMax, 10);
        EXPECT_FLOAT_EQ(Level().carSpeedMin, 7);
        ASSERT_TRUE(ReturnToMenu());
    }
}

TEST_F(Traffic, APlayerAheadMakesACarFlashAndHonkButOnlyNearOnesBrake) {
    for (const auto& [gap, brakes] : {std::pair{15.0f, 0}, std::pair{8.0f, 1}}) {
        SCOPED_TRACE(testing::Message() << gap << " ahead");
        Start(2);
        Calm();
        Player(0).transform().SetPosition({0, 0, -2.25f});
        Car& car = CarAt(-gap, -2.25f);
        // A standing car never touches the player, so isCrashed is raised here by someone being
        // ahead, not by a hit.
        car.speed = 0;
        RunFor(0.3f);
        EXPECT_TRUE(car.isCrashed);
        EXPECT_EQ(TimesHeard("brakes"), brakes);
        ASSERT_TRUE(ReturnToMenu());
    }
}

// A queue honks one horn per car at a time, and the street never takes the sources that a knock-out needs.
TEST_F(Traffic, AQueueHonksWithoutDrowningAKnockOut) {
    Start(2);
    Calm();
    std::vector<Ref<Car>> queue;
    for (int i = 0; i < 12; ++i) {
        // Twelve cars 6.5 apart, from x -40 to 31.5, each but the front one with another close
        // ahead.
        Car& car = CarAt(-40 + 6.5f * static_cast<float>(i), -6.75f);
        car.speed = 0;
        queue.push_back(car);
    }
    const auto horns = [] {
        int sounding = 0;
        for (const Ref<AudioSource>& source : SoundController::Instance()->sources) {
            const std::string& clip = source->clip.label;
            if (source->IsPlaying() && (clip == "carHorn" || clip == "carhorn2")) ++sounding;
        }
        return sounding;
    };
    int loudest = 0;
    // Counted frame by frame, because the horns sounding at once change all the time and only the
    // peak matters.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        loudest = std::max(loudest, horns());
    }
    EXPECT_GT(loudest, 0);
    EXPECT_LE(loudest, 11);  // The front car has nothing ahead of it.
    EXPECT_GT(TimesHeard("carHorn") + TimesHeard("carhorn2"), 0);

    TakeSounds();
    // Another lane than the queue's, which is still standing there when the hit needs its sounds.
    Player(0).transform().SetPosition({0, 0, -2.25f});
    CarAt(-12, -2.25f);
    ASSERT_TRUE(RunUntil([] { return Player(0).IsStatusEqualsTo(PlayerStatus::Die); }, 3));
    EXPECT_EQ(TimesHeard("carhit"), 1);
    RunFor(1.2f);
    EXPECT_EQ(TimesHeard("poof"), 1);
}

}  // namespace
}  // namespace kb::RuzivIvezad
