/*
 * Gathers the game's statuses, clips and controllers into Game, the one parameter handed to the
 * shared arena templates. The classes are mostly just declared here, which is enough to name them,
 * so their own headers can include this one without a circle.
 */
#pragma once

#include "games/arena/family/InputController.h"
#include "games/arena/family/PlayerMovementController.h"

namespace kb::ZuziDuvev {

enum class GameStatus { Start, Play, Respawn, Pause, End };
// A character in Die still counts as in the match for FindLastPlayer, until it is Eliminated.
enum class PlayerStatus { Start, Play, Die, Eliminated, Win };
enum class Clips { start, snowHit, foot, victory, fight, snowballSpawn, pat, snowExplode, poof, eliminated, snowClash };
enum class MusicClips { song1 };

struct Game;
class GameManager;
class GUIController;
class PlayerController;
class PlayerPhysicsController;
class SoundController;
using InputController = arena::InputController<Game>;
using PlayerMovementController = arena::PlayerMovementController<Game>;

// The member names are what a shared template has to go by, so they must stay the same even if the
// types behind them change.
struct Game {
    using GameStatus = ZuziDuvev::GameStatus;
    using PlayerStatus = ZuziDuvev::PlayerStatus;
    using Clips = ZuziDuvev::Clips;
    using GameManager = ZuziDuvev::GameManager;
    using GUIController = ZuziDuvev::GUIController;
    using InputController = ZuziDuvev::InputController;
    using PlayerController = ZuziDuvev::PlayerController;
    using PlayerMovementController = ZuziDuvev::PlayerMovementController;
    using PlayerPhysicsController = ZuziDuvev::PlayerPhysicsController;
    using SoundController = ZuziDuvev::SoundController;
};

// Something in the arena that a snowball bursts on, and that a character cannot walk through.
class Obstacle : public Component {};
// The rink's floor.
class Ground : public Component {};

}  // namespace kb::ZuziDuvev
