/*
 * Drives rigid bodies through the whole simulation and compares where they end up with results
 * worked out by hand. A test places bodies in the scene, asks for movement by force, velocity or a
 * direct move, lets steps or frames pass, and then reads positions, velocities and the contacts an
 * Ear wrote down. Calls to Step run one frame to each step of 0.02 seconds, so a count of steps
 * converts straight to time. RunFor and RunFrames cover the cases where frames and steps don't
 * line up.
 */
#include "PhysicsTest.h"

namespace kb {
namespace {

using MotionTest = PhysicsTest;

TEST_F(MotionTest, ForcesGatherByModeAndOutliveASetVelocity) {
    // The two forces add up to 10 along x. On a mass of 2 over 0.02 seconds that is 10 / 2 * 0.02
    // = 0.1 as a force, 10 * 0.02 = 0.2 as an acceleration and 10 / 2 = 5 as an impulse.
    for (const auto& [mode, speed] : {std::pair{ForceMode::Force, 0.1f}, std::pair{ForceMode::Acceleration, 0.2f},
                                      std::pair{ForceMode::Impulse, 5.0f}}) {
        RigidBody& body =
            scene().Add("Body").Add<RigidBody>({.mass = 2, .useGravity = false, .frozenPosition = {.y = true}});
        body.AddForce({4, 9, 0}, mode);
        body.AddForce({6, 0, 0}, mode);
        // Setting the velocity must not drop the forces still waiting. Its 3 along y, like the 9
        // in the first force, has to vanish because that axis is frozen.
        body.SetVelocity({0, 3, 0});
        // The second step would double the speed if forces were not cleared once applied.
        Step(2);
        EXPECT_TRUE(Near(body.Velocity(), {speed, 0, 0}));
        EXPECT_EQ(At(body).y, 0);
    }
}

TEST_F(MotionTest, DragSlowsAndSpinIsLimited) {
    RigidBody& body = AddBody(kZero, {.drag = 5, .useGravity = false});
    body.SetVelocity({11, 0, 0});
    body.AddTorque({0, 100, 0}, ForceMode::Impulse);
    Step();
    // Drag divides the speed: 11 / (1 + 5 * 0.02) = 10.
    EXPECT_TRUE(Near(body.Velocity(), {10, 0, 0}));
    // The torque asks for far more than the limit of 7 radians a second, so one step turns the
    // body by 0.14 radians, about 8 degrees.
    EXPECT_NEAR(body.transform().Euler().y, Degrees(7 * 0.02f), 0.01f);
}

TEST_F(MotionTest, EveryShapeRestsUntilTheFloorGoes) {
    Object& floor = AddFloor();
    auto cube = std::make_shared<Mesh>();
    // The three bits of i choose the corner: 5 gives (1, 0, 1), which becomes (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i) cube->vertices.push_back({.position = Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f});
    // The triangle uses three of the eight corners, so the body rests like a cube only if its hull
    // is made from the vertices.
    cube->indices = {0, 1, 2};
    RigidBody& hull = scene().Add("Hull", {.position = {12, 1, 0}}).Add<RigidBody>();
    hull.object().Add<MeshCollider>({.mesh = cube, .convex = true});
    RigidBody& table = scene().Add("Table", {.position = {15, 1, 0}}).Add<RigidBody>();
    // The legs are the table's only colliders and lie on one side of its origin. It would tip over
    // if its centre of mass were taken at the origin and not between them, at z = 3.5.
    for (float z : {2.0f, 5.0f}) table.object().AddChild("Leg", {.position = {0, 0, z}}).Add<BoxCollider>();
    // The order matters: body i stands at x = 3 * i, which the loop below relies on.
    const std::vector<RigidBody*> bodies{&AddBody({0, 1, 0}),
                                         &AddBody<SphereCollider>({3, 1, 0}),
                                         &AddBody<CylinderCollider>({6, 1, 0}),
                                         &AddBody<CapsuleCollider>({9, 1, 0}, kUpright, Vec3(0.5f)),
                                         &hull,
                                         &table};
    RigidBody& onTop = AddBody({0, 2.2f, 0});
    RunFor(3);
    const Vec3 resting = At(onTop);
    RunFor(1);
    // Exact equality, because a body at rest must not creep at all.
    EXPECT_EQ(At(onTop), resting);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(Near(At(*bodies[i]), {3 * i, 0.5f, 0}, 0.05f));
        EXPECT_EQ(bodies[i]->Velocity(), kZero) << i;
    }

    // Resting bodies have to notice that their support has moved. The floor's top is now at -1, so
    // the lower box rests at -0.5 and the one on it at 0.5.
    floor.Move({0, -1, 0});
    RunFor(3);
    EXPECT_NEAR(At(onTop).y, 0.5f, 0.02f);
    floor.SetActive(false);
    RunFor(1);
    EXPECT_LT(At(onTop).y, -3);
}

TEST_F(MotionTest, SlidesOverTheSeamsOfATiledFloor) {
    // Thirty tiles, each one unit long, reach from x = -0.5 to 29.5. Neither they nor the bodies
    // have friction, so a loss of speed can only come from catching on a seam.
    for (int i = 0; i < 30; ++i) AddFixed({i, -0.5f, 0}, {1, 1, 20}).Get<Collider>()->friction = 0;
    const std::vector<RigidBody*> bodies{&AddBody({0, 0.5f, 0}), &AddBody<SphereCollider>({0, 0.5f, 3}),
                                         &AddBody<CylinderCollider>({0, 0.5f, 6}, kUpright)};
    for (RigidBody* body : bodies) ColliderOf(*body).friction = 0;
    Step(10);
    for (RigidBody* body : bodies) body->SetVelocity({7.3f, 0, 0});
    // 150 steps at 7.3 cover 21.9 units, which crosses 22 seams and still ends on the tiles.
    Step(150);
    for (RigidBody* body : bodies) EXPECT_TRUE(Near(body->Velocity(), {7.3f, 0, 0}, 0.05f));
}

TEST_F(MotionTest, APuckSlidesStraightAndFlatUntilFrictionStopsIt) {
    AddFloor().Get<Collider>()->friction = 0.2f;
    RigidBody& puck = AddBody<CylinderCollider>({-20, 0.2f, 7}, {}, {2, 0.4f, 2});
    ColliderOf(puck).friction = 0.2f;
    Ear& ear = puck.object().Add<Ear>();
    // Lets the puck settle first, so that its one contact with the floor has begun before it
    // slides.
    Step(50);
    puck.SetVelocity({12, 0, 0});
    Step(400);
    // Friction stops it after v * v / (2 * friction * gravity) = 144 / 3.924, about 36.7 units, so
    // near x = 16.7. That takes about 6.1 of the 8 seconds given.
    EXPECT_TRUE(Near(At(puck), {-20 + 12 * 12 / (2 * 0.2f * 9.81f), 0.2f, 7}, 0.5f));
    EXPECT_EQ(puck.Velocity(), kZero);
    // A second bracket of either kind would mean that the puck hopped off the floor on its way.
    EXPECT_EQ(ear.heard, "[");
}

TEST_F(MotionTest, AFastBallKeepsItsSpeedBetweenThinWallsAndMissesNoTrigger) {
    for (float x : {-5.0f, 5.0f}) AddFixed({x, 0, 0}, {0.05f, 4, 1000}).Get<Collider>()->friction = 0;
    Object& line = AddFixed(kZero, {0.01f, 4, 1000});
    line.Get<Collider>()->AsTrigger();
    RigidBody& ball = AddBody<SphereCollider>({-2, 0, 0}, {.useGravity = false, .continuous = true}, Vec3(0.4f));
    ColliderOf(ball).WithSurface(0, 1);
    Ear& ear = ball.object().Add<Ear>();
    // The speed is 50, as 48 and 14 are the short sides of a right triangle. Each step moves the
    // ball 0.96 along x, far more than the thickness of a wall or of the trigger, so checking just
    // the end of each step would miss them.
    ball.SetVelocity({48, 0, 14});
    Step(500);
    EXPECT_NEAR(Length(ball.Velocity()), 50, 0.01f);
    EXPECT_LT(std::abs(At(ball).x), 5);
    std::string expected;
    // Each crossing passes the trigger and then hits a wall. The ball's centre has 9.55 units
    // between the walls, so 480 units make about 50 crossings, and 45 leave some slack.
    for (int i = 0; i < 45; ++i) expected += "()[]";
    EXPECT_EQ(ear.heard.substr(0, expected.size()), expected);
}

TEST_F(MotionTest, MoveThenClampSlidesAlongABorder) {
    AddFloor();
    RigidBody& body = AddBody<CapsuleCollider>({0, 1, 0}, kUpright);
    EachStep([&] {
        body.MovePosition(At(body) + Vec3(0.1f, 0, 0.1f));
        // The clamp acts on the place the body has now, while the move is still waiting and counts
        // as a distance. From x = 1.1 the body is put back to 1 and then moved by 0.1, so it ends
        // each step at 1.1 while z goes on growing.
        body.transform().SetPosition(glm::min(At(body), Vec3(1, 9, 99)));
        body.MoveRotation(FromEuler({0, 45, 0}));
    });
    Step(100);
    EXPECT_TRUE(Near(At(body), {1.1f, 1, 10}, 0.02f));
    EXPECT_TRUE(Near(body.Velocity(), kZero, 0.01f));
    EXPECT_NEAR(body.transform().Euler().y, 45, 0.01f);
}

TEST_F(MotionTest, ASteeredBodyIsStoppedByWallsAndItsLikeAndGainsNoSpeed) {
    AddFloor();
    AddFixed({3, 1, 0}, {0.1f, 2, 4});
    RigidBody &atWall = AddBody({0, 0.5f, 0}, kUpright), &left = AddBody<CapsuleCollider>({-2, 1, 9}, kUpright),
              &right = AddBody<CapsuleCollider>({2, 1, 9}, kUpright);
    Ear& ear = atWall.object().Add<Ear>();
    EachStep([&] {
        for (RigidBody* body : {&atWall, &left, &right}) {
            // Moving 0.2 a step must not show up as velocity, or the body would drift on after the
            // steering ends.
            EXPECT_TRUE(Near(Flat(body->Velocity()), kZero, 0.01f));
            body->MovePosition(At(*body) + kRight * (body == &right ? -0.2f : 0.2f));
        }
        // The wall's near face is at 2.95 and the box reaches 0.5 from its centre, so it should
        // stop at 2.45. The check runs in each step to catch a body that sinks in and is pushed
        // out again.
        EXPECT_LT(At(atWall).x, 2.46f);
        EXPECT_GT(At(right).x - At(left).x, 0.98f);
    });
    Step(60);
    EXPECT_NEAR(At(atWall).x, 2.45f, 0.01f);
    // One contact with the floor and one with the wall, neither of which may break while the body
    // keeps pushing.
    EXPECT_EQ(ear.heard, "[[");
}

TEST_F(MotionTest, RequestsOfSeveralFramesAddUpAndKinematicBodiesPush) {
    float z = 0;
    // At 30 frames a second some frames hold two steps, and at 120 some hold none, so requests
    // have to be gathered until a step comes.
    for (int frameRate : {30, 120}) {
        time::SetTargetFrameRate(frameRate);
        RigidBody& paddle = AddBody({0, 0, z += 5}, {.isKinematic = true});
        RigidBody& shover = AddBody({0, 5, z}, {.isKinematic = true});
        RigidBody &first = AddBody({2, 0, z}, kFloating), &second = AddBody({2, 5, z}, kFloating);
        for (int i = 0; i < frameRate; ++i) {
            // The next request of the same frame must replace this one, or the paddle could not
            // end at x = 3.
            paddle.MovePosition({-9, 0, 0});
            paddle.MovePosition(At(paddle) + kRight * 3.0f / static_cast<float>(frameRate));
            // A kinematic body moved through its transform has to push just as one moved by
            // request does.
            shover.transform().Move(kRight * 3.0f / static_cast<float>(frameRate));
            RunFrames();
        }
        RunFor(0.1f);
        EXPECT_TRUE(Near(At(paddle), {3, 0, z}));
        // The paddle ends at 3 and both boxes are one unit wide, so the pushed one must be at
        // about 4 or beyond.
        EXPECT_GT(At(first).x, 3.95f);
        EXPECT_GT(At(second).x, 3.95f);
    }
}

TEST_F(MotionTest, SurvivesAScaleOfZeroOnItselfOrItsParent) {
    AddFloor();
    Object& parent = scene().Add("Parent");
    RigidBody &own = AddBody({0, 0.5f, 0}, kUpright), &child = AddBody({4, 0.5f, 0}, kUpright);
    child.object().SetParent(parent);
    own.transform().SetLocalScale(0);
    // With a scale of 0 on the parent, no local position can be worked out from a world one, as
    // that would divide by 0. The child has to keep its own until the scale returns.
    parent.SetLocalScale(0);
    Step(50);
    parent.SetLocalScale(1);
    // The box grows from 0.1 to 2 while it stands on the floor, so each step has to lift it by
    // 0.05 to end with its centre at 1.
    for (int i = 1; i <= 20; ++i) {
        own.transform().SetLocalScale(0.1f * i);
        Step();
    }
    Step(50);
    EXPECT_TRUE(Near(At(own), {0, 1, 0}, 0.02f));
    EXPECT_TRUE(Near(At(child), {4, 0.5f, 0}, 0.02f));
}

TEST_F(MotionTest, ABodyCarriesKinematicBodiesBelowItButNotDynamicOnes) {
    RigidBody &loose = AddBody({0, 3, 0}, kFloating), &fixed = AddBody({0, 6, 0}, {.isKinematic = true});
    RigidBody& parent = AddBody(kZero, kFloating);
    loose.object().SetParent(parent.object());
    fixed.object().SetParent(parent.object());
    parent.SetVelocity(kRight);
    Step(100);
    // The parent travels 2 units in 100 steps. A dynamic child belongs to the simulation and stays
    // where it was.
    EXPECT_TRUE(Near(At(loose), {0, 3, 0}));
    EXPECT_TRUE(Near(At(fixed), {2, 6, 0}));
}

TEST_F(MotionTest, AHingeSwingsWithinItsLimitsUntilItIsRemoved) {
    RigidBody& sign = AddBody({0, 0, 2}, {.drag = 1});
    // The anchor lies at the world's origin, 2 units from the body.
    Hinge& hinge = sign.object().Add<Hinge>({.anchor = {0, 0, -2}, .useLimits = true, .minAngle = -10, .maxAngle = 30});
    RunFor(4);
    // The sign comes to rest at the limit of 30 degrees: 2 * sin(30) = 1 down and 2 * cos(30) =
    // sqrt(3) along z.
    EXPECT_TRUE(Near(At(sign), {0, -1, std::sqrt(3.0f)}, 0.05f));
    hinge.Remove();
    RunFor(1);
    EXPECT_LT(At(sign).y, -3);
}

TEST_F(MotionTest, IsDrawnBetweenStepsUnlessFrameCodeHasMovedIt) {
    RigidBody& body = AddBody(kZero, kFloating);
    body.SetVelocity({6, 0, 0});
    const auto drawnX = [&] {
        // Positions read as drawn for as long as this object lives, so it needs a name to last
        // until the return value has been taken.
        const physics::DrawnPoses between;
        return At(body).x;
    };
    RunFrames(3);
    for (int i = 0; i < 12; ++i) {
        const float before = drawnX();
        RunFrames();
        const Vec3 actual = At(body);
        // The body moves 0.12 in a step, so its true position jumps by 0.12 or not at all in a
        // frame. The drawn one has to advance evenly by 0.1.
        EXPECT_NEAR(drawnX() - before, 0.1f, 1e-3f);
        EXPECT_EQ(At(body), actual);
    }
    body.transform().SetPosition({2, 0, 0});
    // Blending from the old place would draw the body somewhere on the way to 2.
    EXPECT_EQ(drawnX(), 2);
}

TEST_F(MotionTest, APileFallsTheSameWayEveryTime) {
    const auto drop = [&] {
        Restart({{.name = "Empty", .build = [](Scene&) {}}});
        AddFloor();
        std::vector<RigidBody*> pile;
        for (int i = 0; i < 40; ++i) {
            // A spiral of radius 1 that climbs 0.6 a body, so that they tumble over one another
            // and small differences would grow.
            const Vec3 at{std::sin(i * 2.0f), 1 + i * 0.6f, std::cos(i * 2.0f)};
            pile.push_back(i % 2 ? &AddBody(at) : &AddBody<CylinderCollider>(at));
        }
        RunFor(4);
        std::vector<Vec3> places;
        for (RigidBody* body : pile) places.push_back(At(*body));
        return places;
    };
    const std::vector<Vec3> first = drop();
    // Compared exactly: the same start has to give the same bits.
    EXPECT_EQ(drop(), first);
    // Anything lower would have sunk into the floor, since no shape here reaches less than 0.5
    // from its centre.
    for (Vec3 place : first) EXPECT_GT(place.y, 0.45f);
}

}  // namespace
}  // namespace kb
