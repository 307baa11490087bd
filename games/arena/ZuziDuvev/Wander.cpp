/*
 * Moves its object at a steady speed to random points of a level rectangle around the start, one
 * after another.
 */
#include "games/arena/ZuziDuvev/Wander.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace kb::ZuziDuvev {

void Wander::OnStart() {
    // Target equals position, so the first frame already draws a point.
    centre_ = target_ = transform().Position();
}

void Wander::OnFrame() {
    if (transform().Position() == target_) {
        const float x = random::Float(-halfSize.x, halfSize.x);
        const float z = random::Float(-halfSize.y, halfSize.y);
        target_ = centre_ + Vec3{x, 0, z};
    }
    transform().SetPosition(MoveTowards(transform().Position(), target_, speed * time::Delta()));
}

}  // namespace kb::ZuziDuvev
