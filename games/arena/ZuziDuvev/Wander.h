#pragma once

#include "engine/scene/Component.h"

namespace kb::ZuziDuvev {

struct WanderSettings {
    Vec2 halfSize{10, 10};  // Of the rectangle around its start, along x and z.
    float speed = 7;
};

// Glides from one random point to the next, for ever, so the spawner never stands still for long.
class Wander : public ComponentWith<WanderSettings> {
protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 centre_ = kZero;
    Vec3 target_ = kZero;
};

}  // namespace kb::ZuziDuvev
