#pragma once

#include "games/common/QuarterInputController.h"

namespace kb::ZuvurAruroz {

enum class GameStatus { Start, Play, Pause, End };
// Nothing sets Play: a ship that has come back stands at Start until it is hit again.
enum class PlayerStatus { Start, Play, Die, Eliminated };
enum class Clips {
    shoot,
    explosion,
    hit,
    getUpgrade,
    pop,
    over,
    bell,
    upgradeShoot2,
    speedJump,
    engineLoop,
    victory,
    fight,
    start,
    button_click,
    eliminated,
    gameoverEkstra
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

// Each seat's quarter of the screen, in every state of the match. Only a finger that is lifted lets go: a touch that
// the system cancels leaves its quarter held.
class InputController : public common::QuarterInputController<Game> {
protected:
    bool Releases(const Touch& touch) const override { return touch.phase == TouchPhase::Ended; }
};

struct Game {
    using GameStatus = ZuvurAruroz::GameStatus;
    using PlayerStatus = ZuvurAruroz::PlayerStatus;
    using Clips = ZuvurAruroz::Clips;
    using GameManager = ZuvurAruroz::GameManager;
    using GUIController = ZuvurAruroz::GUIController;
    using InputController = ZuvurAruroz::InputController;
    using PlayerController = ZuvurAruroz::PlayerController;
    using PlayerMovementController = ZuvurAruroz::PlayerMovementController;
    using PlayerPhysicsController = ZuvurAruroz::PlayerPhysicsController;
    using SoundController = ZuvurAruroz::SoundController;
};

}  // namespace kb::ZuvurAruroz
