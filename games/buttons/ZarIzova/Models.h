#pragma once

#include "art/mesh/Assembler.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace kb::ZarIzova {

// The tower with its roof at y = 0, the city far below it, and the sunset. Only for the eye.
void AddTower(Scene& scene);

// The meshes of the props, shaped once for every copy. Each stands on its origin.
struct PropMeshes {
    MeshPtr signFrame;  // 4.2 wide between two posts, 3.4 tall.
    MeshPtr signBoard;  // 1.9 x 1.3, hanging from its top edge.
    MeshPtr stand;      // The water tower's legs, 2.4 tall.
    MeshPtr tank;       // 2.2 across and 2 tall, on top of the stand.
    MeshPtr sheet;      // A sheet of metal, 1.6 x 1.2, leaning.
    MeshPtr crate;      // 1 on each side, centred.
    MeshPtr brick;      // 0.9 x 0.5 x 0.45, centred.
    MeshPtr tire;       // 1.5 across, lying flat, centred.
    MeshPtr vent;       // An air vent, 1.6 x 1.2 x 1.6.
};
PropMeshes BuildPropMeshes();

// A car in the seat's colour, facing +z.
Object& AddCarModel(Object& slot, int seat, art::Detail detail = art::Detail::Game);
// Dust off the wheels and smoke from the exhaust, while the car drives.
void AddWheelDust(Object& tires);
// Sparks where two cars meet, switched off at first.
ParticleSystem& AddCrashSparks(Object& parent);
// The burst of a car that fell, played as soon as it is made.
void AddCarExplosion(Object& bomb);
// Confetti over the roof.
void AddRoofConfetti(Object& parent);

}  // namespace kb::ZarIzova
