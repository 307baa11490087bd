#pragma once

#include "art/mesh/Assembler.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace kb::VovuRerod {

// The states of every character: the family's, with a hit that lets go of itself and a dizzy spell.
ControllerPtr CastController();

// The snow of a ball, 1 across around its origin, and its glowing heart, a little smaller.
MeshPtr SnowBallMesh(art::Detail detail = art::Detail::Game);
MeshPtr EmberMesh(art::Detail detail = art::Detail::Game);

// A small snowball as it appears in the hands, kinematic until it is thrown, with its own snow and its flames.
Template SnowBallTemplate();

// Three hearts that bob over the head, the first on the left; the slot's own animator bobs them.
Object& AddLivesBar(Object& slot, int seat, float height);
ControllerPtr LivesBobController();

// Flames all over a character, switched off at first.
Object& AddBurningLook(Object& slot, float scale);

// The blow of a hit, the puff of a hit that is survived, and the cloud in which a character vanishes.
ParticleSystem& AddCrashBurst(Object& slot);
ParticleSystem& AddHitPoof(Object& slot);
ParticleSystem& AddDeathCloud(Object& slot);

// A fort of snow blocks on a floe in a volcano's crater, lava all round and the crater's rim beyond. The floor is flat
// at y = 0 and holds a playfield of this half width and depth around the origin. It adds no collider.
Object& AddSnowFortCrater(Scene& scene, Vec2 halfSize);

// A breastwork of snow blocks, `length` long along its local z, standing on its pose.
void AddSnowWall(const art::MeshBuilder& mesh, float length, const Pose& pose = {});

}  // namespace kb::VovuRerod
