/*
 * Brings the camera in by moving home back, setting the tilt to 90 and then turning home back.
 */
#include "games/arena/ZuziDuvev/GUIController.h"

#include "games/arena/ZuziDuvev/GameManager.h"
#include "games/arena/ZuziDuvev/PlayerController.h"
#include "games/arena/ZuziDuvev/SoundController.h"

namespace kb::ZuziDuvev {

void GUIController::BringCameraIn() {
    home.MoveBack();
    SetCameraTilt(90);
    home.TurnBack();
}

}  // namespace kb::ZuziDuvev
