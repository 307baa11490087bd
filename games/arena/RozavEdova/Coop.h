#pragma once

#include "core/BorderPoints.h"
#include "engine/render/MeshRenderer.h"
#include "games/arena/RozavEdova/Types.h"

namespace kb::RozavEdova {

// One player's pen. When its owner stands in its trigger with a chick in their arms, the chick is thrown in.
class Coop : public Component {
public:
    Ref<PlayerController> owner;
    Ref<BorderPoints> borders;  // Of the inside, which a chick that has been thrown in never leaves.
    MaterialPtr material;       // Of the floor, the renderer on its first child.
    Color defColor;
    Color flashColor = colors::kWhite;

    // Two flashes of the floor, each 0.05 s.
    Routine FloorFlashRoutine();

    void OnTriggerStay(Collider& other) override;

protected:
    void OnStart() override;
};

}  // namespace kb::RozavEdova
