#pragma once

#include "art/mesh/Assembler.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace kb::Pong {

// A paddle of kPaddleSize in the seat's colours, with its guard standing behind it, all facing +z.
// The guard's animator cheers while the bool "Win" is set.
Animator& AddPaddle(Object& slot, int seat, art::Detail detail = art::Detail::Game);

// A ball of kBallRadius, whose white takes the colour of the renderer's material.
MeshPtr BuildBallMesh(art::Detail detail = art::Detail::Game);
// Flames behind the ball. Switched on, like the ball, at first.
Object& AddFireTrail(Object& ball);

// A round bumper of kBumperRadius.
void AddBumperModel(Object& bumper);
// The flash of a corner, switched off at first: it plays each time it is switched on.
Object& AddCornerFlash(Object& corner);
// A bulb on a goal's post, lit through its material.
MeshRenderer& AddBulb(Object& parent, Vec3 position, const MaterialPtr& material);
// The gate that closes a goal; it faces +z, like the seat's paddle.
void AddGateModel(Object& gate, int seat);

// Pickups that float and spin: a bolt for speed, and a ball between two arrows for a smaller ball.
struct PickupMeshes {
    MeshPtr body;
    MeshPtr glow;
};
PickupMeshes BuildSpeedUpMeshes();
PickupMeshes BuildSizeDownMeshes();
void AddPickupModel(Object& pickup, const PickupMeshes& meshes);
// The disc in the middle that turns, and points where the next ball will go.
void AddLauncherModel(Object& launcher);

// The effects that the ball moves to where it hits.
ParticleSystem& AddBounceDust(Object& parent);
ParticleSystem& AddPaddleHit(Object& parent);
ParticleSystem& AddGoalBlast(Object& parent);
// Confetti that goes off in the seat's colour every second, until stopped.
void AddGoalConfetti(Object& parent, int seat);

}  // namespace kb::Pong
