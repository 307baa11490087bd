#pragma once

#include "games/tap/family/InputController.h"

namespace kb::Zuvozid {

enum class GameStatus { Start, CountDown, Play, Scored, Pause, End };
// A runner runs only while Moving; Waiting is on the start line or against an obstacle. Nothing sets ReadyToShoot or
// Stopped.
enum class PlayerStatus { Start, Waiting, ReadyToShoot, Moving, Stopped, Eliminated, Win };
enum class Clips { start, cheer, fight, hit, button_click, time_click, eliminated, jump1, jump2, jump3, jump4 };
enum class MusicClips { song1 };

// What the runners' and the stages' rays look for.
inline constexpr int kRoadLayer = 8;
inline constexpr int kRunnerLayer = 9;
inline constexpr int kCreateMarkerLayer = 16;
inline constexpr int kDropMarkerLayer = 17;
inline constexpr int kObstacleLayer = 18;

struct Game;
class GameManager;
class GUIController;
class InputController;
class PlayerController;
class PlayerMovementController;
class PlayerPhysicsController;
class SoundController;

struct Game {
    using GameStatus = Zuvozid::GameStatus;
    using PlayerStatus = Zuvozid::PlayerStatus;
    using Clips = Zuvozid::Clips;
    using GameManager = Zuvozid::GameManager;
    using GUIController = Zuvozid::GUIController;
    using InputController = Zuvozid::InputController;
    using PlayerController = Zuvozid::PlayerController;
    using PlayerMovementController = Zuvozid::PlayerMovementController;
    using PlayerPhysicsController = Zuvozid::PlayerPhysicsController;
    using SoundController = Zuvozid::SoundController;
};

// Reads the quarters in every state, and lets a quarter go only when its finger is lifted: a cancelled touch leaves
// the button lit until the next release.
class InputController : public tap::InputController<Game> {
protected:
    bool Releases(const Touch& touch) const override { return touch.phase == TouchPhase::Ended; }
};

}  // namespace kb::Zuvozid
