/*
 * Gathers the enums and controller types of the game into one struct, Game, which the shared
 * button templates take as their parameter. The controllers are just declared here, so a header
 * can name them without pulling in their definitions.
 */
#pragma once

#include "games/buttons/family/InputController.h"

namespace kb::TankPixel {

enum class GameStatus { Start, Play, Pause, End };
// Die: exploding, or coming back.
enum class PlayerStatus { Start, Play, Die, Eliminated };
enum class WallDirection { Left, Right };
enum class Clips {
    shoot,
    explosion,
    hit,
    timer,
    getUpgrade,
    pop,
    over,
    bell,
    victory,
    point,
    fight,
    button_click,
    eliminated,
    tank_scored,
    own_bullet_hit,
    createExplosion
};

// Only names the music's type; a tune is picked by its place in the list.
enum class MusicClips { song1 };

// Declared ahead because the InputController alias below already names it as a template argument.
struct Game;
class GameManager;
class GUIController;
class PlayerController;
class PlayerMovementController;
class PlayerPhysicsController;
class SoundController;
using InputController = buttons::InputController<Game>;

struct Game {
    using GameStatus = TankPixel::GameStatus;
    using PlayerStatus = TankPixel::PlayerStatus;
    using Clips = TankPixel::Clips;
    using GameManager = TankPixel::GameManager;
    using GUIController = TankPixel::GUIController;
    using InputController = TankPixel::InputController;
    using PlayerController = TankPixel::PlayerController;
    using PlayerMovementController = TankPixel::PlayerMovementController;
    using PlayerPhysicsController = TankPixel::PlayerPhysicsController;
    using SoundController = TankPixel::SoundController;
};

}  // namespace kb::TankPixel
