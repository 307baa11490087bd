#pragma once

#include "art/mesh/Assembler.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace kb::ZuziDuvev {

// A snowball 1 across around its origin: the spawner gives it its size.
MeshPtr SnowBallMesh(art::Detail detail = art::Detail::Game);

// A rolling ball with its burst and its dust, which goes back to the pool it is made in. Each new one heads another
// way, so that between them the balls roll towards every seat alike.
Template SnowBallTemplate();

// A ring on the floor under a ball that is falling, so that everybody sees where it will land.
Template WarningSignTemplate();

// The hit that knocks a character out, and the puff in which it vanishes.
ParticleSystem& AddCrashBurst(Object& slot);
ParticleSystem& AddDeathCloud(Object& slot);

}  // namespace kb::ZuziDuvev
