#pragma once

#include "art/mesh/Assembler.h"
#include "engine/anim/AnimationClip.h"

// Each adds a child that stands on its origin and faces +z, and has no animator yet. Their parts are named like the
// cast's, so they can play its clips as well as their own.
namespace kb::art {

// 1.4 x 1.7 x 1.4. Its wings are "LeftArm" and "RightArm".
Object& AddChick(Object& parent, const ModelOptions& options = {});
// 1.7 x 2 x 1, and its arms reach to a z of 1. "LeftHand" and "RightHand" are its fists.
Object& AddMonster(Object& parent, const ModelOptions& options = {});

namespace clips {

// These loop.
ClipPtr ChickWalk();
ClipPtr ChickRun();
ClipPtr ChickPeck();
ClipPtr MonsterShamble();
ClipPtr MonsterHop();

ClipPtr MonsterAttack();  // 0.7 s; the blow lands at 0.3 s.

}  // namespace clips
}  // namespace kb::art
