/*
 * Plays whole matches of the puck game and checks shots, turns, holes, obstacles and the end of
 * the match. The fixture launches a match and waits for the first turn; the tests then read live
 * objects through the GameManager singleton. They act on the match either by simulated touches in
 * screen space or by writing positions and levels straight into pucks. Time passes through the Run
 * calls, so an action needs some frames or seconds before its effect is checked. Sounds stand as
 * evidence of events and are counted by name.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "games/table/Buca/Course.h"
#include "games/table/Buca/GUIController.h"
#include "games/table/Buca/GameManager.h"
#include "games/table/Buca/Hole.h"
#include "games/table/Buca/Level.h"
#include "games/table/Buca/MovementController.h"
#include "games/table/Buca/Obstacles.h"
#include "games/table/Buca/PlayerController.h"
#include "games/table/Buca/PlayerPhysicsController.h"
#include "games/table/Buca/SoundController.h"
#include "tests/support/GameTest.h"

namespace kb::Buca {
namespace {

class PuckPutt : public GameTest {
protected:
    // Past the roulette, with the first turn given.
    void Start(int players) {
        Launch(18, players);
        // The instance is tested before its flag, because the manager may not exist yet in the
        // first frames of the launch; the order keeps a null from being read.
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->hasFirstTurnBegun; }));
        RunFor(0.2f);
        TakeSounds();
    }

    // These helpers dereference the singleton at each call, so they hold only once a match is
    // launched. Current() can name another puck after a turn, which is why tests that follow one
    // puck keep their own reference to it.
    static GameManager& Manager() { return *GameManager::Instance(); }
    static PlayerController& Seat(int seat) { return *Manager().Players.at(seat); }
    static PlayerController& Current() { return *Manager().currentPlayer; }
    static Level& LevelAt(int number) { return *Manager().levels.at(number); }
    static Vec3 HoleOf(int number) { return LevelAt(number).object().GetInChildren<Hole>()->transform().Position(); }
    static Vec3 Puck(const PlayerController& player) { return player.transform().Position(); }

    // Touches are given in screen space, so a world point must go through the main camera first.
    static Vec2 ScreenOf(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }
    // Pulls the current puck back from `pull` the other way, and lets go.
    void Flick(Vec3 direction, float pull, int finger = 1) {
        // The position is taken before the press, so the pull is measured from where the puck lay
        // when the finger came down.
        const Vec3 from = Puck(Current());
        input::PointerDown(finger, ScreenOf(from));
        RunFrames(2);
        // The finger goes against the wanted direction: with kRight and a pull of 4 it ends 4
        // units to the left of the puck, which then leaves to the right. The frames between press,
        // move and release let the game handle each of them separately.
        input::PointerMove(finger, ScreenOf(Flat(from) - Normalized(direction) * pull));
        RunFrames(3);
        input::PointerUp(finger);
        RunFrames(2);
    }

    // Until the shot puck rests and the turn has passed.
    bool RunUntilTheTurnPasses(int from, float seconds = 10) {
        // The seat is passed in by the caller, since the current one may change while frames run.
        // The result is false if the time runs out first.
        return RunUntil([from] { return Current().index != from; }, seconds);
    }
};

TEST_F(PuckPutt, TheSeatsStartSpreadAlongTheTeeAroundTheFirstSeat) {
    Start(4);
    const Vec3 first = LevelAt(1).spawnPositionRed->Position();
    // Offsets run along z from the red spawn point. Seats 1 and 2 lie 4 and 8 ahead, while seat 3
    // lies 4 behind rather than 12 ahead.
    const struct {
        int seat;
        float ahead;
    } cases[] = {{0, 0}, {1, 4}, {2, 8}, {3, -4}};
    for (const auto& [seat, ahead] : cases) {
        EXPECT_TRUE(Near(LevelAt(1).FindSpawnPos(seat), first + Vec3{0, 0, ahead})) << seat;
        // The spread is measured on level 1, but the pucks themselves begin the match at their
        // spawns on level 0.
        EXPECT_TRUE(Near(Puck(Seat(seat)), LevelAt(0).FindSpawnPos(seat))) << "where seat " << seat << " begins";
    }
}

TEST_F(PuckPutt, NothingIsTakenUpBeforeTheRouletteHasChosen) {
    Launch(18, 2);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && scenes::Active().Find<GUIController>(); }));
    RunFor(0.5f);
    EXPECT_EQ(Status(), "Start");
    input::PointerDown(1, ScreenOf(Puck(Current())));
    RunFrames(3);
    EXPECT_FALSE(Manager().movement->didPlayerSelected);
    // The finger is lifted before the roulette ends, so no press is carried over into the first
    // turn.
    input::PointerUp(1);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->hasFirstTurnBegun; }));
    EXPECT_EQ(Status(), "Play");
}

TEST_F(PuckPutt, AShotPuckThatRestsFlashesAndHandsTheTurnOnHalfASecondLater) {
    Start(2);
    const int shooter = Current().index;
    PlayerController& puck = Current();
    Flick(kRight, 4);
    EXPECT_EQ(TimesHeard("throw_fx"), 1);
    EXPECT_TRUE(puck.didTookShot);
    EXPECT_GT(puck.pPhysics->body->Velocity().x, 5) << "away from the finger";
    // A quarter of a second is waited before the status is read, as the puck need not count as
    // moving in the very frame of the shot.
    RunFor(0.25f);
    EXPECT_EQ(puck.GetStatus(), PlayerStatus::Moving);

    ASSERT_TRUE(RunUntil([&] { return puck.IsStatusEqualsTo(PlayerStatus::Waiting); }, 8));
    EXPECT_FALSE(puck.didTookShot);
    EXPECT_TRUE(puck.pPhysics->body->isKinematic);
    RunFrames(1);
    EXPECT_EQ(TimesHeard("stopFlashSound"), 1);
    // The wait is bracketed from both sides: after 0.4 s the turn must still be with the shooter,
    // and within another 0.2 s it must have passed, which puts the handover near 0.5 s.
    RunFor(0.4f);
    EXPECT_EQ(Current().index, shooter) << "not before half a second";
    ASSERT_TRUE(RunUntilTheTurnPasses(shooter, 0.2f));
    EXPECT_EQ(TimesHeard("nextTurn"), 1);
    RunFor(0.2f);
    EXPECT_FALSE(Current().pPhysics->body->isKinematic) << "the new current puck, a moment later";
    EXPECT_EQ(Current().GetStatus(), PlayerStatus::Waiting);
}

TEST_F(PuckPutt, APuckIsShotOnceATurnEvenWhileItMayStillBeTakenUp) {
    Start(2);
    PlayerController& puck = Current();
    // Three flicks are tried here: a short one, a second straight after it and a third just after
    // the puck has stopped. A single throw sound at the end shows that the first alone counted.
    Flick(kRight, 1.5f);
    Flick(kRight, 4);  // Within the moment after the shot.
    ASSERT_TRUE(RunUntil([&] { return puck.IsStatusEqualsTo(PlayerStatus::Waiting); }, 8));
    Flick(kForward, 4);  // Within the moment after the stop.
    EXPECT_EQ(TimesHeard("throw_fx"), 1);
    EXPECT_EQ(puck.GetStatus(), PlayerStatus::Waiting);
}

TEST_F(PuckPutt, ThePuckThatKeepsSlidingIsStoppedDeadAndTheTurnPasses) {
    Start(2);
    const int shooter = Current().index;
    PlayerController& puck = Current();
    puck.slideCountDownConstant = 1;
    // The running counter is lowered along with its constant, so the short limit already holds for
    // this first shot.
    puck.slideCounter = 1;
    Flick(kForward, 10);
    // With motion taken to begin 0.2 s after the shot, a stop 0.975 s later falls at about 1.175
    // s. The checks at about 1.1 s and 1.25 s lie on either side of it.
    RunFor(0.2f + 0.9f);
    ASSERT_EQ(puck.GetStatus(), PlayerStatus::Moving);
    RunFor(0.15f);
    EXPECT_NE(puck.GetStatus(), PlayerStatus::Moving) << "stopped 0.975 s after it began to move";
    EXPECT_TRUE(RunUntilTheTurnPasses(shooter, 1));
}

TEST_F(PuckPutt, APuckThatHitsAWaitingOneIsThrownBackAndTheOtherStaysPut) {
    Start(2);
    PlayerController& puck = Current();
    // With two players the seats are 0 and 1, so one minus an index gives the other seat.
    PlayerController& other = Seat(1 - puck.index);
    const Vec3 ahead = Puck(puck) + Vec3{5, 0, 0};
    // The waiting puck is put 5 units to the right, straight in the line of the coming shot.
    other.transform().SetPosition(ahead);
    RunFrames(1);
    Flick(kRight, 5);
    ASSERT_TRUE(RunUntil([&] { return TimesHeard("collide_pucks") > 0; }, 2));
    RunFrames(2);
    // The shot went towards positive x, so a negative x speed means that the puck was thrown back.
    EXPECT_LT(puck.pPhysics->body->Velocity().x, 0);
    EXPECT_TRUE(Near(Puck(other), ahead, 0.01f));
}

TEST_F(PuckPutt, TheCurrentPuckInAHoleMovesOnAndTheTurnPassesAsItLands) {
    Start(2);
    const int shooter = Current().index;
    PlayerController& puck = Current();
    // The puck is lifted by half its height because its position is its centre. No shot is made;
    // lying in the hole while it is the current puck is enough.
    puck.transform().SetPosition(HoleOf(0) + Vec3{0, kPuckHeight / 2, 0});
    RunFrames(2);
    EXPECT_EQ(puck.GetStatus(), PlayerStatus::onHole);
    EXPECT_EQ(TimesHeard("score_cheer"), 1);
    // By now the puck has shrunk to nothing, yet the turn is still with its seat: falling in and
    // handing over are separate steps.
    RunFor(0.7f);
    EXPECT_EQ(TimesHeard("hole_end_sfx"), 1);
    EXPECT_TRUE(Near(puck.transform().LocalScale(), kZero));
    EXPECT_EQ(Current().index, shooter);

    ASSERT_TRUE(RunUntilTheTurnPasses(shooter, 1.2f));
    // The level is already raised when the turn passes; position and scale are checked half a
    // second later, once the puck has settled on its new spawn.
    EXPECT_EQ(puck.currentLevel, 1);
    RunFor(0.5f);
    EXPECT_TRUE(Near(Puck(puck), LevelAt(1).FindSpawnPos(shooter), 0.01f));
    EXPECT_TRUE(Near(puck.transform().LocalScale(), kOne));
    EXPECT_EQ(puck.GetStatus(), PlayerStatus::Waiting);
    EXPECT_TRUE(Winners() == std::nullopt);
}

TEST_F(PuckPutt, APuckThatDropsRightAfterItsShotStaysInTheHole) {
    Start(2);
    PlayerController& puck = Current();
    // A kinematic body is not moved by forces, so the puck stays where it is set until the flick.
    puck.pPhysics->body->isKinematic = true;
    // Subtracting a negative height raises the puck: it ends 2.6 units left of the hole and half
    // its height above it.
    puck.transform().SetPosition(HoleOf(0) - Vec3{2.6f, -kPuckHeight / 2, 0});
    RunFrames(1);
    Flick(kRight, 8);
    ASSERT_EQ(puck.GetStatus(), PlayerStatus::onHole) << "in the hole within the moment after the shot";
    // This wait outlasts the moment after the shot, whose end must not take the puck out of its
    // onHole status.
    RunFor(0.3f);
    EXPECT_EQ(puck.GetStatus(), PlayerStatus::onHole);
    RunFor(1.5f);
    EXPECT_EQ(puck.currentLevel, 1);
}

TEST_F(PuckPutt, APuckKnockedIntoAHoleOutOfTurnGoesBackToItsOwnStart) {
    Start(2);
    PlayerController& other = Seat(1 - Current().index);
    other.transform().SetPosition(HoleOf(0) + Vec3{0, kPuckHeight / 2, 0});
    // Long enough for the fall and the way back; the level stays 0 because the hole was reached
    // out of turn.
    RunFor(2.5f);
    EXPECT_EQ(other.currentLevel, 0);
    EXPECT_FALSE(other.pPhysics->isInHole);
    EXPECT_TRUE(Near(Puck(other), LevelAt(0).FindSpawnPos(other.index), 0.01f));
    EXPECT_TRUE(Near(other.transform().LocalScale(), kOne));
    EXPECT_NE(Current().index, other.index) << "the turn stays with the shooter";
}

TEST_F(PuckPutt, TheFirstPuckInTheLastHoleWinsOnceAndTheEndPanelFollows) {
    Start(3);
    PlayerController& winner = Current();
    const int last = std::ssize(Manager().levels) - 1;
    // Level and position are set together, so that the puck lies in the hole of the level it is
    // counted on.
    winner.currentLevel = last;
    winner.transform().SetPosition(HoleOf(last) + Vec3{0, kPuckHeight / 2, 0});
    RunFor(1.7f);
    ASSERT_TRUE(Winners());
    // Winners are reported as player numbers from 1, while seats count from 0, so seat 2 appears
    // as 3.
    EXPECT_EQ(*Winners(), std::vector<int>{winner.index + 1});
    EXPECT_EQ(Status(), "End");
    EXPECT_EQ(Current().index, winner.index) << "no turn passes after the end";

    const GUIController& gui = *scene().Find<GUIController>();
    const PerSeat<Ref<Object>> confetti{gui.ConfetiP1, gui.ConfetiP2, gui.ConfetiP3, gui.ConfetiP4};
    for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(confetti[seat]->IsActive(), seat == winner.index) << seat;
    EXPECT_GE(TimesHeard("cheer"), 1);

    // Whatever reaches a hole from now on counts for nothing, and the back key does nothing.
    Seat((winner.index + 1) % 3).currentLevel = last;
    // With three players the remainder wraps seat 2 round to seat 0, so the puck chosen is another
    // player's.
    Seat((winner.index + 1) % 3).transform().SetPosition(HoleOf(last) + Vec3{0, kPuckHeight / 2, 0});
    PressBack();
    RunFor(2);
    EXPECT_EQ(*Winners(), std::vector<int>{winner.index + 1});
    EXPECT_EQ(Status(), "End");
    EXPECT_TRUE(RunUntilOver(2));
}

TEST_F(PuckPutt, AWinnerWithAnotherNameGetsNoConfetti) {
    Start(2);
    // Seat and shot order stay as they were and only the name changes, which shows that the
    // confetti is picked by name and not by seat index.
    Current().name = "Red";
    const int last = std::ssize(Manager().levels) - 1;
    Current().currentLevel = last;
    Current().transform().SetPosition(HoleOf(last) + Vec3{0, kPuckHeight / 2, 0});
    RunFor(2);
    const GUIController& gui = *scene().Find<GUIController>();
    for (const Ref<Object>& confetti : {gui.ConfetiP1, gui.ConfetiP2, gui.ConfetiP3, gui.ConfetiP4}) {
        EXPECT_FALSE(confetti->IsActive());
    }
}

TEST_F(PuckPutt, AKillerSendsThePuckBackToItsSpawnAndFlashesAndTheTurnPassesWhenItRests) {
    Start(2);
    const int shooter = Current().index;
    PlayerController& puck = Current();
    KillerObstacle& zapper = *LevelAt(0).object().FindChild("Zapper")->Get<KillerObstacle>();
    const Vec3 near = zapper.transform().Position() - Vec3{4, 0, 0};
    puck.pPhysics->body->isKinematic = true;
    // Only x and z come from the zapper; the height is the puck's own, so that it starts level
    // with the ground and slides into the obstacle from 4 units away.
    puck.transform().SetPosition({near.x, kPuckHeight / 2, near.z});
    RunFrames(1);
    Flick(kRight, 6);
    ASSERT_TRUE(RunUntil([this] { return TimesHeard("electric") == 1; }, 1));
    RunFor(0.3f);
    // Being sent back costs no level: the puck stands on its spawn of level 0 again, and the turn
    // still passes as after an ordinary shot.
    EXPECT_TRUE(Near(Puck(puck), LevelAt(0).FindSpawnPos(shooter), 0.01f));
    EXPECT_EQ(puck.currentLevel, 0);
    EXPECT_TRUE(RunUntilTheTurnPasses(shooter, 2));
}

}  // namespace
}  // namespace kb::Buca
