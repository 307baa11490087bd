#pragma once

#include "games/common/Slots.h"
#include "games/table/family/TurnCorner.h"

namespace kb::table {

template <class Game>
using Seats = PerSeat<Ref<typename Game::PlayerController>>;

// The four slots of a turn game, each with its corner of the screen. The game goes on to give them their pieces.
template <class Game>
Seats<Game> AddSeats(Scene& scene, Object& canvas, const PerSeat<Pose>& poses, CornerStyle corners) {
    const Seats<Game> players = common::AddSlots<Game>(scene, poses);
    for (const auto& player : players) player->UseCorner(AddTurnCorner(canvas, player->index, corners));
    return players;
}

}  // namespace kb::table
