#pragma once

#include "engine/scene/Component.h"

namespace kb {

// Marks a collider's object as a wall of the arena.
class Wall : public Component {};

}  // namespace kb
