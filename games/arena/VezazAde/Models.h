#pragma once

#include "art/mesh/Assembler.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace kb::VezazAde {

inline constexpr float kTileSize = 3;  // Across, and from one tile's middle to the next.

// The painters' states: those of the family, a lying-down one for "isDead", and "Won" last, so that a leader who is
// still stunned at the end gets up to cheer.
ControllerPtr CastController();

// A tile's slab, whose top face is at its origin; white, so that its material's colour is all that shows.
MeshPtr TileMesh(art::Detail detail = art::Detail::Game);
// The seat's emblem, lying on a tile of its colour.
MeshPtr TileMarkMesh(int seat);

// Each is at half its full size, which the spawner gives it. Each bobs and turns.
Template BankingPickupTemplate();
Template BurstPickupTemplate();
// A rock in the thrower's colour, which bursts into flame.
Template RockTemplate();
// "+N", standing in the world and facing the camera.
Template FloatingTextTemplate();

// A crown over the character's head, switched off.
Object& AddCrown(Object& slot, float height);

// The studio round the floor: its rim, easels, paint pots and a wooden floor to every edge of the screen.
void AddStudio(Scene& scene, Vec2 floorHalfSize, Vec3 centre);

}  // namespace kb::VezazAde
