/*
 * Checks how the camera is fitted to a field's borders: by rising, by widening when orthographic,
 * or not at all. The fixture counts the events sent on the way, and an ending is expected even
 * when nothing moves.
 */
#include "core/CamDistanceWithResolution.h"
#include "core/ScaleWitthCamDistance.h"
#include "tests/support/SceneTest.h"

namespace kb {
namespace {

class CameraFittingTest : public SceneTest {
protected:
    CameraFittingTest() {
        // The camera member is initialised before this body runs, so the events can be bound to
        // it.
        CamDistanceWithResolution::onCamPulling.Bind(camera, [this](float) { ++pulls; });
        CamDistanceWithResolution::onCamPullEnded.Bind(camera, [this] { ++endings; });
    }

    CamDistanceWithResolution& Fit(float halfWidth, CamRotation camRot = CamRotation::rotY) {
        BorderPoints& borders = AddBorders(scene(), {.halfWidth = halfWidth, .halfDepth = 3});
        auto& fitting = borders.object().Add<CamDistanceWithResolution>({.camRot = camRot});
        // The whole fitting, pulls included, is over once this returns.
        RunFrames();
        return fitting;
    }

    Camera& camera = scene().Add("Camera", {.position = {0, 10, 0}, .euler = {90, 0, 0}}).Add<Camera>();
    int pulls = 0;
    int endings = 0;
};

TEST_F(CameraFittingTest, RisesJustFarEnoughAndItsFollowersGrowInProportion) {
    Object& follower = scene().Add("Follower", {.scale = {1, 2, 3}});
    follower.Add<ScaleWitthCamDistance>();
    // Half the width in view at a distance of 12, so the camera must rise from 10 to 12. That
    // takes about 200 steps of 0.01 and scales followers by 1.2.
    const float halfWidthSeenFrom12 = -camera.ViewportToWorld({0, 0.5f, 12}).x;
    const auto& fitting = Fit(halfWidthSeenFrom12);
    EXPECT_TRUE(Near(fitting.finalPosition, {0, 12, 0}, 0.011f));
    EXPECT_TRUE(Near(follower.LocalScale(), {1.2f, 2.4f, 3.6f}, 0.01f));
    EXPECT_NEAR(pulls, 200, 1);
    EXPECT_EQ(endings, 1);
}

TEST_F(CameraFittingTest, AnOrthographicCameraWidensInQuarterSteps) {
    camera.orthographic = true;
    Fit(10);
    EXPECT_EQ(camera.orthographicSize, 5.75f);
    EXPECT_EQ(pulls, 0);
}

TEST_F(CameraFittingTest, AFieldThatIsOnScreenChangesNothing) {
    const auto& fitting = Fit(2);
    EXPECT_EQ(fitting.finalPosition, Vec3(0, 10, 0));
    EXPECT_EQ(fitting.borders->TOP, Vec3(0, 0, 3));
    EXPECT_EQ(fitting.borders->RIGHT, Vec3(2, 0, 0));
    EXPECT_EQ(endings, 1);
}

TEST_F(CameraFittingTest, GivesUpWhenNoStepHelps) {
    ExpectErrors(1);
    // Movement for this rotation doesn't widen the view of a camera looking down, so one error is
    // expected.
    Fit(20, CamRotation::rotZ);
    EXPECT_EQ(pulls, 0);
    EXPECT_EQ(endings, 1);
}

}  // namespace
}  // namespace kb
