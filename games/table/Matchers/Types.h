#pragma once

#include "games/common/Game.h"

namespace kb::Matchers {

enum class GameStatus { Start, Play, Scored, Pause, End };
// Only Waiting is ever set.
enum class PlayerStatus { Waiting, ReadyToShoot, Moving, Stopped, Eliminated, Win };
// `led_pop` is never played.
enum class Clips { start, cheer, fight, grab, put, match, hacth_pull, drop, unmatch, led_tick, led_pop };
enum class MusicClips { song1 };

struct Game;
class GameManager;
class GUIController;
class InputController;
class PlayerController;
class SoundController;

struct Game {
    using GameStatus = Matchers::GameStatus;
    using PlayerStatus = Matchers::PlayerStatus;
    using Clips = Matchers::Clips;
    using GameManager = Matchers::GameManager;
    using GUIController = Matchers::GUIController;
    using InputController = Matchers::InputController;
    using PlayerController = Matchers::PlayerController;
    using SoundController = Matchers::SoundController;
};

// 1 from the end of a match until the next one starts. Every toy reads it in every frame.
inline constexpr const char* kMatchGameEndKey = "MatchGameEnd";
// Every toy carries it, and the sweep at the end finds them by it.
inline constexpr const char* kMatchGameObjectTag = "MatchGameObject";
// By which the celebration finds the heap of the match.
inline constexpr const char* kPileName = "bigObjectsPref 2(Clone)";

}  // namespace kb::Matchers
