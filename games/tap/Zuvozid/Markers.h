#pragma once

#include "engine/physics/Collider.h"
#include "games/tap/Zuvozid/Types.h"

namespace kb::Zuvozid {

// A stage's finish trigger.
class FinishCube : public Component {};

// Holds a stage's finish positions; its child 0 marks the finish.
class FinishPositionsParent : public Component {
public:
    // Nothing in the game calls it.
    void ScaleIt();
};

// Below and above the course: a runner that touches one is out, whatever the match is doing.
class FallPlane : public Component {
protected:
    void OnCollisionEnter(const Collision& collision) override { Take(*collision.object); }
    void OnTriggerEnter(Collider& other) override { Take(other.BodyObject()); }

private:
    static void Take(const Object& object);
};

}  // namespace kb::Zuvozid
