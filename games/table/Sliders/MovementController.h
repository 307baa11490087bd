#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "games/table/Sliders/Types.h"
#include "games/table/family/SeatSlingshot.h"

namespace kb::Sliders {

// Takes up the current player's chair wherever the finger lands, and flies the camera along after the chair.
class MovementController : public table::SeatSlingshot<Game> {
public:
    std::vector<Ref<Object>> camTarget;  // The camera's pose for each stage of the course.
    float CamFollowDuration = 0.75f;
    Vec3 indicatorOffset{0, 0.2f, 0};

    void PlayerMove(Touch activeTouch) override;
    void MoveCameraToStart();
    void MoveCamera(Transform& to, float dir, float time);

protected:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnSelected() override;
    void OnAimed(Vec3 aim) override;
};

}  // namespace kb::Sliders
