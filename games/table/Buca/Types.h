/*
 * Names the states, sound clips and classes of this game and bundles them in Game, the type
 * through which the shared table templates are fitted to it.
 */
#pragma once

#include "games/table/family/InputController.h"

namespace kb::Buca {

enum class GameStatus { Start, Play, Scored, Pause, End };
// Stopped, Eliminated and Win are never set.
enum class PlayerStatus { Waiting, ReadyToShoot, Moving, Stopped, onHole, Eliminated, Win };
enum class Clips {
    start,
    cheer,
    fight,
    throw_fx,
    bump,
    picker_tick,
    picker_selected,
    pull,
    score_cheer,
    nextTurn,
    hitKillerObstacle,
    collide_pucks,
    stopFlashSound,
    eliminated,
    hole_end_sfx,
    electric,
    selectPlayers
};
enum class MusicClips { song1 };

// Declarations are enough for Game's aliases, so the headers of these classes can include this one
// without a circle.
struct Game;
class GameManager;
class GUIController;
class MovementController;
class PlayerController;
class SoundController;
// A touch is relayed in each physics step.
using InputController = table::PhysicsStepInputController<Game>;

// The templates look the types up by these names, so renaming an alias breaks them.
struct Game {
    using GameStatus = Buca::GameStatus;
    using PlayerStatus = Buca::PlayerStatus;
    using Clips = Buca::Clips;
    using GameManager = Buca::GameManager;
    using GUIController = Buca::GUIController;
    using InputController = Buca::InputController;
    using MovementController = Buca::MovementController;
    using PlayerController = Buca::PlayerController;
    using SoundController = Buca::SoundController;
};

}  // namespace kb::Buca
