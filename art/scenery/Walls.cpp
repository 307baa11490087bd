/*
 * Lines a course with blocks, a fence or bunting, and adds single posts and pillars. A course is
 * first divided into stretches of roughly even length, and each piece is then built in the space
 * of its stretch, where z runs along the course. Posts and poles stand at the joints between
 * stretches, whereas blocks are first adjusted so that they meet neatly at corners.
 */
#include "art/scenery/Walls.h"

#include <algorithm>

namespace kb::art {
namespace {

// Ends closer than this count as one, since rounding may keep them from being exactly equal.
constexpr float kSameSpot = 0.01f;

// Both ends of every stretch, each once.
std::vector<Vec2> Joints(const std::vector<Stretch>& stretches) {
    std::vector<Vec2> joints;
    for (const Stretch& stretch : stretches) joints.push_back(stretch.from);
    // An open course of 4 stretches has 5 joints. A closed one ends where it began and has 4, so
    // no post stands there twice. The stretches must follow on from each other, as only their
    // starts are read.
    if (!joints.empty() && Length(stretches.back().to - joints.front()) > kSameSpot)
        joints.push_back(stretches.back().to);
    return joints;
}

// At a square corner one block runs through and the next starts against it, which leaves no notch.
std::vector<Stretch> Bonded(std::vector<Stretch> blocks, float thickness) {
    // The last block is paired with the first, which bonds the closing corner of a closed course.
    // On an open one the distance check below skips that pair.
    for (size_t i = 0; i < blocks.size(); ++i) {
        Stretch &block = blocks[i], &next = blocks[(i + 1) % blocks.size()];
        const Vec2 in = Normalized(block.to - block.from), out = Normalized(next.to - next.from);
        // Only corners within about 17 degrees of square are bonded; straight runs and gentle
        // bends stay as they are.
        if (Length(next.from - block.to) > kSameSpot || std::abs(glm::dot(in, out)) > 0.3f) continue;
        // With a thickness of 1.2, this block runs on 0.6 to the outer face of the next, which
        // then starts 0.6 later, against this one's side. Both move along their own direction, so
        // later turns of the loop still see the same angles.
        block.to += in * (thickness / 2);
        next.from += out * (thickness / 2);
    }
    return blocks;
}

void AddPennants(const MeshBuilder& at, float span, float height) {
    constexpr int kPennants = 8;
    // This is half a pennant's width, so each fills 84% of its share of the span and leaves a gap.
    const float size = span / kPennants * 0.42f;
    // The line hangs from 0.95 of the height at the poles to 0.8 in the middle: from 3.8 to 3.2 at
    // a height of 4.
    const auto onLine = [&](float t) { return Vec3{0, height * (0.95f - 0.6f * t * (1 - t)), span * (t - 0.5f)}; };
    at.WithDetail(1).Chain({onLine(0), onLine(0.25f), onLine(0.5f), onLine(0.75f), onLine(1)}, height * 0.012f, kCream);
    for (int i = 0; i < kPennants; ++i) {
        // Blown out sideways, so that they also show from above.
        at.Extrude({{-size, 0}, {size, 0}, {0, -2 * size}}, size * 0.1f, 0,
                   Glowing(kFairColors[i % kFairColors.size()], 0.3f), {onLine((i + 0.5f) / kPennants), {-30, 90, 0}});
    }
}

}  // namespace

void AddBlockWall(const MeshBuilder& mesh, const Course& course, const WallStyle& style, const Pose& pose) {
    const float bevel = 0.22f * std::min(style.block.x, style.block.y);
    Generator random(course.size());
    int index = 0;
    for (const Stretch& stretch : Bonded(Divide(course, style.block.z), style.block.x)) {
        const MeshBuilder at = mesh.At(pose).At(stretch.Middle());
        const Vec3 size{style.block.x, style.block.y, stretch.Length()};
        const Color color = index++ % 2 ? style.second.value_or(style.color) : style.color;
        // The visible block casts no shadow, as the core inside it does that.
        at.WithoutShadow().Box(size, bevel, Paint(Lighter(color, random.Float(0, 0.16f)), 0.6f), {{0, size.y / 2, 0}});
        // A plain core casts the shadow with far fewer triangles.
        at.Box(size - Vec3{bevel, bevel, bevel * 0.7f}, 0, Matte(color), {{0, size.y / 2, 0}});
        // About 7 in 10 blocks get a topping. Without one the chance is not drawn at all, so
        // adding a topping also changes the shades of later blocks.
        if (!style.topping || random.Chance(0.3f)) continue;
        // Centred on the top face, half of it is sunk in. Even at its largest shift it reaches
        // only 0.39 of the length from the middle, so it stays on its block.
        at.WithoutShadow().Box({size.x * 0.75f, bevel * 1.4f, size.z * 0.62f}, bevel * 0.65f, Matte(*style.topping),
                               {{0, size.y, size.z * random.Float(-0.08f, 0.08f)}});
    }
}

void AddFence(const MeshBuilder& mesh, const Course& course, Color wood, float height, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose);
    const std::vector<Stretch> stretches = Divide(course, height * 1.5f);
    for (const Vec2& joint : Joints(stretches)) {
        at.Box(Vec3{0.3f, 1, 0.3f} * height, height * 0.07f, Matte(wood), {OnGround(joint, height / 2)});
    }
    for (const Stretch& stretch : stretches) {
        for (float level : {0.33f, 0.7f}) {
            // Rails run from the middle of one post to the middle of the next, and being thinner,
            // they hide their ends inside.
            at.Box({height * 0.13f, height * 0.18f, stretch.Length()}, 0, Matte(Lighter(wood, 0.2f)),
                   stretch.Middle(height * level));
        }
    }
}

void AddBunting(const MeshBuilder& mesh, const Course& course, float height, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose);
    const std::vector<Stretch> stretches = Divide(course, height * 2.2f);
    for (const Vec2& joint : Joints(stretches)) {
        at.Capsule(OnGround(joint), OnGround(joint, height), height * 0.035f, kCream);
    }
    for (const Stretch& stretch : stretches) {
        AddPennants(at.At(stretch.Middle()).WithoutShadow(), stretch.Length(), height);
    }
}

void AddPost(const MeshBuilder& mesh, const Pose& pose, Color wood, Color ball) {
    const MeshBuilder at = mesh.At(pose);
    at.Lathe({{0.6f, 0}, {0.52f, 2.1f}}, Paint(wood, 0.5f));
    // The ball spans 1.75 to 2.75 in height, so it covers the end of the post at 2.1.
    at.Ellipsoid({0.68f, 0.5f, 0.68f}, Matte(ball), {{0, 2.25f, 0}});
}

void AddPillar(const MeshBuilder& mesh, const Pose& pose, Color stone, Color cap) {
    const MeshBuilder at = mesh.At(pose);
    // The three boxes overlap in height, at 1.33 to 1.45 and at 1.55 to 1.78, so no two faces meet
    // in one plane.
    at.Box({1.7f, 1.5f, 1.7f}, 0.2f, Matte(stone), {{0, 0.7f, 0}});
    at.Box({2, 0.45f, 2}, 0.16f, Matte(cap), {{0, 1.55f, 0}});
    at.Box({1, 0.5f, 1}, 0.22f, Paint(stone, 0.5f), {{0, 1.8f, 0}});
}

}  // namespace kb::art
