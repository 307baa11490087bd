#pragma once

#include "games/arena/family/Steering.h"

namespace kb::arena {

// Steers while both the match and the player are in play.
template <class Game>
class PlayerMovementController : public Steering {
public:
    Ref<typename Game::PlayerController> playerController;

protected:
    void OnWake() override {
        Steering::OnWake();
        playerController = object().template Get<typename Game::PlayerController>();
    }

    bool MayMove() const override {
        return Game::GameManager::Instance()->IsStatusEqualsTo(Game::GameStatus::Play) &&
               MayMoveIn(playerController->GetStatus());
    }

    virtual bool MayMoveIn(typename Game::PlayerStatus status) const { return status == Game::PlayerStatus::Play; }
};

}  // namespace kb::arena
