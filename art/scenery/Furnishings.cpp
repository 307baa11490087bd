/*
 * Builds small props, many of them with Lathe, which turns a profile of radius and height round
 * the y axis. Each function moves the caller's builder to the pose, appends its parts in local
 * space and keeps no state. Parts overlap or share a radius where they join, so a change to one
 * measure often has to be carried into its neighbour.
 */
#include "art/scenery/Furnishings.h"

namespace kb::art {

void AddLamp(const MeshBuilder& mesh, const Pose& pose, Color light) {
    const MeshBuilder at = mesh.At(pose);
    at.Lathe({{0.42f, 0}, {0.36f, 0.45f}, {0.14f, 0.7f}, {0.12f, 3.7f}, {0.36f, 3.95f}}, kDark);
    // The globe spans 3.77 to 4.93, so it sits in the cup that ends at 3.95 and under the cap that
    // starts at 4.75.
    at.Sphere(0.58f, Glowing(light), {{0, 4.35f, 0}});
    at.Lathe({{0.5f, 4.75f}, {0.3f, 5}, {0, 5.1f}}, kDark);
}

void AddBarrel(const MeshBuilder& mesh, const Pose& pose, Color color) {
    const MeshBuilder at = mesh.At(pose);
    at.Lathe({{0.66f, 0}, {0.74f, 0.5f}, {0.74f, 1.15f}, {0.68f, 1.6f}, {0, 1.6f}}, color);
    for (float y : {0.48f, 1.15f}) {
        at.Lathe({{0.73f, y - 0.1f}, {0.8f, y}, {0.72f, y + 0.1f}}, Darker(color, 0.3f));
    }
    at.Lathe({{0.7f, 1.55f}, {0.62f, 1.7f}, {0.52f, 1.6f}}, Lighter(color, 0.4f));
    at.Disc(0.14f, kCream, {{0.24f, 1.63f, -0.12f}});
}

void AddTrafficCone(const MeshBuilder& mesh, const Pose& pose, Color color) {
    const MeshBuilder at = mesh.At(pose);
    at.Box({1.2f, 0.18f, 1.2f}, 0.08f, color, {{0, 0.09f, 0}});
    at.Lathe({{0.46f, 0.15f}, {0.34f, 0.6f}}, color);
    // A Lathe takes one colour, so the stripe is a piece of its own. Its ends repeat the radii of
    // its neighbours, 0.34 and 0.24.
    at.Lathe({{0.34f, 0.6f}, {0.24f, 1}}, kCream);
    at.Lathe({{0.24f, 1}, {0.12f, 1.44f}, {0, 1.5f}}, color);
}

void AddFlag(const MeshBuilder& mesh, const Pose& pose, Color cloth) {
    const MeshBuilder at = mesh.At(pose);
    at.Capsule(kZero, {0, 4.2f, 0}, 0.11f, kCream);
    at.Sphere(0.22f, kOrange, {{0, 4.35f, 0}});
    at.Extrude({{0.1f, 0}, {0.1f, -1.3f}, {2, -0.75f}}, 0.14f, 0.06f, Paint(cloth, 0.3f, 0.2f),
               {{0, 4.05f, 0}, {15, 0, 0}});
}

void AddBench(const MeshBuilder& mesh, const Pose& pose, Color wood) {
    const MeshBuilder at = mesh.At(pose);
    at.Box({3.6f, 0.22f, 1.1f}, 0.09f, Matte(wood), {{0, 0.85f, 0}});
    at.Box({3.6f, 0.75f, 0.2f}, 0.09f, Matte(wood), {{0, 1.5f, 0.6f}, {12, 0, 0}});
    for (float x : {-1.35f, 1.35f}) {
        at.Box({0.22f, 0.8f, 1}, 0, kDark, {{x, 0.4f, 0}});
        at.Box({0.22f, 1.6f, 0.16f}, 0, kDark, {{x, 0.8f, 0.62f}, {12, 0, 0}});
    }
}

void AddHayBale(const MeshBuilder& mesh, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose).At({{0, 0.6f, 0}});
    at.Box({2.2f, 1.2f, 1.4f}, 0.28f, Matte(Hex(0xF7CD58)));
    // The straps are 0.02 larger than the bale in height and depth, so they stand 0.01 proud of
    // its faces instead of coinciding with them.
    for (float x : {-0.55f, 0.55f}) at.Box({0.14f, 1.22f, 1.42f}, 0.07f, Matte(kBark), {{x, 0, 0}});
}

void AddSnowman(const MeshBuilder& mesh, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose), trim = at.WithoutShadow();
    at.Sphere(0.95f, Matte(kSnow), {{0, 0.75f, 0}});
    at.Sphere(0.7f, Matte(kSnow), {{0, 1.85f, 0}});
    trim.Torus(0.48f, 0.15f, Matte(Hex(0xFF5D7A)), {{0, 2.38f, 0}});
    for (const Vec3& button : {Vec3{0, 1.95f, -0.68f}, Vec3{0, 1.3f, -0.78f}}) trim.Sphere(0.1f, kInk, {button});

    // The turn of 20 degrees about x lifts the face, so the figure looks up. Eyes, nose and hat
    // turn with this frame, while the arms stay in the body's.
    const MeshBuilder head = at.At({{0, 2.85f, 0}, {20, 0, 0}});
    head.Sphere(0.55f, Matte(kSnow));
    head.Lathe({{0.13f, 0}, {0, 0.55f}}, kOrange, {{0, 0, -0.5f}, {-90, 0, 0}});
    head.Lathe({{0.6f, 0.4f}, {0.58f, 0.5f}, {0.36f, 0.5f}, {0.4f, 1.05f}, {0, 1.08f}}, kDark);
    for (float side : {-1.0f, 1.0f}) {
        head.Sphere(0.08f, kInk, {{side * 0.2f, 0.16f, -0.48f}});
        trim.Capsule({side * 0.6f, 2, 0}, {side * 1.5f, 2.55f, 0}, 0.07f, Matte(kBark));
    }
}

}  // namespace kb::art
