#pragma once

#include <vector>

#include "art/mesh/Assembler.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Scene.h"
#include "games/arena/Memory/Types.h"

namespace kb::Memory {

// The six pictures, each a fruit of its own shape lying on a tile about 3 across, with the names tiles compare.
std::vector<PictureMaterialPtr> FruitPictures(art::Detail detail = art::Detail::Game);
// What a blank tile shows: nothing. Its name has the underscore that marks it.
PictureMaterialPtr BlankPicture();

// A tile's slab, whose top face is at its origin, and the coloured inlay that lies on it.
MeshPtr TileMesh(float size, Color top);
MeshPtr InlayMesh(float size);

// A round stand, its top `height` up, with a dark face on which the answer lies.
MeshPtr PodiumMesh(float radius, float height);
MeshPtr PodiumFaceMesh(float radius);

// An hourglass 3 tall, standing on its origin.
MeshPtr HourglassMesh();

// A sea of clouds far below the floor, reaching past every edge of the screen.
void AddCloudSea(Scene& scene, Vec2 floorHalfSize);
// The show's deck around the floor's frame, out to `deckHalfSize`, with bulbs along its rim and a spotlight at each
// corner. Nothing stands on it but the answer boards.
void AddShowDeck(Scene& scene, Vec2 frameHalfSize, Vec2 deckHalfSize);

}  // namespace kb::Memory
