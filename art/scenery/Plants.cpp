/*
 * Builds trees and small plants from turned profiles, spheres and capsules, appended to the
 * caller's builder at the given pose. The two pines share their trunk, their table of tiers and
 * AddBoughs. Detail comes with the builder: pines and round trees leave out or simplify parts at
 * or below kDistantDetail, and several plants pass only a fraction of it to their shapes.
 */
#include "art/scenery/Plants.h"

#include "art/scenery/Layout.h"

namespace kb::art {
namespace {

// Below this detail a tree is little more than its silhouette.
constexpr float kDistantDetail = 4;

constexpr Paint Foliage(Color color) {
    return {color, 0.4f};
}

struct Tier {
    float radius;
    float y;
    float topRadius;
};
// A tier is 1.7 high and the next one starts below its top, at 1.85 against 0.7 + 1.7 = 2.4, so
// the open tops are hidden. The last has a top radius of 0 and closes to a point.
constexpr Tier kPineTiers[] = {{1.7f, 0.7f, 0.5f}, {1.3f, 1.85f, 0.38f}, {0.9f, 3, 0}};
constexpr float kTierHeight = 1.7f;

void AddTrunk(const MeshBuilder& at, float radius, float height) {
    at.WithDetail(at.Detail() / 2).Lathe({{radius, 0}, {radius * 0.75f, height}}, Matte(kBark));
}

// The lowest `share` of a tier's boughs.
void AddBoughs(const MeshBuilder& at, const Tier& tier, float share, Color needles) {
    const Vec2 hem{tier.radius, tier.y + 0.1f}, top{tier.topRadius, tier.y + kTierHeight};
    std::vector<Vec2> profile{hem, Lerp(hem, top, share)};
    // Close up, the boughs get a rim that hangs 0.26 below the hem. It goes in front because the
    // profile runs from the bottom up.
    if (at.Detail() > kDistantDetail) profile.insert(profile.begin(), {tier.radius - 0.02f, tier.y - 0.16f});
    at.Lathe(profile, Foliage(needles));
}

}  // namespace

void AddPine(const MeshBuilder& mesh, const Pose& pose, Color needles) {
    const MeshBuilder at = mesh.At(pose);
    AddTrunk(at, 0.35f, 1.4f);
    for (const Tier& tier : kPineTiers) AddBoughs(at, tier, 1, Lighter(needles, tier.y * 0.035f));
}

void AddSnowyPine(const MeshBuilder& mesh, const Pose& pose, Color needles) {
    constexpr float kSnowLine = 0.3f;
    const MeshBuilder at = mesh.At(pose);
    AddTrunk(at, 0.35f, 1.4f);
    for (const Tier& tier : kPineTiers) {
        AddBoughs(at, tier, 0.6f, needles);
        // The boughs stop at 60% of the slope and the snow starts at 30%, so they overlap. On the
        // lowest tier the snow begins with a radius of 1.34 + 0.07 = 1.41 at a height of 1.37,
        // just outside the needles.
        const float hem = Lerp(tier.radius, tier.topRadius, kSnowLine) + 0.07f;
        const float y = tier.y + 0.16f + kTierHeight * kSnowLine, height = kTierHeight * (1 - kSnowLine);
        if (at.Detail() > kDistantDetail) {
            at.WithoutShadow().Drape(hem, tier.topRadius, height, Matte(kSnow), {{0, y, 0}, {0, tier.y * 40, 0}});
        } else {
            at.Lathe({{hem, y}, {tier.topRadius, y + height}}, Matte(kSnow));
        }
    }
    if (at.Detail() > kDistantDetail) at.WithoutShadow().Sphere(0.24f, Matte(kSnow), {{0, 4.5f, 0}});
}

void AddRoundTree(const MeshBuilder& mesh, const Pose& pose, Color leaves) {
    const MeshBuilder at = mesh.At(pose).WithDetail(mesh.Detail() * 0.6f);
    AddTrunk(at, 0.45f, 2.4f);
    at.Ellipsoid({1.7f, 1.55f, 1.7f}, Foliage(Lighter(leaves, 0.08f)), {{0, 3.45f, 0}});
    // Tests the caller's detail, since the local builder's is already cut to 0.6 of it.
    if (mesh.Detail() <= kDistantDetail) return;
    for (const Vec2& lobe : Circle(1.15f, 3)) at.Sphere(1.1f, Foliage(leaves), {OnGround(lobe, 2.7f)});
}

void AddPalm(const MeshBuilder& mesh, const Pose& pose) {
    constexpr int kJoints = 5, kFronds = 7;
    const MeshBuilder at = mesh.At(pose).WithDetail(mesh.Detail() * 0.5f);
    for (int i = 0; i < kJoints; ++i) {
        at.Lathe({{0.28f, 0}, {0.42f, 0.85f}, {0, 0.9f}}, Matte(Hex(0xB07443)),
                 {{i * i * 0.035f, i * 0.78f, 0}, {0, 0, i * -5.0f}});
    }
    const std::vector<Vec2> leaf{{0, -0.5f}, {1, 0}, {0, 1}};
    // Has to follow the trunk: the last joint starts at (0.56, 3.12), leans by 20 degrees and ends
    // near (0.85, 3.92).
    const MeshBuilder crown = at.At({{0.8f, 4, 0}});
    for (int i = 0; i < kFronds; ++i) {
        const MeshBuilder frond = crown.At({.euler = {0, i * 360.0f / kFronds, 0}}).WithDetail(mesh.Detail());
        const Paint green = Foliage(i % 2 ? Hex(0x35B068) : Hex(0x58C965));
        // The scale squashes a double cone into a leaf. The inner leaf rises by 8 degrees and the
        // outer one droops by 28.
        frond.Lathe(leaf, green, {{0, 0.15f, 0.9f}, {-8, 0, 0}, {0.55f, 0.2f, 1.05f}});
        frond.Lathe(leaf, green, {{0, 0, 1.85f}, {28, 0, 0}, {0.48f, 0.18f, 0.85f}});
    }
    for (const Vec2& nut : Circle(0.26f, 3)) crown.Sphere(0.28f, Hex(0x7A4A2E), {OnGround(nut, 0.3f)});
}

void AddCactus(const MeshBuilder& mesh, const Pose& pose) {
    constexpr Paint kSkin = Foliage(Hex(0x3FAF6E));
    const MeshBuilder at = mesh.At(pose);
    at.Capsule(kZero, {0, 2.5f, 0}, 0.57f, kSkin);
    at.Chain({{0, 1, 0}, {0.8f, 1.05f, 0}, {1.15f, 1.35f, 0}, {1.2f, 2, 0}}, 0.35f, kSkin);
    at.Chain({{0, 1.4f, 0}, {-0.75f, 1.45f, 0}, {-1.08f, 1.72f, 0}, {-1.13f, 2.3f, 0}}, 0.32f, kSkin);
    // The trunk's top is at 2.5 + 0.57 = 3.07 and the petals are at 2.66 + 0.5 * 0.9 = 3.11, so
    // the stem is buried and the flower lies on top.
    AddFlower(at, Spot({0, 2.66f, 0}, 0.9f), Hex(0xFF7FA8));
}

void AddBush(const MeshBuilder& mesh, const Pose& pose, Color leaves) {
    const MeshBuilder at = mesh.At(pose).WithDetail(mesh.Detail() * 0.7f);
    at.Sphere(0.9f, Foliage(Lighter(leaves, 0.08f)), {{0, 0.5f, 0}});
    at.Sphere(0.62f, Foliage(leaves), {{0.78f, 0.3f, -0.2f}});
    at.Sphere(0.55f, Foliage(leaves), {{-0.78f, 0.25f, -0.1f}});
}

void AddFlower(const MeshBuilder& mesh, const Pose& pose, Color petals) {
    const MeshBuilder at = mesh.At(pose).WithoutShadow();
    at.Lathe({{0.05f, 0}, {0.05f, 0.5f}}, Matte(kLeaf));
    for (const Vec2& petal : Circle(0.26f, 5)) at.Patch(Circle(0.2f, 7), Matte(petals), {OnGround(petal, 0.5f)});
    at.Lathe({{0.17f, 0.5f}, {0, 0.64f}}, Matte(Hex(0xFFC93D)));
}

void AddGrassTuft(const MeshBuilder& mesh, const Pose& pose, Color blades) {
    constexpr int kBlades = 5;
    const MeshBuilder at = mesh.At(pose).WithoutShadow().WithDetail(1);
    // Blade 0 stands nearly upright. The other four lean by 42 degrees and share the full turn,
    // which is why it is divided by kBlades - 1, or 90 degrees apart.
    for (int i = 0; i < kBlades; ++i) {
        at.Lathe({{0, 0}, {0.16f, 0.4f}, {0, 0.95f}}, Matte(Lighter(blades, i % 2 * 0.15f)),
                 {.euler = {i == 0 ? 5 : 42, i * 360.0f / (kBlades - 1), 0}});
    }
}

void AddPumpkin(const MeshBuilder& mesh, const Pose& pose, Color skin) {
    const MeshBuilder at = mesh.At(pose);
    // Each ellipsoid sticks out at both ends, so three of them 60 degrees apart give six ribs.
    for (float heading : {0.0f, 60.0f, 120.0f}) {
        at.Ellipsoid({1, 0.72f, 0.62f}, Paint(skin, 0.6f), Spot({0, 0.66f, 0}, 1, heading));
    }
    at.Lathe({{0.2f, 0}, {0.12f, 0.45f}, {0, 0.47f}}, Foliage(Hex(0x3F9F3F)), {{0, 1.28f, 0}, {0, 0, 14}});
}

}  // namespace kb::art
