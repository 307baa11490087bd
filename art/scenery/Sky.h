#pragma once

#include "art/mesh/MeshBuilder.h"
#include "art/scenery/Colors.h"

// Each is centred on its pose, and casts no shadow. The flat ones face up: for a side view, turn them by {-90, 0, 0}.
namespace kb::art {

// 8 wide along x, and 3.5 tall.
void AddCloud(const MeshBuilder& mesh, Generator& random, const Pose& pose = {}, Color color = kWhite);
// Flat: specks and twinkles, up to 1 wide, all over an area.
void AddStarField(const MeshBuilder& mesh, Generator& random, Vec2 size, int count, const Pose& pose = {});
// Flat: a soft glow 30 wide. It is see-through and so costly to draw: two or three fill a screen.
void AddNebula(const MeshBuilder& mesh, Generator& random, Color color, const Pose& pose = {});
// A banded ball 4 wide.
void AddPlanet(const MeshBuilder& mesh, Color color, const Pose& pose = {});
// The same within a tilted ring 8 wide.
void AddRingedPlanet(const MeshBuilder& mesh, Color color, const Pose& pose = {});
// A cratered ball 4 wide; small and dark, it is a meteor.
void AddMoon(const MeshBuilder& mesh, const Pose& pose = {}, Paint paint = Glowing(Hex(0xF3EFD8), 0.4f));

}  // namespace kb::art
