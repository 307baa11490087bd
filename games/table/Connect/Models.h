#pragma once

#include "art/mesh/Assembler.h"
#include "engine/scene/Scene.h"

namespace kb::Connect {

// A seat's puck, facing the camera at -z, with the seat's emblem on its face. Its one material takes the colour.
MeshPtr BuildPuck(int seat, art::Detail detail = art::Detail::Game);
Object& AddPuckModel(Object& puck, int seat, MeshPtr mesh);

// The upright board: two panels with a hole for every cell, the posts and the feet.
void AddBoard(Scene& scene);
// The floor, the wall behind the board, and the toys around it.
void AddPlayroom(Scene& scene);

}  // namespace kb::Connect
