/*
 * Builds a steerable hole in a square floor, with a catcher below that counts what falls through.
 * Crates rest on the floor until the hole moves under them. The catcher then destroys them, writes
 * the score and makes the hole grow, which is why it holds a reference to the hole.
 */
#include "core/hole/DestroyObjects.h"
#include "engine/input/Input.h"
#include "tests/support/SceneTest.h"

namespace kb {
namespace {

class HoleTest : public SceneTest {
protected:
    HoleTest() {
        Path2D circle;
        // Sixteen points, 22.5 degrees apart, on a circle of radius 1.
        for (int i = 0; i < 16; ++i) circle.emplace_back(std::cos(kPi * i / 8), std::sin(kPi * i / 8));
        // Covers the same ten by ten area as the ground box, whose top lies at height 0.
        const Path2D square{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};

        Object& object = scene().Add("Hole", {.scale = Vec3(2)});
        object.Add<SphereCollider>().AsTrigger();
        hole = object.Add<OnChangePosition>({
            .hole2DCollider = scene().Add("Hole2D").Add<PolygonCollider2D>({.paths = {circle}}),
            .ground2DCollider = scene().Add("Ground2D").Add<PolygonCollider2D>({.paths = {square}}),
            .generatedMeshCollider = scene().Add("CutGround").Add<MeshCollider>(),
            .groundCollider = scene().Add("Ground").Add<BoxCollider>({.size = {10, 1, 10}, .centre = {0, -0.5f, 0}}),
        });
        Object& below = scene().Add("Catcher", {.position = {0, -4, 0}});
        below.Add<BoxCollider>({.size = {20, 1, 20}});
        catcher = below.Add<DestroyObjects>({.score = scene().Add("Score").Add<ui::Text>(), .holeScript = hole});
    }

    // A crate 0.4 high with its centre at 0.2 stands exactly on the floor. The returned reference
    // turns false once the crate is destroyed.
    Ref<Object> AddCrate(float x, float z) {
        Object& crate = scene().Add("Crate", {.position = {x, 0.2f, z}, .scale = Vec3(0.4f)});
        crate.layer = kObstaclesLayer;
        crate.Add<BoxCollider>();
        crate.Add<RigidBody>();
        return crate;
    }

    Ref<OnChangePosition> hole;
    Ref<DestroyObjects> catcher;
};

TEST_F(HoleTest, SwallowsWhatItIsSteeredUnderAndStopsAtTheEdge) {
    // The first crate lies on the hole's path along x, the second only 1.1 beside it, and the
    // third well away.
    const Ref<Object> inTheWay = AddCrate(4.4f, 0), brushed = AddCrate(2, 1.1f), aside = AddCrate(-3, 3);
    RunFor(1);
    input::KeyChanged("D", true);
    RunFor(5);

    // The key is still held, so it is the limit at 4.5 that stops the hole, short of the floor's
    // edge at 5.
    EXPECT_TRUE(Near(hole->transform().Position(), {4.5f, 0, 0}));
    EXPECT_FALSE(inTheWay);
    EXPECT_EQ(catcher->score->text, "SCORE: 1");
    EXPECT_TRUE(Near(brushed->Position(), {2, 0.2f, 1.1f}, 0.1f));
    EXPECT_TRUE(Near(aside->Position(), {-3, 0.2f, 3}, 0.01f));
}

TEST_F(HoleTest, GrowsAtEveryFifthPoint) {
    for (int point = 1; point <= 6; ++point) {
        AddCrate(0, 0);
        RunFor(2);
        EXPECT_EQ(catcher->s, point);
        // The fifth point takes the scale from 2 to 2.8, and the sixth must leave it there.
        EXPECT_NEAR(hole->transform().LocalScale().x, point < 5 ? 2 : 2.8f, 0.05f);
    }
}

}  // namespace
}  // namespace kb
