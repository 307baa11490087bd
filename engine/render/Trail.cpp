/*
 * Records where emitting objects have been, as points that age and expire: each advance ages the
 * old points before it adds a new one, so a point added in this frame has an age of 0.
 */
#include "engine/render/Trail.h"

#include "engine/scene/LiveList.h"

namespace kb {
namespace {

constexpr float kShortestStep = 0.05f;

}  // namespace

void Trail::AdvanceAll(float seconds) {
    for (Trail* trail : LiveList<Trail>::All()) {
        trail->Age(seconds);
        if (trail->emitting) trail->Extend();
        trail->wasEmitting_ = trail->emitting;
    }
}

void Trail::OnEnable() {
    LiveList<Trail>::Join(*this);
}

void Trail::OnDisable() {
    LiveList<Trail>::Leave(*this);
    Clear();
}

void Trail::Age(float seconds) {
    for (Point& point : points_) point.age += seconds;
    std::erase_if(points_, [this](const Point& point) { return point.age >= lifetime; });
}

void Trail::Extend() {
    const Vec3 position = transform().Position();
    const bool joined = wasEmitting_ && !points_.empty();
    // Measured from the last stored point, so slow movement adds up: a step of 0.03 adds nothing,
    // a second one makes 0.06 and does. After a pause a point is always added, to begin a new
    // stretch.
    if (joined && Distance(points_.back().position, position) < kShortestStep) return;
    points_.push_back({.position = position, .joined = joined});
}

}  // namespace kb
