#pragma once

#include "engine/scene/Component.h"

namespace kb::Virazoru {

class PlayerController;

// The floor in front of a tank: the ball goes off on it, and the tank's owner is out.
struct PlayerFieldSettings {
    Ref<PlayerController> owner;
};
class PlayerField : public ComponentWith<PlayerFieldSettings> {};

// Throws the ball back, away from its own position. Its position may lie well behind its collider, so that the throw
// goes across the arena and not along the wall.
struct WallBounceSettings {
    float bounceForce = 1000;
};
class WallBounce : public ComponentWith<WallBounceSettings> {};

// Takes the bullets out of play.
class WallBack : public Component {};

// The name of the trigger zones in front of the fields, in which the ball's fuse burns.
inline constexpr const char* kFuseZoneName = "patlamaNoktasi";

}  // namespace kb::Virazoru
