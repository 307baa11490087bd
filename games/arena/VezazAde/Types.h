/*
 * Declares the statuses, sounds and pickup markers that this game's classes share, and the Game
 * struct through which the arena family's templates find the game's own types. The controllers are
 * only declared here, so a file that uses their members includes their headers too.
 */
#pragma once

#include "games/arena/family/InputController.h"
#include "games/arena/family/PlayerFootsteps.h"

namespace kb::VezazAde {

enum class GameStatus { Start, Play, Respawn, Pause, End };
enum class PlayerStatus { Start, Play, Stun, Die, Eliminated, Win };
// AddSounds in Scene.cpp maps every one of these to a sound; a new value needs an entry there.
enum class Clips {
    start,
    snowHit,
    foot,
    victory,
    fight,
    pop,
    timer,
    sleepBomb,
    ScoreSquareBonus,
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
    scoreCount,
    eliminated,
    gasExplode
};
enum class MusicClips { song1 };

// Declared ahead of its definition because the InputController alias names it, and Game in turn
// names that alias.
struct Game;
class GameManager;
class GUIController;
class PlayerController;
class PlayerMovementController;
class PlayerPhysicsController;
class SoundController;
using InputController = arena::InputController<Game>;

struct Game {
    using GameStatus = VezazAde::GameStatus;
    using PlayerStatus = VezazAde::PlayerStatus;
    using Clips = VezazAde::Clips;
    using GameManager = VezazAde::GameManager;
    using GUIController = VezazAde::GUIController;
    using InputController = VezazAde::InputController;
    using PlayerController = VezazAde::PlayerController;
    using PlayerMovementController = VezazAde::PlayerMovementController;
    using PlayerPhysicsController = VezazAde::PlayerPhysicsController;
    using SoundController = VezazAde::SoundController;
};

// Marks the pickup that banks the taker's painted tiles.
class AddUpgrade : public Component {};
// Marks the pickup that throws eight rocks round the taker.
class OctoFireUpgrade : public Component {};

// The trail of prints that a painter leaves while it walks.
class PlayerFootsteps1 : public arena::PlayerFootsteps {};

}  // namespace kb::VezazAde
