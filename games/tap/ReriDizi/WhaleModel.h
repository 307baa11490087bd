#pragma once

#include "art/mesh/Assembler.h"
#include "engine/anim/Animator.h"

namespace kb::ReriDizi {

// 38 long, afloat and facing +z. It leaps while the bool "Jump" is set.
Animator& AddWhaleModel(Object& parent, art::Detail detail = art::Detail::Game);

// For a whale that faces -z.
Object& AddWhaleShadow(Object& whale);
Object& AddWhaleWaves(Object& whale);
// Goes off each time it is switched on.
Object& AddWhaleSplash(Object& whale);

}  // namespace kb::ReriDizi
