#pragma once

#include "art/mesh/Assembler.h"
#include "engine/scene/Scene.h"
#include "games/table/Buca/Course.h"

namespace kb::Buca {

// A seat's puck, at the puck's origin in its middle: the shell, drawn in `shell` (meant to be in the seat's colour),
// and the cream top with the seat's emblem. Returns the shell's renderer.
Ref<MeshRenderer> AddPuckLooks(Object& puck, int seat, MaterialPtr shell, art::Detail detail = art::Detail::Game);
// An arrow that points down at the puck, in the model's own frame.
MeshPtr TurnMarkerMesh(int seat);
// A glow on the ground around the puck, at the model's origin.
MeshPtr ShootHaloMesh(int seat);

// The lawn's floor, meant to be tinted: mown stripes across it.
MeshPtr LawnMesh();
// What never moves on a level: its wooden walls, the tee, the gate's posts, the hole and its flag.
MeshPtr LevelMesh(const LevelPlan& plan, bool isFinish);
// A ring around the hole, which beats.
MeshPtr HoleRingMesh();
// Meant to be tinted: an electric rail, a zapper box and a rubber bumper, each centred on its origin.
MeshPtr KillerRailMesh(Vec2 size);
MeshPtr ZapperMesh(Vec2 size);
MeshPtr BumperMesh(float radius);

// The garden around and between the levels.
void AddGarden(Scene& scene, int levelCount);

}  // namespace kb::Buca
