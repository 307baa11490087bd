#pragma once

#include "games/arena/family/InputController.h"

namespace kb::ZuduvIriru {

enum class GameStatus { Start, Play, Respawn, Pause, End };
enum class PlayerStatus { Start, Play, Die, Eliminated, Win };
enum class Clips {
    start,
    death,
    foot,
    victory,
    fight,
    zombie1,
    zombie2,
    zombie3,
    zombie4,
    zombieHit,
    poof,
    eliminated,
    zombieSlap1,
    zombieSlap2,
    zombieSlap3,
    ZombieEscape,
    dumanCikma,
    dieSmokeOlme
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
    using GameStatus = ZuduvIriru::GameStatus;
    using PlayerStatus = ZuduvIriru::PlayerStatus;
    using Clips = ZuduvIriru::Clips;
    using GameManager = ZuduvIriru::GameManager;
    using GUIController = ZuduvIriru::GUIController;
    using InputController = ZuduvIriru::InputController;
    using PlayerController = ZuduvIriru::PlayerController;
    using PlayerMovementController = ZuduvIriru::PlayerMovementController;
    using PlayerPhysicsController = ZuduvIriru::PlayerPhysicsController;
    using SoundController = ZuduvIriru::SoundController;
};

// Something in the patch that a character bumps off: the fence, a scarecrow.
class Obstacle : public Component {};
// Where monsters rise from the ground.
class SpawnPoints : public Component {};

// The store's count of the players who have died in this match. The last one alive never dies, whatever it has left.
inline constexpr const char* kDeathsKey = "zombieOlmeme";

}  // namespace kb::ZuduvIriru
