#pragma once

#include "games/table/family/InputController.h"

namespace kb::Connect {

enum class GameStatus { Start, Play, Scored, Pause, End };
enum class PlayerStatus { Waiting, ReadyToShoot, Moving, Stopped, onHole, Eliminated, Win };
enum class Clips {
    start,
    cheer,
    fight,
    picker_tick,
    picker_selected,
    put_puck,
    on_place_puck,
    confetti_pop,
    selectPlayer
};
enum class MusicClips { song1 };

struct Game;
class GameManager;
class GUIController;
class MovementController;
class PlayerController;
class SoundController;
using InputController = table::PhysicsStepInputController<Game>;

struct Game {
    using GameStatus = Connect::GameStatus;
    using PlayerStatus = Connect::PlayerStatus;
    using Clips = Connect::Clips;
    using GameManager = Connect::GameManager;
    using GUIController = Connect::GUIController;
    using InputController = Connect::InputController;
    using MovementController = Connect::MovementController;
    using PlayerController = Connect::PlayerController;
    using SoundController = Connect::SoundController;
};

// How many columns of the board in play have been filled to the top. The GUI controller watches it for the draw.
inline constexpr const char* kFullColumnsKey = "sonHamelSayici";

}  // namespace kb::Connect
