#pragma once

#include "games/buttons/family/InputController.h"

namespace kb::Rerazadir {

enum class GameStatus { Start, Play, Pause, End };
// Start: waiting on its spawn point for the first press. Play: flying, and also falling after a hit. Die: exploding.
enum class PlayerStatus { Start, Play, Die, Eliminated };
enum class FlyDirection { Left, Right };
enum class Clips {
    shoot,
    explosion,
    hit,
    pat,
    getUpgrade,
    pop,
    over,
    victory,
    start,
    fight,
    button_click,
    falling,
    eliminated,
    fireworks1,
    fireworks2
};

// Only names the music's type; a tune is picked by its place in the list.
enum class MusicClips { song1 };

struct Game;
class GameManager;
class GUIController;
class PlayerController;
class PlayerMovementController;
class PlayerPhysicsController;
class SoundController;
using InputController = buttons::InputController<Game>;

struct Game {
    using GameStatus = Rerazadir::GameStatus;
    using PlayerStatus = Rerazadir::PlayerStatus;
    using Clips = Rerazadir::Clips;
    using GameManager = Rerazadir::GameManager;
    using GUIController = Rerazadir::GUIController;
    using InputController = Rerazadir::InputController;
    using PlayerController = Rerazadir::PlayerController;
    using PlayerMovementController = Rerazadir::PlayerMovementController;
    using PlayerPhysicsController = Rerazadir::PlayerPhysicsController;
    using SoundController = Rerazadir::SoundController;
};

}  // namespace kb::Rerazadir
