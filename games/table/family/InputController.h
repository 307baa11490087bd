#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "games/common/InputController.h"

namespace kb::table {

// The finger on the screen, if there is exactly one.
inline std::optional<Touch> SingleTouch() {
    const std::vector<Touch>& touches = input::ActiveTouches();
    if (touches.size() != 1) return {};
    return touches.front();
}

// Passes every phase of a single finger on to the game's mover, from the end of the roulette on.
// A second finger holds it up. A game's InputController is one of the two below.
template <class Game>
class TouchRelay : public common::InputController<Game> {
public:
    static inline Event<Touch> onPlayer1Move;

protected:
    static void RelayTouch() {
        if (!Game::GameManager::Instance()->hasFirstTurnBegun) return;
        if (const std::optional<Touch> touch = SingleTouch()) onPlayer1Move.Raise(*touch);
    }
};

template <class Game>
class FrameInputController : public TouchRelay<Game> {
protected:
    void OnFrame() override { this->RelayTouch(); }
};

// A phase lasts a whole frame, so the mover may hear it more than once.
template <class Game>
class PhysicsStepInputController : public TouchRelay<Game> {
public:
    // The same event, for a game in which a touch moves nothing.
    static inline Event<Touch>& onPlayerTouch = TouchRelay<Game>::onPlayer1Move;

protected:
    void OnPhysicsStep() override { this->RelayTouch(); }
};

}  // namespace kb::table
