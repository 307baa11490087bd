#pragma once

#include "art/ui/SeatWidgets.h"
#include "core/GameCanvasButton.h"
#include "games/common/PlayerController.h"

namespace kb::common {

// A slot that is played with one button or one quarter of the screen.
// The Game also names its PlayerMovementController and PlayerPhysicsController.
template <class Game>
class ButtonPlayerController : public PlayerController<Game> {
public:
    Ref<typename Game::PlayerMovementController> pMovement;
    Ref<typename Game::PlayerPhysicsController> pPhysics;
    Ref<Object> buttonParent;  // Holds the button, and whatever comes and goes with it.
    Ref<Object> buttonLight;
    Ref<GameCanvasButton> gameCanvasButton;

    // `Spinner` is GameCanvasButton, or GameCanvasButtonOpen for a ring that speeds up under the finger.
    template <class Spinner>
    void UseButton(const art::SeatButton& button) {
        buttonLight = button.light;
        gameCanvasButton = button.spinner->Add<Spinner>();
    }

    void ToggleButtonLight(bool on) { buttonLight->SetActive(on); }

    // How the button answers a press and a release.
    void ShowPress(bool isPressed) {
        ToggleButtonLight(isPressed);
        gameCanvasButton->ToggleSpeed(isPressed);
    }

protected:
    void OnEnable() override {
        pMovement = this->object().template Get<typename Game::PlayerMovementController>();
        pPhysics = this->object().template Get<typename Game::PlayerPhysicsController>();
    }
};

}  // namespace kb::common
