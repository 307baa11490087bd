#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace kb::Buca {

class Level;
class PlayerController;

// A level's hole, whose trigger sinks the pucks that reach it. Child 0 is the point a puck is pulled to, child 2 where
// it ends up.
class Hole : public Component {
public:
    Ref<Object> holeMask;
    Ref<Object> holeEnd;
    Ref<Level> holeOwner;
    bool isThisFinishHole = false;

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnStart() override;

private:
    Routine PullRoutine(Ref<PlayerController> player);
};

}  // namespace kb::Buca
