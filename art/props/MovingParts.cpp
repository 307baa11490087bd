/*
 * Animates vehicle parts without clips, in each component's OnLateFrame. Spinner and Flicker
 * follow the clock, Axle follows its parent's movement, and Rider combines the clock with the mood
 * and reaction it was last given. Rider turns its own object to the camera but sways the head
 * below it, so the two motions do not overwrite each other.
 */
#include "art/props/MovingParts.h"

#include <cmath>

#include "art/cast/Character.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"

namespace kb::art {
namespace {

constexpr float kSecondsBetweenBlinks = 3.1f;
constexpr float kBlinkSeconds = 0.12f;

}  // namespace

void Spinner::OnLateFrame() {
    transform().RotateLocal(degreesPerSecond * time::Delta());
}

void Axle::OnLateFrame() {
    const Vec3 position = transform().Position();
    // Takes just the movement along the parent's forward direction, so sideways drift rolls
    // nothing and reversing rolls back. The axle's own forward would not do, since it turns with
    // the rolling.
    const float travelled = Dot(position - lastPosition_, object().Parent()->Forward());
    const float radius = wheelRadius * transform().WorldScale().y;
    // Distance over radius is an angle in radians: 0.3 travelled on a radius of 0.3 is 1, or about
    // 57 degrees. A vehicle scaled to zero skips the division, yet its position is still recorded,
    // so no roll builds up meanwhile.
    if (radius > 0) transform().RotateLocal({Degrees(travelled / radius), 0, 0});
    lastPosition_ = position;
}

void Flicker::OnLateFrame() {
    const float clock = time::SinceSceneLoad();
    // The two waves add up to at most 0.23, so the height stays between 0.77 and 1.23. The scale
    // is overwritten every frame, and one set elsewhere on this object is lost.
    const float flare = 0.13f * std::sin(clock * 41) + 0.1f * std::sin(clock * 23);
    transform().SetLocalScale({1 - flare / 2, 1 + flare, 1 - flare / 2});
}

void Rider::React(Face face, float seconds) {
    reaction_ = face;
    reactionSeconds_ = seconds;
    sinceReaction_ = 0;
}

void Rider::OnLateFrame() {
    // No two seats sway or blink together.
    const float clock = time::SinceSceneLoad() + 0.7f * (seat + 1);
    sinceReaction_ += time::Delta();
    if (const Face face = CurrentFace(clock); face != shown_) SetFace(object(), shown_ = face);

    if (const Ref<Camera> camera = facesCamera ? Camera::Main() : Ref<Camera>()) {
        const Transform& view = camera->transform();
        transform().SetRotation(LookRotation(-view.Forward(), view.Up()) * FromEuler({14, 0, 0}));
    }
    // The start dies away by itself, to under 0.002 after 0.8 s. The test keeps a new rider from
    // playing one before its first React.
    const float start = reactionSeconds_ > 0 ? 0.3f * std::sin(sinceReaction_ * 22) * std::exp(-sinceReaction_ * 7) : 0;
    const float hop = shown_ == Face::Joy ? 0.2f * std::abs(std::sin(clock * 8)) : 0;
    object().Child(0).SetLocalPose({{0, hop + 0.025f * std::sin(clock * 5), 0},
                                    {0, 7 * std::sin(clock * 1.3f), 5 * std::sin(clock * 2.5f)},
                                    {1 - start / 2, 1 + start, 1 - start / 2}});
}

Face Rider::CurrentFace(float clock) const {
    // A running reaction wins over the mood and stops blinking. After it, blinks replace Calm
    // alone: seat 0 runs 0.7 s ahead of the scene's clock, so it first blinks at 2.4 s.
    if (sinceReaction_ < reactionSeconds_) return reaction_;
    return mood_ == Face::Calm && std::fmod(clock, kSecondsBetweenBlinks) < kBlinkSeconds ? Face::Blink : mood_;
}

Rider& AddRider(Object& parent, int seat, const ModelOptions& options) {
    Object& rider = parent.AddChild("Rider", options.pose);
    // The pose is already on the rider, so the head gets an empty one; passing it on would apply
    // it twice.
    AddHead(rider, seat, {{}, options.detail, options.material});
    return rider.Add<Rider>({.seat = seat});
}

}  // namespace kb::art
