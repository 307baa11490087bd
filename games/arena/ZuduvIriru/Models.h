#pragma once

#include <vector>

#include "art/mesh/Assembler.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace kb::ZuduvIriru {

inline constexpr float kMonsterScale = 2;
// About a third of a character's: a player who keeps moving gets away, one who stands still is caught.
inline constexpr float kMonsterSpeed = 3.5f;

// The family's states, and a flinch for a hit that "isGettingHit" asks for.
ControllerPtr CastController();

// A shambler and a hopper. Each answers the float "MoveSpeed" and the triggers "Attack" and "Dead".
std::vector<ControllerPtr> MonsterControllers();

// A monster that stands on its origin's ground, LevelManager::kSpawnHeight below the object, with a body, a reach
// that it strikes into, and a fist.
Template MonsterTemplate();
// The earth that bursts up where a monster rises. Its own position is its offset from the monster.
Template RisingEarthTemplate();
// A puff of purple sparks where a monster is blown away.
Template SoulExplosionTemplate();

// Three hearts in the seat's colour, above the head, that always face the camera. The first is the leftmost.
Object& AddHealthPips(Object& slot, int seat, float height);
ParticleSystem& AddMonsterHit(Object& slot);
// Switched off until the character dies.
ParticleSystem& AddDeathSmoke(Object& slot);
ParticleSystem& AddPipPuff(Object& slot);

}  // namespace kb::ZuduvIriru
