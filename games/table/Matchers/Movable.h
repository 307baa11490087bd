#pragma once

#include <any>
#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "games/table/Matchers/TouchMessage.h"
#include "games/table/Matchers/Types.h"

namespace kb::Matchers {

enum class MovableState { free, dragging, placed };

// A toy on the table: taken up by a finger, flung when it is let go, thrown back out of a holding slot, and drawn away
// at the end of the match.
class Movable : public Component {
public:
    static constexpr float kFreeScale = 4;
    static constexpr float kFlingStrength = 250;
    static constexpr float kPullRate = 7;  // Of the way closed in a second, at the end and towards the centre.

    float carryHeight = 15;  // The depth at which the release point is taken.
    Ref<RigidBody> body;
    int itemID = 0;  // Its kind: toys of one kind match.
    MovableState state = MovableState::free;
    Vec3 defScale{kFreeScale};  // Only x is used, on every axis.
    float throwForce = 2000;
    Ref<Collider> collider;
    Ref<Camera> cam;
    bool isGettingVacuumed = false;
    Vec3 vacuumDirection = kZero;
    Vec3 playerPos = kZero;      // Where the end pull leads.
    Ref<Object> merkez;          // The centre of the table, while the centre pull runs.
    bool teksefer = false;       // The end pull is on.
    bool MerkezeGit = false;     // The centre pull is on.
    bool DestroyTimeEn = false;  // It has read that the match is over, and will be gone soon.

    void SetStatusTo(MovableState s);
    bool IsStatusEqualsTo(MovableState s) const { return state == s; }
    // Holds it still in every axis, or lets it go; the body stays dynamic.
    void SetKinematic(bool frozen);
    // A gentle beat while it lies in a holding slot.
    void PlacedSequence(bool open);
    void StartVacuuming(Vec3 dir, Vec3 player);
    void Throw() { StartRoutine(ThrowRoutine()); }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnMessage(std::string_view message, const std::any& argument) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnTouchDown(const TouchMessage& message);
    void OnTouchExit(const TouchMessage& message);
    Routine ThrowRoutine();
    Routine DestroyObje();
    Routine DestroyTimer();
    Routine GelenObjeTouchControl2();
    void PullToward(Vec3 point);

    Tween pulse_;
    bool isEndPullTimed_ = false;
};

}  // namespace kb::Matchers
