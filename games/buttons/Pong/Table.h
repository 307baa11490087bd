#pragma once

#include "games/buttons/Pong/Types.h"

// What stands on the table. The ball looks for these on whatever it meets.
namespace kb::Pong {

// A seat's goal: a ball that reaches it costs the owner a life.
class Wall : public Component {
public:
    Ref<PlayerController> owner;
};

// Stops a paddle that runs into it, and throws the ball back.
class Corner : public Component {
public:
    Ref<Object> Efekt;  // Flashes when a paddle arrives.

    // Shows the flash for half a second.
    void Flash();

private:
    Routine HideEfekt();
};

// A bumper. A closed goal is one too.
class BounceWall : public Component {};

// The two kinds of pickup.
class SpeedUpUpgrade : public Component {};
class SizeDownUpgrade : public Component {};

// The effects that the ball moves to where it hits: a bounce, a paddle, a goal.
class DustPFX : public Component {};
class PlayerDustPFX : public Component {};
class PlayerDustPFX2 : public Component {};

}  // namespace kb::Pong
