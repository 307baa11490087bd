#pragma once

#include <optional>

#include "art/mesh/MeshBuilder.h"
#include "art/scenery/Colors.h"
#include "art/scenery/Layout.h"

// What runs along a course, centred on it and standing on the pose. They are only for the eye: add colliders apart.
//
//     AddBlockWall(mesh, Closed(RoundedRectangle({41, 23}, 3)), {.color = kBrick});
namespace kb::art {

struct WallStyle {
    Color color = kBrick;
    Vec3 block{1.2f, 1.1f, 2.1f};  // Thickness, height, and about how long.
    std::optional<Color> second;   // Of every other block, for a striped kerb.
    std::optional<Color> topping;  // Snow or moss on most of the blocks.
};
void AddBlockWall(const MeshBuilder& mesh, const Course& course, const WallStyle& style = {}, const Pose& pose = {});

// Posts and two rails; the posts stand about 1.5 heights apart.
void AddFence(const MeshBuilder& mesh, const Course& course, Color wood = kWood, float height = 1.6f,
              const Pose& pose = {});
// Pennants on a sagging line between poles, which stand about 2.2 heights apart.
void AddBunting(const MeshBuilder& mesh, const Course& course, float height = 4, const Pose& pose = {});

// A round post with a ball on it, 1.3 wide and 2.7 tall.
void AddPost(const MeshBuilder& mesh, const Pose& pose = {}, Color wood = kBark, Color ball = kSnow);
// A square pillar for a wall's corner, 2 wide and 2 tall.
void AddPillar(const MeshBuilder& mesh, const Pose& pose = {}, Color stone = kBrick, Color cap = kSand);

}  // namespace kb::art
