/*
 * Follows what a hit does to the player, the ball, the sounds and the match. A match is started
 * and calmed first, so that the balls a test takes from the pool are the only ones about. The
 * outcome is then read from the player's status, the animator and the recorded sounds as frames go
 * by. The last two tests use no ball and steer a character against an obstacle and a wall.
 */
#include <fmt/core.h>

#include "core/GameSettings.h"
#include "engine/physics/Collider.h"
#include "tests/games/arena/ZuziDuvev/SnowFight.h"

namespace kb::ZuziDuvev {
namespace {

using SnowHit = SnowFight;

TEST_F(SnowHit, ABallKnocksAPlayerOutOfTheMatch) {
    Start(3);
    Calm();
    SnowBall& ball = RollBallInto(0);
    // The wait ends when the status changes, so the checks of sound and height below see the hit
    // before any later frame.
    ASSERT_TRUE(RunUntil([] { return Player(0).IsStatusEqualsTo(PlayerStatus::Die); }, 2));
    const std::vector<playtest::HeardSound> hit = Heard("snowHit");
    ASSERT_EQ(hit.size(), 1u);
    EXPECT_NEAR(hit[0].volume, 0.75f * GameSettings::Instance()->mainGameVolume, 1e-4f);
    EXPECT_GT(PositionOf(0).y, 0);  // Thrown up.
    RunFrames(2);
    EXPECT_EQ(AnimatorOf(0).CurrentState().name, "Dead");
    EXPECT_TRUE(Player(0).pPhysics->body->isKinematic);
    EXPECT_EQ(TimesHeard("snowExplode"), 1);

    // Being out takes two steps, Die and then Eliminated. The shrinking, the buttons and the poof
    // are looked at after the second.
    ASSERT_TRUE(RunUntil([] { return Player(0).IsStatusEqualsTo(PlayerStatus::Eliminated); }, 2));
    RunFor(1);
    EXPECT_GE(AnimatorOf(0).CurrentState().normalizedTime, 0.55f);
    EXPECT_EQ(TimesHeard("poof"), 1);
    EXPECT_EQ(TimesHeard("eliminated"), 1);
    EXPECT_EQ(Player(0).transform().LocalScale(), kZero);
    EXPECT_TRUE(Player(0).buttonsDead->IsActive());
    EXPECT_FALSE(ball.object().IsActive());
    // Two of the three are still in, so the match is not decided.
    EXPECT_EQ(Status(), "Play");
    for (const int seat : {1, 2}) EXPECT_TRUE(Player(seat).IsStatusEqualsTo(PlayerStatus::Play)) << seat;
}

TEST_F(SnowHit, ABallPassesOverWhoeverIsNotInPlay) {
    for (const PlayerStatus status : {PlayerStatus::Die, PlayerStatus::Eliminated, PlayerStatus::Win}) {
        SCOPED_TRACE(testing::Message() << EnumName(status));
        Start(3);
        Calm();
        Player(0).SetStatusTo(status);
        SnowBall& ball = RollBallInto(0);
        // The ball sets off from 5 units away at 6 units a second, so within this second it has
        // had time to reach the character.
        RunFor(1);
        EXPECT_TRUE(Player(0).IsStatusEqualsTo(status));
        EXPECT_EQ(TimesHeard("snowHit"), 0);
        EXPECT_EQ(TimesHeard("snowExplode"), 0);
        EXPECT_TRUE(ball.object().IsActive());
        EXPECT_FALSE(AnimatorOf(0).GetBool("isDead"));
        ASSERT_TRUE(ReturnToMenu());
    }
}

// One row of the table below. Seats count from 0, and an empty `cheers` means that the hit leaves
// more than one player, so the match goes on.
struct LastHit {
    int players;
    std::vector<int> out;  // Before the hit.
    int hit;
    std::optional<int> cheers;
};

TEST_F(SnowHit, TheHitThatLeavesOnePlayerCheersThemAndMeltsEveryBall) {
    // With four players and seats 0 and 3 out, the hit on seat 2 leaves seat 1 to cheer. With
    // three and nobody out, the hit on seat 0 leaves two, and nobody cheers.
    for (const LastHit& match : {LastHit{2, {}, 0, 1}, LastHit{2, {}, 1, 0}, LastHit{3, {2}, 0, 1},
                                 LastHit{4, {0, 3}, 2, 1}, LastHit{3, {}, 0, {}}}) {
        SCOPED_TRACE(testing::Message() << match.players << " players, " << match.out.size() << " out");
        Start(match.players);
        Calm();
        for (const int seat : match.out) Manager().EliminateThePlayer(fmt::format("Player{}", seat + 1));
        // This ball is not the one that hits, so its size tells whether the others melt as well.
        SnowBall& far = DropBall({0, 2.75f, 0});
        RollBallInto(match.hit);
        ASSERT_TRUE(RunUntil([&] { return Player(match.hit).IsStatusEqualsTo(PlayerStatus::Die); }, 2));
        RunFrames();
        for (int seat = 0; seat < match.players; ++seat) {
            // An empty optional equals no seat, so in the last row nobody may have Win set.
            EXPECT_EQ(AnimatorOf(seat).GetBool("Win"), match.cheers == seat) << seat;
        }
        RunFor(0.5f);
        // Before the match is even decided.
        EXPECT_FALSE(Winners().has_value());
        if (match.cheers) {
            // DropBall makes balls 5.5 across, so anything less shows that melting has begun.
            EXPECT_LT(far.transform().LocalScale().x, 5.5f);
            RunFor(0.6f);
            EXPECT_TRUE(BallsInPlay().empty());
            ASSERT_TRUE(RunUntil([this] { return Winners().has_value(); }, 2));
            EXPECT_EQ(*Winners(), std::vector<int>{*match.cheers + 1});
        } else {
            EXPECT_FLOAT_EQ(far.transform().LocalScale().x, 5.5f);
        }
        ASSERT_TRUE(ReturnToMenu());
    }
}

TEST_F(SnowHit, ACharacterAgainstAnObstacleStopsWalking) {
    Start(2);
    Calm();
    Object& rock = scene().Add("Rock", {PositionOf(0) + Vec3{1, 0, 0}});
    // As a trigger the box does not push the character away. It is 4 wide and centred one unit to
    // the side, so the character stands inside it from the start.
    rock.Add<BoxCollider>({.size = {4, 4, 4}}).AsTrigger();
    rock.Add<Obstacle>();
    fingers().Steer(0, {0, 1});
    RunFor(0.3f);
    // The movement still counts as moving while the animation is idle: the obstacle changes the
    // pose and not this answer.
    EXPECT_TRUE(Player(0).pMovement->IsMoving());
    EXPECT_EQ(AnimatorOf(0).CurrentState().name, "Idle");
    // Switching the rock off, without any movement away from it, must also count as leaving it.
    rock.SetActive(false);
    RunFor(0.3f);
    EXPECT_EQ(AnimatorOf(0).CurrentState().name, "Walking");
}

TEST_F(SnowHit, BumpingIntoTheWallThuds) {
    Start(2);
    Calm();
    fingers().Steer(0, {-1, 0});
    ASSERT_TRUE(RunUntil([this] { return TimesHeard("snowHit") > 0; }, 4));
    // The thud uses the same clip as a hit by a ball, so the status has to show that this was not
    // one.
    EXPECT_TRUE(Player(0).IsStatusEqualsTo(PlayerStatus::Play));
}

}  // namespace
}  // namespace kb::ZuziDuvev
