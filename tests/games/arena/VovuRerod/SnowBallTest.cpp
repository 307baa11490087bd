/*
 * Checks the life of a snowball in Frost and Fire from the finger going down to the throw. A
 * second's hold makes a ball, which stays attached to its player and grows, becoming harmful at
 * size 1.5 and a fireball at 3, until it stops just past 5. Lifting the finger throws it, a pause
 * removes it, and a winner gets none.
 */
#include "core/GameSettings.h"
#include "engine/base/Time.h"
#include "tests/games/arena/VovuRerod/FrostAndFire.h"

namespace kb::VovuRerod {
namespace {

using GrowingBalls = FrostAndFire;

TEST_F(GrowingBalls, ASecondsHoldMakesABallAndLettingGoThrowsItAlongTheFacing) {
    Start(2);
    Press(0);
    // Stops just short of the second, so lifting the finger throws nothing.
    RunFor(0.9f);
    EXPECT_FALSE(Held(0));
    fingers().Lift(0);
    RunFrames(2);
    EXPECT_FLOAT_EQ(Body(0).ballGrowTimeCounter, 4);
    EXPECT_EQ(TimesHeard("releaseBall"), 0);

    // Steering is holding too: the ball comes a second after the finger went down, whichever way it pushes.
    fingers().SteerAlong(0, kRight);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Held(0)); }, 1.3f));
    EXPECT_GT(SceneSeconds(), 0);
    SnowBall& ball = *Held(0);
    // In the hand the ball is a kinematic child of BallParent; the throw has to undo both, or it
    // could not fly freely.
    EXPECT_EQ(ball.object().Parent(), Body(0).BallParent);
    EXPECT_TRUE(ball.object().Get<RigidBody>()->isKinematic);
    EXPECT_FALSE(ball.isReleased);
    EXPECT_EQ(ball.owner, Ref(Player(0)));
    EXPECT_FLOAT_EQ(Player(0).rigLayer->weight, 1);
    RunFor(0.3f);
    fingers().Lift(0);
    RunFrames(3);

    EXPECT_FALSE(Held(0));
    EXPECT_TRUE(Body(0).isLaunched);
    // Letting go turns the flag on, as growing to 1.5 does in the hand.
    EXPECT_TRUE(ball.isReleased);
    EXPECT_FALSE(ball.object().Parent());
    const Vec3 velocity = ball.object().Get<RigidBody>()->Velocity();
    // The speed depends on the physics step: a step of 0.02 seconds would give 24, the speed
    // ThrowInto uses.
    EXPECT_NEAR(velocity.x, 1200 * time::PhysicsStep(), 2);
    EXPECT_NEAR(velocity.z, 0, 0.5f);
    EXPECT_FLOAT_EQ(Player(0).rigLayer->weight, 0);
    EXPECT_FALSE(Player(0).rigbuilder->IsEnabled());
    const float effects = GameSettings::Instance()->mainGameVolume;
    const std::vector<playtest::HeardSound> release = Heard("releaseBall");
    ASSERT_EQ(release.size(), 1u);
    // The clip's own volume of 0.1 is scaled by the player's setting: at 0.5 it would be heard at
    // 0.05.
    EXPECT_NEAR(release[0].volume, 0.1f * effects, 1e-4f);
    EXPECT_EQ(TimesHeard("basichit"), 1);
}

TEST_F(GrowingBalls, AHeldBallGrowsHarmfulThenIntoAFireballAndStops) {
    Start(2);
    Press(1);
    // Held is tested first, because there is no ball to measure during the first second. Stopping
    // at 1.4 and again at 1.5 brackets the size at which the ball turns harmful.
    ASSERT_TRUE(RunUntil([] { return Held(1) && SizeOf(*Held(1)) >= 1.4f; }, 3));
    EXPECT_FALSE(Held(1)->isReleased);
    ASSERT_TRUE(RunUntil([] { return SizeOf(*Held(1)) >= 1.5f; }, 1));
    EXPECT_TRUE(Held(1)->isReleased);
    EXPECT_FALSE(Held(1)->IsFireball());
    const Vec3 start = Body(1).BallParentStartPos->Position();
    // The ball's parent moves from its start position towards its end position as the ball grows,
    // and rests on the end once growth is over.
    EXPECT_GT(Length(Body(1).BallParent->Position() - start), 0.5f);

    ASSERT_TRUE(RunUntil([] { return SizeOf(*Held(1)) >= 3; }, 2));
    RunFrames();
    EXPECT_TRUE(Held(1)->IsFireball());
    EXPECT_EQ(Held(1)->AltBallSnow->color, Rgb(253, 159, 137, 32));
    RunFor(2);
    EXPECT_EQ(TimesHeard("virazoru"), 1);
    // The last step of growth may carry the ball past 5, but no further than 5 * 1.03 = 5.15.
    EXPECT_LE(SizeOf(*Held(1)), 5 * 1.03f + 1e-3f);
    EXPECT_GT(SizeOf(*Held(1)), 5);
    EXPECT_NEAR(Length(Body(1).BallParent->Position() - Body(1).BallParentEndPos->Position()), 0, 1e-3f);
}

TEST_F(GrowingBalls, APauseMeltsEveryBallAndAFingerStillDownGetsANewOne) {
    Start(3);
    Press(0);
    ASSERT_TRUE(RunUntil([] { return Held(0) && SizeOf(*Held(0)) >= 3; }, 4));
    RunFrames();
    SnowBall& flying = ThrowInto(2, 1);
    // Moved 12 units away and slowed to 4 a second, the ball is about 3 seconds from its target
    // and still in flight when the pause comes.
    flying.transform().SetPosition(PositionOf(2) + Vec3{-12, 2, 0});
    flying.object().Get<RigidBody>()->SetVelocity({4, 0, 0});
    const Ref<SnowBall> held = Held(0);
    PressBack();
    RunFrames(2);
    EXPECT_FALSE(held);
    EXPECT_TRUE(Manager().scene().FindAll<SnowBall>().empty());
    EXPECT_EQ(Status(), "Pause");

    Press(0);  // The pilot lifts every finger at the panel; a person would put it back at once.
    PressBack();
    RunFrames(3);
    EXPECT_EQ(Status(), "Play");
    // The new ball is there within three frames, without another second's wait, and starts small.
    ASSERT_TRUE(Held(0));
    EXPECT_LT(SizeOf(*Held(0)), 1);
    // Its fireball sound was heard for the ball that melted, and is not heard again until a ball has been thrown.
    ASSERT_TRUE(RunUntil([] { return SizeOf(*Held(0)) >= 3.1f; }, 3));
    EXPECT_EQ(TimesHeard("virazoru"), 1);
}

TEST_F(GrowingBalls, TheWinnerMakesNoMoreBalls) {
    Start(2);
    // Puts the player in the winner's state by hand, without playing a match to its end.
    Body(0).BallAsil = true;
    Body(0).fireCharchter->SetActive(true);
    Press(0);
    RunFor(1.5f);
    EXPECT_FALSE(Held(0));
    EXPECT_FALSE(Body(0).fireCharchter->IsSwitchedOn());
}

}  // namespace
}  // namespace kb::VovuRerod
