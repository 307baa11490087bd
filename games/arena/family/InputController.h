#pragma once

#include <fmt/core.h>

#include "games/common/InputController.h"

namespace kb::arena {

// Passes each seat's "Move" action on. The characters are steered by the joysticks, not by these events.
template <class Game>
class InputController : public common::SeatInputController<Game, ActionContext> {
protected:
    void OnWake() override {
        common::InputController<Game>::OnWake();
        for (int seat = 0; seat < kSeatCount; ++seat) {
            Action& move = *this->controls->FindActionMap(fmt::format("Player{}", seat + 1))->FindAction("Move");
            const auto passOn = [seat](ActionContext context) { InputController::MoveEventOf(seat).Raise(context); };
            move.performed.Bind(*this, passOn);
            move.canceled.Bind(*this, passOn);
        }
    }
};

}  // namespace kb::arena
