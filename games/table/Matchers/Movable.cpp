/*
 * Takes a toy through its three states. Touch messages drive it: a press on a loose toy starts a
 * drag and letting go flings it, while a press on a placed toy throws it out of its slot. OnFrame
 * runs the two pulls, by flags set elsewhere or by the routines here. Status changes go through
 * SetStatusTo, which keeps the beat in step with the state.
 */
#include "games/table/Matchers/Movable.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/platform/Store.h"
#include "games/table/Matchers/SoundController.h"

namespace kb::Matchers {
namespace {

// A whole pitch of 0, 1 or 2: the lowest that a source allows, its own, or an octave up.
float RandomPitch() {
    return static_cast<float>(random::Int(0, 3));
}

}  // namespace

void Movable::OnStart() {
    body = object().Get<RigidBody>();
    collider = object().Get<Collider>();
    cam = Camera::Main();
}

void Movable::SetStatusTo(MovableState s) {
    state = s;
    PlacedSequence(s == MovableState::placed);
}

void Movable::SetKinematic(bool frozen) {
    // Callers may come before OnStart has filled in body, so it is fetched here when missing.
    if (!body) body = object().Get<RigidBody>();
    body->frozenPosition = frozen ? kAllAxes : Axes{};
    body->frozenRotation = frozen ? kAllAxes : Axes{};
}

void Movable::PlacedSequence(bool open) {
    // The old beat ends first, so that two never run on one toy. The new one aims at 1.05 times
    // the scale at the time of the call: 4 gives 4.2.
    pulse_.Kill();
    if (!open) return;
    pulse_ = tween::Scale(transform(), transform().LocalScale() * 1.05f, 1).SetLoops(kForever, LoopType::Yoyo);
}

void Movable::StartVacuuming(Vec3 dir, Vec3 player) {
    vacuumDirection = dir;
    playerPos = player;
    isGettingVacuumed = true;
}

void Movable::OnMessage(std::string_view message, const std::any& argument) {
    // The pointer form of any_cast gives null for any other payload, so such messages are dropped
    // here.
    const auto* touch = std::any_cast<TouchMessage>(&argument);
    if (!touch) return;
    if (message == "OnTouchDown") OnTouchDown(*touch);
    if (message == "OnTouchExit") OnTouchExit(*touch);
}

void Movable::OnTouchDown(const TouchMessage&) {
    body = object().Get<RigidBody>();
    SoundController::Instance()->PlayOnce(Clips::grab, 0.5f, RandomPitch());
    if (IsStatusEqualsTo(MovableState::placed)) return Throw();
    SetStatusTo(MovableState::dragging);
}

// Flung on towards where the finger was heading.
void Movable::OnTouchExit(const TouchMessage& message) {
    // A drop zone may have taken the toy in mid-drag. It is then placed, and letting go must not
    // fling it.
    if (!IsStatusEqualsTo(MovableState::dragging)) return;
    const Vec3 screen = message.releasePoint;
    Vec3 release = cam->ScreenToWorld({screen.x, screen.y, 0});
    Vec3 way = release;
    if (message.prevStaticPoint != kNoPoint) {
        release = cam->ScreenToWorld({screen.x, screen.y, carryHeight});
        way = release - transform().Position();
    }
    // Height is left out of both the direction and the distance, so the fling stays level. Let go
    // 2 units from the toy, its strength is 250 * 2 = 500.
    way.y = 0;
    const float distance = Length(Flat(release - transform().Position()));
    body->AddForce(Normalized(way) * kFlingStrength * distance, ForceMode::Acceleration);
    SoundController::Instance()->PlayOnce(Clips::drop, 0.5f, RandomPitch());
    SetStatusTo(MovableState::free);
}

// Out of a holding slot, up and back towards the middle of the table, passing through whatever is in the way at first.
Routine Movable::ThrowRoutine() {
    collider->isTrigger = true;
    object().SetParent({});
    SetStatusTo(MovableState::free);
    tween::Scale(transform(), defScale.x, 0.1f);
    // The body must be unfrozen before the push, or its frozen axes would hold it in the slot.
    // From (-16, 2, 5) the push points along (16, 13, -5).
    SetKinematic(false);
    body->AddForce(Normalized(kZero - transform().Position() + Vec3{0, 15, 0}) * throwForce, ForceMode::Force);
    co_await Seconds(0.25f);
    collider->isTrigger = false;
}

void Movable::OnFrame() {
    if (teksefer) {
        PullToward(playerPos);
        // The match is over: the toys pour into the winner's hatch through each other.
        if (!std::exchange(isEndPullTimed_, true)) {
            // The exchange hands back the old flag, so this runs on the first frame of the pull
            // alone.
            collider->isTrigger = true;
            StartRoutine(DestroyObje());
        }
    }
    if (MerkezeGit) {
        merkez = scene().FindByName("Center");
        if (merkez) PullToward(merkez->Position());
    }
    if (IsStatusEqualsTo(MovableState::free) && transform().LocalScale() != Vec3(kFreeScale)) {
        transform().SetLocalScale(kFreeScale);
    }
    if (!DestroyTimeEn && store::GetInt(kMatchGameEndKey) == 1) {
        // Set before the routine starts, so that one timer runs for each toy and the store is not
        // read again.
        DestroyTimeEn = true;
        StartRoutine(DestroyTimer());
    }
}

void Movable::PullToward(Vec3 point) {
    const Vec3 position = transform().Position();
    // A 0.02 s frame closes 0.14 of what is left. The clamp keeps a frame longer than 1/7 s from
    // overshooting the point.
    transform().SetPosition(position + (point - position) * Clamp01(time::Delta() * kPullRate));
}

void Movable::OnTriggerEnter(Collider& other) {
    // The rim triggers that AddRimPulls builds carry this name, and the two must stay the same.
    if (other.object().name == "direk") StartRoutine(GelenObjeTouchControl2());
}

Routine Movable::DestroyObje() {
    co_await Seconds(1.35f);
    object().Destroy();
}

Routine Movable::DestroyTimer() {
    co_await Seconds(3.3f);
    object().Destroy();
}

// Off the rim, and back towards the middle for half a second.
Routine Movable::GelenObjeTouchControl2() {
    co_await Seconds(0.31f);
    co_await Seconds(0.19f);
    MerkezeGit = true;
    co_await Seconds(0.5f);
    MerkezeGit = false;
}

}  // namespace kb::Matchers
