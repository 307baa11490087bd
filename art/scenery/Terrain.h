#pragma once

#include "art/mesh/MeshBuilder.h"
#include "art/scenery/Colors.h"

// Land and floors. Each pixel of ground should be drawn once: cut a hole for a floor or a pond, and lay no large
// surface over another.
namespace kb::art {

// Flat ground out to the horizon, 250 away.
void AddGround(const MeshBuilder& mesh, Color color, const Pose& pose = {}, const std::vector<Outline>& holes = {});

struct IslandStyle {
    Color top = kGrass;
    Color lip = kLeaf;  // The rounded edge, which reaches `lipWidth` beyond the outline.
    Color cliff = kBark;
    float lipWidth = 0.8f;
    float height = 3;
};
// A flat top at the pose, on a cliff of columns.
void AddIsland(const MeshBuilder& mesh, const Outline& outline, const IslandStyle& style = {}, const Pose& pose = {});

// These two are centred on the pose, and have no thickness.
void AddCheckeredFloor(const MeshBuilder& mesh, Vec2 size, float square, Color light, Color dark,
                       const Pose& pose = {});
void AddPlankFloor(const MeshBuilder& mesh, Vec2 size, float plankWidth, Color wood = kWood, const Pose& pose = {});

// These stand on their pose. Sizes are width by height.
void AddRock(const MeshBuilder& mesh, const Pose& pose = {}, Color stone = kStone);         // 2.4 by 1.2
void AddSnowyRock(const MeshBuilder& mesh, const Pose& pose = {});                          // 2.4 by 1.4
void AddPebble(const MeshBuilder& mesh, const Pose& pose = {}, Color stone = kStone);       // 0.6 by 0.3
void AddMound(const MeshBuilder& mesh, const Pose& pose = {}, Color color = kGrass);        // 6 by 1.4: a hill, a drift
void AddMesa(const MeshBuilder& mesh, const Pose& pose = {}, Color stone = Hex(0xD96A4A));  // 7 by 3.6
// 20 by 12, for the horizon. With a dark stone and a glowing cap it is a volcano.
void AddMountain(const MeshBuilder& mesh, const Pose& pose = {}, Color stone = kStone, Paint cap = Matte(kSnow));

}  // namespace kb::art
