#pragma once

#include "games/table/Buca/Types.h"
#include "games/table/family/SeatSlingshot.h"

namespace kb::Buca {

// Takes up the current player's puck wherever the finger lands, and measures the pull from where the puck lay then.
class MovementController : public table::SeatSlingshot<Game> {
public:
    Vec3 touchBeginPos = kZero;  // The puck's place on the ground when it was taken up.
    Vec3 indicatorOffset{0, 0.5f, 0};
    Vec3 indicatorScale{2, 2, 2};  // Until the first aim step.

protected:
    void OnFrame() override;
    void OnSelected() override;
    Vec3 AimOrigin() const override { return touchBeginPos; }
};

}  // namespace kb::Buca
