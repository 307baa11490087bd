#pragma once

#include "art/ui/SeatWidgets.h"
#include "core/GameCanvasButton.h"
#include "games/common/Slots.h"

// Builds what every tap game's scene has.
namespace kb::tap {

template <class Game>
using Seats = PerSeat<Ref<typename Game::PlayerController>>;

struct SeatSettings {
    PerSeat<Pose> poses;
    BodySettings body;
};

// The four slots with their bodies, their controllers and the buttons that mark their quarters.
// The game goes on to give each its collider and its model. What it adds to a `buttonParent` comes and goes with it.
template <class Game>
Seats<Game> AddSeats(Scene& scene, Object& canvas, const SeatSettings& settings) {
    const Seats<Game> players = common::AddDrivenSlots<Game>(scene, canvas, settings.poses, settings.body);
    for (const auto& player : players) {
        player->template UseButton<GameCanvasButton>(art::AddQuarterButton(*player->buttonParent, player->index));
    }
    return players;
}

}  // namespace kb::tap
