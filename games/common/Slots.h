#pragma once

#include <fmt/core.h>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "games/common/Game.h"
#include "games/common/SeatMovement.h"

namespace kb::common {

// "Players/Player1" to "Players/Player4", each with the game's PlayerController.
// They are switched on, so that all four start, and note where they stand, before the match switches some off.
template <class Game>
PerSeat<Ref<typename Game::PlayerController>> AddSlots(Scene& scene, const PerSeat<Pose>& poses) {
    Object& parent = scene.Add("Players");
    PerSeat<Ref<typename Game::PlayerController>> players;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Object& slot = parent.AddChild(fmt::format("Player{}", seat + 1), poses[seat]);
        players[seat] = slot.Add<typename Game::PlayerController>();
        players[seat]->TakeSeat(seat);
    }
    return players;
}

// The slots of a game whose seats each drive a body with one control: each has its body, its movement and physics
// controllers, and a cover of the canvas, "Seat1" to "Seat4", for its control and whatever comes and goes with it.
template <class Game>
PerSeat<Ref<typename Game::PlayerController>> AddDrivenSlots(Scene& scene, Object& canvas, const PerSeat<Pose>& poses,
                                                             const BodySettings& body) {
    const PerSeat<Ref<typename Game::PlayerController>> players = AddSlots<Game>(scene, poses);
    for (const auto& player : players) {
        Object& slot = player->object();
        slot.Add<RigidBody>(body);
        player->pMovement = AddSeatMovement<Game, typename Game::PlayerMovementController>(slot, player->index);
        player->pPhysics = slot.Add<typename Game::PlayerPhysicsController>();
        player->buttonParent = ui::AddCover(canvas, fmt::format("Seat{}", player->index + 1));
    }
    return players;
}

// Each seat towards its own corner of the ground, facing the middle.
inline PerSeat<Pose> CornerPoses(float x, float z, float height = 0) {
    PerSeat<Pose> poses;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Vec3 position{art::kSeats[seat].side * x, height, art::kSeats[seat].end * z};
        poses[seat] = {position, {0, Heading(-position), 0}};
    }
    return poses;
}

}  // namespace kb::common
