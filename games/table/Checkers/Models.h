#pragma once

#include <vector>

#include "art/mesh/Assembler.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Scene.h"

namespace kb::Checkers {

// A seat's two pawn looks, which every pawn of the seat shares.
struct PawnMeshes {
    MeshPtr regular;
    MeshPtr inTurn;  // Lit up, for the turn of its owner.
};
PawnMeshes MakePawnMeshes(int seat, art::Detail detail = art::Detail::Game);

// Child 0 of the pawn, holding the regular look (child 0) and the in-turn one (child 1, hidden), each with a material
// of its own in the seat's colour; and an animator on the pawn that hops while its bool "win" is set.
Object& AddPawnLooks(Object& pawn, int seat, const PawnMeshes& meshes);
// The streak that a sliding pawn leaves on the board.
Template PawnTrail(int seat);
// Pulses a score label while its bool "puanAldi" is set.
ControllerPtr ScorePulse();

// A square of the board, 1 by 1 at a scale of 1, from its origin towards +x and +z. It takes the dark or the light
// wood by where it lies.
Template BoardSquare(float size);
// Pieces of the picnic cloth, 5 by 5 around their origin, a board's thickness below it.
std::vector<Template> ClothPatches();

// The wooden board under the squares. The rim around them is drawn in `border`.
void AddBoard(Scene& scene, MaterialPtr border);
// The grass, and what stands on the cloth around the board.
void AddPicnic(Scene& scene);

}  // namespace kb::Checkers
