#pragma once

#include "games/buttons/family/InputController.h"

namespace kb::ZarIzova {

// Respawn is entered only when the winner of a decided match leaves the roof: every car then stands still.
enum class GameStatus { Start, Play, Respawn, Pause, End };
enum class PlayerStatus { Start, Play, Die, Eliminated };
enum class Clips {
    hit,
    start,
    win,
    score,
    fight,
    carhit,
    brick,
    depo,
    metalLow,
    metalHigh,
    fall,
    engine,
    victory,
    button_click,
    eliminated,
    explosionNuke
};

// Neither is read: a tune is picked by its place in the list.
enum class ClipsMX { menu, game };
enum class MusicClips { song1 };

struct Game;
class GameManager;
class GUIController;
class PlayerController;
class PlayerMovementController;
class PlayerPhysicsController;
class SoundController;
using InputController = buttons::InputController<Game>;

struct Game {
    using GameStatus = ZarIzova::GameStatus;
    using PlayerStatus = ZarIzova::PlayerStatus;
    using Clips = ZarIzova::Clips;
    using GameManager = ZarIzova::GameManager;
    using GUIController = ZarIzova::GUIController;
    using InputController = ZarIzova::InputController;
    using PlayerController = ZarIzova::PlayerController;
    using PlayerMovementController = ZarIzova::PlayerMovementController;
    using PlayerPhysicsController = ZarIzova::PlayerPhysicsController;
    using SoundController = ZarIzova::SoundController;
};

// The roof and whatever stands on it; the rays that find the roof's edge see only this layer.
inline constexpr int kRoofLayer = 8;

}  // namespace kb::ZarIzova
