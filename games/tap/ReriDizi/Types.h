/*
 * Defines the statuses and clip names of this game and gathers its types in Game, the single
 * argument given to the shared tap templates.
 */
#pragma once

#include "games/tap/family/InputController.h"

namespace kb::ReriDizi {

enum class GameStatus { Start, Play, Respawn, Pause, End };
enum class PlayerStatus { Start, Play, Die, Win };
enum class Clips {
    hit,
    start,
    splash,
    cheer,
    fight,
    confetti_shot,
    whale,
    button_click,
    fireworks1,
    fireworks2,
    expolosion
};

// Declarations are enough for the aliases below; code that uses a class's members must include its
// header.
struct Game;
class GameManager;
class GUIController;
class PlayerController;
class PlayerMovementController;
class PlayerPhysicsController;
class SoundController;
using InputController = tap::InputController<Game>;

// The ReriDizi:: prefix is needed, because each alias has the same name as the type it refers to.
struct Game {
    using GameStatus = ReriDizi::GameStatus;
    using PlayerStatus = ReriDizi::PlayerStatus;
    using Clips = ReriDizi::Clips;
    using GameManager = ReriDizi::GameManager;
    using GUIController = ReriDizi::GUIController;
    using InputController = ReriDizi::InputController;
    using PlayerController = ReriDizi::PlayerController;
    using PlayerMovementController = ReriDizi::PlayerMovementController;
    using PlayerPhysicsController = ReriDizi::PlayerPhysicsController;
    using SoundController = ReriDizi::SoundController;
};

// Marks the trigger that ends the race.
class FinishLine : public Component {};

}  // namespace kb::ReriDizi
