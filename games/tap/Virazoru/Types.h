/*
 * Names the game's states and sounds and bundles its classes in Game, the one type that the shared
 * templates take to reach them. The controllers are only declared here, so this header can be
 * included by all of theirs.
 */
#pragma once

#include "games/tap/family/InputController.h"

namespace kb::Virazoru {

enum class GameStatus { Start, CountDown, Play, Scored, Pause, End };
enum class PlayerStatus { Start, Play, NotInPlay, Eliminated, Win };
enum class Clips {
    start,
    cheer,
    fight,
    button_click,
    tick,
    eliminated,
    shoot,
    hitBounceBullet,
    hitBounceBall,
    explosionBall,
    frontWallPlacement,
    fitil,
    tick2
};
enum class MusicClips { song1 };

struct Game;
class GameManager;
class GUIController;
class PlayerController;
class PlayerMovementController;
class PlayerPhysicsController;
class SoundController;
using InputController = tap::PlayOnlyInputController<Game>;

// Inside the struct a plain GameStatus would mean the alias being declared, so each right side is
// qualified with the namespace.
struct Game {
    using GameStatus = Virazoru::GameStatus;
    using PlayerStatus = Virazoru::PlayerStatus;
    using Clips = Virazoru::Clips;
    using GameManager = Virazoru::GameManager;
    using GUIController = Virazoru::GUIController;
    using InputController = Virazoru::InputController;
    using PlayerController = Virazoru::PlayerController;
    using PlayerMovementController = Virazoru::PlayerMovementController;
    using PlayerPhysicsController = Virazoru::PlayerPhysicsController;
    using SoundController = Virazoru::SoundController;
};

}  // namespace kb::Virazoru
