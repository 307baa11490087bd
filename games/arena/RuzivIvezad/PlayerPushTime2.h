#pragma once

#include "games/arena/family/PlayerPushTime.h"

namespace kb::RuzivIvezad {

// A shorter, softer shove, after which the other stands still where it was driven to.
class PlayerPushTime2 : public arena::PlayerPushTime {
public:
    PlayerPushTime2() {
        impulse = 20;
        impulseWindow = 0.05f;
    }

protected:
    Ref<BoxCollider> ColliderOfOther() const override { return playerOther->Get<BoxCollider>(); }
    void OnImpulsesOver() override;
};

}  // namespace kb::RuzivIvezad
