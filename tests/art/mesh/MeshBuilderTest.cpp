/*
 * Measures built meshes against geometry worked out by hand. One table of shapes is built in
 * several poses, and volume and normals together show holes, flipped faces and bad shading. Two
 * further tests cover normals under uneven scaling and the choice of detail from the size in
 * pixels.
 */
#include "art/mesh/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace kb::art {
namespace {

constexpr Color kPaint = colors::kWhite;
// Its area is 3, a 2 by 2 square less one unit corner, so an extrusion of depth 1 has a volume of
// 3.
const Outline kClockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};

Outline Moved(Outline outline, Vec2 offset) {
    for (Vec2& point : outline) point += offset;
    return outline;
}

// Four-sided circles of radius 0.5 are diamonds with an area of 0.5. Nine of them take 4.5 from
// the slab's 25, which leaves the 20.5 expected below.
std::vector<Outline> NineHoles() {
    std::vector<Outline> holes;
    for (int i = 0; i < 9; ++i) holes.push_back(Moved(Circle(0.5f, 4), Vec2(i % 3 - 1, i / 3 - 1) * 1.5f));
    return holes;
}

struct Shape {
    const char* name;
    float volume;  // A marking lies at a height of 3, where the cone under it has its area for a volume.
    std::function<void(const MeshBuilder&)> add;
};

const Pose kRaised{{0, 3, 0}};
const Shape kShapes[] = {
    {"sharp box", 6,
     [](auto& m) {
         m.Box({1, 2, 3}, 0, kPaint);
     }},
    {"box that is all bevel", 4.19f,
     [](auto& m) {
         // The bevel of 5 can't fit in a side of 2. The expected 4.19 is that of a sphere of
         // radius 1, so the bevel is held to half the side.
         m.Box({2, 2, 2}, 5, kPaint);
     }},
    {"rounded box", 5.8f,
     [](auto& m) {
         m.Box({1, 2, 3}, 0.2f, kPaint);
     }},
    {"ellipsoid", 4.19f,
     [](auto& m) {
         m.Ellipsoid({2, 1, 0.5f}, kPaint);
     }},
    {"cap", 1.15f, [](auto& m) { m.Cap(kOne, kUp, 60, kPaint); }},
    {"capsule", 2.09f,
     [](auto& m) {
         m.Capsule(kZero, {2, 0, 0}, 0.5f, kPaint);
     }},
    {"capsule of no length", 4.19f, [](auto& m) { m.Capsule(kUp, kUp, 1, kPaint); }},
    {"chain", 0.86f,
     [](auto& m) {
         m.Chain({kZero, {0, 2, 0}, {0.4f, 4, 0}, {0.4f, 4, 2.3f}}, 0.2f, kPaint);
     }},
    {"pointed cone", 3.14f, [](auto& m) { m.Cone(1, 0, 3, 0, kPaint); }},
    {"cylinder", 6.1f, [](auto& m) { m.Cylinder(1, 2, kPaint); }},
    {"torus", 9.87f, [](auto& m) { m.Torus(2, 0.5f, kPaint); }},
    {"arc", 5.46f, [](auto& m) { m.Torus(2, 0.5f, kPaint, {}, 180); }},
    {"lathe", 4.19f,
     [](auto& m) {
         // A cylinder of volume 3.14 with a cone of 1.05 on top makes 4.19.
         m.Lathe({{0, 0}, {1, 0}, {1, 1}, {0, 2}}, kPaint);
     }},
    {"concave extrusion", 3, [](auto& m) { m.Extrude(kClockwiseL, 1, 0, kPaint); }},
    {"bevelled extrusion", 3.79f, [](auto& m) { m.Extrude(kClockwiseL, 1, 0.1f, kPaint); }},
    {"slab with holes", 20.5f,
     [](auto& m) {
         m.Slab(RoundedRectangle({5, 5}, 0), 1, 0, kPaint, {}, NineHoles());
     }},
    {"star", 5.88f, [](auto& m) { m.Patch(Star(2, 1), kPaint, kRaised); }},
    {"ring", 9.42f, [](auto& m) { m.Ring(1, 2, kPaint, kRaised); }},
    {"tile", 6,
     [](auto& m) {
         m.Tile({2, 3}, kPaint, kRaised);
     }},
    {"ribbon", 4.15f,
     [](auto& m) {
         m.Ribbon({{0, 0}, {4, 1}, {8, 0}}, 0.5f, kPaint, kRaised);
     }},
    {"halo", 3.14f, [](auto& m) { m.Halo(1, kPaint, colors::kClear, kRaised); }},
};

TEST(MeshBuilder, EveryShapeIsWholeAndFacesOutwardsInEveryPose) {
    // The negative x scale mirrors the shape, which turns its triangles inside out unless the
    // builder reverses their winding.
    for (const Vec3& scale : {kOne, Vec3(3, 0.5f, 1), Vec3(-1, 2, 0.5f)}) {
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(testing::Message() << shape.name << " at x scale " << scale.x);
            const MeshBuilder builder(400);
            // The pose turns and scales but doesn't move the shape, because the markings are
            // measured as cones from the origin.
            shape.add(builder.At({kZero, {20, 50, 70}, scale}));
            const MeshPtr mesh = builder.Build();
            float volume = 0, worstAngle = 0;
            for (size_t i = 0; i < mesh->indices.size(); i += 3) {
                const auto corner = [&](int n) { return mesh->vertices.at(mesh->indices[i + n]); };
                const Vec3 a = corner(0).position, front = Cross(corner(1).position - a, corner(2).position - a);
                // Adds the signed volume of the tetrahedron between the origin and the triangle. A
                // triangle facing inwards subtracts, and a missing one leaves the sum off.
                volume += Dot(a, front) / 6;
                for (const int n : {0, 1, 2}) {
                    ASSERT_NEAR(Length(corner(n).normal), 1, 1e-3f);
                    worstAngle = std::max(worstAngle, AngleBetween(glm::normalize(front), corner(n).normal));
                }
            }
            // Dividing by the scale's product makes poses comparable: at (3, 0.5, 1) the sharp box
            // measures 9, and 9 / 1.5 is 6 again.
            EXPECT_NEAR(volume / std::abs(scale.x * scale.y * scale.z), shape.volume, shape.volume * 0.025f);
            EXPECT_LT(worstAngle, scale == kOne ? 25 : 70);
        }
    }
}

TEST(MeshBuilder, NormalsFollowAStretchedSurface) {
    const Vec3 radii{3, 0.5f, 1};
    const MeshBuilder builder;
    builder.At({.scale = radii * Vec3(-1, 1, 1)}).Sphere(1, kPaint);
    const MeshPtr mesh = builder.Build();
    for (const Vertex& vertex : mesh->vertices) {
        // An ellipsoid's normal points along the position divided by the squared radii. At (2.12,
        // 0.35, 0) that is about (0.24, 1.41, 0), far from the direction of the position itself.
        ASSERT_LT(AngleBetween(vertex.normal, vertex.position / (radii * radii)), 0.1f);
    }
}

TEST(MeshBuilder, DetailFollowsTheSizeOnScreen) {
    const auto triangles = [](float pixelsPerUnit, float scale) {
        const MeshBuilder builder(pixelsPerUnit);
        builder.At({.scale = Vec3(scale)}).Sphere(1, kPaint);
        return builder.TriangleCount();
    };
    EXPECT_LE(triangles(30, 0.05f), 24);
    EXPECT_GT(triangles(30, 1), 200);
    // Both have a radius of 120 pixels, so the detail must be equal.
    EXPECT_EQ(triangles(30, 4), triangles(120, 1));
}

}  // namespace
}  // namespace kb::art
