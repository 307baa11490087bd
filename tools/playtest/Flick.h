#pragma once

#include "tools/playtest/Fingers.h"

namespace kb::playtest {

// A slingshot drag, as a person makes it: the finger lands on a piece, pulls back, steadies and lets go.
//
//     if (flick_.IsUnderWay()) return flick_.Continue(fingers());
//     flick_.Begin(seat, piece, piece - direction * length);
class Flick {
public:
    // Between two points of the world, as the camera shows them now. A pull beyond the screen's edge is shortened,
    // and keeps its direction.
    void Begin(int seat, Vec3 from, Vec3 to);
    // In every frame until it is over. It starts again if the finger has been lifted, as it is by a pause.
    void Continue(Fingers& fingers);
    bool IsUnderWay() const { return stage_ != Stage::Over; }

private:
    enum class Stage { Landing, Pulling, Lifting, Over };

    Stage stage_ = Stage::Over;
    int seat_ = 0;
    Vec2 from_{0, 0};
    Vec2 to_{0, 0};
    float pulledFor_ = 0;
};

}  // namespace kb::playtest
