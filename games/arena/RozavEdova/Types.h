#pragma once

#include <array>
#include <string>

#include "games/arena/family/InputController.h"

namespace kb::RozavEdova {

enum class GameStatus { CountDown, Start, Play, Respawn, Pause, End };
enum class PlayerStatus { Start, Play, Carry, Throw, Die, Eliminated, Win };
enum class Clips {
    start,
    snowHit,
    foot,
    victory,
    fight,
    grab,
    chick_other,
    chick_grab,
    chick_slow,
    pat,
    stepP1,
    stepP2,
    stepP3,
    stepP4,
    chick_throw,
    tick,
    chick_throwP2,
    chick_throwP3,
    chick_throwP4,
    draw,
    tick2
};
enum class MusicClips { song1 };

// Free chicks wander and can be grabbed; a held one follows its carrier.
enum class ChickenState { onMove, onIdle };

// The bools of a chick's animator. Every pick turns the one playing off and the next one on.
struct ChickAnims {
    static inline const std::string walk = "Walk";
    static inline const std::string run = "Run";
    static inline const std::string eat = "Eat";
    static inline const std::string turn = "TurnHead";
    static inline const std::array<std::string, 3> anims{walk, run, eat};
};

// A chick's box collider lies on a layer of its own that meets nothing, so that one which has been made solid never
// shoves its carrier. The players have their own layer for that.
inline constexpr int kPlayerLayer = 9;
inline constexpr int kChickBoxLayer = 10;

struct Game;
class GameManager;
class GUIController;
class PlayerController;
class PlayerMovementController;
class PlayerPhysicsController;
class SoundController;
class Chicken;
class Coop;
class LevelManager;
using InputController = arena::InputController<Game>;

struct Game {
    using GameStatus = RozavEdova::GameStatus;
    using PlayerStatus = RozavEdova::PlayerStatus;
    using Clips = RozavEdova::Clips;
    using GameManager = RozavEdova::GameManager;
    using GUIController = RozavEdova::GUIController;
    using InputController = RozavEdova::InputController;
    using PlayerController = RozavEdova::PlayerController;
    using PlayerMovementController = RozavEdova::PlayerMovementController;
    using PlayerPhysicsController = RozavEdova::PlayerPhysicsController;
    using SoundController = RozavEdova::SoundController;
};

}  // namespace kb::RozavEdova
