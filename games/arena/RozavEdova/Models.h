#pragma once

#include "art/mesh/Assembler.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Scene.h"

namespace kb::RozavEdova {

// A chick whose feet are LevelManager::kSpawnHeight below its object, with a body, a trigger that meets walls,
// other chicks, players and coops, its animator and a little dust.
Template ChickTemplate();

// The chick's states: it pecks until its first pick.
ControllerPtr ChickController();

// A pen's straw floor, `size` across, whose top is at its origin. The material's colour tints it.
MeshPtr PenFloorMesh(Vec2 size, Color seat);
// A hen house on stilts, 3.4 wide, with its door and ramp towards -z, and the seat's emblem on a flag.
MeshPtr HenHouseMesh(int seat, art::Detail detail = art::Detail::Game);

struct FarmLayout {
    Vec2 yard;       // Half the width and depth of the ground that players walk.
    Vec2 penSize;    // Of a pen's inside.
    float penInset;  // From the yard's side to the inside of the pens.
    float penZ;      // From the middle to the centre of each pen, along z.
};

// Grass, the trodden yard, its fence with a gate to each pen, the pens' fences, and the farm around them.
void AddFarmyard(Scene& scene, const FarmLayout& layout);

}  // namespace kb::RozavEdova
