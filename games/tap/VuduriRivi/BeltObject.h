#pragma once

#include "engine/tween/Tween.h"
#include "games/tap/VuduriRivi/Types.h"

namespace kb::VuduriRivi {

// The turn now and then, which is its model's, so that it adds to the spin instead of undoing it.
struct BeltTurn {
    float interval = 2;  // Seconds of rest before each turn.
    Vec3 endValue = kZero;
    float duration = 1;
    LoopType loop = LoopType::Yoyo;
    Ease ease = Ease::InOutSine;
};

// A meteor: it orbits the middle of the belts, spins, and now and then turns over.
class BeltObject : public ComponentWith<BeltTurn> {
public:
    float orbitSpeed = 0;  // Degrees a second.
    Ref<Transform> parent;
    bool rotationClockwise = true;
    float rotationSpeed = 0;  // Degrees a second about its own axis.
    Vec3 rotationDirection = kUp;

    void SetupBeltObject(float speed, float spinSpeed, Ref<Transform> around, bool rotateClockwise);

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
};

}  // namespace kb::VuduriRivi
