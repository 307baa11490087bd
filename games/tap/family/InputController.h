#pragma once

#include "games/common/QuarterInputController.h"

namespace kb::tap {

// Reads the four quarters in every state of the match.
template <class Game>
using InputController = common::QuarterInputController<Game>;

// Reads them only in Play, so a finger that is lifted at any other time goes unheard.
template <class Game>
class PlayOnlyInputController : public InputController<Game> {
protected:
    void OnFrame() override {
        if (Game::GameManager::Instance()->IsStatusEqualsTo(Game::GameStatus::Play)) InputController<Game>::OnFrame();
    }
};

}  // namespace kb::tap
