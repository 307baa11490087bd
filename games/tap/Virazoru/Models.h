#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace kb::Virazoru {

// A tank of pieces that each have a still body of their own, so that they can be blown apart. Its "Turret" carries the
// Tower, and its reload ring waits at a scale of 0.
Template TankModel(int seat);
struct BallTuning {
    float mass = 1;
    float drag = 0.3f;
    float bounceForce = 200;  // Of a bullet's push.
};
// The bomb, with its body, its fuse and its flashing.
Template BallModel(BallTuning tuning = {});
Template BulletModel();

// The pit, its floor and the garden around it. Colliders are added apart.
void AddArenaScenery(Scene& scene);
// The markings of one field, which take their colour from their material.
Object& AddFieldTile(Object& parent, int seat);
// A shutter that rises when it is switched on.
void AddShutterModel(Object& wall, float length);
void AddMidWallModel(Object& wall, float length);

Object& AddTankConfetti(Object& slot);

}  // namespace kb::Virazoru
