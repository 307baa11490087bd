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

    void OnEnable() override {
        Listen(MatchState::onDecided, [this](const std::vector<int>&) { StandStill(); });
        Listen(Game::GameManager::onStateChanged, [this](typename Game::GameStatus status) {
            if (status == Game::GameStatus::Pause) StandStill();
        });
    }

    bool MayMove() const override {
        return Game::GameManager::Instance()->IsStatusEqualsTo(Game::GameStatus::Play) &&
               MayMoveIn(playerController->GetStatus());
    }

    virtual bool MayMoveIn(typename Game::PlayerStatus status) const { return status == Game::PlayerStatus::Play; }

private:
    // The steps stop behind the pause panel and with the match, and a character that was walking would go on walking
    // on the spot. So it stands in its idle pose: after a pause the first step reads the stick again, and after the
    // decision the celebration gives it another.
    void StandStill() {
        direction = kZero;
        playerController->StopWalking();
    }
};

}  // namespace kb::arena
