/*
 * Checks the chair-sliding game from the roulette to the final result: scoring by distance from
 * the target, the passing of turns, rounds, the time limit and the end of the match. Tests shoot
 * in two ways. Flick pulls the current chair back with a finger and lets the physics carry it,
 * while StopsOn sets a chair down at rest so that its score is known in advance. The current
 * player changes as soon as a chair has stopped, so a test that needs the shooter afterwards keeps
 * a reference to it first.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "games/table/Sliders/Course.h"
#include "games/table/Sliders/GUIController.h"
#include "games/table/Sliders/GameManager.h"
#include "games/table/Sliders/MovementController.h"
#include "games/table/Sliders/PlayerController.h"
#include "games/table/Sliders/PlayerPhysicsController.h"
#include "tests/support/GameTest.h"

namespace kb::Sliders {
namespace {

class ChairCurling : public GameTest {
protected:
    // Past the roulette, with the first chair on the shot position.
    void Start(int players) {
        Launch(14, players);
        // The manager does not exist until its scene is up, so the pointer has to be tested before
        // the flag is read.
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->hasFirstTurnBegun; }));
        RunFor(1.5f);
        TakeSounds();
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static PlayerController& Seat(int seat) { return *Manager().Players.at(seat); }
    static PlayerController& Current() { return *Manager().currentPlayer; }
    static Vec3 Chair(const PlayerController& player) { return player.transform().Position(); }
    static Vec2 ScreenOf(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }

    // Pulls the current chair back by `pull` from the way it is to go, and lets go.
    void Flick(Vec3 direction, float pull) {
        const Vec3 from = Chair(Current());
        input::PointerDown(1, ScreenOf(from));
        RunFrames(2);
        // The finger goes to the side opposite to the shot: a forward flick with a pull of 6 ends
        // 6 units behind the chair. Normalising the direction leaves the strength to the pull
        // alone.
        input::PointerMove(1, ScreenOf(Flat(from) - Normalized(direction) * pull));
        RunFrames(3);
        input::PointerUp(1);
        RunFrames(2);
    }

    // Until the shot chair has stopped and the turn has passed.
    bool RunUntilItStops(PlayerController& chair, float seconds = 8) {
        // The chair is passed in because the current player is already somebody else when the shot
        // is over.
        return RunUntil([&chair] { return chair.IsStatusEqualsTo(PlayerStatus::Stopped); }, seconds);
    }
};

// A chair that comes to rest at `spot`, as if it had slid there.
void StopsOn(PlayerController& chair, Vec3 spot) {
    // With no velocity and the status Moving, the chair looks to the game like one that has just
    // run out of speed. The game then stops and scores it by its own rule on the next frame.
    chair.transform().SetPosition(spot);
    chair.pPhysics->body->SetVelocity(kZero);
    chair.SetStatusTo(PlayerStatus::Moving);
}

TEST_F(ChairCurling, AStoppedChairScoresItsZoneAndHandsTheTurnOn) {
    // Each distance falls within one ring, and the last lies outside them and earns nothing.
    const struct {
        float fromMiddle;
        int points;
        const char* sound;
        int effect;  // The number effect that plays, or -1.
    } cases[] = {{0, 100, "cheer2", 2},
                 {1.4f, 75, "cheer2", 2},
                 {2.5f, 50, "cheer2", 1},
                 {3.6f, 25, "cheer2", 0},
                 {4.6f, 0, "aww", -1}};
    Start(4);
    for (const auto& [fromMiddle, points, sound, effect] : cases) {
        PlayerController& chair = Current();
        // Five shots among four seats mean that some chair shoots twice, so the points are
        // measured as a difference from the score before the shot.
        const int before = chair.score;
        const Vec3 scale = Manager().scores[chair.index]->LocalScale();
        // Subtracting along z sets the chair short of the centre: 1.4 in the second case, which is
        // worth 75.
        StopsOn(chair, kTargetCentre - Vec3{0, 0, fromMiddle});
        RunFrames(1);
        EXPECT_EQ(chair.score - before, points) << fromMiddle;
        EXPECT_EQ(TimesHeard(sound), 1) << fromMiddle;
        EXPECT_EQ(chair.GetStatus(), PlayerStatus::Stopped);
        EXPECT_TRUE(chair.pPhysics->body->isKinematic) << "it stays where it stopped";
        EXPECT_NE(&Current(), &chair) << "the turn passes";
        EXPECT_TRUE(Near(Chair(Current()), kShotPosition, 0.05f)) << "the next chair waits on the shot position";
        for (int number = 0; number < 3; ++number) {
            const Vec3 at = Manager().nrConfettiPFX.at(number)->transform().Position();
            // An effect counts as played if it stands at the chair's spawn point. With -1 no
            // number matches, so none of the three may be there.
            EXPECT_EQ(Near(at, chair.nrParticleSpawnPositon->Position(), 0.01f), number == effect) << fromMiddle;
        }
        EXPECT_EQ(Manager().scores[chair.index]->LocalScale().x > scale.x + 0.05f, points > 0) << "the label pulses";
        RunFor(0.3f);
        EXPECT_TRUE(Near(Manager().scores[chair.index]->LocalScale(), scale)) << "and ends at its own size";
        TakeSounds();
    }
}

TEST_F(ChairCurling, AFullPullRunsOffTheEndAndAMiddlingOneReachesTheTarget) {
    Start(2);
    PlayerController& first = Current();
    Flick(kForward, 6);
    ASSERT_TRUE(RunUntilItStops(first));
    EXPECT_EQ(TimesHeard("scream"), 1);
    EXPECT_EQ(TimesHeard("aww"), 1);
    EXPECT_EQ(first.score, 0);
    // The chair has to have fallen, not merely slid past the target: a miss on the corridor would
    // also score 0.
    EXPECT_LT(Chair(first).y, -1) << "on the floor below the corridor";

    RunFor(2);
    PlayerController& second = Current();
    ASSERT_NE(&second, &first);
    Flick(kForward, 4.1f);
    ASSERT_TRUE(RunUntilItStops(second));
    EXPECT_GE(second.score, 75);
}

TEST_F(ChairCurling, AChairStillSlidingWhenTheLimitRunsOutStopsWhereItIs) {
    Start(2);
    PlayerController& chair = Current();
    // Cutting the time left to half a second makes the limit run out while the chair is still
    // sliding. Afterwards the counter has to be back at its full value for the next shot.
    chair.pPhysics->shootCounter = 0.5f;
    Flick(kForward, 4.1f);
    ASSERT_EQ(chair.GetStatus(), PlayerStatus::Moving);
    ASSERT_TRUE(RunUntilItStops(chair, 1));
    EXPECT_LT(Chair(chair).z, 6) << "long before it would have come to rest";
    EXPECT_FLOAT_EQ(chair.pPhysics->shootCounter, chair.pPhysics->shootCountConstant);
    EXPECT_NE(&Current(), &chair);
}

TEST_F(ChairCurling, TouchesWaitForTheRouletteAndForTheRoundBanner) {
    Launch(14, 2);
    // Start would wait until the roulette is over, and this test needs to touch the screen while
    // it still runs.
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && scenes::Active().Find<GUIController>(); }));
    RunFor(0.5f);
    EXPECT_TRUE(GUIController::touchEngel);
    input::PointerDown(1, ScreenOf(Chair(Current())));
    RunFrames(3);
    EXPECT_FALSE(Manager().movement->didPlayerSelected);
    input::PointerUp(1);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->hasFirstTurnBegun; }));
    EXPECT_FALSE(GUIController::touchEngel);

    RunFor(1.5f);
    StopsOn(Current(), kTargetCentre);
    RunFrames(1);
    // With two players the second stop closes the round, and rounds count from 0, so the current
    // one becomes 1.
    StopsOn(Current(), kTargetCentre + Vec3{3, 0, 0});
    RunFrames(1);
    EXPECT_EQ(Manager().currentRound, 1);
    PlayerController& next = Current();
    EXPECT_EQ(next.GetStatus(), PlayerStatus::Stopped) << "not aimable until the chairs are reset";
    // Measured from that last stop, the banner is down at 1.6 seconds, the chairs are reset and
    // the next one may aim by 2.1, and touches are open again by 2.8.
    RunFor(1.6f);
    EXPECT_TRUE(GUIController::touchEngel) << "the banner is down";
    EXPECT_EQ(next.GetStatus(), PlayerStatus::Stopped);
    RunFor(0.5f);
    EXPECT_TRUE(Manager().roundScenesGOs[1]->IsActive());
    EXPECT_FALSE(Manager().roundScenesGOs[0]->IsActive());
    EXPECT_EQ(next.GetStatus(), PlayerStatus::Waiting);
    EXPECT_TRUE(Near(Chair(next), kShotPosition, 0.05f));
    RunFor(0.7f);
    EXPECT_FALSE(GUIController::touchEngel);
}

TEST_F(ChairCurling, AfterTheThirdRoundTheHighestTotalWinsOnceAndLaterPointsDoNotCount) {
    Start(2);
    ASSERT_EQ(Manager().maxRoundCount, 3);
    int winner = -1;
    // Six shots are three rounds for two players. The 3.2 seconds between them outlast the change
    // of round; the last shot has no wait because the time to the end is measured next.
    for (int shot = 0; shot < 6; ++shot) {
        if (winner < 0) winner = Current().index;
        // Whoever shoots first is made the winner by stopping in the very centre each time, which
        // gives 3 times 100, the 300 checked below.
        StopsOn(Current(), kTargetCentre + Vec3{Current().index == winner ? 0.0f : 3.5f, 0, 0});
        RunFrames(1);
        if (shot < 5) RunFor(3.2f);
    }
    EXPECT_TRUE(GUIController::CameraGameOver);
    EXPECT_FALSE(Near(Chair(Current()), kShotPosition, 0.05f)) << "nobody waits to shoot";
    // The two waits bracket the delay: the match is still in play after 0.9 seconds and over after
    // 1.1.
    RunFor(0.9f);
    EXPECT_EQ(Status(), "Play");
    RunFor(0.2f);
    EXPECT_EQ(Status(), "End");
    EXPECT_EQ(Manager().Players[winner]->score, 300);

    const int total = Manager().Players[1 - winner]->score;
    // This stop would have been worth 100 points during the match, so an unchanged total shows
    // that scoring has closed.
    StopsOn(*Manager().Players[1 - winner], kTargetCentre);
    RunFrames(2);
    EXPECT_EQ(Manager().Players[1 - winner]->score, total);
    EXPECT_TRUE(RunUntilOver(6));
}

TEST_F(ChairCurling, TiedLeadersDrawWithoutTheWinnerOrbit) {
    Start(3);
    for (int shot = 0; shot < 9; ++shot) {
        // Seats 0 and 1 stop 1.4 from the centre on opposite sides for 75 a round, 225 in the end.
        // Seat 2 stops at 3.6 for 25 a round, 75 in the end, so exactly two leaders tie.
        const Vec3 spots[] = {{-1.4f, 0, 0}, {1.4f, 0, 0}, {0, 0, -3.6f}};
        StopsOn(Current(), kTargetCentre + spots[Current().index]);
        RunFrames(1);
        if (shot < 8) RunFor(3.2f);
    }
    TakeSounds();
    RunFor(1.1f);
    EXPECT_EQ(TimesHeard("cone_touch"), 1);
    EXPECT_EQ(TimesHeard("draw"), 1);
    EXPECT_TRUE(ShowsText("DRAW!"));
    EXPECT_FALSE(scenes::Active().Find<GUIController>()->cameradonus);
    EXPECT_TRUE(RunUntilOver(5));
}

TEST_F(ChairCurling, TheGameStartsAfreshAfterAFinishedMatch) {
    // The flag is static and so outlives the scene it was set in; the new match has to clear it.
    // The turn that passes below shows that stops are handled again.
    GUIController::CameraGameOver = true;  // As a match leaves it.
    Start(2);
    EXPECT_FALSE(GUIController::CameraGameOver);
    PlayerController& chair = Current();
    StopsOn(chair, kTargetCentre);
    RunFrames(1);
    EXPECT_NE(&Current(), &chair);
}

}  // namespace
}  // namespace kb::Sliders
