/*
 * Checks how a chick is caught, carried and thrown into a coop, by putting chicks and players at
 * chosen distances and letting the game run. The outcome is read from three sides that have to
 * agree: the player's status, the chick's state and the sounds heard. All tests but the countdown
 * one begin with Start, which parks the whole batch out of reach, so only a chick that the test
 * moves afterwards takes part. Start also ends by clearing the sounds, so TimesHeard counts from
 * the first frame of play. Positions are taken from the seats, pens and yard, not written as fixed
 * points, wherever the level decides them.
 */
#include "tests/games/arena/RozavEdova/CoopScoop.h"

namespace kb::RozavEdova {
namespace {

// Adds nothing to the fixture; googletest names a suite after the class given to TEST_F, so these
// tests are listed apart from those of the match.
class CoopScoopGrab : public CoopScoop {};

TEST_F(CoopScoopGrab, AChickWithinReachIsLiftedIntoTheArms) {
    Start(2);
    // Two units away is near enough to be lifted, while the 3.5 of the next test only makes a
    // chick flee.
    Chicken& chick = PutChick(PositionOf(0) + Vec3{2, 0, 0});
    ASSERT_TRUE(RunUntil([] { return Player(0).IsStatusEqualsTo(PlayerStatus::Carry); }, 0.1f));
    // isCaptured covers the lift alone: it is up as soon as the player turns to Carry, and down
    // again once the chick rests in the arms.
    EXPECT_TRUE(chick.isCaptured);
    const double grabbed = time::Now();
    // The change of parent ends the lift, about 0.2 seconds after the status has changed.
    ASSERT_TRUE(RunUntil([&] { return chick.object().Parent() == Physics(0).CarryChickPosition; }, 1));
    EXPECT_NEAR(time::Now() - grabbed, 0.2, 0.05);
    EXPECT_EQ(chick.state, ChickenState::onIdle);
    EXPECT_EQ(TimesHeard("grab"), 1);
    EXPECT_EQ(TimesHeard("chick_grab"), 1);
    RunFor(0.3f);
    EXPECT_TRUE(chick.body->isKinematic);
    EXPECT_FALSE(chick.isCaptured);
    // The world scale is read because the chick now hangs under another object, whose own scale
    // would be part of the result.
    EXPECT_NEAR(chick.transform().WorldScale().x, 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(Player(0).rigLayerCarry->weight, 1);
    EXPECT_TRUE(Player(0).rigbuilder->IsEnabled());
    // The arms are full: another chick in reach runs away instead.
    Chicken& other = *Chicks().back();
    // The same two units at which the first chick was lifted, on the other side.
    other.transform().SetPosition(PositionOf(0) + Vec3{-2, LevelManager::kSpawnHeight, 0});
    RunFor(0.3f);
    EXPECT_EQ(other.state, ChickenState::onMove);
    EXPECT_GT(Length(Flat(other.transform().Position() - PositionOf(0))), 3);
}

TEST_F(CoopScoopGrab, AChickThatKeepsItsDistanceRunsAndIsNeverCaught) {
    Start(2);
    Chicken& chick = PutChick(PositionOf(0) + Vec3{3.5f, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return chick.isRunningAway; }, 0.1f));
    const Vec3 from = chick.transform().Position();
    RunFor(0.1f);
    // At the flight speed, looking the way it runs.
    const Vec3 run = chick.transform().Position() - from;
    EXPECT_NEAR(Length(run), Chicken::kFleeSpeed * 0.1f, 0.2f);
    EXPECT_GT(Dot(chick.transform().Forward(), Normalized(run)), 0.95f);
    // The flight ends by itself, with the player still in place, and has to have added more than
    // one unit to the 3.5 at the start.
    ASSERT_TRUE(RunUntil([&] { return !chick.isRunningAway; }, 1));
    EXPECT_EQ(chick.state, ChickenState::onMove);
    EXPECT_GT(Length(Flat(chick.transform().Position() - PositionOf(0))), 4.5f);
    EXPECT_FALSE(Player(0).IsStatusEqualsTo(PlayerStatus::Carry));
}

TEST_F(CoopScoopGrab, OfTwoWhoReachOneChickOnlyOneTakesIt) {
    Start(2);
    const Vec3 middle = Vec3{0, 0, -5};
    Player(0).transform().SetPosition(middle - Vec3{2, 0, 0});
    Player(1).transform().SetPosition(middle + Vec3{2, 0, 0});
    Chicken& chick = PutChick(middle);
    RunFor(0.5f);
    // The flags add up as 0 or 1, so a sum of 1 means exactly one carrier, whichever seat it is.
    // The status is summed too, so that the loser is not left in Carry with empty arms.
    EXPECT_EQ(Physics(0).CheckIfCarrying() + Physics(1).CheckIfCarrying(), 1);
    EXPECT_EQ(Player(0).IsStatusEqualsTo(PlayerStatus::Carry) + Player(1).IsStatusEqualsTo(PlayerStatus::Carry), 1);
    EXPECT_EQ(chick.state, ChickenState::onIdle);
}

TEST_F(CoopScoopGrab, NothingIsGrabbedDuringTheCountdown) {
    // Start would run past the countdown, so the match is launched by hand here.
    Launch(8, 2);
    ASSERT_TRUE(RunUntil([] { return Status() == "CountDown"; }, 1));
    Chicken& chick = PutChick(PositionOf(0) + Vec3{1.5f, 0, 0});
    RunFor(0.5f);
    EXPECT_FALSE(chick.isCaptured);
    EXPECT_FALSE(Physics(0).CheckIfCarrying());
}

TEST_F(CoopScoopGrab, OnlyTheOwnCoopTakesTheChickAndScoresItBeforeItLands) {
    Start(2);
    Chicken& chick = *Chicks().front();
    Grab(0, chick);
    // A whole second at another seat's gate must neither throw the chick nor score it.
    Player(0).transform().SetPosition(GateOf(1));
    RunFor(1);
    EXPECT_TRUE(Physics(0).CheckIfCarrying());
    EXPECT_EQ(Player(0).score, 0);

    TakeSounds();
    const Color floor = CoopOf(0).defColor;
    Player(0).transform().SetPosition(GateOf(0));
    ASSERT_TRUE(RunUntil([] { return Player(0).IsStatusEqualsTo(PlayerStatus::Throw); }, 0.5f));
    // Both later times are measured from here: the point at about 0.15 seconds and the end of the
    // throw at about 0.5.
    const double thrown = time::Now();
    EXPECT_EQ(TimesHeard("chick_throw"), 1);
    ASSERT_TRUE(RunUntil([] { return Player(0).score == 1; }, 0.5f));
    EXPECT_NEAR(time::Now() - thrown, 0.15, 0.05);
    // The batch holds 15, and a chick leaves the count when it scores, not when it lands: it is
    // still more than one unit from the coop below.
    EXPECT_EQ(Manager().chickCount, 14);
    EXPECT_EQ(Player(0).scoreText->text, "1");
    EXPECT_EQ(CoopOf(0).material->color, CoopOf(0).flashColor);
    EXPECT_GT(Length(chick.transform().Position() - CoopOf(0).transform().Position()), 1);
    ASSERT_TRUE(RunUntil([] { return Player(0).IsStatusEqualsTo(PlayerStatus::Play); }, 1));
    EXPECT_NEAR(time::Now() - thrown, 0.5, 0.05);
    EXPECT_FALSE(Physics(0).isScoreAdded);
    EXPECT_EQ(CoopOf(0).material->color, floor);
    RunFor(1);
    // It has landed in the pen, and standing on at the gate throws nothing more.
    EXPECT_EQ(chick.borders, CoopOf(0).borders);
    EXPECT_EQ(chick.object().Parent(), Ref<Object>());
    EXPECT_EQ(TimesHeard("chick_throw"), 1);
    EXPECT_EQ(Player(0).score, 1);
}

// Neither the chick that has just been let go of, nor another within reach, is caught until the throw is over.
TEST_F(CoopScoopGrab, NothingIsGrabbedDuringAThrow) {
    Start(2);
    Chicken& thrown = *Chicks().front();
    Grab(0, thrown);
    Player(0).transform().SetPosition(GateOf(0));
    ASSERT_TRUE(RunUntil([] { return Player(0).IsStatusEqualsTo(PlayerStatus::Throw); }, 0.5f));
    // Chick 1, because the front one is in the air.
    Chicken& next = PutChick(PositionOf(0) + Vec3{1.5f, 0, 0}, 1);
    ASSERT_TRUE(RunUntil([] { return Player(0).IsStatusEqualsTo(PlayerStatus::Play); }, 1));
    EXPECT_EQ(next.state, ChickenState::onMove);
    EXPECT_FALSE(next.isCaptured);
    EXPECT_EQ(thrown.state, ChickenState::onMove);
    // It fled during the throw, so it is put back within reach. The player still stands at its own
    // gate, so the second catch is thrown at once and the score reaches 2 without a step.
    next.transform().SetPosition(PositionOf(0) + Vec3{1.5f, LevelManager::kSpawnHeight, 0});
    ASSERT_TRUE(RunUntil([&] { return next.state == ChickenState::onIdle; }, 0.5f));
    RunFor(1);
    EXPECT_EQ(Player(0).score, 2);
    EXPECT_EQ(thrown.borders, CoopOf(0).borders);
    EXPECT_EQ(next.borders, CoopOf(0).borders);
}

// Nobody can stand within a grab of a chick that is inside a pen.
TEST_F(CoopScoopGrab, APenIsOutOfReachOfTheYard) {
    Start(4);
    const BorderPoints& yard = *Level().borders;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const BorderPoints& pen = *CoopOf(seat).borders;
        const float inset = Chicks().front()->borderOffset;
        // Only the side on which the pen lies gives a positive gap, and max picks it. Say the yard
        // ends at -10 and 10, the pen spans 12 to 18 and the inset is 1: the right side gives 12 +
        // 1 - 10 = 3, the left -10 - (18 - 1) = -27, so the gap is 3.
        const float gapX = std::max(pen.LEFT.x + inset - yard.RIGHT.x, yard.LEFT.x - (pen.RIGHT.x - inset));
        EXPECT_GT(gapX, PlayerPhysicsController::kGrabReach) << seat;
    }
}

}  // namespace
}  // namespace kb::RozavEdova
