#pragma once

#include "engine/render/Mesh.h"

// The few meshes that all effects share, so that they are drawn together. Each is white, and about 1 across.
namespace kb::art::particles {

MeshPtr Ball();
MeshPtr Dot();    // A ball too small to need many faces.
MeshPtr Ember();  // A ball that shines.
MeshPtr Puff();   // A cluster of balls.
MeshPtr Chip();   // A stubby plank.
MeshPtr Paper();  // A slip with two sides.
MeshPtr Feather();
MeshPtr Streak();    // Long along z.
MeshPtr FiveStar();  // This one and the next face -z.
MeshPtr Twinkle();
MeshPtr Ring();  // This one and the rest lie flat.
MeshPtr Flash();
MeshPtr Print();

}  // namespace kb::art::particles
