#pragma once

#include "games/table/family/InputController.h"

namespace kb::Sliders {

// Scored and End: see the manager. Sliders plays in Start, Play and Pause, and ends in End.
enum class GameStatus { Start, Play, Scored, Pause, End };
// Eliminated and Win are never set.
enum class PlayerStatus { Waiting, ReadyToShoot, Moving, Stopped, Eliminated, Win };
enum class Clips {
    start,
    cheer,
    fight,
    hit,
    throw_fx,
    bump,
    roll,
    picker_tick,
    picker_selected,
    pull,
    cheer2,
    aww,
    scream,
    next_level,
    chair_touch,
    cone_touch,
    ucus,
    selectPlayer,
    draw
};
enum class MusicClips { song1 };

struct Game;
class GameManager;
class GUIController;
class MovementController;
class PlayerController;
class SoundController;
// A touch is relayed in each frame.
using InputController = table::FrameInputController<Game>;

struct Game {
    using GameStatus = Sliders::GameStatus;
    using PlayerStatus = Sliders::PlayerStatus;
    using Clips = Sliders::Clips;
    using GameManager = Sliders::GameManager;
    using GUIController = Sliders::GUIController;
    using InputController = Sliders::InputController;
    using MovementController = Sliders::MovementController;
    using PlayerController = Sliders::PlayerController;
    using SoundController = Sliders::SoundController;
};

}  // namespace kb::Sliders
