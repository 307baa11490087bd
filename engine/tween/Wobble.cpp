/*
 * Works out the swings of a punch or shake as a row of stops when the tween is made, and plays
 * them back as offsets over a transform. A run of the tween writes nothing to its target: it puts
 * the offset of that moment on a list shared by the whole file. LayWobbles then adds the list to
 * the transforms and notes each pose before and after, and LiftWobbles uses those notes to take it
 * off again and empties the list. Lifting therefore has to come between one laying and the next
 * tween step.
 */
#include "engine/tween/Wobble.h"

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"
#include "engine/tween/Change.h"

namespace kb::tween {
namespace {

struct LocalPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

// What one wobble adds to its target in this frame.
struct Offset {
    Ref<Transform> target;
    Vec3 Pose::*channel;
    Vec3 amount;
    LocalPose before;
    LocalPose after;
};

std::vector<Offset> offsets;
// Neither the match's nor the decoration's: a shake changes no match, and is the same whether or not frames are drawn.
Generator jolts;

LocalPose PoseOf(const Transform& target) {
    return {target.LocalPosition(), target.LocalRotation(), target.LocalScale()};
}

// Rounds down, but gives at least 2 legs, so that there is one stop between the two zeros: 10
// swings a second for 0.15 seconds would give 1 leg, and no movement at all.
int StopCount(int vibrato, float seconds) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

// Both begin and end at zero.
std::vector<Vec3> Stops(const Punch& punch, float seconds) {
    const int count = StopCount(punch.vibrato, seconds);
    std::vector<Vec3> stops(count + 1, kZero);
    // Odd stops swing out and even ones back, each weaker than the last. With 5 legs, strength 1
    // and elasticity 1 the stops are 0, 1, -0.8, 0.6, -0.4, 0. With elasticity 0 it swings out to
    // one side only.
    for (int i = 1; i < count; ++i) {
        const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(count);
        stops[i] = punch.strength * fade * (i % 2 == 1 ? 1 : -Clamp01(punch.elasticity));
    }
    return stops;
}

std::vector<Vec3> Stops(const Shake& shake, float seconds) {
    const int count = StopCount(shake.vibrato, seconds);
    // 1 for an axis that has any strength and 0 for the others, so that the directions spend none
    // of their length on axes that do not move.
    const Vec3 shakenAxes = glm::abs(glm::sign(shake.strength));
    std::vector<Vec3> stops(count + 1, kZero);
    Vec3 direction = Normalized(jolts.OnUnitSphere() * shakenAxes);
    for (int i = 1; i < count; ++i) {
        const float fade = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        stops[i] = shake.strength * direction * fade;
        const Vec3 stray = jolts.InsideUnitSphere() * shakenAxes * (shake.randomness / 90);
        // Each jolt goes roughly against the last. With randomness 0 there is no stray and it
        // turns straight back along one line; a larger value bends it further off.
        direction = Normalized(stray - direction);
    }
    return stops;
}

Tween Wobble(Transform& target, Vec3 Pose::*channel, float seconds, std::vector<Vec3> stops) {
    Change::Writer write = [&target, channel, stops = std::move(stops)](float progress) {
        // Only the fraction counts, so each loop plays the stops anew, and a whole number, the end
        // included, adds nothing. With 6 stops, progress 0.5 gives place 2.5, halfway from stop 2
        // to stop 3.
        const float place = glm::fract(std::max(progress, 0.0f)) * static_cast<float>(stops.size() - 1);
        if (place == 0) return;
        const auto from = std::min(static_cast<std::size_t>(place), stops.size() - 2);
        const float fraction = Eased(Ease::OutQuad, place - static_cast<float>(from));
        offsets.push_back({target, channel, Lerp(stops[from], stops[from + 1], fraction)});
    };
    return Change::Start(target, seconds, [write = std::move(write)] { return write; }).SetEase(Ease::Linear);
}

}  // namespace

Tween PunchScale(Transform& target, float seconds, const Punch& punch) {
    return Wobble(target, &Pose::scale, seconds, Stops(punch, seconds));
}
Tween PunchRotation(Transform& target, float seconds, const Punch& punch) {
    return Wobble(target, &Pose::euler, seconds, Stops(punch, seconds));
}
Tween ShakePosition(Transform& target, float seconds, const Shake& shake) {
    return Wobble(target, &Pose::position, seconds, Stops(shake, seconds));
}
Tween ShakeRotation(Transform& target, float seconds, const Shake& shake) {
    return Wobble(target, &Pose::euler, seconds, Stops(shake, seconds));
}
Tween ShakeScale(Transform& target, float seconds, const Shake& shake) {
    return Wobble(target, &Pose::scale, seconds, Stops(shake, seconds));
}

void LayWobbles() {
    for (Offset& offset : offsets) {
        if (!offset.target) continue;
        Transform& target = *offset.target;
        offset.before = PoseOf(target);
        // The member pointer serves only as a label for the channel; no Pose is read through it.
        if (offset.channel == &Pose::position) {
            target.SetLocalPosition(target.LocalPosition() + offset.amount);
        } else if (offset.channel == &Pose::euler) {
            target.RotateLocal(offset.amount);
        } else if (target.LocalScale() != kZero) {  // A scale of zero hides, and what is hidden stays so.
            target.SetLocalScale(target.LocalScale() + offset.amount);
        }
        // Read back from the transform and not worked out, because lifting tests for exact
        // equality with what the transform holds.
        offset.after = PoseOf(target);
    }
}

// What has been written since, by an animator or a late frame callback, stands.
void LiftWobbles() {
    // Last laid, first lifted, because wobbles on one target build on each other. Scale 1 laid
    // with 0.2 and then 0.1 goes to 1.2 and 1.3; lifting finds 1.3 and restores 1.2, then finds
    // 1.2 and restores 1. The other way round, the first comparison would fail and 1.2 would
    // remain.
    for (; !offsets.empty(); offsets.pop_back()) {
        const Offset& offset = offsets.back();
        if (!offset.target) continue;
        Transform& target = *offset.target;
        if (target.LocalPosition() == offset.after.position) target.SetLocalPosition(offset.before.position);
        if (target.LocalRotation() == offset.after.rotation) target.SetLocalRotation(offset.before.rotation);
        if (target.LocalScale() == offset.after.scale) target.SetLocalScale(offset.before.scale);
    }
}

// Drops the offsets without lifting them, so a transform that outlives this call keeps what was
// laid on it.
void ResetWobbles() {
    offsets.clear();
    jolts = Generator();
}

}  // namespace kb::tween
