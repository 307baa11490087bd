#pragma once

#include <fmt/core.h>

#include "art/ui/SeatWidgets.h"
#include "core/GameCanvasButton.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Canvas.h"
#include "games/common/SeatMovement.h"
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
    const Seats<Game> players = common::AddSlots<Game>(scene, settings.poses);
    for (const auto& player : players) {
        Object& slot = player->object();
        slot.Add<RigidBody>(settings.body);
        player->pMovement = common::AddSeatMovement<Game, typename Game::PlayerMovementController>(slot, player->index);
        player->pPhysics = slot.Add<typename Game::PlayerPhysicsController>();

        player->buttonParent = ui::AddCover(canvas, fmt::format("Seat{}", player->index + 1));
        player->template UseButton<GameCanvasButton>(art::AddQuarterButton(*player->buttonParent, player->index));
    }
    return players;
}

}  // namespace kb::tap
