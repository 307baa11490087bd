#pragma once

#include "art/mesh/Assembler.h"
#include "art/mesh/MeshBuilder.h"
#include "engine/anim/Animator.h"

namespace kb::Sliders {

// The seat's office chair facing +z, with its animal sitting on it. Returns the sitter's animator.
Animator& AddChairLooks(Object& chair, int seat, art::Detail detail = art::Detail::Game);

// The corridor's floor, walls and target, which every round shares.
MeshPtr CorridorMesh();
// The carpeted landing beside the start, where the chairs wait for the first round.
MeshPtr BenchMesh();
// The side walls of the last stage, in the rounds that have them.
MeshPtr FarWallsMesh();
MeshPtr ConeMesh();
// A hump across part of the corridor, `length` along z, `width` along x and `height` high at its crest.
MeshPtr RampMesh(float width, float length, float height);
// The seat's turn arrow, pointing down at the chair.
MeshPtr TurnArrowMesh(int seat);
// Around the corridor: desks, plants and the office beyond. `round` picks the look.
MeshPtr OfficeMesh(int round);

}  // namespace kb::Sliders
