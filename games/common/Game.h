#pragma once

#include <array>

#include "art/Palette.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"

// Every game has its own GameManager, GUIController and so on, with its own enums, static events and instance, but
// not its own copy of their code. The shared steps are templates over a `Game`: a struct in the game's Types.h that
// names its types.
//
//     struct Game {
//         using GameStatus = Pong::GameStatus;      // Has Start, Play, Pause and End.
//         using PlayerStatus = Pong::PlayerStatus;  // Has Start.
//         using Clips = Pong::Clips;                // Has start and fight.
//         using GameManager = Pong::GameManager;
//         using GUIController = Pong::GUIController;
//         using InputController = Pong::InputController;
//         using PlayerController = Pong::PlayerController;
//         using SoundController = Pong::SoundController;
//     };
//
// A value in which games differ is a field that the scene sets; a step in which they differ is an override.
namespace kb {

using art::kSeatCount;

// One for each seat, the first seat first.
template <class T>
using PerSeat = std::array<T, kSeatCount>;

struct Gradient2Color {
    Color top;
    Color bottom;
};

}  // namespace kb
