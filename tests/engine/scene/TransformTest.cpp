/*
 * Checks the arithmetic of poses: Euler angles to rotations and back, local against world values
 * under a parent, and a camera's projections against its own rays. Results are compared with a
 * tolerance, since they pass through floating-point rotations and matrices.
 */
#include <cmath>

#include "engine/render/Camera.h"
#include "tests/support/SceneTest.h"

namespace kb {
namespace {

using Space = SceneTest;

TEST_F(Space, EulerAnglesReadBackInTheirRanges) {
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * kForward, -kUp));
    // Angles read back from 0 up to 360, so -10 becomes 350. A pitch of 180 returns as half turns
    // of yaw and roll, which is the same rotation.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, -90, 0}, {350, 270, 0}},
                                           {{180, 0, 0}, {0, 180, 180}},
                                           {{90, 45, 0}, {90, 45, 0}}};
    for (const auto& [given, read] : cases) EXPECT_TRUE(Near(ToEuler(FromEuler(given)), read, 0.01f));
}

TEST_F(Space, ReparentingKeepsTheWorldPoseAndSurvivesAScaleOfZero) {
    Object& parent = scene().Add("Parent", {{1, 2, 3}, {0, 90, 0}, Vec3(2)});
    Object& child = scene().Add("Child", {{5, 2, 3}});
    child.SetParent(parent);
    // The child lies 4 along world x. The parent's quarter turn makes that its forward axis, and
    // its scale of 2 halves the distance: 4 / 2 = 2.
    EXPECT_TRUE(Near(child.LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(Near(child.WorldScale(), kOne));

    parent.SetLocalScale(0);
    // Under a scale of zero no local position can reach this point. The local position becomes
    // zero instead of infinite, so the child sits on its parent once the scale is back.
    child.SetPosition({7, 7, 7});
    child.LookAlong(kZero);
    parent.SetLocalScale(2);
    EXPECT_TRUE(Near(child.Position(), {1, 2, 3}));
    EXPECT_TRUE(Near(child.Forward(), kForward));

    ExpectErrors(1);
    child.SetLocalPosition(Vec3(NAN));
    EXPECT_TRUE(IsFinite(child.Position()));
}

TEST_F(Space, TheCameraAgreesWithItsOwnMatrixAndRays) {
    for (const bool orthographic : {false, true}) {
        auto& camera = scene().Add("Camera", {{0, 20, -10}, {60, 0, 0}}).Add<Camera>({.orthographic = orthographic});
        const Vec3 point{3, 1, 2};
        const Vec3 viewport = camera.WorldToViewport(point);
        const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
        EXPECT_GT(viewport.x, 0.5f);
        // Dividing by w gives -1 to 1, and halving and adding a half turns that into the
        // viewport's 0 to 1.
        EXPECT_TRUE(Near({Vec2(clip) / clip.w * 0.5f + 0.5f, viewport.z}, viewport));

        const Ray ray = camera.ScreenPointToRay(camera.WorldToScreen(point));
        EXPECT_TRUE(Near(ray.PointAt(Distance(ray.origin, point)), point));
    }
}

}  // namespace
}  // namespace kb
