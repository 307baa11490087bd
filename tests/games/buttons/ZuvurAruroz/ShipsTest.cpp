/*
 * Checks how ships start, how presses and releases drive them, and how they wrap round the screen.
 * Most tests raise a seat's quarter event directly through Quarter; one sends real touches, to
 * check how fingers turn into those events. The driving state is read from `performed` and its
 * effect from the body's velocity and spin, after a frame or more has carried it there. Wrapping
 * is tested by calling Teleport directly on a table of positions, and again by letting a paused
 * match resume.
 */
#include "tests/games/buttons/ZuvurAruroz/ScuffleTest.h"

namespace kb::ZuvurAruroz {
namespace {

TEST_F(Scuffle, EachShipStartsAtItsSpawnPointFacingTheMiddle) {
    Start(4);
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_LT(Length(At(seat) - Ship(seat).spawnPosition->transform().Position()), 0.01f);
        // The middle is the origin, so the negated position points at it. The facing comes from
        // StartRot because an idle ship spins, and its current rotation says nothing about how it
        // started.
        const Vec3 towards = Normalized(-At(seat));
        const Vec3 spawnFacing = Physics(seat).StartRot * kForward;
        EXPECT_GT(Dot(spawnFacing, towards), 0.999f);
        // Every spawn point is on the seat's own side of the screen.
        const Vec3 viewport = Manager().gameCamera->WorldToViewport(At(seat));
        // The viewport runs from 0 to 1, so 0.5 splits the screen: a positive side is the right
        // half and a positive end the upper half.
        EXPECT_EQ(viewport.x > 0.5f, art::kSeats[seat].side > 0);
        EXPECT_EQ(viewport.y > 0.5f, art::kSeats[seat].end > 0);
    }
}

TEST_F(Scuffle, APressDrivesStraightAheadAndAReleaseStopsThePushesAndSpinsTheOtherWay) {
    Start(2);
    const PlayerMovementController& drive = Drive(0);
    EXPECT_NEAR(TurnRate(0), drive.RotationSpeed, 1e-3f) << "an idle ship spins";
    EXPECT_LT(Length(drive.body->Velocity()), 1e-3f);

    Quarter(0, true);
    RunFor(0.2f);
    EXPECT_TRUE(drive.performed);
    EXPECT_NEAR(TurnRate(0), 0, 1e-3f);
    const Vec3 velocity = drive.body->Velocity();
    const Vec3 heading = Ship(0).transform().Forward();
    // The drive is its speed times the frame's duration, at the 30 frames a second the game asks for.
    EXPECT_NEAR(Dot(velocity, heading), drive.ForwardSpeed / 30, 0.05f);
    // The length of the cross product is the sideways part of the velocity; near zero, the ship
    // moves purely along its heading.
    EXPECT_NEAR(Length(Cross(velocity, heading)), 0, 1e-3f);
    EXPECT_TRUE(drive.thrusterParticles.front()->IsEmitting());

    Quarter(0, false);
    // Just one frame, because the expected speed is that of a single push: force times physics
    // step divided by mass.
    RunFrames(1);
    EXPECT_FALSE(drive.performed);
    // Stopped dead, then one push spread over a physics step, less a step of drag.
    const float push = drive.ForwardForce * time::PhysicsStep() / drive.body->mass;
    EXPECT_NEAR(Dot(drive.body->Velocity(), heading), push, 0.2f);
    EXPECT_NEAR(TurnRate(0), -drive.RotationSpeed, 1e-3f) << "the press turned the spin the other way";
    EXPECT_FALSE(drive.thrusterParticles.front()->IsEmitting());
}

TEST_F(Scuffle, AReleaseOfAShipThatIsNotDrivingSetsItDrivingWithoutPushOrSound) {
    Start(2);
    TakeSounds();
    // A release flips the driving state whatever it was. With no press before it, the ship goes
    // from idle to driving, and its spin stops.
    Quarter(0, false);
    RunFrames(2);
    EXPECT_TRUE(Drive(0).performed);
    EXPECT_EQ(Drive(0).rotationDirection, 1) << "only a press turns the spin";
    EXPECT_NEAR(TurnRate(0), 0, 1e-3f);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(Scuffle, PressesStartAndStopTheSharedEngineHumInTurn) {
    Start(2);
    const AudioSource& hum = *SoundController::Instance()->sourceFXLoop;
    TakeSounds();
    // Three presses switch the hum on, off and on again. It follows the count of presses and not
    // the driving: the second press sets the ship driving too, yet silences the hum.
    for (const bool humming : {true, false, true}) {
        Quarter(1, true);
        RunFrames(1);
        EXPECT_EQ(hum.IsPlaying(), humming);
        Quarter(1, false);
        RunFrames(1);
        EXPECT_EQ(hum.IsPlaying(), humming) << "a release leaves the hum alone";
    }
    EXPECT_EQ(TimesHeard("speedJump"), 2);
}

TEST_F(Scuffle, InputOutsidePlayReachesNoShip) {
    Start(2);
    PressBack();
    RunFrames(2);
    ASSERT_EQ(Status(), "Pause");
    Quarter(0, true);
    EXPECT_FALSE(Drive(0).performed);
    EXPECT_FALSE(Ship(0).buttonLight->IsActive());
}

// Touches by their phase, as the quarters hear them: a cancelled touch lets nothing go.
TEST_F(Scuffle, OnlyALiftedFingerReleasesItsQuarterAndLinesReachNobody) {
    Start(4);
    std::string heard;
    std::vector<Subscription> listening;
    for (int seat = 0; seat < 4; ++seat) {
        // Writes what the seats hear into one string, as the seat's number counted from 1 and then
        // + for a press or - for a release.
        listening.push_back(InputController::MoveEventOf(seat).Subscribe(
            [&heard, seat](bool pressed) { heard += std::to_string(seat + 1) + (pressed ? "+" : "-"); }));
    }
    const Vec2 size = screen::Size();
    const auto touch = [&](int id, Vec2 viewport) { input::PointerDown(id, viewport * size); };

    // Finger 1 is in the first seat's quarter and finger 2 in the third's. Finger 3 lies on the
    // line between two quarters, at x = 0.5, and presses neither.
    touch(1, {0.2f, 0.2f});
    touch(2, {0.8f, 0.8f});
    touch(3, {0.5f, 0.2f});
    RunFrames(2);
    EXPECT_EQ(heard, "1+3+");
    heard.clear();

    // Finger 2 slides from the third quarter to the fourth, which hears a press while the third
    // hears no release. Finger 1 is cancelled, and that raises nothing either.
    input::PointerMove(2, Vec2{0.2f, 0.8f} * size);
    input::PointerCancel(1);
    RunFrames(2);
    EXPECT_EQ(heard, "4+") << "a finger presses the quarter that it moves into";
    heard.clear();

    // The release goes to the quarter where the finger is now, the fourth. Finger 3 is still on
    // the line, so lifting it is heard by nobody.
    input::PointerUp(2);
    input::PointerUp(3);
    RunFrames(2);
    EXPECT_EQ(heard, "4-");
}

// Each row puts the ship just across, or just short of, one wrap line.
TEST_F(Scuffle, AShipAcrossAWrapLineByItsOwnSizeComesBackOnTheOtherSide) {
    Start(2);
    const TeleportPoints& points = *Drive(0).points;
    const float left = points.LEFT->Position().x, right = points.RIGHT->Position().x;
    const float top = points.TOP->Position().z, bottom = points.BOTTOM->Position().z;
    // The ship's scale is the margin of the wrap: it has to be past a line by that much before it
    // moves. At right + s.x it goes to left; 0.001 short of that it stays where it is.
    const Vec3 s = Ship(0).transform().LocalScale();
    const struct {
        Vec3 from;
        Vec3 to;
    } cases[] = {
        {{right + s.x, 0, 1}, {left, 0, 1}},
        {{right + s.x - 0.001f, 0, 1}, {right + s.x - 0.001f, 0, 1}},
        {{left - s.x, 0, -2}, {right, 0, -2}},
        {{3, 0, top + s.z}, {3, 0, bottom}},
        {{-3, 0, bottom - s.z}, {-3, 0, top}},
        {{-3, 0, bottom - s.z + 0.001f}, {-3, 0, bottom - s.z + 0.001f}},
        {{right + s.x, 0, top + s.z}, {left, 0, top + s.z}},  // A corner: across x first, and z in the next step.
    };
    for (const auto& row : cases) {
        Ship(0).transform().SetPosition(row.from);
        // Called directly with no frame in between, so the physics cannot move the ship and the
        // positions can be compared to a thousandth.
        Drive(0).Teleport();
        EXPECT_LT(Length(At(0) - row.to), 1e-3f) << row.from.x << ", " << row.from.z;
    }
    // The wrap lines are the screen's edges.
    EXPECT_NEAR(Manager().gameCamera->WorldToViewport({right, 0, top}).x, 1, 1e-3f);
    EXPECT_NEAR(Manager().gameCamera->WorldToViewport({left, 0, bottom}).y, 0, 1e-3f);
}

TEST_F(Scuffle, APausedShipDriftsOnAndWrapsOnlyOncePlayResumes) {
    Start(2);
    PressBack();
    RunFrames(2);
    const float right = Drive(0).points->RIGHT->Position().x;
    Ship(0).transform().SetPosition({right - 0.5f, 0, 0});
    // At 10 units a second for half a second it covers up to 5 units from half a unit inside the
    // line. A pause stops the wrapping but not the bodies.
    Drive(0).body->SetVelocity({10, 0, 0});
    RunFor(0.5f);
    EXPECT_GT(At(0).x, right + 1.5f) << "it drifted off the screen";
    PressBack();
    RunFrames(3);
    // The ship drifts on after it wraps: three frames at 30 a second and 10 units a second are
    // about 1 unit, hence the wide tolerance.
    EXPECT_NEAR(At(0).x, Drive(0).points->LEFT->Position().x, 1.5f) << "it came back on the left";
}

}  // namespace
}  // namespace kb::ZuvurAruroz
