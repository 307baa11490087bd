/*
 * Checks what a snowball does when it meets a player or the fort in Frost and Fire. HitCount is
 * the number of lives left, starting at 3, and a ball costs one only if it is marked isReleased
 * and belongs to somebody else. Most hits are staged with ThrowInto; the last two tests grow a
 * real ball under a finger.
 */
#include "engine/physics/Collider.h"
#include "tests/games/arena/VovuRerod/FrostAndFire.h"

namespace kb::VovuRerod {
namespace {

using BallHits = FrostAndFire;

TEST_F(BallHits, TwoHitsTakeALifeEachAndTheThirdKills) {
    Start(3);
    // Lives left after the hit, and also the index of the icon that has just gone out, as the
    // icons count from 0: the first hit leaves 2 and darkens Child(2).
    for (const int left : {2, 1}) {
        const Ref<SnowBall> ball = ThrowInto(0, 1);
        ASSERT_TRUE(RunUntil([&] { return Body(0).HitCount == left; }, 1));
        RunFrames(2);
        EXPECT_FALSE(ball);
        EXPECT_EQ(LivesShown(0), left);
        EXPECT_FALSE(Player(0).livesCountParentCanvas->Child(left).IsSwitchedOn());
        EXPECT_TRUE(Player(0).IsStatusEqualsTo(PlayerStatus::Play));
        RunFor(0.4f);
    }
    EXPECT_EQ(TimesHeard("gasExplode"), 2);
    EXPECT_EQ(TimesHeard("snowHit"), 2);
    EXPECT_EQ(TimesHeard("snowExplode"), 0);
    EXPECT_EQ(Player(0).material->color, Player(0).defColor);

    ThrowInto(0, 2);
    ASSERT_TRUE(RunUntil([] { return Player(0).IsStatusEqualsTo(PlayerStatus::Die); }, 1));
    RunFrames(2);
    EXPECT_EQ(Player(0).anim->CurrentState().name, "Dead");
    EXPECT_EQ(TimesHeard("snowExplode"), 1);
    EXPECT_GT(PositionOf(0).y, 1);  // Thrown up.
    ASSERT_TRUE(RunUntil([] { return Player(0).IsStatusEqualsTo(PlayerStatus::Eliminated); }, 1.5f));
    EXPECT_EQ(TimesHeard("poof"), 1);
    EXPECT_EQ(LivesShown(0), 0);
    // The status changes before the character is switched off, so the checks on the object have to
    // wait a little longer.
    RunFor(0.3f);
    EXPECT_FALSE(Player(0).object().IsActive());
    EXPECT_TRUE(Player(0).buttonsDead->IsActive());
    EXPECT_FALSE(Player(0).pMovement->Joystick->object().IsActive());
    EXPECT_EQ(TimesHeard("eliminated"), 1);
}

TEST_F(BallHits, AFireballKillsWhateverLivesAreLeft) {
    Start(2);
    ThrowInto(1, 0, 3, true);
    ASSERT_TRUE(RunUntil([] { return Player(1).IsStatusEqualsTo(PlayerStatus::Die); }, 1));
    // The lives go from 3 to 0 at once, without the sound of an ordinary hit.
    EXPECT_EQ(Body(1).HitCount, 0);
    EXPECT_TRUE(Body(1).fireCharchter->IsSwitchedOn());
    EXPECT_EQ(TimesHeard("gasExplode"), 0);
    ASSERT_TRUE(RunUntilOver(8));
    // Winners are numbered from 1, so this is seat 0.
    EXPECT_EQ(*Winners(), std::vector<int>{1});
}

TEST_F(BallHits, OnlyAHarmfulBallOfAnotherPlayerCounts) {
    Start(3);
    const Ref<SnowBall> harmless = ThrowInto(0, 1);
    // Changed before a frame has run, so the ball is harmless for its whole flight.
    harmless->isReleased = false;
    // Three times the flight of about 0.2 seconds, so the ball has surely had its chance to hit.
    RunFor(0.6f);
    const Ref<SnowBall> own = ThrowInto(0, 0);
    RunFor(0.6f);
    EXPECT_EQ(Body(0).HitCount, 3);
    EXPECT_TRUE(harmless);
    EXPECT_TRUE(own);

    // A harmful ball that finds a player on the way out goes without a word.
    Player(2).SetStatusTo(PlayerStatus::Die);
    const Ref<SnowBall> late = ThrowInto(2, 1);
    RunFor(0.6f);
    EXPECT_FALSE(late);
    EXPECT_EQ(Body(2).HitCount, 3);
    EXPECT_EQ(TimesHeard("snowHit"), 0);
}

TEST_F(BallHits, AHarmfulBallStillInTheHandsHurtsWhoeverWalksIntoIt) {
    Start(2);
    Press(1);
    // isReleased does not mean the ball has left the hand: growing turns it on as well.
    ASSERT_TRUE(RunUntil([] { return Held(1) && Held(1)->isReleased; }, 3));
    const Vec3 ball = Held(1)->transform().Position();
    // Five units to the left of the ball at the same depth, so steering right leads straight into
    // it.
    Player(0).transform().SetPosition({ball.x - 5, 0, ball.z});
    fingers().SteerAlong(0, kRight);
    ASSERT_TRUE(RunUntil([] { return Body(0).HitCount < 3; }, 1.5f));
    EXPECT_EQ(Body(0).HitCount, 2);
    EXPECT_EQ(Body(1).HitCount, 3);
}

TEST_F(BallHits, ABallBurstsOnTheFortAndItsCover) {
    Start(2);
    Press(0);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Held(0)); }, 1.3f));
    const Ref<SnowBall> ball = Held(0);
    fingers().Lift(0);
    ASSERT_TRUE(RunUntil([&] { return !ball; }, 4));
    EXPECT_EQ(TimesHeard("snowExplode"), 1);
    EXPECT_TRUE(Manager().scene().FindByName("SnowExplosion(Clone)"));
    // The explosion is an object of its own and has to remove itself.
    RunFor(2);
    EXPECT_FALSE(Manager().scene().FindByName("SnowExplosion(Clone)"));
}

}  // namespace
}  // namespace kb::VovuRerod
