#pragma once

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "games/arena/family/InputController.h"

namespace kb::Memory {

enum class GameStatus { Start, Play, CountDown, Respawn, Pause, End };
enum class PlayerStatus { Start, Play, CountDown, Stun, Die, Eliminated, Win };
enum class Clips {
    start,
    victory,
    fight,
    pop,
    tick,
    stepP1,
    stepP2,
    stepP3,
    stepP4,
    button_click,
    timer,
    eliminated,
    fall_scream,
    smoke_puff,
    draw,
    tick2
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
    using GameStatus = Memory::GameStatus;
    using PlayerStatus = Memory::PlayerStatus;
    using Clips = Memory::Clips;
    using GameManager = Memory::GameManager;
    using GUIController = Memory::GUIController;
    using InputController = Memory::InputController;
    using PlayerController = Memory::PlayerController;
    using PlayerMovementController = Memory::PlayerMovementController;
    using PlayerPhysicsController = Memory::PlayerPhysicsController;
    using SoundController = Memory::SoundController;
};

// What a tile can show. Tiles tell pictures apart by the material's name; the mesh is how the picture looks.
struct PictureMaterial {
    MaterialPtr material;
    MeshPtr mesh;
};
using PictureMaterialPtr = std::shared_ptr<const PictureMaterial>;

// The floor tiles lie on this layer, and nothing else does: a character's floor test sees only them.
inline constexpr int kFloorLayer = 8;

}  // namespace kb::Memory
