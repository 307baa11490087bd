#pragma once

#include <functional>

#include "engine/tween/Playback.h"

namespace kb::tween {

// A single tween: one property of one target.
class Change final : public Playback {
public:
    // Writes the property for a progress, which runs from 0 to 1, and beyond in overshoots and incremental loops.
    using Writer = std::function<void(float progress)>;
    // Called in the tween's first run, to read the start value.
    using Opening = std::function<Writer()>;

    Change(const Tracked& target, float seconds, Opening opening);

    static Tween Start(const Tracked& target, float seconds, Opening opening);

    LifeId FirstTarget() const override { return target_; }
    bool Moves(LifeId target) const override { return target == target_; }
    bool HasLostTarget() const override { return !target_.IsAlive(); }

private:
    double Length() const override { return seconds_; }
    void Show(float progress, int laps) override;

    LifeId target_;
    float seconds_;
    Opening opening_;
    Writer write_;
};

}  // namespace kb::tween
