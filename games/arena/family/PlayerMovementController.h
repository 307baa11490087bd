#pragma once

#include <vector>

#include "games/arena/family/Steering.h"
#include "games/common/MatchState.h"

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

    void OnEnable() override { Listen(MatchState::onDecided, &PlayerMovementController::MatchDecided); }

    bool MayMove() const override {
        return Game::GameManager::Instance()->IsStatusEqualsTo(Game::GameStatus::Play) &&
               MayMoveIn(playerController->GetStatus());
    }

    virtual bool MayMoveIn(typename Game::PlayerStatus status) const { return status == Game::PlayerStatus::Play; }

private:
    // The steps stop with the match, and a character that was walking would go on walking on the spot. So it stands,
    // in its idle pose, until the celebration gives it another.
    void MatchDecided(const std::vector<int>&) {
        direction = kZero;
        playerController->StopWalking();
    }
};

}  // namespace kb::arena
