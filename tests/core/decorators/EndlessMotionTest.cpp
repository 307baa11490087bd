/*
 * Checks the decorators that keep an object turning, pulsing, drifting or following. Most are
 * sampled at fixed steps through ExpectCourse, which compares one number with a list of expected
 * readings. The remaining tests read whole positions, because there two motions, an offset or a
 * parent's rotation combine. The lists run past a turning point or a repeat where the way a
 * decorator loops matters.
 */
#include "core/decorators/BGPatternMovement.h"
#include "core/decorators/ButtonHeartBeatEffect.h"
#include "core/decorators/FollowObject.h"
#include "core/decorators/FollowTarget.h"
#include "core/decorators/HeartThrob.h"
#include "core/decorators/IdleSequence.h"
#include "core/decorators/LifeSaver.h"
#include "core/decorators/Movement.h"
#include "core/decorators/Propeller.h"
#include "core/decorators/QPics.h"
#include "core/decorators/RotateLoop.h"
#include "core/decorators/Rotator.h"
#include "core/decorators/RotatorObstacle.h"
#include "core/decorators/StarterIdle.h"
#include "tests/support/SceneTest.h"

namespace kb {
namespace {

class EndlessMotionTest : public SceneTest {
protected:
    // Puts the decorator on a new object, and compares a reading of it after every `step` seconds.
    template <class Decorator, class Read>
    void ExpectCourse(typename Decorator::Settings settings, Read read, float step, std::vector<float> course) {
        SCOPED_TRACE(typeid(Decorator).name());
        Object& object = scene().Add("Decorated");
        object.Add<Decorator>(settings);
        for (float expected : course) {
            RunFor(step);
            // The difference is taken around the circle, so 360 matches an expected 0 and -20
            // matches 340. Widths are small enough for the wrapping not to touch them.
            EXPECT_NEAR(DeltaAngle(expected, read(object)), 0, 0.01f) << "expected " << expected;
        }
    }
};

float Yaw(const Object& object) {
    return object.Euler().y;
}

float Width(const Object& object) {
    return object.LocalScale().x;
}

TEST_F(EndlessMotionTest, EachTurnerKeepsToItsCourse) {
    ExpectCourse<Rotator>({.endValue = {0, 360, 0}}, Yaw, 0.25f, {90, 180, 270, 0, 90, 180});
    // The turn goes on from 100 to 150 instead of jumping back, so each round adds to the last.
    ExpectCourse<RotateLoop>({.endValue = {0, 100, 0}}, Yaw, 0.5f, {50, 100, 150, 200, 250});
    // One second of turning is followed by half a second of rest: 45, 90, still 90, then 135 on
    // the way to 180.
    ExpectCourse<RotatorObstacle>({.endValue = {0, 90, 0}, .interval = 0.5f, .loop = LoopType::Incremental}, Yaw, 0.5f,
                                  {45, 90, 90, 135, 180, 180, 225});
    // The 300 degrees are really travelled. Halfway reads 150, where the shortest way round would
    // read -30.
    ExpectCourse<Propeller>({.endValue = {0, 300, 0}, .loop = LoopType::Yoyo, .RMode = RotateMode::LocalAxisAdd}, Yaw,
                            0.5f, {150, 300, 150, 0});
    // The swing reaches 20 after half a second, -20 after one and 20 again after one and a half,
    // and is back at 0 after two.
    ExpectCourse<LifeSaver>({.endValue = {0, 20, 0}}, Yaw, 0.25f, {10, 20, 0, -20, 0, 20, 10, 0});
}

TEST_F(EndlessMotionTest, EachPulseAndTravellerKeepsToItsCourse) {
    ExpectCourse<HeartThrob>({.scalePercentage = 0.4f}, Width, 0.25f, {0.8f, 0.6f, 0.8f, 1});
    ExpectCourse<ButtonHeartBeatEffect>({.endValue = Vec3(2)}, Width, 0.25f, {1.5f, 2, 1.5f, 1});
    // The delay belongs to every round. Moving from 0.5 to 1.4 s gives 3 at 0.8 s and 7 at 1.2 s.
    // The next round waits until 1.9 s, so 2.0 s reads 1.
    ExpectCourse<StarterIdle>({.endValue = {9, 0, 0}, .duration = 0.9f, .delay = 0.5f},
                              [](const Object& object) { return object.Position().x; }, 0.4f, {0, 3, 7, 0, 1});

    Object& pattern = scene().Add("Pattern");
    pattern.Add<BGPatternMovement>({.pattern = pattern});
    RunFor(63);
    EXPECT_TRUE(Near(pattern.LocalPosition(), {1300, -550, 0}, 1));
}

TEST_F(EndlessMotionTest, BobbingCombinesWithDrifting) {
    Object& balloon = scene().Add("Balloon");
    balloon.Add<IdleSequence>();
    balloon.Add<Movement>({.movementVector = {1, 1, 0}});
    RunFor(1);
    // Drifting accounts for (1, 1) and bobbing adds 2 in height. A second later the bob is back at
    // 0 and only the drift of (2, 2) is left.
    EXPECT_TRUE(Near(balloon.Position(), {1, 3, 0}));
    RunFor(1);
    EXPECT_TRUE(Near(balloon.Position(), {2, 2, 0}));
}

TEST_F(EndlessMotionTest, FollowersKeepTheirOffsetsAndOutliveTheLeader) {
    // The leader's world yaw is 60 + 30 = 90, while its local yaw is 30. The two followers differ
    // in which one they copy.
    Object& leader = scene().Add("Cart", {.euler = {0, 60, 0}}).AddChild("Leader", {.euler = {0, 30, 0}});
    Object& late = scene().Add("Late");
    late.Add<FollowObject>(
        {.ObjectToFollow = leader, .WorldOffset = kUp, .LocalOffset = {0, 0, 2}, .MatchRotation = true});
    leader.Add<Movement>({.movementVector = {0, 0, 5}});
    Object& plain = scene().Add("Plain");
    plain.Add<FollowTarget>({.target = leader, .rotFollow = true, .xOffset = 3});
    RunFor(1);
    // The local offset of 2 forward is turned by the world yaw of 90 and points along x. With one
    // up and the leader's 5 along z that makes (2, 1, 5), although the yaw copied below is the
    // local 30.
    EXPECT_TRUE(Near(late.Position(), {2, 1, 5}));
    EXPECT_NEAR(Yaw(late), 30, 0.01f);
    EXPECT_TRUE(Near(plain.Position(), {3, 0, 5}));
    EXPECT_NEAR(Yaw(plain), 90, 0.01f);
    leader.Destroy();
    // The followers now hold a reference to a destroyed object and must get through their updates
    // without it.
    RunFrames(3);
}

TEST_F(EndlessMotionTest, APictureIsCentredAndTurnedOnce) {
    Object& picture = scene().Add("Tile", {.euler = {0, 30, 0}}).AddChild("Picture", {.position = kOne});
    auto& pics = picture.Add<QPics>({.offsetRot = {0, 15, 0}, .setRot = true});
    // Long enough for several updates: the tile's 30 plus the offset of 15 may be applied only
    // once to end at 45.
    RunFor(0.1f);
    EXPECT_EQ(picture.LocalPosition(), kZero);
    EXPECT_NEAR(picture.LocalEuler().y, 45, 0.01f);
    EXPECT_FALSE(pics.setRot);
}

}  // namespace
}  // namespace kb
