#pragma once

#include "games/tap/family/InputController.h"

namespace kb::VuduriRivi {

enum class GameStatus { Start, CountDown, Play, Scored, Pause, End };
// Only onBase, onMove and Win are ever set; Start is what a rocket has before its first race.
enum class PlayerStatus { Start, Play, NotInPlay, onBase, onMove, Eliminated, Win };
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
    over
};
enum class MusicClips { song1 };

struct Game;
class GameManager;
class GUIController;
class InputController;
class PlayerController;
class PlayerMovementController;
class PlayerPhysicsController;
class SoundController;

struct Game {
    using GameStatus = VuduriRivi::GameStatus;
    using PlayerStatus = VuduriRivi::PlayerStatus;
    using Clips = VuduriRivi::Clips;
    using GameManager = VuduriRivi::GameManager;
    using GUIController = VuduriRivi::GUIController;
    using InputController = VuduriRivi::InputController;
    using PlayerController = VuduriRivi::PlayerController;
    using PlayerMovementController = VuduriRivi::PlayerMovementController;
    using PlayerPhysicsController = VuduriRivi::PlayerPhysicsController;
    using SoundController = VuduriRivi::SoundController;
};

// Reads the quarters only while a race is on. It also keeps the first player's "Move" switched on with the asset,
// although nothing listens to it.
class InputController : public tap::PlayOnlyInputController<Game> {
protected:
    void OnWake() override {
        tap::PlayOnlyInputController<Game>::OnWake();
        move_ = controls->FindActionMap("Player1")->FindAction("Move");
    }
    void OnEnable() override {
        tap::PlayOnlyInputController<Game>::OnEnable();
        move_->Enable();
    }
    void OnDisable() override {
        tap::PlayOnlyInputController<Game>::OnDisable();
        move_->Disable();
    }

private:
    Ref<Action> move_;
};

// A belt object that blows a rocket up at once, whatever its shield.
class BasicBeltObject : public Component {};
// The base line of a corner: a rocket that drifts back into it stops there.
class PlayerStopper : public Component {};
// The goal at the middle of the belts.
class FinishCenter : public Component {};

}  // namespace kb::VuduriRivi
