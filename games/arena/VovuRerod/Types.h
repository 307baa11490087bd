#pragma once

#include "games/arena/family/InputController.h"

namespace kb::VovuRerod {

enum class GameStatus { Start, Play, Respawn, Pause, End };
// Carry and Stun are never entered; a player may move and make balls in Carry as in Play.
enum class PlayerStatus { Start, Play, Carry, Stun, Die, Eliminated, Win };
enum class Clips {
    start,
    snowHit,
    foot,
    victory,
    fight,
    grab,
    releaseBall,
    snowExplode,
    poof,
    eliminated,
    gasExplode,
    virazoru,
    basichit
};
enum class MusicClips { song1 };

struct Game;
class GameManager;
class GUIController;
class PlayerController;
class PlayerMovementController;
class PlayerPhysicsController;
class SoundController;
using InputController = arena::InputController<Game>;

struct Game {
    using GameStatus = VovuRerod::GameStatus;
    using PlayerStatus = VovuRerod::PlayerStatus;
    using Clips = VovuRerod::Clips;
    using GameManager = VovuRerod::GameManager;
    using GUIController = VovuRerod::GUIController;
    using InputController = VovuRerod::InputController;
    using PlayerController = VovuRerod::PlayerController;
    using PlayerMovementController = VovuRerod::PlayerMovementController;
    using PlayerPhysicsController = VovuRerod::PlayerPhysicsController;
    using SoundController = VovuRerod::SoundController;
};

// Something in the arena that a thrown snowball bursts on: the fort's walls and its cover.
class Obstacle : public Component {};

}  // namespace kb::VovuRerod
