/*
 * Covers the tools that lay out scenery, dividing and growing outlines and scattering pieces, and
 * then a finished island that uses up no match randomness and stays within a triangle budget.
 */
#include "art/scenery/FrozenIsland.h"
#include "art/scenery/Layout.h"
#include "art/scenery/Scatter.h"
#include "tests/support/SceneTest.h"

namespace kb::art {
namespace {

TEST(Layout, DividesWithoutGapsAndKeepsSharpCorners) {
    const Outline yard{{0, 0}, {10, 0}, {10, 4.4f}, {0, 4.4f}};
    const std::vector<Stretch> stretches = Divide(Closed(yard), 2);
    // Sides of 10 split into 5 stretches, and sides of 4.4 into 2 of 2.2 each, so 2 * (5 + 2) =
    // 14.
    ASSERT_EQ(stretches.size(), 14u);
    float total = 0;
    for (size_t i = 0; i < stretches.size(); ++i) {
        EXPECT_TRUE(Near(OnGround(stretches[i].to), OnGround(stretches[(i + 1) % stretches.size()].from)));
        total += stretches[i].Length();
    }
    EXPECT_NEAR(total, 28.8f, 1e-3f);
    // A line of no length has nothing to divide.
    EXPECT_TRUE(Divide({{1, 1}, {1, 1}}, 2).empty());
}

TEST(Layout, GrowsAndMeasuresInEitherWinding) {
    Outline square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // The second round repeats the checks with the points reversed.
    for (int winding = 0; winding < 2; ++winding) {
        EXPECT_NEAR(DistanceOutside(square, {-3, 0}), 2, 1e-4f);
        EXPECT_NEAR(DistanceOutside(square, {0.5f, 0}), -0.5f, 1e-4f);
        EXPECT_NEAR(DistanceOutside(Grown(square, 1.5f), {0, 3}), 0.5f, 1e-4f);
        std::reverse(square.begin(), square.end());
    }
}

TEST(Scatter, KeepsPiecesApartAndOffWhatIsToStayClear) {
    const MeshBuilder mesh;
    const Outline pond = Moved(Circle(4), {14, 0});
    Scatter scatter(mesh, {.clear = {10, 5}});
    scatter.Avoid(pond);
    std::vector<Vec2> centres;
    // Far more pieces are asked for than fit, so the scatter has to leave some out while still
    // placing over 60.
    scatter.Place({.count = 500, .radius = 1, .scale = {1}, .distance = {0, 8}},
                  [&](const MeshBuilder& at, Generator&) {
                      // A lone vertex at the piece's own origin comes out of Build at the place
                      // chosen for it.
                      at.Add({.vertices = {Vertex{}}, .indices = {}});
                      const Vec3 centre = at.Build()->vertices.front().position;
                      centres.push_back({centre.x, centre.z});
                  });

    EXPECT_GT(centres.size(), 60u);
    for (size_t i = 0; i < centres.size(); ++i) {
        // A radius of 1 keeps centres 1 from what is clear and 2 from each other, less a little
        // for rounding.
        EXPECT_GE(DistanceOutside(RoundedRectangle({20, 10}, 0), centres[i]), 0.999f);
        EXPECT_GE(DistanceOutside(pond, centres[i]), 0.999f);
        for (size_t j = 0; j < i; ++j) EXPECT_GE(Length(centres[i] - centres[j]), 1.999f);
    }
}

using FrozenIslandTest = SceneTest;

TEST_F(FrozenIslandTest, LeavesThePlayfieldClearAndTheMatchAloneWithinItsBudget) {
    // A copy of the match's generator. If building the island drew from the original, the next
    // numbers below would differ.
    Generator untouched = random::Game();
    const MeshPtr mesh = AddFrozenIsland(scene(), {20, 11}).Get<MeshRenderer>()->mesh;
    RunFor(1);
    EXPECT_EQ(random::Int(0, 1 << 30), untouched.Int(0, 1 << 30));

    int inTheWay = 0, casters = 0;
    for (const Vertex& vertex : mesh->vertices) {
        const Vec3 at = glm::abs(vertex.position);
        inTheWay += at.x < 20 && at.z < 11 && vertex.position.y > 0.05f;
    }
    // A triangle that casts a shadow counts twice towards the budget, judged by its first corner.
    for (size_t i = 0; i < mesh->indices.size(); i += 3) casters += mesh->vertices[mesh->indices[i]].castsShadow > 0;
    EXPECT_EQ(inTheWay, 0);
    EXPECT_LT(mesh->TriangleCount() + casters, 48'000);
}

}  // namespace
}  // namespace kb::art
