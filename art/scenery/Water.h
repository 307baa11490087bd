#pragma once

#include "art/mesh/MeshBuilder.h"
#include "art/scenery/Colors.h"

// The pose is on the surface. Open sea is AddGround in kWater.
namespace kb::art {

// Foam and paler water along an outline: outside it, around an island, or inside it for a negative width.
void AddShallows(const MeshBuilder& mesh, const Outline& outline, float width, Color water = kWater,
                 const Pose& pose = {});
// Water within the outline, with a beach 0.8 wide around it. It lies just above the pose, so it needs no hole.
void AddPond(const MeshBuilder& mesh, const Outline& outline, const Pose& pose = {}, Color water = kWater,
             Color beach = kSand);
// 3 wide.
void AddFloe(const MeshBuilder& mesh, Generator& random, const Pose& pose = {});
// Two wavy lines along x, 3 long.
void AddRipple(const MeshBuilder& mesh, const Pose& pose = {}, Color color = kShallows);
// A forked line, 4 long.
void AddCrack(const MeshBuilder& mesh, Generator& random, const Pose& pose = {}, Paint paint = Matte(kShallows));
// 1.6 wide and 2.2 tall.
void AddBuoy(const MeshBuilder& mesh, const Pose& pose = {}, Color color = kRoofRed);

}  // namespace kb::art
