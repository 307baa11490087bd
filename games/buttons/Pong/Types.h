/*
 * Names the states and sounds of the game and bundles its classes in Game, the parameter through
 * which the shared button-game templates reach this game's own types.
 */
#pragma once

#include "games/buttons/family/InputController.h"

namespace kb::Pong {

enum class GameStatus { Start, CountDown, Play, Scored, Pause, End };
enum class PlayerStatus { Start, Play, Idle, Eliminated, Win };
enum class Clips {
    start,
    cheer,
    fight,
    bounce,
    playerBounce,
    explode,
    score,
    button_click,
    tick,
    eliminated,
    spawn_pop,
    speedUpgrade,
    sizeUpgrade,
    timetick2
};

// Only names the music's type; a tune is picked by its place in the list.
enum class MusicClips { song1 };

// Forward declarations are enough, since Game only gives the types names. This lets the class
// headers include this one without a cycle.
struct Game;
class GameManager;
class GUIController;
class PlayerController;
class PlayerMovementController;
class PlayerPhysicsController;
class SoundController;
using InputController = buttons::InputController<Game>;

// The right-hand names are qualified because each alias has the name of the type that it stands
// for.
struct Game {
    using GameStatus = Pong::GameStatus;
    using PlayerStatus = Pong::PlayerStatus;
    using Clips = Pong::Clips;
    using GameManager = Pong::GameManager;
    using GUIController = Pong::GUIController;
    using InputController = Pong::InputController;
    using PlayerController = Pong::PlayerController;
    using PlayerMovementController = Pong::PlayerMovementController;
    using PlayerPhysicsController = Pong::PlayerPhysicsController;
    using SoundController = Pong::SoundController;
};

}  // namespace kb::Pong
