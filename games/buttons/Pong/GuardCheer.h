#pragma once

#include "engine/anim/Animator.h"
#include "games/buttons/Pong/GameManager.h"

namespace kb::Pong {

// On a guard's character: cheers when its guard has won.
class GuardCheer : public Component {
public:
    Ref<PlayerController> guard;

protected:
    void OnEnable() override {
        Listen(GameManager::onGameOver, [this](Ref<PlayerController> winner) {
            if (winner == guard) object().Get<Animator>()->SetBool("Win", true);
        });
    }
};

}  // namespace kb::Pong
