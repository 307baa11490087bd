#pragma once

#include "art/ui/SeatWidgets.h"
#include "core/BorderPoints.h"
#include "engine/physics/Collider.h"
#include "games/arena/family/Cast.h"
#include "games/arena/family/GUIController.h"
#include "games/common/SeatMovement.h"
#include "games/common/Slots.h"
#include "games/common/Stage.h"

// Builds what every arena scene has.
namespace kb::arena {

template <class Game>
using Seats = PerSeat<Ref<typename Game::PlayerController>>;

// A character that slides over level ground and stays upright.
inline constexpr BodySettings kWalkingBody{
    .useGravity = false, .frozenPosition = {.y = true}, .frozenRotation = kAllAxes};

// The four slots with their bodies, controllers, joysticks and "out" markers.
// The game goes on to give each its collider, its character and its foot dust: see DressSlot.
template <class Game>
Seats<Game> AddSeats(Scene& scene, Object& canvas, BorderPoints& borders, const PerSeat<Pose>& poses,
                     const BodySettings& body = kWalkingBody) {
    const Seats<Game> players = common::AddSlots<Game>(scene, poses);
    for (const auto& player : players) {
        Object& slot = player->object();
        slot.Add<RigidBody>(body);
        player->pMovement = common::AddSeatMovement<Game, typename Game::PlayerMovementController>(slot, player->index);
        player->pMovement->Joystick = art::AddSeatJoystick(canvas, player->index);
        player->pMovement->borders = borders;
        player->pPhysics = slot.Add<typename Game::PlayerPhysicsController>();
        player->buttonsDead = art::AddOutMarker(canvas, player->index);
    }
    return players;
}

template <class Game>
typename Game::GUIController& AddGUIController(Scene& scene, const common::Stage& stage, const Seats<Game>& players,
                                               std::string sceneName) {
    auto& gui = common::AddGUIController<Game>(scene, stage.canvas, std::move(sceneName));
    for (const auto& player : players) gui.JoySticks[player->index] = player->pMovement->Joystick->object();
    gui.orbit = stage.camera.object().Add<common::CameraOrbit>();
    return gui;
}

}  // namespace kb::arena
