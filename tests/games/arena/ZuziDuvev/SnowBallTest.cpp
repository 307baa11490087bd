/*
 * Follows snowballs from the drop to the burst: when and where the spawner lets them go, how they
 * grow, wear down and clash, and how they return to the pool. The first two tests launch a match
 * and compare the times of the recorded drops; the others call Start, and Calm as well where they
 * work the spawner or a ball by hand. Balls are used again from the pool, so one can come back
 * with values from its last use, and its active flag tells whether it is in play.
 */
#include "core/BorderPoints.h"
#include "engine/base/Time.h"
#include "tests/games/arena/ZuziDuvev/SnowFight.h"

namespace kb::ZuziDuvev {
namespace {

using SnowBalls = SnowFight;

TEST_F(SnowBalls, TheFirstDropsAtOnceAndTheSecondStreamTwoSecondsLater) {
    // Start would drop the sounds heard before it returns, and the first ball's with them.
    Launch(7, 2);
    RunFor(3.5f);
    const std::vector<playtest::HeardSound> fight = Heard("fight"), drops = Heard("snowballSpawn");
    ASSERT_EQ(fight.size(), 1u);
    // The next ball is due 4 s after the first, so each stream has dropped just one by now.
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_NEAR(drops[0].time, fight[0].time, 0.04f);
    // A timer goes off within 0.05 s of running out, at the frame that takes it there.
    EXPECT_NEAR(drops[1].time - drops[0].time, 2, 0.05f + 1 / 30.0f);
}

// The third ball shortens the first stream's interval, and the ball that stream drops next comes that much sooner.
TEST_F(SnowBalls, TheFirstSixBallsDropOnTime) {
    Launch(7, 4);
    // The gaps below put the balls at 0, 2, 4, 6, 7.75 and 10 s after the first, so this is long
    // enough for six.
    RunFor(10.5f);
    const std::vector<playtest::HeardSound> drops = Heard("snowballSpawn");
    ASSERT_GE(drops.size(), 6u);
    struct Gap {
        int from, to;  // Balls, from 1.
        float seconds;
    };
    // The first stream drops balls 1, 3 and 5, the second 2, 4 and 6.
    for (const Gap gap : {Gap{1, 3, 4}, Gap{3, 5, 3.75f}, Gap{2, 4, 4}, Gap{4, 6, 4}, Gap{5, 6, 2.25f}}) {
        SCOPED_TRACE(testing::Message() << "from ball " << gap.from << " to ball " << gap.to);
        const float seconds = drops[gap.to - 1].time - drops[gap.from - 1].time;
        // A timer goes off within 0.05 s of running out, at the frame that takes it there.
        EXPECT_NEAR(seconds, gap.seconds, 0.05f + time::TargetFrameDuration());
    }
}

TEST_F(SnowBalls, TheFirstStreamQuickensWithEveryThirdBallDownToAQuarterOfASecond) {
    Start(2);
    Calm();
    // The spawner has been at work since the launch, so its count and interval are set back before
    // the sixty balls.
    Spawner().ResetTheDecreaser();
    std::vector<float> intervals;
    for (int ball = 0; ball < 60; ++ball) {
        Spawner().SpawnBall();
        intervals.push_back(Spawner().spawnTimeDecreaser);
    }
    // Entry n is the interval after ball n + 1. Each third ball takes a quarter of a second off:
    // 3.75 after ball 3, 3.5 after ball 6, 4 - 14 * 0.25 = 0.5 after ball 42 and 0.25 after ball
    // 45. There it stays; without a floor, ball 60 would bring it to -1.
    EXPECT_FLOAT_EQ(intervals[1], 4);
    EXPECT_FLOAT_EQ(intervals[2], 3.75f);
    EXPECT_FLOAT_EQ(intervals[5], 3.5f);
    EXPECT_FLOAT_EQ(intervals[41], 0.5f);
    EXPECT_FLOAT_EQ(intervals[44], 0.25f);
    EXPECT_FLOAT_EQ(intervals.back(), 0.25f);
    EXPECT_EQ(Spawner().ballCount, 60);

    Spawner().ResetTheDecreaser();
    EXPECT_EQ(Spawner().ballCount, 0);
    EXPECT_FLOAT_EQ(Spawner().spawnTimeDecreaser, 4);
}

TEST_F(SnowBalls, DropWhereTheSpawnerIsButNeverOutsideTheirBorders) {
    Start(2);
    Calm();
    const BorderPoints& borders = *Spawner().spawnBorders;
    struct Drop {
        Vec3 spawner;
        Vec2 expected;  // x and z.
    };
    // Each axis is held to the borders by itself: a spawner at x 100 and z -100 drops its ball at
    // the right and bottom borders.
    for (const Drop& drop : {Drop{{3, 0, -2}, {3, -2}}, Drop{{100, 0, -100}, {borders.RIGHT.x, borders.BOTTOM.z}},
                             Drop{{-100, 0, 100}, {borders.LEFT.x, borders.TOP.z}}}) {
        Spawner().transform().SetPosition(drop.spawner);
        Spawner().SpawnBall();
        const std::vector<Ref<SnowBall>> balls = BallsInPlay();
        ASSERT_EQ(balls.size(), 1u);
        const Vec3 at = balls[0]->transform().Position();
        EXPECT_NEAR(at.x, drop.expected.x, 1e-4f);
        EXPECT_NEAR(at.z, drop.expected.y, 1e-4f);
        EXPECT_GE(at.y, 12);
        EXPECT_LE(at.y, 13.1f);
        // The size is read once the ball has had time to grow; it may be anything from 5 to 6.5.
        RunFor(0.2f);
        const float size = balls[0]->transform().LocalScale().x;
        EXPECT_GE(size, 5);
        EXPECT_LE(size, 6.5f);
        // Empties the field, so that the next round finds exactly one ball again.
        Manager().ballPool->ReleaseAll();
    }
    // Balls 5 to 6.5 across fit between the walls wherever they land.
    EXPECT_LE(borders.RIGHT.x + 3.25f, Player(0).pMovement->borders->RIGHT.x + 0.3f);
}

TEST_F(SnowBalls, TheSpawnerRoamsTheWholeRink) {
    Start(2);
    const BorderPoints& borders = *Spawner().spawnBorders;
    // Both corners start at the middle and only move outwards, so they end as the box around all
    // the places visited.
    Vec2 low{0, 0}, high{0, 0};
    // The condition is never met, so this watches the spawner for a full 60 s.
    RunUntil(
        [&] {
            const Vec3 at = Spawner().transform().Position();
            low = glm::min(low, Vec2{at.x, at.z});
            high = glm::max(high, Vec2{at.x, at.z});
            return false;
        },
        60);
    EXPECT_LT(low.x, borders.LEFT.x * 0.8f);
    EXPECT_GT(high.x, borders.RIGHT.x * 0.8f);
    EXPECT_LT(low.y, borders.BOTTOM.z * 0.8f);
    EXPECT_GT(high.y, borders.TOP.z * 0.8f);
}

TEST_F(SnowBalls, AreNotWornDownWhileTheyGrow) {
    Start(2);
    Calm();
    // One that had burst with its time nearly out.
    Object& used = Manager().ballPool->Get();
    used.Get<SnowBall>()->ballLifeTimeCounter = 0.01f;
    used.SetLocalScale(0);
    Manager().ballPool->Release(used);
    Spawner().SpawnBall();
    // The pool must hand out the very ball prepared above, or the checks below would say nothing
    // about its old counter.
    ASSERT_TRUE(used.IsActive());
    RunFor(0.2f);
    EXPECT_TRUE(used.IsActive());
    EXPECT_EQ(TimesHeard("snowExplode"), 0);
    EXPECT_GE(used.LocalScale().x, 5 * SnowBall::kShrink);
}

TEST_F(SnowBalls, WearDownEveryFiveSecondsAndBurstOnceTheyAreSmall) {
    Start(2);
    Calm();
    // The number of times a ball of each size shrinks before it bursts.
    for (const auto& [size, shrinks] : {std::pair{5.0f, 4}, std::pair{6.5f, 6}}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        SnowBall& ball = DropBall({0, size / 2, 0}, size);
        ball.ballLifeTimeCounter = 0;
        int reloads = 0;
        float last = ball.ballLifeTimeCounter;
        const bool burst = RunUntil(
            [&] {
                // The counter runs down and is set up again at each shrink, so a rise since the
                // last look counts as one.
                if (ball.ballLifeTimeCounter > last) ++reloads;
                last = ball.ballLifeTimeCounter;
                return !ball.object().IsActive();
            },
            5.0f * shrinks + 2);
        ASSERT_TRUE(burst);
        EXPECT_EQ(reloads, shrinks);
        EXPECT_EQ(TimesHeard("snowExplode"), 1);
        TakeSounds();
    }
}

TEST_F(SnowBalls, TwoThatMeetAreEachNudgedTowardsTheOtherAndBothClash) {
    Start(2);
    Calm();
    SnowBall& left = DropBall({-8, 2.75f, 3});
    SnowBall& right = DropBall({8, 2.75f, -3});
    RunFor(0.5f);
    TakeSounds();
    // As if they had touched: each hears the contact.
    for (SnowBall* ball : {&left, &right}) {
        SnowBall& other = ball == &left ? right : left;
        const Vec3 between = (ball->transform().Position() + other.transform().Position()) / 2.0f;
        // The contact is handed to each ball while the two are still far apart, so the nudge can
        // be measured without a real impact.
        ball->OnCollisionEnter({.ownCollider = ball->object().Get<Collider>(),
                                .collider = other.object().Get<Collider>(),
                                .object = other.object(),
                                .contacts = {{.point = between, .normal = kRight}}});
    }
    RunFrames();
    const Vec3 towardsRight = Normalized(right.transform().Position() - left.transform().Position());
    // As placed, the line between the balls runs along (16, -6), which lies only 0.936 along the
    // contact's normal. A nudge that followed the normal would miss the 0.95 asked for here.
    EXPECT_GT(Dot(Normalized(left.body->Velocity()), towardsRight), 0.95f);
    EXPECT_GT(Dot(Normalized(right.body->Velocity()), -towardsRight), 0.95f);
    EXPECT_GT(Length(left.body->Velocity()), 1);
    EXPECT_EQ(TimesHeard("snowClash"), 2);
    EXPECT_GT(left.dustCloud->ParticleCount(), 0);

    // And when they really do.
    Manager().ballPool->ReleaseAll();
    RunFrames();
    SnowBall& first = DropBall({-6, 2.75f, 0});
    SnowBall& second = DropBall({6, 2.75f, 0});
    RunFor(0.5f);
    TakeSounds();
    // The gap between the two is 12 - 5.5 = 6.5 units, so at this speed they meet after about 1.3
    // s.
    first.body->SetVelocity({5, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return TimesHeard("snowClash") > 0; }, 3));
    // One real contact is heard twice, once from each ball.
    EXPECT_EQ(TimesHeard("snowClash"), 2);
    EXPECT_GT(second.body->Velocity().x, 0);
}

TEST_F(SnowBalls, BurstOnAnObstacleAndGoBackToThePool) {
    Start(2);
    Calm();
    const Vec3 post = scene().FindAll<Obstacle>().front()->transform().Position();
    // Starts 4 units from the obstacle on the side of the middle and rolls outwards into it. The
    // direction is taken from the origin, so the obstacle must not stand there.
    SnowBall& ball = DropBall(post + Vec3{0, 2.75f, 0} + Normalized(-Flat(post)) * 4.0f);
    ball.body->SetVelocity(Normalized(Flat(post)) * 6.0f);
    ASSERT_TRUE(RunUntil([&] { return TimesHeard("pat") > 0; }, 2));
    EXPECT_EQ(TimesHeard("snowExplode"), 1);
    // The burst is heard while the ball is still active. It goes back to the pool about a second
    // later, shrunk to nothing.
    EXPECT_TRUE(ball.object().IsActive());
    RunFor(1.05f);
    EXPECT_FALSE(ball.object().IsActive());
    EXPECT_EQ(ball.transform().LocalScale(), kZero);
}

}  // namespace
}  // namespace kb::ZuziDuvev
