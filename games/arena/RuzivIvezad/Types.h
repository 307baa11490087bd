#pragma once

#include <string>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "games/arena/family/InputController.h"

namespace kb::RuzivIvezad {

enum class GameStatus { Start, Play, Respawn, Pause, End };
enum class PlayerStatus { Start, Play, Die, Win };
enum class Clips {
    start,
    carhit,
    carHorn,
    policeHorn,
    foot,
    victory,
    fight,
    getIn,
    busPass,
    poof,
    brakes,
    stepP1,
    stepP1S2,
    stepP1S3,
    stepP1S4,
    stepP2,
    stepP2S2,
    stepP2P3,
    stepP2P4,
    stepP3,
    stepP3S1,
    stepP3S2,
    stepP3S3,
    stepP4,
    stepP4S1,
    stepP4S2,
    stepP4S3,
    UpgradeFast,
    UpgradeSlow,
    BoxCrash,
    UpgradePoof,
    carhorn2,
    helikopter
};
enum class MusicClips { song1 };

struct Game;
class GameManager;
class GUIController;
class PlayerController;
class PlayerMovementController;
class PlayerPhysicsController;
class SoundController;
using InputController = arena::InputController<Game>;

struct Game {
    using GameStatus = RuzivIvezad::GameStatus;
    using PlayerStatus = RuzivIvezad::PlayerStatus;
    using Clips = RuzivIvezad::Clips;
    using GameManager = RuzivIvezad::GameManager;
    using GUIController = RuzivIvezad::GUIController;
    using InputController = RuzivIvezad::InputController;
    using PlayerController = RuzivIvezad::PlayerController;
    using PlayerMovementController = RuzivIvezad::PlayerMovementController;
    using PlayerPhysicsController = RuzivIvezad::PlayerPhysicsController;
    using SoundController = RuzivIvezad::SoundController;
};

// The layers that the street's casts look for.
inline constexpr int kPlayerLayer = 10;
inline constexpr int kCarLayer = 11;
inline constexpr LayerMask kCarMask = 2048;
inline constexpr LayerMask kPlayerMask = 1024;
inline constexpr LayerMask kCarOrPlayerMask = 3072;

// Placed on the street lights.
class LightPole : public Component {};

// Which way a lane's traffic runs: `up` along the street's forward direction, `down` against it.
enum class SpawnDirection { up, down };

// What a car was, once, told by a data asset. Nothing reads it.
struct CarVarsSO {
    std::string poolName = "CarPool1";
    float speed = 15;
};

}  // namespace kb::RuzivIvezad

namespace kb {

// Where the lanes leave the playfield: a car that reaches one goes back to its pool.
class EndPoint : public Component {};

}  // namespace kb
