/*
 * Ties the Checkers types together in one struct, Game, which is the argument that the shared
 * table templates take. The enums are defined here, while the controllers are only declared, so a
 * header can name them without including theirs.
 */
#pragma once

#include "games/table/family/InputController.h"

namespace kb::Checkers {

enum class GameStatus { Start, Play, Scored, Pause, End };
enum class PlayerStatus { Start, Play, Idle, Eliminated, Win };
enum class PawnState { inGame, Dead };
enum class Clips {
    start,
    cheer,
    fight,
    hit,
    explode,
    picker_tick,
    picker_selected,
    throw_fx,
    pull,
    level_up,
    eliminated,
    selectPlayer
};
enum class MusicClips { song1 };

struct Game;
class GameManager;
class GUIController;
class MovementController;
class PlayerController;
class SoundController;
using InputController = table::FrameInputController<Game>;

// Each alias bears the name of the type outside, so the right-hand side says Checkers:: to reach
// that type.
struct Game {
    using GameStatus = Checkers::GameStatus;
    using PlayerStatus = Checkers::PlayerStatus;
    using Clips = Checkers::Clips;
    using GameManager = Checkers::GameManager;
    using GUIController = Checkers::GUIController;
    using InputController = Checkers::InputController;
    using MovementController = Checkers::MovementController;
    using PlayerController = Checkers::PlayerController;
    using SoundController = Checkers::SoundController;
};

// Set from game over until the next scene start; each pawn has a key of its own beside it.
inline constexpr const char* kWinKey = "CheckersWin";

}  // namespace kb::Checkers
